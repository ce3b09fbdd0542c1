// The engine step's turn of a fast ship against its motion: retrograde with
// the braking manoeuvre, or 9 pi/16 to the side, and when it does nothing.
#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

TEST(CXAreaMblFlugrichtungTest, FastShipTurnsAgainstItsMotion)
{
    SchiffArea a;
    CXAreaMbl* s = a.Schiff("PINASSE", 1);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pTreibWerk, nullptr);
    // The turn threshold is the area's fast speed, 2.5 % of dC; a case at exactly this speed
    // turns, while one 1e-9 below it does nothing.
    const double schwelle = a.area.dSchnell;
    ASSERT_NEAR(schwelle, 0.025 * a.area.dC, 1e-12);
    struct Fall
    {
        const char* was;
        double tempo;
        double nase; // orientation relative to the heading 1.0
        bool laeuft;
        std::int32_t gelandet;
        bool ergebnis;
        double danach; // relative to the heading
        std::uint8_t bremsen;
    };
    // A sideways turn puts the nose pi/2 + ps, that is 9 pi/16, from the heading on the side it
    // already points to; a landed ship only moves ps toward that side, e.g. from 1.0 to 1.0 +
    // pi/16.
    const double ps = gdPi / 16.0;
    // A nose within pi/8 of the heading counts as ahead and is turned to pi, retrograde; the brake
    // flag is set only when the engine runs and the ship has not landed.
    const Fall faelle[] = {
        {"slow", schwelle - 1e-9, 0.1, true, 0, false, 0.1, 0},
        {"nose ahead, engine on", schwelle, 0.1, true, 0, true, gdPi, 1},
        {"nose ahead, engine off", 2.0 * schwelle, -0.3, false, 0, true, gdPi, 0},
        {"nose to the left", 2.0 * schwelle, 1.0, true, 0, true, gdPiHalbe + ps, 0},
        {"nose just past pi/8 to the right", 2.0 * schwelle, -gdPi / 8.0 - 1e-6, true, 0, true, -gdPiHalbe - ps, 0},
        {"nose behind", 2.0 * schwelle, gdPi - 0.01, true, 0, true, gdPiHalbe + ps, 0},
        {"landed: only the sixteenth", 2.0 * schwelle, 1.0, true, 7, true, 1.0 + ps, 0},
        {"landed, nose ahead: flags only", 2.0 * schwelle, 0.1, true, 7, true, 0.1, 1},
    };
    for (const Fall& f : faelle)
    {
        // Each case resets the follow and brake flags, since an earlier retrograde case clears one
        // and may set the other.
        s->bFolgeFlugrichtung = 1;
        s->bBremsen = 0;
        s->lGelandetAufId = f.gelandet;
        s->pTreibWerk->bLaeuft = f.laeuft ? 1 : 0;
        s->SetzeRichtung(1.0);
        s->SetzeBetrag(f.tempo);
        s->SetzeAusrichtung(1.0 + f.nase);
        EXPECT_EQ(s->DreheInFlugrichtung(), f.ergebnis) << f.was;
        // The angle difference ignores the wrap at 2 pi, so the target 1.0 + pi + pi/16 matches
        // its normalised form.
        EXPECT_NEAR(WinkelDifferenzPi(s->Winkel(), NormiereWinkel(1.0 + f.danach)), 0.0, 1e-9) << f.was;
        EXPECT_GE(s->Winkel(), 0.0) << f.was;
        EXPECT_LT(s->Winkel(), 2.0 * gdPi) << f.was;
        EXPECT_EQ(s->bBremsen, f.bremsen) << f.was;
        // The retrograde turn stops the turn toward the heading.
        const bool retro = f.ergebnis && std::fabs(f.nase) < gdPi / 8.0;
        EXPECT_EQ(s->bFolgeFlugrichtung, retro ? 0 : 1) << f.was;
    }
    s->pTreibWerk->bLaeuft = 0;
}

// A gravitating body far above the threshold neither turns nor changes its angle at all.
TEST(CXAreaMblFlugrichtungTest, OtherBodiesDoNotTurn)
{
    SchiffArea a;
    auto* g = new CXAreaGrv(a.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
    g->SetzeRichtung(1.0);
    g->SetzeBetrag(10.0 * a.area.dSchnell);
    g->SetzeWinkel(1.1, 1);
    EXPECT_FALSE(g->DreheInFlugrichtung());
    EXPECT_EQ(g->Winkel(), 1.1);
}

} // namespace
