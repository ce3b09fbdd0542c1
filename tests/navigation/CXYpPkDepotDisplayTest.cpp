// Trail and path drawing recorded in the display list: the own trail with
// its spacing and still-frame colours, the forecast labels, the marks of the
// relative forecast, gravity rings and the proximity lines of two forecasts.

#include "navigation/CXYpPkDepot.h"

#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

class CXYpPkDepotDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
    }

    // Returns the display objects of one type at level 200 and layer 109, the trail defaults. In
    // these tests type 1 is a dot, 2 a circle, 4 a line and 7 a text.
    std::vector<const CXZnObjekt*> Spur(int typ) const { return z->Objekte(200, 109, typ); }

    std::unique_ptr<ZeichenArea> z;
};

// Points along x at the given spacing, oldest first (so the front is the
// last one).
void Fuelle(CXYpPkDepot& d, int n, double abstand)
{
    // FuegePunktHinzu puts each point at the front, so the first point added, at x = 100, ends up
    // the oldest.
    for (int i = 0; i < n; ++i)
        d.FuegePunktHinzu(CXPunkt(100.0 + abstand * i, 300.0));
}

} // namespace

TEST_F(CXYpPkDepotDisplayTest, OwnTrailDotsAndJoinsPointsByTheirSpacing)
{
    struct Fall
    {
        double abstand;
        int linien;
        double laenge;
    };
    for (const Fall& f : {Fall{30.0, 1, 20.0}, Fall{600.0, 0, 0.0}, Fall{4.0, 0, 0.0}})
    {
        z->Leere();
        CXYpPkDepot d(10, 1, 0, nullptr);
        Fuelle(d, 2, f.abstand);
        const int modus = 1;
        d.ZeichneSpur(z->a.Zeiger(), nullptr, nullptr, nullptr, &modus);
        const auto pixel = Spur(1);
        // Only the older of the two points gets a dot, and only when the gap is larger than 5.
        ASSERT_EQ(pixel.size(), f.abstand > 5.0 ? 1u : 0u) << f.abstand;
        if (!pixel.empty())
        {
            EXPECT_EQ(pixel[0]->pPunkt1->dX, 100.0) << "the older point";
        }
        const auto linien = Spur(4);
        ASSERT_EQ(static_cast<int>(linien.size()), f.linien) << f.abstand;
        if (f.linien == 1)
        {
            EXPECT_NEAR(linien[0]->pPunkt1->Abstand(*linien[0]->pPunkt2), f.laenge, 1e-9);
            EXPECT_EQ(linien[0]->ucFarbe1, d.cFarbe1);
            EXPECT_EQ(linien[0]->ucStil, 1);
        }
    }
}

TEST_F(CXYpPkDepotDisplayTest, StillFrameHighlightsTheNewestPoints)
{
    // In a still frame each of the 12 points gets a dot of size 4.
    z->dienste.bStandBild = true;
    CXYpPkDepot d(20, 1, 0, nullptr);
    Fuelle(d, 12, 10.0);
    const CXPunkt start(400.0, 300.0);
    const int modus = 1;
    d.ZeichneSpur(z->a.Zeiger(), &start, nullptr, nullptr, &modus);
    const auto pixel = Spur(1);
    ASSERT_EQ(pixel.size(), 12u);
    // Colours in display order: two of 255, three of 177, four of 185, then the trail's own
    // cFarbe1 for the last three.
    const int erwartet[] = {255, 255, 177, 177, 177, 185, 185, 185, 185, d.cFarbe1, d.cFarbe1, d.cFarbe1};
    for (std::size_t i = 0; i < 12; ++i)
    {
        EXPECT_EQ(pixel[i]->ucFarbe1, erwartet[i]) << i;
        EXPECT_EQ(pixel[i]->lGroesse, 4) << i;
    }
}

