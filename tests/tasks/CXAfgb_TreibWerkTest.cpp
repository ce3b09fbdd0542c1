// The engine task: settings by code, the stop that waits for the engine,
// the unchanged setting and a named ship that does not exist.
#include "tasks/CXAfgb_TreibWerk.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

// Fixture with one ship whose engine object must exist, since every test reads TreibWerk().
class CXAfgb_TreibWerkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->TreibWerk(), nullptr);
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
};

TEST_F(CXAfgb_TreibWerkTest, SetsTheThrustAndStartsTheEngine)
{
    struct Fall
    {
        int code;
        double zufall;
        int promille;
    };
    // Code 1001 maps a draw from 0 to 100 onto 100 to 1000 per mille: a draw of 50 gives 100 + 9 x
    // 50 = 550. Code 1002 gives 500, and a plain code such as 250 is used as the per mille itself.
    const Fall faelle[] = {{1001, 0.0, 100}, {1001, 100.0, 1000}, {1001, 50.0, 550}, {1002, 0.0, 500}, {250, 0.0, 250}};
    for (const Fall& f : faelle)
    {
        // The engine is stopped before each case, so the running state the test sees comes from
        // the task.
        s->TreibWerk()->StoppeKlaenge();
        a.dienste.Ziehungen({f.zufall});
        CXAfgb_TreibWerk t;
        t.lCode = f.code;
        t.FuehreAus(s);
        EXPECT_EQ(t.bAufgabeAktiv, 0) << f.code;
        EXPECT_EQ(t.lPromille, f.promille) << f.code;
        // The engine's setting is the per mille divided by 1000.
        EXPECT_DOUBLE_EQ(s->TreibWerk()->dLeistungSoll, f.promille / 1000.0) << f.code;
        EXPECT_TRUE(s->IstTreibWerkAn()) << f.code;
    }
}

TEST_F(CXAfgb_TreibWerkTest, UnchangedSettingStillStartsAStoppedEngine)
{
    s->TreibWerk()->StoppeKlaenge();
    s->TreibWerk()->dLeistungSoll = 0.3;
    CXAfgb_TreibWerk t;
    // Code 1003 keeps the existing setting of 0.3 but still starts the stopped engine.
    t.lCode = 1003;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_DOUBLE_EQ(s->TreibWerk()->dLeistungSoll, 0.3);
    EXPECT_TRUE(s->IstTreibWerkAn());
}

TEST_F(CXAfgb_TreibWerkTest, StopWaitsUntilTheEngineHasStopped)
{
    s->StarteTreibWerk(800);
    ASSERT_TRUE(s->IstTreibWerkAn());
    CXAfgb_TreibWerk t;
    // Code 0 first sets bTreibWerkStopp and keeps the task active; the task ends only in a later
    // frame, once the engine has actually stopped.
    t.lCode = 0;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_EQ(s->bTreibWerkStopp, 1);
    s->TreibWerk()->StoppeKlaenge();
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_FALSE(s->IstTreibWerkAn());
}

TEST_F(CXAfgb_TreibWerkTest, NamedShipThatDoesNotExistWaits)
{
    CXAfgb_TreibWerk t;
    t.lCode = 500;
    t.sObjekt = "NIEMAND";
    // A name that no ship has keeps the task waiting and leaves the owner's engine untouched.
    for (int i = 0; i < 10; ++i)
        t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_FALSE(s->IstTreibWerkAn());
    // A named ship is the one set.
    CXAreaMbl* b = a.Schiff("PINASSE", 1);
    ASSERT_NE(b, nullptr);
    b->SetzeName(CXString("BETA"));
    t.sObjekt = "BETA";
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_TRUE(b->IstTreibWerkAn());
    EXPECT_FALSE(s->IstTreibWerkAn());
}

} // namespace
