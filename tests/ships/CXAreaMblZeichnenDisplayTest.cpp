// The ship display as recorded display-list primitives: exhaust flame and
// start gauge, landing legs, the tractor beam picture and its payment, the
// label rules, the label texts, the target circles and the rocket indicator.
// The display list needs the test display.

#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "navigation/CXLeitLinie.h"
#include "navigation/CXMark.h"
#include "navigation/CXSprung.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "foundation/CXPkListe.h"
#include "physics/CXKoppelung.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{

// The drawing services with features that can be locked.
class SchiffZeichenDienste : public ZeichenDienste
{
public:
    // A feature counts as free unless its number is in gesperrt, so an empty set leaves every
    // feature free; tests lock a feature by inserting its number and clear the set again
    // afterwards.
    bool IstFunktionFrei(const int& k) const override { return gesperrt.count(k) == 0; }
    // Feature numbers that IstFunktionFrei reports as locked;
    // ComponentLineShowsValuesOnlyWithTheFeatures fills it with 1 for a single call and clears it,
    // so later calls in that test see every feature free.
    std::set<int> gesperrt;
};

// Each test gets its own window, drawing service and ship area; everything the ships draw lands in
// the display list of dienste.pZeichnen, which the helpers below read back by level, sub-layer and
// primitive type.
class CXAreaMblZeichnenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        // The window is created first because the drawing object is handed its raw pointer; both
        // are owned by dienste, which must outlive every draw call in the test.
        dienste.pFenster = std::make_unique<CXSfmlWindow>(800, 600);
        dienste.pZeichnen = std::make_unique<CXZeichnen>(dienste.pFenster.get(), false);
        // The area must know its services before any ship is created through it, since ships draw
        // and post messages through these services.
        a.area.pDienste = &dienste;
        // A field shown 1:1 on the window.
        a.area.SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(800.0, 600.0), CXPunkt(0.0, 0.0), CXPunkt(800.0, 600.0));
        // The view is reset after the geometry is set, so field and screen coordinates match and
        // tests can compare drawn points with world positions such as 400 or 300 directly.
        a.area.SetzeAnsichtZurueck();
    }

    // A pinnace with power plant and engine at the world point.
    CXAreaMbl* Schiff(double x = 400.0, double y = 300.0, int lTyp = 1001)
    {
        // A running counter gives every call its own definition name (PN0, PN1, ...), so a test
        // can create several ships without registering one name twice.
        const std::string name = "PN" + std::to_string(lNummer++);
        CXDefAreaMbl* d = a.NeueDefinition(name.c_str());
        // The definition always gets type 1001; a different lTyp requested by the caller is set on
        // the ship instance afterwards, so a target circle or shipyard still carries a pinnace's
        // parts.
        d->SetzeTyp(1001);
        d->SetzeGroesse(15.9984);
        // The parts filled in here are what later checks of pTreibWerk, pKraftWerk and pDuesen
        // rely on.
        CXDefAreaMbl::FuelleTeile(d);
        a.Registriere(d);
        CXAreaMbl* s = a.Schiff(name.c_str());
        // EXPECT instead of ASSERT because the helper returns a value; a failed lookup is recorded
        // and nullptr returned, and the caller's ASSERT_NE then stops the test.
        EXPECT_NE(s, nullptr);
        if (s == nullptr)
            return nullptr;
        s->lTyp = lTyp;
        s->SetzeOrtMitBild(CXPunkt(x, y));
        // One geometry step after placing, so the position-derived state that drawing reads, such
        // as pkOrg, matches the new point before any test draws; the flame tests rely on pkOrg
        // being at (400, 300).
        s->SchrittGeo(1, 0);
        EXPECT_NE(s->pTreibWerk, nullptr);
        return s;
    }

    // Looks up the level and then the sub-layer without creating either (second argument false); a
    // missing level or sub-layer yields an empty vector, and typ 0 takes every primitive in
    // insertion order, which tests use as drawing order.
    std::vector<const CXZnObjekt*> Objekte(int ebene, int layer, int typ) const
    {
        std::vector<const CXZnObjekt*> v;
        const CXZnEbene* e = dienste.pZeichnen->FindeEbene(ebene, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(layer, false) : nullptr;
        if (l != nullptr)
            for (const CXZnObjekt* o : l->Objekte)
                if (typ == 0 || o->lTyp == typ)
                    v.push_back(o);
        return v;
    }
    // Type codes used for filtering: 4 for lines here, 2 for circles and 7 for texts in the two
    // helpers below.
    std::vector<const CXZnObjekt*> Linien(int ebene, int layer) const { return Objekte(ebene, layer, 4); }
    std::vector<const CXZnObjekt*> Kreise(int ebene, int layer) const { return Objekte(ebene, layer, 2); }
    std::vector<const CXZnObjekt*> Texte(int ebene, int layer) const { return Objekte(ebene, layer, 7); }
    // Draw calls add to the list, so loops over cases clear it first; otherwise counts from the
    // previous case would be added in.
    void Leere() { dienste.pZeichnen->LoescheAlleObjekte(); }

    // Gives an empty string for primitives without text, so callers can compare without checking
    // for null.
    static std::string Text(const CXZnObjekt* o) { return o->pText != nullptr ? o->pText->Std() : std::string(); }

    // Members are built in declaration order and destroyed in reverse, so this context exists
    // before the window and drawing objects in dienste are made and outlives them.
    sf::Context kontext;
    SchiffZeichenDienste dienste;
    // Declared after dienste, whose address SetUp stores in a.area.pDienste; being destroyed
    // first, the area never outlives the services it points to.
    SchiffArea a;
    // Counter behind the unique definition names handed out by Schiff.
    int lNummer = 0;
};

// ---------------------------------------------------------------- flame

TEST_F(CXAreaMblZeichnenTest, FlameColoursAndStyleFollowTheStrength)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    struct Fall
    {
        double x;
        int haupt, seite, stil;
    };
    // Each row is a flame strength with the expected main and side colours and the outer segments'
    // style; 0.3 and 0.30001 pin the first boundary to strictly above 0.3, and 0.0 gives the same
    // row as 0.3, so the lowest band reaches down to zero.
    const Fall faelle[] = {{0.3, 222, 177, 1}, {0.30001, 242, 193, 2}, {0.5, 242, 193, 2}, {0.6, 217, 169, 3},
                           {0.8, 227, 185, 3}, {0.95, 232, 237, 4},    {1.2, 253, 255, 5}, {0.0, 222, 177, 1}};
    for (const Fall& f : faelle)
    {
        Leere();
        tw->dFlammenStaerke = f.x;
        // The arguments are level 500, sub-layer 2400, inner style 127, paused, the ship's origin,
        // angle 0 and scale 1; drawing paused keeps particles out of this check.
        tw->ZeichneFlamme(500, 2400, 127, true, s->pkOrg, 0.0, 1.0, true);
        const auto l = Linien(500, 2400);
        // Three flames of two segments each: entries 0 and 1 are the main flame, 2 to 5 the side
        // flames, which the loop below indexes as 2i and 2i + 1.
        ASSERT_EQ(l.size(), 6u) << f.x;
        // Main flame, then the two side flames: an inner segment in the
        // sub-layer's second colour, the outer one in the table's style.
        const int farbe[3] = {f.haupt, f.seite, f.seite};
        // The inner segment of each flame takes the style passed in (127) and second colour 2; the
        // outer segment takes second colour 3 and the style of the strength band.
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(l[2 * i]->ucFarbe1, farbe[i]) << f.x;
            EXPECT_EQ(l[2 * i]->ucFarbe2, 2) << f.x;
            EXPECT_EQ(l[2 * i]->ucStil, 127) << f.x;
            EXPECT_EQ(l[2 * i + 1]->ucFarbe1, farbe[i]) << f.x;
            EXPECT_EQ(l[2 * i + 1]->ucFarbe2, 3) << f.x;
            EXPECT_EQ(l[2 * i + 1]->ucStil, f.stil) << f.x;
        }
    }
}

TEST_F(CXAreaMblZeichnenTest, PausedFlameHasItsLengthsBehindTheNozzle)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    // A faint flame of a tiny ship keeps the least length 22.5 x 1.07; the
    // flame points backwards (angle 0 + pi).
    s->dRadius = 0.01;
    tw->dFlammenStaerke = 0.0001;
    // The particle count before the call, compared afterwards to show that a paused flame adds
    // none.
    const std::size_t kugeln = a.Objekte()->lstKug.size();
    tw->ZeichneFlamme(500, 2400, 127, true, s->pkOrg, 0.0, 1.0, true);
    const auto l = Linien(500, 2400);
    ASSERT_EQ(l.size(), 6u);
    const double L = 22.5;
    EXPECT_NEAR(l[0]->pPunkt1->dX, 400.0, 1e-3);
    EXPECT_NEAR(l[0]->pPunkt2->dX, 400.0 - 0.2 * 1.07 * L, 1e-3);
    EXPECT_NEAR(l[1]->pPunkt2->dX, 400.0 - 1.07 * L, 1e-3);
    EXPECT_NEAR(l[1]->pPunkt2->dY, 300.0, 1e-3);
    // A side flame's outer segment reaches (0.87 - 0.214) x 22.5 = 14.76 further back than its own
    // start point, so it is measured from l[3]'s first point, not from the nozzle.
    EXPECT_NEAR(l[3]->pPunkt2->dX, l[3]->pPunkt1->dX - (0.87 - 0.2 * 1.07) * L, 1e-3);
    // Paused: no particles.
    EXPECT_EQ(a.Objekte()->lstKug.size(), kugeln);

    // A strong flame of a real ship: sqrt(x) R 1.5 s.
    Leere();
    s->dRadius = 40.0;
    tw->dFlammenStaerke = 1.0;
    // Angle pi/2 makes the flame point to 3pi/2, so its length shows in Y: with radius 40,
    // strength 1 (square root 1) and scale 2, L2 = 120 and the tip lies 1.07 x 120 = 128.4 above
    // the origin.
    tw->ZeichneFlamme(500, 2400, 127, true, s->pkOrg, gdPi / 2.0, 2.0, true);
    const auto m = Linien(500, 2400);
    ASSERT_EQ(m.size(), 6u);
    const double L2 = 40.0 * 1.5 * 2.0;
    EXPECT_NEAR(m[1]->pPunkt2->dY, m[0]->pPunkt1->dY - 1.07 * L2, 1e-3);
}

