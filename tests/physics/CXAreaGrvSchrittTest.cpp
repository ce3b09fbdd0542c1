// The gravitational body's step: merges, mass transfer and regeneration
// keep their mass and their limits over many steps of a crowded scene, the
// end of a worn-out body, the effect throttle, and a long run of moving
// bodies of every kind.

#include "physics/CXAreaGrv.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace
{

// Each test gets a fresh area from the constructor. The helpers create bodies in that area, list
// the live ones, and run one move pass the way the scene does, so the tests can check the state
// after every pass.
class CXAreaGrvSchrittTest : public ::testing::Test
{
protected:
    // Runs before every test: the area is equipped, its random pool is filled, and the
    // condition-only switch is cleared. Regenerations in these tests therefore change the density
    // unless a test sets the switch to 1.
    CXAreaGrvSchrittTest()
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
        // Regenerations drift the density, as in the scenes that clear the
        // store's condition-only switches.
        a.Objekte()->SetzeNurZustandRegen(0);
    }

    // Creates a body of the named definition in the fixture's area and moves it to (x, y). The
    // defaults of 0 for r and rho go to the constructor unchanged.
    CXAreaGrv* Koerper(const char* name, double x, double y, double r = 0.0, double rho = 0.0)
    {
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(name), r, rho);
        k->SetzeOrt(CXPunkt(x, y));
        return k;
    }
    // Both flags are checked: a dissolved body stays in the list until its next step ends it, so
    // bZerstoert alone would still count it as live.
    std::vector<CXAreaGrv*> Lebende()
    {
        std::vector<CXAreaGrv*> v;
        for (CXAreaGrv* k : a.Objekte()->lstGrv)
            if (k->bZerstoert == 0 && k->bAufgeloest == 0)
                v.push_back(k);
        return v;
    }
    // One move pass: the throttle falls, every live body steps.
    void Schritt()
    {
        CXYphorinAreaObj* o = a.Objekte();
        if (o->lEffektSperre > 0)
            --o->lEffektSperre;
        // lBruch collects break counts across the whole pass; Schritt itself never reads it.
        int lBruch = 0;
        // Loops over a copy of the list, so the loop does not rely on the list staying unchanged
        // while bodies step. Only destroyed bodies are skipped; dissolved ones still step, which
        // is where they end.
        for (CXAreaGrv* k : std::vector<CXAreaGrv*>(o->lstGrv.begin(), o->lstGrv.end()))
            if (k->bZerstoert == 0)
                k->SchrittGrv(0, lBruch);
    }
    const CXElemente& Kat() { return *a->pElemente; }

    TempOrdner ordner{true};
    KoerperArea a;
};

TEST_F(CXAreaGrvSchrittTest, MergeKeepsMassAndAngularMomentum)
{
    struct Fall
    {
        const char* schwer;
        const char* leicht;
    };
    // In each case the heavier definition comes first, and the ASSERT below checks that order.
    const Fall faelle[] = {{"PLANET.NORMAL", "ASTEROID.NORMAL"}, {"GRAVITATOR.MINMAL", "PLANET.NORMAL"}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.schwer);
        CXAreaGrv* g = Koerper(f.schwer, 300.0, 300.0);
        CXAreaGrv* k = Koerper(f.leicht, 500.0, 300.0);
        // Opposite spins make the angular momentum sum a real check: a result that just kept one
        // body's spin would fail.
        g->dDrehDx = 0.002;
        k->dDrehDx = -0.01;
        ASSERT_GT(g->dMasse, k->dMasse);
        const double M = g->dMasse + k->dMasse;
        // Uses 0.5·m·r²·ω for each body, and xs is the mass-weighted x of the two centres; both
        // bodies lie on y = 300, so only x is compared.
        const double L =
            0.5 * (g->dMasse * g->dRadius * g->dRadius * g->dDrehDx + k->dMasse * k->dRadius * k->dRadius * k->dDrehDx);
        const double xs = (g->dMasse * 300.0 + k->dMasse * 500.0) / M;
        // The lighter body asks; the heavier one absorbs it.
        k->lVerschmelzId = g->Id();
        Schritt();
        // The absorbed body vanishes at its next step.
        EXPECT_EQ(k->bAufgeloest, 1);
        ASSERT_EQ(g->bZerstoert, 0);
        EXPECT_NEAR(g->dMasse, M, 1e-9 * M);
        EXPECT_NEAR(0.5 * g->dMasse * g->dRadius * g->dRadius * g->dDrehDx, L, 1e-9 * std::fabs(L));
        EXPECT_NEAR(g->Ort().dX, xs, 1e-6);
        // Besides the conservation checks, the merged radius must stay within 15 and the body's
        // RadiusMax.
        EXPECT_GE(g->dRadius, 15.0);
        EXPECT_LE(g->dRadius, g->RadiusMax());
        EXPECT_EQ(k->lVerschmelzId, 0u);
        Schritt();
        EXPECT_EQ(k->bZerstoert, 1);
        // The heavier body is released before the next case creates its own pair.
        g->ZerstoereMitMarken(true);
    }
}

