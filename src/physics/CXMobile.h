#pragma once
// Moving body: the base of gravitational bodies, balls and ships. On top of
// the body base it keeps the motion state as a polar velocity (speed and
// heading), the relativistic values derived from the speed, the attachments
// a moving body may own (neighbour list, interaction handler, compound), the
// party, the step counters and the per-step flags and id lists that the pair
// pass, the steps and the derived classes exchange.
//
// Velocities change in the pair pass; Schritt only integrates them: the new
// position is the old one moved by the speed along the heading.

#include "physics/CXMobGeo.h"

#include <cmath>
#include <cstdint>
#include <list>

class CXKoppelung;
class CXMobGravImp;
class CXNaheObjekte;
class CXYpGeoSpr;
class CXAufgaben;
class CXMarks;

class CXMobile : public CXMobGeo
{
public:
    // Class factory: no area, kind 2, "AREAMOBIL", level 500, sub-layer 2102.
    CXMobile();
    // CXMobileInWelt.
    CXMobile(CXYphorinArea* area, const int& art, const CXString& typName, const double& dZustandNeu,
             const int& lEbeneNeu, const int& lLayerNeu, const int& idModus);
    // The same with condition 1 and no level or sub-layer.
    CXMobile(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus);
    // Dissolves an owned compound and frees the attachments.
    ~CXMobile() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    // Counters from the id, every motion value and per-step flag reset.
    virtual bool SetzeBewegungZurueck();
    virtual void SetzeKontaktZurueck();

    // One step: counters, relativity, motion, base step.
    virtual bool Schritt(const std::uint8_t& bPausiert);
    // The play area's border rule; 1 when the body crossed or touched the
    // border this step (then a trail point was taken).
    virtual int PruefeRand();

    void SetzeRadius(const double& r) override;
    // Outside the field a body is destroyed, except a coupled member that
    // owns no compound (its compound places it).
    void SetzeOrt(const CXPunkt& pk) override;
    void SetzeOrtMitBild(const CXPunkt& pk) override;
    std::uint32_t TrefferTest(const CXPunkt& pk, const double& dExtra, const int& lToleranz) override;

    // The body's task program, made with the body as owner when missing;
    // never null.
    CXAufgaben* HoleAufgaben();
    // The status text of the body's task program (made when missing).
    CXString AufgabenStatus();
    // A new default combat program owned by the body (wait for an enemy,
    // cannon attack, restart).
    CXAufgaben* ErzeugeKampfAufgaben();
    // The task part of the step: from an alert level of 3 the default
    // combat program takes the place of the body's own, which is set aside
    // and comes back once the alert falls below 3; then the program in
    // place runs one frame.
    void SchrittAufgaben();
    // True while the body's task program exists and ran a task in its last
    // frame (it has a current task).
    bool AufgabeLaeuft() const;
    // A markings flag by its property code (122 first label, 123 second
    // label, 127 trail, 131 and 133 the two trail kinds, 206 marked): 0 or 1,
    // or -1 for an unknown code or no markings.
    static int MarkenFlagge(const CXMark* p, const int& lCode);
    static int MarkenFlagge(const CXMarks* p, const int& lCode);
    int MarkenEigenschaft(const int& lCode) const { return MarkenFlagge(pMark, lCode); }
    // The extra switch of default markings on, when it is 0.
    static void SchalteMarkenZusatzAn(CXMarks* p);

    // Attachments made on demand.
    bool ErzeugeGravImp();
    // The body's markings, values copied from the store's defaults (not
    // for balls and type 1035); false when none was made.
    bool ErzeugeMark();
    bool ErzeugeNaheObjekte();
    // Path graphics for the body (not for balls and type 1035).
    bool ErzeugeGeoSpr();
    // Halves the markings' trail length and passes it to the trails, then
    // lets the path graphics go, deleting them with bLoeschen.
    void GibGeoSprFrei(const std::uint8_t& bLoeschen);
    bool ErzeugeKoppelung();
    // Deletes the compound this body holds, or the first one along its
    // owner chain.
    void LoeseKoppelung();

