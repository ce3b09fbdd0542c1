/*
 * Each tick finds the task's object, copies any nonzero tank thresholds into the level-end record
 * as fill targets, and measures the object ship's engine-tank and plant-tank fill and its ball
 * count. If a nonzero threshold is missed, the condition flag drops to 0 and the owner's active
 * flag is set from it. The task only ends after the object has stayed within the owner's radius
 * plus half the object's speed, while the owner is active, for as long as ZaehleFrist requires.
 * The status text then gets one line per threshold that is set.
 */
#include "tasks/CXAfgb_WartenAufInnerhalb.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

namespace
{
// A fill in whole percent, truncated; never negative.
std::uint32_t Prozent(const double& inhalt, const double& kapazitaet)
{
    // Returns 0 for a zero or negative capacity instead of dividing; e.g. 37.9 of 50 gives 75.8,
    // so 75.
    return kapazitaet > 0.0 ? static_cast<std::uint32_t>(std::max(0, GanzTeil(inhalt / kapazitaet * 100.0))) : 0u;
}

void Zeile(CXString& s, const char* szName, const std::uint32_t& ist, const std::int32_t& soll)
{
    CXString z;
    // A '?' marks a value still below target and a '!' one at or above it; e.g. tw 40 against 60
    // gives "? TreibWerkTank: (40 < 60)". Equal values also print with '>'.
    if (ist < static_cast<std::uint32_t>(soll))
        z.Format("\n? %s: (%d < %d)", szName, static_cast<int>(ist), soll);
    else
        z.Format("\n! %s: (%d > %d)", szName, static_cast<int>(ist), soll);
    s += z;
}
} // namespace

CXAfgb_WartenAufInnerhalb::CXAfgb_WartenAufInnerhalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufInnerhalb::SetzeVorgaben()
{
    SetzeWarteVorgaben("CXAfgb_WartenAufInnerhalb", "WartenAufInnerhalb", klTyp);
    bBedingung = 0;
    lStartZahl = lRestZahl = 1;
    lTreibWerkProzent = lKraftWerkProzent = lMunitionMin = 0;
}

void CXAfgb_WartenAufInnerhalb::SchreibeZusatz(CXBinOStream& ar)
{
    ar.PutInt(lStartZahl)
        .PutInt(lRestZahl)
        .PutInt(lTreibWerkProzent)
        .PutInt(lKraftWerkProzent)
        .PutInt(lMunitionMin)
        .PutByte(bBedingung);
}

void CXAfgb_WartenAufInnerhalb::LiesZusatz(CXBinOStream& ar)
{
    ar.GetInt(lStartZahl)
        .GetInt(lRestZahl)
        .GetInt(lTreibWerkProzent)
        .GetInt(lKraftWerkProzent)
        .GetInt(lMunitionMin)
        .GetByte(bBedingung);
}

void CXAfgb_WartenAufInnerhalb::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXMobile* o = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (o == nullptr)
        return;
    if (CXLevelFertig* l = LevelFertigVon(o))
    {
        if (lTreibWerkProzent != 0)
            l->lFuellZiel1 = lTreibWerkProzent;
        if (lKraftWerkProzent != 0)
            l->lFuellZiel2 = lKraftWerkProzent;
    }
    // The condition counts as met until a threshold fails. With no thresholds set, or without both
    // a plant and an engine, it stays 1 and the owner's active flag is left unchanged.
    bBedingung = 1;
    std::uint32_t tw = 0, kw = 0, kugeln = 0;
    CXAreaMbl* s = AlsSchiff(o);
    CXAreaMblKraftWerk* pKw = s != nullptr ? s->FindeKraftWerk() : nullptr;
    CXAreaMblTreibWerk* pTw = s != nullptr ? s->TreibWerk() : nullptr;
    // Measuring needs both a power plant and an engine; without either, tw, kw and kugeln stay 0
    // and no threshold is tested.
    if ((lTreibWerkProzent != 0 || lKraftWerkProzent != 0 || lMunitionMin != 0) && pKw != nullptr && pTw != nullptr)
    {
        kw = Prozent(pKw->dInhalt, pKw->dKapazitaet);
        tw = Prozent(pTw->dInhalt, pTw->dKapazitaet);
        if (s->pWaffen != nullptr)
        {
            int anzahl = 0, geladen = 0, vorrat = 0;
            s->pWaffen->MunitionsStand(anzahl, geladen, vorrat);
            // Negative loaded or stored counts are clamped to 0 before they are summed.
            kugeln = static_cast<std::uint32_t>(std::max(0, geladen) + std::max(0, vorrat));
        }
        if ((lTreibWerkProzent != 0 && tw < static_cast<std::uint32_t>(lTreibWerkProzent)) ||
            (lKraftWerkProzent != 0 && kw < static_cast<std::uint32_t>(lKraftWerkProzent)) ||
            (lMunitionMin != 0 && kugeln < static_cast<std::uint32_t>(lMunitionMin)))
            bBedingung = 0;
        // The active flag follows the result both ways, so a resupplied object switches the owner
        // back on.
        pBesitzer->bAktiv = bBedingung;
    }
    const bool bDrin = pBesitzer->bAktiv == 1 &&
                       pBesitzer->Ort().Abstand(o->Ort()) <= pBesitzer->Radius() + 0.5 * o->Geschwindigkeit();
    if (ZaehleFrist(bDrin, lRestZahl, lStartZahl))
    {
        BeendeStandard();
        MeldeErfolg(pBesitzer, bErfolg);
        MerkeGefunden(pBesitzer, CXYphorinAreaObj::klGefundenInnen, o);
    }
    sStatus = lRestZahl > 0 ? ZaehlerText(lRestZahl, pBesitzer->sName) : pBesitzer->sName;
    if (lTreibWerkProzent != 0)
        Zeile(sStatus, "TreibWerkTank", tw, lTreibWerkProzent);
    if (lKraftWerkProzent != 0)
        Zeile(sStatus, "KraftWerkTank", kw, lKraftWerkProzent);
    if (lMunitionMin != 0)
        Zeile(sStatus, "WaffenLager  ", kugeln, lMunitionMin);
}
