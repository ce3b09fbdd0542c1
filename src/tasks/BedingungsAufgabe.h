#pragma once
// Shared form of the tasks that test a condition on a ship (code
// lBedingung, comparisons 1 and 2 against their thresholds, subject
// sObjekt) and hold a label sMarke. The record is the task base record, the
// code, the reserve and the thresholds, then the four texts in the class's
// order; the captions are not written.

#include "tasks/CXAfgb_TestAuf.h"

#include <array>
#include <cstdint>

class BedingungsAufgabe : public CXAfgb_TestAuf
{
public:
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Aktiviere() override { bAufgabeAktiv = 1; }
    // Samples the condition for the owner.
    bool Gilt(CXMobile* pBesitzer)
    {
        return Pruefe(pBesitzer, lBedingung, sVergleich1, dSchwelle1, sVergleich2, dSchwelle2, sObjekt);
    }

    std::int32_t lBedingung = 0;
    double dReserve = 0.0;
    double dSchwelle1 = 0.0;
    double dSchwelle2 = 0.0;
    CXString sVergleich1;
    CXString sVergleich2;
    CXString sMarke;
    CXString sObjekt;

protected:
    // Names, type, no condition, no label, armed.
    void SetzeBedingungsVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp);
    // The condition's code, comparisons and subject.
    void SetzeBedingung(const int& lBedingungNeu, const CXString& sOp1, const double& dS1, const CXString& sOp2,
                        const double& dS2, const CXString& sObjektNeu);
    // The texts in record order.
    virtual std::array<CXString*, 4> Texte() = 0;
};
