#pragma once
// Gravity jump drive of a ship: a coil that charges from the power plant's
// battery, two reference points one ship radius behind and ahead of the ship
// where the pull of the gravitators is summed, the current jump derived from
// the field difference along the heading (range, hyperspace speed, energy,
// duration), the search for the jump toward a picked target around the
// nearest gravitator, the jump itself and its displays.
//
// The operations live in aspect files: record, coil, field sums, current
// jump and the jump here; the target search in CXSprungSuche.cpp; the
// displays in CXSprungZeichnen.cpp.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAreaMbl;
class CXMobile;

class CXSprung : public CXObjekt
{
public:
    // Steps of one target search at most; a search that reaches the bound
    // ends without a result. A search that finds its window needs far fewer:
    // the step is quartered at every step back and stops changing the
    // fraction after a few dozen of them.
    static constexpr int klMaxSuchSchritte = 1000;

    CXSprung();
    CXSprung(const CXSprung&) = delete;
    CXSprung& operator=(const CXSprung&) = delete;
    ~CXSprung() override;

    // Record: sSpule, sArt, the six points, the 28 doubles from dFaktor to
    // dZielHypEn, lHypZeit, lZielHypZeit, bScharf. The owner is not stored.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeVorgaben();

    // Reference points at the ship (one rest radius behind and ahead along
    // its heading); clears the field sums and the current jump data.
    void Zuruecksetzen();
    // Adds the pull of one gravitator at both reference points (armed only).
    void SammleGravitation(const CXMobile* pKoerper);
    // Charges the coil; while armed, the target search and the current jump.
    void Schritt();
    // The target search toward pkZiel (CXSprungSuche.cpp).
    void BerechneSprungDaten();
    // Executes the current jump; refuses with a message unless the last
    // Schritt computed a jump of positive range, speed and duration.
    bool Springe();
    // The ship leaves hyperspace: an armed record is disarmed and the ship
    // placed at the exit point (true); a disarmed one leaves it where it is.
    bool Austritt();

    // Displays (CXSprungZeichnen.cpp).
    void ZeichneSprungDaten();
    void ZeichneSprungStatus();
    void ZeichneHyperRaumZeit();

    // The reference gravitator: the ship's nearest gravitator by its
    // neighbour list, when it still exists.
    CXMobile* FindeReferenz() const;
    // Arms the record for a picked target (both coordinates above 0).
    bool SetzeZiel(const CXPunkt& pk);

    // The owning ship; not owned, not stored.
    CXAreaMbl* pMbl = nullptr;
    CXString sSpule;
    CXString sArt;
    CXPunkt pkZiel;
    CXPunkt pkHinten;
    CXPunkt pkVorn;
    CXPunkt pkAustritt;
    CXPunkt pkEintritt;
    CXPunkt pkEintritt2;
    double dFaktor = 0.0;
    double dFaktor1 = 1.0;
    double dFeldHintenX = 0.0;
    double dFeldHintenY = 0.0;
    double dFeldVornX = 0.0;
    double dFeldVornY = 0.0;
    double dFeldDiff = 0.0;
    double dFeldMittel = 0.0;
    double dFluchtVg = 0.0;
    double dHypVg = 0.0;
    double dKurs = 0.0;
    double dBahnRadius = 0.0;
    double dBasis = 0.0;
    double dGradient = 0.0;
    double dTangente = 0.0;
    double dWeiteMax = 0.0;
    double dWeite = 0.0;
    double dHypEn = 0.0;
    double dEnergie = 0.0;
    double dKapazitaet = 0.0;
    double dReserve = 0.0;
    double dZielTangente = 0.0;
    double dZielFeld = 0.0;
    double dZielVg = 0.0;
    double dZielWeite = 0.0;
    double dZielWert = -1.0;
    double dZielHypVg = 0.0;
    double dZielHypEn = 0.0;
    std::int32_t lHypZeit = 0;
    std::int32_t lZielHypZeit = 0;
    std::uint8_t bScharf = 0;

    // Not stored: whether the last Schritt completed the current jump with
    // a positive range and speed, and the steps of the last target search.
    std::uint8_t bSprungBereit = 0;
    std::int32_t lSuchSchritte = 0;
};
