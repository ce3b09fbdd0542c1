/*
 * Checks the task base's byte record and how ending and re-arming differ across its subclasses.
 * The record is compared with exact bytes and read back into a fresh CXAfgb. A parameterised table
 * gives, for each class, whether Erledige ends the task and counts a run and whether Aktiviere
 * re-arms it. The timed-wait tests trace CXAfgb_Warten's rest count frame by frame, including
 * lengths of zero and below.
 */
#include "tasks/CXAfgb.h"

#include "foundation/CXBinOStream.h"
#include "tasks/CXAfgb_GehZu.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAfgb_TestAuf.h"
#include "tasks/CXAfgb_VonVorne.h"
#include "tasks/CXAfgb_Warten.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace
{

TEST(CXAfgbTest, BaseRecordIsNameNumberTypeCounterAndTwoFlags)
{
    CXAfgb a;
    a.sKurzName = "Ab";
    a.lAufgabenNr = 3;
    a.lAufgabenTyp = 20;
    a.lLaufZaehler = 258;
    a.bAufgabeAktiv = 1;
    a.bErfolg = 0;
    CXMemoryS ms;
    a.Schreibe(ms);
    // The bytes are a 4-byte little-endian length 2 followed by "Ab". Then come the number 3, the
    // type 20 (0x14) and the counter 258 (bytes 02 01 00 00) as little-endian 32-bit ints, and the
    // two flags one byte each: 4+2+12+2 = 20 bytes.
    EXPECT_EQ(ms.Bytes(), std::string("\x02\x00\x00\x00"
                                      "Ab"
                                      "\x03\x00\x00\x00\x14\x00\x00\x00\x02\x01\x00\x00\x01\x00",
                                      20));
    CXAfgb b;
    CXMemoryL ml(ms.Bytes());
    b.Lies(ml);
    EXPECT_EQ(b.sKurzName, "Ab");
    EXPECT_EQ(b.lAufgabenNr, 3);
    EXPECT_EQ(b.lAufgabenTyp, 20);
    EXPECT_EQ(b.lLaufZaehler, 258);
    EXPECT_EQ(b.bAufgabeAktiv, 1);
    EXPECT_EQ(b.bErfolg, 0);
}

TEST(CXAfgbTest, RunCounterWrapsFromTheLargestInt32ToZero)
{
    CXAfgb_Marke m;
    // Erledige counts the run. From the largest int32 the counter goes to 0 instead of
    // overflowing, and the label task ends.
    m.lLaufZaehler = std::numeric_limits<std::int32_t>::max();
    m.Erledige();
    EXPECT_EQ(m.lLaufZaehler, 0);
    EXPECT_EQ(m.bAufgabeAktiv, 0);
}

// For each class: the active flag and run counter after one Erledige on an armed task, and the
// flag after Aktiviere on a stopped one.
struct EndFall
{
    const char* szName;
    std::function<CXAfgb*()> neu;
    int lAktivNachErledige;
    int lLaeufeNachErledige;
    int lAktivNachAktiviere;
};

class CXAfgbEndeTest : public ::testing::TestWithParam<EndFall>
{
};

TEST_P(CXAfgbEndeTest, EndAndReArmFollowTheClassVariant)
{
    std::unique_ptr<CXAfgb> p(GetParam().neu());
    // Only the base and CXAfgb_TestAuf start stopped; every other listed class starts armed.
    EXPECT_EQ(p->bAufgabeAktiv, p->sKlassenName == "CXAfgb" || p->sKlassenName == "CXAfgb_TestAuf" ? 0 : 1);
    // The task is armed by hand so that Erledige starts from the same state for every class.
    p->bAufgabeAktiv = 1;
    p->Erledige();
    EXPECT_EQ(p->bAufgabeAktiv, GetParam().lAktivNachErledige);
    EXPECT_EQ(p->lLaufZaehler, GetParam().lLaeufeNachErledige);
    p->bAufgabeAktiv = 0;
    p->Aktiviere();
    EXPECT_EQ(p->bAufgabeAktiv, GetParam().lAktivNachAktiviere);
}

// Base, condition base and restart stay active after Erledige and are not armed by Aktiviere.
// Label, jump and repeat-until-start end and are re-armed. Restart and repeat-until-start leave
// the run counter at 0; the others count one run.
INSTANTIATE_TEST_SUITE_P(Varianten, CXAfgbEndeTest,
                         ::testing::Values(EndFall{"Base", [] { return new CXAfgb(); }, 1, 1, 0},
                                           EndFall{"ConditionBase", [] { return new CXAfgb_TestAuf(); }, 1, 1, 0},
                                           EndFall{"Restart", [] { return new CXAfgb_VonVorne(); }, 1, 0, 0},
                                           EndFall{"Label", [] { return new CXAfgb_Marke(); }, 0, 1, 1},
                                           EndFall{"Jump", [] { return new CXAfgb_GehZu(); }, 0, 1, 1},
                                           EndFall{"RepeatUntilStartEndsWithoutCounting",
                                                   [] { return new CXAfgb_SolangeBis_B(); }, 0, 0, 1}),
                         [](const ::testing::TestParamInfo<EndFall>& info) { return std::string(info.param.szName); });

TEST(CXAfgbTest, TimedWaitOfTenFramesEndsInItsTenthFrameAfterTenRuns)
{
    CXAfgb_Warten w;
    // With a length of 10, frames 1 to 9 keep the wait active. The tenth frame ends it with rest 0
    // and ten runs counted.
    w.lDauer = w.lRestZeit = 10;
    for (int i = 1; i <= 9; ++i)
    {
        w.Erledige();
        ASSERT_EQ(w.bAufgabeAktiv, 1) << "frame " << i;
    }
    w.Erledige();
    EXPECT_EQ(w.bAufgabeAktiv, 0);
    EXPECT_EQ(w.lLaufZaehler, 10);
    EXPECT_EQ(w.lRestZeit, 0);
}

TEST(CXAfgbTest, ReArmingAWaitHalfWayRestoresItsLength)
{
    CXAfgb_Warten w;
    w.lDauer = w.lRestZeit = 10;
    for (int i = 0; i < 5; ++i)
        w.Erledige();
    // Five frames have used part of the rest count; Aktiviere sets it back to lDauer, 10, and arms
    // the wait.
    w.Aktiviere();
    EXPECT_EQ(w.lRestZeit, 10);
    EXPECT_EQ(w.bAufgabeAktiv, 1);
}

TEST(CXAfgbTest, WaitWithoutLengthOrWithANegativeOneNeverEnds)
{
    // A length of 0 or below never ends the wait, even the smallest int32, while each run is still
    // counted.
    for (std::int32_t start : {0, -3, std::numeric_limits<std::int32_t>::min()})
    {
        CXAfgb_Warten w;
        w.lDauer = w.lRestZeit = start;
        for (int i = 0; i < 50; ++i)
            w.Erledige();
        EXPECT_EQ(w.bAufgabeAktiv, 1) << start;
        EXPECT_EQ(w.lLaufZaehler, 50);
    }
}

} // namespace