    // Velocity.
    void SetzeGeschwindigkeit(const double& v);
    void SetzeGeschwindigkeitXY(const double& x, const double& y);
    void SetzeBetrag(const double& v) { dGeschwindigkeit = std::fabs(v); }
    void SetzeRichtung(const double& h) { dRichtung = h; }
    void SetzeBewegungAusVektoren(const double& a, const double& ha, const double& b, const double& hb);
    void AddiereGeschwindigkeit(const double& dx, const double& dy);
    // The same with the heading's sine and cosine already at hand (as
    // SinCosExakt gives them for the current heading).
    void AddiereGeschwindigkeit(const double& dx, const double& dy, const double& dSin, const double& dCos);
    // While the body loop of the collision pass runs (the store's bXYModus),
    // a body that takes a velocity change holds its velocity as x and y
    // (open): changes add to the components and keep the speed current,
    // capped at the area's maximum speed with the vector scaled to the cap;
    // the heading is worked out from the components when the body is
    // closed. OeffneXY opens the body when the store's loop runs and
    // registers it there; false when it stays closed. SchliesseXY closes
    // it (nothing when it is not open). Whatever reads or sets the heading,
    // or sets the speed, of a body in that loop closes it first.
    bool OeffneXY() { return bXYOffen != 0 || OeffneXYJetzt(); }
    void SchliesseXY();
    // Adds (dx, dy) to the components of an open body.
    void AddiereXY(const double& dx, const double& dy);
    // The same with the area's maximum speed vmax at hand.
    void AddiereXY(const double& dx, const double& dy, const double& vmax)
    {
        double x = 0.0, y = 0.0;
        KomponentenXY(x, y);
        dXYX = x + dx;
        dXYY = y + dy;
        const double a = std::sqrt(dXYX * dXYX + dXYY * dXYY);
        if (a > vmax)
        {
            // A closed body keeps the capped speed along the summed heading;
            // so does the vector.
            const double k = vmax / a;
            dXYX *= k;
            dXYY *= k;
            dGeschwindigkeit = vmax;
        }
        else
            dGeschwindigkeit = a;
        bXYGeaendert = 1;
    }
    // The components of an open body as a change takes them: a heading
    // within 1e-9 of an axis takes the other component as exactly 0 (tan
    // 1e-9 = 1e-9 in doubles), as the exact-zero cosine and sine of the
    // heading do for a closed body at each change.
    void KomponentenXY(double& x, double& y) const
    {
        x = std::fabs(dXYX) < 1e-9 * std::fabs(dXYY) ? 0.0 : dXYX;
        y = std::fabs(dXYY) < 1e-9 * std::fabs(dXYX) ? 0.0 : dXYY;
    }
    double Geschwindigkeit() const { return dGeschwindigkeit; }
    double Richtung() const { return dRichtung; }
    double BremsWegVollSchub() const { return dBremsWegVollSchub; }
    // The three braking distances of the player's ship from its speed, its
    // change of speed, the engine's thrust acceleration and overload factor
    // pushing against dAusrichtung + pi, and this frame's gravity; all
    // negated while the engine is off.
    void BerechneBremsWege(const double& dBeschl, const double& dUeberlast, const double& dAusrichtung,
                           const bool& bLaeuft);

    // Collision with pB at P (P = (-1, -1): on the line of centres, nearer
    // the lighter body) with restitution e: new velocities and spins of both;
    // returns the impact value. Both bodies need a handler.
    double BerechneStoss(CXMobile* pB, const double& e, const CXPunkt& P);
    // The condition after an impact i at condition c, at least 0.01.
    double ZustandNachTreffer(const double& c, const double& i) const;
    // True when the swept paths of this body and pB cross in this step.
    bool PruefeSchnellenKontakt(const CXMobile* pB) const;

    // Relativity update with a known 1/gamma g, or from the speed for g <= 0.
    void BerechneRelativitaet(const double& g);
    double WirksameMasse() const;
    double GesamtRuheMasse() const;
    double GesamtRelMasse() const;
    CXPunkt SchwerpunktOrt() const;

