// Path graphics of a body: construction, record, the geometric forecast
// (straight and along a fitted circle), gravity rings, the proximity count of
// two forecasts and the closest approach of two point lists.

#include "navigation/CXYpGeoSpr.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Each test gets a fresh KoerperArea a; bodies made by Koerper live in its object store, while the
// free tests further down need no area at all.
class CXYpGeoSprTest : public ::testing::Test
{
protected:
    // Builds a radius-5 asteroid at (x, y) with speed v and heading h, both zero by default so the
    // body stands still; markings come first because the new path graphics take their colours and
    // trail lengths from them, as the capacities checked below show.
    CXAreaGrv* Koerper(double x, double y, double v = 0.0, double h = 0.0)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->SetzeRadius(5.0);
        g->SetzeOrt(CXPunkt(x, y));
        g->dGeschwindigkeit = v;
        g->dRichtung = h;
        g->ErzeugeMark();
        // The body made its path graphics before it was placed; new ones start
        // from its place and markings.
        delete g->pGeoSpr;
        // Clearing the pointer is needed: ErzeugeGeoSpr returns false and builds nothing while a
        // body still has graphics, as the first test checks.
        g->pGeoSpr = nullptr;
        g->ErzeugeGeoSpr();
        // Registered last, so code that finds bodies in the store, like the neighbour lines below,
        // sees the body with its finished graphics.
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    KoerperArea a;
};

// Copies a depot's points out in list order; a null depot or list gives an empty vector rather
// than a crash, so size checks work on any depot.
std::vector<CXPunkt> Punkte(const CXYpPkDepot* d)
{
    std::vector<CXPunkt> v;
    if (d != nullptr && d->pListe != nullptr)
        for (const CXPunkt* p : *d->pListe)
            v.push_back(*p);
    return v;
}

// n samples of a uniform straight motion, one per frame: Gerade(5, 5, 1, 0, 3) gives (5, 5), (6,
// 5), (7, 5).
std::unique_ptr<CXPkListe> Gerade(double x0, double y0, double vx, double vy, int n)
{
    auto l = std::make_unique<CXPkListe>();
    for (int i = 0; i < n; ++i)
        l->HaengeKopieAn(CXPunkt(x0 + vx * i, y0 + vy * i));
    return l;
}

} // namespace

TEST_F(CXYpGeoSprTest, BodyGetsItsTrailsFromTheMarkings)
{
    a.dienste.Ziehungen({40.0});
    CXAreaGrv* g = Koerper(100.0, 200.0);
    CXYpGeoSpr* s = g->pGeoSpr;
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->pKoerper, g);
    EXPECT_EQ(s->cSpurFarbe1, 115);
    EXPECT_EQ(s->cSpurFarbe2, 111);
    ASSERT_NE(s->pSpur, nullptr);
    EXPECT_EQ(s->pSpur->Anzahl(), 0);
    // A fresh trail holds up to 1000 points; the tests below see this halved to 500 on release and
    // cut to 995 by VerkuerzeSpur.
    EXPECT_EQ(s->pSpur->lKapazitaet, 1000);
    EXPECT_EQ(s->pSpur->lKoerperArt, 1);
    ASSERT_NE(s->pBahn, nullptr);
    // Before any update the forecast already has its 25 points, and index 24 holds the body's
    // place (100, 200).
    ASSERT_EQ(s->pBahn->Anzahl(), 25);
    EXPECT_EQ(s->pBahn->HolePunkt(24).dX, 100.0);
    EXPECT_EQ(s->pBahn->HolePunkt(24).dY, 200.0);
    ASSERT_NE(s->pRelSpur, nullptr);
    EXPECT_EQ(s->pRelSpur->Anzahl(), 0);
    ASSERT_NE(s->pRelBahn, nullptr);
    EXPECT_EQ(s->pRelBahn->lKapazitaet, 25);
    ASSERT_NE(s->pNachbarLinien, nullptr);
    EXPECT_EQ(s->pNachbarLinien->lArt, 6);
    EXPECT_EQ(g->ErzeugeGeoSpr(), false) << "one per body";

    // Graphics made without a body keep default colours and no trail; the gravity ring table
    // reaches at least entry 50, which holds radius -1 and colour 1.
    CXYpGeoSpr leer;
    EXPECT_EQ(leer.cSpurFarbe1, 237);
    EXPECT_EQ(leer.cSpurFarbe2, 201);
    EXPECT_EQ(leer.pSpur, nullptr);
    EXPECT_EQ(leer.aRinge[50].dRingRadius, -1.0);
    EXPECT_EQ(leer.aRinge[50].cRingFarbe, 1);
}

