#include "tasks/CXAfgb_WartenAufImA1Radar.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufImA1Radar::CXAfgb_WartenAufImA1Radar() { SetzeVorgaben(); }

void CXAfgb_WartenAufImA1Radar::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufImA1Radar";
    sKurzName = "WartenAufImA1Radar";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    sStatus.Empty();
    lObjektId = 0;
    lStartZahl = lRestZahl = 1;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufImA1Radar::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sStatus.Schreibe(ar);
    ar.PutUInt(lObjektId);
    ar.PutInt(lStartZahl);
    ar.PutInt(lRestZahl);
}

void CXAfgb_WartenAufImA1Radar::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sStatus.Lies(ar);
    ar.GetUInt(lObjektId);
    ar.GetInt(lStartZahl);
    ar.GetInt(lRestZahl);
}

CXString CXAfgb_WartenAufImA1Radar::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_WartenAufImA1Radar::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    if (CXMobile* o = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId))
    {
        if (ZaehleFrist(pBesitzer->bAktiv == 1 && o->IstErfasst(), lRestZahl, lStartZahl))
        {
            BeendeStandard();
            MeldeErfolg(pBesitzer, bErfolg);
        }
    }
}
