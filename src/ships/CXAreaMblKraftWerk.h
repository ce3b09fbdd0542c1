#pragma once
// Power plant of a ship: burns the fuel of its own tank into energy, keeps a
// battery that buffers it and heats up with its waste heat. It is a battery
// that is a tank, so one object holds the fuel tank, the battery and the
// plant. Kinds: 1 fission, 2 fusion, 3 antimatter; any other kind produces
// nothing.
//
// Construction, condition and record here; the per-frame regulator and the
// delivery of energy in CXAreaMblKraftWerkRegler.cpp.

#include "foundation/CXPunkt.h"
#include "ships/CXAreaMblAkku.h"

class CXAreaMblKraftWerk : public CXAreaMblAkku
{
public:
    // Class factory: tank and battery parts with their defaults.
    CXAreaMblKraftWerk();
    // CXAreaMblKraftWerkAmSchiff. The lists are taken over.
    CXAreaMblKraftWerk(CXAreaMbl* schiff, const int& art, const double& groesse, const double& volumen,
                       const double& tankZellVolumen, const double& tankStoffVolumen, const bool& haltReserve,
                       const int& tankFuellProzent, TeilPunkte* tankZellen, const CXString& kraftWerkName,
                       TeilTexte* kraftWerkTexte, const double& akkuZellGroesse, const double& akkuDefWert,
                       const double& akkuZellVolumen, TeilPunkte* akkuZellen, const CXString& akkuName,
                       TeilTexte* akkuZellBilder, const int& akkuLadeProzent);
    ~CXAreaMblKraftWerk() override;

    void SetzeVorgaben();
    // The plant's condition and its tank cells'; below 0.99 marks, below
    // 0.015 the plant is destroyed and the ship scrapped or disabled.
    void SetzeZustand(const double& zustand);
    double BerechneAbwaermeAnteil() const;
    // The battery material by plant kind.
    static int AkkuElementFuerArt(const int& art);

    // ---- regulator (CXAreaMblKraftWerkRegler.cpp)
    // One frame: heat, surplus, demand, new fuel rate, burn, delivery.
    void Regle();
    // Up to that amount of energy now: this frame's production first, then
    // the battery; a hot plant delivers less when derated.
    double LiefereEnergie(const double& menge, const bool& drosseln);
    void Kuehle();
    void StrahleWaermeAb();
    void ZeichneVerlaufAuf(const bool& anzeigen);
    // dKrfMa in thousandths of the largest rate (0 without one).
    unsigned int LeistungPromille() const;

    // ---- displays (CXAreaMblKraftWerkTafel.cpp)
    // The history diagram, 8 x lBreite pixels wide, with its top-left corner
    // at pkOrt; nothing without the rate history or without all others.
    void StatusZeile(const CXPunkt& pkOrt, const int& lBreite, const double& dHoehe, const CXString& sPraefix);
    // The "KRAFTWERK" panel with its tank and battery panels, its diagram
    // and the fuel-rate input box. A null pkOrt places it beside the ship;
    // pkTreibWerk receives the end of the energy line toward the engine
    // panel, pkAkku is handed to the battery panel as its arrow-B point.
    void ZeichneTafel(const CXString& sCode, const CXPunkt* pkOrt, CXPunkt* pkTreibWerk, CXPunkt* pkAkku);
    // The largest fuel rate the plant was built for.
    double EingebautesMaxKrfMa() const;
    // A typed fuel rate (0 StdKrfMa, 1 NrmKrfMa, 2 MaxKrfMa): taken only as
    // a number in (0, EingebautesMaxKrfMa()] that keeps MinKrfMa <= NrmKrfMa
    // <= MaxKrfMa; otherwise the rate stays and the ticker says why.
    bool UebernimmKrfMa(const int& lWelche, const CXString& sZahl);

    // The input box's three texts and hover flags, shared by every plant.
    static CXString ssEingabe[3];
    static std::uint8_t sbEingabeUeber[3];

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    TeilTexte* pDefTexte = nullptr;
    TeilVerlauf* pVerlaufKrfMa = nullptr;
    TeilVerlauf* pVerlaufTemperatur = nullptr;
    TeilVerlauf* pVerlaufEnLvl = nullptr;
    TeilVerlauf* pVerlaufZsZEn = nullptr;
    TeilVerlauf* pVerlaufBtbEn = nullptr;
    TeilVerlauf* pVerlaufKTank = nullptr;
    TeilVerlauf* pVerlaufAkku = nullptr;
    std::uint8_t bAkkuGenutzt = 0;
    std::uint8_t bEingabeOffen = 0;
    std::uint8_t bReserveGemeldet = 0;
    std::uint8_t bKuehlungKnapp = 0;
    std::uint8_t bVersorgungKnapp = 0;
    std::uint8_t bTankWarnung1 = 0;
    std::uint8_t bTankWarnung2 = 0;
    std::int32_t lArt = -1;
    std::int32_t lTankZellen = 0;
    std::int32_t lArtCode = 0;
    std::int32_t lVerlaufLaenge = 0;
    std::int32_t lReserve = 0;
    double dGroesse = 0.0;
    double dVolumen = 0.0;
    double dDichte = 0.0;
    double dMasse = 0.0;
    double dOberflaeche = 0.0;
    double dWaermeKapazitaet = 0.0;
    double dKuehlAnteil = 0.0;
    double dSchmelzPunkt = 0.0;
    double dTempMarke1 = 0.0;
    double dTempMarke2 = 0.0;
    double dTempMarke3 = 0.0;
    double dTempSpitze = 0.0;
    double dEnAusMa = 0.0;
    double dMassenAnteil = 1.0;
    double dSenkRateOben = 0.025;
    double dSenkRateUnten = 0.05;
    double dHebRateOben = 0.045;
    double dHebRateUnten = 0.015;
    double dZustand = 1.0;
    double dWirkgGrd = 0.0;
    double dAbwaermeAnteil = 0.0;
    double dKrfMa = 0.0;
    double dStdKrfMa = 0.0;
    double dMinKrfMa = 0.0;
    double dNrmKrfMa = 0.0;
    double dNennKrfMa = 0.0;
    double dArtZahl = 0.0;
    double dMaxKrfMa = 0.0;
    double dKrfMaSumme = 0.0;
    double dLastFaktor = 1.0;
    double dUeberschuss = 0.0;
    double dRstEn = 0.0;
    double dEnLvl = 0.0;
    double dReserveWert = 2.0;
    double dBtbEn = 0.0;
    double dNennLeistung = 0.0;
    double dZsZEn = 0.0;
    double dZsZEnMittel = 0.0;
    double dMaxEnLvl = 0.0;
    double dWrmEn = 0.0;
    double dKhlEn = 0.0;
    double dTemperatur = 0.0;
    double dAtomMasse = 0.0;
    CXString sName;
    CXString sTempMarken;
    CXString sDefText;
    CXZustand* pZustand = nullptr;
    CXPunkt pkEingabeOrt;

private:
    void ErzeugeVerlaeufe();
    void LoescheVerlaeufe();
};
