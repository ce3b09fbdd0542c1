// Pair interaction of moving bodies: gravity with its softening, the
// mega-gravitator pair, neighbour recording, the pull on a test point and
// the relativistic impulse.

#include "physics/CXMobGravImp.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Fixture that owns a KoerperArea and every body built through Koerper; the constructor clears
// bRelativitaet and bRelMasse, so the gravity tests run without the relativistic paths that the
// impulse fixture turns back on.
class CXMobGravImpTest : public ::testing::Test
{
protected:
    CXMobGravImpTest()
    {
        a->bRelativitaet = 0;
        a->bRelMasse = 0;
    }

    // Builds a body of the given art and typ with its pair-interaction and neighbour parts, radius
    // 5, drawn extent 0 and age 300, calling BerechneRelativitaet(0.0) last, after mass and
    // position are set; the vector keeps ownership, so the returned pointer lives until koerper is
    // cleared.
    CXMobile* Koerper(double x, double y, double masse, int art = CXMobGeo::klArtGrv, int typ = 0)
    {
        auto k = std::make_unique<CXMobile>(a.Zeiger(), art, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        k->ErzeugeGravImp();
        k->ErzeugeNaheObjekte();
        k->lTyp = typ;
        k->SetzeRadius(5.0);
        k->SetzeMasse(masse);
        k->dAnzeigeAusdehnung = 0.0;
        k->SetzeOrt(CXPunkt(x, y));
        k->lAlter = 300;
        k->BerechneRelativitaet(0.0);
        koerper.push_back(std::move(k));
        return koerper.back().get();
    }

    // One frame as the area runs it: every pair, then every body moves.
    void Frame()
    {
        // Starting j at i + 1 hands each unordered pair to Wechselwirkung once; the call updates
        // both bodies, so visiting a pair twice would double its pull.
        for (std::size_t i = 0; i < koerper.size(); ++i)
            for (std::size_t j = i + 1; j < koerper.size(); ++j)
                koerper[i]->pGravImp->Wechselwirkung(koerper[j].get());
        for (auto& k : koerper)
            k->Schritt(0);
    }

    double G() const { return a.area.GravitationsKonstante(); }

    KoerperArea a;
    std::vector<std::unique_ptr<CXMobile>> koerper;
};

// SetzeVorgaben resets the owner, lIntervalle and dStoss, so the owner constructor has to set
// pBesitzer after it or the owner would come back null.
TEST(CXMobGravImpVorgabenTest, DefaultsClearAllThreeFieldsAndTheOwnerConstructorSetsTheOwnerAfterThem)
{
    CXMobile k;
    CXMobGravImp imp(&k);
    EXPECT_EQ(imp.pBesitzer, &k);
    EXPECT_EQ(imp.sKlassenName, "CXMobGravImp");
    imp.lIntervalle = 7;
    imp.dStoss = 2.5;
    imp.SetzeVorgaben();
    EXPECT_EQ(imp.pBesitzer, nullptr);
    EXPECT_EQ(imp.lIntervalle, 0);
    EXPECT_EQ(imp.dStoss, 0.0);
}

// Five free bodies pull on each other for 1000 frames; the pulls of each pair are equal and
// opposite, so the vector sum of mass times velocity must stay within 1e-9 of the summed
// magnitudes, while the magnitudes themselves must change by more than 0.1 percent.
TEST_F(CXMobGravImpTest, IsolatedBodiesKeepTheirTotalMomentum)
{
    // Columns: x, y, mass, speed, direction in radians.
    const double daten[][5] = {{300, 300, 4e6, 0.02, 0.3},
                               {700, 320, 2.5e6, 0.015, 2.0},
                               {480, 600, 1e6, 0.03, 4.0},
                               {520, 150, 3e5, 0.01, 5.5},
                               {650, 550, 7e6, 0.005, 1.0}};
    for (const auto& d : daten)
    {
        CXMobile* k = Koerper(d[0], d[1], d[2]);
        k->SetzeRichtung(d[4]);
        k->SetzeGeschwindigkeit(d[3]);
    }
    // px and py sum the momentum components; skala sums mass times speed, a positive scale for the
    // tolerances even when the vector sum is near zero.
    auto impuls = [&](double& px, double& py, double& skala)
    {
        px = py = skala = 0.0;
        for (auto& k : koerper)
        {
            px += k->dMasse * k->dGeschwindigkeit * std::cos(k->dRichtung);
            py += k->dMasse * k->dGeschwindigkeit * std::sin(k->dRichtung);
            skala += k->dMasse * k->dGeschwindigkeit;
        }
    };
    double px0, py0, skala0;
    impuls(px0, py0, skala0);
    for (int i = 0; i < 1000; ++i)
        Frame();
    double px, py, skala;
    impuls(px, py, skala);
    EXPECT_GT(std::fabs(skala - skala0), 1e-3 * skala0) << "the bodies must really have pulled on each other";
    EXPECT_NEAR(px, px0, 1e-9 * skala0);
    EXPECT_NEAR(py, py0, 1e-9 * skala0);
    for (auto& k : koerper)
        EXPECT_TRUE(k->IstLebendig());
}

// Sun and planet start 200 apart; with v = sqrt(G(M+m)/r) as relative speed the orbit is circular,
// so the separation must stay within 1 percent of r and the mean revolution, counted in frames,
// within 1 percent of T = 2π·sqrt(r³/(G(M+m))).
TEST_F(CXMobGravImpTest, TwoBodyCircularOrbitKeepsItsRadiusAndPeriod)
{
    const double M = 3e7, m = 10.0, r = 200.0;
    CXMobile* sonne = Koerper(500.0, 400.0, M);
    CXMobile* planet = Koerper(500.0 + r, 400.0, m);
    const double GM = G() * (M + m);
    const double v = std::sqrt(GM / r);
    // Centre of mass at rest.
    planet->SetzeRichtung(gdPiHalbe);
    // Splitting v by the mass ratio gives momenta m·v·M/(M+m) and M·v·m/(M+m), equal and opposite.
    planet->SetzeGeschwindigkeit(v * M / (M + m));
    sonne->SetzeRichtung(gdPiDreiHalbe);
    sonne->SetzeGeschwindigkeit(v * m / (M + m));

    const double T = 2.0 * gdPi * std::sqrt(r * r * r / GM);
    double rMin = r, rMax = r;
    double winkelAlt = 0.0, gesamt = 0.0;
    std::vector<double> umlaeufe;
    // Ten periods plus ten frames, so the tenth revolution completes inside the loop and the
    // assertion on ten entries can hold.
    const int schritte = static_cast<int>(10.0 * T) + 10;
    for (int i = 1; i <= schritte; ++i)
    {
        Frame();
        const double dx = planet->Ort().dX - sonne->Ort().dX, dy = planet->Ort().dY - sonne->Ort().dY;
        const double abstand = std::hypot(dx, dy);
        rMin = std::min(rMin, abstand);
        rMax = std::max(rMax, abstand);
        const double winkel = std::atan2(dy, dx);
        // The planet moves counterclockwise, so the angle only grows; when atan2 wraps from just
        // below π to just above -π the raw step falls below -π, and adding 2π restores the true
        // small step.
        double schritt = winkel - winkelAlt;
        if (schritt < -gdPi)
            schritt += gdZweiPi;
        gesamt += schritt;
        winkelAlt = winkel;
        // gesamt is the unwrapped angle; each time it passes the next multiple of 2π the frame
        // number is stored, so umlaeufe[9] is the frame ending the tenth revolution.
        if (gesamt >= gdZweiPi * static_cast<double>(umlaeufe.size() + 1))
            umlaeufe.push_back(i);
    }
    ASSERT_GE(umlaeufe.size(), 10u);
    EXPECT_GT(rMin, 0.99 * r);
    EXPECT_LT(rMax, 1.01 * r);
    EXPECT_NEAR(umlaeufe[9] / 10.0, T, 0.01 * T);
}

// One softening case: drawn extents and speeds of both bodies, their real distance d and the
// distance D the pulls are expected to use.
struct Weichung
{
    double ausdehnung1, ausdehnung2, v1, v2, d, D;
};

// Each pull must equal G times the other mass over D²: extents 40 and 50 at d 60 pull as if 90
// apart, at d 200 by the real distance, and with speeds 1 and 2 each reach grows by their sum 3,
// giving 43 + 53 = 96.
TEST_F(CXMobGravImpTest, CloseBodiesPullAsIfTheirReachApart)
{
    const Weichung faelle[] = {
        {5, 8, 0, 0, 20, 30}, // both reach radii become 15
        {40, 50, 0, 0, 60, 90}, // closer than the reach
        {40, 50, 0, 0, 200, 200}, // farther than the reach
        {40, 50, 1, 2, 60, 96}, // both reach radii grow by the speed sum
        {5, 50, 20, 0, 60, 70}, // body 1 fast: its speed is its reach, no growth
    };
    for (const Weichung& f : faelle)
    {
        SCOPED_TRACE(f.D);
        koerper.clear();
        CXMobile* k1 = Koerper(400.0, 400.0, 1e5);
        CXMobile* k2 = Koerper(400.0 + f.d, 400.0, 2e6);
        k1->dAnzeigeAusdehnung = f.ausdehnung1;
        k2->dAnzeigeAusdehnung = f.ausdehnung2;
        k1->SetzeRichtung(gdPiHalbe);
        k1->SetzeGeschwindigkeit(f.v1);
        k2->SetzeRichtung(gdPiHalbe);
        k2->SetzeGeschwindigkeit(f.v2);
        // A return of 0 means no merging; both bodies rest on one horizontal line, so the pulls
        // lie wholly in dGravX, positive for k1 toward k2 and negative for k2, and dGravY is
        // exactly zero.
        EXPECT_EQ(k1->pGravImp->Wechselwirkung(k2), 0);
        EXPECT_NEAR(k1->dGravX, G() * 2e6 / (f.D * f.D), 1e-12);
        EXPECT_NEAR(k2->dGravX, -G() * 1e5 / (f.D * f.D), 1e-12);
        EXPECT_EQ(k1->dGravY, 0.0);
    }
}

// With gravity off the speeds stay 0, yet slots are still filled by the partner's type: k2, a
// klPlanet, lands in k1's Planet slot at distance 300, and k1, of typ 0, in k2's Asteroid slot
// with direction π, pointing back along -x.
TEST_F(CXMobGravImpTest, GravitySwitchOffStillRecordsNeighbours)
{
    CXMobile* k1 = Koerper(300.0, 400.0, 1e6);
    CXMobile* k2 = Koerper(600.0, 400.0, 1e6, CXMobGeo::klArtGrv, CXAreaGrv::klPlanet);
    a->bGravitation = 0;
    k1->pGravImp->Wechselwirkung(k2);
    EXPECT_EQ(k1->dGeschwindigkeit, 0.0);
    EXPECT_EQ(k2->dGeschwindigkeit, 0.0);
    EXPECT_EQ(k1->pNaheObjekte->GibId(CXNaheObjekte::Planet), static_cast<std::int32_t>(k2->Id()));
    EXPECT_DOUBLE_EQ(k1->pNaheObjekte->GibAbstand(CXNaheObjekte::Planet), 300.0);
    EXPECT_EQ(k2->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), static_cast<std::int32_t>(k1->Id()));
    EXPECT_DOUBLE_EQ(k2->pNaheObjekte->GibRichtung(CXNaheObjekte::Asteroid), gdPi);
}

