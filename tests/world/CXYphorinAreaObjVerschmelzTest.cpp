// Merges, captures and swallows through the collision pass and the bodies'
// own steps: one body survives with both masses and the pair's momentum;
// contact damage, which never raises a ship's condition; and the grade of a
// craft's touch with a body by its speed after the bounce.

#include "world/store/CXYphorinAreaObj.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXMobGravImp.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

struct Impuls
{
    double dMasse = 0.0, dX = 0.0, dY = 0.0;
    int lKoerper = 0, lSchiffe = 0;
};

class CXYphorinAreaObjVerschmelzTest : public ::testing::Test
{
protected:
    CXYphorinAreaObjVerschmelzTest()
    {
        a->bAktiv = 1;
        a->bGezeigt = 1;
        a->bRelativitaet = 0;
        a->bRelMasse = 0;
        a.dienste.zufall.Fuelle();
        SetzeVRef(0.01);
    }

    void SetzeVRef(const double& v)
    {
        a->dFluchtTempo[0] = v;
        a->dFluchtTempo[1] = v / 6.0;
        a->dFluchtTempo[2] = v;
        a->dFluchtTempo[3] = 3.0 * v;
    }

    // A body of the definition's kind with radius r at (x, y) moving with
    // (vx, vy), at the density of its type.
    CXAreaGrv* Koerper(const char* name, double r, double x, double y, double vx, double vy)
    {
        const CXElemente& kat = *a->pElemente;
        const double rho = name[0] == 'A'   ? kat.dDichteAsteroid
                           : name[0] == 'P' ? kat.dDichtePlanet
                           : name[0] == 'G' ? kat.dDichteGravitator
                                            : kat.dDichteMax;
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(name), r, rho);
        k->SetzeOrt(CXPunkt(x, y));
        k->dDrehDx = 0.0;
        Bewege(k, vx, vy);
        return k;
    }

    static void Bewege(CXMobile* p, double vx, double vy)
    {
        p->SetzeBetrag(std::hypot(vx, vy));
        p->SetzeRichtung(std::hypot(vx, vy) > 0.0 ? NormiereWinkel(std::atan2(vy, vx)) : 0.0);
        p->BerechneRelativitaet(0.0);
    }

    // Mass and momentum of every live body and ship of the store.
    Impuls Summe()
    {
        Impuls s;
        auto add = [&s](const CXMobile* p)
        {
            s.dMasse += p->dMasse;
            s.dX += p->dMasse * p->dGeschwindigkeit * std::cos(p->dRichtung);
            s.dY += p->dMasse * p->dGeschwindigkeit * std::sin(p->dRichtung);
        };
        for (const CXAreaGrv* g : O()->lstGrv)
            if (g->IstLebendig())
                add(g), ++s.lKoerper;
        for (const CXAreaMbl* m : O()->lstMbl)
            if (m->IstLebendig())
                add(m), ++s.lSchiffe;
        return s;
    }

    // Steps until one body is left alone (at most n frames); the frames run.
    int BisEinerBleibt(int n)
    {
        for (int i = 1; i <= n; ++i)
        {
            a->Schritt(0);
            const Impuls s = Summe();
            if (s.lKoerper + s.lSchiffe == 1 && O()->lstGrv.size() + O()->lstMbl.size() == 1)
                return i;
        }
        return -1;
    }

    CXYphorinAreaObj* O() { return a.Objekte(); }

    TempOrdner ordner{true};
    SchiffArea a;
};

