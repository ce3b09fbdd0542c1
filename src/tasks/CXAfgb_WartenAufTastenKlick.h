#pragma once
// Waits for key lNummer (0 to 100) of the in-game keyboard pressed lAnzahl times; a time-out
// lRestZeit (0: none) that runs out fails the level. The counts are cleared
// on the task's very first run only.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_WartenAufTastenKlick : public CXAfgb
{
public:
    static constexpr int klTyp = 62;

    CXAfgb_WartenAufTastenKlick();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    const CXString* GibStatusText() const override { return &sStatus; }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lNummer = 0;
    std::int32_t lAnzahl = 0;
    std::int32_t lGezaehlt = 0;
    std::int32_t lRestZeit = 0;
    CXString sStatus;
};