TEST_F(CXAreaMblZeichnenTest, LandedShipDrawsNoFlameButBlowsParticlesSideways)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    tw->dFlammenStaerke = 0.8;
    // A positive stream value together with the landing id makes the landed flame blow particles
    // instead of drawing lines.
    tw->dAStromVg = 100.0;
    s->lGelandetAufId = 4242;
    // Unpaused: flicker, six lengths, the landing draws, then the particle
    // draws (u above 57 gives the heavy particle too).
    dienste.Ziehungen({0.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 0.0, 80.0, 90.0, 0.0, 50.0, 50.0});
    const std::size_t kugeln = a.Objekte()->lstKug.size();
    tw->ZeichneFlamme(500, 2400, 127, false, s->pkOrg, 0.0, 1.0, true);
    EXPECT_TRUE(Linien(500, 2400).empty());
    ASSERT_EQ(a.Objekte()->lstKug.size(), kugeln + 2);
    // The loop checks every entry in lstKug, so any particle present before the call must also
    // carry the landing id 4242.
    for (const CXAreaKug* k : a.Objekte()->lstKug)
        EXPECT_EQ(k->lUrheberId, 4242);
}

TEST_F(CXAreaMblZeichnenTest, ShipDrawsAFlamePerNozzleOnlyWhileTheEngineExpels)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    ASSERT_NE(tw->pDuesen, nullptr);
    // One flame is expected per nozzle, so the expected line count below scales with n.
    const std::size_t n = tw->pDuesen->size();
    ASSERT_GT(n, 0u);
    tw->bLaeuft = 1;
    tw->dAstmM = 0.01;
    tw->dFlammenStaerke = 0.6;
    s->Zeichne(true);
    // Six lines per nozzle, the same six the single-flame tests count.
    EXPECT_EQ(Linien(500, 2400).size(), 6 * n);

    struct Fall
    {
        const char* was;
        std::uint8_t flamme, laeuft;
        double astmM;
    };
    // Each case switches off one condition alone (flame flag, engine running, mass expelled) and
    // must suppress every flame line.
    for (const Fall& f :
         {Fall{"flame off", 0, 1, 0.01}, Fall{"engine stopped", 1, 0, 0.01}, Fall{"nothing expelled", 1, 1, 0.0}})
    {
        Leere();
        s->bFlammeAn = f.flamme;
        tw->bLaeuft = f.laeuft;
        tw->dAstmM = f.astmM;
        s->Zeichne(true);
        EXPECT_TRUE(Linien(500, 2400).empty()) << f.was;
    }

    // A destroyed ship draws nothing at all.
    Leere();
    s->bFlammeAn = 1;
    tw->bLaeuft = 1;
    tw->dAstmM = 0.01;
    s->bZerstoert = 1;
    // A destroyed ship reports false from Zeichne and puts nothing at all in the display list, not
    // even the non-flame parts.
    EXPECT_FALSE(s->Zeichne(true));
    EXPECT_EQ(dienste.pZeichnen->lAnzahlObjekte, 0);
    // Cleared so the ship is in its usual state for the fixture's teardown.
    s->bZerstoert = 0;
}

TEST_F(CXAreaMblZeichnenTest, StartGaugeCountsDownOncePerNozzleForThePlayer)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    const int n = static_cast<int>(tw->pDuesen->size());
    tw->bLaeuft = 1;
    tw->dAstmM = 0.01;
    tw->dLeistung = 0.5;
    // The countdown starts at 30; each nozzle that draws the gauge lowers it by one, so the checks
    // below compare against 30 - n.
    tw->lFlammenZaehler = 30;
    s->Zeichne(true);
    EXPECT_EQ(tw->lFlammenZaehler, 30) << "only the player's ship shows the gauge";
    // Level 20, sub-layer 10001 holds the gauge; for a non-player ship it stays empty.
    EXPECT_TRUE(Objekte(20, 10001, 0).empty());

    s->bSpielerMbl = 1;
    s->Zeichne(true);
    EXPECT_EQ(tw->lFlammenZaehler, 30 - n);
    // Per nozzle: two scales of three ticks, a frame and a bar each; fresh
    // (countdown 25 or more) in colour 253.
    const auto striche = Linien(20, 10001);
    // Six tick lines per nozzle, all in colour 253 because the countdown (30 - n) is still at 25
    // or more for a ship with at most five nozzles.
    EXPECT_EQ(striche.size(), static_cast<std::size_t>(6 * n));
    for (const CXZnObjekt* o : striche)
        EXPECT_EQ(o->ucFarbe1, 253);
    // Ten primitives per nozzle: the six ticks plus a frame and a bar for each of the two scales.
    EXPECT_EQ(Objekte(20, 10001, 0).size(), static_cast<std::size_t>(10 * n));

    tw->dLeistung = 1.0;
    const int vorher = tw->lFlammenZaehler;
    s->Zeichne(true);
    // At full power the counter no longer changes, which is how the gauge ends.
    EXPECT_EQ(tw->lFlammenZaehler, vorher) << "full power ends the gauge";
}

// ---------------------------------------------------------------- legs, beam

TEST_F(CXAreaMblZeichnenTest, LandedShipStandsOnLegsFromItsPlant)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    // A landing id is what makes the ship stand on legs; the legs share level 20, sub-layer 10001
    // with the gauge.
    s->lGelandetAufId = 4242;
    s->Zeichne(true);
    const auto linien = Linien(20, 10001);
    const auto kreise = Kreise(20, 10001);
    // Six double lines and seven joints.
    ASSERT_EQ(linien.size(), 12u);
    ASSERT_EQ(kreise.size(), 7u);
    for (const CXZnObjekt* o : linien)
    {
        EXPECT_EQ(o->ucFarbe1, 217);
        EXPECT_EQ(o->ucFarbe2, 0);
    }
    // Joint radius in whole pixels, truncated: a ship of radius 40 at scale 1 would give 4 for the
    // first joint and 2 for the second.
    const int w = static_cast<int>(s->dRadius * 0.1 * s->dBildMassstab);
    // The foot point is the plant's first cell, turned with the ship.
    ASSERT_NE(s->pKraftWerk->pZellen, nullptr);
    CXPunkt C(s->pKraftWerk->pZellen->front()->dX, s->pKraftWerk->pZellen->front()->dY);
    // The foot point is the plant's first cell turned by the ship's angle about pkOrg, the same
    // turn the drawing applies.
    C.DreheRelativ(s->dWinkel, s->pkOrg);
    EXPECT_NEAR(kreise[0]->pPunkt1->dX, C.dX, 1e-6);
    EXPECT_NEAR(kreise[0]->pPunkt1->dY, C.dY, 1e-6);
    EXPECT_EQ(kreise[0]->lRadius, w);
    EXPECT_EQ(kreise[1]->lRadius, w / 2);
    EXPECT_EQ(kreise[0]->ucFarbe1, 177);
    EXPECT_EQ(kreise[0]->ucFarbe2, 217);
    // The foot of each leg lies r further in direction pi from its knee.
    EXPECT_NEAR(kreise[3]->pPunkt1->Abstand(*kreise[2]->pPunkt1), s->dRadius, 1e-6);

    // With a single nozzle the legs spread at -3pi/4 and +3pi/4.
    Leere();
    s->dWinkel = 0.0;
    TeilPunkte* pDuesen = s->pTreibWerk->pDuesen;
    TeilPunkte eine{pDuesen->front()};
    // The one-nozzle list is a local, so the engine's own list is put back right after the draw,
    // before the local goes out of scope.
    s->pTreibWerk->pDuesen = &eine;
    s->Zeichne(true);
    s->pTreibWerk->pDuesen = pDuesen;
    const auto k2 = Kreise(20, 10001);
    ASSERT_EQ(k2.size(), 7u);
    CXPunkt C2(s->pKraftWerk->pZellen->front()->dX, s->pKraftWerk->pZellen->front()->dY);
    C2.DreheRelativ(0.0, s->pkOrg);
    CXPunkt B1(C2);
    // With one nozzle the first leg's knee lies r / 2 from the foot point at -3pi/4, which the
    // second joint must match.
    B1.BewegePolar(-3.0 * gdPi / 4.0, s->dRadius / 2.0);
    EXPECT_NEAR(k2[1]->pPunkt1->dX, B1.dX, 1e-6);
    EXPECT_NEAR(k2[1]->pPunkt1->dY, B1.dY, 1e-6);

    // Without an engine there are no legs.
    Leere();
    CXAreaMblTreibWerk* tw = s->pTreibWerk;
    // The same swap pattern with the engine pointer; drawing without an engine must leave the
    // legs' sub-layer empty.
    s->pTreibWerk = nullptr;
    s->Zeichne(true);
    s->pTreibWerk = tw;
    EXPECT_TRUE(Objekte(20, 10001, 0).empty());
}