TEST_F(CXYpGeoSprTest, GivingUpHalvesTheTrailLength)
{
    CXAreaGrv* g = Koerper(100.0, 200.0);
    // Release detaches the graphics from the body but leaves them alive, so the test takes
    // ownership here to free them at the end.
    std::unique_ptr<CXYpGeoSpr> s(g->pGeoSpr);
    // Releasing halves the marking's trail length from 1000 to 500 and cuts both trails of the
    // detached graphics to match.
    g->GibGeoSprFrei(0);
    EXPECT_EQ(g->pGeoSpr, nullptr);
    EXPECT_EQ(s->pKoerper, nullptr);
    EXPECT_EQ(g->pMark->lSpurLaenge, 500);
    EXPECT_EQ(s->pSpur->lKapazitaet, 500);
    EXPECT_EQ(s->pRelSpur->lKapazitaet, 500);
}

TEST_F(CXYpGeoSprTest, RecordReadsBack)
{
    CXAreaGrv* g = Koerper(100.0, 200.0);
    CXYpGeoSpr* s = g->pGeoSpr;
    s->pSpur->FuegePunktHinzu(CXPunkt(1.0, 2.0));
    // Together with the cleared body flag and the missing relative forecast, this ring must
    // survive the write and the read.
    s->aRinge[0] = GravRing{12.5, 3.0, 94};
    s->bKoerperLebt = 0;
    delete s->pRelBahn;
    s->pRelBahn = nullptr;
    CXMemoryS aus;
    s->Schreibe(aus);
    // No failure and no bytes left means the reader takes exactly what the writer gave.
    CXMemoryL ein(aus.Bytes());
    CXYpGeoSpr t;
    t.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);
    ASSERT_NE(t.pSpur, nullptr);
    EXPECT_EQ(t.pSpur->Anzahl(), 1);
    EXPECT_EQ(t.pBahn->Anzahl(), 25);
    EXPECT_EQ(t.pRelBahn, nullptr);
    EXPECT_EQ(t.aRinge[0].dRingRadius, 12.5);
    EXPECT_EQ(t.aRinge[0].cRingFarbe, 94);
    EXPECT_EQ(t.bKoerperLebt, 0);
    // The body link is not restored from the record.
    EXPECT_EQ(t.pKoerper, nullptr);
    CXMemoryS wieder;
    t.Schreibe(wieder);
    // Writing the read copy gives the same bytes, so nothing written is lost or changed on
    // reading.
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());
}

TEST_F(CXYpGeoSprTest, ShortTrailGivesAStraightForecast)
{
    // Heading pi/2 moves the body along +y at speed 2; with a single earlier trail point the
    // forecast is a straight line.
    CXAreaGrv* g = Koerper(100.0, 200.0, 2.0, gdPiHalbe);
    // Each forecast step lies 10 frames ahead, so step i is 20 * i further along y: step 3 is at
    // (100, 260), with lArt holding the frame offset 30.
    g->pMark->lBahnPunkte = 10;
    g->pGeoSpr->pSpur->FuegePunktHinzu(CXPunkt(100.0, 190.0));
    ASSERT_TRUE(g->pGeoSpr->AktualisiereBahn());
    const CXYpPkDepot* b = g->pGeoSpr->pBahn;
    ASSERT_EQ(b->Anzahl(), 25);
    for (int i = 0; i < 25; ++i)
    {
        SCOPED_TRACE(i);
        const CXPunkt p = b->HolePunkt(i);
        EXPECT_NEAR(p.dX, 100.0, 1e-9);
        EXPECT_NEAR(p.dY, 200.0 + 20.0 * i, 1e-9);
        EXPECT_EQ(p.lArt, 10 * i);
        EXPECT_DOUBLE_EQ(p.dDrehung, gdPi);
    }
    // Without a body there is nothing to forecast, and the update reports failure.
    CXYpGeoSpr ohneKoerper;
    EXPECT_FALSE(ohneKoerper.AktualisiereBahn());
}

