#pragma once
// The play area: one level's space with everything in it. It owns the object
// store, holds the speed of light c and the speed bands derived from it, the
// border mode and the physics switches, runs the per-frame area step and
// draws its heads-up display, grid and status line. It owns its physics
// formula object and its element catalogue, which reads c, G and the speed
// limit from it.

#include "world/field/AreaWerte.h"
#include "world/field/CXYphorinSpielFeld.h"

#include <cstdint>

class CXSpielPhysik;
class CXElemente;
class CXYphorinAreaObj;
class CXXploCo;
class CXUbsFenster;

class CXYphorinArea : public CXYphorinSpielFeld, public AreaWerte
{
public:
    static constexpr double kdC = 300.0;

    CXYphorinArea();
    CXYphorinArea(CXYphorinWelt* pWelt, const int& lArt, const std::uint8_t& bAktiv, const std::uint8_t& bZeigen,
                  const double& dMassstab, const CXPunkt& pkOrg, const CXPunkt& pkGroesse, const CXPunkt& pkBildOrg,
                  const CXPunkt& pkBildGroesse, const CXString& sBedingungen, const std::uint8_t& bUebersicht,
                  const std::uint8_t& bSchalterA, const std::uint8_t& bSchalterB, const double& dTempoGrenze);
    ~CXYphorinArea() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Init() override;
    void VerbindeMitWelt(CXYphorinWelt* pWelt) override;
    void SetzeZurueck() override;
    std::uint8_t Schritt(const std::uint8_t& bPausiert) override;
    CXEingaben* GibEingaben() override { return pEingaben; }
    void ZeichneAnzeige(CXZeichnen* pZ, const std::uint8_t& bPausiert) override;
    void Zeichne(CXZeichnen* pZ, const std::uint8_t& bPausiert) override;
    std::uint8_t MblKollisionen() override;
    int GibGeschwindigkeitsEinheit() override { return lTempoEinheit; }

    void ErzeugeTeile();
    // Replaces the overview window: a fifth of the screen in each direction,
    // 16 pixels from the bottom-left corner, the whole field in view.
    std::uint8_t ErzeugeUebersicht();

    // The area step, one function per part in the order it runs.
    void ZaehleBild(const std::uint8_t& bPausiert);
    void KopplungsDurchgang(const std::uint8_t& bPausiert);
    void FaelligeKommandos();
    void KollisionsDurchgang(const std::uint8_t& bPausiert);
    std::uint8_t BewegungsDurchgang(const std::uint8_t& bPausiert);
    void NachBewegungsDurchgang(const std::uint8_t& bPausiert);
    void StatusZeile();
    std::uint8_t AufraeumDurchgang(const std::uint8_t& bPausiert);
    void BerechneGeschwindigkeitsStufen();
    void SetzeRandBedingungText();
    void ErstelleStatusZeile(CXZeichnen* pZ);
    CXString& FormatiereZahl(CXString& sErgebnis, const double& dWert, const int& lStellen) const;
    // The calendar of a frame count: centuries down to seconds.
    static CXString KalenderText(std::uint32_t ulBilder);

    // View commands of the area.
    std::uint8_t SkaliereFeld(const double& f);
    std::uint8_t VerdoppleFeld() { return SkaliereFeld(2.0); }
    void SetzeMarkenAktiv(const std::uint8_t& v);
    // Shows every recognised body (flag 0) or every marked one (flag 1) of
    // the store (the area's own without one), from the clean-up pass's box.
    void ZeigeAlleObjekte(CXYphorinAreaObj* pObj, const std::uint8_t& bMarkierte);

    CXSpielPhysik* GibPhysik() const { return pPhysik; }
    CXElemente* GibElemente() const { return pElemente; }
    double LichtGeschwindigkeit() const override { return dC; }
    double GravitationsKonstante() const override { return dG; }
    double MaxGeschwindigkeit() const override { return dMaxTempo; }
    double GibMaxGeschwindigkeit() const { return dMaxTempo; }
    double GibCQuadrat() const { return dCQuadrat; }
    double ProzentVonC(const double& v) const { return v / dC * 100.0; }
    std::uint8_t IstGravFeldAnzeige() const { return bGravFeldAnzeige; }
    void SetzeGravFeldAnzeige(const std::uint8_t& v) { bGravFeldAnzeige = v; }
    // The display override of bodies and ships: 0 lets the size on screen
    // choose, any other value forces that display kind.
    int GibReserveZahl() const { return lReserveZahl; }

