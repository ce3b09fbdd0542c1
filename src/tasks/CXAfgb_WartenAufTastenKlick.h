#pragma once
// Waits for key lNummer (0 to 100) of the in-game keyboard pressed lAnzahl
// times (see ZaehlWarteAufgabe).

#include "tasks/ZaehlWarteAufgabe.h"

#include <cstdint>

class CXAfgb_WartenAufTastenKlick : public ZaehlWarteAufgabe
{
public:
    static constexpr int klTyp = 62;

    CXAfgb_WartenAufTastenKlick();

    void SetzeVorgaben();

    std::int32_t lNummer = 0;

protected:
    std::int32_t& Nummer() override { return lNummer; }
    std::int32_t GibNummer() const override { return lNummer; }
    void LoescheZaehler(CXAreaDienste* d) override;
    std::int32_t Zaehler(CXAreaDienste* d) override;
};
