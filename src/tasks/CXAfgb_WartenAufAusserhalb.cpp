/*
 * Each frame FuehreAus finds the owner's object and feeds ZaehleFrist the test whether the two are
 * apart. When ZaehleFrist reports that enough frames have passed, it ends, reports success and
 * stores the owner. The record adds lStartZahl and lRestZahl after the base.
 */
#include "tasks/CXAfgb_WartenAufAusserhalb.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufAusserhalb::CXAfgb_WartenAufAusserhalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufAusserhalb::SetzeVorgaben()
{
    SetzeWarteVorgaben("CXAfgb_WartenAufAusserhalb", "WartenAufAusserhalb", klTyp);
    lStartZahl = lRestZahl = 1;
}

void CXAfgb_WartenAufAusserhalb::SchreibeZusatz(CXBinOStream& ar) { ar.PutInt(lStartZahl).PutInt(lRestZahl); }

void CXAfgb_WartenAufAusserhalb::LiesZusatz(CXBinOStream& ar) { ar.GetInt(lStartZahl).GetInt(lRestZahl); }

void CXAfgb_WartenAufAusserhalb::FuehreAus(CXMobile* pBesitzer)
{
    // A missing or inactive owner does not count toward the frames.
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXMobile* o = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (o == nullptr)
        return;
    // Apart means the centre distance is above the sum of the radii: radii 10 and 5 need more than
    // 15.
    if (ZaehleFrist(pBesitzer->Ort().Abstand(o->Ort()) > pBesitzer->Radius() + o->Radius(), lRestZahl, lStartZahl))
    {
        BeendeStandard();
        MeldeErfolg(pBesitzer, bErfolg);
        MerkeGefunden(pBesitzer, CXYphorinAreaObj::klGefundenAussen, pBesitzer);
    }
    // The status shows the count while any is left.
    if (lRestZahl != 0)
        sStatus = ZaehlerText(lRestZahl, pBesitzer->sName);
}
