// The world's services for the task programs: the command table's counts,
// the in-game keyboard's presses and the level dialogs of a field; and the
// explosion controller of an area for its object store.

#include "world/main/CXYphorinWelt.h"

#include "foundation/CXTastatur.h"
#include "physics/CXMobile.h"
#include "physics/CXXploCo.h"
#include "profile/CXSpieler.h"
#include "ui/CXLevelDialogs.h"
#include "world/field/CXYphorinArea.h"
#include "world/field/CXYphorinSpielFeld.h"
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
