/*
 * Builds, steps, resizes and archives a play area together with the parts it owns: physics,
 * element catalogue, object store, explosion controller, input handler and overview window. The
 * constructors run Init to reset switches and speed bands, then, only when a world is given, clamp
 * the fast speeds and create the parts through ErzeugeTeile, which VerbindeMitWelt reruns. Each
 * frame Schritt drives the store through coupling, due commands, collisions, movement, the
 * post-movement pass, the status line and, when shown, clean-up and the overview. Schreibe and
 * Lies share one field order.
 */
#include "world/field/CXYphorinArea.h"

#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "navigation/CXUbsFenster.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaKug.h"
#include "physics/CXAreaKugEigen.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ui/CXEingaben.h"
#include "world/commands/CXKmmnds.h"
#include "world/commands/CXaKmmnds.h"
#include "world/field/CXAreaDienste.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

CXYphorinArea::CXYphorinArea() { CXYphorinArea::Init(); }

CXYphorinArea::CXYphorinArea(CXYphorinWelt* pW, const int& lArt, const std::uint8_t& bAkt, const std::uint8_t& bZeigen,
                             const double& dM, const CXPunkt& pkOrg, const CXPunkt& pkGroesse, const CXPunkt& pkBOrg,
                             const CXPunkt& pkBGroesse, const CXString& sBedingungen, const std::uint8_t& bUebersicht,
                             const std::uint8_t& bA, const std::uint8_t& bB, const double& dTempoGrenze)
    : CXYphorinSpielFeld(pW, bZeigen, dM, pkOrg, pkGroesse, pkBOrg, pkBGroesse, sBedingungen)
{
    // Without a world the kind, the overview wish, the active flag and the active-field byte keep
    // their member defaults.
    if (pW)
    {
        lAreaArt = lArt;
        bUebersichtGewuenscht = bUebersicht;
        bAktiv = bAkt;
        bAktivesFeld = 0;
    }
    // Init leaves these assignments alone, but it resets switches A and B and the two fast speeds,
    // so those are set only after it.
    CXYphorinArea::Init();
    if (pW)
    {
        // A limit of 0 or less keeps Init's speeds; a positive one can only lower them. With c =
        // 300 and a limit of 5: dSchnell = min(5, 7.5) = 5 and dSchnell2 = min(50, 22.5) = 22.5.
        if (dTempoGrenze > 0.0)
        {
            dSchnell = std::min(dTempoGrenze, dSchnell);
            dSchnell2 = std::min(10.0 * dTempoGrenze, dSchnell2);
        }
        bSchalterA = bA;
        bSchalterB = bB;
        ErzeugeTeile();
    }
}

CXYphorinArea::~CXYphorinArea()
{
    // Physics, elements, the explosion controller, the store, the input
    // handler and the overview window are made here.
    delete pUebersicht;
    pUebersicht = nullptr;
    delete pXploCo;
    pXploCo = nullptr;
    delete pPhysik;
    pPhysik = nullptr;
    delete pElemente;
    pElemente = nullptr;
    delete pObjekte;
    pObjekte = nullptr;
    delete pEingaben;
    pEingaben = nullptr;
}

