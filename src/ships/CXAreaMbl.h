#pragma once
// Ship (kind 2, types 1001-1035): a moving body built from its ship-type
// definition into its parts (behaviour part, hull, compartments, power plant
// with fuel tank and battery, engine with propellant tank, weapon bay, goods
// store) that carries the ship-wide state the parts, tasks, player commands
// and drawing share.
//
// The operations live in aspect files: construction, record and mass here;
// the step in CXAreaMblSchritt.cpp; turning in CXAreaMblSteuerung.cpp;
// condition and repair in CXAreaMblZustand.cpp; the plant and engine
// forwarding, temperature and gas scoop in CXAreaMblEnergie.cpp; the
// display in CXAreaMblZeichnen.cpp with the label text in
// CXAreaMblStatusText.cpp and the landing legs and beam picture in
// CXAreaMblBilder.cpp.

#include "definitions/CXSilo.h"
#include "foundation/CXPunkt.h"
#include "physics/CXMobile.h"

#include <cstdint>

class CXAreaMblAbteilungen;
class CXAreaMblEigen;
class CXAreaMblHulle;
class CXAreaMblKraftWerk;
class CXAreaMblTreibWerk;
class CXAreaMblWaffen;
class CXElemente;
class CXPkListe;
class CXSpielPhysik;
class CXReiseDiag;
class CXSprung;
class CXZufall;
class CXZustand;

class CXAreaMbl : public CXMobile, public SiloEigner
{
public:
    static constexpr int klTypRakete = 1013;
    static constexpr int klTypTankerKwTw = 1014;
    static constexpr int klTypTankerKw = 1015;
    static constexpr int klTypTankerTw = 1016;
    static constexpr int klTypRadar = 1019;
    static constexpr int klTypWerft = 1023;
    static constexpr int klTypPlanetenGenerator = 1034;
    static constexpr int klTypZielKreis = 1035;

    // Class factory: no area, type name "AREAMOBIL", level 500, sub-layer
    // 2102; no definition is applied.
    CXAreaMbl();
    // CXAreaMblInWelt: a ship of the area built from the definition of its
    // type name. The creator tests the flags: a ship whose type is unknown
    // is marked destroyed and not registered.
    CXAreaMbl(CXYphorinArea* area, const int& lParteiNeu, const CXString& sTypNameNeu);
    CXAreaMbl(const CXAreaMbl&) = delete;
    CXAreaMbl& operator=(const CXAreaMbl&) = delete;
    // Deletes every part it owns.
    ~CXAreaMbl() override;

    // Class tag and every own field to its default.
    void SetzeVorgaben();

    // Record: the moving body's, then the ship's counters, flags, ids, its
    // nine parts as owned objects, rockets and probes, and its doubles.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Party, behaviour part and definition (the registry's, else the
    // definition file's section); true when the ship was built and
    // registered.
    virtual bool InitialisiereAusDefinition(const int& lParteiNeu);
    // Rest mass from the parts; the previous mass raises the maximum mass.
    void BerechneMasse();
    // Lifts the ship off the body it has landed on.
    void HebeAb() override;
    // A message of the ship's goods store (its refusals), kept as the
    // body's messages are.
    void Melde(const CXString& sText) override;

    // ---- step (CXAreaMblSchritt.cpp)
    bool Schritt(const std::uint8_t& bPausiert) override;
    // The markings update; the player's ship with an engine also computes
    // its braking distances.
    bool AktualisiereMarken() override;
    // Clears the destroyed, destruction and removed flags and sets the scrap
    // request; the next step turns the ship into scrap.
    void FordereVerschrottung(const bool& bAnforderung);

