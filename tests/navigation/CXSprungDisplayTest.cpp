// Jump displays recorded in the display list: the entry and exit points
// with the target text and the two arcs, the status text under the ship in
// its colours and its no-jump form, the reference-point marker, and the
// hyperspace time.

#include "navigation/CXSprung.h"

#include "foundation/Mathe.h"
#include "support/SprungSchiff.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace
{

class CXSprungDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
        // The test ship at (500, 400) faces heading 0 and carries the jump record under test.
        s = SprungSchiff(z->a.Zeiger(), CXPunkt(500.0, 400.0));
        s->SetzeRichtung(0.0);
        j = s->pSprung;
    }

    // Daten picks the jump's display objects and Marke the marker's, each by object type: 2
    // circles, 3 arcs, 4 lines and 7 texts in these tests.
    std::vector<const CXZnObjekt*> Daten(int typ) const { return z->Objekte(200, 109, typ); }
    std::vector<const CXZnObjekt*> Marke(int typ) const { return z->Objekte(500, 2200, typ); }

    static void ErwartePunkt(const CXPunkt* p, double x, double y)
    {
        ASSERT_NE(p, nullptr);
        EXPECT_NEAR(p->dX, x, 1e-9);
        EXPECT_NEAR(p->dY, y, 1e-9);
    }

    // A missing text reads as empty.
    static std::string Text(const CXZnObjekt* o) { return o->pText != nullptr ? o->pText->Std() : std::string(); }

    // A target-search result with entry points at (100, 100) and (100, 300)
    // and the exit at (400, 200).
    void Ergebnis()
    {
        // A positive target value marks a search result; a value of -1 means none.
        j->bScharf = 1;
        j->dZielWert = 5.0;
        j->dZielTangente = 0.01;
        j->dZielFeld = 0.25;
        j->dZielVg = 12.5;
        j->dZielWeite = 3000.0;
        j->dZielHypVg = 650.0;
        j->dZielHypEn = 1234.7;
        j->lZielHypZeit = 4;
        j->pkEintritt.SetzeXY(100.0, 100.0);
        j->pkEintritt2.SetzeXY(100.0, 300.0);
        j->pkAustritt.SetzeXY(400.0, 200.0);
    }

    std::unique_ptr<ZeichenArea> z;
    CXAreaMbl* s = nullptr;
    CXSprung* j = nullptr;
};

} // namespace

TEST_F(CXSprungDisplayTest, TargetDataShowEntryAndExitPointsTheirTextAndTheArcs)
{
    Ergebnis();
    // A baseline of 4 is below the 15-pixel minimum, so every circle gets radius 15; the
    // gravitator lies at (100, 500).
    j->dBasis = 4.0;
    CXAreaGrv* g = SprungKoerper(z->a.Zeiger(), CXPunkt(100.0, 500.0), 1e6, CXAreaGrv::klGravitator, s);
    ASSERT_NE(g, nullptr);
    j->ZeichneSprungDaten();

    const auto kreise = Daten(2);
    ASSERT_EQ(kreise.size(), 3u);
    const double xy[3][2] = {{100.0, 100.0}, {100.0, 300.0}, {400.0, 200.0}};
    // The first entry point and the exit share one style; the second entry point has its own.
    const int stil[3][2] = {{2, 127}, {3, 1}, {2, 127}};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        ErwartePunkt(kreise[i]->pPunkt1, xy[i][0], xy[i][1]);
        EXPECT_EQ(kreise[i]->lRadius, 15) << "at least 15 pixels";
        EXPECT_EQ(kreise[i]->ucFarbe1, 237);
        EXPECT_EQ(kreise[i]->ucFarbe2, stil[i][0]);
        EXPECT_EQ(kreise[i]->ucStil, stil[i][1]);
        EXPECT_EQ(kreise[i]->lPrio, 127);
    }
    const auto linien = Daten(4);
    ASSERT_EQ(linien.size(), 2u);
    ErwartePunkt(linien[0]->pPunkt1, 100.0, 100.0);
    ErwartePunkt(linien[0]->pPunkt2, 400.0, 200.0);
    EXPECT_EQ(linien[0]->ucFarbe1, 115);
    EXPECT_EQ(linien[0]->ucStil, 127);
    ErwartePunkt(linien[1]->pPunkt1, 100.0, 300.0);
    EXPECT_EQ(linien[1]->ucFarbe2, 3);
    EXPECT_EQ(linien[1]->ucStil, 1);

    const auto texte = Daten(7);
    ASSERT_EQ(texte.size(), 1u);
    // The tangent of 0.01 rad appears as 0.572958°, and HypEn 1234.7 is cut to 1234.
    EXPECT_EQ(Text(texte[0]), CXString("Tangente(Grv)= 0.572958°\nFeldstärke(Grv)= 0.250\nFluchtVg= 12.5\nWeite= "
                                       "3000\nHypZeit= 4\nHypVg= 650(2facheSysVg)\nHypEn= 1234")
                                  .Std());
    EXPECT_EQ(texte[0]->ucSchrift, 13);
    EXPECT_EQ(texte[0]->ucFarbe1, 237);

    // Both arcs pass through the entry point; the gravitator lies 400
    // pixels below it.
    const auto boegen = Daten(3);
    ASSERT_EQ(boegen.size(), 2u);
    for (int i = 0; i < 2; ++i)
    {
        SCOPED_TRACE(i);
        // The radii are 0.9 and 1.1 times the 400 to the gravitator, 360 and 440, each arc
        // spanning 3 pi / 8.
        const double r = (i == 0 ? 0.9 : 1.1) * 400.0;
        const CXZnObjekt* b = boegen[i];
        EXPECT_NEAR(b->dWert4, r, 1e-9);
        EXPECT_NEAR(b->pPunkt1->Abstand(CXPunkt(100.0, 100.0)), r, 1e-9);
        EXPECT_NEAR(b->dWert1, b->pPunkt1->RichtungZu(CXPunkt(100.0, 100.0)), 1e-12);
        EXPECT_NEAR(b->dWert3 - b->dWert1, 3.0 * gdPi / 8.0, 1e-12);
        EXPECT_EQ(b->ucStil, i == 0 ? 1 : 2);
    }
    // The inner centre lies pi/16 off the line to the gravitator.
    EXPECT_NEAR(boegen[0]->pPunkt1->dX, 100.0 + 360.0 * std::cos(gdPiHalbe + gdPi / 16.0), 1e-9);

    // Zoomed so that the baseline is wider than 15 pixels.
    z->Leere();
    // With a baseline of 40 the circle radius follows it.
    j->dBasis = 40.0;
    j->ZeichneSprungDaten();
    EXPECT_EQ(Daten(2).front()->lRadius, 40);
}