// Nulls the part pointers without deleting them; the constructors call it before any part exists.
void CXYphorinArea::Init()
{
    sKlassenName = "CXYphorinArea";
    pPhysik = nullptr;
    pElemente = nullptr;
    pObjekte = nullptr;
    pXploCo = nullptr;
    pEingaben = nullptr;
    pUebersicht = nullptr;
    sRandBedingung.Empty();
    dFaktorA = 1.0;
    dVerdichtFaktor = 1.0;
    dStossAsteroid = 0.5;
    dStossPlanet = 0.75;
    dStossGravitator = 0.95;
    dStossMobil = 0.85;
    dDrehFaktor = 1.0;
    dRadarFaktor = 1.0;
    lBahnBeobachtung = 1;
    lTempoEinheit = 1;
    lRandModus = 1;
    lRandWert1 = lRandWert2 = 0;
    lAnzeigeZyklus = 0;
    lNeutrale = 0;
    lDienstZustand = -1;
    bRelativitaet = bGravitation = bRelMasse = bRelImpuls = bMaterie = 1;
    bKoerper1 = bKoerperAuffrischen = bKoerper2 = bKoerper3 = bKoerper4 = 1;
    bKoerper5 = 0;
    bSchiff1 = 1;
    bByte12 = 0;
    bSchalterA = bSchalterB = 0;
    bKoerper6 = 0;
    bGitter = 0;
    bLandungErlaubt = 1;
    bSchiff2 = 1;
    bByte19 = 0;
    bGravFeldAnzeige = 0;
    bEinfang = bMassenTransfer = bAuswurf = 1;
    bBahnBeobachtungPlaneten = bBahnBeobachtungAsteroiden = 1;
    bZMarkTransfer = 0;
    bMunitionUnbegrenzt = 1;
    bHudAnzeige1 = bHudAnzeige2 = bHudAnzeige3 = 0;
    // c must be set before the bands, which all scale from it; the fast speeds are then 7.5 and
    // 22.5 at c = 300.
    dC = kdC;
    BerechneGeschwindigkeitsStufen();
    dSchnell = 0.025 * dC;
    dSchnell2 = 0.075 * dC;
    SetzeRandBedingungText();
}

// Every band is a fixed fraction of dC, e.g. d087C = 261 at c = 300. dCQuadrat is the constant
// 90000, which equals c squared only while c is 300.
void CXYphorinArea::BerechneGeschwindigkeitsStufen()
{
    dMaxTempo = 0.999999999 * dC;
    dCQuadrat = 90000.0;
    d2C = 2.0 * dC;
    d087C = 0.87 * dC;
    d075C = 0.75 * dC;
    d05C = 0.5 * dC;
    d025C = 0.25 * dC;
    d01C = 0.1 * dC;
    d005C = 0.05 * dC;
    d001C = 0.01 * dC;
    d0005C = 0.005 * dC;
    d0001C = 0.001 * dC;
    dT1 = 0.001 * dC;
    dT2 = 0.003 * dC;
    dT3 = 0.011 * dC;
    d0051C = 0.051 * dC;
    d0053C = 0.053 * dC;
    d0059C = 0.059 * dC;
    d001C2 = 0.01 * dC;
    std::fill(std::begin(dFluchtTempo), std::end(dFluchtTempo), 0.0);
}

// Modes 1 and 3 give the same text; a mode outside 0 to 5 leaves the text as it was.
void CXYphorinArea::SetzeRandBedingungText()
{
    switch (lRandModus)
    {
    case 0: sRandBedingung = "Exodus"; break;
    case 1: sRandBedingung = "Abprallen"; break;
    case 2: sRandBedingung = "Durchgang::OhneObjektVaria"; break;
    case 3: sRandBedingung = "Abprallen"; break;
    case 4: sRandBedingung = "Durchgang::MitObjektVaria"; break;
    case 5: sRandBedingung = "Unendlich"; break;
    default: break;
    }
}

