#pragma once
// Shared form of the waits that count presses (player commands, keys): the
// wait ends once the counter of its number reached lAnzahl; a time-out
// lRestZeit (0: none) that runs out fails the level. The counter is cleared
// on the task's very first run only. The number field is the class's own.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAreaDienste;

class ZaehlWarteAufgabe : public CXAfgb
{
public:
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    const CXString* GibStatusText() const override { return &sStatus; }
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lAnzahl = 0;
    std::int32_t lGezaehlt = 0;
    std::int32_t lRestZeit = 0;
    CXString sStatus;

protected:
    // The defaults every counting wait shares, under its own class and short
    // name; the number field is cleared by the class.
    void SetzeZaehlVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp);
    // The number that is counted (stored before lAnzahl).
    virtual std::int32_t& Nummer() = 0;
    virtual std::int32_t GibNummer() const = 0;
    // Clears the counter of the number.
    virtual void LoescheZaehler(CXAreaDienste* d) = 0;
    // The counter of the number; 0 when it counts nothing.
    virtual std::int32_t Zaehler(CXAreaDienste* d) = 0;
};
