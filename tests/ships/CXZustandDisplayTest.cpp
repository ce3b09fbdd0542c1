// Drawing a part's damage marks as recorded display-list primitives: place,
// size code, colours from the ramp and the flicker, circles and pixels, the
// still frame and a gravitational owner. The display list needs the test
// display.
#include "ships/CXZustand.h"

#include "foundation/CXPkListe.h"
#include "foundation/CXPunkt.h"
#include "foundation/Mathe.h"
#include "graphics/CXFarbTab.h"
#include "physics/CXAreaGrv.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class CXZustandDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z.dWert = 0.3;
        z.pMarken = new CXPkListe(0);
        if (z.pMarken->pListe == nullptr)
            z.pMarken->pListe = new CXPkListe::Punkte;
        // Front first: (10, 0) code 4 radius 2, then (0, 5) code 9 radius 3.
        Marke(0.0, 5.0, 9.0, 3.0);
        Marke(10.0, 0.0, 4.0, 2.0);
    }

    void Marke(double x, double y, double code, double r)
    {
        auto* p = new CXPunkt(x, y);
        p->dMasse = code;
        p->dRadius = r;
        z.pMarken->pListe->push_front(p);
    }

    int Zeichne(bool bNurPixel, int lSchema, const CXMobGeo* pBesitzer = nullptr)
    {
        return z.ZeichneSchaden(pBesitzer, g.a.Zeiger(), 500, CXPunkt(400.0, 300.0), gdPiHalbe, 2.0, bNurPixel,
                                lSchema);
    }

    CXFarbTab& Tab() { return *g.dienste.pFenster->pFarbTab; }

    ZeichenArea g;
    CXZustand z;
};

TEST_F(CXZustandDisplayTest, PixelsSitTurnedAndScaledAndSomeFlicker)
{
    // Second colour at 50 %; then one value per mark: 80 keeps the first
    // colour, 10 is below both 25 and trunc(25 sqrt(0.3)) = 13.
    g.dienste.Ziehungen({50.0, 80.0, 10.0});
    const int c1 = Tab().p0RotGelb->FarbeBeiProzent(0.7, true);
    const int c2 = Tab().p0RotGelb->FarbeBeiProzent(50.0, false);
    ASSERT_NE(c1, c2);
    EXPECT_EQ(Zeichne(true, 0), c1);
    // Three draws taken: the scripted pool has come round to its start.
    EXPECT_EQ(g.dienste.zufall.Naechster(), 50.0);
    const auto px = g.Objekte(500, 3000, 1);
    ASSERT_EQ(px.size(), 2u);
    // (10, 0) turned a quarter and doubled: 20 below the screen point.
    EXPECT_NEAR(px[0]->pPunkt1->dX, 400.0, 1e-9);
    EXPECT_NEAR(px[0]->pPunkt1->dY, 320.0, 1e-9);
    EXPECT_EQ(px[0]->lGroesse, 4);
    EXPECT_EQ(px[0]->ucFarbe1, c1);
    EXPECT_NEAR(px[1]->pPunkt1->dX, 390.0, 1e-9);
    EXPECT_NEAR(px[1]->pPunkt1->dY, 300.0, 1e-9);
    EXPECT_EQ(px[1]->lGroesse, 9);
    EXPECT_EQ(px[1]->ucFarbe1, c2);
}

TEST_F(CXZustandDisplayTest, CirclesUnlessARareDrawMakesAPixel)
{
    struct Fall
    {
        const char* was;
        bool pause;
        std::initializer_list<double> ziehungen;
        int kreise, pixel;
    };
    const Fall faelle[] = {
        {"running: 96 a circle, 97 a pixel", false, {50.0, 80.0, 96.0, 80.0, 97.0}, 1, 1},
        // A further draw in a still frame would make the second mark a pixel.
        {"still frame: circles, no further draws", true, {50.0, 10.0, 99.0, 10.0, 99.0}, 2, 0},
    };
    for (const Fall& f : faelle)
    {
        g.Leere();
        g.dienste.bStandBild = f.pause;
        g.dienste.Ziehungen(f.ziehungen);
        const int c1 = Zeichne(false, 3);
        EXPECT_EQ(c1, Tab().p0CyanBlau->FarbeBeiProzent(0.7, true)) << f.was;
        const auto kreise = g.Objekte(500, 3000, 2);
        EXPECT_EQ(static_cast<int>(kreise.size()), f.kreise) << f.was;
        EXPECT_EQ(static_cast<int>(g.Objekte(500, 3000, 1).size()), f.pixel) << f.was;
        // Radius 2 doubled; a still frame keeps the first colour.
        ASSERT_FALSE(kreise.empty());
        EXPECT_EQ(kreise[0]->lRadius, 4) << f.was;
        for (const CXZnObjekt* k : kreise)
            EXPECT_EQ(k->ucFarbe1, c1) << f.was;
    }
}

TEST_F(CXZustandDisplayTest, NothingForAnIntactPartAndBodiesUseTheirRamp)
{
    z.dWert = 0.995;
    g.dienste.Ziehungen({1.0, 2.0, 3.0});
    EXPECT_EQ(Zeichne(true, 0), 0);
    EXPECT_TRUE(g.Objekte(500, 3000).empty());
    EXPECT_EQ(g.dienste.zufall.Naechster(), 1.0) << "no draw taken";

    // An asteroid owner: its ramp's pair at 0.5 - condition, no colour draw.
    z.dWert = 0.3;
    auto* k = new CXAreaGrv(g.a.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
    ASSERT_EQ(k->Typ(), 0);
    std::uint8_t e1 = 0, e2 = 0;
    Tab().pAsteroiden->FarbPaarBeiProzent(0.2, true, e1, e2);
    g.dienste.Ziehungen({10.0, 10.0});
    EXPECT_EQ(Zeichne(true, 0, k), e1);
    const auto px = g.Objekte(500, 3000, 1);
    ASSERT_EQ(px.size(), 2u);
    EXPECT_EQ(px[0]->ucFarbe1, e2);
    EXPECT_EQ(px[1]->ucFarbe1, e2);
}

} // namespace