TEST_F(CXYpGeoSprTest, CircleForecastKeepsTheSenseOfTravel)
{
    const CXPunkt C(500.0, 400.0);
    const double r = 50.0;
    // Runs once counterclockwise and once clockwise; each body starts on the circle at angle 0
    // with its heading tangent in that sense.
    for (int sinn : {1, -1})
    {
        SCOPED_TRACE(sinn);
        const double v = 1.0;
        CXAreaGrv* g = Koerper(C.dX + r, C.dY, v, sinn * gdPiHalbe);
        g->pMark->lBahnPunkte = 5;
        // Earlier positions on the circle, oldest first.
        for (int k = 3; k >= 1; --k)
        {
            // Older points lie behind the body: for sinn 1 at angles -0.6, -0.4 and -0.2.
            const double w = -sinn * 0.2 * k;
            g->pGeoSpr->pSpur->FuegePunktHinzu(CXPunkt(C.dX + r * std::cos(w), C.dY + r * std::sin(w)));
        }
        ASSERT_TRUE(g->pGeoSpr->AktualisiereBahn());
        const CXYpPkDepot* b = g->pGeoSpr->pBahn;
        ASSERT_EQ(b->Anzahl(), 25);
        // Each step covers 5 frames at speed 1, an arc of 5 on radius 50, so 0.1 rad: for sinn 1,
        // point 10 lies at angle 1.0, about (527.0, 442.1).
        const double delta = sinn * 5.0 * v / r;
        for (int i : {0, 1, 10, 24})
        {
            const CXPunkt p = b->HolePunkt(i);
            EXPECT_NEAR(p.dX, C.dX + r * std::cos(i * delta), 1e-6) << i;
            EXPECT_NEAR(p.dY, C.dY + r * std::sin(i * delta), 1e-6) << i;
            EXPECT_EQ(p.lArt, 5 * i);
        }
    }
}

TEST_F(CXYpGeoSprTest, CollinearTrailFallsBackToTheStraightForecast)
{
    // The trail points and the body all lie on y = 100, so no circle fits and the update falls
    // back to a straight line.
    CXAreaGrv* g = Koerper(130.0, 100.0, 1.0, 0.0);
    g->pMark->lBahnPunkte = 4;
    for (double x : {100.0, 110.0, 120.0})
        g->pGeoSpr->pSpur->FuegePunktHinzu(CXPunkt(x, 100.0));
    ASSERT_TRUE(g->pGeoSpr->AktualisiereBahn());
    // At speed 1 and 4 frames per step, point 24 lies 96 beyond x 130.
    EXPECT_NEAR(g->pGeoSpr->pBahn->HolePunkt(24).dX, 130.0 + 24 * 4.0, 1e-9);
    EXPECT_NEAR(g->pGeoSpr->pBahn->HolePunkt(24).dY, 100.0, 1e-9);
}

TEST_F(CXYpGeoSprTest, RingTableSpansTheBodysRange)
{
    // The area needs a physics object for its gravity constant; the mass below is divided by it so
    // that mass times constant is exactly 100000.
    a->pPhysik = new CXSpielPhysik();
    CXAreaGrv* g = Koerper(0.0, 0.0);
    g->dRelMasse = 100000.0 / a->pPhysik->dGravKonstante;
    g->dRadiusKontrahiert = 100.0;
    g->pGeoSpr->BerechneGravRinge();
    const GravRing* r = g->pGeoSpr->aRinge;
    // Each ring radius is 100000 / v²: 31.2 gives 102.728 and 30.6 gives 106.797; speeds fall by
    // 0.6 per ring, so entry 50 has 1.2 and radius 69444.4.
    EXPECT_NEAR(r[0].dKreisGeschw, 31.2, 1e-9);
    EXPECT_NEAR(r[0].dRingRadius, 102.728, 1e-3);
    EXPECT_EQ(r[0].cRingFarbe, 94);
    EXPECT_NEAR(r[1].dKreisGeschw, 30.6, 1e-9);
    EXPECT_NEAR(r[1].dRingRadius, 106.797, 1e-3);
    EXPECT_NEAR(r[50].dKreisGeschw, 1.2, 1e-9);
    EXPECT_NEAR(r[50].dRingRadius, 69444.4, 0.1);

    // A body too light for rings keeps the table it had.
    g->dRelMasse = 1.0;
    g->pGeoSpr->BerechneGravRinge();
    EXPECT_NEAR(g->pGeoSpr->aRinge[0].dKreisGeschw, 31.2, 1e-9);
}