    // ---- turning (CXAreaMblSteuerung.cpp)
    // Orientation := normalised angle; with heading hold the desired
    // orientation follows.
    virtual void SetzeAusrichtung(const double& w);
    // Desired orientation := angle (not normalised); with heading hold the
    // orientation follows.
    void SetzeSollAusrichtung(const double& w);
    // One frame of turning toward the target; true in the frame the target
    // is reached.
    bool DreheZu(const bool& bPausiert, const double& dZiel, const double& dFaktor, const bool& bAllmaehlich);
    bool PruefeSektorHinten(const bool& bGespiegelt, const double& dRichtungNeu, const bool& bLinks, const bool& bWeit,
                            const bool& bErweitert, const bool& bGerade) const;
    bool PruefeSektorVorne(const bool& bGespiegelt, const double& dRichtungNeu, const bool& bLinks, const bool& bWeit,
                           const bool& bErweitert, const bool& bGerade) const;
    void DreheMinus(const double& dRate);
    void DrehePlus(const double& dRate);
    void RichteAufKurs();
    void RichteGegenKurs();
    void RichteKursMinus90();
    void RichteKursPlus90();
    void RichteKursMinus45();
    void RichteKursPlus45();
    void DreheSollMinus45();
    void DreheSollPlus45();
    // Turns the ship members of the compound this ship owns.
    void DreheKonvoi(const double& dDelta);
    // The engine step's turn of a fast ship against its motion; it also
    // stops the turn toward the heading and, with the engine running, arms
    // the braking manoeuvre.
    bool DreheInFlugrichtung() override;
    void DreheImVerbund(const std::uint8_t& bPausiert, const double& dZiel) override;
    void WirdVerbundMitglied() override { bFolgeFlugrichtung = 0; }
    void VerbundGesprengt() override { bKoppelGesprengt = bFlammeAn = 1; }
    void VerbundZerstoert() override { FordereVerschrottung(true); }
    // Charges the energy of one player turn step; lowers dFaktor to the
    // share the plant can pay and gives false then.
    bool RotationsEnergie(const bool& bMinus, const double& dRate, double& dFaktor);

    // ---- condition (CXAreaMblZustand.cpp)
    // The overall condition from the parts; stored as the body's condition.
    double BerechneZustand();
    // Imposes a positive value on every part, then BerechneZustand.
    double SetzeZustandAlle(const double& dWert);
    // Spreads a repair (x > 0) or damage (x < 0) over the parts; the new
    // overall condition, 0 for x = 0.
    double Repariere(const double& x) override;
    // The condition others see: an owned compound shares its members'.
    double Zustand() const override;
    // With bZaehlen false, a blow that hits the floor disables the ship
    // without counting it again (the second blow of one accident).
    void TreibWerkUnfall(const double& dSchwere, const bool& bZaehlen = true);
    void TreibWerkTankUnfall(const double& dSchwere, const bool& bZaehlen = true);

    // ---- plant and engine forwarding (CXAreaMblEnergie.cpp)
    // The ship's plant, else that of its compound owner while the owners
    // are ships; null when there is none.
    CXAreaMblKraftWerk* FindeKraftWerk() const;
    CXAreaMblTreibWerk* TreibWerk() const { return pTreibWerk; }
    bool IstTreibWerkAn() const;
    void FordereEnergie(const double& e);
    double VerfuegbareEnergie(const double& e);
    void MeldeWaffenLast(const double& e);
    void FordereTreibWerkStopp(const int& lUnbenutzt);
    bool SchalteTreibWerkAus();
    void SetzeSchubPromille(const int& lPromille);
    void StarteTreibWerk(const int& lPromille);
    double AbteilungsMasse() const;
    void NimmWaermeAuf(const double& e);
    void AendereTemperatur(const double& d);
    // Interstellar gas collected at speed v: the speed the ship gains from
    // it (0 when nothing is collected); hydrogen tanks are refilled.
    double SammleGas(const double& v);

    // ---- display (CXAreaMblZeichnen.cpp)
    // The clean-up pass draws every shown ship once a frame with the paused
    // value of its step. Landing legs, shipyard docking, tractor payment,
    // turret alignment, docking markers, label, target circles, flame, then
    // the body's own drawing (whose result it returns). A destroyed ship
    // draws nothing.
    bool Zeichne(const std::uint8_t& ucPausiert) override;
    // The ship's class word beside A, on the side away from B, while the
    // world stands still.
    void ZeichneInfoMarke(const CXPunkt& A, const CXPunkt& B, const double& a);
    // Rings and twin lines to the docking partner; a partner that has gone
    // ends the docking display.
    void ZeichneDockVerbindung();
    // Approach rings around the ship toward its nearest object.
    void ZeichneDockAnflug(const std::int32_t& lPartner);
    // The plant and engine history diagrams in the next free screen corner
    // of the frame (top left, top right, bottom right, bottom left), while
    // marked ships are counted and fewer than four corners are taken.
    void ZeichneEckDiagramme();
    // The damage marks of a part's condition drawn with the ship: its draw
    // level, screen position and orientation, its drawn scale times the
    // area's zoom; pixels only with bNurPixel, coloured by the scheme.
    int ZeichneSchadenVon(const CXZustand* pZustand, const bool& bNurPixel, const int& lSchema) const;
    // Puffs of the turning thrusters, in some frames.
    int ErzeugeDrehAbgas(const bool& bRichtung, const double& s);
    // The label box, engineering block, E-mark brackets and status message
    // (CXAreaMblStatusText.cpp); returns the body text of the label.
    CXString ZeichneStatusText(std::uint8_t& bGezeigt, std::uint8_t& bHervor, std::uint8_t& bAnzeige1,
                               std::uint8_t& bAnzeige2, std::uint8_t& bAnzeige3, std::uint8_t& bAnzeige5,
                               std::uint8_t& bAnzeige4, std::uint8_t& bEMark);
    // Legs of a ship standing on a body (CXAreaMblBilder.cpp).
    void ZeichneLandeBeine();
    // The beam from the holder to the other body.
    void ZeichneTraktorStrahl(const CXMobile* pHalter, const CXMobile* pAnderer);
    // One frame of this shipyard's docking manoeuvre for the visitor
    // (CXAreaMblWerft.cpp): guidance picture, engine stop, pull, lock and
    // hand-over to the coupling pass; true in the frame docking completes.
    bool DockeAnWerft(CXAreaMbl* pBesucher, const bool& bPausiert);

