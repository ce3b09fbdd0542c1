#pragma once
// Programming at a station: the owner takes up to 100 program lines out of
// its silo, lets the partner dock, loads one line per docked frame and with
// the last one switches the partner's active flag on (or off). Lines taken
// out for a partner that needs no programming go back into the silo; a
// partner that draws away keeps the rest for the next run.

#include "tasks/AndockAufgabe.h"

#include <cstdint>

class CXAfgb_WartenAufMachAktiv : public AndockAufgabe
{
public:
    static constexpr int klTyp = 11;
    // Catalogue element of a program line, and the most per service.
    static constexpr int klElementZeile = 101;
    static constexpr double kdZeilenMax = 100.0;

    CXAfgb_WartenAufMachAktiv();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAus(CXMobile* pBesitzer) override;

    std::int32_t lZielZustand = 1;
    std::int32_t lRestZeilen = 0;

protected:
    void ZeigeAnflug(CXAreaMbl* o, CXAreaMbl* p) override;
    bool IstKlangTakt(const CXAreaMbl* o, const int& n) const override;
    const char* ZonenKlang(const int& lStufe) const override;
    void MeldeStufe(const int& lStufe, CXAreaMbl* o, CXAreaMbl* p) override;

private:
    void GibZurueck(CXAreaMbl* o);
    void Bediene(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a);
};