TEST_F(CXYpPkDepotDisplayTest, ForecastLabelsItsStepAndItsLastFrame)
{
    z->a->ulBildZaehler = 7;
    CXYpPkDepot d(25, 1, 0, nullptr);
    // HaengeKopieAn appends at the back, so point 0 is at x = 10 and point 24 at x = 730.
    for (int i = 0; i < 25; ++i)
        d.HaengeKopieAn(CXPunkt(10.0 + 30.0 * i, 300.0));
    const std::uint8_t spieler = 0, beschriften = 1;
    const double radius = 5.0;
    const int schritt = 50, modus = 1;
    d.ZeichneBahn(&spieler, z->a.Zeiger(), &radius, &schritt, &beschriften, &modus);
    std::vector<std::string> texte;
    for (const CXZnObjekt* o : Spur(7))
        texte.push_back(o->pText->GetBuffer());
    // 1207 is the frame counter 7 plus 24 steps of 50, and +50 labels the step.
    EXPECT_EQ(texte, (std::vector<std::string>{"+50", "1207#"})) << "numbers only in a still frame";
    EXPECT_EQ(Spur(1).size(), 24u);

    // Points 1 and 2 less than a pixel apart: nothing.
    z->Leere();
    CXYpPkDepot eng(25, 1, 0, nullptr);
    for (int i = 0; i < 25; ++i)
        eng.HaengeKopieAn(CXPunkt(10.0 + 0.5 * i, 300.0));
    // Points 0.5 apart fall on the same pixel, so no dots are drawn.
    eng.ZeichneBahn(&spieler, z->a.Zeiger(), &radius, &schritt, &beschriften, &modus);
    EXPECT_TRUE(Spur(1).empty());
}

TEST_F(CXYpPkDepotDisplayTest, RelativeForecastMarksItsMiddleAndItsEnd)
{
    CXYpPkDepot d(25, 1, 0, nullptr);
    for (int i = 0; i < 25; ++i)
        d.HaengeKopieAn(CXPunkt(10.0 + 30.0 * i, 300.0));
    const std::uint8_t spieler = 0, beschriften = 1, absolut = 1, vorschau = 0;
    const double radius = 5.0;
    const int modus = 1, warnung = 0;
    d.ZeichneRelativBahn(&spieler, z->a.Zeiger(), &radius, &beschriften, &absolut, &vorschau, &modus, &warnung);
    const auto kreise = Spur(2);
    // Four circles: one at the middle, point 12 of 25, in colour 177, then three at the last point
    // with radii 8, 10 and 12, the first of them in colour 185.
    ASSERT_EQ(kreise.size(), 4u);
    EXPECT_EQ(kreise[0]->pPunkt1->dX, 10.0 + 30.0 * 12) << "middle at point 12";
    EXPECT_EQ(kreise[0]->ucFarbe1, 177);
    for (int i = 1; i < 4; ++i)
    {
        EXPECT_EQ(kreise[i]->pPunkt1->dX, 10.0 + 30.0 * 24) << "end at point 24";
        EXPECT_EQ(kreise[i]->lRadius, 8 + 2 * (i - 1));
    }
    EXPECT_EQ(kreise[1]->ucFarbe1, 185);
}

TEST_F(CXYpPkDepotDisplayTest, RelativeForecastHidesItsFrameAndValueTextsWhileAGameRuns)
{
    // A still frame; point i is i x 2 frames ahead with speed 0.5. 30 pixels
    // apart: every third point gets its number, no frame numbers.
    z->dienste.bStandBild = true;
    z->a->ulBildZaehler = 7;
    CXYpPkDepot d(25, 1, 0, nullptr);
    for (int i = 0; i < 25; ++i)
    {
        CXPunkt p(10.0 + 30.0 * i, 300.0);
        // lArt holds the frames ahead and dMasse the speed. The expected value text is formatted
        // with the same call the drawing is checked against.
        p.lArt = 2 * i;
        p.dMasse = 0.5;
        d.HaengeKopieAn(p);
    }
    CXString zahl;
    z->a->FormatiereZahl(zahl, 0.5, 3);
    ASSERT_GT(zahl.GetLength(), 0);
    const std::string wert = "(" + zahl.Std() + ")";
    std::vector<std::string> nummern;
    for (int n = 3; n <= 24; n += 3)
        nummern.push_back(std::to_string(n));
    // Expected in a still frame: the step +2, the number of every third point, the speed text
    // after 12 and 24, and 55# before 24, which is frame 7 plus 24 x 2.
    std::vector<std::string> frei = {"+2"};
    for (const std::string& n : nummern)
    {
        if (n == "24")
            frei.push_back("55#");
        frei.push_back(n);
        if (n == "12" || n == "24")
            frei.push_back(wert);
    }
    for (const bool bSpiel : {false, true})
    {
        SCOPED_TRACE(bSpiel);
        z->Leere();
        z->dienste.bSpiel = bSpiel;
        const std::uint8_t spieler = 0, beschriften = 1, absolut = 0, vorschau = 0;
        const double radius = 5.0;
        const int modus = 1, warnung = 0;
        d.ZeichneRelativBahn(&spieler, z->a.Zeiger(), &radius, &beschriften, &absolut, &vorschau, &modus, &warnung);
        std::vector<std::string> texte;
        for (const CXZnObjekt* o : Spur(7))
            texte.push_back(o->pText->GetBuffer());
        // While a game runs, only the point numbers remain.
        EXPECT_EQ(texte, bSpiel ? nummern : frei);
    }
}

