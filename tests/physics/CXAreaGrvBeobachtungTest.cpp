// Orbit observation of gravitational bodies after the move pass: the cadence
// per type, making and dropping the observation by the neighbour list, and a
// planet on a circular orbit observed through the real passes, its orbit
// computed every frame until it is fixed.

#include "physics/CXAreaGrv.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSys.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Every body in a test shares one area, which the constructor prepares and whose random draws it
// fills before any body is made.
class CXAreaGrvBeobachtungTest : public ::testing::Test
{
protected:
    CXAreaGrvBeobachtungTest()
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
    }

    // Builds a body of the given type at (x, y), with radius r and mass m. dRelMasse is set to m
    // as well, so circular speeds and centre choice see that mass. The body gets markings with
    // system detection on and a neighbour list, and is added to the area's gravitational bodies.
    // Bodies stay in the area for the rest of the test.
    CXAreaGrv* Grv(int typ, double x, double y, double r, double m)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), r, 1.0);
        g->lTyp = typ;
        g->SetzeRadius(r);
        g->SetzeMasse(m);
        g->dRelMasse = m;
        g->SetzeOrt(CXPunkt(x, y));
        g->ErzeugeMark();
        g->pMark->bSystemerkennung = 1;
        g->ErzeugeNaheObjekte();
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    // Yields null unless the body's properties hold an orbit observation of type CXYpGeoSys, so a
    // non-null result means an observation exists.
    static const CXYpGeoSys* Beob(const CXAreaGrv* g) { return dynamic_cast<const CXYpGeoSys*>(g->pEigen->pGeoSys); }

    KoerperArea a;
};

// Type, frame the area must have reached, cadence, centre slot and centre
// type.
struct Takt
{
    int typ;
    std::uint32_t abBild;
    std::uint32_t takt;
    CXNaheObjekte::Platz platz;
    int zentrumTyp;
};

// For each row, frame abBild - 1 must not observe and frame abBild may. Type 0 appears twice, so
// both its Planet slot with a type-1 centre and its Gravitator slot with a type-2 centre are
// tried.
const Takt kTakte[] = {
    {1, 49, 264, CXNaheObjekte::Gravitator, 2},
    {2, 25, 288, CXNaheObjekte::Gravitator, 2},
    {0, 73, 312, CXNaheObjekte::Planet, 1},
    {0, 73, 312, CXNaheObjekte::Gravitator, 2},
};

} // namespace

