// The cannon attack: break-offs with their signals, aiming before firing,
// the pause between shots and the report once every shot is fired.
#include "tasks/CXAfgb_JagerAngriffMitKanonenAuf.h"

#include "foundation/Mathe.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace
{

// Fixture with the attacker at the origin facing angle 0, its plant and engine fuel full and every
// cannon at dGeladen 1.0, and a target 200 units ahead that is also written into its enemy slot.
class CXAfgb_JagerAngriffMitKanonenAufTest : public ::testing::Test
{
public:
    // Each call makes a fresh pair of ships. The break-off loop can therefore call it again to
    // undo the previous case, which may even have deleted the weapon bay. bFrieden is reset here
    // because it belongs to the shared area, not to a ship.
    void SetUp() override
    {
        a.area.bFrieden = 0;
        s = a.Schiff("AUFKLARER", 1);
        ziel = a.Schiff("PINASSE", 2);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(ziel, nullptr);
        ASSERT_NE(s->pWaffen, nullptr);
        ASSERT_NE(s->pNaheObjekte, nullptr);
        s->SetzeAusrichtung(0.0);
        // The firing solution starts from the screen position.
        s->SetzeOrtMitBild(CXPunkt(0.0, 0.0));
        Setze(CXPunkt(200.0, 0.0));
        s->pKraftWerk->dInhalt = s->pKraftWerk->dKapazitaet;
        s->pTreibWerk->dInhalt = s->pTreibWerk->dKapazitaet;
        for (CXWaffeKK* w : s->pWaffen->lWaffen)
            w->dGeladen = 1.0;
        // The same twelve zero values are queued into the area's Ziehungen each time SetUp runs,
        // so every case starts from an identical queue.
        a.dienste.Ziehungen({0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0});
    }

    // Moves the target and rewrites the enemy slot with its id, distance and bearing from s, so
    // the slot matches the new place; from the origin to (200, 0) that is distance 200, direction
    // 0.
    void Setze(const CXPunkt& pk)
    {
        ziel->SetzeOrtMitBild(pk);
        s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Feind, static_cast<std::int32_t>(ziel->Id()), s->Ort().Abstand(pk),
                                    s->Ort().RichtungZu(pk));
    }

    // Reads a signal of the given type from the attacker's task list; the tests check types 29, 30
    // and 31, plus 26, which one test sets.
    AufgabenSignal Signal(int typ) { return s->HoleAufgaben()->GibSignal(typ); }

    // True once any cannon has bFeuern set; false when the bay has been removed, as in the "no
    // bay" case.
    bool FeuerAngefordert() const
    {
        if (s->pWaffen == nullptr)
            return false;
        for (const CXWaffeKK* w : s->pWaffen->lWaffen)
            if (w->bFeuern != 0)
                return true;
        return false;
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaMbl* ziel = nullptr;
};

TEST_F(CXAfgb_JagerAngriffMitKanonenAufTest, BreaksOffWithItsSignals)
{
    // One break-off: what to change before the run, the shot count, and the expected validity and
    // reached flags of signals 29, 30 and 31.
    struct Fall
    {
        const char* name;
        std::function<void(CXAfgb_JagerAngriffMitKanonenAufTest&)> vorher;
        int lSchuesse;
        AufgabenSignal s29, s30, s31;
    };
    // aus is not valid, ja is valid and reached, nein is valid but not reached; only the first two
    // fields are compared.
    const AufgabenSignal aus{0, 0, 0}, ja{1, 1, 0}, nein{1, 0, 0};
    const Fall faelle[] = {
        {"peace", [](auto& t) { t.a.area.bFrieden = 1; }, 2, nein, aus, aus},
        {"plant fuel", [](auto& t) { t.s->pKraftWerk->dInhalt = 0.2 * t.s->pKraftWerk->dKapazitaet; }, 2, nein, aus,
         ja},
        {"engine fuel", [](auto& t) { t.s->pTreibWerk->dInhalt = 0.2 * t.s->pTreibWerk->dKapazitaet; }, 2, nein, aus,
         ja},
        {"no bay",
         [](auto& t)
         {
             delete t.s->pWaffen;
             t.s->pWaffen = nullptr;
         },
         2, nein, aus, ja},
        {"damage", [](auto& t) { t.s->SetzeZustandAlle(0.9); }, 2, nein, ja, aus},
        {"no target", [](auto& t) { t.s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Feind, 0, 0.0, 0.0); }, 2, nein, aus,
         aus},
        {"out of range", [](auto& t) { t.Setze(CXPunkt(1.0e5, 0.0)); }, 2, nein, aus, aus},
        {"no shots", [](auto&) {}, 0, {1, 1, 0}, aus, aus},
    };
    for (const Fall& f : faelle)
    {
        // Fresh ships for each case, so one case's change (peace, low fuel, damage, a deleted bay)
        // never leaks into the next.
        SetUp();
        f.vorher(*this);
        CXAfgb_JagerAngriffMitKanonenAuf t;
        t.lSchussZahl = f.lSchuesse;
        t.Aktiviere();
        t.FuehreAus(s);
        // Every break-off ends the task in its first frame and leaves dZielWinkel at -1.
        EXPECT_EQ(t.bAufgabeAktiv, 0) << f.name;
        EXPECT_EQ(t.dZielWinkel, -1.0) << f.name;
        // Every case reports signal 29; 0.2 of either fuel or a missing bay also sets 31 reached,
        // and damage sets 30 reached.
        for (auto [typ, soll] : {std::pair{29, f.s29}, std::pair{30, f.s30}, std::pair{31, f.s31}})
        {
            const AufgabenSignal ist = Signal(typ);
            EXPECT_EQ(ist.bGueltig, soll.bGueltig) << f.name << " " << typ;
            EXPECT_EQ(ist.bErreicht, soll.bErreicht) << f.name << " " << typ;
        }
        // No case may leave a cannon asked to fire.
        EXPECT_FALSE(FeuerAngefordert()) << f.name;
    }
}

