#pragma once
// Behaviour part of a ship: no state beyond its owner (and the definition
// being applied while the ship is built). It carries out the per-frame
// upkeep (mass, automatic repair, cooling, display mode), the radar, the
// shipyard's service for docked ships and the rocket launch points.

#include "foundation/CXObjekt.h"

class CXAreaGrv;
class CXAreaMbl;
class CXDefAreaMbl;
class CXMobile;
class CXPunkt;
struct AusweichDaten;

class CXAreaMblEigen : public CXObjekt
{
public:
    CXAreaMblEigen();
    CXAreaMblEigen(const CXAreaMblEigen&) = delete;
    CXAreaMblEigen& operator=(const CXAreaMblEigen&) = delete;
    // Clears the owner; deletes nothing.
    ~CXAreaMblEigen() override;

    void SetzeVorgaben();

    // ---- evasion (CXAreaMblEigenAusweichen.cpp)
    // One frame of steering the ship toward the point pkZiel beside a moving
    // target (its speed and heading in the point's mass and turn values)
    // without running into it; pkOrt is the destination. True, without
    // steering, once the ship is inside the safety zone of the target or the
    // destination. dBremsWegMerk keeps the last positive braking distance.
    static bool WeicheHindernisAus(CXAreaMbl* pSchiff, const double& dMinAbstand, const double& dRelTempo,
                                   const double& dTempoGrenze, const double& dFaktor, const CXPunkt& pkOrt,
                                   const CXPunkt& pkZiel, const double& dZielTempo, const double& dZielRadius,
                                   double& dBremsWegMerk);
    // Whether the ship must avoid pHindernis: 0 no, 2 keep away (go round),
    // 3 pass on one of the two tangents computed into d.
    static int BerechneAusweichKurs(CXAreaMbl* pSchiff, CXMobile* pHindernis, AusweichDaten& d);
    // The safety distance of WeicheHindernisAus at ship speed v.
    static double SicherheitsAbstand(const double& dMinAbstand, const double& v, const double& dFaktor,
                                     const double& dRadien);
    // Mass; unpaused also automatic repair and cooling; the display mode.
    void Aktualisiere(const bool& pausiert);
    // Radar range fraction from the battery charge; the plant pays it.
    void BetreibeRadar();
    // A shipyard turns the ships of its compound toward it while they are
    // damaged and away once repaired.
    void RepariereAmDock(const bool& pausiert);
    // Rebuilds the launch points of both rocket sides of the owner.
    void BerechneRaketenStartPunkte();
    // Overlay of the ship display (CXAreaMblEigenZielKreis.cpp): a target
    // circle's rings, label and pulse; the rocket indicator of the player's
    // ship.
    void ZeichneZielKreis();
    // The rockets ready on both launch sides, on the fans of the launch
    // points; nothing for a ship without rockets on a side.
    void ZeichneRaketen();
    // The radar range factor of a battery charge in per cent.
    static double RadarFaktor(const double& b);

    // ---- hits, collisions, damage and scrap (CXAreaMblEigenSchaden.cpp)
    // The push sound, then the frame's impact amount spread over the parts.
    void VerarbeiteStoss(CXAreaMbl* pS);
    // Splits an amount over the parts the impact list's zone codes name.
    void VerteileSchaden(CXAreaMbl* pS, const double& dBetrag);
    // The frame's recorded ball hits: damage, bonus points, impact effects.
    void VerarbeiteTreffer(CXAreaMbl* pS);
    // The owner and the other ship become one scrap body at their mass
    // centre; null when that is not allowed or not made.
    CXAreaGrv* VerschrotteZusammenstoss(CXAreaMbl* pB);
    // The owner becomes a scrap body; pS only selects the compound test.
    CXAreaGrv* VerschrotteSchiff(CXAreaMbl* pS);
    // Wrecks the parts: engine tank cells, weapon bay, fuel and charge.
    void ZerstoereTeile(CXAreaMbl* pS);
    // Damage marks and alarms of the owner's parts below 0.99.
    void PruefeSchaeden();
    void Implosion(CXAreaMbl* pS);
    void Explosion(CXAreaMbl* pS);
    void KlangZerstoerung(CXAreaMbl* pS);
    void KlangEinschlag(CXAreaMbl* pS);
    void KlangStoss(CXAreaMbl* pS);

    CXAreaMbl* pSchiff = nullptr;
    CXDefAreaMbl* pDefinition = nullptr;
};
