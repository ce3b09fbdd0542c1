// Moving-body step (counters, removal by condition, relativity refresh,
// motion along the heading, members of compounds) and the play area's
// border modes.

#include "physics/CXMobile.h"

#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobGravImp.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace
{

// Each test gets its own KoerperArea, so bodies, counters, border mode and field size never carry
// over from another test.
class CXMobileSchrittTest : public ::testing::Test
{
protected:
    // Builds a moving body of the given kind at (x, y) with radius 10 and a gravity impulse part;
    // the returned pointer owns it, so it is destroyed at the end of the test or loop pass.
    std::unique_ptr<CXMobile> Koerper(int art = CXMobGeo::klArtGrv, double x = 500.0, double y = 400.0)
    {
        auto k = std::make_unique<CXMobile>(a.Zeiger(), art, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        k->ErzeugeGravImp();
        // Kind decides the type: a ball gets 101, a ship 1001, any other kind 0.
        k->lTyp = art == CXMobGeo::klArtKugel ? 101 : art == CXMobGeo::klArtMbl ? 1001 : 0;
        k->SetzeRadius(10.0);
        k->SetzeOrt(CXPunkt(x, y));
        return k;
    }

    KoerperArea a;
};

TEST_F(CXMobileSchrittTest, MovesBySpeedAlongTheHeadingAndCountsTheDistance)
{
    // Heading pi/2 at speed 3: four steps add 4 x 3 = 12 to y (400 to 412) and to the distance,
    // while x must stay exactly 500.
    auto k = Koerper();
    k->SetzeRichtung(gdPiHalbe);
    k->SetzeGeschwindigkeit(3.0);
    const std::uint32_t takt = k->lTakt;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(k->Schritt(0));
    EXPECT_EQ(k->Ort().dX, 500.0) << "exact zero on the axis";
    EXPECT_DOUBLE_EQ(k->Ort().dY, 412.0);
    EXPECT_DOUBLE_EQ(k->dWegStrecke, 12.0);
    EXPECT_EQ(k->lTakt, takt + 4);
    // The age ends at takt + 4 as well, so a new body starts with its age equal to its clock.
    EXPECT_EQ(k->lAlter, takt + 4);
    EXPECT_DOUBLE_EQ(k->BildOrt().dY, 412.0);

    // Paused: no counters, no motion.
    k->Schritt(1);
    EXPECT_DOUBLE_EQ(k->Ort().dY, 412.0);
    EXPECT_EQ(k->lTakt, takt + 4);

    // Speed 0 or motion off: the body stays and its distance too.
    k->SetzeGeschwindigkeit(0.0);
    k->Schritt(0);
    EXPECT_DOUBLE_EQ(k->Ort().dY, 412.0);
    EXPECT_DOUBLE_EQ(k->dWegStrecke, 12.0);
    k->SetzeGeschwindigkeit(2.0);
    // With motion switched off the body stays put even at speed 2.
    k->bBewegen = 0;
    k->Schritt(0);
    EXPECT_DOUBLE_EQ(k->Ort().dY, 412.0);
}

TEST_F(CXMobileSchrittTest, LowConditionRemovesTheBodyWithoutMoving)
{
    auto k = Koerper();
    k->SetzeGeschwindigkeit(5.0);
    // The setter leaves the condition below 0.011; the field is then written directly so the step
    // sees 0.005.
    k->SetzeZustand(-0.005);
    ASSERT_LT(k->Zustand(), 0.011);
    k->dZustand = 0.005;
    const std::uint32_t takt = k->lTakt;
    // Slot 3 of the event counters is read before the step so only the change made by this removal
    // is checked.
    const int entfernt = a.Objekte()->lEreignisZaehler[3];
    k->Schritt(0);
    EXPECT_EQ(k->bEntfernt, 1);
    EXPECT_EQ(a.Objekte()->lEreignisZaehler[3], entfernt + 1);
    EXPECT_DOUBLE_EQ(k->Ort().dX, 500.0);
    // The clock did not advance: removal ends the step before the counters and the motion.
    EXPECT_EQ(k->lTakt, takt);
}

TEST_F(CXMobileSchrittTest, CountersWrapPastZeroAndCountdownsStop)
{
    auto k = Koerper();
    // Both counters at their maximum: one step gives 1, not 0, so the wrap skips zero.
    k->lTakt = std::numeric_limits<std::uint32_t>::max();
    k->lAlter = std::numeric_limits<std::uint32_t>::max();
    k->lErfasstZeit = -2;
    // Touch and group countdowns at 1 reach 0 in this step and must stay at 0 on the next one.
    k->lBeruehrZeit = 1;
    k->lGruppenZeit = 1;
    k->lGruppe = 5;
    k->Schritt(0);
    EXPECT_EQ(k->lTakt, 1u);
    EXPECT_EQ(k->lAlter, 1u);
    EXPECT_EQ(k->lErfasstZeit, -3) << "counts down whenever not 0";
    EXPECT_EQ(k->lBeruehrZeit, 0);
    EXPECT_EQ(k->lGruppenZeit, 0);
    // The group is cleared only on the step its countdown runs out.
    EXPECT_EQ(k->lGruppe, 0);
    k->Schritt(0);
    EXPECT_EQ(k->lBeruehrZeit, 0);
    k->lGruppenZeit = 3;
    k->lGruppe = 5;
    k->Schritt(0);
    // With the countdown still at 2 after this step, the group is kept.
    EXPECT_EQ(k->lGruppe, 5);
}

TEST_F(CXMobileSchrittTest, SpeedChangeRefreshesRelativityAndTheDrawnRadius)
{
    auto k = Koerper();
    k->SetzeMasse(1.0);
    k->Schritt(0);
    EXPECT_EQ(k->bRelativNeu, 0);
    EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, 10.0);
    // The speed is written directly so that the step itself finds the change from 0 to 240.
    k->dGeschwindigkeit = 240.0;
    k->Schritt(0);
    EXPECT_DOUBLE_EQ(k->dGeschwindigkeitDelta, 240.0);
    EXPECT_DOUBLE_EQ(k->dGeschwindigkeitAlt, 240.0);
    // The contraction comes out at 0.6 and the relative mass at its reciprocal, about 1.667.
    EXPECT_NEAR(k->dKontraktion, 0.6, 1e-12);
    EXPECT_NEAR(k->dRelMasse, 1.0 / 0.6, 1e-12);
    // The drawn radius follows the contracted radius one step later.
    k->Schritt(0);
    // Contraction is applied to the already contracted radius: 0.6 x 0.6 x 10 = 3.6; the delta is
    // back to 0 since the speed did not change.
    EXPECT_NEAR(k->dAnzeigeRadius, 0.6 * 0.6 * 10.0, 1e-12);
    EXPECT_DOUBLE_EQ(k->dGeschwindigkeitDelta, 0.0);
    // A fixed drawn radius is left as written, here 33.
    k->bAnzeigeRadiusFest = 1;
    k->dAnzeigeRadius = 33.0;
    k->Schritt(0);
    EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, 33.0);
}