    void WendeTypVorgabenAn(const int& lTypNeu, const std::uint8_t& bOhneLayer);
    void SetzeEmpfindlichkeit(const double& d);
    void SetzePartei(const int& l);
    bool IstFeindlichZu(const CXMobile* pAnderer) const;
    bool IstTaktPhase(const std::uint32_t& n, const std::uint32_t& phase) const;
    bool IstTaktVielfaches(const std::uint32_t& n) const;
    // Not coupled, or the owner of its compound (which points to itself).
    bool IstSelbststaendig() const { return bGekoppelt == 0 || pKoppelung != nullptr || pKoppelHerr == this; }
    bool IstErfasst() const;
    // The player's ship.
    bool IstSpieler() const { return IstSpielerSchiff(); }
    // Range of the body's weapons; 0 for a body without weapons.
    virtual double WaffenReichweite() const { return 0.0; }
    // The pull of a gravitator for the body's jump drive; only ships have
    // one.
    virtual void SammleSprungGravitation(const CXMobile* pKoerper) { (void)pKoerper; }
    // Repairs (x > 0) or damages (x < 0) the body; the new condition. A
    // ship spreads it over its parts; any other body changes its condition
    // at once, never below 0.01.
    virtual double Repariere(const double& x);
    bool IstGeneratorAktiv() const;
    bool HatTreffer() const { return pTrefferListe != nullptr && !pTrefferListe->empty(); }
    int KollisionsWarnung() const { return lKollisionsWarnung; }
    CXMark* Mark() const { return pMark; }

    void MerkeStoss(const std::int32_t& id);
    void MerkeTreffer(const std::int32_t& id);
    void LeereStossListe();
    void LeereTrefferListe();
    void SetzeBeruehrung(const std::uint8_t& b);
    void SetzeErfasst(const std::uint8_t& b);
    void KlangEinschlag();

    // Messages: "TWERK"/"KWERK" texts become the status line, others go to
    // the ticker.
    void Melde(const CXString& sText);
    // Trail points of the path graphics (none without markings and path
    // graphics).
    void MerkeSpurPunkt();
    // The body's point relative to a reference body at pkBezug moving at
    // vBezug along hBezug, into the relative trail.
    void MerkeRelativSpurPunkt(const CXPunkt& pkBezug, const double& vBezug, const double& hBezug);
    void AktualisiereSpurAnzeige();
    // Own trail and predicted path of the markings off (trail kinds 1 and 2);
    // nothing without markings.
    void SchalteBahnSpurenAus();
    // Couples pB, or every member of the compound pB belongs to, into this
    // body's compound (a member hands the call to its owner). The flags and
    // the distance scale describe how the members are carried.
    void KoppleAn(CXMobile* pB, const std::uint8_t& bFest, const std::uint8_t& bSchwerpunkt,
                  const std::uint8_t& bMitDrehen, const std::uint8_t& bEigenDrehung, const std::uint8_t& bTraktor,
                  const double& dAbstandsFaktor);
    // Per post-move pass: trail points every point-interval frames, the
    // forecast, relative path, neighbour lines and gravity rings as the
    // markings say. Always true.
    bool AktualisiereMarken() override;
    // Drawing: the markings and trails, then the body base; counts down the
    // display timers when the step being run is not paused.
    bool Zeichne(const std::uint8_t& bPausiert) override;
    // The marking circles, gravity rings, trails and paths of a shown body.
    void ZeichneMarkierung();
    // The forecast path (bRelativ 0) or the one relative to the Z-mark body.
    void ZeichneBahnen(const std::uint8_t& bSpieler, const std::uint8_t& bRelativ, const int& lFarbe);
    // Marking circles: bearing origin, preview manager, collision warning,
    // relativistic contraction.
    void ZeichneMarkenKreise();
    // Current radar range: R0 times the share of this frame.
    double RadarReichweite() const { return dRadarRadius * dRadarReichweite; }
    // The radar circle (a x b) and its sevenfold range circle.
    void ZeichneRadarKreis(const CXPunkt& pkMitte, const double& a, const double& b, const std::uint8_t& bGefuellt,
                           const int& lEbeneNeu, const int& lLayerNeu, const int& lPrio);
    // The label beside the body: cross, velocity arrow with speed ticks, and
    // the name and motion text; returns the anchor for further lines (the
    // origin when nothing was drawn).
    CXPunkt InfoText(const std::uint8_t& bSpieler, const std::uint8_t& bLinks, const std::uint8_t& bUnten,
                     const std::uint8_t& bZeigenNeu, const std::uint8_t& bHervor, const std::uint8_t& bKurz,
                     const std::uint8_t& bLang, const std::uint8_t& bFern, const int& lNummer, const CXString& sAnhang,
                     const CXString& sZusatz);
    // One braking-distance pointer.
    void ZeichneAbstandsZeiger(const double& dAbstand, const double& dFaktor, const std::uint8_t& cA,
                               const std::uint8_t& cB, const std::uint8_t& cC, const std::uint8_t& cD,
                               const std::uint8_t& cE);
    // The one-line motion label at the bottom centre of the view.
    void ZeichneBewegungsText(const CXString& sZusatz);
    // The glow of massive bodies: discs and flickering circles of the
    // contracted or gravitational radius, and random lightning.
    void ZeichneKoerperEffekte(const std::uint8_t& bFlackern);
    // Bounce of pAnderer off this planet generator (or ship): the part of
    // its velocity along the line of centres is reversed once it sank more
    // than a quarter of its extent into this one.
    void PralleAb(CXMobile* pAnderer);

