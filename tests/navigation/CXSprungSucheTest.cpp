// The jump target search: the accepted step against the orbit, tangent and
// throw relations recomputed here, invalid targets, the bound on the steps
// of a search that cannot end, and its ticker lines.

#include "navigation/CXSprung.h"

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/CXSpielPhysik.h"
#include "support/SchiffArea.h"
#include "support/SprungSchiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kdMasse = 1e10;

class CXSprungSucheTest : public ::testing::Test
{
protected:
    // The ship at (1000, 1000) and the gravitator at (5000, 5000) are made together, with the ship
    // passed in. The last test undoes that link by clearing the ship's gravitator slot. The reset
    // gives the record its reference points and baseline dBasis before any search; the first test
    // reads that baseline as 30.
    CXSprungSucheTest()
    {
        // Room for the gravitators and targets; the view stays 1000 x 800.
        a->SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(4.0e6, 4.0e6), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        s = SprungSchiff(a.Zeiger(), CXPunkt(1000.0, 1000.0));
        g = SprungKoerper(a.Zeiger(), CXPunkt(5000.0, 5000.0), kdMasse, CXAreaGrv::klGravitator, s);
        j = s->pSprung;
        j->Zuruecksetzen();
    }

    // Gravitational constant times the gravitator's relative mass: the GM in every orbit, speed
    // and field formula below.
    double GM() { return a->pPhysik->dGravKonstante * g->RelMasse(); }

    // Counts ticker lines exactly equal to sText. Cases that check it clear the list first, so a
    // count covers one search.
    int Meldungen(const char* sText) const
    {
        const auto& l = a.dienste.info.lstMeldungen;
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const CXString* p) { return *p == sText; }));
    }

    // Accepts the target or fails the test, then runs one search. ASSERT_TRUE inside this void
    // helper returns only from the helper, so the caller keeps running after a rejected target.
    void Suche(const CXPunkt& ziel)
    {
        ASSERT_TRUE(j->SetzeZiel(ziel));
        j->BerechneSprungDaten();
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaGrv* g = nullptr;
    CXSprung* j = nullptr;
};

} // namespace