TEST_F(CXMobileSchrittTest, MembersOfACompoundDoNotMoveOrTurnByThemselves)
{
    auto herr = Koerper();
    auto glied = Koerper(CXMobGeo::klArtGrv, 520.0, 400.0);
    herr->ErzeugeKoppelung();
    // The second argument is 0, so this compound does not hold together at the border.
    herr->KoppleAn(glied.get(), 0, 0, 0, 0, 0, 1.0);
    glied->SetzeRichtung(0.0);
    glied->SetzeGeschwindigkeit(4.0);
    glied->bAutoDreh = 1;
    glied->dDrehDx = 0.1;
    glied->dWinkel = 1.0;
    // The member's own step neither moves it, turns it despite auto-turn with 0.1 per step, nor
    // adds to its distance.
    glied->Schritt(0);
    EXPECT_DOUBLE_EQ(glied->Ort().dX, 520.0);
    EXPECT_DOUBLE_EQ(glied->dWinkel, 1.0);
    EXPECT_DOUBLE_EQ(glied->dWegStrecke, 0.0);

    herr->SetzeRichtung(0.0);
    herr->SetzeGeschwindigkeit(4.0);
    // The leader moves 4 to x 504 and carries the member from 520 to about 524; the member's
    // distance grows by the same 4.
    herr->Schritt(0);
    EXPECT_DOUBLE_EQ(herr->Ort().dX, 504.0);
    EXPECT_DOUBLE_EQ(herr->dWegStrecke, 4.0);
    EXPECT_NEAR(glied->Ort().dX, 524.0, 0.01) << "the compound carries its members (contracted)";
    EXPECT_DOUBLE_EQ(glied->dWegStrecke, 4.0);
    EXPECT_EQ(glied->PruefeRand(), 0) << "members are placed by the compound";
}

