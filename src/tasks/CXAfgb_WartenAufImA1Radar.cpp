/*
 * Each tick checks whether the task's object is found and detected by radar while the owner is
 * active, and feeds that test to ZaehleFrist with the remaining and starting counts. Once
 * ZaehleFrist reports the run complete, the task ends and reports its success flag.
 */
#include "tasks/CXAfgb_WartenAufImA1Radar.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufImA1Radar::CXAfgb_WartenAufImA1Radar() { SetzeVorgaben(); }

void CXAfgb_WartenAufImA1Radar::SetzeVorgaben()
{
    SetzeWarteVorgaben("CXAfgb_WartenAufImA1Radar", "WartenAufImA1Radar", klTyp);
    lStartZahl = lRestZahl = 1;
}

void CXAfgb_WartenAufImA1Radar::SchreibeZusatz(CXBinOStream& ar) { ar.PutInt(lStartZahl).PutInt(lRestZahl); }

// Reads the two counts in the same order SchreibeZusatz writes them, so the two methods must
// change together.
void CXAfgb_WartenAufImA1Radar::LiesZusatz(CXBinOStream& ar) { ar.GetInt(lStartZahl).GetInt(lRestZahl); }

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