// Creates each missing part and rebinds existing ones to this area, so it may run again after a
// load or a world change without replacing anything. Does nothing without a world.
void CXYphorinArea::ErzeugeTeile()
{
    if (!pWelt)
        return;
    if (!pPhysik)
    {
        pPhysik = new CXSpielPhysik();
        pPhysik->VerbindeMitArea(this);
    }
    if (!pElemente)
        pElemente = new CXElemente(this);
    if (pPhysik)
    {
        // Reference escape speed: the surface of a sphere of radius 90 at
        // the catalogue's lowest density.
        const double dMasse = pElemente->dDichteMin * 4.1887902047863905 * 90.0 * 90.0 * 90.0;
        // The mass above is the lowest density times 4π/3 · 90³, the volume of that sphere.
        const double v = pPhysik->FluchtGeschwindigkeit(dMasse, 90.0);
        // Slots 0 and 2 hold the reference speed, slot 1 a sixth of it and slot 3 three times it;
        // v = 60 gives 60, 10, 60 and 180.
        dFluchtTempo[0] = v;
        dFluchtTempo[1] = v / 6.0;
        dFluchtTempo[2] = v;
        dFluchtTempo[3] = 3.0 * v;
    }
    if (!pObjekte)
        pObjekte = new CXYphorinAreaObj(this);
    // An existing controller is only handed this area again.
    if (!pXploCo)
        pXploCo = new CXXploCo(this);
    else
        pXploCo->SetzeBesitzer(this);
    // A new input handler is initialised once; an existing one keeps its state and only learns its
    // area.
    if (!pEingaben)
    {
        pEingaben = new CXEingaben();
        pEingaben->Initialisiere();
    }
    pEingaben->SetzeArea(this);
    // The overview exists only when one was asked for; an existing window is pointed at the
    // current world rather than rebuilt.
    if (bUebersichtGewuenscht == 1)
    {
        if (pUebersicht)
            pUebersicht->SetzeBesitzer(pWelt);
        else
            ErzeugeUebersicht();
    }
}

std::uint8_t CXYphorinArea::ErzeugeUebersicht()
{
    delete pUebersicht;
    pUebersicht = nullptr;
    const double w = pkBildGroesse.dX / 5.0, h = pkBildGroesse.dY / 5.0;
    // The scale is the smaller ratio so the whole field fits: a 1000×800 screen gives a 200×160
    // window, and a 4000×2000 field gives min(160/2000, 200/4000) = 0.05.
    const double s = std::min(h / pkFeldGroesse.dY, w / pkFeldGroesse.dX);
    // The field constructor places the window and gives it its own
    // level-finished list; without a world it leaves the window unplaced.
    auto* u = new CXUbsFenster(pWelt, 1, s, pkFeldOrg, pkFeldGroesse,
                               CXPunkt(pkBildOrg.dX + 16.0, pkBildOrg.dY + pkBildGroesse.dY - h - 16.0), CXPunkt(w, h));
    u->pArea = this;
    u->lUebersichtWert = lUebersichtIntervall;
    u->bZeigeKoerper = u->bZeigeMbl = 1;
    u->bUebersichtOptionFenster = 0;
    u->bUebersichtOption = 1;
    pUebersicht = u;
    return 0;
}

void CXYphorinArea::VerbindeMitWelt(CXYphorinWelt* pW)
{
    if (!pW)
        return;
    CXYphorinSpielFeld::VerbindeMitWelt(pW);
    ErzeugeTeile();
}

// Zeroes the frame counter and turns unlimited ammunition off before the store is cleared; without
// a store only these two happen.
void CXYphorinArea::SetzeZurueck()
{
    ulBildZaehler = 0;
    bMunitionUnbegrenzt = 0;
    if (!pObjekte)
        return;
    // Clearing the store deletes the player's ship, which marks the level
    // lost; a reset loses nothing, so the forced result stays as it was.
    const std::int32_t lErzwungen = pLevelFertig ? pLevelFertig->lErzwungen : 0;
    pObjekte->LoescheAlles(true);
    if (pLevelFertig)
        pLevelFertig->lErzwungen = lErzwungen;
}

// Returns 0 at once for an area that is not active or has no store, which every pass below relies
// on. The result is the movement pass's, replaced by the clean-up pass's when the area is shown.
std::uint8_t CXYphorinArea::Schritt(const std::uint8_t& bPausiert)
{
    if (!pObjekte || bAktiv != 1)
        return 0;
    bSchrittPausiert = bPausiert;
    ZaehleBild(bPausiert);
    KopplungsDurchgang(bPausiert);
    // Due commands run before collisions and movement, so a command that falls due acts on this
    // frame's collisions and movement.
    FaelligeKommandos();
    KollisionsDurchgang(bPausiert);
    std::uint8_t ergebnis = BewegungsDurchgang(bPausiert);
    NachBewegungsDurchgang(bPausiert);
    StatusZeile();
    if (bGezeigt == 1)
    {
        ergebnis = AufraeumDurchgang(bPausiert);
        if (pUebersicht && pUebersicht->bGezeigt == 1)
            pUebersicht->Zeichne();
    }
    return ergebnis;
}

