// Body base: start values and ids, condition and drawn radius rules, own
// rotation, view test and part placement, pick test, random values by type,
// statistics of the end flags and the archive record.

#include "physics/CXMobGeo.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXMobPkL.h"
#include "support/KoerperArea.h"
#include "support/TeilFarben.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace
{

class CXMobGeoTest : public ::testing::Test
{
protected:
    // Builds a body in the test area with condition 0.8, level 400 and layer 1003. idModus 1 takes
    // a counter id (bIdAusZaehler 1), while 0 takes a plain id, as the id test shows.
    std::unique_ptr<CXMobGeo> Koerper(int art, int idModus = 1)
    {
        return std::make_unique<CXMobGeo>(a.Zeiger(), art, CXString("ASTEROID.NORMAL"), 0.8, 400, 1003, idModus);
    }

    KoerperArea a;
};

TEST_F(CXMobGeoTest, StartValuesComeFromTheAreaAndTheArguments)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    EXPECT_EQ(k->sKlassenName, "CXMobGeo");
    EXPECT_EQ(k->pArea, a.Zeiger());
    // In a fresh area the first counter id is klErsteId + 1.
    EXPECT_EQ(k->lId, CXYphorinFeld::klErsteId + 1);
    EXPECT_EQ(k->bIdAusZaehler, 1);
    EXPECT_DOUBLE_EQ(k->dZustand, 0.8);
    EXPECT_DOUBLE_EQ(k->dZustandAnzeige, 0.8);
    EXPECT_EQ(k->lEbene, 400);
    EXPECT_EQ(k->lLayer, 1003);
    EXPECT_EQ(k->lTyp, -1);
    // The place 500,400 is not among the arguments; it comes from the area.
    EXPECT_DOUBLE_EQ(k->Ort().dX, 500.0);
    EXPECT_DOUBLE_EQ(k->Ort().dY, 400.0);
    EXPECT_DOUBLE_EQ(k->BildOrt().dX, 500.0);
    EXPECT_DOUBLE_EQ(k->dKontraktion, 1.0);
    EXPECT_EQ(k->lKreisRadius, 1);
    EXPECT_EQ(k->cFarbe, 1);
    EXPECT_EQ(k->cFarbe2, 2);
    EXPECT_EQ(k->bZeigen, 1);
    EXPECT_EQ(k->bImBild, 0);
    EXPECT_EQ(k->bImBild2, 1);
    EXPECT_TRUE(k->IstLebendig());

    // A body built without arguments has id 0, kind Mbl, type name AREAMOBIL and its place at the
    // origin.
    CXMobGeo fabrik;
    EXPECT_EQ(fabrik.lId, 0u);
    EXPECT_EQ(fabrik.lArt, CXMobGeo::klArtMbl);
    EXPECT_EQ(fabrik.sTypName, "AREAMOBIL");
    EXPECT_DOUBLE_EQ(fabrik.Ort().dX, 0.0);
}

TEST_F(CXMobGeoTest, PlainIdsRestartAt256AndSkipIdsInUse)
{
    // A body of the store holding plain id 257.
    auto* belegt = new CXAreaBoj();
    belegt->lId = 257;
    ASSERT_TRUE(a.Objekte()->FuegeBojHinzu(belegt));

    // The counter is set so the next plain id is 655349. The one after wraps to 256, and since 257
    // is held by the buoy, the third body gets 258.
    a->ulSchlichteZaehler = 655348u;
    auto letzte = Koerper(CXMobGeo::klArtGrv, 0);
    EXPECT_EQ(letzte->lId, 655349u);
    EXPECT_EQ(letzte->bIdAusZaehler, 0);
    auto nachUmlauf = Koerper(CXMobGeo::klArtGrv, 0);
    EXPECT_EQ(nachUmlauf->lId, 256u);
    auto naechste = Koerper(CXMobGeo::klArtGrv, 0);
    EXPECT_EQ(naechste->lId, 258u) << "257 is still in use";
    EXPECT_EQ(a->ulLetzteSchlichteId, 258u);

    // A plain id, even one at 655605, and an id below it are never returned
    // to the free ids; a counter id is.
    const std::size_t vorher = a->vFreieIds.size();
    // Freeing a body with a plain id adds nothing to vFreieIds. Freeing a body with a counter id
    // pushes that id onto the back.
    naechste.reset();
    EXPECT_EQ(a->vFreieIds.size(), vorher);
    auto mitZaehler = Koerper(CXMobGeo::klArtGrv, 1);
    const std::uint32_t id = mitZaehler->lId;
    mitZaehler.reset();
    ASSERT_EQ(a->vFreieIds.size(), vorher + 1);
    EXPECT_EQ(a->vFreieIds.back(), id);
}

