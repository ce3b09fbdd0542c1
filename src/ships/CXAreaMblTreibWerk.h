#pragma once
// Engine of a ship: expels propellant from its own tank through its nozzles;
// the power plant pays the kinetic energy of the exhaust and the ship gains
// speed along its direction of thrust. It derives from the tank, so one
// object holds the propellant tank and the engine.
//
// Construction, starting, stopping, settings, condition and record here;
// the per-frame step with thrust, heat and exhaust physics in
// CXAreaMblTreibWerkSchritt.cpp.

#include "ships/CXAreaMblTank.h"

class CXAreaMblTreibWerk : public CXAreaMblTank
{
public:
    // Class factory: the tank part's defaults, then SetzeVorgaben.
    CXAreaMblTreibWerk();
    // CXAreaMblTreibWerkAmSchiff: the engine of a ship that has a power
    // plant (its own or its compound owner's). The lists are taken over.
    CXAreaMblTreibWerk(CXAreaMbl* schiff, const int& art, const double& duesenGroesse, const double& duesenLaenge,
                       const double& volumen, TeilPunkte* duesen, const CXString& name, TeilTexte* duesenBilder,
                       const double& tankZellVolumen, const double& tankStoffVolumen, TeilPunkte* tankZellen,
                       const CXString& tankName, TeilTexte* tankZellBilder, const bool& ueberlast,
                       const bool& haltReserve, const int& fuellProzent);
    ~CXAreaMblTreibWerk() override;

    void SetzeVorgaben();
    // The propellant: hydrogen for plant kinds 1 and 3, helium otherwise.
    static int StoffFuerKraftWerk(const int& kraftWerkArt);

    // Starts a stopped engine; -1 keeps the last target.
    void Starte(const int& promille);
    void Zuende(const int& promille);
    // One frame of shutting down; true once the engine has stopped.
    bool PruefeStopp();
    // Stops at once with its sounds; target and ramp stay.
    void StoppeKlaenge();
    void SetzeSchub(const double& anteil, const bool& mitText);
    void SetzeSchubMinimal(const bool& mitText);
    void SetzeSchubBruchteil(const unsigned int& n, const bool& mitText);
    void SetzeSchubHalb(const bool& mitText);
    void SetzeSchubVoll(const bool& mitText);
    void SetzeStatusText();
    unsigned int SollSchubProzent() const;

    void SetzeZustand(const double& zustand);
    double BerechneZustand();
    // The engine's share of a repair or damage; sqrt(engine) x sqrt(tank).
    double AendereZustand(const double& aenderung);
    void PruefeDuesen();
    // One spray (two when gross) of growing radius all around ort, carried
    // with the ship; its ray count grows with the fill and the cell radius
    // of the tank part and shrinks with its condition. Nothing without the
    // area's effects.
    void ExplodiereAn(const CXPunkt& ort, const double& groesse, const bool& gross);
    // A wide and a large burst behind the ship's stern.
    void ExplodiereHeck();

    // ---- step (CXAreaMblTreibWerkSchritt.cpp)
    void Schritt();
    // Heat step and thrust of one frame: the speed the ship gains.
    double BerechneSchub();
    void Kuehle(const double& zusatz);
    // 1.0 to 2.0 by the battery while at full power.
    double UeberlastFaktor() const;
    // Exhaust speed, mass-flow limits, tank matching and histories.
    void BerechneAntrieb();
    double BerechneAbwaermeAnteil() const;
    void ZeichneVerlaufAuf(const bool& anzeigen, const bool& laeuft);

