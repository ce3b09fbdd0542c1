#pragma once
// Behaviour part of a ship: no state beyond its owner (and the definition
// being applied while the ship is built). It carries out the per-frame
// upkeep (mass, automatic repair, cooling, display mode), the radar, the
// shipyard's service for docked ships and the rocket launch points.

#include "foundation/CXObjekt.h"

class CXAreaGrv;
class CXAreaMbl;
class CXDefAreaMbl;

class CXAreaMblEigen : public CXObjekt
{
public:
    CXAreaMblEigen();
    CXAreaMblEigen(const CXAreaMblEigen&) = delete;
    CXAreaMblEigen& operator=(const CXAreaMblEigen&) = delete;
    // Clears the owner; deletes nothing.
    ~CXAreaMblEigen() override;

    void SetzeVorgaben();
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
