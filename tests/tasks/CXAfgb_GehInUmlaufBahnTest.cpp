// Orbit entry and orbit keeping: a ship under the planet's pull flies the
// task with its own engine until it reports the orbit, and the orbit it is
// left on is checked by two-body mechanics (eccentricity vector, semi-major
// axis from the specific energy). Also the bands, the raised minimum orbit,
// a ship already in orbit, v = 0, a missing target and the keeping's class.
#include "tasks/CXAfgb_GehInUmlaufBahn.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/ArchivBytes.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_KtrlUmlaufBahn.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

using G = CXAfgb_GehInUmlaufBahn;
using K = CXAfgb_KtrlUmlaufBahn;

// Two-body elements of the ship relative to the planet.
struct Bahn
{
    double r = 0.0, v = 0.0, e = 0.0, a = 0.0;
};

class CXAfgb_GehInUmlaufBahnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        // A lone ship: moving a compound owner by hand would leave its
        // compound's centre behind.
        ASSERT_EQ(s->pKoppelung, nullptr);
        // The autopilot owns the heading; the ship must not swing back onto
        // its flight direction by itself.
        s->bFolgeFlugrichtung = 0;
        p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 20.0, 1.0);
        p->SetzeRadius(20.0);
        p->SetzeMasse(kdMasse);
        p->dRelMasse = kdMasse;
        p->SetzeOrt(CXPunkt(0.0, 0.0));
        p->SetzeName(CXString("PLANET"));
        a.Objekte()->FuegeGrvHinzu(p);
        for (CXMobile* k : {static_cast<CXMobile*>(s), static_cast<CXMobile*>(p)})
        {
            if (k->pGeoSpr == nullptr)
                k->pGeoSpr = new CXYpGeoSpr();
            if (k->pGeoSpr->pBahn == nullptr)
                k->pGeoSpr->pBahn = new CXYpPkDepot(25, 0, 0, nullptr);
        }
        mu = a.area.pPhysik->dGravKonstante * p->WirksameMasse();
    }

    // The planet's pull on a point at (x, y); inside the planet's radius it
    // stays at its surface value, as the game's pull does.
    void Zug(const double& x, const double& y, double& ax, double& ay) const
    {
        const double r = std::hypot(x, y);
        const double D = std::max(r, p->dRadius);
        const double g = mu / (D * D);
        ax = r > 0.0 ? -g * x / r : 0.0;
        ay = r > 0.0 ? -g * y / r : 0.0;
    }

    // The pull of this frame and both preview trails: 25 points of the
    // ship coasting under the pull, and the resting planet.
    void Vorbereiten()
    {
        double ax = 0.0, ay = 0.0;
        Zug(s->Ort().dX, s->Ort().dY, ax, ay);
        s->AddiereGeschwindigkeit(ax, ay);
        s->dGravX = ax;
        s->dGravY = ay;
        double x = s->Ort().dX, y = s->Ort().dY;
        double vx = s->dGeschwindigkeit * std::cos(s->dRichtung), vy = s->dGeschwindigkeit * std::sin(s->dRichtung);
        s->pGeoSpr->pBahn->LoeschePunkte();
        p->pGeoSpr->pBahn->LoeschePunkte();
        for (int i = 0; i < 25; ++i)
        {
            CXPunkt q(x, y);
            q.dMasse = std::hypot(vx, vy);
            q.dDrehung = NormiereWinkel(std::atan2(vy, vx));
            s->pGeoSpr->pBahn->HaengeKopieAn(q);
            p->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(0.0, 0.0));
            x += vx;
            y += vy;
            Zug(x, y, ax, ay);
            vx += ax;
            vy += ay;
        }
    }

    // Places the ship at distance r on the +x axis, moving at speed v with
    // the angle w (radians) off the horizontal that the classification
    // names round (heading -pi/2 there).
    void Setze(const double& r, const double& v, const double& w = 0.0)
    {
        s->SetzeOrt(CXPunkt(r, 0.0));
        s->dGeschwindigkeit = v;
        s->dRichtung = NormiereWinkel(-gdPiHalbe + w);
        s->SetzeAusrichtung(s->dRichtung);
    }

    Bahn Elemente() const
    {
        const double x = s->Ort().dX, y = s->Ort().dY;
        const double vx = s->dGeschwindigkeit * std::cos(s->dRichtung),
                     vy = s->dGeschwindigkeit * std::sin(s->dRichtung);
        Bahn b;
        b.r = std::hypot(x, y);
        b.v = std::hypot(vx, vy);
        const double rv = x * vx + y * vy;
        const double ex = ((b.v * b.v - mu / b.r) * x - rv * vx) / mu;
        const double ey = ((b.v * b.v - mu / b.r) * y - rv * vy) / mu;
        b.e = std::hypot(ex, ey);
        const double eps = b.v * b.v / 2.0 - mu / b.r;
        b.a = -mu / (2.0 * eps);
        return b;
    }

    // Runs the task through the ship's own steps until it ends; the number
    // of frames, or -1 when it did not end within the limit.
    template <class T>
    int Fliege(T& t, const int& lGrenze)
    {
        for (int f = 1; f <= lGrenze; ++f)
        {
            Vorbereiten();
            t.FuehreAus(s);
            if (t.bAufgabeAktiv == 0)
                return f;
            s->Schritt(0);
        }
        return -1;
    }

    static constexpr double kdMasse = 3.0e7;
    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaGrv* p = nullptr;
    double mu = 0.0;
};