    // Fast ships under thrust turn against their motion: a nose within pi/8
    // of the heading turns retrograde and starts a braking manoeuvre, any
    // other turns 9 pi/16 to its side of the heading. True when the body
    // turned; other bodies, and ships below the area's turn-speed
    // threshold, do not.
    virtual bool DreheInFlugrichtung() { return false; }
    // Turns the body toward the orientation its compound gives it: set at
    // once here; a ship turns one frame at its own rate.
    virtual void DreheImVerbund(const std::uint8_t& bPausiert, const double& dZiel)
    {
        (void)bPausiert;
        SetzeWinkel(dZiel, 1);
    }
    // A ship that joins a compound as a member stops turning toward its
    // heading; a plain body has no such turning.
    virtual void WirdVerbundMitglied() {}
    // A ship whose compound blew apart shows its exhaust flame again; a
    // plain body has none.
    virtual void VerbundGesprengt() {}
    // A ship whose compound broke up on destruction asks to be scrapped; a
    // plain body has no scrap request.
    virtual void VerbundZerstoert() {}
    // Fires the body's weapons (number 0 all) in the mode; false for a body
    // without a weapon bay. Compounds fire their member ships through it.
    virtual bool FeuereWaffen(const int& /*lWaffenNr*/, const int& /*lModus*/) { return false; }
    // Exhaust particles from the front rim of a fast body, in pairs either
    // side of its direction of motion; they carry its velocity plus their own.
    void ErzeugeAbgas();
    // The engine's share of the body's label: false for a body without an
    // engine; else whether it runs, its status text and the frames that
    // text is still to be shown.
    virtual bool TreibWerkEtikett(bool& bLaeuft, CXString& sText, int& lTextZeit) const
    {
        (void)bLaeuft, (void)sText, (void)lTextZeit;
        return false;
    }
    // A landing stops the engine's sounds and thrust; a body without an
    // engine has none to stop.
    virtual void StoppeTreibWerkKlaenge() {}
    // The turn of a bounce for a body that does not spin by itself: a ship
    // adds it to its accumulated impact turn (and may face along the sum);
    // other bodies keep no such sum.
    virtual void NimmStossDrehung(const double& w) { (void)w; }
    // A touched ship lifts off the body it has landed on; other bodies do
    // not land.
    virtual void HebeAb() {}

    // Heading toward an orbit about pZiel along the predicted path; without
    // a predicted path the current heading, speed 0 and flag 0.
    double KursZurUmlaufbahn(CXMobile* pZiel, double& v, std::uint8_t& f);

