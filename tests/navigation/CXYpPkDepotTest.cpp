// Bounded point trail: trimming at both ends, the spacing rule, capacity
// changes, the colour cycle, the screen list and the archive record.

#include "navigation/CXYpPkDepot.h"

#include "foundation/CXBinOStream.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// Collects the x of each point in list order, or an empty vector when there is no list.
std::vector<double> Xe(const CXPkListe& l)
{
    std::vector<double> v;
    if (l.pListe != nullptr)
        for (const CXPunkt* p : *l.pListe)
            v.push_back(p->dX);
    return v;
}

} // namespace

TEST(CXYpPkDepotTest, FactoryTrailHasItsDefaultsAndLeavesTheCycleAlone)
{
    // The counter is set to 5 to show that a trail without an owner leaves it alone.
    glSpurFarbZaehler = 5;
    CXYpPkDepot d;
    EXPECT_EQ(d.sKlassenName, "CXYpPkDepot");
    EXPECT_EQ(d.lKapazitaet, 250);
    EXPECT_EQ(d.lFarbZaehler, 1);
    EXPECT_EQ(d.cFarbe1, 170);
    EXPECT_EQ(d.cFarbe2, 110);
    EXPECT_EQ(d.lEbene, 200);
    EXPECT_EQ(d.lLayer, 109);
    EXPECT_EQ(glSpurFarbZaehler, 5);
}

TEST(CXYpPkDepotTest, TrailsWithAnOwnerWalkTheFortyEightStepCycle)
{
    KoerperDienste welt;
    glSpurFarbZaehler = 0;
    struct Fall
    {
        int nummer, zaehler, farbe1, farbe2;
    };
    // Trail number n (from 1) of a fresh cycle.
    const Fall faelle[] = {
        {1, 1, 170, 215}, {2, 2, 171, 214}, {47, 47, 216, 169}, {48, 0, 169, 216}, {49, 1, 170, 215}};
    int nummer = 0;
    for (const Fall& f : faelle)
    {
        std::unique_ptr<CXYpPkDepot> d;
        // Trails keep being created across the cases, so trail n is the nth one since the counter
        // was zeroed.
        while (nummer < f.nummer)
        {
            d = std::make_unique<CXYpPkDepot>(10, 1, 2, &welt);
            ++nummer;
        }
        SCOPED_TRACE(f.nummer);
        EXPECT_EQ(d->lFarbZaehler, f.zaehler);
        EXPECT_EQ(d->cFarbe1, f.farbe1);
        EXPECT_EQ(d->cFarbe2, f.farbe2);
        EXPECT_EQ(d->lKapazitaet, 10);
        EXPECT_EQ(d->lKoerperArt, 1);
        EXPECT_EQ(d->lKoerperTyp, 2);
    }
}

TEST(CXYpPkDepotTest, AFullTrailDropsThePointAtTheOtherEnd)
{
    CXYpPkDepot d(3, 1, 0, nullptr);
    for (double x : {1.0, 2.0, 3.0})
        d.HaengeKopieAn(CXPunkt(x, 0.0));
    // At capacity 3, appending drops the front and inserting at the front drops the back, and each
    // call returns the count. 1, 2, 3 plus 4 gives 2, 3, 4; front 5 gives 5, 2, 3; front 6 gives
    // 6, 5, 2; back 7 gives 5, 2, 7.
    EXPECT_EQ(d.HaengeKopieAn(CXPunkt(4.0, 0.0)), 3);
    EXPECT_EQ(Xe(d), (std::vector<double>{2.0, 3.0, 4.0}));
    EXPECT_EQ(d.FuegeKopieVorneEin(CXPunkt(5.0, 0.0)), 3);
    EXPECT_EQ(Xe(d), (std::vector<double>{5.0, 2.0, 3.0}));
    EXPECT_EQ(d.FuegeVorneEin(new CXPunkt(6.0, 0.0)), 3);
    EXPECT_EQ(Xe(d), (std::vector<double>{6.0, 5.0, 2.0}));
    EXPECT_EQ(d.HaengeAn(new CXPunkt(7.0, 0.0)), 3);
    EXPECT_EQ(Xe(d), (std::vector<double>{5.0, 2.0, 7.0}));
}