TEST_F(CXAfgb_GehInUmlaufBahnTest, BandsAndAimFactors)
{
    struct Fall
    {
        double q;
        int band;
        double A, B;
    };
    const Fall faelle[] = {
        {30.0, 5, 5.6, 6.0},   {24.0, 4, 2.8, 3.0}, {13.0, 4, 2.8, 3.0},   {12.0, 3, 2.8, 3.0},
        {9.0, 3, 2.1, 2.5},    {6.0, 2, 1.4, 2.0},  {1.5, 1, 0.4, 1.2},    {1.25, 1, 0.31, 1.1},
        {1.0, 1, 0.22, 1.015}, {0.5, 0, 0.04, 1.0}, {0.25, 0, 0.022, 1.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.q);
        EXPECT_EQ(G::Band(f.q), f.band);
        double A = 0.0, B = 0.0;
        G::BandFaktoren(f.band, f.q, A, B);
        EXPECT_NEAR(A, f.A, 1e-9);
        EXPECT_NEAR(B, f.B, 1e-9);
    }
    // Far away the aim circle has 2.4 and 3.8 times the orbit radius.
    double A = 0.0, B = 0.0;
    G::BandFaktoren(4, 20.0, A, B);
    EXPECT_NEAR(1.0 + A / 2.0, 2.4, 1e-12);
    G::BandFaktoren(5, 50.0, A, B);
    EXPECT_NEAR(1.0 + A / 2.0, 3.8, 1e-12);
}

TEST_F(CXAfgb_GehInUmlaufBahnTest, WithoutSpeedOrTargetNothingHappens)
{
    Setze(400.0, 1.0);
    G t;
    t.lZielId = static_cast<std::int32_t>(p->Id());
    for (int f = 0; f < 20; ++f)
        t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_EQ(t.lSchrittZaehler, 0);
    EXPECT_FALSE(s->IstTreibWerkAn());

    // A name that finds nothing is dropped and the task waits.
    G u;
    u.sZielName = "NIEMAND";
    u.dBahnGeschwindigkeit = 1.0;
    s->bImUmlauf = 1;
    for (int f = 0; f < 20; ++f)
        u.FuehreAus(s);
    EXPECT_EQ(u.bAufgabeAktiv, 1);
    EXPECT_TRUE(u.sZielName.IsEmpty());
    EXPECT_EQ(u.lZielId, 0);
    EXPECT_EQ(s->bImUmlauf, 0);

    // A gravitational body is no ship: it cannot fly the task.
    G v;
    v.lZielId = static_cast<std::int32_t>(p->Id());
    v.dBahnGeschwindigkeit = 1.0;
    v.FuehreAus(p);
    EXPECT_EQ(v.lSchrittZaehler, 0);
}