TEST_F(CXAreaGrvSchrittTest, SwallowerTakesTheZMarkOnlyUnderTheTransferSwitch)
{
    for (const std::uint8_t transfer : {std::uint8_t{0}, std::uint8_t{1}})
    {
        SCOPED_TRACE(int(transfer));
        a->bZMarkTransfer = transfer;
        CXAreaGrv* g = Koerper("PLANET.NORMAL", 300.0, 300.0);
        CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 500.0, 300.0);
        ASSERT_NE(k->Mark(), nullptr);
        k->Mark()->SetzeZMark(1);
        // The couplings pass finds the Z-marked body.
        a.Objekte()->KopplungsDurchgang();
        // The store reports the Z-marked body's id as int32, so the unsigned Id is cast for the
        // comparison.
        ASSERT_EQ(a.Objekte()->GibZMarkId(), static_cast<std::int32_t>(k->Id()));
        // Calls the merge directly instead of through a step, so only the mark transfer is under
        // test.
        g->pMtrie->Verschmelze(k);
        EXPECT_EQ(k->bAufgeloest, 1);
        EXPECT_EQ(g->Mark()->bZMark, transfer);
        EXPECT_EQ(g->Mark()->bEMark, transfer);
        g->ZerstoereMitMarken(true);
        k->ZerstoereMitMarken(true);
        // The couplings pass runs again after both bodies are gone, before the next case marks a
        // new asteroid.
        a.Objekte()->KopplungsDurchgang();
    }
}

// A coupled swallower does not merge at once. It stores the partner's id in lVerschmelzId, keeps
// its own mass and leaves the partner undissolved, so a later step can try again.
TEST_F(CXAreaGrvSchrittTest, CoupledBodiesRetryTheMergeNextStep)
{
    CXAreaGrv* g = Koerper("PLANET.NORMAL", 300.0, 300.0);
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 500.0, 300.0);
    g->bGekoppelt = 1;
    const double m = g->dMasse;
    g->pMtrie->Verschmelze(k);
    EXPECT_EQ(g->lVerschmelzId, k->Id());
    EXPECT_DOUBLE_EQ(g->dMasse, m);
    EXPECT_EQ(k->bAufgeloest, 0);
}

TEST_F(CXAreaGrvSchrittTest, MassTransferMovesExactlyWhatTheAsteroidLoses)
{
    CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 500.0, 400.0, 200.0, Kat().dDichteGravitator);
    ASSERT_GT(g->dRingRadius1, 0.0);
    // Inside the inner ring and inside the Roche distance.
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 500.0 + 0.5 * g->dRingRadius1, 400.0, 30.0, Kat().dDichteAsteroid);
    // Guards the setup: half the inner ring radius must lie within 2.21705·R·cbrt(ρg/ρk), the
    // Roche distance used here.
    ASSERT_LT(0.5 * g->dRingRadius1, 2.21705 * g->dRadius * std::cbrt(g->dDichte / k->dDichte));
    // Records the gravitator in the asteroid's near-object slot. The two trailing values are
    // passed as 0.
    k->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, static_cast<std::int32_t>(g->Id()), 0.0, 0.0);
    const double summe = g->dMasse + k->dMasse;
    const double mk = k->dMasse;
    int lUebertragungen = 0;
    for (int i = 0; i < 12; ++i)
    {
        // Each call gets its own tick, a multiple of 6 from 6 to 72.
        k->lTakt = 6u * static_cast<std::uint32_t>(i + 1);
        k->UebertrageMasse();
        // The pair's total must hold after every call, to a relative 1e-9, whether or not that
        // call moved mass.
        EXPECT_NEAR(g->dMasse + k->dMasse, summe, 1e-9 * summe);
        // Counts only the calls that took mass, since not every call has to.
        if (k->dMasse < mk)
            ++lUebertragungen;
    }
    EXPECT_GT(lUebertragungen, 0);
    EXPECT_LT(k->dMasse, mk);
    // A = 1 inside the inner ring: o = 1e-4.
    EXPECT_GT(k->pEigen->lEinfangZaehler, 0);
}