TEST_F(CXAreaGrvBeobachtungTest, CadencePerTypeMakesTheObservationOnlyWhenDue)
{
    // Centres of earlier rows remain in the area. Doubling gives the rows 2e9, 4e9, 8e9 and
    // 1.6e10, so each new centre outweighs them all.
    double masse = 1.0e9;
    for (const Takt& t : kTakte)
    {
        SCOPED_TRACE(testing::Message() << "type " << t.typ << " slot " << t.platz);
        // Each row's centre is the heaviest of its type, so it takes the marks.
        masse *= 2.0;
        CXAreaGrv* zentrum = Grv(t.zentrumTyp, 500.0, 400.0, 40.0, masse);
        CXAreaGrv* k = Grv(t.typ, 600.0, 400.0, 3.0, 1.0);
        // SetzeZMark(1, type) must pick exactly this centre, or the rest of the row is
        // meaningless.
        ASSERT_EQ(a.Objekte()->SetzeZMark(1, t.zentrumTyp), zentrum);
        // The neighbour slot names the centre by its id; it is the only link from the body to its
        // centre here.
        k->pNaheObjekte->lPlatzId[t.platz] = static_cast<std::int32_t>(zentrum->Id());

        // Each call sets the frame counter, the cadence and the due flag, then runs one
        // observation step. The observation persists between calls, so the order of the checks
        // below matters.
        auto Lauf = [&](std::uint32_t bild, std::uint32_t takt, std::uint8_t sofort)
        {
            a->ulBildZaehler = bild;
            k->lTakt = takt;
            k->bBahnBeobachtung = sofort;
            k->BeobachteUmlauf();
            return Beob(k) != nullptr;
        };
        EXPECT_FALSE(Lauf(t.abBild - 1, t.takt, 0)) << "too early in the area";
        // At the first allowed frame, a cadence of the row's value plus one must still not
        // observe.
        EXPECT_FALSE(Lauf(t.abBild, t.takt + 1, 0)) << "off the cadence";

        a->bBahnBeobachtungPlaneten = a->bBahnBeobachtungAsteroiden = 0;
        // A cadence of three times the row's value is accepted further down; here only the two
        // area switches block it.
        EXPECT_FALSE(Lauf(t.abBild, 3 * t.takt, 0)) << "area switch off";
        a->bBahnBeobachtungPlaneten = a->bBahnBeobachtungAsteroiden = 1;
        k->pMark->bSystemerkennung = 0;
        EXPECT_FALSE(Lauf(t.abBild, 3 * t.takt, 0)) << "markings without the observation flag";
        k->pMark->bSystemerkennung = 1;

        EXPECT_TRUE(Lauf(t.abBild, 3 * t.takt, 0)) << "on the cadence";
        EXPECT_EQ(Beob(k)->lZentrumId, static_cast<std::int32_t>(zentrum->Id())) << "the Z-marked centre observed";
        // The observation is removed by hand, so the next call must create a new one. That call
        // uses the cadence that failed above, so only the due flag can make it.
        delete k->pEigen->pGeoSys;
        k->pEigen->pGeoSys = nullptr;
        EXPECT_TRUE(Lauf(t.abBild, t.takt + 1, 1)) << "the due flag replaces the cadence once";

        // With the slot cleared, only the stored centre of the observation remains to observe
        // from.
        k->pNaheObjekte->lPlatzId[t.platz] = 0;
        auto* s = dynamic_cast<CXYpGeoSys*>(k->pEigen->pGeoSys);
        ASSERT_EQ(s->bImBereich, 1);
        s->bBahnFest = 1;
        const std::int32_t messungen = s->lMessungen;
        EXPECT_TRUE(Lauf(t.abBild, 1, 0)) << "a fixed orbit is observed regardless of slot and cadence";
        EXPECT_EQ(s->lMessungen, messungen + 1) << "by its stored centre";
        s->bBahnFest = 0;
        // With a cadence of 0 and the orbit not fixed, the cleared slot must make the step drop
        // the observation.
        EXPECT_FALSE(Lauf(t.abBild, 0, 0)) << "in range but not fixed: an empty slot drops the observation";
        // The Z-mark is removed so that the next row's SetzeZMark can choose that row's centre.
        a.Objekte()->LoescheZMark();
    }
}

// No SetzeZMark is called here, so no body carries the Z-mark. Frame 100 lies past the asteroid's
// threshold of 73.
TEST_F(CXAreaGrvBeobachtungTest, AsteroidDropsTheObservationWhenItsCentreLacksTheZMark)
{
    CXAreaGrv* planet = Grv(1, 500.0, 400.0, 40.0, 1.0e9);
    CXAreaGrv* ast = Grv(0, 600.0, 400.0, 3.0, 1.0);
    ast->pNaheObjekte->lPlatzId[CXNaheObjekte::Planet] = static_cast<std::int32_t>(planet->Id());
    a->ulBildZaehler = 100;
    ast->lTakt = 312;
    ast->BeobachteUmlauf();
    EXPECT_EQ(Beob(ast), nullptr);

    // A planet keeps its observation without the Z-mark, but does not observe.
    CXAreaGrv* grav = Grv(2, 200.0, 400.0, 40.0, 1.0e9);
    // The planet's neighbour slot names a gravitator, and its cadence is 264 from the table; it
    // keeps an observation but with centre id 0 and its due flag cleared.
    planet->pNaheObjekte->lPlatzId[CXNaheObjekte::Gravitator] = static_cast<std::int32_t>(grav->Id());
    planet->lTakt = 264;
    planet->BeobachteUmlauf();
    ASSERT_NE(Beob(planet), nullptr);
    EXPECT_EQ(Beob(planet)->lZentrumId, 0);
    EXPECT_EQ(planet->bBahnBeobachtung, 0);
}