// Bodies sharing a nonzero lGruppe skip the pull; once one group is 0 the same pair attracts.
TEST_F(CXMobGravImpTest, SameBreakUpGroupPassesWithoutGravity)
{
    CXMobile* k1 = Koerper(300.0, 400.0, 1e6);
    CXMobile* k2 = Koerper(400.0, 400.0, 1e6);
    k1->lGruppe = k2->lGruppe = 7;
    k1->pGravImp->Wechselwirkung(k2);
    EXPECT_EQ(k1->dGeschwindigkeit, 0.0);
    k2->lGruppe = 0;
    k1->pGravImp->Wechselwirkung(k2);
    EXPECT_GT(k1->dGeschwindigkeit, 0.0);
}

// A mega-gravitator pulls even with gravity off and is not pulled itself; the resting body 200 to
// its right gains exactly G·1e9/200² of speed pointing at it (direction π) and records it in its
// Gravitator slot.
TEST_F(CXMobGravImpTest, MegaGravitatorPullsOneWayAndSwallowsWithinItsCaptureRadius)
{
    CXMobile* mega = Koerper(300.0, 400.0, 1e9, CXMobGeo::klArtGrv, CXAreaGrv::klMegaGravitator);
    CXMobile* k = Koerper(500.0, 400.0, 1e3);
    a->bGravitation = 0; // the mega-gravitator pulls regardless
    // Owner of either role: the mega-gravitator is always the puller.
    EXPECT_EQ(k->pGravImp->Wechselwirkung(mega), 0);
    EXPECT_EQ(mega->dGeschwindigkeit, 0.0);
    EXPECT_NEAR(k->dGeschwindigkeit, G() * 1e9 / (200.0 * 200.0), 1e-12);
    EXPECT_NEAR(k->dRichtung, gdPi, 1e-12);
    EXPECT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Gravitator), static_cast<std::int32_t>(mega->Id()));

    // The capture radius 2 G M / c^2 = 0.148 grows by the body's drawn
    // radius (5) and its speed, so only the speed makes it reach 200.
    k->SetzeAnzeigeRadius(5.0);
    // The reach is 0.148 + 5 + speed: at 194 that is 199.148, short of 200, so 0 comes back; at
    // 195 it is 200.148 and the call returns klVereinigen.
    k->SetzeGeschwindigkeit(194.0);
    EXPECT_EQ(mega->pGravImp->Wechselwirkung(k), 0);
    k->SetzeGeschwindigkeit(195.0);
    EXPECT_EQ(mega->pGravImp->Wechselwirkung(k), CXMobGravImp::klVereinigen);

    // Two mega-gravitators never interact.
    CXMobile* mega2 = Koerper(310.0, 400.0, 1e9, CXMobGeo::klArtGrv, CXAreaGrv::klMegaGravitator);
    // Gravity is on again, so only the mega-gravitator rule keeps both speeds at exactly 0.
    a->bGravitation = 1;
    EXPECT_EQ(mega->pGravImp->Wechselwirkung(mega2), 0);
    EXPECT_EQ(mega->dGeschwindigkeit, 0.0);
    EXPECT_EQ(mega2->dGeschwindigkeit, 0.0);
}