TEST_F(CXAfgb_GehInUmlaufBahnTest, TooLowAnOrbitIsRaisedOnTheFirstFrame)
{
    Setze(2000.0, 0.0);
    G t;
    t.sZielName = "PLANET";
    // r0 = mu / 100 lies far inside the planet.
    t.dBahnGeschwindigkeit = 10.0;
    t.FuehreAus(s);
    EXPECT_EQ(t.lZielId, static_cast<std::int32_t>(p->Id()));
    const double rMin = 4.5 * s->dRadius + 1.5 * p->dRadius;
    EXPECT_NEAR(t.dBahnGeschwindigkeit, std::sqrt(mu / rMin), 1e-9);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
}

TEST_F(CXAfgb_GehInUmlaufBahnTest, AShipAlreadyInOrbitEndsOnItsFirstFrame)
{
    const double r = 600.0, v = std::sqrt(mu / r);
    Setze(r, v);
    s->StarteTreibWerk(500);
    G t;
    t.lZielId = static_cast<std::int32_t>(p->Id());
    t.dBahnGeschwindigkeit = v;
    Vorbereiten();
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(s->bImUmlauf, 1);
    EXPECT_EQ(t.lSchrittZaehler, 0);
    EXPECT_FALSE(s->IstTreibWerkAn());
    CXString detail;
    detail.Format("(%d::%0.2f)", static_cast<int>(p->Id()), v);
    EXPECT_EQ(t.GibDetailText(s, false), detail);
}

TEST_F(CXAfgb_GehInUmlaufBahnTest, FliesIntoANearCircularOrbitByItsOwnEngine)
{
    struct Fall
    {
        const char* name;
        double r, v, w;
    };
    const double r0 = 600.0;
    const double vKreis = std::sqrt(mu / r0);
    // From far out at rest, from a fast fly-by, and from too low and slow.
    // From far out at rest, and from circular orbits well inside and
    // outside the wanted one.
    const Fall faelle[] = {
        {"far at rest", 4000.0, 0.0, 0.0},
        {"farther at rest", 8000.0, 0.0, 0.0},
        {"low orbit", 350.0, std::sqrt(mu / 350.0), 0.0},
        {"high orbit", 1500.0, std::sqrt(mu / 1500.0), 0.0},
    };
    for (const Fall& c : faelle)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Setze(c.r, c.v, c.w);
        G t;
        t.lZielId = static_cast<std::int32_t>(p->Id());
        t.dBahnGeschwindigkeit = vKreis;
        const int n = Fliege(t, 60000);
        ASSERT_GT(n, 0);
        EXPECT_EQ(s->bImUmlauf, 1);
        EXPECT_FALSE(s->IstTreibWerkAn());
        const Bahn b = Elemente();
        EXPECT_LT(b.e, 0.3) << "r " << b.r << " v " << b.v << " a " << b.a << " frames " << n;
        EXPECT_GT(b.a, 0.0);
        EXPECT_NEAR(b.a / r0, 1.0, 0.35) << "r " << b.r << " e " << b.e << " frames " << n;
        // The ship stays clear of the planet on that orbit.
        EXPECT_GT(b.a * (1.0 - b.e), p->dRadius + s->dRadius);
    }
}

TEST_F(CXAfgb_GehInUmlaufBahnTest, KeepingImprovesTheOrbitByOneClass)
{
    const double r0 = 600.0;
    const double vKreis = std::sqrt(mu / r0);
    // A circular orbit counts as reached at once.
    Setze(r0, vKreis);
    K rund;
    rund.lZielId = static_cast<std::int32_t>(p->Id());
    rund.dBahnGeschwindigkeit = vKreis;
    Vorbereiten();
    rund.FuehreAus(s);
    EXPECT_EQ(rund.bAufgabeAktiv, 0);
    EXPECT_EQ(rund.bFertig, 1);
    EXPECT_EQ(s->bImUmlauf, 1);

    // Too fast at the wanted radius: the first classification fixes the
    // class one better, and the keeping brakes along the orbit until the
    // ship is in it.
    SetUp();
    Setze(r0, 1.1 * vKreis);
    K t;
    t.lZielId = static_cast<std::int32_t>(p->Id());
    t.dBahnGeschwindigkeit = vKreis;
    const double e0 = Elemente().e;
    Vorbereiten();
    t.FuehreAus(s);
    ASSERT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_EQ(t.sBahnTyp, CXString("Ellipse3"));
    s->Schritt(0);
    const int n = Fliege(t, 60000);
    ASSERT_GT(n, 0);
    EXPECT_EQ(s->bImUmlauf, 1);
    EXPECT_EQ(t.sBahnTyp, CXString("Ellipse3"));
    EXPECT_EQ(t.lSchrittZaehler, 0);
    EXPECT_FALSE(s->IstTreibWerkAn());
    EXPECT_LT(Elemente().e, e0 - 0.05);
}