TEST_F(CXYpGeoSprTest, ProximityRaisesBothWarningsByTheRunningTotal)
{
    // With radius 5 each, R is 10 and 0.9 R is 9: the pairs at 5 and 8 count, the one at 900 does
    // not.
    CXAreaGrv* A = Koerper(0.0, 0.0);
    CXAreaGrv* B = Koerper(0.0, 100.0);
    const double R = A->Radius() + B->Radius();
    for (CXYpPkDepot* l : {A->pGeoSpr->pBahn, B->pGeoSpr->pBahn})
        l->LoeschePunkte();
    // Two pairs within 0.9 R, one pair far apart.
    for (double abstand : {0.5 * R, 0.8 * R, 90.0 * R})
    {
        // Both forecasts grow in step, so that pair k has A at the origin and B abstand away along
        // x.
        A->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(0.0, 0.0));
        B->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(abstand, 0.0));
    }
    const int modus = 0, anzahl = 50;
    const std::uint8_t betont = 0;
    EXPECT_TRUE(A->pGeoSpr->PruefeBahnNaehe(&betont, A, B, &modus, &anzahl, a.Zeiger()));
    // Both bodies receive the same warning, 30.
    EXPECT_EQ(A->lKollisionsWarnung, 30);
    EXPECT_EQ(B->lKollisionsWarnung, 30);

    const int andererModus = 2;
    // A mode of 2 or a count of 0 makes the check report false, and the warning from the first
    // call stays at 30.
    EXPECT_FALSE(A->pGeoSpr->PruefeBahnNaehe(&betont, A, B, &andererModus, &anzahl, a.Zeiger()));
    const int keine = 0;
    EXPECT_FALSE(A->pGeoSpr->PruefeBahnNaehe(&betont, A, B, &modus, &keine, a.Zeiger()));
    EXPECT_EQ(A->lKollisionsWarnung, 30);
}

TEST(KleinsterBahnAbstandTest, ReturnsThePairAfterTheClosestOfTwoLinearMotions)
{
    struct Fall
    {
        double ax, ay, avx, avy, bx, by, bvx, bvy;
    };
    const Fall faelle[] = {
        {0, 0, 10, 0, 200, 50, -10, 0}, // head-on, passing at 50
        {0, 0, 3, 1, 100, -40, 0, 4}, // crossing
        {0, 0, 5, 0, 0, 30, 5, -1}, // still closing at the end
        {0, 0, 1, 0, 0, 10, 1, 1}, // moving apart from the start
    };
    for (const Fall& f : faelle)
    {
        const int n = 25;
        auto A = Gerade(f.ax, f.ay, f.avx, f.avy, n);
        auto B = Gerade(f.bx, f.by, f.bvx, f.bvy, n);
        const double dpx = f.bx - f.ax, dpy = f.by - f.ay, dvx = f.bvx - f.avx, dvy = f.bvy - f.avy;
        // Continuous time of closest approach of two linear motions, t* = -(dp·dv) / |dv|²; the
        // head-on case with dp (200, 50) and dv (-20, 0) gives t* 10.
        const double tStern = -(dpx * dvx + dpy * dvy) / (dvx * dvx + dvy * dvy);
        // The discrete closest pair is the sample nearest to t*.
        const int kMin = std::clamp(static_cast<int>(std::lround(tStern)), 0, n - 1);
        // The function returns the pair one sample after the closest: for t* 10 that is index 11,
        // so p1.dX is 110.
        const int kErwartet = kMin + 1 < n ? kMin + 1 : n - 1;
        // True only when that pair is not the last sample: the crossing case has t* 23.3, pair 24,
        // and gives false; the still-closing case clamps t* 30 to 24, also false; moving apart
        // clamps -10 to 0, pair 1, true.
        const bool erwartet = kMin + 1 < n && kMin + 2 < 25;
        CXPunkt m, p1, p2;
        SCOPED_TRACE(tStern);
        EXPECT_EQ(KleinsterBahnAbstand(A.get(), B.get(), m, p1, p2), erwartet);
        // Only p1.dX and p2.dY are checked against the samples; the midpoint is checked in both
        // coordinates.
        EXPECT_NEAR(p1.dX, f.ax + f.avx * kErwartet, 1e-9);
        EXPECT_NEAR(p2.dY, f.by + f.bvy * kErwartet, 1e-9);
        EXPECT_NEAR(m.dX, (p1.dX + p2.dX) / 2.0, 1e-9);
        EXPECT_NEAR(m.dY, (p1.dY + p2.dY) / 2.0, 1e-9);
    }
}

