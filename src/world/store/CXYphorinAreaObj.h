#pragma once
// Object store of a play area: owns every gravitational body, ship, ball,
// effect particle and buoy (per-kind lists with id maps), the area's type
// registries, selection, markings, bearings, gravity-field map, trajectory
// previews, debris emitters and the area command list, and carries the
// per-frame bookkeeping that the simulation passes, the radar check, the
// level-finished conditions and the statistics overlay share.
//
// Operations that belong to other parts of the play area live with them:
// the spawners, spawn throttle, name markers and occupancy test; the
// couplings, collision, move, post-move and clean-up passes; the radar check;
// the navigation operations on markings, bearings and previews.

#include "foundation/CXObjekt.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>
#include <map>
#include <vector>

class CXDxf;
class CXBinOStream;
class CXZeit;
class CXYphorinArea;
class CXaKmmnds;
class CXMobGeo;
class CXMobile;
class CXAreaMbl;
class CXAreaGrv;
class CXAreaKug;
class CXAreaBoj;
class CXDefAreaGrv;
class CXDefAreaMbl;
class CXMarks;

// Common base of the area's object holders: owner, pass stopwatches and pass
// times, the picked-object id and the appeared flag.
class CXYphorinObj : public CXObjekt
{
public:
    CXYphorinObj();
    CXYphorinObj(const CXYphorinObj&) = delete;
    CXYphorinObj& operator=(const CXYphorinObj&) = delete;
    ~CXYphorinObj() override;

    // Record: int32 picked-object id, byte appeared flag.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    virtual void SetzeBesitzer(CXYphorinArea* pArea);

    // New stopwatches, the owner, pass times and picked id 0, appeared 1;
    // feeds the owner's load meter an idle time of 25 ms. Always true.
    bool Init(CXYphorinArea* pArea);

    CXYphorinArea* pBesitzer = nullptr;
    CXZeit* pUhrA = nullptr;
    CXZeit* pUhrB = nullptr;
    double dZeitKollision = 0.0;
    double dZeitBewegung = 0.0;
    double dZeitAufraeumen = 0.0;
    // Id of the picked object; nothing sets it, so it stays 0.
    std::uint32_t ulGewaehltId = 0;
    std::uint8_t bErscheinen = 1;
};

// One entry of the pair-event queue.
struct CXPaarEreignis
{
    std::uint32_t ulId = 0;
    std::uint32_t ulPartnerId = 0;
    std::int32_t lCode = 0;
};

// Id-map entry: the object and its node in its list, so removal by id
// unlinks the node without searching the list.
template <class T>
struct CXIdEintrag
{
    T* pObjekt = nullptr;
    typename std::list<T*>::iterator itKnoten;
};

// One slot of the mark cache.
struct CXMarkCache
{
    std::uint32_t ulId = 0;
    CXMobile* pObjekt = nullptr;
};

class CXYphorinAreaObj : public CXYphorinObj
{
public:
    // Slots of the mark cache.
    enum
    {
        klMarkeZ = 0,
        klMarkeAsteroid = 1,
        klMarkePlanet = 2,
        klMarkeGravitator = 3, // mega-gravitators share it
        klMarkeMbl = 4,
        klMarkenAnzahl = 5
    };
    static constexpr int klStatistikAnzahl = 18;
    static constexpr int klAbschnittAnzahl = 6;
    static constexpr int klEreignisZaehlerAnzahl = 9;
    static constexpr int klEreignisFlaggenAnzahl = 32;
    // The effect throttle is raised by ErhoeheEffektSperre only below this.
    static constexpr int klEffektSperreGrenze = 7;

    // Class factory: no owner, no registries and no parts.
    CXYphorinAreaObj();
    // CXYphorinAreaObjMitArea: the store of a play area with its type
    // registries, default markings and command list (and, as their classes
    // come, selection and emitters).
    explicit CXYphorinAreaObj(CXYphorinArea* pArea);
    ~CXYphorinAreaObj() override;

    bool Init();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    // Stores the owner and hands it to every object as its area.
    void SetzeBesitzer(CXYphorinArea* pArea) override;
    // The store's appeared flag and that of every object.
    virtual void SetzeErscheinenAlle(const bool& b);

    // Per-level reset before a scene is built; keeps every object.
    void SetzeLevelZurueck();
    // Deletes every object and the pending pair events. With bNeu (area
    // reset) the emitter store is emptied and the command list renewed;
    // without it (Init, destructor) the parts selection, markings, bearings,
    // previews, emitter store and the command list are deleted. The type
    // registries stay.
    void LoescheAlles(const bool& bNeu);

