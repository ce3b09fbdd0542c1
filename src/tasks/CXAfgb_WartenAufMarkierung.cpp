/*
 * Each frame, while the owner is active, clears the owner's own signal, finds the watched object,
 * counts the time-out down and compares one markings flag of the object with the wanted value. A
 * match ends the task; otherwise the status text names the owner, what is awaited and any
 * remaining time. The flag code, wanted value and counter are saved after the shared wait data, in
 * the same order they are read.
 */
#include "tasks/CXAfgb_WartenAufMarkierung.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"

#include <limits>

CXAfgb_WartenAufMarkierung::CXAfgb_WartenAufMarkierung() { SetzeVorgaben(); }

void CXAfgb_WartenAufMarkierung::SetzeVorgaben()
{
    SetzeWarteVorgaben("CXAfgb_WartenAufMarkierung", "WartenAufMarkierung", klTyp);
    lEigenschaft = 0;
    bSollWert = 0;
    lRestZeit = 0;
}

void CXAfgb_WartenAufMarkierung::SchreibeZusatz(CXBinOStream& ar)
{
    ar.PutInt(lEigenschaft).PutByte(bSollWert).PutInt(lRestZeit);
}

void CXAfgb_WartenAufMarkierung::LiesZusatz(CXBinOStream& ar)
{
    ar.GetInt(lEigenschaft).GetByte(bSollWert).GetInt(lRestZeit);
}

CXString CXAfgb_WartenAufMarkierung::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    // The wanted value shows as 0 or 1, the same way the check in FuehreAus reduces it.
    s.Format("%s::%d::%d)", sObjekt.GetBuffer(), lEigenschaft, bSollWert != 0 ? 1 : 0);
    return s;
}

void CXAfgb_WartenAufMarkierung::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXMobile* o = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (o == nullptr)
        return;
    // The counter runs only when it is nonzero and not the int32 minimum. On reaching 0 the task
    // is deactivated, one run is counted and failure is reported, but the flag check below still
    // runs in this frame.
    if (lRestZeit != 0 && lRestZeit != std::numeric_limits<std::int32_t>::min() && --lRestZeit == 0)
    {
        bAufgabeAktiv = 0;
        ZaehleLauf();
        MeldeMisserfolg(pBesitzer);
    }
    // An object without markings keeps the task waiting and leaves the status text unchanged.
    if (o->Mark() == nullptr)
        return;
    const int flagge = o->MarkenEigenschaft(lEigenschaft);
    // A negative flag value never matches, so an unknown code waits until the time-out. Any
    // nonzero bSollWert is compared as 1.
    if (flagge >= 0 && flagge == (bSollWert != 0 ? 1 : 0))
    {
        BeendeStandard();
        return;
    }
    sStatus.Format(bSollWert == 1 ? "\n\n\n<%s>\nWarten auf Markierung" : "\n\n\n<%s>\nWarten auf Demarkierung",
                   pBesitzer->sName.GetBuffer());
    if (lRestZeit != 0)
    {
        CXString z;
        z.Format("\nRestZeit= %d", lRestZeit);
        sStatus += z;
    }
}