TEST_F(CXYphorinAreaObjVerschmelzTest, MergeRowsLeaveOneBodyWithBothMassesAndTheMomentum)
{
    struct Fall
    {
        const char* szFall;
        const char* n1;
        double r1, vx1;
        const char* n2;
        double r2, vx2;
        double vy; // common sideways speed
        int lTypNachher;
    };
    // Planets of radii 30 and 24 have the mass ratio 1.953125: their speeds
    // give equal and opposite momenta.
    const Fall faelle[] = {
        {"two planets of equal momentum", "PLANET.NORMAL", 30.0, 1.0, "PLANET.NORMAL", 24.0, -1.953125, 0.5,
         CXAreaGrv::klPlanet},
        {"asteroid into a gravitator", "ASTEROID.NORMAL", 20.0, 3.0, "GRAVITATOR.NORMAL", 60.0, -0.2, 0.3,
         CXAreaGrv::klGravitator},
        {"gravitator into an asteroid", "GRAVITATOR.NORMAL", 60.0, 0.5, "ASTEROID.NORMAL", 20.0, -2.0, 0.0,
         CXAreaGrv::klGravitator},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szFall);
        // Overlapping by one unit on the x axis, approaching each other.
        CXAreaGrv* k1 = Koerper(f.n1, f.r1, 500.0 - f.r1 + 0.5, 400.0, f.vx1, f.vy);
        CXAreaGrv* k2 = Koerper(f.n2, f.r2, 500.0 + f.r2 - 0.5, 400.0, f.vx2, f.vy);
        ASSERT_TRUE(k1->IstLebendig());
        ASSERT_TRUE(k2->IstLebendig());
        const Impuls vorher = Summe();
        ASSERT_EQ(vorher.lKoerper, 2);

        ASSERT_GT(BisEinerBleibt(10), 0) << "both bodies gone or both kept";
        const CXAreaGrv* p = O()->lstGrv.front();
        const Impuls nachher = Summe();
        EXPECT_EQ(p->Typ(), f.lTypNachher);
        EXPECT_NEAR(nachher.dMasse, vorher.dMasse, 1e-9 * vorher.dMasse);
        const double dSkala = 1e-6 * vorher.dMasse * (std::fabs(f.vx1) + std::fabs(f.vx2) + std::fabs(f.vy));
        EXPECT_NEAR(nachher.dX, vorher.dX, dSkala);
        EXPECT_NEAR(nachher.dY, vorher.dY, dSkala);
        a.Objekte()->EntferneGrv(p->Id());
    }
}

TEST_F(CXYphorinAreaObjVerschmelzTest, MegaGravitatorCapturesABodyAndKeepsItsOwnMotion)
{
    CXAreaGrv* mega = Koerper("MEGAGRAV.NORMAL", 40.0, 500.0, 400.0, 0.0, 0.0);
    ASSERT_EQ(mega->Typ(), CXAreaGrv::klMegaGravitator);
    // Inside the capture radius 2 G m / c^2 + its drawn radius + its speed.
    const double rs = 2.0 * a->GravitationsKonstante() * mega->dMasse / (a->dC * a->dC);
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 15.0, 500.0 + 0.5 * rs, 400.0, 0.0, 2.0);
    const double m = mega->dMasse + k->dMasse;
    ASSERT_GT(BisEinerBleibt(10), 0);
    EXPECT_EQ(O()->lstGrv.front(), mega);
    EXPECT_NEAR(mega->dMasse, m, 1e-9 * m);
    // A mega-gravitator never moves through a pair: the captured body's
    // momentum goes with it.
    EXPECT_EQ(mega->dGeschwindigkeit, 0.0);
}

TEST_F(CXYphorinAreaObjVerschmelzTest, GravitatorSwallowsASlowCraft)
{
    SetzeVRef(1000.0);
    CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 60.0, 500.0, 400.0, -0.1, 0.05);
    CXAreaMbl* s = a.Schiff("PINASSE");
    ASSERT_NE(s, nullptr);
    s->SetzeOrt(CXPunkt(500.0 + 60.0 + s->dRadius - 0.5, 400.0));
    Bewege(s, -0.5, 0.0);
    const Impuls vorher = Summe();
    ASSERT_EQ(vorher.lSchiffe, 1);
    ASSERT_GT(BisEinerBleibt(10), 0);
    EXPECT_EQ(O()->lstGrv.front(), g);
    EXPECT_TRUE(O()->lstMbl.empty()) << "the craft vanished into the gravitator";
    const Impuls nachher = Summe();
    EXPECT_NEAR(nachher.dMasse, vorher.dMasse, 1e-9 * vorher.dMasse);
    EXPECT_NEAR(nachher.dX, vorher.dX, 1e-6 * vorher.dMasse);
    EXPECT_NEAR(nachher.dY, vorher.dY, 1e-6 * vorher.dMasse);
}