TEST(KleinsterBahnAbstandTest, ListsOfDifferentLengthGiveTheOrigin)
{
    auto A = Gerade(5, 5, 1, 0, 3);
    auto B = Gerade(9, 9, 1, 0, 4);
    CXPunkt m(1, 1), p1(2, 2), p2(3, 3);
    // Lists of 3 and 4 points give false and overwrite all three outputs with the origin.
    EXPECT_FALSE(KleinsterBahnAbstand(A.get(), B.get(), m, p1, p2));
    for (const CXPunkt* p : {&m, &p1, &p2})
    {
        EXPECT_EQ(p->dX, 0.0);
        EXPECT_EQ(p->dY, 0.0);
    }
    CXPkListe leer1, leer2;
    // Two empty lists give false as well.
    EXPECT_FALSE(KleinsterBahnAbstand(&leer1, &leer2, m, p1, p2));
}

TEST_F(CXYpGeoSprTest, OrbitElementsNeedMoreThanFiveRelativePoints)
{
    CXAreaGrv* g = Koerper(100.0, 0.0);
    for (int k = 0; k < 5; ++k)
    {
        // Five points on a radius-100 circle around the origin, each carrying its tangent as
        // rotation.
        CXPunkt p(100.0 * std::cos(0.1 * k), 100.0 * std::sin(0.1 * k));
        p.dDrehung = 0.1 * k + gdPiHalbe;
        g->pGeoSpr->pRelSpur->FuegePunktHinzu(p);
    }
    CXPunkt mitte, f2;
    double aa = 0, b = 0, c = 0, e = 0, achse = 0;
    EXPECT_FALSE(g->pGeoSpr->BerechneBahnElemente(CXPunkt(0, 0), mitte, aa, b, f2, c, e, achse, 0));
}

TEST_F(CXYpGeoSprTest, TrailPointsCarryTheBodysMotion)
{
    // Speed 2.5, heading 0.75, speed change -0.125 and frame 42 are all distinct, so each can be
    // told apart in the stored point.
    CXAreaGrv* g = Koerper(100.0, 200.0, 2.5, 0.75);
    g->dGeschwindigkeitDelta = -0.125;
    a->ulBildZaehler = 42;
    g->MerkeSpurPunkt();
    // The reference sits at (40, 50) and flies at 2.5 on the opposite heading.
    g->MerkeRelativSpurPunkt(CXPunkt(40.0, 50.0), 2.5, 0.75 + gdPi);
    ASSERT_EQ(g->pGeoSpr->pSpur->Anzahl(), 1);
    const CXPunkt p = g->pGeoSpr->pSpur->HolePunkt(0);
    EXPECT_EQ(p.dX, 100.0);
    EXPECT_EQ(p.lArt, 42);
    EXPECT_EQ(p.dMasse, 2.5);
    EXPECT_EQ(p.dDrehung, 0.75);
    EXPECT_EQ(p.dRadius, -0.125);
    EXPECT_EQ(p.sName, "X");
    const CXPunkt r = g->pGeoSpr->pRelSpur->HolePunkt(0);
    // The relative point is the body's place minus the reference's: (100 - 40, 200 - 50).
    EXPECT_EQ(r.dX, 60.0);
    EXPECT_EQ(r.dY, 150.0);
    EXPECT_NEAR(r.dMasse, 5.0, 1e-12) << "a reference flying the other way doubles the relative speed";
    EXPECT_NEAR(WinkelDifferenzPi(r.dDrehung, 0.75), 0.0, 1e-12);

    g->pMark->bSpurDaten = 0;
    g->SetzeOrt(CXPunkt(110.0, 200.0));
    g->MerkeSpurPunkt();
    // Index 0 now holds the newer point, since its lArt is 0 rather than 42; the speed change is
    // stored even without the flag.
    EXPECT_EQ(g->pGeoSpr->pSpur->HolePunkt(0).lArt, 0) << "bare position without the detail flag";
    EXPECT_EQ(g->pGeoSpr->pSpur->HolePunkt(0).dRadius, -0.125);
}