TEST_F(CXMobileSchrittTest, BounceMirrorsTheFirstMatchingZoneOnly)
{
    struct Fall
    {
        const char* was;
        double x, y, h;
        int ergebnis;
        double hNeu;
    };
    const Fall faelle[] = {
        {"top, moving up", 500.0, 5.0, gdPiDreiHalbe, 1, gdPiHalbe},
        {"top, moving down", 500.0, 5.0, gdPiHalbe, 0, gdPiHalbe},
        {"left, moving left", 5.0, 400.0, gdPi, 1, 0.0},
        {"bottom, moving down", 500.0, 795.0, 1.0, 1, gdZweiPi - 1.0},
        {"right, moving right", 995.0, 400.0, 0.5, 1, gdPi - 0.5},
        {"top-left corner up and left: only the top rule", 5.0, 5.0, 1.25 * gdPi, 1, 0.75 * gdPi},
        {"inside", 500.0, 400.0, gdPiDreiHalbe, 0, gdPiDreiHalbe},
    };
    // Mode 1 bounces; the field is 1000 by 800, so points 5 from an edge lie in its border zone.
    a->lRandModus = 1;
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        auto k = Koerper(CXMobGeo::klArtGrv, f.x, f.y);
        k->SetzeRichtung(f.h);
        k->SetzeGeschwindigkeit(2.0);
        // The step moves the body 2 along its heading, so the place is put back to the case's
        // point before the border check.
        k->Schritt(0);
        k->SetzeOrt(CXPunkt(f.x, f.y));
        EXPECT_EQ(k->PruefeRand(), f.ergebnis);
        EXPECT_NEAR(k->Richtung(), f.hNeu, 1e-12);
        // After a bounce the body is moved once by its speed along the new heading, e.g. top case:
        // (500, 5) to (500, 7).
        if (f.ergebnis == 1)
        {
            // Moved at once along the new heading.
            EXPECT_NEAR(k->Ort().dX, f.x + 2.0 * std::cos(f.hNeu), 1e-9);
            EXPECT_NEAR(k->Ort().dY, f.y + 2.0 * std::sin(f.hNeu), 1e-9);
        }
    }
}