TEST_F(CXMobGravImpTest, NeighbourSlotOfADeletedBodyIsClearedFirst)
{
    CXMobile* k = Koerper(300.0, 400.0, 1e3);
    // Bodies of the store (slots are checked against it).
    auto grv = [&](double x)
    {
        auto* p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        p->SetzeOrt(CXPunkt(x, 400.0));
        return p;
    };
    CXAreaGrv* pFern = grv(310.0);
    CXAreaGrv* anderer = grv(400.0);
    CXAreaGrv* dritter = grv(600.0);
    const std::uint32_t idFern = pFern->Id();
    // After the two bodies come distance, direction and the flag that lets a farther body take the
    // slot; pFern at 10 fills the empty Asteroid slot.
    CXMobGravImp::ErfasseNachbar(k, pFern, 10.0, 0.0, 0);
    ASSERT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), static_cast<std::int32_t>(idFern));
    // Removing pFern by id leaves k's slot naming a body no longer in the store.
    ASSERT_TRUE(a.Objekte()->EntferneGrv(idFern));

    CXMobGravImp::ErfasseNachbar(k, anderer, 100.0, 0.0, 0);
    EXPECT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), 0) << "cleared, not recorded in that call";
    CXMobGravImp::ErfasseNachbar(k, anderer, 100.0, 0.0, 0);
    EXPECT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), static_cast<std::int32_t>(anderer->Id()));
    // A farther body does not displace the nearer one, unless fresh.
    CXMobGravImp::ErfasseNachbar(k, dritter, 300.0, 0.0, 0);
    EXPECT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), static_cast<std::int32_t>(anderer->Id()));
    CXMobGravImp::ErfasseNachbar(k, dritter, 300.0, 0.0, 1);
    EXPECT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), static_cast<std::int32_t>(dritter->Id()));
}

