// The world's services for the task programs, ships and the object store:
// the command table's counts, the in-game keyboard's presses, the level
// dialogs of a field, the explosion controller of an area, and the player's
// level scoring, result panel and bonus.

#include "world/main/CXYphorinWelt.h"

#include "foundation/CXTastatur.h"
#include "physics/CXMobile.h"
#include "physics/CXXploCo.h"
#include "profile/CXSpieler.h"
#include "ships/CXAreaMbl.h"
#include "ui/CXLevelDialogs.h"
#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinSpielFeld.h"
#include "world/store/CXLevelFertig.h"
#include "world/input/CXBefehle.h"

#include <algorithm>
#include <cstdint>
#include <limits>

std::int32_t CXYphorinWelt::BefehlsAnzahl(const int& n) const
{
    if (pBefehle == nullptr || n < 0 || n >= CXBefehle::klAnzahl)
        return 0;
    return pBefehle->tabBefehle[n].lAnzahl;
}

void CXYphorinWelt::SetzeBefehlsAnzahl(const int& n, const std::int32_t& v)
{
    if (pBefehle != nullptr && n >= 0 && n < CXBefehle::klAnzahl)
        pBefehle->tabBefehle[n].lAnzahl = v;
}

void CXYphorinWelt::AddiereBonus(const int& lPunkte)
{
    if (lLevel <= 0 || pSpieler == nullptr)
        return;
    // The counter stops at the ends of int32 instead of overflowing.
    const std::int64_t summe = static_cast<std::int64_t>(pSpieler->lBonus) + lPunkte;
    pSpieler->lBonus = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        summe, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int32_t CXYphorinWelt::TastenAnzahl(const int& n) const
{
    const CXTastatur* t = GibTastatur();
    if (t == nullptr || n < 0 || n >= CXTastatur::kTasten)
        return 0;
    return t->tabTasten[n].lAnzahl;
}

void CXYphorinWelt::LoescheTasten()
{
    if (CXTastatur* t = GibTastatur())
        t->LoescheTasten();
}

bool CXYphorinWelt::SetzeDialogWartend(CXYphorinFeld* pFeld, const int& n)
{
    auto* f = dynamic_cast<CXYphorinSpielFeld*>(pFeld);
    if (f == nullptr || f->pDialoge == nullptr)
        return false;
    f->pDialoge->SetzeDialogVariable(n, CXString("WARTEND"), 0, -1);
    return true;
}

bool CXYphorinWelt::Ausstoss(const CXMobile* pKoerper)
{
    CXXploCo* pXplo = pKoerper != nullptr && pKoerper->pArea != nullptr ? pKoerper->pArea->pXploCo : nullptr;
    if (pXplo == nullptr)
        return false;
    pXplo->AusstossMbl(pKoerper);
    return true;
}

void CXYphorinWelt::BewerteLevel(CXAreaMbl* pMbl)
{
    if (lLevel < 1 || lLevel > 999 || pSpieler == nullptr)
        return;
    pSpieler->BewerteLevel(pMbl, lLevel);
}

void CXYphorinWelt::ZeichneLevelErgebnis(CXAreaMbl* pMbl)
{
    if (bSpielGestartet != 1 || lLevel < 1 || pSpieler == nullptr)
        return;
    const CXPunkt pos = pSpieler->ZeichneErgebnisTafel(pMbl);
    const CXLevelFertig* fertig = pMbl != nullptr && pMbl->pArea != nullptr ? pMbl->pArea->pLevelFertig : nullptr;
    if (fertig != nullptr && fertig->bFertig != 0)
        pSpieler->MeldeLevelErgebnis(fertig->bGewonnen, lLevel, pos);
}

void CXYphorinWelt::AendereBonus(const int& lWert)
{
    if (pSpieler == nullptr)
        return;
    // A negative value sets the counter to its magnitude; the magnitude of
    // the smallest int32 does not fit and stops at the largest.
    const std::int64_t neu =
        lWert < 0 ? -static_cast<std::int64_t>(lWert) : static_cast<std::int64_t>(pSpieler->lBonus) + lWert;
    pSpieler->lBonus = static_cast<std::int32_t>(std::clamp<std::int64_t>(neu, std::numeric_limits<std::int32_t>::min(),
                                                                          std::numeric_limits<std::int32_t>::max()));
}