// Counts only unpaused frames; at the 32-bit maximum it wraps to 1 rather than 0.
void CXYphorinArea::ZaehleBild(const std::uint8_t& bPausiert)
{
    if (!bPausiert)
        ulBildZaehler = ulBildZaehler == std::numeric_limits<std::uint32_t>::max() ? 1u : ulBildZaehler + 1u;
}

// Couplings are rebuilt each unpaused frame, and in a paused frame only when bAuffrischen asks;
// the flag is cleared either way.
void CXYphorinArea::KopplungsDurchgang(const std::uint8_t& bPausiert)
{
    if (bAuffrischen == 1 || !bPausiert)
    {
        bAuffrischen = 0;
        pObjekte->KopplungsDurchgang();
    }
}

void CXYphorinArea::FaelligeKommandos()
{
    // Due area commands run even while paused.
    if (pObjekte->pKommandos)
        pObjekte->pKommandos->FuehreFaelligeAus();
}

// The counter is 1 in the first frame after a reset, so collisions are tested from the second
// frame on, after one movement pass.
void CXYphorinArea::KollisionsDurchgang(const std::uint8_t& bPausiert)
{
    if (!bPausiert && ulBildZaehler > 1)
        pObjekte->KollisionsDurchgang();
}

std::uint8_t CXYphorinArea::BewegungsDurchgang(const std::uint8_t& bPausiert)
{
    return pObjekte->BewegungsDurchgang(bPausiert != 0) ? 1 : 0;
}

void CXYphorinArea::NachBewegungsDurchgang(const std::uint8_t& bPausiert)
{
    if (!bPausiert)
        pObjekte->NachBewegungsDurchgang();
}

// Nothing is drawn without services; the display list passed on may itself be null.
void CXYphorinArea::StatusZeile()
{
    if (CXAreaDienste* dienste = GibDienste())
        ErstelleStatusZeile(dienste->GibZeichnen());
}

std::uint8_t CXYphorinArea::AufraeumDurchgang(const std::uint8_t& bPausiert)
{
    return pObjekte->AufraeumDurchgang(bPausiert != 0, bPausiert == 0) ? 1 : 0;
}

// Checks borders and records gravity neighbours for ships, then gravitators, then only checks
// borders and refreshes colours for the CXAreaKug list; always returns 0.
std::uint8_t CXYphorinArea::MblKollisionen()
{
    if (!pObjekte)
        return 0;
    // A body coupled into a compound it does not own is nobody's partner.
    // Each body records every later body of its list as its neighbour.
    auto nachbarn = [](auto& liste, auto it)
    {
        CXMobile* a = *it;
        // Only the first body needs a gravity component. With independent A, B and C, A records B
        // and C and B records C, so each pair is handed over once and never across lists.
        if (!a->IstSelbststaendig() || a->pGravImp == nullptr)
            return;
        for (++it; it != liste.end(); ++it)
            if ((*it)->IstSelbststaendig())
                CXMobGravImp::ErfasseNachbarn(a, *it);
    };
    std::list<CXAreaMbl*>& mbl = pObjekte->lstMbl;
    for (auto it = mbl.begin(); it != mbl.end(); ++it)
    {
        // Ships in hyperspace skip their border check and their own pairing, yet earlier ships can
        // still record them; dead ships likewise seek no partners.
        if ((*it)->IstImHyperRaum())
            continue;
        (*it)->PruefeRand();
        if ((*it)->IstLebendig())
            nachbarn(mbl, it);
    }
    // Event flag 1: the bodies refresh how they look.
    const bool bRegen = pObjekte->bEreignis[0] == 1;
    std::list<CXAreaGrv*>& grv = pObjekte->lstGrv;
    for (auto it = grv.begin(); it != grv.end(); ++it)
    {
        (*it)->PruefeRand();
        // A destroyed gravitator is still border-checked but neither refreshed nor the first of a
        // pair; earlier gravitators can still record it.
        if ((*it)->bZerstoert != 0)
            continue;
        if (bRegen && (*it)->pEigen != nullptr)
            (*it)->pEigen->AktualisiereDarstellung();
        nachbarn(grv, it);
    }
    for (CXAreaKug* k : pObjekte->lstKug)
    {
        k->PruefeRand();
        if (k->bZerstoert == 0 && k->pEigen != nullptr)
            k->pEigen->AktualisiereFarbe();
    }
    return 0;
}