    // ---- pictures (CXAreaMblTreibWerkFlamme.cpp)
    // Flame of one nozzle at the world point punkt with its exhaust
    // particles (unpaused and mitPartikeln only); a landed ship draws no
    // flame lines and blows its particles along the ground.
    void ZeichneFlamme(const int& ebene, const int& schicht, const int& prio, const bool& pause, const CXPkt& punkt,
                       const double& winkel, const double& skala, const bool& mitPartikeln);
    // Sparks behind every nozzle of a damaged engine, in some frames.
    void ZeichneFunken();
    // The two scales behind the ship: a full bar and the power bar.
    void ZeichneStartAnzeige(const int& prio, const double& winkel, const double& skala);
    // ---- displays (CXAreaMblTreibWerkTafel.cpp)
    // The history diagram, 8 x lBreite pixels wide, with its top-left corner
    // at pkOrt; nothing without the engine, its expelled-mass history or
    // all four others.
    void StatusZeile(const CXPunkt& pkOrt, const int& lBreite, const double& dHoehe, const CXString& sPraefix);
    // The "TREIBWERK" panel below the ship with the power-plant panel on its
    // left, its tank panel below and its diagram on the right, joined by
    // pipes; nothing without the engine.
    void ZeichneTafel(const CXString& sModus);

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    TeilPunkte* pDuesen = nullptr;
    TeilTexte* pDuesenBilder = nullptr;
    TeilZustaende* pDuesenZustaende = nullptr;
    TeilVerlauf* pVerlaufAstmM = nullptr;
    TeilVerlauf* pVerlaufAStromVg = nullptr;
    TeilVerlauf* pVerlaufTemperatur = nullptr;
    TeilVerlauf* pVerlaufSchub = nullptr;
    TeilVerlauf* pVerlaufTTank = nullptr;
    CXString sTyp;
    CXString sTempMarken;
    CXString sTreibWerkName;
    CXString sStatusText;
    double dDuesenGroesse = 0.0;
    double dDuesenLaenge = 0.0;
    double dVolumen = 0.0;
    double dDichte = 0.0;
    double dWaermeKapazitaet = 0.0;
    double dKuehlAnteil = 0.0;
    double dSchmelzPunkt = 0.0;
    double dTempMarke1 = 0.0;
    double dTempMarke2 = 0.0;
    double dTempMarke3 = 0.0;
    double dAusstossFaktor = 1.0;
    double dMasse = 0.0;
    double dOberflaeche = 0.0;
    double dWrmEn = 0.0;
    double dKhlEn = 0.0;
    double dZustand = 1.0;
    double dFlammenStaerke = 0.0;
    double dSchub = 0.0;
    double dSchubMax = 0.0;
    double dTempSpitze = 0.0;
    double dWirkgGrd = 0.0;
    double dAbwaermeAnteil = 0.0;
    double dLeistungSoll = 0.0;
    double dLeistungSchritt = 0.0;
    double dLeistung = 0.0;
    double dBeschlMax = 0.0;
    double dPartikelFaktor = 0.35;
    double dAStromVg = 0.0;
    double dAstmMMin = 0.0;
    double dAstmMMax = 0.0;
    double dAstmMGrenze = 0.0;
    double dAstmM = 0.0;
    double dAstmMSumme = 0.0;
    double dEnBedarf = 0.0;
    double dEn = 0.0;
    double dTemperatur = 0.0;
    std::int32_t lFlammenZaehler = 0;
    std::int32_t lVerlaufLaenge = 0;
    std::int32_t lArt = 1;
    std::int32_t lDuesen = 0;
    // Frames for which the ship's label shows sStatusText and the ship's
    // name; not part of the record. The engine's operations leave it at 0.
    std::int32_t lStatusTextZeit = 0;
    std::uint8_t bTreibWerkVorhanden = 1;
    std::uint8_t bLaeuft = 0;
    std::uint8_t bRauch = 0;
    std::uint8_t bUeberlast = 0;

private:
    void ErzeugeVerlaeufe();
    void LoescheVerlaeufe();
    // A task of the ship's program runs in this frame.
    bool AufgabeLaeuft() const;
    // Stops the engine for lack of propellant, energy or cooling: asks for
    // the stop once; only the player's ship pauses the world.
    void NotStopp();
};