TEST_F(CXAreaGrvBeobachtungTest, PlanetOnACircularOrbitCountsItsRevolutionsThroughThePasses)
{
    const double r = 150.0;
    CXAreaGrv* grav = Grv(2, 500.0, 400.0, 30.0, 2.0e8);
    CXAreaGrv* planet = Grv(1, 500.0 + r, 400.0, 4.0, 10.0);
    CXYphorinAreaObj* o = a.Objekte();
    ASSERT_EQ(o->SetzeZMark(1, 2), grav);
    // The planet starts at +x of the centre, and the direction pi/2 makes its speed perpendicular
    // to the radius. With v from KreisbahnGeschwindigkeit, the orbit is circular.
    const double v = a->pPhysik->KreisbahnGeschwindigkeit(grav->dRelMasse, r);
    ASSERT_GT(v, 0.0);
    planet->SetzeGeschwindigkeit(v);
    planet->SetzeRichtung(std::acos(-1.0) / 2.0);
    // The frames per revolution are 2 pi r / v, truncated.
    const int umlauf = static_cast<int>(2.0 * std::acos(-1.0) * r / v);
    ASSERT_LT(umlauf, 5000) << "the test orbit must be short";

    // The loop runs at most 300 frames plus three revolutions, stopping once one revolution is
    // counted. Each frame runs the collision, move and post-move passes in that order.
    for (int f = 0; f < 300 + 3 * umlauf && (Beob(planet) == nullptr || Beob(planet)->lUmlaeufe < 1u); ++f)
    {
        ++a->ulBildZaehler;
        o->KollisionsDurchgang();
        o->BewegungsDurchgang(false);
        o->NachBewegungsDurchgang();
    }
    ASSERT_NE(Beob(planet), nullptr);
    EXPECT_EQ(Beob(planet)->lZentrumId, static_cast<std::int32_t>(grav->Id()));
    EXPECT_GE(Beob(planet)->lUmlaeufe, 1u);
    EXPECT_EQ(Beob(grav), nullptr) << "the Z-marked body is not observed";
    EXPECT_NEAR(grav->Ort().Abstand(planet->Ort()), r, 0.2 * r) << "the orbit stayed closed";
}

