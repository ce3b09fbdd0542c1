/*
 * Gives the counting wait a command number. It is kept in lBefehlNr, which SetzeVorgaben sets to
 * 0.
 */
#pragma once
// Waits for player command lBefehlNr given lAnzahl times (see
// ZaehlWarteAufgabe).

#include "tasks/ZaehlWarteAufgabe.h"

#include <cstdint>

class CXAfgb_WartenAufBefehl : public ZaehlWarteAufgabe
{
public:
    static constexpr int klTyp = 63;

    CXAfgb_WartenAufBefehl();

    void SetzeVorgaben();

    std::int32_t lBefehlNr = 0;

protected:
    // Nummer hands out the field itself for writing, and GibNummer gives a copy for reading.
    std::int32_t& Nummer() override { return lBefehlNr; }
    std::int32_t GibNummer() const override { return lBefehlNr; }
    void LoescheZaehler(CXAreaDienste* d) override;
    std::int32_t Zaehler(CXAreaDienste* d) override;
};
