#pragma once
// Weapon bay of a ship: owns the ship's cannons, builds them from the ship
// definition, hands fire requests to them, runs their weapon cycle every
// frame with a common target, counts and refills their ammunition, carries
// the bay's own mass and condition, and reports the failure of a cannon and
// the destruction of the bay on the player's bridge.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "ships/TeileListen.h"

#include <cstdint>
#include <list>

class CXAreaMbl;
class CXBinOStream;
class CXNaheObjekte;
class CXWaffeKK;
class CXZustand;

class CXAreaMblWaffen : public CXObjekt
{
public:
    // Class factory: defaults only.
    CXAreaMblWaffen();
    // CXAreaMblWaffenAmSchiff: an empty bay of the ship; the lists are taken
    // over.
    CXAreaMblWaffen(CXAreaMbl* schiff, const double& groesse1, const double& groesse2, const double& groesse3,
                    TeilPunkte* halterungen, const CXString& name, TeilTexte* texte);
    CXAreaMblWaffen(const CXAreaMblWaffen&) = delete;
    CXAreaMblWaffen& operator=(const CXAreaMblWaffen&) = delete;
    // Deletes the condition part, every cannon and both lists.
    ~CXAreaMblWaffen() override;

    void SetzeVorgaben();

    // One cannon of the weapon type (1, 2, 3, 10, 20, 30; others build
    // nothing) with dKugeln balls requested (0: the type's full store).
    // Always false.
    bool BaueWaffe(const double& dKugeln, const std::int32_t& lTyp, const std::int32_t& lNummer, const CXPunkt& pkOrt,
                   const double& dRichtung, const double& dLaenge, const double& dKaliber, const double& dGroesse);
    // Fire request for weapon number n (0 every cannon) in the mode (2 or
    // more multiplies the burst of ready, loaded cannons).
    void Feuer(const int& n, const int& lModus);
    // Target choice and every cannon's cycle; the neighbour list is the
    // ship's own unless another is given. Always false.
    bool Schritt(CXNaheObjekte* pNahe);

    // Condition of every cannon and check of the bay's own.
    void SetzeZustand(const double& v);
    void BerechneZustand();
    void MeldeWaffenAusfall(CXWaffeKK* pWaffe, const int& p);
    // Deletes the cannon at list position p, every cannon for -1.
    void EntferneWaffe(const int& p);
    void MeldeZerstoerung();
    // Index -1 renews the bay's own marks, otherwise those of the cannon
    // with that lIndex.
    void BeschaedigeTeil(const double& v, const int& i);
    // While the ship is shown: renews the cannons' marks (frames that are
    // multiples of 13, and again of 15) and the bay's own from the ship's
    // condition (multiples of 14), and draws them as pixels, the cannons'
    // with colour scheme 0 and the bay's with 9.
    void ZeichneSchaeden();

    // Ammunition sums over the cannons (whole balls).
    int ZaehleGeladen() const;
    int ZaehleVorrat() const;
    int ZaehleKapazitaet() const;
    void MunitionsStand(int& lAnzahl, int& lGeladen, int& lVorrat) const;
    // Fills the stores of the cannons of one type; the supply left.
    int LadeMunitionNach(const int& lTyp, const int& lVorratNeu);

    // The first mount point, or null.
    const CXPunkt* ErsteHalterung() const;
    // The cannon with that lIndex, or null.
    CXWaffeKK* WaffeMitIndex(const int& i) const;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXAreaMbl* pSchiff = nullptr;
    CXZustand* pZustand = nullptr;
    TeilPunkte* pHalterungen = nullptr;
    TeilTexte* pHalterungsNamen = nullptr;
    std::list<CXWaffeKK*> lWaffen;
    double dReichweiteMax = 0.0;
    double dReichweiteMin = 0.0;
    double dWirkungsgradWaffen = 0.0;
    double dGroesse1 = 0.0;
    double dGroesse2 = 0.0;
    double dGroesse3 = 0.0;
    double dMasseJeGroesse = 0.0;
    double dWaermeKapazitaet = 0.0;
    double dBuchtMasse = 0.0;
    double dLetzteLoesung = -1.0;
    double dZustandBucht = 1.0;
    double dZustandMittel = 1.0;
    std::int32_t lZiel = 0;
    std::int32_t lWaffenZaehler = 0;
    std::int32_t lHalterungen = 0;
    std::uint8_t bZivil = 1;
    std::uint8_t bZerstoert = 0;
    CXString sBuchtName;
    // Set when repairs found the structure wrecked; the ship's next step
    // deletes the bay. Not archived.
    std::uint8_t bEntfernen = 0;

private:
    // Both matter switches on and the ship's damage switch on.
    bool SchadenAn() const;
};
