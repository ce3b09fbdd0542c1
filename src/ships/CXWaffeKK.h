#pragma once
// One cannon of a ship's weapon bay: its ammunition (store and magazine),
// its ball properties, the energies and timers of its weapon cycle, its
// condition with damage marks, its outline and ball places. Every frame the
// bay runs the cycle: load balls from the store into the magazine, cock on a
// fire request, fire a ball through the store's spawner with recoil on the
// ship, recover; each phase is paid from the serving plant's battery.
//
// Construction, cycle and record here; firing solution and drawing in
// CXWaffeKKZeichnen.cpp.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAreaMbl;
class CXAreaMblKraftWerk;
class CXAreaMblWaffen;
class CXBinOStream;
class CXPkListe;
class CXYphorinArea;
class CXZustand;

class CXWaffeKK : public CXObjekt
{
public:
    CXWaffeKK();
    CXWaffeKK(const CXWaffeKK&) = delete;
    CXWaffeKK& operator=(const CXWaffeKK&) = delete;
    // Deletes the outline, the ball places and the condition part.
    ~CXWaffeKK() override;

    // Class tag and every field to its default (no lists are made).
    void SetzeVorgaben();
    // Rebuilds outline, ball places (both ship-local, moved by pkOrt) and a
    // fresh condition part.
    void BaueGeometrie();
    // 1 - efficiency^0.25.
    double BerechneVerlust() const;

    // One frame of the weapon cycle; called by the bay's step.
    void Zyklus(CXAreaMblWaffen* pBucht, CXAreaMbl* pSchiff);
    void KlangFeuer(CXAreaMbl* pSchiff) const;
    // Renews the damage marks; a negative value stands for dZustand.
    void Beschaedige(CXAreaMbl* pSchiff, const double& dWert);
    // Debris sprays at the muzzle.
    void Explodiere(CXAreaMbl* pSchiff) const;

    // Lead direction toward the target in [0, 2pi), -1 without a solution;
    // with a display scale above 0 the target overlay is drawn as well.
    // pkZiel receives the predicted point.
    double FeuerLoesung(CXYphorinArea* pArea, const std::int32_t& lZiel, CXAreaMbl* pSchuetze,
                        const CXPunkt& pkSchuetzeBild, const double& f, CXPunkt& pkZiel);
    // The cannon's outline, ball places and loaded balls; the aim display of
    // weapon 1 when the area shows markings.
    void Zeichne(CXYphorinArea* pArea, CXAreaMbl* pSchiff);
    void ZeichneZielHilfe(CXYphorinArea* pArea, CXAreaMbl* pSchiff, const CXPunkt* pZentrum);

    // Family 1, 2 or 3 by the first digit of the type; 0 for others.
    int Familie() const;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXPkListe* pUmriss = nullptr;
    CXPkListe* pKugelOrte = nullptr;
    CXZustand* pZustand = nullptr;
    CXPunkt pkOrt;
    CXString sAusfuehrung;
    CXString sWaffenName;
    double dLaenge = 0.0;
    double dKaliber = 0.0;
    double dWaffenMasse = 0.0;
    double dFeldMass = 0.0;
    double dReichweite = 0.0;
    double dMuendungsV = 0.0;
    double dStreuV = 0.0;
    double dMagazin = 0.0;
    double dGeladen = 0.0;
    double dLadeRate = 0.0;
    double dVorratMax = 0.0;
    double dVorrat = 0.0;
    double dKugelRadius = 0.0;
    double dKugelDichte = 0.0;
    double dKugelMasse = 0.0;
    double dWirkungsgrad = 1.0;
    double dVerlust = 0.0;
    double dLadeEnergie = 0.0;
    double dSpannEnergie = 0.0;
    double dSchussEnergie = 0.0;
    double dTreibEnergie = 0.0;
    double dEnergiePuffer = 0.0;
    double dRichtung = 0.0;
    double dTrefferFaktor = 0.0;
    double dZustand = 0.0;
    double dSpannZeit = 0.0;
    double dSpannRate = 0.0;
    double dErholZeit = 0.0;
    double dErholRate = 0.0;
    double dLoesung = -1.0;
    std::int32_t lTyp = 0;
    std::int32_t lWaffenNummer = 0;
    std::int32_t lIndex = 0;
    std::int32_t lFrei = 0;
    std::int32_t lSalve = 0;
    std::int32_t lSalvenLaenge = 1;
    std::int32_t lZielId = 0;
    std::uint8_t bBereit = 0;
    std::uint8_t bGeladen = 0;
    std::uint8_t bFeuern = 0;
    std::uint8_t bUnbegrenzt = 0;
    std::uint8_t bExplosion = 0;
    std::uint8_t bFrei = 0;
    std::uint8_t bZielHilfeVoll = 0;
    std::uint8_t bLoesungsLinie = 0;

private:
    // Pays an energy from the plant's battery (through the buffer); false
    // when the whole amount could not be had, the cycle waits then.
    bool Bezahle(CXAreaMblWaffen* pBucht, CXAreaMbl* pSchiff, const double& E);
    void Feuere(CXAreaMblWaffen* pBucht, CXAreaMbl* pSchiff);
    // The named sound at the volume and pitch, when the world has sounds.
    void Klang(CXAreaMbl* pSchiff, const char* sName, const double& dLaut, const double& dHoehe) const;
};
