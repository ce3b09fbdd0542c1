#include "tasks/CXAfgb_LeitLinie.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_LeitLinie::CXAfgb_LeitLinie() { SetzeVorgaben(); }

void CXAfgb_LeitLinie::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_LeitLinie";
    sKurzName = "LeitLinie";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    lLinienOption = -1;
    lLinienDauer = -1;
    bAufgabeAktiv = 1;
}

void CXAfgb_LeitLinie::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lLinienOption).PutInt(lLinienDauer);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void CXAfgb_LeitLinie::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lLinienOption).GetInt(lLinienDauer);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_LeitLinie::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s, %d)", sObjekt.GetBuffer(), lLinienDauer);
    return s;
}

void CXAfgb_LeitLinie::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXMobile* p = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (p == nullptr)
        return;
    pBesitzer->ErzeugeLeitLinie(pBesitzer, p, lLinienOption, lLinienDauer, 1, 2);
    BeendeStandard();
}