TEST(CXYpPkDepotTest, SpacingRuleIsABoxTestAgainstTheNewestPoint)
{
    CXYpPkDepot d(3, 1, 0, nullptr);
    d.FuegePunktHinzu(CXPunkt(0.0, 0.0));
    struct Fall
    {
        double x, y;
        bool neu;
    };
    // Each point is tested against the newest one. (1.4, 1.0) against (0, 0) is inside the box and
    // dropped, and (1.4, 10) is far off in y and kept. (2.9, 10) is 1.5 off in x and kept, while
    // (2.9, 11.49) is only 1.49 off in y and dropped.
    const Fall faelle[] = {{1.4, 1.0, false}, {1.4, 10.0, true}, {1.4 + 1.5, 10.0, true}, {1.4 + 1.5, 11.49, false}};
    for (const Fall& f : faelle)
    {
        const int vorher = d.Anzahl();
        const double vorne = d.HolePunkt(0).dX;
        d.FuegePunktHinzu(CXPunkt(f.x, f.y));
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        EXPECT_EQ(d.HolePunkt(0).dX, f.neu ? f.x : vorne);
        EXPECT_EQ(d.Anzahl(), std::min(3, vorher + (f.neu ? 1 : 0)));
    }
    // Full: the oldest point goes.
    d.FuegePunktHinzu(CXPunkt(100.0, 0.0));
    EXPECT_EQ(Xe(d), (std::vector<double>{100.0, 2.9, 1.4}));
    // No list at all: nothing happens.
    d.LoeschePunkte();
    d.FuegePunktHinzu(CXPunkt(1.0, 1.0));
    // After LoeschePunkte there is no list, and FuegePunktHinzu does not create one.
    EXPECT_EQ(d.pListe, nullptr);
}

TEST(CXYpPkDepotTest, LoweringTheCapacityKeepsTheNewestPoints)
{
    CXYpPkDepot d(250, 1, 0, nullptr);
    for (int i = 0; i < 250; ++i)
        d.FuegePunktHinzu(CXPunkt(10.0 * i, 0.0));
    ASSERT_EQ(d.Anzahl(), 250);
    // Lowering the capacity keeps the 10 front points, x = 2490 down to 2400. Capacity 0 keeps
    // none.
    d.SetzeKapazitaet(10);
    EXPECT_EQ(d.lKapazitaet, 10);
    ASSERT_EQ(d.Anzahl(), 10);
    EXPECT_EQ(d.HolePunkt(0).dX, 2490.0);
    EXPECT_EQ(d.HolePunkt(9).dX, 2400.0);
    d.SetzeKapazitaet(0);
    EXPECT_EQ(d.Anzahl(), 0);
}

TEST(CXYpPkDepotTest, ScreenListScalesAndShiftsByTheViewOrigin)
{
    KoerperArea a;
    a->dMassstab = 2.0;
    a->pkAnsichtOrg = CXPunkt(100.0, 50.0);
    a->pkBildOrg = CXPunkt(7.0, 9.0);
    CXYpPkDepot d(5, 1, 0, nullptr);
    CXPunkt p(110.0, 60.0);
    p.lArt = 4;
    d.HaengeKopieAn(p);
    // Without an area no list is built.
    EXPECT_EQ(d.BaueBildschirmListe(nullptr), nullptr);
    std::unique_ptr<CXPkListe::Punkte> l(d.BaueBildschirmListe(a.Zeiger()));
    ASSERT_EQ(l->size(), 1u);
    // (110 - 100) x 2 = 20 and (60 - 50) x 2 = 20; pkBildOrg (7, 9) appears in neither coordinate.
    EXPECT_DOUBLE_EQ(l->front()->dX, 20.0);
    EXPECT_DOUBLE_EQ(l->front()->dY, 20.0);
    EXPECT_EQ(l->front()->lArt, 0) << "the copy loses the attributes";
    // The caller deletes the list and its points.
    delete l->front();
}

TEST(CXYpPkDepotTest, RecordReadsBack)
{
    KoerperDienste welt;
    CXYpPkDepot d(7, 2, 1019, &welt);
    CXPunkt p(3.0, 4.0);
    p.sName = "T";
    p.dRadius = -0.5;
    d.HaengeKopieAn(p);
    d.HaengeKopieAn(CXPunkt(5.0, 6.0));
    CXMemoryS aus;
    d.Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXYpPkDepot e;
    e.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(e.lKapazitaet, 7);
    EXPECT_EQ(e.lKoerperArt, 2);
    EXPECT_EQ(e.lKoerperTyp, 1019);
    EXPECT_EQ(e.lFarbZaehler, d.lFarbZaehler);
    EXPECT_EQ(e.cFarbe1, d.cFarbe1);
    EXPECT_EQ(e.cFarbe2, d.cFarbe2);
    // The owner is not part of the record, so the read trail has none.
    EXPECT_EQ(e.pWelt, nullptr);
    ASSERT_EQ(e.Anzahl(), 2);
    EXPECT_EQ(e.HolePunkt(0).sName, "T");
    EXPECT_EQ(e.HolePunkt(0).dRadius, -0.5);
    EXPECT_EQ(e.HolePunkt(1).dY, 6.0);
    CXMemoryS wieder;
    e.Schreibe(wieder);
    // A second write matches the first byte for byte.
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());
}
