// Guide line: lifetime while running and paused, the permanent line, the
// drawn band, rims and label, the line option, the colours given on creation
// and the record.

#include "navigation/CXLeitLinie.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class CXLeitLinieDisplayTest : public ::testing::Test
{
protected:
    // The two asteroids of radius 10 lie 40 apart on y = 300, which is the distance printed in the
    // label.
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
        a = Grv(100.0, 300.0);
        b = Grv(140.0, 300.0);
    }

    CXAreaGrv* Grv(double x, double y)
    {
        auto* g = new CXAreaGrv(z->a.Zeiger(), CXString("ASTEROID.NORMAL"), 10.0, 1.0);
        z->a.Objekte()->FuegeGrvHinzu(g);
        g->SetzeRadius(10.0);
        g->SetzeOrt(CXPunkt(x, y));
        return g;
    }

    // Makes a line on body a from a to b with the given option and duration, passing colours 1 and
    // 2, and returns a's current line.
    CXLeitLinie& Linie(int option, int dauer)
    {
        a->ErzeugeLeitLinie(a, b, option, dauer, 1, 2);
        return *a->pLeitLinie;
    }

    // Objects of one type drawn on level 10, sub-layer 108.
    std::vector<const CXZnObjekt*> Gezeichnet(int typ) const { return z->Objekte(10, 108, typ); }

    std::unique_ptr<ZeichenArea> z;
    CXAreaGrv* a = nullptr;
    CXAreaGrv* b = nullptr;
};

} // namespace

