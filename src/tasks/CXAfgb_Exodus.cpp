#include "tasks/CXAfgb_Exodus.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"

CXAfgb_Exodus::CXAfgb_Exodus() { SetzeVorgaben(); }

void CXAfgb_Exodus::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Exodus";
    sKurzName = "Exodus";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_Exodus::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void CXAfgb_Exodus::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_Exodus::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_Exodus::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXMobile* p = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (p == nullptr)
        return;
    p->SetzeZerstoert(true);
    BeendeStandard();
}