TEST_F(CXMobGeoTest, ConditionRuleByKindAndMatterSwitches)
{
    struct Fall
    {
        const char* was;
        int art;
        std::uint8_t materie, regen;
        double wert, zustand, anzeige;
    };
    // A positive value goes into dZustand directly for a ball, but a Grv body takes it only when
    // both bMaterie and bMaterieRgn are set, and otherwise stays at 1.0. Values above 1 become 1
    // and positive ones below 0.01 become 0.01, with the display left at 0.8. A negative value
    // sets both fields to its size, capped at 1 (-4 gives 1.0), whatever the kind. Zero gives 0.01
    // in both.
    const Fall faelle[] = {
        {"ball takes the value", CXMobGeo::klArtKugel, 0, 0, 0.5, 0.5, 0.8},
        {"body with matter rain", CXMobGeo::klArtGrv, 1, 1, 0.5, 0.5, 0.8},
        {"body without matter", CXMobGeo::klArtGrv, 0, 1, 0.5, 1.0, 0.8},
        {"body without matter rain", CXMobGeo::klArtGrv, 1, 0, 0.5, 1.0, 0.8},
        {"above 1", CXMobGeo::klArtKugel, 1, 1, 7.0, 1.0, 0.8},
        {"tiny positive", CXMobGeo::klArtKugel, 1, 1, 0.001, 0.01, 0.8},
        {"negative sets both at once", CXMobGeo::klArtGrv, 0, 0, -0.3, 0.3, 0.3},
        {"zero gives the floor in both", CXMobGeo::klArtGrv, 1, 1, 0.0, 0.01, 0.01},
        {"large negative", CXMobGeo::klArtMbl, 1, 1, -4.0, 1.0, 1.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        auto k = Koerper(f.art);
        k->bMaterie = f.materie;
        k->bMaterieRgn = f.regen;
        k->SetzeZustand(f.wert);
        EXPECT_DOUBLE_EQ(k->dZustand, f.zustand);
        EXPECT_DOUBLE_EQ(k->dZustandAnzeige, f.anzeige);
        EXPECT_DOUBLE_EQ(k->Zustand(), f.zustand);
    }
}

TEST_F(CXMobGeoTest, DisplayedConditionOfABodyFollowsInHundredthsAndAShipsJumps)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    k->dZustand = k->dZustandAnzeige = 1.0;
    // For a body, SetzeZustand(0.5) leaves the display at 1.0. Each unpaused SchrittGeo then moves
    // it 0.01 toward the condition: 0.99, 0.98, 0.97.
    k->SetzeZustand(0.5);
    for (int i = 1; i <= 3; ++i)
    {
        k->SchrittGeo(0, 1);
        EXPECT_NEAR(k->dZustandAnzeige, 1.0 - 0.01 * i, 1e-12);
    }
    // 63 steps in all, more than the 50 needed, and the display stops exactly at 0.5 without
    // overshooting.
    for (int i = 0; i < 60; ++i)
        k->SchrittGeo(0, 1);
    EXPECT_EQ(k->dZustandAnzeige, 0.5);
    // Upward it stops at the condition too.
    k->dZustand = 0.505;
    // 0.505 is less than one step away, so the display lands exactly on it.
    k->SchrittGeo(0, 1);
    EXPECT_EQ(k->dZustandAnzeige, 0.505);
    // Paused, nothing follows.
    k->dZustand = 0.2;
    // A first argument of 1 pauses the step, so the display does not follow the new 0.2.
    k->SchrittGeo(1, 1);
    EXPECT_EQ(k->dZustandAnzeige, 0.505);

    auto s = Koerper(CXMobGeo::klArtMbl);
    s->SetzeZustand(0.4);
    // For a ship the display jumps to the condition in one step.
    s->SchrittGeo(0, 1);
    EXPECT_EQ(s->dZustandAnzeige, 0.4);
}