// Scales the field about its centre by f and returns 1. A factor that is not positive, is NaN,
// lies within 1e-6 of 1, or would overflow a side returns 0 and changes nothing. With f = 2 a
// 1000×600 field centred at (0, 0) becomes 2000×1200 with origin (-1000, -600).
std::uint8_t CXYphorinArea::SkaliereFeld(const double& f)
{
    if (!(f > 0.0) || std::fabs(f - 1.0) < 1e-6)
        return 0;
    // Comparing max/f with each side tests f times the side for overflow without computing it.
    const double grenze = std::numeric_limits<double>::max() / f;
    if (!(grenze > pkFeldGroesse.dX && grenze > pkFeldGroesse.dY))
        return 0;
    const CXPunkt neu(f * pkFeldGroesse.dX, f * pkFeldGroesse.dY);
    const CXPunkt mitte(pkFeldMitte);
    pkFeldOrg.SetzeXY(mitte.dX - neu.dX / 2.0, mitte.dY - neu.dY / 2.0);
    SetzeGroesse(neu);
    // The overview window shows the grown field around the current view.
    if (pUebersicht)
    {
        pUebersicht->pkFeldOrg.SetzePunkt(pkFeldOrg);
        pUebersicht->SetzeGroesse(pkFeldGroesse);
        pUebersicht->ZentriereAnsicht(pkAnsichtMitte, 0);
    }
    return 1;
}

void CXYphorinArea::SetzeMarkenAktiv(const std::uint8_t& v)
{
    bMarken = v;
    if (pObjekte)
        pObjekte->MarkiereVorgaben(v);
}

// ---------------------------------------------------------------- archive

void CXYphorinArea::Schreibe(CXBinOStream& ar)
{
    // Writes the base field, the border text, 29 doubles, 8 ints and 21 bytes, then the six parts;
    // Lies reads exactly this order, so both must change together. dStossMobil and the bands
    // d0051C, d0053C, d0059C and d001C2 are not written.
    CXYphorinSpielFeld::Schreibe(ar);
    sRandBedingung.Schreibe(ar);
    for (double d : {dVerdichtFaktor,
                     dFaktorA,
                     dStossAsteroid,
                     dStossPlanet,
                     dStossGravitator,
                     dDrehFaktor,
                     dSchnell,
                     dSchnell2,
                     dC,
                     d2C,
                     dMaxTempo,
                     dCQuadrat,
                     d087C,
                     d075C,
                     d05C,
                     d025C,
                     d01C,
                     d005C,
                     d001C,
                     d0005C,
                     d0001C,
                     dT1,
                     dT2,
                     dT3,
                     dFluchtTempo[0],
                     dFluchtTempo[1],
                     dFluchtTempo[2],
                     dFluchtTempo[3],
                     dRadarFaktor})
        ar.PutDouble(d);
    for (int l : {lBahnBeobachtung, lTempoEinheit, lRandModus, lRandWert1, lRandWert2, lAnzeigeZyklus, lNeutrale,
                  lDienstZustand})
        ar.PutInt(l);
    for (std::uint8_t b : {bGravFeldAnzeige, bByte19,    bLandungErlaubt, bSchiff2,  bGitter,    bRelativitaet,
                           bGravitation,     bRelMasse,  bRelImpuls,      bMaterie,  bKoerper1,  bKoerperAuffrischen,
                           bKoerper2,        bKoerper3,  bKoerper4,       bKoerper5, bSchalterA, bSchiff1,
                           bByte12,          bSchalterB, bKoerper6})
        ar.PutByte(b);
    // Owned parts: overview window, physics, elements, store, explosion
    // controller, input handler.
    SchreibeObjekt(ar, pUebersicht);
    SchreibeObjekt(ar, pPhysik);
    SchreibeObjekt(ar, pElemente);
    SchreibeObjekt(ar, pObjekte);
    SchreibeObjekt(ar, pXploCo);
    SchreibeObjekt(ar, pEingaben);
}

