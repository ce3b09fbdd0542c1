#include "tasks/CXAfgb_Zerstorung.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"

CXAfgb_Zerstorung::CXAfgb_Zerstorung() { SetzeVorgaben(); }

void CXAfgb_Zerstorung::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Zerstorung";
    sKurzName = "Zerstorung";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_Zerstorung::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void CXAfgb_Zerstorung::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_Zerstorung::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_Zerstorung::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXMobile* p = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (p == nullptr)
        return;
    p->SetzeEntfernt(true);
    BeendeStandard();
}
