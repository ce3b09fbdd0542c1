// Base drawing of a body by shape kind, outline parts and definition points:
// counted in the display list, so it needs the test display.

#include "foundation/CXPkListe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobPkL.h"
#include "physics/CXMobile.h"
#include "support/KoerperArea.h"
#include "support/TeilFarben.h"

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

namespace
{

// Drawing services for the test area. GibZeichnen hands out the owned drawing object. pZeichnen is
// declared after pFenster, so it is destroyed first and never outlives the window it was built on.
class ZeichenDienste : public KoerperDienste
{
public:
    CXZeichnen* GibZeichnen() const override { return pZeichnen.get(); }

    std::unique_ptr<CXSfmlWindow> pFenster;
    std::unique_ptr<CXZeichnen> pZeichnen;
};

class CXMobGeoZeichnenTest : public ::testing::Test
{
protected:
    // The ASSERT ends the test before anything is built when no X display is set. Pointing the
    // area at dienste lets every body made from a.Zeiger() reach this drawing object through
    // GibZeichnen.
    void SetUp() override
    {
        ASSERT_NE(std::getenv("DISPLAY"), nullptr) << "needs an X display";
        dienste.pFenster = std::make_unique<CXSfmlWindow>(800, 600);
        dienste.pZeichnen = std::make_unique<CXZeichnen>(dienste.pFenster.get(), false);
        a.area.pDienste = &dienste;
    }

    // SchrittGeo(0, 1) runs before the body is returned; the tests rely on bImBild being 1 after
    // it. The 400 and 1003 given here are the plane and layer the colour test later looks up.
    std::unique_ptr<CXMobile> Koerper()
    {
        auto k = std::make_unique<CXMobile>(a.Zeiger(), CXMobGeo::klArtGrv, CXString("X"), 1.0, 400, 1003, 1);
        k->SetzeRadius(10.0);
        k->SchrittGeo(0, 1);
        return k;
    }

    // lAnzahlObjekte only grows across calls, so the difference isolates the objects this one
    // Zeichne call added; no clearing between calls is needed.
    int Gezeichnet(CXMobGeo& k)
    {
        const int vorher = dienste.pZeichnen->lAnzahlObjekte;
        k.Zeichne(0);
        return dienste.pZeichnen->lAnzahlObjekte - vorher;
    }