TEST_F(CXMobGeoTest, OwnRotationKeepsTheAngleInZeroExclusiveTwoPiInclusive)
{
    struct Fall
    {
        double winkel, dreh;
        std::uint8_t auto_, drehen;
        double erwartet;
    };
    // 6.2 + 0.1 = 6.3 exceeds 2π, so 2π is taken off. 0.05 - 0.05 = 0 becomes 2π, because 0 lies
    // outside the range. Spin needs both bAutoDreh and the step's second argument; without either
    // the angle stays 1.0.
    const Fall faelle[] = {
        {6.2, 0.1, 1, 1, 6.3 - gdZweiPi}, {0.05, -0.05, 1, 1, gdZweiPi}, {1.0, 0.25, 1, 1, 1.25},
        {1.0, 0.25, 0, 1, 1.0},           {1.0, 0.25, 1, 0, 1.0},
    };
    for (const Fall& f : faelle)
    {
        auto k = Koerper(CXMobGeo::klArtGrv);
        k->dWinkel = f.winkel;
        k->dDrehDx = f.dreh;
        k->bAutoDreh = f.auto_;
        k->SchrittGeo(0, f.drehen);
        EXPECT_DOUBLE_EQ(k->dWinkel, f.erwartet) << f.winkel << " + " << f.dreh;
    }
}

TEST_F(CXMobGeoTest, DrawnRadiusAndDrawScale)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    k->SetzeRadius(10.0);
    // 4.18879... is 4π/3, so radius 10 gives volume 4π/3 · 1000. The displayed extent equals the
    // radius.
    EXPECT_DOUBLE_EQ(k->dVolumen, 4.1887902047863905 * 1000.0);
    EXPECT_DOUBLE_EQ(k->dAnzeigeAusdehnung, 10.0);
    k->dKontraktion = 0.5;
    // With contraction 0.5 the drawn radius is 8 · 0.5 = 4, and the scale is 4 / radius 10 = 0.4.
    k->SetzeAnzeigeRadius(8.0);
    EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, 4.0);
    EXPECT_DOUBLE_EQ(k->dBildMassstab, 0.4);

    // A negative value enlarges, with a floor of 15 and a scale of at least
    // 1/gamma.
    k->dAnzeigeRadius = 8.0;
    k->SetzeAnzeigeRadius(-5.0);
    // The floor of 15 over radius 10 gives a scale of 1.5.
    EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, 15.0);
    EXPECT_DOUBLE_EQ(k->dBildMassstab, 1.5);
    k->SetzeRadius(100.0);
    k->dKontraktion = 0.5;
    k->dAnzeigeRadius = 8.0;
    k->SetzeAnzeigeRadius(-5.0);
    // With radius 100 the floor would give only 15/100 = 0.15, yet the scale comes out as 0.5.
    EXPECT_DOUBLE_EQ(k->dBildMassstab, 0.5);
    k->dRadiusZusatz = 20.0;
    k->SetzeAnzeigeRadius(-1.0);
    // The extra radius of 20 enters the displayed extent: (100 + 20) times the scale.
    EXPECT_DOUBLE_EQ(k->dAnzeigeAusdehnung, 120.0 * k->dBildMassstab);

    // Without a radius the scale is 1, not infinite.
    auto ohne = Koerper(CXMobGeo::klArtGrv);
    // With radius 0 the scale stays 1, whether the drawn radius given is positive or negative.
    ohne->SetzeAnzeigeRadius(12.0);
    EXPECT_DOUBLE_EQ(ohne->dBildMassstab, 1.0);
    ohne->SetzeAnzeigeRadius(-3.0);
    EXPECT_DOUBLE_EQ(ohne->dBildMassstab, 1.0);
}