    // ---- tractor beam (CXAreaMblTraktor.cpp)
    // Whether the asteroid can be grabbed now (a tractor bay, a plant whose
    // battery holds more than the asteroid's mass, within range, slow
    // enough, no hold-off); draws the range rings unless an object is held.
    bool PruefeTraktor(CXMobile* pZiel, double& dGriff, double& dReichweite, double& dAussen, double& dMaxRel,
                       double& dRel, double& dEnergie);
    // The player's tractor key: releases a held object, else grabs the
    // nearest asteroid.
    void SchalteTraktor();

    // ---- fire control (CXAreaMblFeuer.cpp)
    // Convoy fire: the combat-turret members of a compound this ship owns
    // pick targets, aim and fire.
    void KonvoiZielFeuer();
    // Own fire of a ship with a bay and its engine off, after convoy fire.
    void AutoZielFeuer();
    // The aim of the shooter at the target: the lead of the shooter's first
    // cannon when it has one, else the straight bearing; with scatter a
    // small random offset. Normalised.
    static double BerechneFeuerWinkel(CXAreaMbl* pSchuetze, CXMobile* pZiel, const bool& bStreuung);
    // Frames until the next shot: random in [min, min + span], stretched
    // by a weak battery and a poor condition; 0 without plant or bay.
    int BerechneFeuerPause(const double& dMin, const double& dSpanne);
    // Moves the loaded balls of the armed cannons numbered n (0 all) back
    // to their stores.
    void EntladeWaffen(const int& n);
    // Range of the weapon bay; 0 without one.
    double WaffenReichweite() const override;
    // The weapon bay's fire request; false without a bay.
    bool FeuereWaffen(const int& lWaffenNr, const int& lModus) override;
    // The engine's running flag, status text and its display time.
    bool TreibWerkEtikett(bool& bLaeuft, CXString& sText, int& lTextZeit) const override;
    // A landing stops the engine's sounds and thrust (nothing without an
    // engine).
    void StoppeTreibWerkKlaenge() override;
    // Adds the turn of a bounce to the accumulated impact turn; with
    // bStossDrehen the ship then faces along the sum.
    void NimmStossDrehung(const double& w) override;

    // ---- rockets and probes (CXAreaMblRaketen.cpp)
    // A probe ("SATELLITKLEIN") beside the ship, on alternating sides; false
    // without probes or while the launch hold runs.
    bool StarteSonde();
    // A rocket at the nearest hostile ship within 3 pi/32 of the nose (the
    // neighbour list's fallback target without one): mode 0, or the given
    // mode and parameter.
    bool StarteRaketeAufFeind();
    bool StarteRaketeAufFeindMit(const int& lModus, const int& lParam);
    // Launches at the ship of the id: mode 0 one rocket, mode 2 a pair (the
    // parameter is the rockets' coast before the attack); a ship with launch
    // points fires a salvo from them. True when a rocket left.
    bool StarteRakete(const int& lZielId, const int& lModus, const int& lParam);
    // Numbers of every rocket and probe launched in the process, raised
    // before each name is formed.
    static std::int32_t slRaketenZaehler;
    static std::int32_t slSondenZaehler;

    // ---- gauges and info panel (CXAreaMblAnzeigen.cpp)
    // The gauge bar of the player's ship, centred at the bottom of the
    // window: speed, condition, tanks, battery, weapons, rockets, probes.
    void ZeichneAnzeigen();
    // The small window above the ship (name, mass, temperature, speed),
    // then the engine panel set, else the power-plant panel. The window's
    // position with its size in the first two double attributes; a default
    // point when the window could not be made.
    CXPunkt ZeichneInfoTafel();