    // Members are built in declaration order and destroyed in reverse. The context therefore
    // exists before the window and goes last, and the area a is torn down before the dienste it
    // points to.
    sf::Context kontext;
    ZeichenDienste dienste;
    KoerperArea a;
};

TEST_F(CXMobGeoZeichnenTest, OnePrimitivePerShapeKindAndNothingOutOfView)
{
    struct Fall
    {
        int form, anzahl;
    };
    // Each case pairs a shape kind with its expected count: kinds 5 and 7 add nothing for a body
    // without parts. Once bZeigen is 0, every kind draws nothing.
    for (const Fall& f : {Fall{0, 1}, Fall{1, 1}, Fall{2, 1}, Fall{3, 1}, Fall{5, 0}, Fall{6, 1}, Fall{7, 0}})
    {
        auto k = Koerper();
        ASSERT_EQ(k->bImBild, 1);
        k->lFormArt = f.form;
        EXPECT_EQ(Gezeichnet(*k), f.anzahl) << "shape kind " << f.form;
        k->bZeigen = 0;
        EXPECT_EQ(Gezeichnet(*k), 0) << "shape kind " << f.form;
    }
}

TEST_F(CXMobGeoZeichnenTest, PartsAndDefinitionPoints)
{
    auto k = Koerper();
    for (int i = 0; i < 2; ++i)
    {
        auto* l = new CXPkListe(0);
        l->HaengeAn(new CXPunkt(0.0, 0.0));
        l->HaengeAn(new CXPunkt(5.0, 0.0));
        ASSERT_TRUE(k->FuegeUmrissHinzu(l));
    }
    // The step runs again after the two parts are added, before the count of 2 is expected.
    k->SchrittGeo(0, 1);
    EXPECT_EQ(Gezeichnet(*k), 2);
    k->lFormArt = 5;
    EXPECT_EQ(Gezeichnet(*k), 1) << "only the first part";

    // Definition points as circles in mode 3 when the body is not active.
    auto* punkte = new CXPkListe(0);
    for (int art : {0, 150, 950})
    {
        auto* p = new CXPunkt(1.0, 1.0);
        p->lArt = art;
        punkte->HaengeAn(p);
    }
    // The point list is handed over as the outline, and the step is repeated before drawing, as
    // with the parts above.
    k->SetzeUmriss(punkte, 0);
    k->SchrittGeo(0, 1);
    k->lFormArt = 0;
    k->bAktiv = 0;
    EXPECT_EQ(Gezeichnet(*k), 3 + 2);
}

// A ship's definition points in mode 2: line colour 249, the fill by the
// party's column; a party outside 0 to 4 keeps 227, kinds of 900 and above
// included.
TEST_F(CXMobGeoZeichnenTest, ShipDefinitionPointsTakeTheirFillByParty)
{
    auto k = std::make_unique<CXMobile>(a.Zeiger(), CXMobGeo::klArtMbl, CXString("X"), 1.0, 400, 1003, 1);
    auto* punkte = new CXPkListe(0);
    for (int art : {0, 150, 900, 12345})
    {
        auto* p = new CXPunkt(1.0, 1.0);
        p->lArt = art;
        punkte->HaengeAn(p);
    }
    k->SetzeUmriss(punkte, 0);
    k->SetzeRadius(10.0);
    k->SchrittGeo(0, 1);
    k->lTyp = 1001;
    k->bAktiv = 1;
    struct Fall
    {
        int partei;
        int fuellung[4]; // kinds 0, 150, 900, 12345
    };
    // A worked case: party 2 gives fills 124 and 88 for kinds 0 and 150, and 250 for both 900 and
    // 12345. Parties -1 and 5 leave all four at 227.
    const Fall faelle[] = {
        {-1, {227, 227, 227, 227}}, {0, {173, 130, 250, 250}}, {2, {124, 88, 250, 250}},
        {4, {197, 151, 250, 250}},  {5, {227, 227, 227, 227}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.partei);
        k->lPartei = f.partei;
        // Clearing first leaves only this drawing's four objects in plane 500, layer 6000, apart
        // from the body's own 400/1003.
        dienste.pZeichnen->LoescheAlleObjekte();
        k->Zeichne(0);
        const CXZnEbene* e = dienste.pZeichnen->FindeEbene(500, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(6000, false) : nullptr;
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->Objekte.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i)
        {
            EXPECT_EQ(l->Objekte[i]->ucFarbe1, 249) << i;
            EXPECT_EQ(l->Objekte[i]->ucFarbe2, f.fuellung[i]) << i;
        }
    }
}

TEST_F(CXMobGeoZeichnenTest, ASwitchedPartIsDrawnInItsNewColour)
{
    auto k = Koerper();
    NenneTeil(*k, "Tank");
    NenneTeil(*k, "Hulle");
    // The part is named "Tank", yet switching "TANK" still recolours it. The expected list shows
    // the switched part first at 248/248 and the other keeping 10/20.
    k->SchalteTeil(CXString("TANK"), 248);
    k->SchrittGeo(0, 1);
    ASSERT_EQ(Gezeichnet(*k), 2);
    std::vector<std::pair<int, int>> farben;
    const CXZnEbene* e = dienste.pZeichnen->FindeEbene(400, false);
    const CXZnLayer* l = e != nullptr ? e->FindeLayer(1003, false) : nullptr;
    ASSERT_NE(l, nullptr);
    for (const CXZnObjekt* o : l->Objekte)
        farben.emplace_back(o->ucFarbe1, o->ucFarbe2);
    const std::vector<std::pair<int, int>> erwartet{{248, 248}, {10, 20}};
    EXPECT_EQ(farben, erwartet);
}

TEST_F(CXMobGeoZeichnenTest, MembersStandBehindAnOwnerDrawnAsAPixel)
{
    auto herr = Koerper();
    auto glied = Koerper();
    herr->ErzeugeKoppelung();
    // The member's count follows the owner's shape kind, not its own. With the owner at kind 2 the
    // member adds nothing. With the owner at kind 1 it adds one object, even though the member
    // itself is at kind 2.
    herr->KoppleAn(glied.get(), 0, 0, 0, 0, 0, 1.0);
    glied->lFormArt = 1;
    herr->lFormArt = 2;
    EXPECT_EQ(Gezeichnet(*glied), 0);
    herr->lFormArt = 1;
    glied->lFormArt = 2;
    EXPECT_EQ(Gezeichnet(*glied), 1) << "the owner's shape kind counts";
}

} // namespace