TEST_F(CXMobileSchrittTest, BorderDissolvesACompoundUnlessItHoldsTogether)
{
    struct Fall
    {
        const char* was;
        int modus;
        int art;
        std::uint8_t fest;
        int code; // -1: nothing queued
    };
    const Fall faelle[] = {
        {"bounce, body", 3, CXMobGeo::klArtGrv, 0, 1},
        {"bounce, body, holding", 3, CXMobGeo::klArtGrv, 1, -1},
        {"bounce, ship", 1, CXMobGeo::klArtMbl, 0, -1},
        {"pass-through with variation, body", 4, CXMobGeo::klArtGrv, 0, 1},
        {"pass-through with variation, ship", 4, CXMobGeo::klArtMbl, 0, 0},
        {"pass-through with variation, body, holding", 4, CXMobGeo::klArtGrv, 1, -1},
        {"pass-through with variation, ship, holding", 4, CXMobGeo::klArtMbl, 1, -1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        // Pair events are cleared per case so each case sees only what its own border check
        // queued.
        a.Objekte()->lstPaarEreignisse.clear();
        a->lRandModus = f.modus;
        auto herr = Koerper(f.art, 5.0, 400.0);
        auto glied = Koerper();
        herr->KoppleAn(glied.get(), f.fest, 0, 0, 0, 0, 1.0);
        // The compound is expected to exist after KoppleAn alone, without ErzeugeKoppelung.
        ASSERT_NE(herr->pKoppelung, nullptr);
        ASSERT_EQ(herr->pKoppelung->bFest, f.fest);
        herr->SetzeRichtung(gdPi);
        // The leader sits 5 from the left edge heading left, so every case reports a border hit;
        // only the queued event differs.
        EXPECT_EQ(herr->PruefeRand(), 1);
        const auto& ereignisse = a.Objekte()->lstPaarEreignisse;
        if (f.code < 0)
        {
            EXPECT_TRUE(ereignisse.empty());
            continue;
        }
        ASSERT_EQ(ereignisse.size(), 1u);
        EXPECT_EQ(ereignisse.front().ulId, herr->Id());
        EXPECT_EQ(ereignisse.front().ulPartnerId, 0u);
        // One event for the leader with no partner: code 1 for a body, 0 for a ship passing
        // through with variation, none while the compound holds.
        EXPECT_EQ(ereignisse.front().lCode, f.code);
    }
}

TEST_F(CXMobileSchrittTest, PassThroughReappearsAtTheOppositeBorder)
{
    struct Fall
    {
        const char* was;
        double x, y, h;
        int ergebnis;
        double xNeu, yNeu;
    };
    const Fall faelle[] = {
        {"left, moving left", 2.0, 300.0, gdPi, 1, 999.0, 300.0},
        {"left, moving in: stays but reports", 2.0, 300.0, 0.0, 1, 2.0, 300.0},
        {"top, moving up", 300.0, 2.0, 1.5 * gdPi, 1, 300.0, 799.0},
        {"bottom, moving down", 300.0, 799.0, gdPiHalbe, 1, 300.0, 1.0},
        {"right, moving right", 999.0, 300.0, 0.2, 1, 1.0, 300.0},
        {"inside", 300.0, 300.0, gdPi, 0, 300.0, 300.0},
    };
    // Mode 2 passes bodies through: leaving at x 2 they reappear at 999, 1 inside the opposite
    // edge, heading unchanged.
    a->lRandModus = 2;
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        auto k = Koerper(CXMobGeo::klArtGrv, f.x, f.y);
        k->SetzeRichtung(f.h);
        EXPECT_EQ(k->PruefeRand(), f.ergebnis);
        EXPECT_DOUBLE_EQ(k->Ort().dX, f.xNeu);
        EXPECT_DOUBLE_EQ(k->Ort().dY, f.yNeu);
        EXPECT_DOUBLE_EQ(k->Richtung(), f.h);
        EXPECT_EQ(k->bZerstoert, 0);
    }
}

TEST_F(CXMobileSchrittTest, PassThroughWithVariationShrinksTheDrawnBodyWhileItCrosses)
{
    a->lRandModus = 4;
    auto k = Koerper(CXMobGeo::klArtGrv, 500.0, 400.0);
    // Radius 40 so that the drawn radius can be seen shrinking with the depth into the zone.
    k->SetzeRadius(40.0);
    k->Schritt(0);
    // Half-way into the bottom zone: depth 800 - 780 = 20.
    k->SetzeOrt(CXPunkt(500.0, 780.0));
    k->SetzeRichtung(0.0);
    EXPECT_EQ(k->PruefeRand(), 1);
    EXPECT_EQ(k->bAnzeigeRadiusFest, 1);
    // The drawn radius equals the depth, 20, and is fixed while the body crosses.
    EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, 20.0);
    k->Schritt(0);
    EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, 20.0) << "kept while crossing";
    // Very near the border the floor of 15 applies.
    k->SetzeOrt(CXPunkt(500.0, 795.0));
    k->PruefeRand();
    // Depth 5 would give 5, but the drawn radius does not go below 15.
    EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, 15.0);
    // Back inside: the next step draws the contracted radius again.
    k->SetzeOrt(CXPunkt(500.0, 400.0));
    EXPECT_EQ(k->PruefeRand(), 0);
    EXPECT_EQ(k->bAnzeigeRadiusFest, 0);
    k->Schritt(0);
    // Leaving the zone clears the fixed flag, so the next step sets the drawn radius back to 40.
    EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, 40.0);

    // Deep enough the body wraps to the opposite border.
    k->SetzeOrt(CXPunkt(500.0, 799.0));
    k->SetzeRichtung(gdPiHalbe);
    k->SetzeGeschwindigkeit(1.0);
    EXPECT_EQ(k->PruefeRand(), 1);
    EXPECT_DOUBLE_EQ(k->Ort().dY, 1.0);
}