TEST_F(CXAreaMblZeichnenTest, BeamZigzagStepsAndTangents)
{
    CXAreaMbl* s = Schiff(100.0, 300.0);
    ASSERT_NE(s, nullptr);
    struct Fall
    {
        double abstand, radius;
        std::size_t striche, tangenten;
    };
    // 150 apart: n = 10 (9 + 8 strokes); 165 apart: n = 11 raised to 12
    // (11 + 10). Within the ring's reach no tangents are drawn.
    for (const Fall& f : {Fall{150.0, 2.0, 17, 2}, Fall{165.0, 2.0, 21, 2}, Fall{150.0, 200.0, 17, 0}})
    {
        CXAreaMbl* o = Schiff(100.0 + f.abstand, 300.0);
        ASSERT_NE(o, nullptr);
        o->dAnzeigeRadius = f.radius;
        Leere();
        s->ZeichneTraktorStrahl(s, o);
        std::size_t striche = 0, tangenten = 0;
        for (const CXZnObjekt* l : Linien(20, 10001))
        {
            // Zigzag strokes and tangents are told apart only by colour (37 and 177), so a change
            // to either colour would silently break the counts.
            striche += l->ucFarbe1 == 37;
            tangenten += l->ucFarbe1 == 177;
        }
        EXPECT_EQ(striche, f.striche) << f.abstand << " " << f.radius;
        EXPECT_EQ(tangenten, f.tangenten) << f.abstand << " " << f.radius;
        // The body ring and the outer ring around it are always there.
        const auto k = Kreise(20, 10001);
        ASSERT_GE(k.size(), 2u);
        EXPECT_EQ(k[0]->ucFarbe1, 222);
        // The first circle is the body ring, centred on the target ship's position.
        EXPECT_NEAR(k[0]->pPunkt1->dX, 100.0 + f.abstand, 1e-9);
        // The target is destroyed after each case so the next case's new target is the only one at
        // its distance.
        o->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblZeichnenTest, BeamDrawsItsCirclesThenTheTangentsThenTheZigzag)
{
    // Insertion order is drawing order in one sub-layer: the tangent lines
    // lie over every circle, and the zigzag over the tangent lines.
    a.area.dMassstab = 2.0;
    CXAreaMbl* s = Schiff(100.0, 300.0);
    CXAreaMbl* o = Schiff(200.0, 300.0);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(o, nullptr);
    o->dAnzeigeRadius = 6.0;
    Leere();
    s->ZeichneTraktorStrahl(s, o);
    const auto alle = Objekte(20, 10001, 0);
    std::size_t kreise = 0, tangenten = 0, striche = 0;
    // The first-index trackers start at the list size so std::min can lower them; the ASSERTs
    // below catch a list without tangents or strokes.
    std::size_t letzterKreis = 0, ersteTangente = alle.size(), letzteTangente = 0, ersterStrich = alle.size();
    for (std::size_t i = 0; i < alle.size(); ++i)
    {
        const CXZnObjekt* z = alle[i];
        if (z->lTyp == 2)
        {
            ++kreise;
            letzterKreis = i;
        }
        else if (z->lTyp == 4 && z->ucFarbe1 == 177)
        {
            ++tangenten;
            ersteTangente = std::min(ersteTangente, i);
            letzteTangente = i;
        }
        else if (z->lTyp == 4 && z->ucFarbe1 == 37)
        {
            ++striche;
            ersterStrich = std::min(ersterStrich, i);
        }
    }
    // Two rings around the body, P, Q, Q', P', four ring points and H.
    EXPECT_EQ(kreise, 11u);
    ASSERT_EQ(tangenten, 2u);
    ASSERT_GT(striche, 0u);
    EXPECT_LT(letzterKreis, ersteTangente);
    EXPECT_LT(letzteTangente, ersterStrich);
    a.area.dMassstab = 1.0;
}

TEST_F(CXAreaMblZeichnenTest, TractorCostsTheBatteryAndLetsGoWhenItCannotPay)
{
    CXAreaMbl* s = Schiff(300.0, 300.0);
    CXAreaMbl* o = Schiff(420.0, 300.0);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(o, nullptr);
    s->bSpielerMbl = 1;
    // The sixth argument 1 asks for a tractor coupling, which the checks on bTraktor confirm.
    s->KoppleAn(o, 0, 0, 0, 0, 1, 1.0);
    ASSERT_NE(s->pKoppelung, nullptr);
    ASSERT_EQ(s->pKoppelung->bTraktor, 1);
    CXAreaMblKraftWerk* kw = s->FindeKraftWerk();
    ASSERT_NE(kw, nullptr);
    // The charge per frame is the target's mass over 2c; the battery is loaded with ten frames'
    // worth.
    const double kosten = o->dMasse / (2.0 * a->dC);
    ASSERT_GT(kosten, 0.0);
    kw->dLadung = 10.0 * kosten;
    const double vorher = kw->dLadung;
    // The battery loses more than the charge: it is divided by the battery efficiency, e.g. a
    // charge of 2 at efficiency 0.8 takes 2.5.
    const double abzug = kosten / kw->dAkkuWirkgGrd;

    // Unpaused drawing pays for the beam once.
    s->Zeichne(false);
    EXPECT_NEAR(kw->dLadung, vorher - abzug, 1e-9 * vorher);
    EXPECT_FALSE(Linien(20, 10001).empty()) << "the beam is drawn";

    // Paused: drawn, but free.
    Leere();
    s->Zeichne(true);
    // The paused frame draws the beam again without charging, so the battery still holds the value
    // after the first payment.
    EXPECT_NEAR(kw->dLadung, vorher - abzug, 1e-9 * vorher);
    EXPECT_FALSE(Linien(20, 10001).empty());

    // A battery that cannot pay lets go, paused or not.
    Leere();
    // Half a frame's cost cannot be paid; the coupling is dropped even though this frame is
    // paused, and no beam is drawn.
    kw->dLadung = 0.5 * kosten;
    s->Zeichne(true);
    EXPECT_EQ(s->pKoppelung, nullptr);
    EXPECT_TRUE(Linien(20, 10001).empty());
    bool gemeldet = false;
    for (const CXString* z : dienste.info.lstMeldungen)
        gemeldet = gemeldet || *z == CXString("Traktor: AkkuEnergie nicht ausreichend .. Traktor gelöst!");
    EXPECT_TRUE(gemeldet);
}

TEST_F(CXAreaMblZeichnenTest, DockingDisplayEndsWhenThePartnerHasGone)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    s->bSpielerMbl = 1;
    s->bAngedockt = 1;
    // Id 1 names a partner that the display treats as gone; drawing then clears both the partner
    // id and the docked flag.
    s->lAndockPartnerId = 1;
    s->Zeichne(true);
    EXPECT_EQ(s->lAndockPartnerId, 0);
    EXPECT_EQ(s->bAngedockt, 0);
}

TEST_F(CXAreaMblZeichnenTest, CoupledTurretTurnsWithItsOwnerUnlessBusy)
{
    struct Fall
    {
        const char* was;
        int typ;
        std::int32_t halten, ziel;
        bool dreht;
    };
    // Types 1028 to 1033 turn with their owner and 1027 does not; a running hold time or the
    // turret's own target stops the turn even for a turret type.
    const Fall faelle[] = {{"turret", 1028, 0, 0, true},
                           {"last turret type", 1033, 0, 0, true},
                           {"not a turret", 1027, 0, 0, false},
                           {"holding", 1030, 5, 0, false},
                           {"own target", 1030, 0, 77, false}};
    for (const Fall& f : faelle)
    {
        CXAreaMbl* herr = Schiff(300.0, 300.0);
        CXAreaMbl* turm = Schiff(330.0, 300.0, f.typ);
        ASSERT_NE(herr, nullptr);
        ASSERT_NE(turm, nullptr);
        // The second argument 1 makes the owner the turret's coupling master, which the next check
        // confirms.
        herr->KoppleAn(turm, 1, 0, 0, 0, 0, 1.0);
        ASSERT_EQ(turm->pKoppelHerr, herr) << f.was;
        herr->dWinkel = 1.0;
        turm->dWinkel = 0.0;
        // The turn step per frame; with owner angle 1 and turret angle 0, one unpaused draw must
        // move the turret above 0 but below 1.
        turm->dDrehDx = 0.01;
        turm->lAnzeigeZeit = f.halten;
        turm->lFeuerZielId = f.ziel;
        turm->Zeichne(false);
        EXPECT_EQ(turm->dWinkel > 0.0, f.dreht) << f.was;
        if (f.dreht)
        {
            EXPECT_LT(turm->dWinkel, 1.0) << f.was << ": one step a frame";
        }
        // The coupling is released before both ships are destroyed, so the next case starts with a
        // fresh, uncoupled pair.
        herr->LoeseKoppelung();
        herr->SetzeZerstoert(true);
        turm->SetzeZerstoert(true);
    }
}

// ---------------------------------------------------------------- tractor