// For four targets outside the orbit circle, the accepted search is rebuilt by hand: orbit radius,
// tangent entry points, exit, field, throw angle and hyperspace data.
TEST_F(CXSprungSucheTest, AcceptedStepMatchesOrbitTangentAndThrow)
{
    const CXPunkt G = g->Ort();
    for (const CXPunkt& Z :
         {CXPunkt(15000.0, 5000.0), CXPunkt(8000.0, 5000.0), CXPunkt(5000.0, 35000.0), CXPunkt(12071.0, 12071.0)})
    {
        SCOPED_TRACE(testing::Message() << Z.dX << "," << Z.dY);
        Suche(Z);
        ASSERT_GT(j->dZielWert, 0.0);
        EXPECT_EQ(j->bScharf, 1);
        const double D = G.Abstand(Z);
        EXPECT_DOUBLE_EQ(j->dZielWeite, D);

        // The candidate speed v of the accepted step and its circular orbit.
        const double v = j->dZielVg / std::sqrt(2.0);
        const double rv = GM() / (v * v);
        EXPECT_NEAR(j->dBahnRadius, rv, 1e-9 * rv);
        EXPECT_NEAR(j->dZielVg, std::sqrt(2.0 * GM() / rv), 1e-9 * j->dZielVg) << "escape speed at r_v";
        // The accepted value lies no more than 5 % below dZielVg, which bounds how far the search
        // backs off from the candidate speed.
        const double q = j->dZielWert / j->dZielVg;
        EXPECT_GT(q, 0.95);
        EXPECT_LE(q, 1.0);

        // Entry points on the two tangents from the target: sin a = r_v / D.
        const double alpha = std::asin(rv / D);
        const double beta = Z.RichtungZu(G);
        // t1 is the tangent length sqrt(D^2 - r_v^2) shortened by 2 r_v^2 / D. Each entry point
        // sits half a baseline nearer the target than that.
        const double t1 = std::sqrt(D * D - rv * rv) - 2.0 * rv * rv / D;
        const double W = j->dBasis;
        ASSERT_DOUBLE_EQ(W, 30.0);
        EXPECT_NEAR(Z.Abstand(j->pkEintritt), t1 - 0.5 * W, 1e-6);
        EXPECT_NEAR(Z.Abstand(j->pkEintritt2), t1 - 0.5 * W, 1e-6);
        // The two entry points lie on opposite sides of the line to the gravitator, at -alpha and
        // +alpha from it.
        EXPECT_NEAR(WinkelDifferenzPi(Z.RichtungZu(j->pkEintritt), beta), -alpha, 1e-9);
        EXPECT_NEAR(WinkelDifferenzPi(Z.RichtungZu(j->pkEintritt2), beta), alpha, 1e-9);
        // The baseline points away from the gravitator here: the exit is the
        // target itself.
        EXPECT_DOUBLE_EQ(j->pkAustritt.dX, Z.dX);
        EXPECT_DOUBLE_EQ(j->pkAustritt.dY, Z.dY);

        // Field at both baseline ends, its angle and the throw over D.
        const double dA =
            std::hypot(t1 * std::cos(beta - alpha) + Z.dX - G.dX, t1 * std::sin(beta - alpha) + Z.dY - G.dY);
        const double dB = std::hypot((t1 - W) * std::cos(beta - alpha) + Z.dX - G.dX,
                                     (t1 - W) * std::sin(beta - alpha) + Z.dY - G.dY);
        const double gA = GM() / (dA * dA), gB = GM() / (dB * dB);
        EXPECT_NEAR(j->dZielFeld, 0.5 * (gA + gB), 1e-9 * j->dZielFeld);
        // The throw angle is the field drop across the baseline set against its length W.
        const double theta = std::atan2(gA - gB, W);
        EXPECT_NEAR(j->dZielTangente, theta, 1e-6 * theta);
        // gw, 0.6 of the mean field, is the pull used in both throw formulas.
        const double gw = 0.6 * j->dZielFeld;
        const double sn = std::sin(2.0 * j->dZielTangente);
        // u is the larger of the ship's speed and dZielVg, so a faster ship lowers the value.
        const double u = std::max(s->Geschwindigkeit(), j->dZielVg);
        EXPECT_NEAR(j->dZielWert, std::sqrt(D / (gdKubikWurzel3 * u * u * sn / gw)), 1e-9 * j->dZielWert);
        const double R1 = std::sqrt(gw * D / sn);
        EXPECT_NEAR(j->dZielHypVg, R1, 1e-9 * R1);
        // Duration is the distance over the hyperspace speed, truncated to an integer.
        EXPECT_EQ(j->lZielHypZeit, static_cast<int>(D / j->dZielHypVg));
        // Energy is half the mass times the hyperspace speed, the same rule as the current jump.
        EXPECT_DOUBLE_EQ(j->dZielHypEn, 0.5 * s->RelMasse() * j->dZielHypVg);
        // A solvable target ends the search well before the step bound.
        EXPECT_LT(j->lSuchSchritte, 50);
    }
}

// Targets at or inside the orbit circle are refused after the first step, and the refusal leaves
// earlier entry and exit points as they were.
TEST_F(CXSprungSucheTest, TargetOnOrInsideTheOrbitCircleIsInvalid)
{
    // Centre: v = 0 makes r_v infinite; 1000 units: r_v = GM / (3 sqrt(1000/300))^2 is about 2224.
    for (const CXPunkt& Z : {CXPunkt(5000.0, 5000.0), CXPunkt(6000.0, 5000.0)})
    {
        SCOPED_TRACE(Z.dX);
        a.dienste.info.LoescheMeldungen();
        // Marker values that any written result would overwrite.
        j->pkEintritt.SetzeXY(7.0, 8.0);
        j->pkAustritt.SetzeXY(9.0, 10.0);
        Suche(Z);
        EXPECT_EQ(j->bScharf, 0);
        EXPECT_EQ(j->dZielWert, -1.0);
        EXPECT_EQ(j->lSuchSchritte, 1);
        // The candidate orbit reaches at least the target's distance, which is what makes the
        // target invalid.
        EXPECT_GE(j->dBahnRadius, g->Ort().Abstand(Z));
        EXPECT_EQ(Meldungen("OT: Ungültiges Sprungziel!"), 1);
        // The points of an earlier result stay.
        EXPECT_EQ(j->pkEintritt.dX, 7.0);
        EXPECT_EQ(j->pkAustritt.dY, 10.0);
    }
}

