// A cannon's drawing recorded in the display list: outline and ball places by
// zoom and state, the loaded balls, the simple aim display of weapon 1 and
// the firing-solution overlay.
#include "ships/CXWaffeKK.h"

#include "definitions/CXDefAreaMbl.h"
#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

constexpr int klEbene = 500;
constexpr int klWaffe = 2950;
constexpr int klLoesung = 2900;

class CXWaffeKKDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
        CXYphorinArea& a = z->a.area;
        a.pPhysik = new CXSpielPhysik();
        a.pPhysik->VerbindeMitArea(&a);
        a.pElemente = new CXElemente(&a);
        auto* d = new CXDefAreaMbl(a.pObjekte);
        d->SetzeName(CXString("LEER"));
        d->SetzeTyp(1020);
        a.pObjekte->GibDefMbl()->Registriere(d);
        schiff = new CXAreaMbl(&a, 1, CXString("LEER"));
        ASSERT_TRUE(schiff->IstLebendig());
        schiff->SetzeOrt(CXPunkt(400.0, 300.0));
        schiff->SchrittGeo(0, 0);
        bucht = new CXAreaMblWaffen(schiff, 4.0, 4.0, 1.0, new TeilPunkte{new CXPunkt(0.0, 0.0)},
                                    CXString("WaffenWerk"), nullptr);
        schiff->pWaffen = bucht;
        bucht->BaueWaffe(0.0, 1, 1, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
        w = bucht->lWaffen.front();
    }

    int Anzahl(int layer, int typ) const { return static_cast<int>(z->Objekte(klEbene, layer, typ).size()); }

    std::unique_ptr<ZeichenArea> z;
    CXAreaMbl* schiff = nullptr;
    CXAreaMblWaffen* bucht = nullptr;
    CXWaffeKK* w = nullptr;
};

} // namespace

TEST_F(CXWaffeKKDisplayTest, OutlineOnlyFromHalfZoomWhileBallPlacesAlwaysShow)
{
    struct Fall
    {
        double dZoom;
        int lPLinien;
    };
    for (const Fall f : {Fall{0.4, 1}, Fall{1.0, 2}})
    {
        z->a.area.dMassstab = f.dZoom;
        z->Leere();
        w->Zeichne(&z->a.area, schiff);
        const auto linien = z->Objekte(klEbene, klWaffe, 5);
        ASSERT_EQ(static_cast<int>(linien.size()), f.lPLinien) << f.dZoom;
        // The ball places last, in white; an unready outline in colour 39.
        EXPECT_EQ(linien.back()->ucFarbe1, 251);
        if (f.lPLinien == 2)
        {
            EXPECT_EQ(linien.front()->ucFarbe1, 39);
            EXPECT_EQ(linien.front()->GibPunkte()->size(), w->pUmriss->pListe->size());
        }
        // An empty magazine shows no balls.
        EXPECT_EQ(Anzahl(klWaffe, 2), 0);
    }
}

TEST_F(CXWaffeKKDisplayTest, LoadedBallsAreCircledAndWeaponOneShowsItsAim)
{
    z->a.area.dMassstab = 1.0;
    z->a.area.bMarken = 1;
    w->dGeladen = 2.0;
    w->bGeladen = 1;
    w->bBereit = 1;
    w->Zeichne(&z->a.area, schiff);
    // Three places, each with an outer and an inner circle (calibre 2:
    // radius 1, inner 0 is left out).
    EXPECT_EQ(Anzahl(klWaffe, 2), 3);
    const auto kreise = z->Objekte(klEbene, klWaffe, 2);
    EXPECT_EQ(kreise[0]->ucFarbe1, 255);
    EXPECT_EQ(kreise[1]->ucFarbe1, 255);
    EXPECT_EQ(kreise[2]->ucFarbe1, 19);
    // Simple aim display (no target mode): the range line and three pairs of
    // ticks.
    const auto linien = z->Objekte(klEbene, klLoesung, 4);
    ASSERT_EQ(linien.size(), 4u);
    EXPECT_EQ(linien[0]->ucStil, 5);
    EXPECT_NEAR(linien[0]->pPunkt1->Abstand(*linien[0]->pPunkt2), w->dReichweite * z->a.area.GibMassstab(), 1.0);
}

TEST_F(CXWaffeKKDisplayTest, SolutionOverlayMarksThePredictedPlace)
{
    z->a.area.bFrieden = 0;
    schiff->dRadarRadius = 5000.0;
    CXAreaMbl* ziel = new CXAreaMbl(&z->a.area, 2, CXString("LEER"));
    ASSERT_TRUE(ziel->IstLebendig());
    ziel->SetzeOrt(CXPunkt(500.0, 300.0));
    ziel->SetzeGeschwindigkeit(1.0);
    ziel->SetzeRichtung(gdPiHalbe);
    ziel->SetzeErfasst(1);
    CXPunkt vorhalt;
    const double l =
        w->FeuerLoesung(&z->a.area, static_cast<std::int32_t>(ziel->Id()), schiff, schiff->BildOrt(), 1.0, vorhalt);
    EXPECT_GT(l, 0.0);
    EXPECT_GT(vorhalt.dY, 300.0);
    const auto kreise = z->Objekte(klEbene, klLoesung, 2);
    ASSERT_EQ(kreise.size(), 2u);
    EXPECT_EQ(kreise[0]->ucFarbe1, 177);
    EXPECT_EQ(kreise[1]->ucFarbe1, 169);
    EXPECT_EQ(Anzahl(klLoesung, 1), 1);
    EXPECT_EQ(Anzahl(klLoesung, 4), 1);

    // Beyond the radar: no solution, yet the overlay at the target's place.
    z->Leere();
    schiff->dRadarRadius = 50.0;
    EXPECT_EQ(
        w->FeuerLoesung(&z->a.area, static_cast<std::int32_t>(ziel->Id()), schiff, schiff->BildOrt(), 1.0, vorhalt),
        -1.0);
    EXPECT_DOUBLE_EQ(vorhalt.dX, 500.0);
    EXPECT_EQ(Anzahl(klLoesung, 2), 2);
}