class CXAreaMblTraktorTest : public CXAreaMblZeichnenTest
{
protected:
    // A ship of radius 10 with a tractor bay at (300, 300) and an asteroid of
    // radius 30 on its right: grip 55, outer ring 110.
    void Baue(const double& abstand, const char* bucht = "traktor")
    {
        schiff = Schiff(300.0, 300.0);
        ASSERT_NE(schiff, nullptr);
        schiff->dRadius = 10.0;
        // The fixture replaces the weapons with an empty set whose bay name alone decides whether
        // a tractor may be used.
        delete schiff->pWaffen;
        schiff->pWaffen = new CXAreaMblWaffen();
        schiff->pWaffen->pSchiff = schiff;
        schiff->pWaffen->sBuchtName = bucht;
        // An asteroid of radius 30, checked to be type 0 and to have mass, since both the charge
        // and the battery rule depend on its mass.
        stein = new CXAreaGrv(a.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
        stein->dRadius = 30.0;
        stein->SetzeOrtMitBild(CXPunkt(300.0 + abstand, 300.0));
        stein->SchrittGeo(1, 0);
        ASSERT_EQ(stein->Typ(), 0);
        ASSERT_GT(stein->dMasse, 0.0);
        kw = schiff->FindeKraftWerk();
        ASSERT_NE(kw, nullptr);
        // Twice the mass is enough to grab; a battery equal to the mass is refused in the cases
        // below.
        kw->dLadung = 2.0 * stein->dMasse;
        schiff->ErzeugeNaheObjekte();
        // Tractor checks read the asteroid and its distance from this near-objects slot rather
        // than from positions, so setting the slot to id 0 later leaves nothing in reach.
        schiff->pNaheObjekte->SetzePlatz(CXNaheObjekte::Asteroid, static_cast<std::int32_t>(stein->Id()), abstand, 0.0);
    }

    // Only the range is kept for the tests; grip, outer ring, speed limits and energy are
    // discarded.
    bool Pruefe()
    {
        double griff = 0.0, weite = 0.0, aussen = 0.0, maxRel = 0.0, rel = 0.0, energie = 0.0;
        const bool b = schiff->PruefeTraktor(stein, griff, weite, aussen, maxRel, rel, energie);
        dWeite = weite;
        return b;
    }

    int Meldungen(const char* text) const
    {
        int n = 0;
        for (const CXString* z : dienste.info.lstMeldungen)
            n += *z == CXString(text);
        return n;
    }

    CXAreaMbl* schiff = nullptr;
    CXAreaGrv* stein = nullptr;
    CXAreaMblKraftWerk* kw = nullptr;
    double dWeite = 0.0;
};

TEST_F(CXAreaMblTraktorTest, GrabNeedsRangeSpeedBatteryAndATractorBay)
{
    struct Fall
    {
        const char* was;
        double abstand, tempo, ladungFaktor;
        const char* bucht;
        std::int32_t pause;
        bool moeglich;
        double weite;
    };
    // maxRel = 2 x 0.001 c = 0.6.
    const Fall faelle[] = {
        {"at rest inside the range", 100.0, 0.0, 2.0, "traktor", 0, true, 110.0},
        {"at the grip distance", 55.0, 0.0, 2.0, "TRAKTOR", 0, false, 110.0},
        {"beyond twice the grip", 111.0, 0.0, 2.0, "Traktor", 0, false, 110.0},
        {"at maxRel the range is the grip", 56.0, 0.6, 2.0, "traktor", 0, false, 55.0},
        {"half maxRel", 80.0, 0.3, 2.0, "traktor", 0, true, 82.5},
        {"above maxRel", 56.0, 0.7, 2.0, "traktor", 0, false, 55.0},
        {"battery equal to the mass", 100.0, 0.0, 1.0, "traktor", 0, false, 110.0},
        {"hold-off running", 100.0, 0.0, 2.0, "traktor", 5, false, 110.0},
        {"a weapon bay", 100.0, 0.0, 2.0, "WaffenWerk", 0, false, 0.0},
    };
    for (const Fall& f : faelle)
    {
        Baue(f.abstand, f.bucht);
        stein->SetzeGeschwindigkeit(f.tempo);
        stein->dRichtung = 0.0;
        kw->dLadung = f.ladungFaktor * stein->dMasse;
        // A positive hold-off blocks the grab even inside the range.
        schiff->lZielZustand = f.pause;
        EXPECT_EQ(Pruefe(), f.moeglich) << f.was;
        EXPECT_NEAR(dWeite, f.weite, 1e-9) << f.was;
        // Both are destroyed so the next case builds a fresh ship and asteroid.
        schiff->SetzeZerstoert(true);
        stein->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblTraktorTest, RangeRingsAroundTheAsteroid)
{
    Baue(100.0);
    ASSERT_TRUE(Pruefe());
    auto k = Kreise(20, 10001);
    // Three rings on the ship's sub-layer, two at the range 110 and one at the grip 55, with three
    // more on level 10, sub-layer 101.
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0]->lRadius, 110);
    EXPECT_EQ(k[0]->ucFarbe1, 209);
    EXPECT_EQ(k[1]->lRadius, 110);
    EXPECT_EQ(k[2]->lRadius, 55);
    EXPECT_EQ(k[2]->ucFarbe1, 57);
    EXPECT_EQ(Kreise(10, 101).size(), 3u);

    // During the hold-off only the outer ring, in 251.
    Leere();
    // A running hold-off makes the check fail; only the outer ring is drawn, in another colour,
    // and level 10 stays empty.
    schiff->lZielZustand = 10;
    EXPECT_FALSE(Pruefe());
    k = Kreise(20, 10001);
    ASSERT_EQ(k.size(), 1u);
    EXPECT_EQ(k[0]->ucFarbe1, 251);
    EXPECT_TRUE(Kreise(10, 101).empty());
}