// A towed asteroid belongs to its ship's compound and meets no ship of its
// own: the towing ship, standing in for it, would have it swallow the ship
// it touched. An asteroid that nobody tows still meets the ship.
TEST_F(CXYphorinAreaObjVerschmelzTest, ATowedAsteroidMeetsNoShip)
{
    SetzeVRef(1000.0);
    a->bGravitation = 0;
    enum Fall
    {
        SeinSchiff,
        AnderesSchiff,
        Ungezogen
    };
    for (const Fall f : {AnderesSchiff, SeinSchiff, Ungezogen})
    {
        SCOPED_TRACE(f);
        // The asteroid at x = 500; the touching ship half its radius deep
        // in it, coming in slowly; an uninvolved towing ship far off.
        CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 20.0, 500.0, 400.0, 0.0, 0.0);
        CXAreaMbl* zug = a.Schiff("PINASSE");
        ASSERT_NE(zug, nullptr);
        CXAreaMbl* s = f == SeinSchiff ? zug : a.Schiff("PINASSE");
        if (s != zug)
        {
            zug->SetzeOrt(CXPunkt(200.0, 400.0));
            Bewege(zug, 0.0, 0.0);
        }
        s->SetzeOrt(CXPunkt(500.0 - 20.0 - 0.5 * s->dRadius, 400.0));
        Bewege(s, 0.05, 0.0);
        if (f != Ungezogen)
        {
            zug->KoppleAn(k, 0, 0, 0, 0, 1, 1.0);
            ASSERT_EQ(k->pKoppelHerr, zug);
        }
        const double vx0 = s->dGeschwindigkeit * std::cos(s->dRichtung);
        O()->KollisionsDurchgang();
        EXPECT_EQ(k->lSchluckId, 0);
        a->Schritt(0);
        ASSERT_EQ(O()->lstMbl.size(), f == SeinSchiff ? 1u : 2u) << "no ship was swallowed";
        EXPECT_TRUE(k->IstLebendig());
        EXPECT_TRUE(s->IstLebendig());
        EXPECT_TRUE(zug->IstLebendig());
        if (f != Ungezogen)
        {
            EXPECT_EQ(k->pKoppelHerr, zug) << "the asteroid stays in tow";
        }
        const double vx = s->dGeschwindigkeit * std::cos(s->dRichtung);
        if (f == Ungezogen)
        {
            EXPECT_LT(vx, vx0) << "the ship bounced off the asteroid";
        }
        zug->LoeseKoppelung();
        O()->EntferneGrv(k->Id());
        if (s != zug)
            O()->EntferneMbl(s->Id());
        O()->EntferneMbl(zug->Id());
    }
}

TEST_F(CXYphorinAreaObjVerschmelzTest, BodyWithoutMatterPartLosesBothSidesOfAMerge)
{
    CXAreaGrv* k1 = Koerper("ASTEROID.NORMAL", 20.0, 480.5, 400.0, 1.0, 0.0);
    CXAreaGrv* k2 = Koerper("GRAVITATOR.NORMAL", 60.0, 559.5, 400.0, 0.0, 0.0);
    for (CXAreaGrv* k : {k1, k2})
    {
        delete k->pMtrie;
        k->pMtrie = nullptr;
    }
    for (int i = 0; i < 4 && !O()->lstGrv.empty(); ++i)
        a->Schritt(0);
    EXPECT_EQ(Summe().lKoerper, 0);
}

// A ship hit by a body pays dKosten / c of its condition c through its
// repair (which spreads it over the parts by its bands): the lower the
// condition, the dearer the hit, and a contact never raises it.
TEST_F(CXYphorinAreaObjVerschmelzTest, ContactDamageNeverRaisesAShipsCondition)
{
    struct Fall
    {
        double dVorher;
        double dAnteil; // ship speed after the bounce / v_ref
        int lCode;
        double dKosten;
    };
    const Fall faelle[] = {
        {0.2, 1.02, CXMobGravImp::klSchwererEinschlag, 0.23},
        {0.9, 1.02, CXMobGravImp::klSchwererEinschlag, 0.23},
        {0.2, 0.5, CXMobGravImp::klEinschlag, 0.0575},
        {0.6, 0.5, CXMobGravImp::klEinschlag, 0.0575},
    };
    // The ship runs into a far heavier planet; its speed after the bounce u
    // is measured once and graded against v_ref.
    auto stoss = [&](double vRef, double zustand, double& u, double& danach)
    {
        SetzeVRef(vRef);
        CXAreaGrv* k = Koerper("PLANET.NORMAL", 50.0, 400.0, 400.0, 0.0, 0.0);
        CXAreaMbl* s = a.Schiff("PINASSE");
        s->SetzeZustandAlle(zustand);
        s->SetzeOrt(CXPunkt(450.0 + s->dRadius - 0.5, 400.0));
        Bewege(s, -0.4, 0.0);
        CXMobGravImp imp(k);
        const int code = imp.StossGrvMbl(k, s, CXPunkt(450.0, 400.0), -0.5, 1.0);
        u = s->dGeschwindigkeit;
        danach = s->Zustand();
        O()->EntferneGrv(k->Id());
        O()->EntferneMbl(s->Id());
        return code;
    };
    double u = 0.0, c = 0.0;
    stoss(1000.0, 1.0, u, c);
    ASSERT_GT(u, 0.0);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << "condition " << f.dVorher << " grade " << f.dAnteil);
        double w = 0.0;
        ASSERT_EQ(stoss(u / f.dAnteil, f.dVorher, w, c), f.lCode);
        EXPECT_LT(c, f.dVorher);
        // A cost above the condition leaves the ship at its floor.
        if (f.dKosten / f.dVorher >= f.dVorher)
        {
            EXPECT_LE(c, 0.05);
        }
    }
}