TEST_F(CXSprungDisplayTest, WithoutSearchResultOnlyStatusAndMarkerAppear)
{
    j->bScharf = 1;
    // With no search result there are no circles or lines, only the no-jump text and the marker's
    // 2 circles and 3 lines.
    j->dZielWert = -1.0;
    j->ZeichneSprungDaten();
    j->ZeichneSprungStatus();
    EXPECT_TRUE(Daten(2).empty());
    EXPECT_TRUE(Daten(4).empty());
    ASSERT_EQ(Daten(7).size(), 1u);
    EXPECT_EQ(Text(Daten(7)[0]).rfind(CXString("Kein Sprung möglich!").Std(), 0), 0u);
    EXPECT_EQ(Marke(2).size(), 2u);
    EXPECT_EQ(Marke(4).size(), 3u);
}

TEST_F(CXSprungDisplayTest, StatusTextShowsTheCurrentJumpInItsColour)
{
    struct Fall
    {
        double dWeite;
        int lFarbe;
    };
    // Turns 232 once the range passes 0.9 of the target distance (1000).
    for (const Fall& f : {Fall{900.0, 237}, Fall{901.0, 232}})
    {
        SCOPED_TRACE(f.dWeite);
        z->Leere();
        Ergebnis();
        j->dZielWeite = 1000.0;
        j->dBasis = 30.0;
        // The tangent of 0.02 rad appears as 1.145916°; HypVg 601.9 and energy 80.4 are cut to 601
        // and 80.
        j->dTangente = 0.02;
        j->dFeldMittel = 0.125;
        j->dFluchtVg = 9.5;
        j->dWeite = f.dWeite;
        j->dWeiteMax = 2000.0;
        j->lHypZeit = 7;
        j->dHypVg = 601.9;
        j->dEnergie = 80.4;
        j->dHypEn = -3.0;
        j->ZeichneSprungStatus();
        const auto texte = Daten(7);
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(texte[0]->ucFarbe1, f.lFarbe);
        EXPECT_EQ(texte[0]->ucSchrift, 9);
        const std::string w = f.dWeite > 900.0 ? "901" : "900";
        EXPECT_EQ(Text(texte[0]), CXString(("Tangente(Grv)= 1.145916°\nFeldstärke(Grv)= 0.125\nFluchtVg= 9.5\nWeite= " +
                                            w + "(2000)\nHypZeit= 7\nHypVg= 601(2facheSysVg)\nGSS(En)= 80(0)")
                                               .c_str())
                                      .Std())
            << "a negative energy shows 0";
    }
}