TEST_F(CXAreaGrvSchrittTest, MassTransferStartsACometTailPointingAwayFromThePartner)
{
    // An effect store with full detail lets the transfer spawn tail particles that the test can
    // count.
    a->pXploCo = new CXXploCo(a.Zeiger());
    a->dDetail = 1.0;
    // A field around the gravitator's rings; particles die outside it.
    a->SetzeGeometrie(CXPunkt(-20000.0, -20000.0), CXPunkt(40000.0, 40000.0), CXPunkt(0.0, 0.0),
                      CXPunkt(1000.0, 800.0));
    struct Fall
    {
        double richtung; // from the gravitator to the asteroid
    };
    // Three placements: 0, 135° and 270° from the gravitator.
    for (const Fall& f : {Fall{0.0}, Fall{0.75 * gdPi}, Fall{1.5 * gdPi}})
    {
        SCOPED_TRACE(f.richtung);
        CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 500.0, 400.0, 200.0, Kat().dDichteGravitator);
        // Inside the inner ring: the full share, A = 1.
        CXPunkt ort(500.0, 400.0);
        // Puts the asteroid at half the inner ring radius in the case's direction, so the tail
        // should point along that same direction.
        ort.BewegePolar(f.richtung, 0.5 * g->dRingRadius1);
        CXAreaGrv* k = Koerper("ASTEROID.NORMAL", ort.dX, ort.dY, 30.0, Kat().dDichteAsteroid);
        k->SetzeBetrag(0.0);
        k->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, static_cast<std::int32_t>(g->Id()), 0.0, 0.0);
        CXYphorinAreaObj* o = a.Objekte();
        // Snapshot of the balls already present, so only the particles spawned by this transfer
        // are inspected.
        const std::set<const CXAreaKug*> vorher(o->lstKug.begin(), o->lstKug.end());
        // A new frame: no tail and no ball spawned yet.
        o->lKometenSchweife = 0;
        o->lKugelnNeu = 0;
        k->lTakt = 6u;
        const double m = k->dMasse;
        k->UebertrageMasse();
        ASSERT_LT(k->dMasse, m) << "the transfer took place";
        EXPECT_EQ(o->lKometenSchweife, 1);

        // The tail's particles: the fans of random effect types and of type
        // 10001, and three loose ones of type 10001 along the tail.
        std::map<int, int> typen;
        int entlang = 0;
        for (const CXAreaKug* p : o->lstKug)
        {
            if (vorher.count(p) != 0)
                continue;
            ++typen[p->lTyp];
            EXPECT_EQ(p->lUrheberId, static_cast<std::int32_t>(k->Id()));
            // Each flies within the quarter circle around the tail
            // direction, away from the gravitator.
            EXPECT_GE(std::cos(p->dRichtung - f.richtung), std::cos(gdPi / 4.0) - 1e-9) << p->lTyp;
            // Counts the particles flying exactly along the tail. A direction opposite the tail
            // also has sin ≈ 0, but the cosine check above already rejects it.
            entlang += std::fabs(std::sin(p->dRichtung - f.richtung)) < 1e-9 ? 1 : 0;
        }
        EXPECT_GE(typen[10001], 4);
        int zufallsTypen = 0;
        // Types 10003 to 10006 are the random effect types of the fans.
        for (int t = 10003; t <= 10006; ++t)
            zufallsTypen += typen[t];
        EXPECT_GT(zufallsTypen, 0);
        // Every new particle must be of type 10001 or one of 10003 to 10006; any other type would
        // break the equality.
        EXPECT_EQ(typen[10001] + zufallsTypen, static_cast<int>(o->lstKug.size() - vorher.size()));
        EXPECT_GE(entlang, 3);
        k->ZerstoereMitMarken(true);
        g->ZerstoereMitMarken(true);
    }
}