// The speed bands come from the record as stored and are not recomputed from the read c.
void CXYphorinArea::Lies(CXBinOStream& ar)
{
    CXYphorinSpielFeld::Lies(ar);
    sRandBedingung.Lies(ar);
    for (double* d : {&dVerdichtFaktor,
                      &dFaktorA,
                      &dStossAsteroid,
                      &dStossPlanet,
                      &dStossGravitator,
                      &dDrehFaktor,
                      &dSchnell,
                      &dSchnell2,
                      &dC,
                      &d2C,
                      &dMaxTempo,
                      &dCQuadrat,
                      &d087C,
                      &d075C,
                      &d05C,
                      &d025C,
                      &d01C,
                      &d005C,
                      &d001C,
                      &d0005C,
                      &d0001C,
                      &dT1,
                      &dT2,
                      &dT3,
                      &dFluchtTempo[0],
                      &dFluchtTempo[1],
                      &dFluchtTempo[2],
                      &dFluchtTempo[3],
                      &dRadarFaktor})
        ar.GetDouble(*d);
    for (int* l : {&lBahnBeobachtung, &lTempoEinheit, &lRandModus, &lRandWert1, &lRandWert2, &lAnzeigeZyklus,
                   &lNeutrale, &lDienstZustand})
        ar.GetInt(*l);
    for (std::uint8_t* b :
         {&bGravFeldAnzeige, &bByte19,    &bLandungErlaubt, &bSchiff2,  &bGitter,    &bRelativitaet,
          &bGravitation,     &bRelMasse,  &bRelImpuls,      &bMaterie,  &bKoerper1,  &bKoerperAuffrischen,
          &bKoerper2,        &bKoerper3,  &bKoerper4,       &bKoerper5, &bSchalterA, &bSchiff1,
          &bByte12,          &bSchalterB, &bKoerper6})
        ar.GetByte(*b);
    // A part missing from the record (int32 0) keeps what the area has.
    for (int teil = 0; teil < 6 && !ar.Failed(); ++teil)
    {
        std::string name;
        // A slot whose header is not read skips only that part; the loop goes on with the next.
        if (!LiesObjektKopf(ar, name))
            continue;
        switch (teil)
        {
        case 0:
            // A missing part is made with its default constructor; an existing one is read over in
            // place, and each part read is bound to this area afterwards.
            if (!pUebersicht)
                pUebersicht = new CXUbsFenster();
            pUebersicht->Lies(ar);
            pUebersicht->pArea = this;
            break;
        case 1:
            if (!pPhysik)
                pPhysik = new CXSpielPhysik();
            pPhysik->Lies(ar);
            // G and the second constant are those of the play field.
            pPhysik->pArea = this;
            // Set after the read, so these two values from the record are replaced.
            pPhysik->dGravKonstante = dG;
            pPhysik->dKonstante2 = dPhysikKonstante2;
            break;
        case 2:
            if (!pElemente)
                pElemente = new CXElemente();
            pElemente->Lies(ar);
            pElemente->pBesitzer = this;
            break;
        case 3:
            if (!pObjekte)
                pObjekte = new CXYphorinAreaObj();
            pObjekte->Lies(ar);
            pObjekte->SetzeBesitzer(this);
            break;
        case 4:
            if (!pXploCo)
                pXploCo = new CXXploCo();
            pXploCo->Lies(ar);
            pXploCo->SetzeBesitzer(this);
            break;
        case 5:
            if (!pEingaben)
                pEingaben = new CXEingaben();
            pEingaben->Lies(ar);
            pEingaben->SetzeArea(this);
            break;
        }
    }
}
