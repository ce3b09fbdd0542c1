#pragma once
// Behaviour part of a ship: no state beyond its owner (and the definition
// being applied while the ship is built). It carries out the per-frame
// upkeep (mass, automatic repair, cooling, display mode), the radar, the
// shipyard's service for docked ships and the rocket launch points.

#include "foundation/CXObjekt.h"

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

    CXAreaMbl* pSchiff = nullptr;
    CXDefAreaMbl* pDefinition = nullptr;
};
