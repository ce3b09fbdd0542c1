// The power-plant task: the plant's demand from per mille, 1003, a compound
// member without a plant, and the resolving of codes with and without owner.
#include "tasks/CXAfgb_KraftWerk.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

// Fixture with one ship that must have a power plant.
class CXAfgb_KraftWerkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pKraftWerk, nullptr);
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
};

TEST_F(CXAfgb_KraftWerkTest, SetsThePlantDemandOrLeavesIt)
{
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    // Full demand is dMaxKrfMa times dEnAusMa; per mille 500 sets dNennLeistung to half of it.
    const double voll = kw->dMaxKrfMa * kw->dEnAusMa;
    ASSERT_GT(voll, 0.0);
    struct Fall
    {
        int promille;
        double anteil;
    };
    kw->dNennLeistung = 123.0;
    for (const Fall& f : {Fall{500, 0.5}, Fall{1000, 1.0}, Fall{0, 0.0}})
    {
        CXAfgb_KraftWerk t;
        t.lPromille = f.promille;
        t.FuehreAus(s);
        EXPECT_EQ(t.bAufgabeAktiv, 0);
        EXPECT_DOUBLE_EQ(kw->dNennLeistung, f.anteil * voll) << f.promille;
    }
    // Code 1003 leaves the preset 123 untouched, yet the task still ends.
    kw->dNennLeistung = 123.0;
    CXAfgb_KraftWerk t;
    t.lPromille = 1003;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_DOUBLE_EQ(kw->dNennLeistung, 123.0);
}

TEST_F(CXAfgb_KraftWerkTest, WithoutAnyPlantItWaits)
{
    delete s->pKraftWerk;
    s->pKraftWerk = nullptr;
    CXAfgb_KraftWerk t;
    t.lPromille = 500;
    t.FuehreAus(s);
    // Without a plant the task stays active instead of ending.
    EXPECT_EQ(t.bAufgabeAktiv, 1);
}

TEST_F(CXAfgb_KraftWerkTest, ResolvesCodesOnlyWithAnOwner)
{
    struct Fall
    {
        int code;
        bool besitzer;
        int erwartet;
    };
    // Without an owner every code leaves lPromille at 7. With an owner and a draw of 50, 1001
    // gives 550 and 1002 gives 500; 1003 and 640 are left as they are.
    const Fall faelle[] = {{1001, false, 7},  {1002, false, 7},  {1003, false, 1003},
                           {640, false, 640}, {1001, true, 550}, {1002, true, 500}};
    for (const Fall& f : faelle)
    {
        a.dienste.Ziehungen({50.0});
        CXAfgb_KraftWerk t;
        t.lCode = f.code;
        t.lPromille = 7;
        t.BestimmeLeistung(f.besitzer ? s : nullptr);
        EXPECT_EQ(t.lPromille, f.erwartet) << f.code << " " << f.besitzer;
    }
    // The next run's setting is resolved when a task with the flag ends.
    a.dienste.Ziehungen({0.0});
    CXAfgb_KraftWerk t;
    t.lCode = 1001;
    t.bNeuBestimmen = 1;
    t.lPromille = 300;
    t.FuehreAus(s);
    // With bNeuBestimmen set, FuehreAus resolves 1001 again, from a draw of 0 this time, and
    // lPromille becomes 100.
    EXPECT_EQ(t.lPromille, 100);
}

} // namespace