TEST_F(CXSprungDisplayTest, NoJumpTextShowsTheFieldSignAndTheCoilFill)
{
    struct Fall
    {
        double dDiff;
        double dEnergie;
        double dKapazitaet;
        const char* sText;
    };
    // A negative field difference gives a negative field strength; 30 of a capacity of 120 is 25%,
    // a capacity of 0 gives 0%, and a negative energy shows as 0.
    const Fall faelle[] = {
        {-0.1, 30.0, 120.0, "Kein Sprung möglich!\nGravFeldStärke= -0.500000\nGSS(En)= 30(25%)"},
        {0.1, 30.0, 0.0, "Kein Sprung möglich!\nGravFeldStärke= 0.500000\nGSS(En)= 30(0%)"},
        {0.0, -20.0, 100.0, "Kein Sprung möglich!\nGravFeldStärke= 0.500000\nGSS(En)= 0(0%)"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.sText);
        z->Leere();
        j->bScharf = 1;
        j->dFeldMittel = 0.5;
        j->dFeldDiff = f.dDiff;
        j->dEnergie = f.dEnergie;
        j->dKapazitaet = f.dKapazitaet;
        j->ZeichneSprungStatus();
        const auto texte = Daten(7);
        ASSERT_EQ(texte.size(), 1u);
        EXPECT_EQ(Text(texte[0]), CXString(f.sText).Std());
        EXPECT_EQ(texte[0]->ucFarbe1, 237);
    }
}

TEST_F(CXSprungDisplayTest, UnarmedRecordStillDrawsTheReferencePointMarker)
{
    // Heading pi/2 turns the marker's axis vertical.
    s->SetzeRichtung(gdPiHalbe);
    j->ZeichneSprungStatus();
    EXPECT_TRUE(Daten(7).empty());
    // Rest radius 15 at scale 1: rear point 15 above the ship, front point
    // 15 below (screen y grows downward with the field's y).
    const auto kreise = Marke(2);
    ASSERT_EQ(kreise.size(), 2u);
    ErwartePunkt(kreise[0]->pPunkt1, 500.0, 385.0);
    EXPECT_EQ(kreise[0]->lRadius, 4);
    EXPECT_EQ(kreise[0]->ucFarbe1, 37);
    ErwartePunkt(kreise[1]->pPunkt1, 500.0, 415.0);
    EXPECT_EQ(kreise[1]->lRadius, 3);
    EXPECT_EQ(kreise[1]->ucFarbe2, 39);
    // The front point carries the ship's id as its priority.
    EXPECT_EQ(kreise[1]->lPrio, static_cast<int>(s->Id()));
    const auto linien = Marke(4);
    ASSERT_EQ(linien.size(), 3u);
    ErwartePunkt(linien[0]->pPunkt1, 500.0, 385.0);
    ErwartePunkt(linien[0]->pPunkt2, 500.0, 415.0);
    EXPECT_EQ(linien[0]->ucFarbe1, 217);
    // The side lines 0.05 radius to either side of the axis.
    ErwartePunkt(linien[1]->pPunkt1, 500.0 - 0.75, 385.0);
    // 0.05 * 15 = 0.75.
    ErwartePunkt(linien[2]->pPunkt2, 500.0 + 0.75, 415.0);
    EXPECT_EQ(linien[2]->ucFarbe1, 169);
}

TEST_F(CXSprungDisplayTest, HyperspaceTimeOnlyForTheArmedPlayerShipInHyperspace)
{
    // The waiting time of 12 is the value shown; the ship is armed but not yet the player's.
    s->lEinflugWarten = 12;
    j->bScharf = 1;
    s->ZeichneHyperRaumZeit();
    EXPECT_TRUE(Daten(7).empty()) << "not the player's ship";
    s->bSpielerMbl = 1;
    s->ZeichneHyperRaumZeit();
    const auto texte = Daten(7);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(Text(texte[0]), "Hyper-Raum-Zeit= 12");
    EXPECT_EQ(texte[0]->ucSchrift, 13);
    const CXPunkt mitte(*texte[0]->pPunkt1);
    z->Leere();
    // Zoomed out to a quarter the visible size grows fourfold; the text stays
    // in the middle of the screen.
    z->a->dMassstab = 0.25;
    // The view is four times the screen, matching the scale of 0.25.
    z->a->pkAnsichtGroesse = CXPunkt(4.0 * z->a->pkBildGroesse.dX, 4.0 * z->a->pkBildGroesse.dY);
    s->ZeichneHyperRaumZeit();
    ASSERT_EQ(Daten(7).size(), 1u);
    ErwartePunkt(Daten(7)[0]->pPunkt1, mitte.dX, mitte.dY);
    z->Leere();
    // Disarmed, nothing is drawn, even for the player's ship.
    j->bScharf = 0;
    s->ZeichneHyperRaumZeit();
    EXPECT_TRUE(Daten(7).empty());
}