    // Insertion: the object goes to the front of its list and gets a map
    // entry (a ball only with bMitId). An object whose id already has a map
    // entry is refused (false) and stays with the caller. Null gives false.
    bool FuegeMblHinzu(CXAreaMbl* p);
    bool FuegeGrvHinzu(CXAreaGrv* p);
    bool FuegeKugHinzu(CXAreaKug* p, const bool& bMitId);
    bool FuegeBojHinzu(CXAreaBoj* p);

    // Removal by id: true when an object was deleted. Every mark-cache slot
    // that points at the object is cleared.
    bool EntferneMbl(const std::uint32_t& ulId);
    bool EntferneGrv(const std::uint32_t& ulId);
    bool EntferneKug(const std::uint32_t& ulId);
    bool EntferneBoj(const std::uint32_t& ulId);
    void LoescheAlleMbl();
    void LoescheAlleBoj();

    // Lookups. Balls are never returned.
    CXAreaMbl* FindeMblNachId(const std::uint32_t& ulId) const;
    CXAreaGrv* FindeGrvNachId(const std::uint32_t& ulId) const;
    // A number that changes whenever a body enters or leaves the body map,
    // unique over all stores: a body found by id stays valid while it holds.
    std::uint64_t GibGrvStand() const { return ulGrvStand; }
    CXAreaBoj* FindeBojNachId(const std::uint32_t& ulId) const;
    // Body map, then ship map.
    CXMobile* FindeObjektNachId(const std::uint32_t& ulId) const;
    // Ship map, body map, buoy map.
    CXMobGeo* FindeZielNachId(const std::uint32_t& ulId) const;
    // The newest ship, else the newest gravitational body, whose name equals
    // the text byte for byte.
    CXMobile* FindeObjektNachName(const CXString& sName) const;
    // The first ship with the player flag, or null; the second form gives it
    // as a moving body for callers below the ships.
    CXAreaMbl* FindeSpielerMbl() const;
    CXMobile* FindeSpielerMobil() const;
    // True when an object of the store (effect particles included) holds
    // the id.
    bool IstIdBelegt(const std::uint32_t& ulId) const;

    // Found-object slots of the waits: klGefundenInnen, which the circle
    // searches and the inside wait fill and the teleport takes, and
    // klGefundenAussen. An id is stored with 1 frame left; it stays readable
    // through the next move pass and is cleared by the one after.
    static constexpr int klGefundenInnen = 1;
    static constexpr int klGefundenAussen = 2;
    void MerkeGefunden(const int& lSlot, const std::uint32_t& ulId);
    // The body in the slot, or null when the slot is empty or the body gone.
    CXMobile* GibGefunden(const int& lSlot) const;
    void LeereGefunden(const int& lSlot);

    // Navigation operations on markings, bearings and previews; they live
    // with the navigation instruments. Kind 1 gravitational bodies, kind 2
    // ships; type -1 any.
    CXMobile* GibEMarkObjekt(const int& lArt, const int& lTyp) const;
    std::int32_t GibEMarkId(const int& lArt, const int& lTyp) const;
    std::int32_t GibZMarkId() const;
    CXMobile* FindeSchwerstes(const int& lArt, const int& lTyp, const int& lModus) const;
    CXMobile* WaehleSchwerstes(const int& lArt, const int& lTyp);
    // Steps the marking along the category (direction 1 forwards, 0
    // backwards): mode 0 moves a single marking, 1 adds the next body, 2 sets
    // every eligible body to bWert. Returns the body marked, or null.
    CXMobile* MarkiereNaechstes(const std::uint8_t& bRichtung, const int& lArt, const int& lTyp, const int& lModus,
                                const std::uint8_t& bWert);
    // Unmarks the category when any of it is marked, else marks all of it.
    void SchalteMarkierungAlle(const int& lArt, const int& lTyp);
    // Moves the category's E-mark to the next marked body (ticker line).
    CXMobile* SetzeEMarkNaechstes(const int& lArt, const int& lTyp);
    // Every gravitational body's observe-now flag off and its orbit
    // observation reset.
    void SetzeBahnbeobachtungenZurueck();
    // A new preview manager watching every body worth watching; true when
    // one was added.
    bool UeberwacheMarkierte();
    void LoescheEMarks(const int& lArt, const int& lTyp);
    CXMobile* SchalteEMark(const int& lArt, const int& lTyp);
    CXMobile* SchalteZMark(const int& lArt, const int& lTyp);
    CXMobile* SetzeZMark(const int& lArt, const int& lTyp);
    void LoescheZMark();
    void SetzeMarkEigenschaftAlle(const int& lCode, const int& lWert, const std::uint8_t& bFlagge);
    bool FindeObjektInnerhalb(const int& lArt, const int& lTyp, const double& dRadius, const CXPunkt& pk);
    bool FindeObjektAusserhalb(const int& lArt, const int& lTyp, const double& dRadius, const CXPunkt& pk);
    bool SetzeGeschwindigkeitTyp(const int& lKategorie, const double& dTempo);
    std::uint8_t PruefeBahnNaehen(const int& lModus, const std::uint8_t& bFlagge);
    CXObjekt* ErzeugePeilMessung();
    void SchaltePeilungMarken(const int& lArt, const int& lTyp, const std::uint8_t& bAutomatisch);
    void SchaltePeilAnzeige();
    void LoeschePeilMessung();
    CXObjekt* ErzeugeGrvFlugbahn();
    void SchalteGrvFlugbahnAnzeige();
    void LoescheGrvFlugbahn();

