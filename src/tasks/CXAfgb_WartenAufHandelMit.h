#pragma once
// Trade and resupply at a depot: the owner takes an amount of one kind of
// goods out of its silo, waits for the partner to dock and hands the goods
// over one unit per tick: cannon balls into the partner's cannons, rockets
// and probes into its launchers, anything else into its silo. Units that
// are taken out and not handed over go back into the owner's silo; a
// partner that draws away keeps the rest for the next run.

#include "tasks/UebergabeAufgabe.h"

#include <cstdint>

class CXAreaMbl;
class CXAreaMblWaffen;

class CXAfgb_WartenAufHandelMit : public UebergabeAufgabe
{
public:
    static constexpr int klTyp = 12;
    // Goods codes: cannon balls, rockets, balls then rockets, probes.
    static constexpr int klMunition = 10000;
    static constexpr int klRaketen = 10001;
    static constexpr int klMunitionRaketen = 10002;
    static constexpr int klSonden = 10003;
    // Element numbers of rockets and probes.
    static constexpr int klElementRakete = 150;
    static constexpr int klElementSonde = 170;
    // The owner type of an ammunition depot (resupply texts).
    static constexpr int klTypMunitionsLager = 1020;

    CXAfgb_WartenAufHandelMit();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // The balls the partner's cannons of a weapon type miss (whole balls
    // per cannon, summed); 0 without a bay.
    static int FehlendeKugeln(const CXAreaMblWaffen* w, const int& lWaffenTyp);
    // The element and amount of the next service for the partner.
    void BestimmeWare(const CXAreaMbl* p, std::int32_t& lMenge);
    // One unit of the element to the partner; true when it was taken.
    static bool Liefere(CXAreaMbl* p, const int& lElement);

    std::int32_t lRestMenge = 0;
    std::int32_t lMaxMenge = 0;
    std::int32_t lWarenCode = 0;
    std::int32_t lElement = 0;
    CXString sWare;

protected:
    std::int32_t& Rest() override { return lRestMenge; }
    // Preparation: the goods are taken out of the owner's silo.
    void Bereite(CXAreaMbl* o) override;
    void GibZurueck(CXAreaMbl* o) override;
    void Bediene(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a) override;
    void ZeigeAnflug(CXAreaMbl* o, CXAreaMbl* p) override;
    const char* VorbereitungsText(const CXAreaMbl* o) const override;

private:
    bool IstLager(const CXAreaMbl* o) const;
};
