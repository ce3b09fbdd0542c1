#include "tasks/CXAfgb_MarkObjekt.h"

#include "foundation/CXBinOStream.h"
#include "navigation/CXMark.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_MarkObjekt::CXAfgb_MarkObjekt() { SetzeVorgaben(); }

void CXAfgb_MarkObjekt::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_MarkObjekt";
    sKurzName = "MarkObjekt";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    lEigenschaft = -1;
    bAufgabeAktiv = 1;
}

// The record layout shared with the bonus task: the value, then the object.
void CXAfgb_MarkObjekt::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lEigenschaft);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void CXAfgb_MarkObjekt::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lEigenschaft);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_MarkObjekt::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s, %d)", sObjekt.GetBuffer(), lEigenschaft);
    return s;
}

void CXAfgb_MarkObjekt::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXMobile* p = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (p == nullptr)
        return;
    if (lEigenschaft == 122 && p->pMark != nullptr)
    {
        p->pMark->SetzeMarkiert(1, nullptr);
        p->pMark->SetzeAnzeige1(1);
    }
    BeendeStandard();
}