TEST_F(CXYpGeoSprTest, TrailLengthAndZMarkReachThePathGraphics)
{
    CXAreaGrv* g = Koerper(100.0, 200.0);
    CXAreaGrv* h = Koerper(300.0, 200.0);
    // Shortening by one step takes both trails from 1000 to 995.
    g->pMark->VerkuerzeSpur();
    EXPECT_EQ(g->pGeoSpr->pSpur->lKapazitaet, 995);
    EXPECT_EQ(g->pGeoSpr->pRelSpur->lKapazitaet, 995);
    // A point in h's relative trail shows whether setting or clearing g's Z-mark touches the
    // relative trails of other bodies.
    h->pGeoSpr->pRelSpur->FuegePunktHinzu(CXPunkt(1.0, 1.0));
    const CXYpPkDepot* alt = h->pGeoSpr->pRelSpur;
    g->pMark->SetzeZMark(1);
    EXPECT_EQ(h->pGeoSpr->pRelSpur, alt) << "setting the Z-mark keeps the relative trails";
    g->pMark->SetzeZMark(0);
    EXPECT_EQ(h->pGeoSpr->pRelSpur->Anzahl(), 0) << "clearing it empties them";
    EXPECT_EQ(h->pGeoSpr->pRelSpur->lKapazitaet, h->pMark->lSpurLaenge);
}

TEST_F(CXYpGeoSprTest, NeighbourLinesRunFromTheBodyThroughTheNearestOfEachCategory)
{
    CXAreaGrv* g = Koerper(100.0, 100.0);
    CXAreaGrv* ast = Koerper(200.0, 100.0);
    CXAreaGrv* grav = Koerper(300.0, 100.0);
    g->ErzeugeNaheObjekte();
    CXNaheObjekte* N = g->pNaheObjekte;
    // Categories 0 to 2 get the asteroid at 100, a missing id at 50 and the attractor at 200; the
    // lines skip the missing one and take the rest from category 2 down.
    N->Erfasse(0, static_cast<std::int32_t>(ast->Id()), 0.0, 100.0, 0, 0);
    N->Erfasse(1, 987654, 0.0, 50.0, 0, 0); // a planet that is gone
    N->Erfasse(2, static_cast<std::int32_t>(grav->Id()), 0.0, 200.0, 0, 0);
    g->pGeoSpr->AktualisiereNachbarLinien();
    const std::vector<CXPunkt> p = Punkte(g->pGeoSpr->pNachbarLinien);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].dX, 100.0) << "the body itself last inserted, so first";
    EXPECT_EQ(p[1].dX, 300.0);
    EXPECT_EQ(p[2].dX, 200.0);
    EXPECT_EQ(N->GibId(CXNaheObjekte::Planet), 0) << "the missing planet's slot is cleared";
}

TEST_F(CXYpGeoSprTest, NeighbourLinesWithPreviewTakeTheAttractorsOfEveryPreview)
{
    CXAreaGrv* x = Koerper(100.0, 100.0);
    CXAreaGrv* y = Koerper(300.0, 100.0);
    CXAreaGrv* ax = Koerper(100.0, 500.0);
    CXAreaGrv* ay = Koerper(300.0, 500.0);
    x->ErzeugeNaheObjekte();
    // The area's preview is switched on and given one path per body, each listing a 0 followed by
    // one attractor id.
    auto* f = static_cast<CXGrvFlugbahn*>(a.Objekte()->ErzeugeGrvFlugbahn());
    f->bAnzeige = 1;
    auto vorschau = [&](const CXAreaGrv* koerper, const CXAreaGrv* anzieher)
    {
        auto* b = new CXFlgbahn();
        b->lMobId = static_cast<std::int32_t>(koerper->Id());
        b->pAnzieher->push_back(0);
        b->pAnzieher->push_back(static_cast<std::int32_t>(anzieher->Id()));
        f->pBahnen.push_back(b);
    };
    vorschau(x, ax);
    vorschau(y, ay); // another body's preview counts as well
    // The lines take the attractors of both previews, the later one first: ay at (300, 500), then
    // ax at (100, 500); the 0 entries add no point.
    x->pGeoSpr->AktualisiereNachbarLinien();
    const std::vector<CXPunkt> p = Punkte(x->pGeoSpr->pNachbarLinien);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].dX, 100.0);
    EXPECT_EQ(p[0].dY, 100.0);
    EXPECT_EQ(p[1].dX, 300.0);
    EXPECT_EQ(p[1].dY, 500.0);
    EXPECT_EQ(p[2].dX, 100.0);
    EXPECT_EQ(p[2].dY, 500.0);
}