    // ---- jump drive and hyperspace (CXAreaMblSprung.cpp)
    // In hyperspace while the countdown of a jump runs.
    bool IstImHyperRaum() const { return lEinflugWarten != 0; }
    // Places the jump record's reference points at the ship for the frame.
    void SetzeSprungZurueck();
    // The jump record sums the pull of a gravitator (type 2).
    void SammleSprungGravitation(const CXMobile* pKoerper) override;
    // One move-pass frame in hyperspace: the countdown, and at its end the
    // return to normal space.
    void SchrittHyperRaum(const bool& bPausiert);
    // The remaining hyperspace time of the player's ship.
    void ZeichneHyperRaumZeit();
    // Points to the player's bonus counter while a numbered level is played
    // (through the body's area and world); nothing without them.
    static void AddiereBonusPunkte(const CXMobGeo* pKoerper, const int& lPunkte);

    // ---- what the parts reach through their ship
    // The language text of a key, its built-in text when the world has none.
    CXString Text(const char* szSchluessel) const;
    // Both matter switches (the area's and the ship's) are on.
    bool IstMaterie() const;
    CXElemente* Katalog() const;
    CXSpielPhysik* Physik() const;
    CXZufall* Zufall() const;
    // c² of the area (90000 without one).
    double CQuadrat() const;
    bool IstSpieler() const { return bSpielerMbl != 0; }
    // Pauses the world (the player's ship only raises pauses).
    void PausiereWelt() const;
    // Whether the histories of the plant and engine are recorded (one of the
    // label flags 3 to 5 of the markings).
    bool ZeigtVerlauf() const;

    CXAreaMblEigen* pEigen = nullptr;
    CXAreaMblHulle* pHulle = nullptr;
    CXAreaMblAbteilungen* pAbteilungen = nullptr;
    CXAreaMblKraftWerk* pKraftWerk = nullptr;
    CXAreaMblTreibWerk* pTreibWerk = nullptr;
    CXAreaMblWaffen* pWaffen = nullptr;
    // Travel diagram and jump record: owned, archived as owned objects.
    CXReiseDiag* pReiseDiag = nullptr;
    CXSilo* pSilo = nullptr;
    CXSprung* pSprung = nullptr;
    std::int32_t lUeberhitzt = 0;
    std::int32_t lEinflugWarten = 0;
    std::uint8_t bSpielerMbl = 0;
    std::uint8_t bKoppelGesprengt = 1;
    std::uint8_t bFlammeAn = 1;
    std::uint8_t bAusstossAnforderung = 0;
    std::uint8_t bVerschrottAnforderung = 0;
    std::uint8_t bFolgeFlugrichtung = 1;
    std::uint8_t bKursHalten = 1;
    std::uint8_t bTreibWerkStopp = 0;
    std::uint8_t bAngedockt = 0;
    std::uint8_t bBremsen = 0;
    std::int32_t lStossPartnerId = 0;
    std::int32_t lAndockPartnerId = 0;
    std::int32_t lFeuerZielId = 0;
    std::int32_t lRampen1 = 0;
    std::int32_t lRampen2 = 0;
    std::int32_t lRaketen = 0;
    std::int32_t lRaketenMax = 0;
    std::int32_t lReserve = 0;
    std::int32_t lSonden = 0;
    std::int32_t lSondenMax = 0;
    CXPkListe* pRampen1 = nullptr;
    CXPkListe* pRampen2 = nullptr;
    double dRadarRadiusPowFak = 1.0;
    // Second factor of the radar's energy cost.
    double dRadarFaktor = 1.0;
    double dSchubWinkel = 0.0;
    double dSollAusrichtung = 0.0;
    double dWaermeFaktor = 0.0;
    double dWaermeRest = 0.0;
    double dTemperatur = 0.0;
    double dRaketenMasse = 1500.0;
    double dSondenMasse = 1500.0;

    // Body values the ship keeps itself (not in the record): automatic
    // repair per frame, short code, the free-spin and hold-turning flags.
    double dAutoReparatur = 0.0002;
    CXString sKurzName;
    std::uint8_t bFreiDrehen = 0;
    std::uint8_t bDrehHalten = 0;
    // The turns of the bounces the ship took without spinning by itself,
    // summed, and the flag that lets its orientation follow that sum.
    double dStossDrehung = 0.0;
    std::uint8_t bStossDrehen = 0;
    // Target circles (type 1035): pulse radius of the ring (-1 or less: no
    // label and no ring) and its direction (1 while shrinking); the ring does
    // not pulse while the border check holds the circle (the body's
    // bAnzeigeRadiusFest). Their done flag is the body's general flag byte
    // bWerft.
    double dPulsRadius = 1.0;
    std::uint8_t bPulsSchrumpft = 0;

protected:
    bool IstSpielerSchiff() const override { return bSpielerMbl != 0; }
};