TEST_F(CXAreaGrvSchrittTest, RegenerationNeedsWearAndTurnsDenseAsteroidsIntoPlanets)
{
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 300.0, 300.0, 50.0, Kat().dDichteAsteroid);
    k->bRegenSofort = 1;
    // This asteroid has never been worn, so the regeneration is refused even with the immediate
    // flag set.
    EXPECT_FALSE(k->RegeneriereAsteroid());

    CXAreaGrv* d = Koerper("ASTEROID.NORMAL", 600.0, 300.0, 50.0, Kat().dDichteAsteroid);
    // Raises the density to 1.5 times the planet minimum with the mass unchanged, which makes the
    // asteroid dense enough to become a planet.
    d->SetzeDichteGleicheMasse(Kat().dDichtePlanetMin * 1.5);
    // Wears the body from 1 to 0.5, as the next test's expected 0.5 ± gain shows.
    d->SetzeZustand(-0.5);
    d->bRegenSofort = 1;
    EXPECT_TRUE(d->RegeneriereAsteroid());
    // The regeneration turns the asteroid into a planet, moves it to layer 1101 and consumes the
    // immediate flag.
    EXPECT_EQ(d->lTyp, CXAreaGrv::klPlanet);
    EXPECT_EQ(d->lLayer, 1101);
    EXPECT_EQ(d->bRegenSofort, 0);
}

TEST_F(CXAreaGrvSchrittTest, ConditionOnlySwitchRestoresTheConditionAndNothingElse)
{
    struct Fall
    {
        const char* name;
        double dichte;
    };
    // Each body far from its kind's normal density, so a drift would show.
    const Fall faelle[] = {{"ASTEROID.NORMAL", Kat().dDichteAsteroid * 3.0},
                           {"PLANET.NORMAL", Kat().dDichtePlanet * 2.5},
                           {"GRAVITATOR.NORMAL", Kat().dDichteGravitator * 0.6}};
    // The outer loop sets the switch to 0 and then 1; the inner loop runs the three kinds under
    // each setting.
    for (int nurZustand = 0; nurZustand < 2; ++nurZustand)
        for (const Fall& f : faelle)
        {
            SCOPED_TRACE(testing::Message() << f.name << " " << nurZustand);
            a.Objekte()->SetzeNurZustandRegen(static_cast<std::uint8_t>(nurZustand));
            // No neighbour and no effect store: a gravitator ejects nothing.
            CXAreaGrv* k = Koerper(f.name, 400.0, 300.0, 60.0, f.dichte);
            const double dichte = k->dDichte;
            const double masse = k->dMasse;
            k->SetzeZustand(-0.5);
            ASSERT_EQ(k->bMaterieRgn, 1);
            k->bRegenSofort = 1;
            // Calls the regeneration that belongs to the body's kind.
            const bool b = k->lTyp == CXAreaGrv::klAsteroid ? k->RegeneriereAsteroid()
                           : k->lTyp == CXAreaGrv::klPlanet ? k->RegenerierePlanet()
                                                            : k->RegeneriereGravitator();
            EXPECT_TRUE(b);
            // The mass holds under both settings; only the density and the condition differ.
            EXPECT_DOUBLE_EQ(k->dMasse, masse);
            // The condition moves; the displayed one follows it later.
            if (nurZustand == 1)
            {
                EXPECT_DOUBLE_EQ(k->dDichte, dichte);
                // With the switch on, the density stays put and the condition ends at 0.5 plus the
                // gain.
                EXPECT_DOUBLE_EQ(k->dZustand, 0.5 + k->dZustandZuwachs);
            }
            else
            {
                EXPECT_NE(k->dDichte, dichte);
                // With the switch off, the density has drifted and the condition ends at 0.5 minus
                // the gain.
                EXPECT_DOUBLE_EQ(k->dZustand, 0.5 - k->dZustandZuwachs);
            }
            k->ZerstoereMitMarken(true);
        }
}