    // Owned parts (null when absent).
    CXObjekt* GibAuswahl() const { return pAuswahl; }
    CXMarks* GibMarks() const { return pMarks; }
    // The body-type and ship-type registries with their built-in types.
    CXDefAreaGrv* GibDefGrv() const { return pDefGrv; }
    CXDefAreaMbl* GibDefMbl() const { return pDefMbl; }
    CXObjekt* GibPeilMessung() const { return pPeilMessung; }
    CXObjekt* GibGravFeld() const { return pGravFeld; }
    CXaKmmnds* GibKommandos() const { return pKommandos; }
    // The gravity-field map, made and computed at once when missing.
    CXObjekt* ErzeugeGravFeld();
    // While the area shows the gravity field and the map exists: recompute
    // it in every area frame that is a multiple of its interval, and draw it.
    void BerechneGravFeldImTakt();
    void ZeichneGravFeld();
    // The live gravitational bodies into a drawing-exchange file, mirrored
    // over the reference height, with pull cylinders when fieldMax > 0.
    void SchreibeKoerperDxf(CXDxf& writer, const double& dBezug, const double& dFeldMax);

    // The field's marks switch went to v: switched on, the default markings
    // are marked and show the name label.
    void MarkiereVorgaben(const std::uint8_t& v);

    // Below 7 the throttle becomes max(throttle + 1, target); at 7 and above
    // nothing changes.
    void ErhoeheEffektSperre(const int& lZiel);
    // Appends a pair event; returns the queue's length.
    int MeldePaarEreignis(const std::uint32_t& ulId, const std::uint32_t& ulPartnerId, const int& lCode);
    void LoescheRadarListe();
    // Adds the radar circle of a qualifying ship (active, independent, the
    // player's ship or type 1019, radar range above 0, a power plant, party 0
    // or the player's). Larger circles go to the front.
    bool FuegeRadarHinzu(CXAreaMbl* p);

    // Radar check of a body or ship (not the player's ship): sets its
    // detected flag, raises the alarm for a hostile object seen for the
    // first time and keeps event flag 31 (the radar missed the last object
    // checked). True when the object counts as seen.
    bool PruefeRadar(CXMobile* pObjekt);

    // The world tick reached through the owner area and its world; 0 when
    // either is missing.
    std::uint32_t GibWeltTakt() const;