TEST_F(CXSprungSucheTest, VeryFastShipEndsAtTheStepBoundWithoutResult)
{
    // The ship's speed makes every ratio small: the fraction backs up
    // toward a limit where r_v stays below D, in ever smaller steps.
    s->SetzeBetrag(1000.0);
    // A far target with a fast ship: the search never settles and stops at klMaxSuchSchritte.
    Suche(CXPunkt(35000.0, 5000.0));
    EXPECT_EQ(j->lSuchSchritte, CXSprung::klMaxSuchSchritte);
    EXPECT_EQ(j->dZielWert, -1.0);
    // Running out of steps keeps the record armed, unlike an invalid target.
    EXPECT_EQ(j->bScharf, 1);
    // All three points stay at -1, so no partial result is shown.
    for (const CXPunkt* p : {&j->pkEintritt, &j->pkEintritt2, &j->pkAustritt})
    {
        EXPECT_EQ(p->dX, -1.0);
        EXPECT_EQ(p->dY, -1.0);
    }
    EXPECT_TRUE(a.dienste.info.lstMeldungen.empty()) << "no result before, none now: no line";
}

TEST_F(CXSprungSucheTest, TickerLinesOnlyWhenTheResultComesOrGoes)
{
    struct Fall
    {
        double dVorher;
        bool bSchnell;
        const char* sMeldung;
    };
    // Speed 1000 makes the search fail and speed 0 lets it succeed. dVorher is the value before
    // the search. A line appears only when the result switches: fertig when gained, erfolglos when
    // lost.
    const Fall faelle[] = {{-1.0, false, "OT: Sprungdatenberechnung fertig!"},
                           {5.0, true, "OT: Sprungdatenberechnung erfolglos!"},
                           {5.0, false, nullptr},
                           {-1.0, true, nullptr}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.dVorher << " " << f.bSchnell);
        a.dienste.info.LoescheMeldungen();
        s->SetzeBetrag(f.bSchnell ? 1000.0 : 0.0);
        ASSERT_TRUE(j->SetzeZiel(CXPunkt(35000.0, 5000.0)));
        // Written after SetzeZiel and before the search, so it stands as the prior result the
        // search compares with.
        j->dZielWert = f.dVorher;
        j->BerechneSprungDaten();
        EXPECT_EQ(j->dZielWert > 0.0, !f.bSchnell);
        if (f.sMeldung != nullptr)
        {
            ASSERT_EQ(a.dienste.info.lstMeldungen.size(), 1u);
            EXPECT_EQ(Meldungen(f.sMeldung), 1);
        }
        else
            EXPECT_TRUE(a.dienste.info.lstMeldungen.empty());
    }
}

TEST_F(CXSprungSucheTest, NoSearchWithoutTargetGravitatorOrWithinReach)
{
    struct Fall
    {
        const char* sName;
        CXPunkt ziel;
        bool bOhneGravitator;
    };
    // Beyond 0.09 c^3 the start fraction is already at 0.9.
    const Fall faelle[] = {{"unset target", CXPunkt(-1.0, -1.0), false},
                           {"target on an axis", CXPunkt(0.0, 5000.0), false},
                           {"no gravitator", CXPunkt(15000.0, 5000.0), true},
                           {"too far", CXPunkt(5000.0 + 0.0901 * 2.7e7, 5000.0), false}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.sName);
        a.dienste.info.LoescheMeldungen();
        // Gravitator id 0 leaves the ship with no nearest gravitator.
        s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, f.bOhneGravitator ? 0 : static_cast<int>(g->Id()), 0.0,
                                    0.0);
        // Set directly, bypassing SetzeZiel, so targets it might reject still reach the search.
        j->pkZiel.SetzePunkt(f.ziel);
        // Non-zero presets show what the search touches: hyper speed and time are cleared, the
        // value stays -1, bScharf stays 1, and no step is counted.
        j->bScharf = 1;
        j->dZielWert = -1.0;
        j->dZielHypVg = 3.0;
        j->lZielHypZeit = 4;
        j->BerechneSprungDaten();
        EXPECT_EQ(j->lSuchSchritte, 0);
        EXPECT_EQ(j->dZielWert, -1.0);
        EXPECT_EQ(j->dZielHypVg, 0.0) << "results are cleared first";
        EXPECT_EQ(j->lZielHypZeit, 0);
        EXPECT_EQ(j->bScharf, 1);
        EXPECT_TRUE(a.dienste.info.lstMeldungen.empty());
    }
}