TEST_F(CXMobGeoTest, AngleAndMassSetters)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    k->SetzeWinkel(1.0, 1);
    // A second argument of 1 sets the angle outright and 0 adds to it. Here 1.0 + 2π + 0.5 wraps
    // to 1.5, and an outright -0.5 wraps to 2π - 0.5.
    k->SetzeWinkel(gdZweiPi + 0.5, 0);
    EXPECT_NEAR(k->Winkel(), 1.5, 1e-12);
    k->SetzeWinkel(-0.5, 1);
    EXPECT_NEAR(k->Winkel(), gdZweiPi - 0.5, 1e-12);
    // dMasseMax keeps the largest mass ever set. After 5, 3 and 4 the mass is 4 and the maximum is
    // 5.
    k->SetzeMasse(5.0);
    k->SetzeMasse(3.0);
    k->SetzeMasse(4.0);
    EXPECT_DOUBLE_EQ(k->dMasse, 4.0);
    EXPECT_DOUBLE_EQ(k->dMasseMax, 5.0);
}

TEST_F(CXMobGeoTest, ViewTestUsesTheRadiusAsMarginAndPlacesTheParts)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    k->SetzeRadius(10.0);
    auto* l = new CXPkListe(0);
    // At scale 2 and angle π/2, point (10,0) becomes (20,0), turns to (0,20) and is placed at
    // (100,120). Point (0,5) becomes (0,10), turns to (-10,0) and lands at (90,100).
    l->HaengeAn(new CXPunkt(10.0, 0.0));
    l->HaengeAn(new CXPunkt(0.0, 5.0));
    ASSERT_TRUE(k->FuegeUmrissHinzu(l));
    k->dBildMassstab = 2.0;
    k->dWinkel = gdPiHalbe;
    k->SetzeOrt(CXPunkt(100.0, 100.0));
    EXPECT_TRUE(k->SchrittGeo(0, 1));
    EXPECT_EQ(k->bImBild, 1);
    const CXPkListe* platziert = k->pTeile->front()->pPlatziert;
    ASSERT_NE(platziert, nullptr);
    EXPECT_NEAR(platziert->HolePunkt(0).dX, 100.0, 1e-9);
    EXPECT_NEAR(platziert->HolePunkt(0).dY, 120.0, 1e-9);
    EXPECT_NEAR(platziert->HolePunkt(1).dX, 90.0, 1e-9);

    struct Fall
    {
        double x, y;
        std::uint8_t drin;
    };
    // With radius 10 as the margin, x = -9 and x = 1009 still count as in view, while x = -10 and
    // y = 810 do not. The drawn place follows the place either way.
    for (const Fall& f : {Fall{-9.0, 400.0, 1}, Fall{-10.0, 400.0, 0}, Fall{1009.0, 400.0, 1}, Fall{500.0, 810.0, 0}})
    {
        k->SetzeOrt(CXPunkt(f.x, f.y));
        k->SchrittGeo(0, 1);
        EXPECT_EQ(k->bImBild, f.drin) << f.x << "," << f.y;
        EXPECT_EQ(k->bImBild2, f.drin);
        EXPECT_DOUBLE_EQ(k->BildOrt().dX, f.x);
    }
}

TEST_F(CXMobGeoTest, PickTestDistanceAndVisibility)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    k->SchrittGeo(0, 1);
    ASSERT_EQ(k->bImBild, 1);
    k->bHervorheben = 1;
    // A hit returns the body's id and clears bHervorheben. At scale 1 a point 14.9 away hits and
    // one 15 away misses.
    EXPECT_EQ(k->TrefferTest(CXPunkt(514.9, 400.0), 0.0, 0), k->lId);
    EXPECT_EQ(k->bHervorheben, 0);
    EXPECT_EQ(k->TrefferTest(CXPunkt(515.0, 400.0), 0.0, 0), 0u);
    // The second argument widens the zone: with 20 a point 19 away hits.
    EXPECT_EQ(k->TrefferTest(CXPunkt(519.0, 400.0), 20.0, 0), k->lId);
    a->dMassstab = 2.0;
    // Area scale 2 halves the zone: 7 hits, 8 misses.
    EXPECT_EQ(k->TrefferTest(CXPunkt(507.0, 400.0), 0.0, 0), k->lId);
    EXPECT_EQ(k->TrefferTest(CXPunkt(508.0, 400.0), 0.0, 0), 0u);
    k->bImBild = 0;
    // Once bImBild is cleared nothing hits, not even the centre.
    EXPECT_EQ(k->TrefferTest(CXPunkt(500.0, 400.0), 0.0, 0), 0u);
}