    // Spawn throttle of balls and particles: true when one may be made now.
    bool DarfKugErzeugen();
    // Spawners: each builds its object through the class's constructor,
    // which registers it here, and gives it name, place, motion and start
    // delay. Null when refused or when the object ends at birth (a body
    // ended at birth is still returned by ErzeugeGrv).
    CXAreaBoj* ErzeugeBoj(const CXPunkt& pk, const std::int32_t& lTyp, const std::int32_t& lLebensDauer);
    CXAreaKug* ErzeugeKug(const CXPunkt& pk, const double& h1, const double& v1, const double& dEffekt,
                          const std::int32_t& lLebensDauer, const std::int32_t& lTyp, const std::uint32_t& ulUrheber,
                          const double& h2, const double& v2, const double& h3, const double& v3);
    CXAreaKug* ErzeugeSplitterKug(const CXPunkt& pk, const double& h, const std::int32_t& lLebensDauer,
                                  const std::int32_t& lTyp, const std::uint32_t& ulUrheber, const double& hQuelle,
                                  const double& vQuelle);
    CXAreaGrv* ErzeugeGrv(const CXString& sDefName, const CXString& sName, const bool& bRelativ, const CXPunkt& pk,
                          const double& h, const double& v, const double& dDreh, const double& dRadius,
                          const double& dDichte, const std::int32_t& lGeneration, const std::int32_t& lVersatz);
    CXAreaMbl* ErzeugeMbl(const std::int32_t& lPartei, const CXString& sTypName, const CXString& sName,
                          const bool& bRelativ, const CXPunkt& pk, const double& h, const double& v,
                          const std::int32_t& lVersatz);
    // A group of bodies (or energy balls for the prefix "EKUGEL.") laid out
    // on the turn from the start angle to 2 pi: freely around a centre, or
    // in orbits about a central body. True when every object was made and
    // placed.
    bool ErzeugeGruppe(const CXString& sPrefix, const CXString& sName, const CXString& sMarken,
                       const std::int32_t& lAnzahl, const double& dStartWinkel, const double& dMinAbstand,
                       const double& dMaxAbstand, const double& dMinTempo, const double& dMaxTempo,
                       const double& dRichtungsModus, const double& dStreuung, const CXPunkt& pkZentrum,
                       CXMobile* pZentralKoerper, const double& dZentralMasse, const double& dZentrumTempo,
                       const double& dZentrumRichtung, const double& dExzentrizitaet, const CXPunkt* pkBahnZentrum,
                       const bool& bDrehsinn);
    // Leading marker characters of the text set the object's markings; the
    // rest, when not empty, becomes its name and is returned.
    CXString SetzeNameMitMarken(CXMobile* p, const CXString& sText);
    // True when the circle overlaps a body or ship other than pIgnoriert.
    bool IstPlatzBelegt(const CXPunkt& pk, const double& r, const CXMobile* pIgnoriert) const;

    // The simulation passes of one area frame, in the order the area step
    // runs them: couplings and census, collisions, move, post-move and
    // clean-up with drawing.
    void KopplungsDurchgang();
    bool KollisionsDurchgang();
    bool BewegungsDurchgang(const bool& bPausiert);
    bool NachBewegungsDurchgang();
    bool AufraeumDurchgang(const bool& bPausiert, const bool& bLaeuft);
    // The summed pull of every live body on a test point at rest at pk; the
    // result carries the speed in its mass and the heading in its turn
    // attribute.
    CXPunkt& GravitationAm(CXPunkt& pkErgebnis, const CXPkt& pk, const bool& bKraft, const double& dMinAbstand);

    // Owned parts. Those typed CXObjekt are held by their root until their
    // classes exist: gravity-field map, selection, bearing list,
    // trajectory-preview manager, debris-emitter store.
    CXObjekt* pGravFeld = nullptr;
    CXDefAreaGrv* pDefGrv = nullptr;
    CXDefAreaMbl* pDefMbl = nullptr;
    CXObjekt* pAuswahl = nullptr;
    CXMarks* pMarks = nullptr;
    CXObjekt* pPeilMessung = nullptr;
    CXObjekt* pFlugbahn = nullptr;
    CXObjekt* pAnimCo = nullptr;
    CXaKmmnds* pKommandos = nullptr;

    // Object lists, newest first; owning.
    std::list<CXAreaMbl*> lstMbl;
    std::list<CXAreaGrv*> lstGrv;
    std::list<CXAreaKug*> lstKug;
    std::list<CXAreaBoj*> lstBoj;
    // Trails taken over from removed bodies; owning.
    // Path graphics of destroyed marked bodies whose trails fade out.
    std::list<CXObjekt*> lstSpuren;
    // One circle per qualifying ship, radius = radar range; owning.
    std::list<CXPunkt*> lstRadar;
    std::list<CXPaarEreignis> lstPaarEreignisse;

    // Id maps (the ball map holds cannon balls only).
    std::map<std::uint32_t, CXIdEintrag<CXAreaMbl>> mapMbl;
    std::map<std::uint32_t, CXIdEintrag<CXAreaGrv>> mapGrv;
    std::map<std::uint32_t, CXIdEintrag<CXAreaKug>> mapKug;
    std::map<std::uint32_t, CXIdEintrag<CXAreaBoj>> mapBoj;
    // State of the body map (GibGrvStand).
    std::uint64_t ulGrvStand = NeuerGrvStand();
    static std::uint64_t NeuerGrvStand();