// A craft bouncing off an asteroid, through the pair pass, against the
// world's own reference speed: the escape speed at the surface of a sphere
// of radius 90 at the catalogue's lowest density, some 0.178 units per
// frame. The pass asks for the scrapping of a craft that leaves the touch
// faster than 1.05 v_ref, whatever the asteroid does; a slower one flies on,
// damaged by the grade of its hit (the exact borders are graded on the
// outcome function itself). The slowest craft of the start scene
// (0.5 x 3 x 0.003 of the maximum speed) is scrapped.
TEST_F(CXYphorinAreaObjVerschmelzTest, CraftLeavingAnAsteroidFasterThanTheReferenceSpeedIsScrapped)
{
    const double vRef =
        a->GibPhysik()->FluchtGeschwindigkeit(a->pElemente->dDichteMin * 4.1887902047863905 * 90.0 * 90.0 * 90.0, 90.0);
    EXPECT_NEAR(vRef, 0.178, 0.001);
    a->bGravitation = 0;
    // The craft, its centre one unit off the surface, runs head-on into a
    // resting asteroid; the pair pass decides.
    struct Folge
    {
        bool bVerschrotten = false;
        double u = 0.0; // the craft's speed after the pass
        double dZustand = 0.0;
        double dKoerper = 0.0; // the asteroid's speed after the pass
    };
    auto stoss = [&](double v)
    {
        const CXAreaGrv* ast = Koerper("ASTEROID.NORMAL", 5.0, 400.0, 400.0, 0.0, 0.0);
        CXAreaMbl* s = a.Schiff("PINASSE");
        s->SetzeOrt(CXPunkt(406.0, 400.0));
        Bewege(s, -v, 0.0);
        O()->KollisionsDurchgang();
        const Folge f{s->bVerschrottAnforderung != 0, s->dGeschwindigkeit, s->Zustand(), ast->dGeschwindigkeit};
        O()->EntferneGrv(ast->Id());
        O()->EntferneMbl(s->Id());
        return f;
    };
    // The craft's speed after the bounce is in proportion to its approach
    // speed: measure the ratio once, with every grade far above it.
    SetzeVRef(1000.0);
    const double v0 = 0.1;
    const Folge probe = stoss(v0);
    ASSERT_FALSE(probe.bVerschrotten);
    ASSERT_GT(probe.dKoerper, 0.0) << "the craft pushed the asteroid";
    ASSERT_GT(probe.u, 0.0);
    const double k = probe.u / v0;

    SetzeVRef(vRef);
    struct Fall
    {
        double dAnteil; // speed after the bounce / v_ref
        bool bVerschrottet;
    };
    const double dStart = 0.5 * 3.0 * 0.003 * a->GibMaxGeschwindigkeit();
    const Fall faelle[] = {{dStart * k / vRef, true}, {1.2, true}, {1.02, false}, {0.5, false}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.dAnteil);
        const Folge r = stoss(f.dAnteil * vRef / k);
        EXPECT_EQ(r.bVerschrotten, f.bVerschrottet);
        if (!f.bVerschrottet)
        {
            EXPECT_NEAR(r.u, f.dAnteil * vRef, 0.002 * vRef);
            EXPECT_LT(r.dZustand, 1.0) << "the hit cost condition";
        }
    }
}

} // namespace