    CXYpGeoSpr* pGeoSpr = nullptr;
    CXMobGravImp* pGravImp = nullptr;
    CXNaheObjekte* pNaheObjekte = nullptr;
    // The compound this body owns; only a compound's owner has one.
    CXKoppelung* pKoppelung = nullptr;
    // The owner of the compound this body belongs to; the owner points to
    // itself. Not owned.
    CXMobile* pKoppelHerr = nullptr;
    CXAufgaben* pAufgaben = nullptr;
    CXAufgaben* pAufgabenGemerkt = nullptr;
    CXString sStatus;
    double dEmpfindlichkeit = 1.0;
    double dEinschlag = 0.0;
    double dGeschwindigkeit = 0.0;
    double dGeschwindigkeitAlt = 0.0;
    double dGeschwindigkeitDelta = 0.0;
    double dGravX = 0.0;
    double dGravY = 0.0;
    double dBremsWeg = 0.0;
    double dBremsWegSchub = 0.0;
    double dBremsWegVollSchub = 0.0;
    double dWegStrecke = 0.0;
    double dRichtung = 0.0;
    double dBewegungsFaktor = 1.0;
    // Nominal radar range R0 of a ship (0 for every other body).
    double dRadarRadius = 0.0;
    // Current radar share of R0, set by the ship's radar step: 0 while a
    // ship's radar is off and always 0 for other bodies. Readers of the
    // current range take RadarReichweite().
    double dRadarReichweite = 0.0;
    double dLandeAbstand = 0.0;
    double dLandeRichtung = 0.0;
    double dRingRadius1 = 0.0;
    double dRingRadius2 = 0.0;
    std::uint32_t lTakt = 0;
    std::uint32_t lAlter = 0;
    std::int32_t lTmp1 = 0;
    std::int32_t lTmp2 = 0;
    std::int32_t lPartei = 0;
    std::int32_t lErfasstZeit = 0;
    std::int32_t lAnzeigeZeit = 0;
    std::int32_t lZielZustand = 0;
    std::int32_t lStartZeit = 0;
    std::int32_t lKontakt = 0;
    std::int32_t lKollisionsWarnung = 0;
    std::int32_t lBeruehrZeit = 0;
    std::int32_t lAlarmStufe = 0;
    std::int32_t lGruppenZeit = 0;
    std::int32_t lGruppe = 0;
    std::int32_t lUrheberId = 0;
    // Id of the body this one has landed on, 0 when free.
    std::int32_t lGelandetAufId = 0;
    std::list<std::int32_t>* pStossListe = nullptr;
    std::list<std::int32_t>* pTrefferListe = nullptr;
    std::uint8_t bBewegen = 1;
    std::uint8_t bAnzeigeRadiusFest = 0;
    std::uint8_t bBeruehrung = 0;
    std::uint8_t bGravEnergie = 0;
    std::uint8_t bEinschlagKlang = 0;
    std::uint8_t bImplosion = 0;
    std::uint8_t bRelativNeu = 1;
    std::uint8_t bUmrissNeu = 0;
    std::uint8_t bEingefangen = 0;
    std::uint8_t bGekoppelt = 0;
    std::uint8_t bBahnBeobachtung = 0;
    std::uint8_t bErfasst = 0;
    std::uint8_t bGefangen = 0;
    std::uint8_t bSchrott = 0;
    // The pending-break-up request.
    std::uint8_t bZerbrechen = 0;
    // Velocity held as x and y while open (OeffneXY); not archived.
    std::uint8_t bXYOffen = 0;
    // An open body took a change: its heading is worked out on closing.
    std::uint8_t bXYGeaendert = 0;
    double dXYX = 0.0;
    double dXYY = 0.0;

protected:
    int WirksameFormArt() const override;
    int ParteiFuerPunkte() const override { return lPartei; }

private:
    // Border rules of PruefeRand.
    int Abprallen();
    int Durchgang(const double& e);
    int DurchgangMitVaria();
    // Sum of rest or relativistic masses of the compound the body belongs to.
    double KoppelMasse(const bool& bRelativ) const;
    const CXKoppelung* GibKoppelung() const;
    // OeffneXY for a body not open yet.
    bool OeffneXYJetzt();
};