    // Found-inside and found-outside slots (MerkeGefunden): id and frames
    // left.
    std::uint32_t ulInnenId = 0;
    std::int32_t lInnenRest = 0;
    std::uint32_t ulAussenId = 0;
    std::int32_t lAussenRest = 0;
    // Reference point: the unset point with kind 0 after every reset.
    CXPunkt pkBezug;
    // Collision-pass section timings (ms): body-body, body-ship, body-ball,
    // ship-ship, ship-ball, gravity map.
    double dAbschnittZeit[klAbschnittAnzahl] = {};
    // Area statistics: mass ratio, start mass, rest-mass sum, relativistic
    // mass sum, momentum x, y, spin term, largest speed change, box of the
    // visible objects (min x, min y, max x, max y), the same for marked
    // objects, sums of x and y times rest mass.
    double dStatistik[klStatistikAnzahl] = {1.0};
    CXMarkCache aMarkCache[klMarkenAnzahl];
    // Bodies that explode or break up this frame.
    std::int32_t lZerfallZaehler = 0;
    // While not 0, steps leave out their optional effects.
    std::int32_t lEffektSperre = 0;

    // Census, written by the clean-up pass every frame.
    std::int32_t lAnzahlLebendig = 0;
    std::int32_t lAnzahlGrv = 0;
    std::int32_t lAnzahlMegaGrav = 0;
    std::int32_t lAnzahlGravitatoren = 0;
    std::int32_t lAnzahlPlaneten = 0;
    std::int32_t lAnzahlAsteroiden = 0;
    std::int32_t lKometenSchweife = 0;
    std::int32_t lAnzahlKoppelMbl = 0;
    std::int32_t lAnzahlMbl = 0;
    std::int32_t lAnzahlZielKreise = 0;
    std::int32_t lAnzahlBoj = 0;
    std::int32_t lAnzahlKug = 0;
    std::int32_t lAnzahlGezeichnet = 0;
    std::int32_t lKugelnNeu = 0;
    std::int32_t lGezeichnetMegaGrav = 0;
    std::int32_t lGezeichnetGravitatoren = 0;
    std::int32_t lGezeichnetPlaneten = 0;
    std::int32_t lGezeichnetAsteroiden = 0;
    std::int32_t lZaehlReserve[3] = {};

    // Event counters 1-9 at indices 0-8: marked ships, marked gravitational
    // bodies, ship display counter, flagged for removal, asteroids, planets,
    // gravitators and ships destroyed, the player ship's asteroid contacts.
    std::int32_t lEreignisZaehler[klEreignisZaehlerAnzahl] = {};
    // Refuelling progress of the two tank kinds.
    std::int32_t lFortschritt[2] = {};
    // Event flags 1-32 at indices 0-31. Flag 32, set by the ship display,
    // tells that a drawn ship's cannons hold no ball at all, loaded or in
    // store.
    std::uint8_t bEreignis[klEreignisFlaggenAnzahl] = {};
    // Flags 2 to 4: a regeneration of an asteroid, planet or gravitator
    // (types 0 to 2) only restores its condition; set by the scenes.
    bool IstNurZustandRegen(const int& lTyp) const { return lTyp >= 0 && lTyp <= 2 && bEreignis[1 + lTyp] != 0; }
    void SetzeNurZustandRegen(const std::uint8_t& b) { bEreignis[1] = bEreignis[2] = bEreignis[3] = b; }
    // Flags 33 and 34: every shown ship / gravitational body is marked.
    std::uint8_t bAlleMblMarkiert = 0;
    std::uint8_t bAlleGrvMarkiert = 0;

    // Set while the body loop of the collision pass runs: bodies that take
    // a velocity change there hold it as x and y (CXMobile::OeffneXY) and
    // are listed here until the loop, or a contact or a trajectory preview
    // within it, closes them all.
    bool bXYModus = false;
    std::vector<CXMobile*> vXYOffen;
    void SchliesseAlleXY();

private:
    // Clears every mark-cache slot that points at the object.
    void VergissMarken(const CXMobile* p);
    // Start offset and placement shared by the body and ship spawners.
    void Platziere(CXMobile* p, const bool& bRelativ, const CXPunkt& pk, const std::int32_t& lVersatz);
    // Pass helpers.
    void FuehrePaarEreignisseAus();
    void ErfasseMarke(CXMobile* p, const int& lPlatz);
    void MasseStatistik(CXMobile* p, const bool& bStatistik, double* pBox);
    // A destroyed body marked with its own trail hands its path graphics to
    // the fading-trail list.
    void BehalteSpur(CXMobile* p);
    // Draws the fading trails; every sixth area frame each loses its oldest
    // point, and one left with a single point is deleted.
    void ZeichneVerblassendeSpuren();
    void LoescheTeile();
    // New body-type and ship-type registries with their built-in types; the
    // store has an owner.
    void ErzeugeTypen();
};