TEST_F(CXAfgb_JagerAngriffMitKanonenAufTest, TurnsOntoTheTargetBeforeFiringAndPausesBetweenShots)
{
    // The target off to the side: the first frames only turn.
    Setze(CXPunkt(0.0, 200.0));
    CXAfgb_JagerAngriffMitKanonenAuf t;
    t.lSchussZahl = 2;
    t.Aktiviere();
    t.FuehreAus(s);
    // In the first frame the ship only turns toward the side target: nothing fires, the angle
    // grows past 0, and signal 29 is not yet valid.
    EXPECT_FALSE(FeuerAngefordert());
    EXPECT_GT(s->Winkel(), 0.0);
    EXPECT_EQ(Signal(29).bGueltig, 0);

    int erster = 0, zweiter = 0;
    // The frame index starts at 2 because frame 1 already ran above, so erster and zweiter hold
    // true frame numbers; the loop stops after 2000 frames if the task never ends.
    for (int i = 2; i < 2000 && t.bAufgabeAktiv != 0; ++i)
    {
        const int vorher = t.lRestSchuesse;
        t.FuehreAus(s);
        // A drop in lRestSchuesse marks the frame in which a shot was fired.
        if (t.lRestSchuesse < vorher)
        {
            // Fired only while aimed within pi/100.
            EXPECT_LT(std::fabs(WinkelDifferenzPi(s->Winkel(), s->Ort().RichtungZu(ziel->Ort()))), 0.0315);
            EXPECT_TRUE(FeuerAngefordert());
            // bFeuern is cleared, so at the next shot frame FeuerAngefordert sees only that
            // frame's request.
            for (CXWaffeKK* w : s->pWaffen->lWaffen)
                w->bFeuern = 0;
            (erster == 0 ? erster : zweiter) = i;
            if (t.lRestSchuesse > 0)
            {
                // After a shot that leaves shots to fire, the pause counter is at least 40.
                EXPECT_GE(t.lFeuerPause, 40);
            }
        }
    }
    // erster stays 0 if nothing fired, so this also checks that a first shot happened at all.
    ASSERT_GT(erster, 1);
    ASSERT_GT(zweiter, erster);
    // The pause of at least 40 frames lies between the two shots.
    EXPECT_GT(zweiter - erster, 40);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    // Once all shots are fired, signal 29 is reached and carries the target's id as its value.
    EXPECT_EQ(Signal(29).bErreicht, 1);
    EXPECT_EQ(Signal(29).lSignalWert, static_cast<std::int32_t>(ziel->Id()));
    // Re-arming reloads the shots.
    t.Aktiviere();
    EXPECT_EQ(t.lRestSchuesse, 2);
    EXPECT_EQ(t.lFeuerPause, 0);
}

TEST_F(CXAfgb_JagerAngriffMitKanonenAufTest, TheEnemyOfTheWaitIsTheTarget)
{
    CXAreaMbl* anderer = a.Schiff("PINASSE", 2);
    ASSERT_NE(anderer, nullptr);
    anderer->SetzeOrt(CXPunkt(150.0, 0.0));
    // Signal 26 is made valid and reached with the other ship's id. The task takes that ship as
    // its target even though the enemy slot still names ziel.
    s->HoleAufgaben()->SetzeSignalWerte(26, 1, 1, static_cast<std::int32_t>(anderer->Id()));
    CXAfgb_JagerAngriffMitKanonenAuf t;
    t.lSchussZahl = 1;
    t.Aktiviere();
    t.FuehreAus(s);
    EXPECT_EQ(t.lZielId, static_cast<std::int32_t>(anderer->Id()));
    // By name "0" as well.
    CXAfgb_JagerAngriffMitKanonenAuf n;
    // The name "0" resolves to the same id, and sZielName is emptied once it has been resolved.
    n.sZielName = "0";
    n.lSchussZahl = 1;
    n.Aktiviere();
    n.FuehreAus(s);
    EXPECT_EQ(n.lZielId, static_cast<std::int32_t>(anderer->Id()));
    EXPECT_EQ(n.sZielName.GetLength(), 0);
}

} // namespace
