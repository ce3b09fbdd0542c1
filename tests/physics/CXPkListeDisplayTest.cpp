// Texture choice of an outline on the textured path: needs textures, so it
// runs with the test display. The body reaches the catalogue and the random
// pool only through its area's services, here a stand-in without a world.

#include "foundation/CXPkListe.h"
#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXMobGeo.h"
#include "support/TempOrdner.h"
#include "support/TestAnzeige.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace
{

// The same seed feeds the services' random pool and the test's own pool, so the expected offsets
// can be recomputed.
constexpr std::uint32_t kSaat = 4711;

// Services with a display list and a random pool only.
class TestDienste : public CXAreaDienste
{
public:
    CXZufall* GibZufall() const override { return pZufall.get(); }
    CXZeichnen* GibZeichnen() const override { return pZeichnen.get(); }
    CXKrachVrw* GibKrach() const override { return nullptr; }
    CXInfo* GibInfo() const override { return nullptr; }
    // Returns the given default text, ignoring the key.
    CXString Text(const CXString&, const CXString& sVorgabe) const override { return sVorgabe; }
    std::uint32_t GibWeltTakt() const override { return 0; }
    bool IstPausiert() const override { return false; }

    std::unique_ptr<CXSfmlWindow> pFenster;
    std::unique_ptr<CXZeichnen> pZeichnen;
    std::unique_ptr<CXZufall> pZufall;
};

class CXPkListeDisplayTest : public ::testing::Test
{
protected:
    // The window is created before CXZeichnen, which receives its pointer. The area is then linked
    // to the services and the body to the area, so WaehleTextur can reach the catalogue and the
    // random pool.
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        std::filesystem::create_directory("Texturen");
        dienste.pFenster = std::make_unique<CXSfmlWindow>(800, 600);
        dienste.pZeichnen = std::make_unique<CXZeichnen>(dienste.pFenster.get(), false);
        dienste.pZufall = std::make_unique<CXZufall>(kSaat);
        area.pDienste = &dienste;
        koerper.pArea = &area;
        // An outline 50 wide and 30 high.
        for (auto [x, y] : {std::pair{10.0, 20.0}, {60.0, 20.0}, {60.0, 50.0}, {10.0, 50.0}})
            liste.HaengeAn(new CXPunkt(x, y));
    }

    // Writes a red PNG of each given size into Texturen and loads it into a fresh CXSprite
    // catalogue under its name.
    void Katalog(std::initializer_list<std::pair<const char*, sf::Vector2u>> bilder)
    {
        dienste.pZeichnen->pSprite = new CXSprite();
        for (auto [name, groesse] : bilder)
        {
            sf::Image b;
            b.create(groesse.x, groesse.y, sf::Color::Red);
            ASSERT_TRUE(b.saveToFile(std::string("Texturen/") + name + ".png"));
            ASSERT_TRUE(dienste.pZeichnen->pSprite->LadeTextur(name, CXString(name) + ".png", nullptr));
        }
    }

    sf::Context kontext;
    TempOrdner ordner{true, "yp_textur"};
    TestDienste dienste;
    CXYphorinArea area;
    CXMobGeo koerper;
    CXPkListe liste;
};

// The rectangle keeps the outline's 50×30 size. Its left edge is trunc((W−50)·r1) and its top edge
// trunc((H−30)·r2). For RKomet, 200×100, with r1 = 0.3, the left edge is trunc(150·0.3) = 45.
// sTextur and every point keep the requested name, even when another texture was used.
TEST_F(CXPkListeDisplayTest, CutsARandomPartOfTheFoundTexture)
{
    Katalog({{"RKomet", {200, 100}}, {"RStandardAsteroid", {64, 64}}});
    struct Fall
    {
        const char* bild;
        double W, H;
    };
    const Fall faelle[] = {
        {"RKomet", 200, 100}, // a name with R is looked up as it is
        {"XKomet", 200, 100}, // another first letter becomes R
        {"Qunbekannt", 64, 64}, // not found: the standard asteroid
        {"RStandardAsteroid", 64, 64},
    };
    // Stays in step only if each WaehleTextur draws exactly two values from the pool, first for
    // the left edge, then for the top edge.
    CXZufall erwartet(kSaat);
    for (const Fall& f : faelle)
    {
        koerper.sBild = f.bild;
        liste.WaehleTextur(&koerper);
        const double r1 = erwartet.Wert(0, 0.5), r2 = erwartet.Wert(0, 0.5);
        ASSERT_NE(liste.pTexturRechteck, nullptr) << f.bild;
        EXPECT_EQ(liste.bTextur, 1);
        EXPECT_EQ(liste.sTextur, f.bild);
        for (CXPunkt* p : *liste.Liste())
            EXPECT_EQ(p->sName, f.bild);
        EXPECT_EQ(liste.pTexturRechteck->lBreite, 50) << f.bild;
        EXPECT_EQ(liste.pTexturRechteck->lHoehe, 30);
        EXPECT_EQ(liste.pTexturRechteck->lLinks, static_cast<int>(std::trunc((f.W - 50) * r1))) << f.bild;
        EXPECT_EQ(liste.pTexturRechteck->lOben, static_cast<int>(std::trunc((f.H - 30) * r2)));
        // Draws are at most 0.5, so the left edge is at most half the horizontal slack.
        EXPECT_LE(liste.pTexturRechteck->lLinks, (f.W - 50) / 2);
    }
}

// The 20×10 texture is smaller than the outline, so the rectangle shrinks to the texture and has
// no room to shift.
TEST_F(CXPkListeDisplayTest, RectangleNoLargerThanTheTexture)
{
    Katalog({{"RKlein", {20, 10}}});
    koerper.sBild = "RKlein";
    liste.WaehleTextur(&koerper);
    ASSERT_NE(liste.pTexturRechteck, nullptr);
    EXPECT_EQ(liste.pTexturRechteck->lBreite, 20);
    EXPECT_EQ(liste.pTexturRechteck->lHoehe, 10);
    EXPECT_EQ(liste.pTexturRechteck->lLinks, 0);
    EXPECT_EQ(liste.pTexturRechteck->lOben, 0);
}

// Without a catalogue, or when neither the R-name nor the standard asteroid is loaded, only the
// name is recorded and no rectangle is made; a null body leaves bTextur at 0.
TEST_F(CXPkListeDisplayTest, NamesOnlyWithoutCatalogueOrPicture)
{
    koerper.sBild = "RKomet";
    liste.WaehleTextur(&koerper); // no catalogue
    EXPECT_EQ(liste.bTextur, 1);
    EXPECT_EQ(liste.sTextur, "RKomet");
    EXPECT_EQ(liste.pTexturRechteck, nullptr);

    Katalog({{"RAnderes", {64, 64}}});
    koerper.sBild = "Xnichts"; // neither "Rnichts" nor the standard asteroid
    liste.WaehleTextur(&koerper);
    EXPECT_EQ(liste.sTextur, "Xnichts");
    EXPECT_EQ(liste.pTexturRechteck, nullptr);

    CXPkListe unberuehrt;
    unberuehrt.WaehleTextur(nullptr);
    EXPECT_EQ(unberuehrt.bTextur, 0);
}

} // namespace
