// Flying to a target: the time limit, a name that finds nothing, the
// stand-off distance and the point beside the target.
#include "tasks/CXAfgb_GehZumZiel.h"

#include "foundation/Mathe.h"
#include "navigation/CXYpGeoSpr.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

namespace
{

class CXAfgb_GehZumZielTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ziel = a.Schiff("PINASSE", 2);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(ziel, nullptr);
        if (s->pGeoSpr == nullptr)
            s->pGeoSpr = new CXYpGeoSpr();
        ziel->SetzeName(CXString("ZIEL"));
        ziel->SetzeOrt(CXPunkt(500.0, 0.0));
    }

    AufgabenSignal Signal() { return s->HoleAufgaben()->GibSignal(CXAfgb_GehZumZiel::klTyp); }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaMbl* ziel = nullptr;
};

TEST_F(CXAfgb_GehZumZielTest, TimeLimitAndMissingNames)
{
    // No limit and a name that finds nothing: it runs for ever at {0, 0}.
    CXAfgb_GehZumZiel t;
    t.sZielName = "NIEMAND";
    for (int i = 0; i < 50; ++i)
        t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_EQ(Signal().bGueltig, 0);
    // A limit of 1 ends in the first frame, before the name is resolved.
    CXAfgb_GehZumZiel u;
    u.sZielName = "ZIEL";
    u.lZeitLimit = 1;
    u.Aktiviere();
    u.FuehreAus(s);
    EXPECT_EQ(u.bAufgabeAktiv, 0);
    EXPECT_EQ(Signal().bGueltig, 1);
    EXPECT_EQ(Signal().bErreicht, 0);
    EXPECT_EQ(u.sZielName, CXString("ZIEL"));
}

TEST_F(CXAfgb_GehZumZielTest, StandOffGrowsToThreeRadiiSumsExceptForTargetCircles)
{
    // Random draw 50: factor 1.0.
    a.dienste.Ziehungen({50.0});
    CXAfgb_GehZumZiel t;
    t.sZielName = "ZIEL";
    t.FuehreAus(s);
    EXPECT_EQ(t.lZielId, static_cast<std::int32_t>(ziel->Id()));
    EXPECT_NEAR(t.dZufallsFaktor, 1.0, 1e-12);
    EXPECT_NEAR(t.dAbstand, 3.0 * (s->dRadius + ziel->dRadius), 1e-9);

    ziel->lTyp = CXAreaMbl::klTypZielKreis;
    CXAfgb_GehZumZiel k;
    k.lZielId = static_cast<std::int32_t>(ziel->Id());
    k.FuehreAus(s);
    EXPECT_DOUBLE_EQ(k.dAbstand, 0.0);
}

TEST_F(CXAfgb_GehZumZielTest, PointBesideTheTargetIsTheNearestCandidate)
{
    const CXPunkt treffen(100.0, 0.0), ort(0.0, 0.0);
    struct Fall
    {
        CXPunkt schiff;
        double x, y;
    };
    // Heading 0: (a) the meeting point moved to -y, (b) the target to +y,
    // (c) the target to -x.
    const Fall faelle[] = {
        {CXPunkt(100.0, -50.0), 100.0, -10.0}, {CXPunkt(0.0, 50.0), 0.0, 10.0}, {CXPunkt(-50.0, 0.0), -10.0, 0.0}};
    for (const Fall& f : faelle)
    {
        const CXPunkt p = CXAfgb_GehZumZiel::ZielPunkt(f.schiff, treffen, ort, 0.0, 10.0);
        EXPECT_NEAR(p.dX, f.x, 1e-9);
        EXPECT_NEAR(p.dY, f.y, 1e-9);
    }
    const CXPunkt p = CXAfgb_GehZumZiel::ZielPunkt(CXPunkt(7.0, 7.0), treffen, ort, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(p.dX, 100.0);
}

} // namespace