// For a gravitator the pool draw only sets a flag: below 67 the energy
// request, else the impact request; a request already waiting stays.
TEST_F(CXAreaGrvSchrittTest, ConditionOnlyGravitatorDrawSetsAFlagAndKeepsAWaitingRequest)
{
    a.Objekte()->SetzeNurZustandRegen(1);
    struct Fall
    {
        double dZug;
        std::uint8_t bWartet, bGravEnergie, bEinschlagKlang;
    };
    // Three cases: 66.9 sets the energy request; 67.0 sets the impact request; 67.0 with an energy
    // request already waiting ends with both flags at 1.
    for (const Fall& f : {Fall{66.9, 0, 1, 0}, Fall{67.0, 0, 0, 1}, Fall{67.0, 1, 1, 1}})
    {
        SCOPED_TRACE(testing::Message() << f.dZug << " " << int(f.bWartet));
        // No neighbour and no effect store: the gravitator ejects nothing.
        CXAreaGrv* k = Koerper("GRAVITATOR.NORMAL", 400.0, 300.0, 60.0, Kat().dDichteGravitator);
        k->SetzeZustand(-0.5);
        k->bGravEnergie = f.bWartet;
        k->bEinschlagKlang = 0;
        k->bRegenSofort = 1;
        // Every draw of the event gives this value.
        a.dienste.Ziehungen({f.dZug});
        EXPECT_TRUE(k->RegeneriereGravitator());
        EXPECT_EQ(k->bGravEnergie, f.bGravEnergie);
        EXPECT_EQ(k->bEinschlagKlang, f.bEinschlagKlang);
        k->ZerstoereMitMarken(true);
    }
    // Restores a filled pool after the fixed draws.
    a.dienste.zufall.Fuelle();
}

TEST_F(CXAreaGrvSchrittTest, SwitchedOffCaptureAndTransferMoveNoMass)
{
    CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 500.0, 400.0, 200.0, Kat().dDichteGravitator);
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 500.0 + 0.5 * g->dRingRadius1, 400.0, 30.0, Kat().dDichteAsteroid);
    k->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, static_cast<std::int32_t>(g->Id()), 0.0, 0.0);
    struct Fall
    {
        std::uint8_t bEinfang, bTransfer;
    };
    // Each case turns off one switch. The asteroid k is shared by both cases, so the second case
    // starts from whatever mass the first left.
    for (const Fall& f : {Fall{0, 1}, Fall{1, 0}})
    {
        SCOPED_TRACE(testing::Message() << int(f.bEinfang) << int(f.bTransfer));
        a->bEinfang = f.bEinfang;
        a->bMassenTransfer = f.bTransfer;
        const double mk = k->dMasse;
        for (int i = 0; i < 12; ++i)
        {
            // Same ticks as in the working transfer test above, so only the switch decides whether
            // mass moves.
            k->lTakt = 6u * static_cast<std::uint32_t>(i + 1);
            k->UebertrageMasse();
        }
        EXPECT_DOUBLE_EQ(k->dMasse, mk);
        EXPECT_EQ(k->bEingefangen, 0);
        double ro = 0.0, ri = 0.0, d = 0.0;
        CXAreaGrv* partner = nullptr;
        // The capture check is called directly only when capture is off, and it must refuse there.
        if (f.bEinfang == 0)
        {
            EXPECT_FALSE(k->PruefeEinfang(ro, ri, d, partner));
            EXPECT_EQ(k->bEingefangen, 0);
        }
    }
}

TEST_F(CXAreaGrvSchrittTest, WornOutBodyEndsAtItsNextStep)
{
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 300.0, 300.0);
    // A wear of 0.01 with a displayed condition of 0.01 is enough for one step to end the body.
    // lBruch counts the break and the effect throttle rises to at least 1.
    k->SetzeZustand(-0.01);
    k->dZustandAnzeige = 0.01;
    int lBruch = 0;
    k->SchrittGrv(0, lBruch);
    EXPECT_EQ(lBruch, 1);
    EXPECT_EQ(k->bZerstoert, 1);
    EXPECT_GE(a.Objekte()->lEffektSperre, 1);

    CXAreaGrv* w = Koerper("ASTEROID.NORMAL", 600.0, 300.0);
    w->bAufgeloest = 1;
    // A dissolved body is destroyed at its step, and its dissolve flag is cleared.
    w->SchrittGrv(0, lBruch);
    EXPECT_EQ(w->bZerstoert, 1);
    EXPECT_EQ(w->bAufgeloest, 0);
}