    CXSpielPhysik* pPhysik = nullptr;
    CXElemente* pElemente = nullptr;
    CXYphorinAreaObj* pObjekte = nullptr;
    CXXploCo* pXploCo = nullptr;
    CXEingaben* pEingaben = nullptr;
    CXUbsFenster* pUebersicht = nullptr;
    CXString sRandBedingung;
    double dFaktorA = 1.0;
    double dVerdichtFaktor = 1.0;
    double dStossAsteroid = 0.5;
    double dStossPlanet = 0.75;
    double dStossGravitator = 0.95;
    double dStossMobil = 0.85;
    double dDrehFaktor = 1.0;
    double dSchnell = 7.5;
    double dSchnell2 = 22.5;
    double dC = kdC;
    // Speed bands, in member order.
    double dMaxTempo = 0.0, dCQuadrat = 0.0, d2C = 0.0, d087C = 0.0, d075C = 0.0, d05C = 0.0, d025C = 0.0, d01C = 0.0,
           d005C = 0.0, d001C = 0.0, d0005C = 0.0, d0001C = 0.0, dT1 = 0.0, dT2 = 0.0, dT3 = 0.0, d0051C = 0.0,
           d0053C = 0.0, d0059C = 0.0, d001C2 = 0.0;
    double dFluchtTempo[4] = {0.0, 0.0, 0.0, 0.0};
    double dRadarFaktor = 1.0;
    // Paused byte of the step being run, taken before the world lowers its
    // single-step countdown (a single step runs): for what the clean-up pass
    // draws, whose drawing has no paused argument of its own.
    std::uint8_t bSchrittPausiert = 0;
    int lBahnBeobachtung = 1;
    int lTempoEinheit = 1;
    int lRandModus = 1;
    // Border mode 5: the enlargement counter and the enlargement stop (not 0:
    // after the first enlargement the mode turns into pass-through).
    int lRandWert1 = 0;
    int lRandWert2 = 0;
    int lAnzeigeZyklus = 0;
    // The player's party, hostile to no one (-1: none).
    int lNeutrale = 0;
    int lDienstZustand = -1;
    std::uint8_t bRelativitaet = 1;
    std::uint8_t bGravitation = 1;
    std::uint8_t bRelMasse = 1;
    std::uint8_t bRelImpuls = 1;
    std::uint8_t bMaterie = 1;
    std::uint8_t bKoerper1 = 1;
    std::uint8_t bKoerperAuffrischen = 1;
    std::uint8_t bKoerper2 = 1, bKoerper3 = 1, bKoerper4 = 1;
    std::uint8_t bKoerper5 = 0;
    std::uint8_t bSchiff1 = 1;
    // Task lists beside the bodies (player command 40 toggles it); off when
    // the area is set up.
    std::uint8_t bByte12 = 0;
    std::uint8_t bSchalterA = 0, bSchalterB = 0;
    std::uint8_t bKoerper6 = 0;
    std::uint8_t bGitter = 0;
    std::uint8_t bLandungErlaubt = 1;
    std::uint8_t bSchiff2 = 1;
    std::uint8_t bByte19 = 0;
    std::uint8_t bGravFeldAnzeige = 0;
    // Ship display switches: reduced display (no target circles and
    // cannons), the player's gauge bar, and the tractor beam paid from the
    // battery.
    std::uint8_t bReduzierteAnzeige = 0;
    std::uint8_t bAnzeigeLeiste = 1;
    std::uint8_t bTraktorKosten = 1;
    // Ship switches: tanks of ships built afterwards keep a 10 % reserve;
    // tank matching of a new engine; the push factor handed to new ships.
    std::uint8_t bTankReserve = 0;
    std::uint8_t bTankAbgleich = 0;
    double dStossFaktorMbl = 1.0;
    // Cannons built while this is set never use up their rounds, and no
    // shot leaves a weapon bay's mass. Set when the area is made, cleared
    // by the area reset and by the scenes that fire.
    std::uint8_t bMunitionUnbegrenzt = 1;
    // Matter switches the scenes set: the capture test inside the ring
    // radii of a large body and its matter rings, the mass transfer of a
    // captured asteroid, the ejection of gravitators, and the Z-mark passing
    // to the body that swallows the Z-marked one.
    std::uint8_t bEinfang = 1;
    std::uint8_t bMassenTransfer = 1;
    std::uint8_t bAuswurf = 1;
    std::uint8_t bZMarkTransfer = 0;
    // Orbit observation of planets and gravitators, and of asteroids; the
    // scenes set them, the record does not keep them.
    std::uint8_t bBahnBeobachtungPlaneten = 1;
    std::uint8_t bBahnBeobachtungAsteroiden = 1;
    // Heads-up display switches 1 to 3.
    std::uint8_t bHudAnzeige1 = 0;
    std::uint8_t bHudAnzeige2 = 0;
    std::uint8_t bHudAnzeige3 = 0;
    // Hit switch: while set, the steps of bodies and ships leave their
    // projectile hits unprocessed; off at start (hits take effect). Not in
    // the record.
    std::uint8_t bTrefferAus = 0;
    // Display override read by GibReserveZahl; 0 in every scene and not in
    // the record.
    int lReserveZahl = 0;
};
