#include "tasks/CXAfgb_WartenAufKollision.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"

CXAfgb_WartenAufKollision::CXAfgb_WartenAufKollision() { SetzeVorgaben(); }

void CXAfgb_WartenAufKollision::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufKollision";
    sKurzName = "WartenAufKollision";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufKollision::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void CXAfgb_WartenAufKollision::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_WartenAufKollision::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_WartenAufKollision::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXMobile* o = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (o == nullptr)
        return;
    if (pBesitzer->Ort().Abstand(o->Ort()) < o->Radius() + pBesitzer->Radius() + 0.5 * o->Geschwindigkeit())
        BeendeStandard();
}