TEST_F(CXMobileSchrittTest, ExodusAndBallsAtTheBorder)
{
    a->lRandModus = 0;
    auto k = Koerper(CXMobGeo::klArtGrv, 1000.0, 800.0);
    EXPECT_EQ(k->PruefeRand(), 0);
    // The place is set to 1000.1, just past the right edge at 1000 in mode 0, where leaving
    // destroys the body.
    k->pkOrg.SetzeXY(1000.1, 800.0);
    EXPECT_EQ(k->PruefeRand(), 1);
    EXPECT_EQ(k->bZerstoert, 1);
    EXPECT_EQ(k->PruefeRand(), 0) << "dead bodies are skipped";

    auto kugel = Koerper(CXMobGeo::klArtKugel, 0.0, 400.0);
    EXPECT_EQ(kugel->PruefeRand(), 0) << "on the border line is inside";
    a->lRandModus = 7;
    kugel->pkOrg.SetzeXY(-0.5, 400.0);
    // In mode 7 the ball at x -0.5 is outside and is destroyed, as in mode 0.
    EXPECT_EQ(kugel->PruefeRand(), 1) << "modes above 5 act like 0";

    for (int modus : {1, 2, 3, 4})
    {
        a->lRandModus = modus;
        // In modes 1 to 4 a ball is destroyed near the edge: the bound lies between x 1.4 and x
        // 1.6.
        auto nah = Koerper(CXMobGeo::klArtKugel, 1.4, 400.0);
        EXPECT_EQ(nah->PruefeRand(), 1) << modus;
        EXPECT_EQ(nah->bZerstoert, 1);
        auto drin = Koerper(CXMobGeo::klArtKugel, 1.6, 400.0);
        EXPECT_EQ(drin->PruefeRand(), 0) << modus;
        EXPECT_EQ(drin->bZerstoert, 0);
    }
}

TEST_F(CXMobileSchrittTest, EndlessModeEnlargesTheFieldForBodiesAndDestroysBalls)
{
    a->lRandModus = 5;
    // Radius 10 at rest: the margin is 10 x 0.25 + 1.5 = 4.
    auto k = Koerper(CXMobGeo::klArtGrv, 995.0, 400.0);
    // Radius 10 at rest gives a margin of 4, so x 995 is short of 996 and nothing happens.
    EXPECT_EQ(k->PruefeRand(), 0);
    EXPECT_DOUBLE_EQ(a->pkFeldGroesse.dX, 1000.0);
    k->pkOrg.SetzeXY(997.0, 400.0);
    EXPECT_EQ(k->PruefeRand(), 0) << "enlarged, no trail point";
    EXPECT_EQ(k->bZerstoert, 0);
    // The crossing enlarges the field four times in each direction, 1000 x 800 to 4000 x 3200, and
    // sets the first border value to 1.
    EXPECT_DOUBLE_EQ(a->pkFeldGroesse.dX, 4000.0);
    EXPECT_DOUBLE_EQ(a->pkFeldGroesse.dY, 3200.0);
    EXPECT_EQ(a->lRandWert1, 1);
    EXPECT_EQ(k->PruefeRand(), 0) << "inside the larger field";

    auto kugel = Koerper(CXMobGeo::klArtKugel, 2497.0, 400.0);
    // Balls are destroyed at the enlarged field's border instead of enlarging it again; the size
    // stays 4000.
    EXPECT_EQ(kugel->PruefeRand(), 1);
    EXPECT_EQ(kugel->bZerstoert, 1);
    EXPECT_DOUBLE_EQ(a->pkFeldGroesse.dX, 4000.0);

    // With the stop switch set after an enlargement the area passes bodies
    // through from now on.
    a->lRandWert2 = 1;
    auto weiter = Koerper(CXMobGeo::klArtGrv, 2497.0, 400.0);
    weiter->SetzeRichtung(0.0);
    // The stop switch turns the area into mode 2 and this body wraps to 1 past the field's left
    // origin.
    EXPECT_EQ(weiter->PruefeRand(), 1);
    EXPECT_EQ(a->lRandModus, 2);
    EXPECT_DOUBLE_EQ(weiter->Ort().dX, a->pkFeldOrg.dX + 1.0);
}

} // namespace