TEST_F(CXMobGeoTest, RandomSpinAndHitEffectByType)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    k->SetzeRadius(10.0);
    a->dDrehFaktor = 2.0;
    struct Fall
    {
        int typ;
        double u, drehung;
    };
    // Radius 10 and dDrehFaktor 2 throughout. For type 0 a draw of 100 gives 0.048 and a draw of 0
    // gives -0.048. Types 1, 2 and 7 scale differently. Every case takes exactly one draw.
    const Fall drehungen[] = {
        {0, 100.0, 0.048}, {0, 0.0, -0.048}, {1, 75.0, 0.008}, {2, 50.0, 0.0}, {7, 100.0, 0.002},
    };
    for (const Fall& f : drehungen)
    {
        k->lTyp = f.typ;
        a.dienste.Ziehungen({f.u, 33.0});
        EXPECT_NEAR(k->ZufallsDrehung(), f.drehung, 1e-12) << f.typ;
        EXPECT_EQ(a.dienste.Uebrig(), 2u) << "one draw, moved to the back";
    }
    // Type 3 takes no draw and spins 0, so 40 stays at the front.
    k->lTyp = 3;
    a.dienste.Ziehungen({40.0});
    EXPECT_EQ(k->ZufallsDrehung(), 0.0);
    EXPECT_EQ(a.dienste.zufall.pWerte->front(), 40.0) << "type 3 draws nothing";

    // Without a radius the draw is taken anyway and the spin is 0.
    k->lTyp = 0;
    k->SetzeRadius(0.0);
    a.dienste.Ziehungen({40.0, 60.0});
    EXPECT_EQ(k->ZufallsDrehung(), 0.0);
    EXPECT_EQ(a.dienste.zufall.pWerte->front(), 60.0);

    // The hit effect takes one draw per type. Type 0 with 100 gives 1.0, type 3 always gives 0,
    // and an unlisted type such as 9 with 50 gives 0.55.
    const Fall effekte[] = {{0, 100.0, 1.0}, {1, 50.0, 0.175}, {2, 0.0, 0.005}, {3, 80.0, 0.0}, {9, 50.0, 0.55}};
    for (const Fall& f : effekte)
    {
        k->lTyp = f.typ;
        a.dienste.Ziehungen({f.u});
        EXPECT_NEAR(k->ZufallsTrefferEffekt(), f.drehung, 1e-12) << f.typ;
    }
}

TEST_F(CXMobGeoTest, EndFlagsRaiseTheStoreStatistics)
{
    CXYphorinAreaObj* obj = a.Objekte();
    struct Fall
    {
        int art, typ, zaehler, flagge;
    };
    // Each case gives the counter index and flag index one destruction should raise, or -1 for
    // none. Grv types 0 to 2 raise counters 4 to 6 and flags 27 to 29, ship 1001 raises counter 7
    // and flag 26, and Grv type 3 and ball 101 raise nothing.
    const Fall faelle[] = {
        {CXMobGeo::klArtGrv, 0, 4, 27},    {CXMobGeo::klArtGrv, 1, 5, 28},  {CXMobGeo::klArtGrv, 2, 6, 29},
        {CXMobGeo::klArtMbl, 1001, 7, 26}, {CXMobGeo::klArtGrv, 3, -1, -1}, {CXMobGeo::klArtKugel, 101, -1, -1},
    };
    for (const Fall& f : faelle)
    {
        // Both arrays are cleared per case, so the sums prove that exactly one entry, or none, was
        // raised.
        std::fill(std::begin(obj->lEreignisZaehler), std::end(obj->lEreignisZaehler), 0);
        std::fill(std::begin(obj->bEreignis), std::end(obj->bEreignis), 0);
        auto k = Koerper(f.art);
        k->lTyp = f.typ;
        // SetzeZerstoert(false) leaves the flag at 0 and counts nothing.
        k->SetzeZerstoert(false);
        EXPECT_EQ(k->bZerstoert, 0);
        k->SetzeZerstoert(true);
        EXPECT_EQ(k->bZerstoert, 1);
        EXPECT_FALSE(k->IstLebendig());
        int summeZaehler = 0;
        int summeFlaggen = 0;
        for (int z : obj->lEreignisZaehler)
            summeZaehler += z;
        for (std::uint8_t b : obj->bEreignis)
            summeFlaggen += b;
        EXPECT_EQ(summeZaehler, f.zaehler >= 0 ? 1 : 0) << f.art << "/" << f.typ;
        EXPECT_EQ(summeFlaggen, f.flagge >= 0 ? 1 : 0) << f.art << "/" << f.typ;
        if (f.zaehler >= 0)
        {
            EXPECT_EQ(obj->lEreignisZaehler[f.zaehler], 1);
            EXPECT_EQ(obj->bEreignis[f.flagge], 1);
        }
    }
    // A target circle counts as a destroyed ship but raises no ship flag.
    std::fill(std::begin(obj->bEreignis), std::end(obj->bEreignis), 0);
    auto kreis = Koerper(CXMobGeo::klArtMbl);
    kreis->lTyp = 1035;
    kreis->SetzeZerstoert(true);
    EXPECT_EQ(obj->bEreignis[26], 0);

    const int entfernt = obj->lEreignisZaehler[3];
    auto k = Koerper(CXMobGeo::klArtGrv);
    // SetzeEntfernt raises counter 3 by one and also ends the body's life.
    k->SetzeEntfernt(true);
    EXPECT_EQ(obj->lEreignisZaehler[3], entfernt + 1);
    EXPECT_FALSE(k->IstLebendig());

    // Without an area nothing is counted.
    CXMobGeo fabrik;
    fabrik.lArt = CXMobGeo::klArtGrv;
    fabrik.lTyp = 0;
    fabrik.SetzeZerstoert(true);
    EXPECT_EQ(fabrik.bZerstoert, 1);
}

