#pragma once
// Programming at a station: the owner takes up to 100 program lines out of
// its silo, lets the partner dock, loads one line per docked frame and with
// the last one switches the partner's active flag on (or off). Lines taken
// out for a partner that needs no programming go back into the silo; a
// partner that draws away keeps the rest for the next run.

#include "tasks/UebergabeAufgabe.h"

#include <cstdint>

class CXAfgb_WartenAufMachAktiv : public UebergabeAufgabe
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

    std::int32_t lZielZustand = 1;
    std::int32_t lRestZeilen = 0;

protected:
    std::int32_t& Rest() override { return lRestZeilen; }
    // Preparation: up to kdZeilenMax lines are taken out of the owner's silo.
    void Bereite(CXAreaMbl* o) override;
    bool HatPartner(CXAreaMbl* o) override;
    bool IstBedienbar(const CXAreaMbl* p) const override;
    // 1.5 times the usual zone unit.
    double ZonenEinheit(const CXAreaMbl* p) const override;
    void GibZurueck(CXAreaMbl* o) override;
    void Bediene(CXAreaMbl* o, CXAreaMbl* p, const Abstand& a) override;
    void ZeigeAnflug(CXAreaMbl* o, CXAreaMbl* p) override;
    bool IstKlangTakt(const CXAreaMbl* o, const int& n) const override;
    const char* ZonenKlang(const int& lStufe) const override;
    const char* VorbereitungsText(const CXAreaMbl* o) const override;
};
