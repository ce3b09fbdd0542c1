#include "tasks/CXAfgb_Exodusion.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"

CXAfgb_Exodusion::CXAfgb_Exodusion() { SetzeVorgaben(); }

void CXAfgb_Exodusion::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Exodusion";
    sKurzName = "Exodusion";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_Exodusion::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void CXAfgb_Exodusion::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_Exodusion::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_Exodusion::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXMobile* p = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    // The body's exodus flag is its dissolved flag: it leaves the level
    // without counting as destroyed.
    if (p != nullptr)
        p->bAufgeloest = 1;
    BeendePlain();
}