TEST_F(CXAreaGrvSchrittTest, CoupledBodyTakesItsWholeCompoundAlong)
{
    struct Fall
    {
        const char* was;
        // The end kind decides which flag the other members inherit.
        int ende; // 0 removed, 1 worn out, 2 dissolved
        bool herrEndet;
    };
    const Fall faelle[] = {
        {"removed member", 0, false}, {"worn-out member", 1, false}, {"dissolved member", 2, false},
        {"removed owner", 0, true},   {"dissolved owner", 2, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        CXAreaGrv* herr = Koerper("ASTEROID.NORMAL", 300.0, 300.0);
        CXAreaGrv* g1 = Koerper("ASTEROID.NORMAL", 400.0, 300.0);
        CXAreaGrv* g2 = Koerper("ASTEROID.NORMAL", 300.0, 400.0);
        // Two couplings to the same owner give one compound of three bodies.
        herr->KoppleAn(g1, 0, 0, 0, 0, 0, 1.0);
        herr->KoppleAn(g2, 0, 0, 0, 0, 0, 1.0);
        ASSERT_NE(herr->pKoppelung, nullptr);
        ASSERT_EQ(herr->pKoppelung->Anzahl(), 3);
        // The victim is either a member or the owner; a worn-out owner is not among the cases.
        CXAreaGrv* opfer = f.herrEndet ? herr : g1;
        if (f.ende == 0)
            opfer->SetzeEntfernt(true);
        else if (f.ende == 1)
        {
            opfer->SetzeZustand(-0.01);
            opfer->dZustandAnzeige = 0.01;
        }
        else
            opfer->bAufgeloest = 1;

        int lBruch = 0;
        opfer->SchrittGrv(0, lBruch);
        EXPECT_EQ(opfer->bZerstoert, 1);
        EXPECT_EQ(herr->pKoppelung, nullptr);
        // The other members carry the same end into their next step.
        for (CXAreaGrv* k : {herr, g1, g2})
        {
            if (k == opfer)
                continue;
            EXPECT_EQ(k->bGekoppelt, 0);
            // Removal and wear are passed on as bEntfernt, while dissolution is passed on as
            // bAufgeloest.
            EXPECT_EQ(k->bEntfernt, f.ende == 2 ? 0 : 1);
            EXPECT_EQ(k->bAufgeloest, f.ende == 2 ? 1 : 0);
        }
        // One more pass ends the remaining members.
        Schritt();
        for (CXAreaGrv* k : {herr, g1, g2})
            EXPECT_EQ(k->bZerstoert, 1);
        a.Objekte()->KopplungsDurchgang();
    }
}

TEST_F(CXAreaGrvSchrittTest, HitSwitchHoldsBackTheProjectileHits)
{
    CXAreaGrv* p = Koerper("PLANET.NORMAL", 500.0, 400.0, 40.0);
    // A projectile positioned 50 units to the planet's left with an impact value of 1, so the
    // pending hit can consume it.
    auto* kugel = new CXAreaKug(a.Zeiger(), 101, CXPunkt(450.0, 400.0), 0.0, 1.0, 100);
    kugel->dEinschlag = 1.0;
    p->MerkeTreffer(static_cast<std::int32_t>(kugel->Id()));
    // With the hit switch on, the step keeps both the projectile and the pending hit.
    a->bTrefferAus = 1;
    int lBruch = 0;
    p->SchrittGrv(0, lBruch);
    EXPECT_TRUE(kugel->IstLebendig());
    EXPECT_TRUE(p->HatTreffer()) << "the hit waits";
    a->bTrefferAus = 0;
    p->SchrittGrv(0, lBruch);
    EXPECT_FALSE(kugel->IstLebendig());
    EXPECT_FALSE(p->HatTreffer());
}

TEST_F(CXAreaGrvSchrittTest, ImpactWaitsForTheThrottleDensityUpdateDoesNot)
{
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 300.0, 300.0, 50.0, Kat().dDichteAsteroid);
    // Matter regeneration is turned off for this body, so only the requests under test act in
    // these steps.
    k->bMaterieRgn = 0;
    // A throttle of 2 holds back the impact request for this step.
    a.Objekte()->lEffektSperre = 2;
    k->bEinschlagKlang = 1;
    int lBruch = 0;
    k->SchrittGrv(0, lBruch);
    EXPECT_EQ(k->bEinschlagKlang, 1);

    k->bEinschlagKlang = 0;
    k->bDichteNeu = 1;
    k->lBeruehrZeit = 9;
    k->SchrittGrv(0, lBruch);
    EXPECT_EQ(k->bDichteNeu, 0);
    EXPECT_EQ(k->lBeruehrZeit, 4); // 9 - 4 by the request, then one frame less
    // With the throttle at 0, the waiting impact is served and its flag is cleared.
    a.Objekte()->lEffektSperre = 0;
    k->bEinschlagKlang = 1;
    k->SchrittGrv(0, lBruch);
    EXPECT_EQ(k->bEinschlagKlang, 0);
}