TEST_F(CXMobGeoTest, OutlinePartsTakeTheBodysPlacementAndFollowItsSetters)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    // A null outline is refused and no part list is created.
    EXPECT_FALSE(k->FuegeUmrissHinzu(nullptr));
    EXPECT_EQ(k->pTeile, nullptr);
    k->SetzeFarbe(44);
    auto* l = new CXPkListe(0);
    l->HaengeAn(new CXPunkt(1.0, 2.0));
    ASSERT_TRUE(k->FuegeUmrissHinzu(l));
    ASSERT_EQ(k->pTeile->size(), 1u);
    // A new part takes the body's id as its priority, plus the body's level, layer and both
    // colours at the time it is added.
    CXMobPkL* t = k->pTeile->front();
    EXPECT_EQ(t->pQuelle, l);
    EXPECT_EQ(t->lPrioritaet, static_cast<int>(k->lId));
    EXPECT_EQ(t->lEbene, 400);
    EXPECT_EQ(t->lLayer, 1003);
    EXPECT_EQ(t->cFarbe, 44);
    EXPECT_EQ(t->cFarbe2, 2);

    // These setters pass through to every part and to its source list; SetzeTeileFlag sets the
    // parts' cFarbe2.
    k->SetzeEbene(410);
    k->SetzeLayer(1005);
    k->SetzeTeileFlag(9);
    k->SetzeFarbe(45);
    EXPECT_EQ(t->lEbene, 410);
    EXPECT_EQ(l->lEbene, 410);
    EXPECT_EQ(t->lLayer, 1005);
    EXPECT_EQ(l->lLayer, 1005);
    EXPECT_EQ(t->cFarbe2, 9);
    EXPECT_EQ(t->cFarbe, 45);

    // A second argument of 1 copies the given list and colours the outline 169 and 3. A second
    // argument of 0 adopts the given list itself.
    EXPECT_FALSE(k->SetzeUmriss(nullptr, 1));
    CXPkListe eigene(0);
    eigene.HaengeAn(new CXPunkt(3.0, 4.0));
    ASSERT_TRUE(k->SetzeUmriss(&eigene, 1));
    ASSERT_NE(k->pUmriss, nullptr);
    EXPECT_NE(k->pUmriss->pQuelle, &eigene) << "copied";
    EXPECT_EQ(k->pUmriss->pQuelle->Anzahl(), 1);
    EXPECT_EQ(k->pUmriss->cFarbe, 169);
    EXPECT_EQ(k->pUmriss->cFarbe2, 3);
    auto* uebergeben = new CXPkListe(0);
    ASSERT_TRUE(k->SetzeUmriss(uebergeben, 0));
    EXPECT_EQ(k->pUmriss->pQuelle, uebergeben);

    k->LoescheTeile();
    EXPECT_EQ(k->pTeile, nullptr);
}