TEST_F(CXAreaMblTraktorTest, GuideLineFromTheShipDrawsTheRings)
{
    // From the ship to an asteroid the guide line runs the tractor test;
    // from the asteroid to the ship it does not.
    struct Fall
    {
        bool vomSchiff;
        std::size_t ringe;
    };
    for (const Fall f : {Fall{true, 3}, Fall{false, 0}})
    {
        Baue(100.0);
        Leere();
        // The casts give both branches of the conditional the common type CXMobGeo*, since a ship
        // and an asteroid pointer differ in type.
        CXMobGeo* von = f.vomSchiff ? static_cast<CXMobGeo*>(schiff) : stein;
        CXMobGeo* nach = f.vomSchiff ? static_cast<CXMobGeo*>(stein) : schiff;
        von->ErzeugeLeitLinie(von, nach, 0, 3, 1, 2);
        ASSERT_NE(von->pLeitLinie, nullptr);
        EXPECT_EQ(von->pLeitLinie->Zeichne(a.Zeiger()), 1);
        EXPECT_EQ(Kreise(20, 10001).size(), f.ringe) << f.vomSchiff;
        schiff->SetzeZerstoert(true);
        stein->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblTraktorTest, KeyGrabsReleasesAndHoldsOff)
{
    Baue(100.0);
    const double ladung = kw->dLadung;
    // The first press grabs the asteroid, makes the ship its coupling master and takes charge from
    // the battery.
    schiff->SchalteTraktor();
    ASSERT_NE(schiff->pKoppelung, nullptr);
    EXPECT_EQ(schiff->pKoppelung->bTraktor, 1);
    EXPECT_EQ(stein->pKoppelHerr, schiff);
    EXPECT_LT(kw->dLadung, ladung);

    // The second press releases, starts a hold-off of 100 and posts the deactivation message once.
    schiff->SchalteTraktor();
    EXPECT_EQ(schiff->pKoppelung, nullptr);
    EXPECT_EQ(stein->bGekoppelt, 0);
    EXPECT_EQ(schiff->lZielZustand, 100);
    EXPECT_EQ(Meldungen("Traktor: Traktor: deaktiviert!"), 1);

    // Within the hold-off the key fails.
    schiff->SchalteTraktor();
    EXPECT_EQ(schiff->pKoppelung, nullptr);
    EXPECT_EQ(Meldungen("Traktor: nicht aktiviert!"), 1);

    // Nothing near.
    schiff->pNaheObjekte->SetzePlatz(CXNaheObjekte::Asteroid, 0, 0.0, 0.0);
    schiff->SchalteTraktor();
    EXPECT_EQ(Meldungen("Traktor: Kein Objekt in Traktornähe!"), 1);
}

// ---------------------------------------------------------------- shipyard

class CXAreaMblWerftTest : public CXAreaMblZeichnenTest
{
protected:
    // A shipyard at (0, 300) whose outline's first two points, 50 to either
    // side, are its docking points; and a damaged visitor to its right.
    void Baue(const double& abstand)
    {
        // A wider field from -3000 to 6000 is shown on the 800 x 600 window, so a visitor up to
        // 2000 away still lies inside it.
        a.area.SetzeGeometrie(CXPunkt(-3000.0, -3000.0), CXPunkt(6000.0, 6000.0), CXPunkt(0.0, 0.0),
                              CXPunkt(800.0, 600.0));
        werft = Schiff(0.0, 300.0, CXAreaMbl::klTypWerft);
        besucher = Schiff(50.0 + abstand, 300.0);
        ASSERT_NE(werft, nullptr);
        ASSERT_NE(besucher, nullptr);
        // The generated parts are removed, leaving only the two-point outline whose points at -50
        // and +50 act as docking points.
        werft->LoescheTeile();
        auto* punkte = new CXPkListe::Punkte{new CXPunkt(-50.0, 0.0), new CXPunkt(50.0, 0.0)};
        for (CXPunkt* p : *punkte)
            p->SetzeRadius(10.0);
        ASSERT_TRUE(werft->FuegeUmrissHinzu(new CXPkListe(0, punkte)));
        werft->bWerft = 1;
        werft->dWinkel = 0.0;
        werft->SetzeGeschwindigkeit(0.0);
        besucher->SetzeGeschwindigkeit(0.0);
        // A condition of 0.9998 counts as damaged, while 0.99995 in the next test counts as
        // intact.
        besucher->dZustand = 0.9998;
        besucher->pTreibWerk->bLaeuft = 0;
        werft->ErzeugeNaheObjekte();
        // The shipyard finds its visitor through this near-objects slot, at the given distance.
        werft->pNaheObjekte->SetzePlatz(CXNaheObjekte::Mobil, static_cast<std::int32_t>(besucher->Id()), abstand, 0.0);
    }

    int Meldungen(const char* text) const
    {
        int n = 0;
        for (const CXString* z : dienste.info.lstMeldungen)
            n += *z == CXString(text);
        return n;
    }

    CXAreaMbl* werft = nullptr;
    CXAreaMbl* besucher = nullptr;
};

TEST_F(CXAreaMblWerftTest, NothingForAnIntactOrFarVisitor)
{
    struct Fall
    {
        double abstand, zustand;
        bool bild;
    };
    // Intact at 500 shows nothing; damaged at 500 shows the approach picture but does not dock
    // yet; damaged at 2000 is out of reach and shows nothing.
    for (const Fall& f : {Fall{500.0, 0.99995, false}, Fall{500.0, 0.9998, true}, Fall{2000.0, 0.5, false}})
    {
        Baue(f.abstand);
        besucher->dZustand = f.zustand;
        Leere();
        EXPECT_FALSE(werft->DockeAnWerft(besucher, true));
        EXPECT_EQ(!Objekte(10, 101, 0).empty(), f.bild) << f.abstand << " " << f.zustand;
        werft->SetzeZerstoert(true);
        besucher->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblWerftTest, SpeedWindowWidensBeyond960)
{
    // At 1440 the window is 1.5 x 0.001 c around the shipyard's speed.
    Baue(1440.0);
    // The last text primitive on level 10, sub-layer 101 is the speed window; at 1440 it reads 1.5
    // x 0.1 % = 0.150 % to either side.
    werft->DockeAnWerft(besucher, true);
    std::string text;
    for (const CXZnObjekt* o : Objekte(10, 101, 0))
        if (o->pText != nullptr)
            text = o->pText->Std();
    EXPECT_EQ(text, "-0.150%  *  +0.150%");
}

TEST_F(CXAreaMblWerftTest, RunningEngineIsStoppedBeforeTheManoeuvreStarts)
{
    Baue(750.0);
    besucher->pTreibWerk->bLaeuft = 1;
    besucher->bAngedockt = 1;
    // With the engine running, the shipyard first orders it stopped and clears the docked flag;
    // the manoeuvre does not start yet.
    werft->DockeAnWerft(besucher, false);
    EXPECT_EQ(besucher->bTreibWerkStopp, 1);
    EXPECT_EQ(besucher->bAngedockt, 0);
    EXPECT_EQ(Meldungen("WERFT: Kommander, automatisches Andock-Manöver eingeleitet!"), 0);

    // Once it has stopped the shipyard takes over, with one message per
    // approach.
    besucher->pTreibWerk->bLaeuft = 0;
    werft->DockeAnWerft(besucher, false);
    // Two calls with the engine stopped post the start message only once, because the visitor is
    // already marked docked after the first.
    werft->DockeAnWerft(besucher, false);
    EXPECT_EQ(besucher->bAngedockt, 1);
    EXPECT_EQ(Meldungen("WERFT: Kommander, automatisches Andock-Manöver eingeleitet!"), 1);
}

TEST_F(CXAreaMblWerftTest, PullsTheVisitorInLocksItAndHandsItOver)
{
    Baue(500.0);
    const CXPunkt start = besucher->pkOrg;
    // A paused frame draws but does not move.
    werft->Zeichne(true);
    EXPECT_DOUBLE_EQ(besucher->pkOrg.dX, start.dX);
    EXPECT_FALSE(Objekte(10, 101, 0).empty());

    // Each frame pulls at 0.01 c at least, toward the nearer docking point
    // (50, 300); then the lock holds 25 frames and the docking completes.
    double vorher = besucher->pkOrg.Abstand(CXPunkt(50.0, 300.0));
    int frames = 0;
    bool fertig = false;
    while (!fertig && frames < 2000)
    {
        // The shipyard's drawing counts its hold down.
        werft->Zeichne(false);
        ++frames;
        const double d = besucher->pkOrg.Abstand(CXPunkt(50.0, 300.0));
        // Only frames outside the lock hold (lAnzeigeZeit 0) with the visitor not yet at the point
        // must close the gap by at least 0.01 c.
        if (werft->lAnzeigeZeit == 0 && d > 0.0)
        {
            ASSERT_LE(d, vorher - 0.01 * a->dC + 1e-9) << "frame " << frames;
        }
        vorher = d;
        // The shipyard clears its own bWerft flag when docking completes; the loop is capped at
        // 2000 frames in case it never does.
        fertig = werft->bWerft == 0;
    }
    ASSERT_TRUE(fertig) << "no docking within 2000 frames";
    EXPECT_DOUBLE_EQ(besucher->pkOrg.dX, 50.0);
    EXPECT_DOUBLE_EQ(besucher->pkOrg.dY, 300.0);
    EXPECT_EQ(besucher->bAngedockt, 0);
    // Completion records a pair event with the shipyard as id, the visitor as partner and code 2.
    ASSERT_FALSE(a.Objekte()->lstPaarEreignisse.empty());
    const CXPaarEreignis& e = a.Objekte()->lstPaarEreignisse.back();
    EXPECT_EQ(e.ulId, werft->Id());
    EXPECT_EQ(e.ulPartnerId, besucher->Id());
    EXPECT_EQ(e.lCode, 2);
    EXPECT_EQ(Meldungen("WERFT: Kommander, Andock-Manöver beendet!"), 1);
    EXPECT_EQ(Meldungen("WERFT: Kommander, Reparatur beginnt!"), 1);

    // Closed now: the next visitor is not guided.
    Leere();
    // With bWerft cleared the shipyard no longer guides a visitor and draws nothing.
    EXPECT_FALSE(werft->DockeAnWerft(besucher, false));
    EXPECT_TRUE(Objekte(10, 101, 0).empty());
}

TEST_F(CXAreaMblZeichnenTest, ApproachRingsAndThePausedInfoLabel)
{
    CXAreaMbl* s = Schiff(300.0, 300.0);
    CXAreaMbl* o = Schiff(500.0, 300.0);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(o, nullptr);
    s->sInfo1 = "Aufklarer";
    s->ErzeugeNaheObjekte();
    // The object 200 away sits in the Gravitator slot; the approach rings measure the gap to it.
    s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, static_cast<std::int32_t>(o->Id()), 200.0, 0.0);
    s->bAngedockt = 1;
    s->bSpielerMbl = 1;
    dienste.bStandBild = true;
    // Without a partner: three rings, the first two in 185 and 169.
    s->Zeichne(true);
    // Three approach rings on level 500, sub-layer 2400; the docked flag survives a frame without
    // a partner id.
    auto k = Kreise(500, 2400);
    ASSERT_EQ(k.size(), 3u);
    EXPECT_EQ(k[0]->ucFarbe1, 185);
    EXPECT_EQ(k[1]->ucFarbe1, 169);
    EXPECT_EQ(k[2]->ucFarbe1, 53);
    EXPECT_EQ(s->bAngedockt, 1);
    // The class word beside the ship while paused; level with the object it
    // takes the upper right.
    auto t = Texte(900, 0);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(Text(t[0]), "Aufklarer");
    EXPECT_EQ(t[0]->ucFarbe1, 169);
    EXPECT_EQ(t[0]->ucSchrift, 13);
    // Right of and above the ship, since the object lies level with it.
    EXPECT_GT(t[0]->pPunkt1->dX, 300.0);
    EXPECT_LT(t[0]->pPunkt1->dY, 300.0);

    // With a partner that has gone the display ends; the approach rings of
    // that frame still show the gap to the object.
    Leere();
    s->lAndockPartnerId = 1;
    s->Zeichne(true);
    EXPECT_EQ(s->bAngedockt, 0);
    EXPECT_EQ(s->lAndockPartnerId, 0);

    // Running, the label stays away.
    Leere();
    // Running, the class word is not drawn, while the approach rings are.
    dienste.bStandBild = false;
    s->bAngedockt = 1;
    s->Zeichne(true);
    EXPECT_TRUE(Texte(900, 0).empty());
    EXPECT_EQ(Kreise(500, 2400).size(), 3u);
}

TEST_F(CXAreaMblZeichnenTest, InfoLabelTakesTheSideAwayFromTheOtherPoint)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    s->sInfo1 = "Tanker";
    dienste.bStandBild = true;
    struct Fall
    {
        double bx, by;
        bool rechts, unten;
    };
    const CXPunkt A(400.0, 300.0);
    // The other point lies in one quadrant and the label takes the opposite one, e.g. from (300,
    // 200), upper left, it goes lower right.
    for (const Fall& f : {Fall{300.0, 200.0, true, true}, Fall{500.0, 200.0, false, true},
                          Fall{500.0, 400.0, false, false}, Fall{300.0, 400.0, true, false}})
    {
        Leere();
        s->ZeichneInfoMarke(A, CXPunkt(f.bx, f.by), 20.0);
        const auto t = Texte(900, 0);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->pPunkt1->dX > A.dX, f.rechts) << f.bx << "," << f.by;
        EXPECT_EQ(t[0]->pPunkt1->dY > A.dY, f.unten) << f.bx << "," << f.by;
    }
}

// ---------------------------------------------------------------- labels

TEST_F(CXAreaMblZeichnenTest, WhoGetsALabel)
{
    CXAreaMbl* spieler = Schiff(100.0, 300.0);
    ASSERT_NE(spieler, nullptr);
    spieler->bSpielerMbl = 1;
    struct Fall
    {
        const char* was;
        double abstand;
        std::uint8_t marken, markiert, anzeige1;
        double zustand;
        int typ;
        int erfasstZeit;
        bool label;
    };
    // A label needs a mark with label flags, or damage when marks are off, or nearness to the
    // player; 200 qualifies while 150 and 300 do not. A rocket type or a running radar countdown
    // suppresses it.
    const Fall faelle[] = {
        {"marked, name label", 400.0, 1, 1, 1, 1.0, 1001, 0, true},
        {"marks off, intact", 400.0, 0, 1, 1, 1.0, 1001, 0, false},
        {"marks off, damaged", 400.0, 0, 1, 1, 0.98, 1001, 0, true},
        {"marked without label flags", 400.0, 1, 1, 0, 1.0, 1001, 0, false},
        {"near the player", 200.0, 1, 0, 0, 1.0, 1001, 0, true},
        {"at 150 from the player", 150.0, 1, 0, 0, 1.0, 1001, 0, false},
        {"at 300 from the player", 300.0, 1, 0, 0, 1.0, 1001, 0, false},
        {"a rocket", 200.0, 1, 1, 1, 1.0, 1013, 0, false},
        {"radar countdown running", 200.0, 1, 1, 1, 1.0, 1001, 5, false},
    };
    for (const Fall& f : faelle)
    {
        CXAreaMbl* s = Schiff(100.0 + f.abstand, 300.0, f.typ);
        ASSERT_NE(s, nullptr);
        s->ErzeugeMark();
        ASSERT_NE(s->pMark, nullptr);
        s->pMark->bMarkiert = f.markiert;
        s->pMark->bAnzeige1 = f.anzeige1;
        s->dZustand = f.zustand;
        s->lErfasstZeit = f.erfasstZeit;
        // The area's mark switch is set per case, so a case with marks off sees the damage rule
        // alone.
        a.area.bMarken = f.marken;
        Leere();
        s->Zeichne(true);
        EXPECT_EQ(!Linien(500, 2102).empty(), f.label) << f.was;
        s->SetzeZerstoert(true);
        // Each ship is removed from the store after the case, so the next case's ship is the only
        // one drawn.
        a.Objekte()->EntferneMbl(s->Id());
    }
}

