#pragma once
// Fuel store of a ship part: a mass of one catalogue element spread over
// cells. It is the base of the battery (whose tank part is the power plant's
// fuel tank) and of the engine (its propellant tank); there is no free tank
// in a ship. It decides how much fuel fits (fuel density, storage element,
// cell volume), how much one take may draw and one fill may add, and how
// damaged cells cost fuel.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"
#include "ships/TeileListen.h"

#include <cstdint>

class CXAreaMbl;
class CXBinOStream;
class CXPunkt;

class CXAreaMblTank : public CXObjekt
{
public:
    // Share of the reserve lock: at or below it a locked tank keeps its
    // content and takes fuel only below it.
    static constexpr double kdReserveAnteil = 0.1;

    // Class factory: defaults, no owner.
    CXAreaMblTank();
    // Stores the owner, then Initialisiere. The lists are taken over.
    CXAreaMblTank(CXAreaMbl* schiff, const int& stoff, const int& lagerElement, const double& zellVolumen,
                  const double& stoffVolumen, TeilPunkte* zellen, const CXString& name, TeilTexte* bilder,
                  const bool& haltReserve, const int& fuellProzent);
    CXAreaMblTank(const CXAreaMblTank&) = delete;
    CXAreaMblTank& operator=(const CXAreaMblTank&) = delete;
    ~CXAreaMblTank() override;

    void SetzeVorgaben();
    void LoescheZellen();
    void LoescheZustaende();
    // Sets the tank up for the owner; the lists are taken over.
    void Initialisiere(const int& stoff, const int& lagerElement, const double& zellVolumen, const double& stoffVolumen,
                       TeilPunkte* zellen, const CXString& name, TeilTexte* bilder, const bool& haltReserve,
                       const int& fuellProzent);

    // Takes at most the flow limit; returns 0.995 of what it took, and 0
    // when the content does not exceed the amount.
    double Entnehme(const double& menge, const double& zusatz);
    // Adds fuel (limited to the fill limit with begrenzt); returns the
    // overflow.
    double Fuelle(const double& menge, const bool& begrenzt);
    // Recomputes capacity and content from the fill fraction, capped at
    // faktor when that is below 1.
    void Skaliere(const CXString& grund, const double& faktor);
    void SetzeZustand(const double& zustand);
    double BerechneZustand();
    // Damage or repair of every intact cell; the new mean. A mean below
    // 0.015 destroys the tank.
    double AendereZustand(const double& aenderung);
    // Per-frame cell check of a damaged tank: cells below 0.015 are lost
    // with their share of the content; the others renew their marks.
    void PruefeZellen();
    // The cell of that index, or all for -1, explodes (a wide and a large
    // burst at the cell) and is wrecked (condition 0).
    void ExplodiereZellen(const int& zelle);
    // Three sprays (six when gross) of growing radius all around ort,
    // carried with the ship; nothing without the area's effects.
    void ExplodiereAn(const CXPunkt& ort, const double& groesse, const bool& gross);
    // Leak of a damaged tank, each drawn frame while it holds more than one
    // take: every cell below 0.99 may lose an effect particle backwards,
    // the more likely the worse the cell; leaking costs no fuel.
    void ZeichneLeck();
    CXString StoffText(const bool& mitLager) const;
    // The tank panel (CXAreaMblTankTafel.cpp) at ort, or beside the ship
    // without one. Its outlet pipe is drawn when pfeilA or pfeilB is given,
    // and the pipe's first and third arrow heads are written into them.
    // False, with nothing drawn or written, without an owner ship or while
    // the tank is not present.
    bool ZeichneTafel(const CXPunkt* ort, CXPunkt* pfeilA, CXPunkt* unbenutzt, CXPunkt* pfeilB);
    CXAreaMbl* GibSchiff() const { return pSchiff; }
    // Fill share 0..1 (0 without capacity).
    double FuellAnteil() const { return dKapazitaet > 0.0 ? dInhalt / dKapazitaet : 0.0; }

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    TeilPunkte* pZellen = nullptr;
    TeilTexte* pZellBilder = nullptr;
    TeilZustaende* pZellZustaende = nullptr;
    CXAreaMbl* pSchiff = nullptr;
    CXString sTankName;
    CXString sStoffSymbol;
    CXString sLagerSymbol;
    double dLeerMasse = 0.0;
    double dLeerDichte = 0.0;
    double dKapazitaet = 0.0;
    double dInhalt = 0.0;
    double dAbgabe = 0.0;
    double dAbgabeMax = 0.0;
    double dFuellMax = 0.0;
    double dZellRadiusMax = 0.0;
    double dZellVolumen = 0.0;
    double dStoffVolumen = 0.0;
    double dLagerDichte = 0.0;
    double dLagerElementDichte = 0.0;
    double dStoffDichte = 0.0;
    double dKompression = 0.0;
    double dAbgabeFaktor = 0.0;
    double dKennwertVmax = 0.0;
    double dKennwertV10 = 0.0;
    double dTankZustand = 0.0;
    double dReserve1 = 0.0;
    double dReserve2 = 0.0;
    std::int32_t lZellen = 0;
    std::int32_t lLagerElement = 0;
    std::int32_t lStoff = 0;
    std::int32_t lReserve1 = 0;
    std::int32_t lReserve2 = 0;
    std::uint8_t bFarbe1 = 1;
    std::uint8_t bFarbe2 = 2;
    std::uint8_t bVorhanden = 0;
    std::uint8_t bHaltReserve = 0;
};