TEST_F(CXMobGeoTest, SwitchingAPartByNameRecoloursEveryPartOfThatNameOnly)
{
    auto k = Koerper(CXMobGeo::klArtMbl);
    k->SchalteTeil(CXString("Tank"), 248); // no parts yet: nothing to do
    EXPECT_EQ(k->pTeile, nullptr);
    NenneTeil(*k, "Tank");
    NenneTeil(*k, "Hulle");
    NenneTeil(*k, "TANK");
    NenneTeil(*k, "Tank2");
    NenneTeil(*k, "");
    const auto farben = TeilFarben(*k);
    // Names match regardless of case but must match in full, so Tank and TANK change while Tank2,
    // Hulle and the unnamed part keep the part colour that TeilFarben reads.
    k->SchalteTeil(CXString("tAnK"), 217);
    EXPECT_EQ(TeilFarben(*k), MitFarbe(MitFarbe(farben, "Tank", 217), "TANK", 217));
    k->SchalteTeil(CXString("Motor"), 41);
    EXPECT_EQ(TeilFarben(*k), MitFarbe(MitFarbe(farben, "Tank", 217), "TANK", 217))
        << "an unknown name changes nothing";
    // The body's own colours and the parts' stay.
    for (const CXMobPkL* t : *k->pTeile)
    {
        EXPECT_EQ(t->cFarbe, k->cFarbe);
        EXPECT_EQ(t->cFarbe2, k->cFarbe2);
    }
}

TEST_F(CXMobGeoTest, RecordOrderAndRoundTrip)
{
    auto k = Koerper(CXMobGeo::klArtGrv);
    k->lTyp = 1;
    k->SetzeRadius(12.5);
    k->sName = "Erde";
    k->sInfo1 = "eins";
    k->bAutoDreh = 1;
    k->lTreffer = 3;
    auto* l = new CXPkListe(0);
    l->HaengeAn(new CXPunkt(1.0, 2.0));
    k->FuegeUmrissHinzu(l);
    CXMemoryS aus;
    k->Schreibe(aus);
    const std::string& b = aus.Bytes();
    ASSERT_GE(b.size(), 8u);
    std::int32_t teile = 0;
    // The record begins with the part count as a 32-bit int, here 1.
    std::memcpy(&teile, b.data(), 4);
    EXPECT_EQ(teile, 1);

    CXMemoryL ein(b);
    CXMobGeo kopie;
    // A guide line the reader finds goes first: the record holds none.
    kopie.ErzeugeLeitLinie(k.get(), k.get(), 0, -2, 1, 2);
    ASSERT_NE(kopie.pLeitLinie, nullptr);
    kopie.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(kopie.pLeitLinie, nullptr);
    EXPECT_EQ(kopie.lId, k->lId);
    EXPECT_EQ(kopie.lTyp, 1);
    EXPECT_DOUBLE_EQ(kopie.dRadius, 12.5);
    EXPECT_DOUBLE_EQ(kopie.dVolumen, k->dVolumen);
    EXPECT_EQ(kopie.sName, "Erde");
    EXPECT_EQ(kopie.sInfo1, "eins");
    EXPECT_EQ(kopie.bAutoDreh, 1);
    EXPECT_EQ(kopie.lTreffer, 3);
    EXPECT_DOUBLE_EQ(kopie.Ort().dX, 500.0);
    ASSERT_NE(kopie.pTeile, nullptr);
    ASSERT_EQ(kopie.pTeile->size(), 1u);
    EXPECT_EQ(kopie.pTeile->front()->pQuelle->Anzahl(), 1);
    // Everything was read: a second record of the copy is byte for byte the
    // same.
    CXMemoryS nochmal;
    kopie.pArea = nullptr;
    kopie.Schreibe(nochmal);
    // Writing the copy again gives the same bytes, so Lies consumed every field Schreibe wrote.
    EXPECT_EQ(nochmal.Bytes(), b);
}

} // namespace