TEST_F(CXAreaMblZeichnenTest, LabelTextsByTheFlags)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    std::uint8_t gezeigt = 1, hervor = 0, e = 0, a4 = 0, a5 = 0;
    struct Fall
    {
        std::uint8_t a1, a2, a3;
        bool komponenten, block;
    };
    for (const Fall& f : {Fall{1, 0, 0, false, false}, Fall{1, 1, 0, true, true}, Fall{0, 1, 1, false, false},
                          Fall{0, 1, 0, false, true}})
    {
        Leere();
        std::uint8_t a1 = f.a1, a2 = f.a2, a3 = f.a3;
        const std::string t = s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e).Std();
        // The component line opens with the plant's tag; without it the text opens with the mass
        // tag instead, so exactly one of the two prefixes must match.
        EXPECT_EQ(t.rfind("\nKw'", 0) == 0, f.komponenten) << t;
        EXPECT_EQ(t.rfind("\nMa(", 0) == 0, !f.komponenten) << t;
        bool block = false;
        for (const CXZnObjekt* o : Texte(500, 2101))
            block = block || Text(o).rfind("Ra(", 0) == 0;
        // The engineering block is a separate text primitive on level 500, sub-layer 2101, found
        // by its leading tag.
        EXPECT_EQ(block, f.block) << int(f.a1) << int(f.a2) << int(f.a3);
    }

    // Nothing at all while not shown, and never for a planet generator.
    Leere();
    std::uint8_t a1 = 1, a2 = 1, a3 = 0, aus = 0;
    // With the shown flag at 0 the text is empty whatever the other flags say.
    EXPECT_TRUE(s->ZeichneStatusText(aus, hervor, a1, a2, a3, a5, a4, e).IsEmpty());
    // A planet generator gives an empty text even with a status set, and draws nothing.
    s->lTyp = CXAreaMbl::klTypPlanetenGenerator;
    s->sStatus = "TWERK";
    EXPECT_TRUE(s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e).IsEmpty());
    EXPECT_EQ(dienste.pZeichnen->lAnzahlObjekte, 0);
}

TEST_F(CXAreaMblZeichnenTest, ComponentLineShowsValuesOnlyWithTheFeatures)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    // Half the tank shows as (50) and a quarter of the battery as (25), both truncated to whole
    // per cent.
    kw->dInhalt = 0.5 * kw->dKapazitaet;
    kw->dLadung = 0.25 * kw->dAkkuKapazitaet;
    std::uint8_t gezeigt = 1, hervor = 0, a1 = 1, a2 = 1, a3 = 0, a4 = 0, a5 = 0, e = 0;
    const std::string kwName = "Kw'" + kw->StoffText(false).Std() + ":";
    const std::string frei = s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e).Std();
    EXPECT_NE(frei.find("\n" + kwName + "\f(222)(50)\f(0) "), std::string::npos) << frei;
    EXPECT_NE(frei.find("\nAk\f(222)(25)\f(0) "), std::string::npos) << frei;
    EXPECT_NE(frei.find("\nTw'"), std::string::npos) << frei;

    // Before feature 1: the plant's bare name, no battery; the engine's
    // string stays complete.
    dienste.gesperrt = {1};
    const std::string gesperrt = s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e).Std();
    EXPECT_EQ(gesperrt.rfind(kwName + "\nTw'", 0), 0u) << gesperrt;
    EXPECT_EQ(gesperrt.find("Ak\f"), std::string::npos) << gesperrt;
    EXPECT_NE(gesperrt.find("Schub(\f(232)"), std::string::npos) << gesperrt;
    dienste.gesperrt.clear();

    // A tank without capacity reads 0 per cent.
    kw->dKapazitaet = 0.0;
    const std::string leer = s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e).Std();
    EXPECT_NE(leer.find(kwName + "\f(222)(0)\f(0) "), std::string::npos) << leer;
}

TEST_F(CXAreaMblZeichnenTest, WeaponCountsColouredByTheAmmunitionLeft)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    delete s->pWaffen;
    s->pWaffen =
        new CXAreaMblWaffen(s, 4.0, 4.0, 1.0, new TeilPunkte{new CXPunkt(1.0, 0.0)}, CXString("WaffenWerk"), nullptr);
    for (int i = 0; i < 2; ++i)
        s->pWaffen->BaueWaffe(0.0, 1, i + 1, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
    const int n = static_cast<int>(s->pWaffen->lWaffen.size());
    ASSERT_EQ(n, 2);
    std::uint8_t gezeigt = 1, hervor = 0, a1 = 1, a2 = 1, a3 = 0, a4 = 0, a5 = 0, e = 0;
    struct Fall
    {
        double geladen, vorrat;
        int farbe;
    };
    // Loaded rounds give one colour, an empty barrel with rounds in store another, and nothing
    // left a third.
    for (const Fall& f : {Fall{2.0, 5.0, 222}, Fall{0.0, 5.0, 41}, Fall{0.0, 0.0, 217}})
    {
        for (CXWaffeKK* w : s->pWaffen->lWaffen)
        {
            w->dGeladen = f.geladen;
            w->dVorrat = f.vorrat;
        }
        const std::string t = s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e).Std();
        char erwartet[96];
        // The expected text is cannons/loaded/stored summed over all cannons, e.g. 2/4/10 for the
        // first case.
        std::snprintf(erwartet, sizeof erwartet, "\nWf'WN:\f(%d)(%d/%d/%d)\f(0) ", f.farbe, n,
                      n * static_cast<int>(f.geladen), n * static_cast<int>(f.vorrat));
        EXPECT_NE(t.find(erwartet), std::string::npos) << t;
    }

    // Drawn in full with every cannon empty, the ship raises the store's
    // event flag 32 (no rounds left); the cannons draw themselves.
    std::uint8_t& keineMunition = a.Objekte()->bEreignis[31];
    keineMunition = 0;
    Leere();
    s->Zeichne(true);
    EXPECT_EQ(keineMunition, 1);
    EXPECT_FALSE(Objekte(500, 2950, 0).empty());
    keineMunition = 0;
    // A single round in one cannon's store is enough to keep the flag down.
    s->pWaffen->lWaffen.front()->dVorrat = 1.0;
    s->Zeichne(true);
    EXPECT_EQ(keineMunition, 0);
}

TEST_F(CXAreaMblZeichnenTest, EngineeringBlockSideAndEMarkBrackets)
{
    std::uint8_t gezeigt = 1, hervor = 0, a1 = 0, a2 = 1, a3 = 0, a4 = 0, a5 = 0, e = 0;
    struct Fall
    {
        double x;
        bool rechts;
    };
    // Moving right: the block goes to the left, unless the ship is within
    // 100 pixels of the left edge.
    for (const Fall& f : {Fall{50.0, true}, Fall{400.0, false}})
    {
        CXAreaMbl* s = Schiff(f.x, 300.0);
        ASSERT_NE(s, nullptr);
        // Speed 1 in direction 0 moves the ship right; the block goes to the left unless that
        // would put it within 100 pixels of the left edge.
        s->SetzeGeschwindigkeit(1.0);
        s->dRichtung = 0.0;
        Leere();
        s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e);
        const auto t = Texte(500, 2101);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0]->pPunkt1->dX > f.x, f.rechts) << f.x;
    }

    CXAreaMbl* s = Schiff(400.0, 300.0);
    ASSERT_NE(s, nullptr);
    s->ErzeugeMark();
    ASSERT_NE(s->pMark, nullptr);
    // Radius 10 at scale 1 fixes the bracket size, which the corner positions below trace.
    s->dRadius = 10.0;
    s->dBildMassstab = 1.0;
    // The name label alone opens the box; no engineering block.
    std::uint8_t eMark = 1, kein = 0, eins = 1;
    Leere();
    s->ZeichneStatusText(gezeigt, hervor, eins, kein, a3, a5, a4, eMark);
    const auto l = Linien(500, 2101);
    // Eight lines: two arms for each of the four corners.
    ASSERT_EQ(l.size(), 8u);
    // Square brackets of size 60 (2 r S + 30 = 50): the first arm runs down
    // from the top-left corner.
    EXPECT_DOUBLE_EQ(l[0]->pPunkt2->dX, 370.0);
    EXPECT_DOUBLE_EQ(l[0]->pPunkt2->dY, 270.0);
    EXPECT_DOUBLE_EQ(l[0]->pPunkt1->dY, 290.0);
    // With the Z-mark they stand on their tips: the left tip at 60 / sqrt 2.
    s->pMark->bZMark = 1;
    Leere();
    s->ZeichneStatusText(gezeigt, hervor, eins, kein, a3, a5, a4, eMark);
    const auto z = Linien(500, 2101);
    ASSERT_EQ(z.size(), 8u);
    // Standing on their tips, the left tip lies on the centre line at 400 - 60 / sqrt 2, about
    // 357.57.
    EXPECT_NEAR(z[0]->pPunkt2->dX, 400.0 - 60.0 / std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(z[0]->pPunkt2->dY, 300.0, 1e-9);
}

// ---------------------------------------------------------------- target circles