TEST_F(CXYpPkDepotDisplayTest, RingsCloserThanThreePixelsAreLeftOut)
{
    z->a->pPhysik = new CXSpielPhysik();
    auto* g = new CXAreaGrv(z->a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    z->a.Objekte()->FuegeGrvHinzu(g);
    g->SetzeRadius(100.0);
    g->SetzeOrt(CXPunkt(400.0, 300.0));
    // The mass is chosen so that G times it is 100000.
    g->dRelMasse = 100000.0 / z->a->pPhysik->dGravKonstante;
    g->dRadiusKontrahiert = 100.0;
    g->ErzeugeMark();
    g->ErzeugeGeoSpr();
    for (double s : {1.0, 0.5, 0.1})
    {
        z->a->dMassstab = s;
        // Until BerechneGravRinge builds the table, no ring is drawn at any scale.
        g->pGeoSpr->ZeichneGravRinge();
        EXPECT_TRUE(Spur(2).empty()) << "a new table draws nothing at scale " << s;
    }
    g->pGeoSpr->BerechneGravRinge();
    for (double s : {1.0, 0.05})
    {
        z->Leere();
        z->a->dMassstab = s;
        g->pGeoSpr->ZeichneGravRinge();
        const auto kreise = Spur(2);
        ASSERT_FALSE(kreise.empty());
        // The innermost ring scales with dMassstab: 102 pixels at scale 1 and 5 at scale 0.05.
        EXPECT_EQ(kreise[0]->lRadius, static_cast<int>(102.728 * s));
        EXPECT_EQ(kreise[0]->ucFarbe1, 94);
        EXPECT_EQ(kreise[0]->ucStil, 4);
        for (std::size_t i = 1; i < kreise.size(); ++i)
            EXPECT_GT(kreise[i]->lRadius, kreise[i - 1]->lRadius + 2) << s << " " << i;
        if (s < 1.0)
        {
            EXPECT_LT(kreise.size(), 51u);
        }
    }
}

TEST_F(CXYpPkDepotDisplayTest, ProximityLinesAreColouredByDistance)
{
    auto koerper = [&](double x)
    {
        auto* g = new CXAreaGrv(z->a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        z->a.Objekte()->FuegeGrvHinzu(g);
        g->SetzeRadius(5.0);
        g->SetzeOrt(CXPunkt(x, 100.0));
        g->ErzeugeMark();
        g->ErzeugeGeoSpr();
        // Both forecasts start empty, so only the points added below count.
        g->pGeoSpr->pBahn->LoeschePunkte();
        g->pGeoSpr->pRelBahn->LoeschePunkte();
        return g;
    };
    CXAreaGrv* A = koerper(0.0);
    CXAreaGrv* B = koerper(0.0);
    const double R = 10.0;
    // Five frames: A stays at x = 0 and B sits at f R, so the gaps are 200, 600, 900, 10 and 300.
    for (double f : {20.0, 60.0, 90.0, 1.0, 30.0})
    {
        for (CXYpGeoSpr* g : {A->pGeoSpr, B->pGeoSpr})
        {
            g->pBahn->HaengeKopieAn(CXPunkt(g == A->pGeoSpr ? 0.0 : f * R, 100.0));
            g->pRelBahn->HaengeKopieAn(CXPunkt(g == A->pGeoSpr ? 0.0 : f * R, 100.0));
        }
    }
    const std::uint8_t betont = 0;
    const int anzahl = 50;
    struct Fall
    {
        int modus;
        std::vector<int> farben;
    };
    // Pairs at 20 R, 60 R, 90 R (no line), R (a near miss) and 30 R.
    for (const Fall& f : {Fall{0, {137, 240, 255, 188}}, Fall{1, {101, 40, 255, 70}}})
    {
        z->Leere();
        A->pGeoSpr->PruefeBahnNaehe(&betont, A, B, &f.modus, &anzahl, z->a.Zeiger());
        std::vector<int> farben;
        for (const CXZnObjekt* o : Spur(4))
            farben.push_back(o->ucFarbe1);
        EXPECT_EQ(farben, f.farben) << "mode " << f.modus;
    }
}