TEST_F(CXMobGravImpTest, NeighbourSlotFoundOnceStillNoticesItsBodyLeaving)
{
    // The slot's body is looked up once and then taken as present while the
    // store's body map is unchanged; its removal must still clear the slot.
    CXMobile* k = Koerper(300.0, 400.0, 1e3);
    auto grv = [&](double x)
    {
        auto* p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        p->SetzeOrt(CXPunkt(x, 400.0));
        return p;
    };
    CXAreaGrv* pNah = grv(310.0);
    CXAreaGrv* pFern = grv(600.0);
    const std::int32_t idNah = static_cast<std::int32_t>(pNah->Id());
    // pNah at distance 10 fills the empty slot, so every later candidate at 300 is farther.
    CXMobGravImp::ErfasseNachbar(k, pNah, 10.0, 0.0, 0);
    // Farther pairs find the slot's body present and keep it.
    for (int i = 0; i < 3; ++i)
    {
        CXMobGravImp::ErfasseNachbar(k, pFern, 300.0, 0.0, 0);
        ASSERT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), idNah);
    }
    // Removing pNah changes the body map; the next call finds the slot's body gone and clears the
    // slot even though the farther candidate is not recorded.
    ASSERT_TRUE(a.Objekte()->EntferneGrv(pNah->Id()));
    CXMobGravImp::ErfasseNachbar(k, pFern, 300.0, 0.0, 0);
    EXPECT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), 0);

    // A body entering the map is noticed as well: the slot's new body is
    // looked up again and kept.
    CXMobGravImp::ErfasseNachbar(k, pFern, 300.0, 0.0, 0);
    ASSERT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), static_cast<std::int32_t>(pFern->Id()));
    // Creating pNeu adds a body to the store, so the slot's pFern is looked up again, found
    // present, and kept, since pNeu at 500 is farther than 300.
    CXAreaGrv* pNeu = grv(800.0);
    CXMobGravImp::ErfasseNachbar(k, pNeu, 500.0, 0.0, 0);
    EXPECT_EQ(k->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), static_cast<std::int32_t>(pFern->Id()));
}