TEST_F(CXAreaMblZeichnenTest, TargetCircleColoursByRoleAndState)
{
    struct Fall
    {
        const char* code;
        std::uint8_t aktiv, erledigt;
        int linie, fuellung, stil;
        std::size_t kreise;
    };
    // Prefixes are matched without regard to case: BONUS(7) and bonus( count as bonus codes, while
    // bonu(3) and bonu(s fall back to the zone colours, and TELEPORT without the leading
    // underscore does too.
    const Fall faelle[] = {
        {"ZONE", 1, 0, 242, 3, 4, 1},         {"ZONE", 0, 0, 251, 3, 1, 1},
        {"ZONE", 1, 1, 45, 3, 0, 2},          {"bonus(25)", 1, 0, 53, 222, 0, 1},
        {"BONUS(7)", 0, 0, 192, 38, 0, 1},    {"bonus(25)", 1, 1, 41, 201, 0, 2},
        {"bonu(3)", 1, 0, 242, 3, 4, 1},      {"bonus(", 0, 0, 192, 38, 0, 1},
        {"bonu(s", 0, 0, 251, 3, 1, 1},       {"_FALLE_TELEPORT", 1, 0, 193, 37, 0, 1},
        {"_falle_STOPP", 1, 1, 94, 19, 0, 2}, {"_falle", 0, 0, 34, 118, 0, 1},
        {"TELEPORT", 1, 0, 242, 3, 4, 1},
    };
    for (const Fall& f : faelle)
    {
        CXAreaMbl* s = Schiff(400.0, 300.0, CXAreaMbl::klTypZielKreis);
        ASSERT_NE(s, nullptr);
        s->dBildMassstab = 1.0;
        s->sKurzName = f.code;
        s->bAktiv = f.aktiv;
        s->bWerft = f.erledigt;
        // A pulse radius of -1 means no label is drawn, so only the circles are counted.
        s->dPulsRadius = -1.0;
        Leere();
        s->pEigen->ZeichneZielKreis();
        const auto k = Kreise(s->lEbene, 2000);
        ASSERT_EQ(k.size(), f.kreise) << f.code;
        for (const CXZnObjekt* o : k)
        {
            EXPECT_EQ(o->ucFarbe1, f.linie) << f.code;
            EXPECT_EQ(o->ucFarbe2, f.fuellung) << f.code;
            EXPECT_EQ(o->ucStil, f.stil) << f.code;
        }
        // Circle radii are whole pixels, truncated from the ship's radius; a done target adds a
        // second circle at 0.95 of it.
        EXPECT_EQ(k[0]->lRadius, static_cast<int>(s->dRadius)) << f.code;
        if (f.kreise == 2)
        {
            EXPECT_EQ(k[1]->lRadius, static_cast<int>(0.95 * s->dRadius)) << f.code;
        }
        EXPECT_TRUE(Texte(s->lEbene, 2000).empty()) << "pulse radius -1: no label";
        s->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblZeichnenTest, TargetCircleLabelsOverridesAndScale)
{
    CXAreaMbl* s = Schiff(400.0, 300.0, CXAreaMbl::klTypZielKreis);
    ASSERT_NE(s, nullptr);
    s->dBildMassstab = 1.0;
    s->bAktiv = 1;
    s->sKurzName = "bonus(25)";
    s->pEigen->ZeichneZielKreis();
    auto t = Texte(s->lEbene, 2000);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(Text(t[0]), "25");
    EXPECT_EQ(t[0]->ucSchrift, 13);
    EXPECT_EQ(t[0]->ucFarbe1, 53);

    // Colour overrides of the info texts: the line and a disc below.
    Leere();
    // The info texts override colours: FrbNr sets the line colour, and FlgNr adds a disc on level
    // 10, sub-layer 101 with line and fill in that colour.
    s->sInfo1 = "FrbNr:200";
    s->sInfo2 = "FlgNr:77";
    s->pEigen->ZeichneZielKreis();
    ASSERT_EQ(Kreise(s->lEbene, 2000).size(), 1u);
    EXPECT_EQ(Kreise(s->lEbene, 2000)[0]->ucFarbe1, 200);
    ASSERT_EQ(Kreise(10, 101).size(), 1u);
    EXPECT_EQ(Kreise(10, 101)[0]->ucFarbe1, 77);
    EXPECT_EQ(Kreise(10, 101)[0]->ucFarbe2, 77);

    // k = 0.25: no label; k = 0.2: no disc either; the circle stays.
    for (double k : {0.25, 0.2})
    {
        Leere();
        a.area.dMassstab = k;
        s->pEigen->ZeichneZielKreis();
        EXPECT_TRUE(Texte(s->lEbene, 2000).empty()) << k;
        EXPECT_EQ(Kreise(10, 101).size(), k > 0.2 ? 1u : 0u) << k;
        EXPECT_EQ(Kreise(s->lEbene, 2000).size(), 1u) << k;
    }
    // Scale and info texts are reset so the code cases below see the plain colours.
    a.area.dMassstab = 1.0;
    s->sInfo1 = "";
    s->sInfo2 = "";

    // Codes between "__": the word before the first ".", a "?" until done,
    // a lone "*" in big type 9 pixels lower once done.
    struct Fall
    {
        const char* code;
        std::uint8_t aktiv, erledigt;
        const char* text;
        int schrift, farbe;
    };
    const Fall faelle[] = {{"__Name.x__", 1, 0, "Name", 13, 222},
                           {"__?Name.x__", 0, 0, "?", 9, 253},
                           {"__?Name.x__", 1, 1, "Name", 40, 255},
                           {"__x__", 1, 1, "x", 40, 255},
                           {"__*__", 1, 1, "*", 40, 255}};
    double yOhneStern = 0.0;
    for (const Fall& f : faelle)
    {
        Leere();
        s->sKurzName = f.code;
        s->bAktiv = f.aktiv;
        s->bWerft = f.erledigt;
        s->pEigen->ZeichneZielKreis();
        const auto tt = Objekte(s->lEbene, 2000, 0);
        const CXZnObjekt* text = nullptr;
        for (const CXZnObjekt* o : tt)
            if (o->pText != nullptr)
                text = o;
        ASSERT_NE(text, nullptr) << f.code;
        EXPECT_EQ(Text(text), f.text) << f.code;
        EXPECT_EQ(text->ucSchrift, f.schrift) << f.code;
        EXPECT_EQ(text->ucFarbe1, f.farbe) << f.code;
        // The __x__ case must come before __*__ in the table, since the star's Y is compared with
        // the height stored here.
        if (std::string(f.code) == "__x__")
        {
            yOhneStern = text->pPunkt1->dY;
        }
        else if (std::string(f.code) == "__*__")
        {
            EXPECT_DOUBLE_EQ(text->pPunkt1->dY, yOhneStern + 9.0);
        }
    }
    // Other codes that begin with "_" have no label.
    Leere();
    s->sKurzName = "_Name";
    s->pEigen->ZeichneZielKreis();
    for (const CXZnObjekt* o : Objekte(s->lEbene, 2000, 0))
        EXPECT_EQ(o->pText, nullptr);
}

TEST_F(CXAreaMblZeichnenTest, PlainZoneRingPulsesBetweenATenthAndTheRadius)
{
    struct Fall
    {
        double radius, schritt;
    };
    for (const Fall& f : {Fall{100.0, 2.0}, Fall{1000.0, 7.5}})
    {
        CXAreaMbl* s = Schiff(400.0, 300.0, CXAreaMbl::klTypZielKreis);
        ASSERT_NE(s, nullptr);
        s->dRadius = f.radius;
        s->dBildMassstab = 1.0;
        s->sKurzName = "ZONE";
        s->bAktiv = 1;
        // A new zone starts at pulse radius 1; the first draw sets it to a tenth of the radius
        // plus one step, e.g. 10 + 2 = 12 for radius 100, or 100 + 7.5 = 107.5 for radius 1000.
        ASSERT_DOUBLE_EQ(s->dPulsRadius, 1.0);
        Leere();
        s->pEigen->ZeichneZielKreis();
        EXPECT_DOUBLE_EQ(s->dPulsRadius, 0.1 * f.radius + f.schritt);
        EXPECT_EQ(s->bPulsSchrumpft, 0);
        // The ring: colour 173 at the pulse radius.
        const auto k = Kreise(s->lEbene, 2000);
        ASSERT_EQ(k.size(), 2u);
        EXPECT_EQ(k[1]->ucFarbe1, 173);
        EXPECT_EQ(k[1]->lRadius, static_cast<int>(0.1 * f.radius + f.schritt));

        // Up to the radius, then down below a tenth, then up again; a
        // bounded number of frames.
        double groesste = 0.0, kleinste = f.radius;
        int wenden = 0;
        std::uint8_t richtung = 0;
        // Counts direction changes of the pulse until three have happened, capped at 2000 frames.
        for (int i = 0; i < 2000 && wenden < 3; ++i)
        {
            s->pEigen->ZeichneZielKreis();
            groesste = std::max(groesste, s->dPulsRadius);
            kleinste = std::min(kleinste, s->dPulsRadius);
            if (s->bPulsSchrumpft != richtung)
                ++wenden, richtung = s->bPulsSchrumpft;
        }
        EXPECT_EQ(wenden, 3) << f.radius;
        // The pulse reaches the radius exactly and turns at a tenth minus one step: 8 for radius
        // 100, 92.5 for radius 1000.
        EXPECT_DOUBLE_EQ(groesste, f.radius) << f.radius;
        EXPECT_DOUBLE_EQ(kleinste, 0.1 * f.radius - f.schritt) << f.radius;
        Leere();

        // Held by the border check: the ring keeps its place.
        const double d = s->dPulsRadius;
        // With the radius held fixed a draw leaves the pulse radius unchanged.
        s->bAnzeigeRadiusFest = 1;
        s->pEigen->ZeichneZielKreis();
        EXPECT_DOUBLE_EQ(s->dPulsRadius, d);
        s->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaMblZeichnenTest, RocketIndicatorOfThePlayersShip)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    s->dBildMassstab = 1.0;
    // Area scale 2 doubles the indicator ring: int(1.35 x 2 x r).
    a.area.dMassstab = 2.0;
    struct Fall
    {
        std::uint8_t spieler;
        int raketen, sperre;
        int farbe;
    };
    // One rocket, several rockets and a launch lock each give their own colour; a non-player ship
    // or an empty magazine draws neither ring nor label.
    for (const Fall& f :
         {Fall{1, 1, 0, 37}, Fall{1, 3, 0, 49}, Fall{1, 2, 10, 217}, Fall{0, 3, 0, 0}, Fall{1, 0, 0, 0}})
    {
        Leere();
        s->bSpielerMbl = f.spieler;
        s->lRaketen = f.raketen;
        s->lStartZeit = f.sperre;
        s->pEigen->ZeichneZielKreis();
        const auto k = Kreise(s->lEbene, 2000);
        const auto t = Texte(s->lEbene, 2000);
        if (f.farbe == 0)
        {
            EXPECT_TRUE(k.empty() && t.empty()) << f.raketen;
            continue;
        }
        ASSERT_EQ(k.size(), 1u);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(k[0]->ucFarbe1, f.farbe);
        EXPECT_EQ(k[0]->lRadius, static_cast<int>(1.35 * 2.0 * s->dRadius));
        EXPECT_EQ(t[0]->ucFarbe1, f.farbe);
        EXPECT_EQ(Text(t[0]), "R(" + std::to_string(f.raketen) + ")");
        EXPECT_EQ(t[0]->ucSchrift, 13);
    }
}

TEST_F(CXAreaMblZeichnenTest, JumpDisplaysOnlyForThePlayerAndNotInTheReducedDisplay)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    auto* sprung = new CXSprung();
    sprung->pMbl = s;
    // The primitives of the reference-point marker's place, with or
    // without the jump record.
    auto anzahl = [&](bool mitSprung)
    {
        Leere();
        s->pSprung = mitSprung ? sprung : nullptr;
        s->Zeichne(true);
        return Objekte(500, 2200, 0).size();
    };
    struct Fall
    {
        const char* was;
        std::uint8_t spieler, reduziert;
        std::size_t marker;
    };
    // The unarmed record draws its marker alone: two circles, three lines.
    for (const Fall& f :
         {Fall{"player", 1, 0, 5}, Fall{"player, reduced display", 1, 1, 0}, Fall{"other ship", 0, 0, 0}})
    {
        s->bSpielerMbl = f.spieler;
        a.area.bReduzierteAnzeige = f.reduziert;
        const std::size_t ohne = anzahl(false);
        // The player's ship outside the reduced display gains five primitives, two circles and
        // three lines; other cases gain none.
        EXPECT_EQ(anzahl(true), ohne + f.marker) << f.was;
    }
    // Armed, the status text appears under the player's ship, and the
    // reduced display suppresses it too.
    sprung->bScharf = 1;
    s->bSpielerMbl = 1;
    for (const std::uint8_t reduziert : {0, 1})
    {
        a.area.bReduzierteAnzeige = reduziert;
        anzahl(true);
        EXPECT_EQ(Texte(200, 109).size(), reduziert == 0 ? 1u : 0u) << static_cast<int>(reduziert);
    }
    a.area.bReduzierteAnzeige = 0;
    s->pSprung = sprung;
}