// A request waiting for the throttle does not hold up the density and
// contact requests behind it: with both set at throttle 2, the impact or
// implosion waits and the other is served.
TEST_F(CXAreaGrvSchrittTest, AWaitingRequestLetsTheDensityAndContactRequestsThrough)
{
    struct Fall
    {
        const char* was;
        // Member pointers let one loop set and check a different pair of flags in each case.
        std::uint8_t CXAreaGrv::*wartet;
        std::uint8_t CXAreaGrv::*bedient;
    };
    const Fall faelle[] = {
        {"implosion, density", &CXAreaGrv::bImplosion, &CXAreaGrv::bDichteNeu},
        {"implosion, contact", &CXAreaGrv::bImplosion, &CXAreaGrv::bBeruehrung},
        {"impact, density", &CXAreaGrv::bEinschlagKlang, &CXAreaGrv::bDichteNeu},
        {"impact, contact", &CXAreaGrv::bEinschlagKlang, &CXAreaGrv::bBeruehrung},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 300.0, 300.0, 50.0, Kat().dDichteAsteroid);
        k->bMaterieRgn = 0;
        a.Objekte()->lEffektSperre = 2;
        k->*f.wartet = 1;
        k->*f.bedient = 1;
        int lBruch = 0;
        k->SchrittGrv(0, lBruch);
        EXPECT_EQ(k->*f.wartet, 1);
        EXPECT_EQ(k->*f.bedient, 0);
        // The body is destroyed before the next case creates a new one at the same place.
        k->SetzeZerstoert(true);
    }
}