TEST_F(CXLeitLinieDisplayTest, LifetimeRunsOnlyWhileTheWorldRuns)
{
    // A duration of 3 gives three draws that return 1 and count down. The fourth draw returns 0
    // and leaves the counter at -1.
    CXLeitLinie& l = Linie(0, 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(l.Zeichne(z->a.Zeiger()), 1) << i;
    EXPECT_EQ(l.Zeichne(z->a.Zeiger()), 0);
    EXPECT_EQ(l.lRestDauer, -1);

    CXLeitLinie& p = Linie(0, 3);
    // A paused step of the field: drawn, not counted.
    z->a->bSchrittPausiert = 1;
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(p.Zeichne(z->a.Zeiger()), 1);
    EXPECT_EQ(p.lRestDauer, 3);
    z->a->bSchrittPausiert = 0;
    p.Zeichne(z->a.Zeiger());
    EXPECT_EQ(p.lRestDauer, 2);
}

TEST_F(CXLeitLinieDisplayTest, BandRimsAndLabel)
{
    CXLeitLinie& l = Linie(0, CXLeitLinie::klDauernd);
    // Passing colour 1 leaves line colour 83, and passing fill colour 2 still gives 83.
    EXPECT_EQ(l.bLinienFarbe, 83) << "colour 1 keeps the default";
    EXPECT_EQ(l.bFuellFarbe, 83);
    ASSERT_EQ(l.Zeichne(z->a.Zeiger()), 1);
    const auto kreise = Gezeichnet(2);
    // The three circles are two rims and a label circle. A radius-10 body would give a 1.1 times
    // rim of 11, so the floor of 15 applies. The label sits at the midpoint x = 120, and the text
    // shows the distance 40.
    ASSERT_EQ(kreise.size(), 3u);
    EXPECT_EQ(kreise[0]->lRadius, 15) << "rim at least 15";
    EXPECT_EQ(kreise[1]->lRadius, 15);
    EXPECT_DOUBLE_EQ(kreise[2]->pPunkt1->dX, 120.0) << "label circle half way, not 22.5 out";
    EXPECT_EQ(kreise[2]->ucFarbe1, 237);
    const auto texte = Gezeichnet(7);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(*texte[0]->pText, "(40)");
    // The band: two filled triangles (P1, Q1, P2) and (Q1, Q2, P2) in the
    // sub-layer's dash style.
    ASSERT_EQ(Gezeichnet(5).size(), 1u);
    // The band is a single kind-3 object with six points, two triangles of three corners each.
    EXPECT_EQ(Gezeichnet(5)[0]->lArt, 3);
    EXPECT_EQ(Gezeichnet(5)[0]->ucStil, 127);
    EXPECT_EQ(Gezeichnet(5)[0]->GibPunkte()->size(), 6u);
    EXPECT_EQ(l.lRestDauer, CXLeitLinie::klDauernd);
}

TEST_F(CXLeitLinieDisplayTest, RimsFollowTheContractedCollisionRadius)
{
    // Rest radius 40 would give a rim of 44 and hide the line at distance 40;
    // the contracted radius 10 is what collides, so the rims stay at 15.
    a->SetzeRadius(40.0);
    // The rim follows the contracted radius 10, not the rest radius 40, so it stays at the floor
    // of 15. With a contracted radius of 20 it becomes 1.1 times 20, truncated to 22, and b is
    // moved to 200 so the bodies stay apart.
    a->dKontraktion = 0.25;
    a->dRadiusKontrahiert = 10.0;
    CXLeitLinie& l = Linie(0, CXLeitLinie::klDauernd);
    ASSERT_EQ(l.Zeichne(z->a.Zeiger()), 1);
    ASSERT_EQ(Gezeichnet(2).size(), 3u);
    EXPECT_EQ(Gezeichnet(2)[0]->lRadius, 15);

    z->Leere();
    a->dRadiusKontrahiert = 20.0;
    b->SetzeOrt(CXPunkt(200.0, 300.0));
    ASSERT_EQ(l.Zeichne(z->a.Zeiger()), 1);
    ASSERT_EQ(Gezeichnet(2).size(), 3u);
    EXPECT_EQ(Gezeichnet(2)[0]->lRadius, 22) << "1.1 x 20";
    EXPECT_EQ(Gezeichnet(2)[1]->lRadius, 15);
}

TEST_F(CXLeitLinieDisplayTest, PermanentLineHidesWhileTheBodiesTouch)
{
    CXLeitLinie& l = Linie(0, CXLeitLinie::klDauernd);
    // At 25 apart the permanent line draws nothing and returns 0, but its duration stays
    // permanent, so it reappears at 100 apart.
    b->SetzeOrt(CXPunkt(125.0, 300.0));
    EXPECT_EQ(l.Zeichne(z->a.Zeiger()), 0);
    EXPECT_TRUE(Gezeichnet(2).empty());
    b->SetzeOrt(CXPunkt(200.0, 300.0));
    EXPECT_EQ(l.Zeichne(z->a.Zeiger()), 1);
    EXPECT_EQ(l.lRestDauer, CXLeitLinie::klDauernd);
}

TEST_F(CXLeitLinieDisplayTest, OptionOtherThanZeroCountsButDrawsNothing)
{
    // Option -1 still counts the duration down from 2 to 1 but draws nothing.
    CXLeitLinie& l = Linie(-1, 2);
    EXPECT_EQ(l.Zeichne(z->a.Zeiger()), 1);
    EXPECT_EQ(l.lRestDauer, 1);
    EXPECT_TRUE(z->Objekte(10, 108).empty());
    // A line colour of 5 is taken, while fill colour 2 still leaves 83.
    a->ErzeugeLeitLinie(a, b, 0, -2, 5, 2);
    EXPECT_EQ(a->pLeitLinie->bLinienFarbe, 5);
    EXPECT_EQ(a->pLeitLinie->bFuellFarbe, 83);
    // A null source body leaves the source id at 0, and such a line draws nothing.
    a->ErzeugeLeitLinie(nullptr, b, 0, -2, 5, 2);
    EXPECT_EQ(a->pLeitLinie->lVonId, 0);
    EXPECT_EQ(a->pLeitLinie->Zeichne(z->a.Zeiger()), 0) << "without ids the line is off";
}

TEST_F(CXLeitLinieDisplayTest, RecordReadsBack)
{
    CXLeitLinie& l = Linie(0, 17);
    CXMemoryS aus;
    l.Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXLeitLinie g;
    g.Lies(ein);
    // Reading must consume the whole record, no more and no less.
    EXPECT_EQ(ein.BytesLeft(), 0);
    EXPECT_EQ(g.lVonId, l.lVonId);
    EXPECT_EQ(g.lNachId, l.lNachId);
    EXPECT_EQ(g.lRestDauer, 17);
    EXPECT_EQ(g.lLinienArt, 0);
}