TEST_F(CXAreaMblZeichnenTest, RocketsOnTheirLaunchSides)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    s->dBildMassstab = 1.0;
    s->dWinkel = 0.0;
    struct Fall
    {
        int links, rechts, raketen, sperre;
        std::uint8_t linie, fuellung;
    };
    // Ramps on both sides with rockets in stock, the same under a launch lock, ramps without
    // rockets, and no ramps at all; each case has its own line and fill colours.
    for (const Fall& f :
         {Fall{1, 4, 5, 0, 49, 49}, Fall{1, 4, 5, 7, 217, 2}, Fall{2, 0, 0, 0, 37, 37}, Fall{0, 0, 0, 0, 0, 0}})
    {
        Leere();
        s->lRampen1 = f.links;
        s->lRampen2 = f.rechts;
        s->lRaketen = f.raketen;
        s->lStartZeit = f.sperre;
        s->pEigen->ZeichneZielKreis();
        const auto k = Kreise(s->lEbene, 2900);
        const auto d = Objekte(s->lEbene, 2900, 9);
        const std::size_t n = static_cast<std::size_t>(f.links + f.rechts);
        // Each rocket: a circle at the foot and the tip, a body of two
        // triangles.
        ASSERT_EQ(k.size(), 2 * n) << f.links << "/" << f.rechts;
        ASSERT_EQ(d.size(), 2 * n);
        for (const CXZnObjekt* o : k)
        {
            EXPECT_EQ(o->ucFarbe1, f.linie);
            EXPECT_EQ(o->ucFarbe2, f.fuellung);
            // The rocket circles have a radius of 0.075 r but at least 3 pixels, e.g. 3 for r = 16
            // and 6 for r = 80.
            EXPECT_EQ(o->lRadius, static_cast<int>(std::max(0.075 * s->dRadius, 3.0)));
        }
        if (n == 0)
            continue;
        // The first rocket of side 1 points to the orientation minus a
        // quarter of its fan: its foot lies 0.1 r out from the side's base.
        const double r = s->dRadius;
        const int n1 = f.links;
        // A fan of pi/2 for up to two ramps, wider for more, divided into n1 + 1 steps: pi/4 for
        // one ramp, pi/6 for two.
        const double schritt = (n1 > 2 ? gdPiHalbe + (n1 - 2) * 0.5890486225480862 : gdPiHalbe) / (n1 + 1);
        // The first rocket's foot: 0.45 r at 3pi/2 and 0.45 r at 0 from the ship's place to the
        // side's base, then 0.1 r along minus one step, converted to the screen; a pixel of
        // tolerance is allowed.
        CXPunkt fuss(s->Ort());
        fuss.BewegePolar(gdPiDreiHalbe, 0.45 * r);
        fuss.BewegePolar(0.0, 0.45 * r);
        fuss.BewegePolar(-schritt, 0.1 * r);
        a->FeldZuBildschirm(fuss);
        ASSERT_NE(k[0]->pPunkt1, nullptr);
        EXPECT_NEAR(k[0]->pPunkt1->dX, fuss.dX, 1.0);
        EXPECT_NEAR(k[0]->pPunkt1->dY, fuss.dY, 1.0);
    }
}

TEST_F(CXAreaMblZeichnenTest, TargetCircleLabelTakesTheTaskProgramsCountdown)
{
    CXAreaMbl* s = Schiff(400.0, 300.0, CXAreaMbl::klTypZielKreis);
    ASSERT_NE(s, nullptr);
    s->dBildMassstab = 1.0;
    s->bAktiv = 1;
    struct Fall
    {
        const char* code;
        const char* status;
        const char* text;
    };
    // A status starting with << carries a countdown: 250 shows 10s and -30 shows -1s, while -1
    // shows the name. A plain status replaces a plain code's label, which begins with a line
    // break.
    const Fall faelle[] = {{"__Tor.x__", "<<250", "10s"}, {"__Tor.x__", "<<-30", "-1s"},  {"__Tor.x__", "<<-1", "Tor"},
                           {"__Tor.x__", "", "Tor"},      {"Zone", "Warten", "\nWarten"}, {"Zone", "", "\nZone"}};
    for (const Fall& f : faelle)
    {
        Leere();
        s->sKurzName = f.code;
        s->HoleAufgaben()->sStatusText = f.status;
        s->pEigen->ZeichneZielKreis();
        const auto t = Texte(s->lEbene, 2000);
        const auto tt = Objekte(s->lEbene, 2000, 6);
        // The label may be stored as a type 7 text or a type 6 primitive, so both lists are
        // searched.
        const CXZnObjekt* text = !t.empty() ? t[0] : !tt.empty() ? tt[0] : nullptr;
        ASSERT_NE(text, nullptr) << f.code << " " << f.status;
        EXPECT_EQ(Text(text), f.text) << f.code << " " << f.status;
    }
}

TEST_F(CXAreaMblZeichnenTest, TurningPuffsNeedAPositiveStep)
{
    CXAreaMbl* s = Schiff();
    ASSERT_NE(s, nullptr);
    const std::size_t kugeln = a.Objekte()->lstKug.size();
    // A step of zero or below returns 0 and adds no particles.
    for (double schritt : {0.0, -1.0})
        EXPECT_EQ(s->ErzeugeDrehAbgas(false, schritt), 0) << schritt;
    EXPECT_EQ(a.Objekte()->lstKug.size(), kugeln);
    // Every third frame at step 10 (5/10 + 25/10 x 100/100 = 3): two puffs
    // to both sides.
    dienste.Ziehungen({100.0, 50.0});
    s->lTakt = 300;
    EXPECT_EQ(s->ErzeugeDrehAbgas(false, 10.0), 3);
    EXPECT_EQ(a.Objekte()->lstKug.size(), kugeln + 2);
}

} // namespace

// ---------------------------------------------------------------- display mode

// The ship's display mode is its shape kind, which the base drawing follows:
// the small-ship pictogram (code 204 for a pinnace) for modes 6 and 2, the
// radar-alert pixel (code 104) for mode 3, for preset 1 a circle of the
// stored whole-pixel radius, and no pixel mark in full detail.
TEST_F(CXAreaMblZeichnenTest, DisplayModeChoosesTheShipsMark)
{
    // Uses the pinnace definition the test area already registers rather than one made by Schiff.
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->SetzeOrtMitBild(CXPunkt(400.0, 300.0));
    struct Fall
    {
        const char* was;
        double massstab;
        int vorgabe;
        std::uint8_t spieler;
        int erfasst;
        int form;
        int pixel; // code of the pixel mark, -1 for none
        bool kreis;
    };
    const Fall faelle[] = {
        {"full detail", 1.0, 0, 0, 0, 0, -1, false},
        {"other ship at a small scale", 0.007, 0, 0, 0, 6, 204, false},
        {"player's ship at a small scale", 0.015, 0, 1, 0, 2, 204, false},
        {"radar alert", 1.0, 0, 0, 5, 3, 104, false},
        {"preset 1", 2.0, 1, 0, 0, 1, -1, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        a->dMassstab = f.massstab;
        a->lReserveZahl = f.vorgabe;
        s->bSpielerMbl = f.spieler;
        s->lErfasstZeit = f.erfasst;
        s->lTakt = 1000;
        // A step recomputes lFormArt from scale, preset, player flag and radar time; tick 1000 is
        // set just before it.
        s->Schritt(0);
        s->SetzeOrtMitBild(CXPunkt(400.0, 300.0));
        // The step may change position and visibility, so the ship is placed again and marked
        // visible before the base drawing.
        s->bImBild = s->bZeigen = 1;
        EXPECT_EQ(s->lFormArt, f.form);
        Leere();
        // Calls the base class drawing directly, skipping CXAreaMbl's own Zeichne, so only the
        // mark chosen by the display mode is drawn.
        s->CXMobGeo::Zeichne(0);
        std::vector<int> pixel;
        // Pixel marks are type 1 primitives tagged with the ship's id in lPrio; their lGroesse
        // holds the mark's code.
        for (const CXZnObjekt* o : Objekte(s->lEbene, s->lLayer, 1))
            if (o->lPrio == static_cast<int>(s->Id()))
                pixel.push_back(o->lGroesse);
        EXPECT_EQ(pixel, f.pixel < 0 ? std::vector<int>{} : std::vector<int>{f.pixel});
        std::vector<int> kreise;
        for (const CXZnObjekt* o : Kreise(s->lEbene, s->lLayer))
            if (o->lPrio == static_cast<int>(s->Id()))
                kreise.push_back(o->lRadius);
        // Preset 1 draws a circle whose radius is the display radius times the scale in whole
        // pixels, e.g. GanzTeil(r x 2.0).
        EXPECT_EQ(kreise, f.kreis ? std::vector<int>{GanzTeil(s->dAnzeigeRadius * f.massstab)} : std::vector<int>{});
    }
}