TEST_F(CXAreaGrvSchrittTest, CrowdedSceneKeepsMassAndLimitsOver2000Steps)
{
    const char* namen[] = {"ASTEROID.ZUFALL", "ASTEROID.MINMAL", "PLANET.ZUFALL", "GRAVITATOR.MINMAL"};
    // A fixed seed gives the same scene on every run.
    CXZufall wahl(4711u);
    for (int i = 0; i < 30; ++i)
    {
        // i % 4 picks the kind, so the 30 bodies split 8, 8, 7 and 7.
        CXAreaGrv* k = Koerper(namen[i % 4], wahl.Wert(100.0, 800.0), wahl.Wert(100.0, 600.0));
        k->SetzeZustand(-wahl.Wert(0.2, 0.8));
    }
    const CXElemente& kat = Kat();
    int lVerschmolzen = 0;
    for (int schritt = 0; schritt < 2000; ++schritt)
    {
        std::vector<CXAreaGrv*> lebend = Lebende();
        double vorher = 0.0;
        // Masses are kept by id, because a body's mass has already changed by the time it is
        // checked after the pass.
        std::map<std::uint32_t, double> masse;
        for (CXAreaGrv* k : lebend)
        {
            vorher += k->dMasse;
            masse[k->Id()] = k->dMasse;
        }
        // Now and then two live bodies are asked to merge.
        std::vector<std::pair<CXAreaGrv*, CXAreaGrv*>> paare;
        // A pair is tried only every 40th step and only with more than four live bodies, so at
        // most 50 tries in 2000 steps.
        if (lebend.size() > 4 && schritt % 40 == 0)
        {
            // GanzZahl(0, 99) modulo the live count gives an index; for example, 57 with 22 live
            // bodies picks index 13.
            CXAreaGrv* p = lebend[static_cast<std::size_t>(wahl.GanzZahl(0, 99)) % lebend.size()];
            CXAreaGrv* q = lebend[static_cast<std::size_t>(wahl.GanzZahl(0, 99)) % lebend.size()];
            // Only bodies with no merge already pending are paired.
            if (p != q && p->lVerschmelzId == 0 && q->lVerschmelzId == 0)
            {
                p->lVerschmelzId = q->Id();
                paare.emplace_back(p, q);
            }
        }
        Schritt();

        double nachher = 0.0, entfernt = 0.0;
        std::set<std::uint32_t> verschluckt;
        for (auto [p, q] : paare)
        {
            const bool pl = p->bZerstoert == 0 && p->bAufgeloest == 0;
            const bool ql = q->bZerstoert == 0 && q->bAufgeloest == 0;
            const double summe = masse[p->Id()] + masse[q->Id()];
            // A merge counts when exactly one of the pair survives and holds the pair's summed
            // mass. The swallowed mass is then already inside nachher.
            if (pl != ql && std::fabs((pl ? p : q)->dMasse - summe) <= 1e-9 * summe)
            {
                verschluckt.insert((pl ? q : p)->Id());
                ++lVerschmolzen;
            }
        }
        for (CXAreaGrv* k : lebend)
        {
            const bool lebt = k->bZerstoert == 0 && k->bAufgeloest == 0;
            if (lebt)
                nachher += k->dMasse;
            else if (verschluckt.count(k->Id()) == 0)
                entfernt += masse[k->Id()];
        }
        // Merges and regenerations move mass; only bodies that break up or
        // dissolve on purpose take theirs away.
        ASSERT_NEAR(nachher + entfernt, vorher, 1e-9 * vorher) << "step " << schritt;

        for (CXAreaGrv* k : Lebende())
        {
            ASSERT_FALSE(std::isnan(k->Ort().dX) || std::isnan(k->Ort().dY));
            // Every live body must keep the world's density range, the radius limits from 15 to
            // RadiusMax with 1e-9 slack, and a density share of at most 1.
            ASSERT_GE(k->dDichte, kat.dDichteMin) << k->sTypName.Std();
            ASSERT_LE(k->dDichte, kat.dDichteMax) << k->sTypName.Std();
            ASSERT_GE(k->dRadius, 15.0 - 1e-9) << k->sTypName.Std();
            ASSERT_LE(k->dRadius, k->RadiusMax() + 1e-9) << k->sTypName.Std();
            ASSERT_LE(k->dDichteAnteil, 1.0);
        }
    }
    // More than five of the at most 50 tries must end as a recognised merge.
    EXPECT_GT(lVerschmolzen, 5);
}

TEST_F(CXAreaGrvSchrittTest, FortyMovingBodiesRun3000StepsWithoutNaN)
{
    const char* namen[] = {"ASTEROID.ZUFALL", "PLANET.ZUFALL", "GRAVITATOR.ZUFALL", "MEGAGRAV.ZUFALL",
                           "ASTEROID.MAXMAL"};
    // Sets the border mode that PruefeRand applies before each pass.
    a->lRandModus = 1;
    CXZufall wahl(99u);
    for (int i = 0; i < 40; ++i)
    {
        // i % 5 picks the kind, so there are 8 bodies of each.
        CXAreaGrv* k = Koerper(namen[i % 5], wahl.Wert(50.0, 900.0), wahl.Wert(50.0, 700.0));
        // Speeds run from 0 to 3 and directions from 0 to 6.28 rad.
        k->SetzeGeschwindigkeit(wahl.Wert(0.0, 3.0));
        k->SetzeRichtung(wahl.Wert(0.0, 6.28));
        k->SetzeZustand(-wahl.Wert(0.3, 0.7));
    }
    for (int schritt = 0; schritt < 3000; ++schritt)
    {
        for (CXAreaGrv* k : Lebende())
            k->PruefeRand();
        Schritt();
        for (CXAreaGrv* k : Lebende())
        {
            // Only finiteness is checked here; the mass and limits are checked in the
            // crowded-scene test.
            ASSERT_TRUE(std::isfinite(k->Ort().dX) && std::isfinite(k->Ort().dY));
            ASSERT_TRUE(std::isfinite(k->dMasse) && std::isfinite(k->dDrehDx));
        }
    }
}

} // namespace