// WirkeAufPunkt takes a mode, a minimum distance, a range, a test mass and the point whose dMasse
// and dDrehung receive the pull; the point lies 200 above the body, so range 100 leaves it
// untouched.
TEST_F(CXMobGravImpTest, TestPointIsPulledWithinRangeOnly)
{
    CXMobile* k = Koerper(500.0, 400.0, 1e8);
    CXPunkt p(500.0, 600.0);
    k->pGravImp->WirkeAufPunkt(1, 15.0, 100.0, 1.0, p);
    EXPECT_EQ(p.dMasse, 0.0) << "beyond the range";
    // In range, mode 1 gives G·1e8·2/200², the test mass 2 multiplying the pull, and dDrehung 3π/2
    // points from the point down to the body.
    k->pGravImp->WirkeAufPunkt(1, 15.0, 1e9, 2.0, p);
    EXPECT_NEAR(p.dMasse, G() * 1e8 * 2.0 / (200.0 * 200.0), 1e-12);
    EXPECT_NEAR(p.dDrehung, gdPiDreiHalbe, 1e-12);
    // Mode 0 divides by the test mass, a minimum distance softens, and the
    // speed is capped at the reference speed.
    a->dFluchtTempo[0] = 0.01;
    CXPunkt q(500.0, 600.0);
    // Minimum distance 400 exceeds the real 200, so 400 is used, and the test mass drops out,
    // leaving G·1e8/400².
    k->pGravImp->WirkeAufPunkt(0, 400.0, 1e9, 2.0, q);
    EXPECT_NEAR(q.dMasse, G() * 1e8 / (400.0 * 400.0), 1e-12);
    // At minimum 15 the real 200 counts, and the result is expected to be exactly the cap
    // dFluchtTempo[0] = 0.01.
    k->pGravImp->WirkeAufPunkt(0, 15.0, 1e9, 2.0, q);
    EXPECT_DOUBLE_EQ(q.dMasse, 0.01);
    a->bGravitation = 0;
    CXPunkt r(500.0, 600.0);
    k->pGravImp->WirkeAufPunkt(1, 15.0, 1e9, 1.0, r);
    EXPECT_EQ(r.dMasse, 0.0);
}

// ---------------------------------------------------------------- impulses

class CXMobGravImpImpulsTest : public CXMobGravImpTest
{
protected:
    // Same bodies with bRelativitaet on; c() reads the area's dC so pushes can be given as
    // fractions of it.
    CXMobGravImpImpulsTest() { a->bRelativitaet = 1; }
    double c() { return a->dC; }
};

