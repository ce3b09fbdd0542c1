// Orbit drawing recorded in the display list: nothing for a small orbit, the
// ellipse under construction with its point count, the info text from 24
// computations on, the construction stages, a moon without the seasons and
// apsides display, and the frozen orbit as dots.

#include "navigation/CXYpGeoSys.h"

#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

// Sets up a body at (500, 300) orbiting a type-2 centre at (400, 300), with every mark display on
// and the orbit elements written by hand, so each test varies only the computation count and
// flags.
class CXYpGeoSysDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
        CXMarks* v = z->a.Objekte()->GibMarks();
        v->bMarkiert = v->bSystemerkennung = v->bApsidenAchse = v->bJahreszeiten = 1;
        zentrum = Grv(2, 400.0, 300.0);
        koerper = Grv(1, 500.0, 300.0);
        koerper->ErzeugeMark();
        koerper->pMark->bAnzeige2 = 1;
        beob = std::make_unique<CXYpGeoSys>(nullptr, koerper);
        beob->lZentrumId = static_cast<std::int32_t>(zentrum->Id());
        beob->pkZentrum = CXPunkt(400.0, 300.0);
        beob->pkKoerper = CXPunkt(500.0, 300.0);
        beob->pkNeutral = beob->pkKoerper;
        beob->dAbstand = beob->dAbstandMittel = beob->dAbstandMin = beob->dAbstandMax = 100.0;
        beob->bBahnGueltig = 1;
        // Semi-axes 110 and 100 give a focal distance of about 45.8 (the root of 2100) and
        // eccentricity 0.416; the ellipse centre lies 45.8 past the focus, and the empty focus
        // twice that, at x 491.6.
        beob->dHalbachseA = 110.0;
        beob->dHalbachseB = 100.0;
        beob->dBrennweite = 45.8;
        beob->dExzentrizitaet = 45.8 / 110.0;
        beob->pkBrennpunkt = beob->pkZentrum;
        beob->pkMitte = CXPunkt(445.8, 300.0);
        beob->pkLeererBrennpunkt = CXPunkt(491.6, 300.0);
    }

    CXAreaGrv* Grv(int typ, double x, double y)
    {
        auto* g = new CXAreaGrv(z->a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        z->a.Objekte()->FuegeGrvHinzu(g);
        g->lTyp = typ;
        g->SetzeRadius(5.0);
        g->SetzeOrt(CXPunkt(x, y));
        return g;
    }

    // Display objects of one type at the level the orbit uses; in these tests type 13 holds
    // ellipses, 7 texts, 4 lines and 2 circles.
    std::vector<const CXZnObjekt*> Bahn(int typ) const { return z->Objekte(400, 1102, typ); }

    // Counts the info texts, found by the nE= they contain.
    int Texte() const
    {
        int n = 0;
        for (const CXZnObjekt* o : Bahn(7))
            n += o->pText->Find(CXString("nE=")) >= 0 ? 1 : 0;
        return n;
    }

    std::unique_ptr<ZeichenArea> z;
    CXAreaGrv* zentrum = nullptr;
    CXAreaGrv* koerper = nullptr;
    std::unique_ptr<CXYpGeoSys> beob;
};

} // namespace

TEST_F(CXYpGeoSysDisplayTest, EllipseGrowsWithTheComputationsAndShowsItsText)
{
    struct Fall
    {
        std::uint32_t n;
        int punkte, texte, brennlinien;
    };
    // Below 24 computations there is no text; at 47 the ellipse has 13 points and the focal line
    // from x 400 to 491.6 in colour 169 appears; at 627 the ellipse has 90 points.
    for (const Fall& f : {Fall{23, 10, 0, 0}, Fall{24, 10, 1, 0}, Fall{47, 13, 1, 1}, Fall{627, 90, 1, 1}})
    {
        z->Leere();
        beob->lBerechnungen = f.n;
        beob->Zeichne();
        const auto ellipsen = Bahn(13);
        ASSERT_EQ(ellipsen.size(), 1u) << f.n;
        EXPECT_EQ(ellipsen[0]->lRadius, f.punkte) << f.n;
        EXPECT_EQ(ellipsen[0]->lGroesse, 10);
        EXPECT_DOUBLE_EQ(ellipsen[0]->dWert1, 110.0);
        EXPECT_EQ(Texte(), f.texte) << f.n;
        int brenn = 0;
        for (const CXZnObjekt* o : Bahn(4))
            brenn += o->ucFarbe1 == 169 && o->pPunkt1->dX == 400.0 && std::fabs(o->pPunkt2->dX - 491.6) < 1e-9 ? 1 : 0;
        EXPECT_EQ(brenn, f.brennlinien) << f.n;
    }
}

TEST_F(CXYpGeoSysDisplayTest, SmallOrbitAndInvalidElementsDrawNoEllipse)
{
    beob->lBerechnungen = 100;
    beob->dAbstandMittel = 40.0;
    beob->Zeichne();
    // A mean distance of 40 leaves the whole orbit level empty, not just the ellipse.
    EXPECT_TRUE(z->Objekte(400, 1102).empty());
    beob->dAbstandMittel = 100.0;
    beob->bBahnGueltig = 0;
    beob->Zeichne();
    EXPECT_TRUE(Bahn(13).empty());
    EXPECT_FALSE(Bahn(2).empty()) << "seasons and apsides still shown";
}

TEST_F(CXYpGeoSysDisplayTest, MoonShowsOnlyItsOrbit)
{
    // A type-1 centre makes the body a moon: the ellipse stays but the colour-227 distance circle
    // does not, and with the apsides axis off no circles or lines remain.
    zentrum->lTyp = 1;
    beob->lBerechnungen = 100;
    beob->Zeichne();
    EXPECT_EQ(Bahn(13).size(), 1u);
    for (const CXZnObjekt* o : Bahn(2))
        EXPECT_NE(o->ucFarbe1, 227) << "no distance circle";
    z->Leere();
    z->a.Objekte()->GibMarks()->bApsidenAchse = 0;
    beob->Zeichne();
    EXPECT_EQ(Bahn(13).size(), 1u);
    EXPECT_TRUE(Bahn(2).empty());
    EXPECT_TRUE(Bahn(4).empty());
}

TEST_F(CXYpGeoSysDisplayTest, FrozenOrbitIsDrawnAsDotsAroundTheCentre)
{
    // A frozen orbit of 90 points replaces the ellipse with one dot per point, offset by the
    // centre so that point (0, 0) lands at x 400; the dots are size 4 and change colour along the
    // orbit, 255 first and 185 by the sixth.
    beob->pBahnSpur = new CXYpPkDepot(1000, 1, 0, nullptr);
    for (int i = 0; i < 90; ++i)
        beob->pBahnSpur->HaengeKopieAn(CXPunkt(10.0 * i, 0.0));
    beob->Zeichne();
    EXPECT_TRUE(Bahn(13).empty());
    const auto punkte = z->Objekte(200, 109, 1);
    ASSERT_EQ(punkte.size(), 90u);
    EXPECT_EQ(punkte[0]->pPunkt1->dX, 400.0);
    EXPECT_EQ(punkte[0]->ucFarbe1, 255);
    EXPECT_EQ(punkte[5]->ucFarbe1, 185);
    EXPECT_EQ(punkte[0]->lGroesse, 4);
}