// A revolution of 315 frames: from the first observation on the orbit is
// computed in every frame, and after half a revolution it is fixed and frozen
// into 90 points round the centre; from then on only distances and years go
// on.
TEST_F(CXAreaGrvBeobachtungTest, PlanetOrbitIsComputedEveryFrameUntilFixedAfterHalfARevolution)
{
    const double r = 150.0;
    const double umlauf = 315.0;
    // For 315 frames per revolution, v = 2 pi 150 / 315, about 2.992 units per frame.
    const double v = 2.0 * gdPi * r / umlauf;
    // The centre's mass for that speed on a circle of radius r.
    const double v1 = a->pPhysik->KreisbahnGeschwindigkeit(1.0e8, r);
    CXAreaGrv* grav = Grv(2, 500.0, 400.0, 30.0, 1.0e8 * (v / v1) * (v / v1));
    CXAreaGrv* planet = Grv(1, 500.0 + r, 400.0, 4.0, 10.0);
    planet->SetzeErfasst(1);
    planet->pMark->bBahnEllipse = 1;
    planet->SetzeGeschwindigkeit(v);
    planet->SetzeRichtung(gdPi / 2.0);
    CXYphorinAreaObj* o = a.Objekte();
    ASSERT_EQ(o->SetzeZMark(1, 2), grav);
    // The mass was scaled by (v/v1)^2 on the premise that circular speed grows with the root of
    // the mass; this check confirms it.
    ASSERT_NEAR(a->pPhysik->KreisbahnGeschwindigkeit(grav->dRelMasse, r), v, 1e-9);

    auto Bild = [&]()
    {
        ++a->ulBildZaehler;
        o->KollisionsDurchgang();
        o->BewegungsDurchgang(false);
        o->NachBewegungsDurchgang();
    };
    int bild = 0;
    // Frames are advanced, at most 1000, until the first orbit computation has happened.
    for (; bild < 1000 && (Beob(planet) == nullptr || Beob(planet)->lBerechnungen == 0); ++bild)
        Bild();
    const CXYpGeoSys* s = Beob(planet);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->lBerechnungen, 1u);
    ASSERT_EQ(s->bBahnFest, 0);
    // 120 at speed v below 0.1c: 120 x (30 - v) / 30.
    EXPECT_EQ(s->lBerechnungsGrenze, static_cast<std::uint32_t>(120.0 * (30.0 - v) / 30.0));
    const double start = s->dRichtung;
    const int ersteBerechnung = bild;

    std::uint32_t vorher = s->lBerechnungen;
    // Until the orbit is fixed, the same observation object must survive each frame with the due
    // flag set. The computation count must grow by exactly one per frame.
    for (; bild < 2000 && s->bBahnFest == 0; ++bild)
    {
        Bild();
        ASSERT_EQ(Beob(planet), s);
        ASSERT_EQ(planet->bBahnBeobachtung, 1) << "frame " << bild;
        if (s->bBahnFest == 0)
        {
            ASSERT_EQ(s->lBerechnungen, vorher + 1) << "one computation in every frame, frame " << bild;
            vorher = s->lBerechnungen;
        }
    }
    ASSERT_EQ(s->bBahnFest, 1) << "the orbit is never fixed";
    // Fixed in the first frame past half a revolution.
    const double gelaufen = WinkelDifferenz(s->dRichtung, start);
    EXPECT_GT(gelaufen, gdPi);
    EXPECT_LT(gelaufen, gdPi + 2.0 * gdZweiPi / umlauf);
    // Half a revolution is 157.5 frames; a difference of up to 3 frames is allowed.
    EXPECT_NEAR(bild - ersteBerechnung, umlauf / 2.0, 3.0);
    EXPECT_EQ(s->lBerechnungen, 628u) << "627 at fixing, then the valid computation";
    EXPECT_EQ(s->lUmlaeufe, 0u);
    ASSERT_NE(s->pBahnSpur, nullptr);
    ASSERT_EQ(s->pBahnSpur->Anzahl(), 90);
    // The frozen points are stored relative to the centre, so each must lie within 5% of r from
    // the origin.
    for (int i = 0; i < 90; ++i)
    {
        const CXPunkt p = s->pBahnSpur->HolePunkt(i);
        EXPECT_NEAR(std::hypot(p.dX, p.dY), r, 0.05 * r) << "point " << i << " relative to the centre";
    }

    // Fixed: the stored centre is observed every frame, no more elements.
    const CXYpPkDepot* spur = s->pBahnSpur;
    const std::int32_t messungen = s->lMessungen;
    // Over 50 more frames the frozen track keeps its pointer and its 90 points, and the
    // computation count stays put. Each frame adds exactly one measurement, and the stored
    // distance tracks the live distance.
    for (int i = 0; i < 50; ++i)
        Bild();
    EXPECT_EQ(s->bBahnFest, 1);
    EXPECT_EQ(s->pBahnSpur, spur);
    EXPECT_EQ(s->pBahnSpur->Anzahl(), 90);
    EXPECT_EQ(s->lBerechnungen, 628u);
    EXPECT_EQ(s->lMessungen, messungen + 50);
    EXPECT_NEAR(s->dAbstand, grav->Ort().Abstand(planet->Ort()), 1e-9);
}