// With relativity off the push adds as a plain vector, (200, 0) + (50, 30) giving hypot(250, 30);
// lIntervalle keeps its preset 6 and bRelativNeu is raised to 1.
TEST_F(CXMobGravImpImpulsTest, WithoutRelativityTheChangeIsExact)
{
    a->bRelativitaet = 0;
    CXMobile* k = Koerper(500.0, 400.0, 10.0);
    k->SetzeGeschwindigkeit(200.0);
    k->pGravImp->lIntervalle = 6;
    k->bRelativNeu = 0;
    k->pGravImp->GibImpuls(50.0, 30.0);
    EXPECT_DOUBLE_EQ(k->dGeschwindigkeit, std::hypot(250.0, 30.0));
    EXPECT_EQ(k->pGravImp->lIntervalle, 6);
    EXPECT_EQ(k->bRelativNeu, 1);
}

struct Impuls
{
    double v0; // speed along +x before, as a fraction of c
    double dx; // push along x, as a fraction of c
    int intervalle;
};

// The interval count follows the end speed u = |dx·c·γ + v|, with γ read as dMasse/dRelMasse
// before the push; the new speed must be v plus the push times the exact mean of sqrt(1 - (s/c)²)
// between v and u, within 1 percent of the push.
TEST_F(CXMobGravImpImpulsTest, IntervalCountAndFactorFollowTheEndSpeed)
{
    const Impuls faelle[] = {
        {0.0, 0.001, 2}, {0.0, 0.333, 4}, // the border belongs to the next band
        {0.0, 0.5, 4},   {0.3, 0.4, 6},   {0.0, 0.9435, 12}, {0.5, -0.2, 2}, // slowing down
    };
    for (const Impuls& f : faelle)
    {
        SCOPED_TRACE(f.dx);
        koerper.clear();
        CXMobile* k = Koerper(500.0, 400.0, 10.0);
        k->SetzeGeschwindigkeit(f.v0 * c());
        const double v = k->dGeschwindigkeit;
        const double gamma = k->dMasse / k->dRelMasse;
        const double u = std::fabs(f.dx * c() * gamma + v);
        k->pGravImp->GibImpuls(f.dx * c(), 0.0);
        EXPECT_EQ(k->pGravImp->lIntervalle, f.intervalle);
        // Exact mean of sqrt(1 - (s/c)^2) over [v, u].
        auto stamm = [&](double s)
        {
            const double b = s / c();
            return 0.5 * c() * (b * std::sqrt(1.0 - b * b) + std::asin(b));
        };
        const double mittel = (stamm(u) - stamm(v)) / (u - v);
        EXPECT_NEAR(k->dGeschwindigkeit, v + f.dx * c() * mittel, 0.01 * std::fabs(f.dx * c()));
    }
}

// At rest a push of 0.01 is tiny against c, so the speed matches it within 1e-9 and the direction
// is exactly the push's π/2.
TEST_F(CXMobGravImpImpulsTest, SmallPushAtRestIsAlmostThePush)
{
    CXMobile* k = Koerper(500.0, 400.0, 10.0);
    k->pGravImp->GibImpulsPolar(0.01, gdPiHalbe);
    EXPECT_NEAR(k->dGeschwindigkeit, 0.01, 1e-9);
    EXPECT_DOUBLE_EQ(k->dRichtung, gdPiHalbe);
}

TEST_F(CXMobGravImpImpulsTest, TinySidewaysPullOnAFastBodyIsNotDropped)
{
    CXMobile* k = Koerper(500.0, 400.0, 10.0);
    k->SetzeGeschwindigkeit(0.5 * c());
    // The end speed equals the speed in doubles.
    k->pGravImp->GibImpuls(0.0, 1e-7);
    EXPECT_GT(k->dRichtung, 0.0);
    // The turn must equal the push times sqrt(1 - 0.5²) divided by the speed 0.5 c.
    EXPECT_NEAR(k->dRichtung, 1e-7 * std::sqrt(0.75) / (0.5 * c()), 1e-15);
}

// At GibMaxGeschwindigkeit a push of (1, 1) changes neither the speed nor the starting direction
// 0.
TEST_F(CXMobGravImpImpulsTest, BodyAtTheSpeedLimitIgnoresAFurtherPush)
{
    CXMobile* k = Koerper(500.0, 400.0, 10.0);
    k->SetzeGeschwindigkeit(a->GibMaxGeschwindigkeit());
    const double v = k->dGeschwindigkeit;
    k->pGravImp->GibImpuls(1.0, 1.0);
    EXPECT_EQ(k->dGeschwindigkeit, v);
    EXPECT_EQ(k->dRichtung, 0.0);
}

} // namespace
