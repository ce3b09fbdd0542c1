#pragma once
// Energy store of a ship: cells of a heavy metal whose mass sets the
// capacity. It derives from the tank, whose part is the power plant's fuel
// tank; the power plant derives from the battery, so one object holds fuel
// tank, battery and plant. It delivers energy at an efficiency of 0.9995,
// loses a little each frame and is lost cell by cell.

#include "ships/CXAreaMblTank.h"

class CXAreaMblAkku : public CXAreaMblTank
{
public:
    // The play field's energy per unit of cell mass.
    static constexpr double kdEnergieJeMasse = 1350.0;

    // Class factory: the tank part's defaults, then SetzeVorgaben.
    CXAreaMblAkku();
    // The tank part holds the fuel of the plant kind with storage element
    // 92; then the cells of the battery. The lists are taken over.
    CXAreaMblAkku(CXAreaMbl* schiff, const int& kraftWerkArt, const double& tankZellVolumen,
                  const double& tankStoffVolumen, const bool& haltReserve, const int& tankFuellProzent,
                  TeilPunkte* tankZellen, const double& akkuZellGroesse, const double& akkuDefWert,
                  const double& akkuZellVolumen, TeilPunkte* akkuZellen, const CXString& akkuName,
                  TeilTexte* akkuZellBilder, const int& akkuElement, const int& ladeProzent);
    ~CXAreaMblAkku() override;

    void SetzeVorgaben();
    // The fuel element of the plant's tank by plant kind.
    static int StoffFuerArt(const int& kraftWerkArt);

    // Every intact cell takes the condition; the mean counts lost cells as 0.
    void SetzeZustand(const double& zustand);
    double BerechneZustand();
    bool IstHalbVoll() const;
    bool IstVoll() const;
    // Delivers the amount (losing it / efficiency), or the whole rest.
    double EntnehmeEnergie(const double& menge);
    // Takes energy only above a kept rest of restProzent of the capacity.
    double EntnehmeUeberRest(const double& menge, const double& restProzent);
    void EntladeSelbst();
    void PruefeZellen();
    double AendereZustand(const double& aenderung);
    // Charge share 0..1 (0 without capacity).
    double LadeAnteil() const { return dAkkuKapazitaet > 0.0 ? dLadung / dAkkuKapazitaet : 0.0; }
    // The battery panel (CXAreaMblAkkuTafel.cpp) at ort, or beside the ship
    // without one. Its energy row sends a pipe to the right when pfeilA is
    // given (arrow heads into pfeilA and pfeilB) and one to the left when
    // pfeilC is given. False, with nothing drawn or written, while the
    // battery is not present.
    bool ZeichneTafel(const CXPunkt* ort, CXPunkt* pfeilA, CXPunkt* pfeilC, CXPunkt* pfeilB);

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    TeilPunkte* pAkkuZellen = nullptr;
    TeilTexte* pAkkuZellBilder = nullptr;
    TeilZustaende* pAkkuZustaende = nullptr;
    std::uint8_t bAkkuVorhanden = 1;
    std::uint8_t bHalbVoll = 0;
    std::int32_t lAkkuZellen = 0;
    std::int32_t lAkkuElement = 0;
    double dAkkuZustand = 1.0;
    double dAkkuZellGroesse = 0.0;
    double dAkkuDefWert = 0.0;
    double dAkkuZellVolumen = 0.0;
    double dAkkuDichte = 0.0;
    double dAkkuMasseJeVolumen = 0.0;
    double dAkkuWirkgGrd = 0.0;
    double dAkkuVerlust = 0.0;
    double dAkkuKapazitaet = 0.0;
    double dHalbMarke = 0.0;
    double dLadung = 0.0;
    double dMaterialFaktor = 0.0;
    double dAkkuMasse = 0.0;
    double dLadungsMasse = 0.0;
    CXString sAkkuKuerzel;
    CXString sAkkuSymbol;
    CXString sAkkuName;
};
