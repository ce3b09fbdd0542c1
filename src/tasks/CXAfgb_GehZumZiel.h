#pragma once
// Flies the ship to a target body, or to a point beside it at a stand-off
// distance, through the behaviour part's steering; reports the target id in
// signal 24 on arrival ({1, 1}) or at the time limit ({1, 0}).

#include "foundation/CXPunkt.h"
#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAreaMbl;
class CXPkListe;

class CXAfgb_GehZumZiel : public CXAfgb
{
public:
    static constexpr int klTyp = 24;

    CXAfgb_GehZumZiel();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    // Reloads the time limit.
    void Aktiviere() override
    {
        lRestZeit = lZeitLimit;
        bAufgabeAktiv = 1;
    }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    // The point beside a target at pkOrt flying along h at the stand-off:
    // the candidate nearest to pkSchiff of the meeting point moved toward
    // h - pi/2, the target moved toward h + pi/2 and toward h + pi (the
    // earlier wins a tie); the meeting point itself for a stand-off of 0.
    static CXPunkt ZielPunkt(const CXPunkt& pkSchiff, const CXPunkt& pkTreffen, const CXPunkt& pkOrt, const double& h,
                             const double& dAbstand);

    CXMobile* pZiel = nullptr; // not owned, not archived
    std::int32_t lZielId = 0;
    CXString sZielName;
    double dZufallsFaktor = 1.0;
    double dAbstand = 0.0;
    double dAnkunftsGeschwindigkeit = 0.0;
    double dHoechstGeschwindigkeit = 0.0;
    double dLenkSpeicher = 0.0;
    double dReserve1 = 0.0;
    double dReserve2 = 0.0;
    std::int32_t lZeitLimit = 0;
    std::int32_t lRestZeit = 0;
    std::uint32_t lSchrittZaehler = 0;
};