TEST_F(CXAfgb_GehInUmlaufBahnTest, KeepingWaitsForABoundOrbitAndLeavesOneWithinTolerances)
{
    const double r0 = 600.0;
    const double vKreis = std::sqrt(mu / r0);
    // The classification compares the relative speed with sqrt(2) times
    // itself, so only a crawling ship falls out as "Parabel": it fails and
    // fixes no class yet.
    Setze(r0, 0.1);
    K t;
    t.lZielId = static_cast<std::int32_t>(p->Id());
    t.dBahnGeschwindigkeit = vKreis;
    Vorbereiten();
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_TRUE(t.sBahnTyp.IsEmpty());

    // On the wanted circle but not yet of the wanted class: heading and a
    // running engine stay as they are.
    SetUp();
    Setze(r0, vKreis, 0.04);
    s->SetzeAusrichtung(1.0);
    s->StarteTreibWerk(300);
    ASSERT_TRUE(s->IstTreibWerkAn());
    K u;
    u.lZielId = static_cast<std::int32_t>(p->Id());
    u.dBahnGeschwindigkeit = vKreis;
    u.lSchrittZaehler = 5;
    u.sBahnTyp = "Kreis";
    Vorbereiten();
    u.FuehreAus(s);
    EXPECT_EQ(u.bAufgabeAktiv, 1);
    EXPECT_EQ(u.bFertig, 0);
    EXPECT_DOUBLE_EQ(s->dWinkel, 1.0);
    EXPECT_TRUE(s->IstTreibWerkAn());
}

TEST_F(CXAfgb_GehInUmlaufBahnTest, RecordsRoundTrip)
{
    G t;
    t.lZielId = 7;
    t.sZielName = "X";
    t.dBahnGeschwindigkeit = 1.5;
    t.dToleranzFaktor = 1.2;
    t.dSchubUnten = 250.0;
    t.dSchubOben = 500.0;
    t.dToleranzTeiler = 2.0;
    t.lSchrittZaehler = 9;
    t.bTangentenPunkt = 1;
    t.bGegenlauf = 1;
    CXMemoryS ms;
    t.Schreibe(ms);
    CXMemoryS basis;
    t.CXAfgb::Schreibe(basis);
    // After the base record: id, name, the five doubles, the counter and the
    // three phase bytes.
    const std::string rest = Int(7) + Str("X") + Dbl(1.5) + Dbl(1.2) + Dbl(250.0) + Dbl(500.0) + Dbl(2.0) + Int(9) +
                             std::string("\x01\x00\x01", 3);
    EXPECT_EQ(ms.Bytes(), basis.Bytes() + rest);
    CXMemoryL ml(ms.Bytes());
    G u;
    u.Lies(ml);
    EXPECT_EQ(u.lZielId, 7);
    EXPECT_EQ(u.sZielName, CXString("X"));
    EXPECT_DOUBLE_EQ(u.dSchubOben, 500.0);
    EXPECT_DOUBLE_EQ(u.dToleranzTeiler, 2.0);
    EXPECT_EQ(u.lSchrittZaehler, 9);
    EXPECT_EQ(u.bTangentenPunkt, 1);
    EXPECT_EQ(u.bNahModus, 0);
    EXPECT_EQ(u.bGegenlauf, 1);
}

} // namespace
