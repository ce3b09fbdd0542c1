// The textured drawing path end to end: a display list built with the
// textured switch set draws every primitive kind through library shapes,
// texts and sprites; the frame read back from the window shows them where
// they belong.

#include "foundation/CXPunkt.h"
#include "foundation/Global.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXString.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "support/TestAnzeige.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <unistd.h>

namespace
{
constexpr double kPi = 3.14159265358979323846;

class CXZeichnenDisplayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        char muster[] = "/tmp/yp_texturpfad_XXXXXX";
        ASSERT_NE(mkdtemp(muster), nullptr);
        ordner = muster;
        ASSERT_NE(getcwd(alt, sizeof alt), nullptr);
        ASSERT_EQ(chdir(ordner.c_str()), 0);
        ASSERT_EQ(std::system("mkdir -p Texturen Fonts"), 0);
        // A free font under the names the window loads.
        const char* schrift = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
        ASSERT_EQ(access(schrift, R_OK), 0) << "fonts-dejavu-core is needed";
        ASSERT_EQ(
            std::system(
                (std::string("cp ") + schrift + " Fonts/courbd.ttf && cp " + schrift + " Fonts/arial.ttf").c_str()),
            0);
        altSchalter = gbTexturModus;
    }
    void TearDown() override
    {
        gbTexturModus = altSchalter;
        ASSERT_EQ(chdir(alt), 0);
        std::system(("rm -rf " + ordner).c_str());
    }

    std::string ordner;
    char alt[4096] = {};
    unsigned char altSchalter = 0;
};

// Pixels of colour c in the box [x0, x1) x [y0, y1).
int Zaehle(const sf::Image& b, int x0, int y0, int x1, int y1, sf::Color c)
{
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += b.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == c;
    return n;
}

// Leftmost and rightmost column holding colour c in the box.
std::pair<int, int> Spalten(const sf::Image& b, int x0, int y0, int x1, int y1, sf::Color c)
{
    int l = x1, r = -1;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (b.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == c)
            {
                l = std::min(l, x);
                r = std::max(r, x);
            }
    return {l, r};
}

std::string Text(sf::Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}
} // namespace

TEST_F(CXZeichnenDisplayTest, EveryPrimitiveKindIsDrawnThroughShapesTextsAndSprites)
{
    // Pictures of the catalogue: the pixel sheet with one marked cell, and an
    // asteroid stored as png where the catalogue names a jpg.
    const sf::Color kMagenta(250, 0, 250), kGruen(0, 250, 0), kBlau(0, 0, 250);
    {
        sf::Image p1;
        p1.create(128, 128, sf::Color(10, 10, 10));
        for (unsigned y = 18; y < 35; ++y)
            for (unsigned x = 36; x < 53; ++x)
                p1.setPixel(x, y, kMagenta);
        ASSERT_TRUE(p1.saveToFile("Texturen/$Pixel1$.png"));
        sf::Image a;
        a.create(40, 40, kGruen);
        ASSERT_TRUE(a.saveToFile("Texturen/_RAsteroid1_.png"));
    }

    gbTexturModus = 1;
    sf::RenderWindow rw;
    CXSfmlWindow w(&rw, "YphorinBS", 0);
    ASSERT_TRUE(rw.isOpen());
    ASSERT_NE(w.pSchriftCourbd, nullptr);
    ASSERT_GE(w.lBreite, 1600);
    ASSERT_GE(w.lHoehe, 1000);
    CXZeichnen z(&w, gbTexturModus == 1);
    ASSERT_FALSE(z.IstPixelModus());
    ASSERT_NE(z.pSprite, nullptr);
    ASSERT_NE(z.pSprite->FindeEintrag(CXString("RAsteroid1")), nullptr);
    ASSERT_EQ(z.pSprite->FindeEintrag(CXString("RAsteroid2")), nullptr);

    const CXPalettenEintrag* pal = w.GibPalette();
    auto F = [&](int i) { return pal[i].GibFarbe(); };
    // Colours of the primitives: opaque, distinct, not the clear colour.
    const int kPix = 100, kKreis = 124, kBogen = 181, kLinie = 213, kDoppel = 227, kFaecherRand = 245, kFaecher = 200,
              kText = 170, kText2 = 139, kRechtRand = 94, kRecht = 118, kDreiRand = 112, kDrei = 155, kSechs = 173,
              kEllipse = 197;
    const int alle[] = {kPix,       kKreis, kBogen,    kLinie, kDoppel, kFaecherRand, kFaecher, kText, kText2,
                        kRechtRand, kRecht, kDreiRand, kDrei,  kSechs,  kEllipse,     237,      253,   255};
    std::set<std::string> verschieden;
    for (int i : alle)
    {
        ASSERT_EQ(F(i).a, 255) << i;
        ASSERT_NE(F(i), w.GibLoeschFarbe()) << i;
        verschieden.insert(Text(F(i)));
    }
    ASSERT_EQ(verschieden.size(), std::size(alle));
    ASSERT_EQ(F(4), sf::Color::White);

    // --- the display list ---
    ASSERT_TRUE(z.FuegePixelHinzu(20, 0, 1, 0, CXPkt(50, 50), kPix));
    ASSERT_TRUE(z.FuegeKreisHinzu(20, 0, 1, CXPkt(200, 200), 40.0, kKreis, kKreis, 0));
    ASSERT_TRUE(z.FuegeBogenHinzu(20, 0, 1, CXPkt(200, 500), 40.0, 0.0, kPi, kBogen, 2, 0));
    ASSERT_TRUE(z.FuegeLinieHinzu(20, 0, 1, CXPkt(100, 700), CXPkt(300, 700), kLinie, 2, 0));
    ASSERT_TRUE(z.FuegeDoppelLinieHinzu(20, 0, 1, CXPunkt(100.0, 800.0), CXPunkt(300.0, 800.0), 10, kDoppel, 2, 0));
    {
        auto* faecher =
            new std::list<CXPunkt*>{new CXPunkt(500.0, 500.0), new CXPunkt(450.0, 450.0), new CXPunkt(550.0, 450.0),
                                    new CXPunkt(550.0, 550.0), new CXPunkt(450.0, 550.0), new CXPunkt(450.0, 450.0)};
        ASSERT_TRUE(z.FuegePLinieAusListeHinzu(20, 0, 1, false, 1, faecher, kFaecherRand, kFaecher, 0));
    }
    // A textured quad: the asteroid picture mapped onto (700,450)-(800,550).
    CXPkListe quad(5);
    for (const auto& [x, y] : {std::pair{700.0, 450.0}, {800.0, 450.0}, {800.0, 550.0}, {700.0, 550.0}})
        quad.HaengeKopieAn(CXPunkt(x, y));
    SpriteAuftrag auftrag;
    auftrag.pTextur = z.pSprite->FindeEintrag(CXString("RAsteroid1"))->pTextur;
    TexturRechteck ganz;
    ganz.lBreite = 40;
    ganz.lHoehe = 40;
    auftrag.SetzeRechteck(&ganz);
    ASSERT_TRUE(z.FuegePLinieHinzu(20, 0, 1, true, quad, &auftrag, 4, 4, 0));

    // A textured strip without width has nothing to map: it is drawn plain.
    CXPkListe senkrecht(0);
    senkrecht.HaengeKopieAn(CXPunkt(1700.0, 400.0));
    senkrecht.HaengeKopieAn(CXPunkt(1700.0, 500.0));
    ASSERT_TRUE(z.FuegePLinieHinzu(20, 0, 1, true, senkrecht, &auftrag, kLinie, 3, 0));

    ASSERT_TRUE(z.FuegeTextHinzu(20, 0, 1, CXString("HALLO"), CXString("LO"), CXPkt(800, 300), 40, kText, 3));
    CXString zweifarbig;
    zweifarbig.Format("III\f(%d)III", kText2);
    ASSERT_TRUE(z.FuegeTextHinzu(20, 0, 1, zweifarbig, CXString("LO"), CXPkt(800, 900), 40, kText, 3));
    ASSERT_TRUE(z.FuegeRechtEckHinzu(20, 0, 1, CXPkt(400, 100), CXPkt(500, 180), kRechtRand, kRecht, 0, 0, 0));
    ASSERT_TRUE(z.FuegeDreiEckHinzu(20, 0, 1, CXPkt(600, 100), CXPkt(700, 100), CXPkt(600, 200), kDreiRand, kDrei));
    // Level 400 sub-layer 1003: outline 253, fill its colour 2 (237).
    ASSERT_TRUE(z.FuegeGSDreiEckHinzu(400, 1003, 1, CXPkt(900, 100), 60, 2));

    CXZnEbene* pEbene = z.FindeEbene(20, true);
    CXZnLayer* pLayer = pEbene->FindeLayer(0, true);
    ASSERT_TRUE(pLayer->FuegeSechsEckHinzu(false, pal, 1, CXPkt(1100, 150), 50.0, kSechs, kSechs));
    z.ZaehleHinzu(pEbene);
    ASSERT_TRUE(pLayer->FuegeEllipseHinzu(false, pal, 1, 2, CXPkt(1300, 150), 60.0, 40.0, 30.0, 0.0, 36, 1));
    z.ZaehleHinzu(pEbene);
    // The axis-aligned ellipse has no add operation; its textured form is
    // drawn into the sub-layer's collection directly.
    ASSERT_TRUE(z.pMalen->FormEllipse(pLayer->TexturSammlung(), kEllipse, kEllipse, 0, CXPkt(1500, 150), 60, 30));

    SpriteAuftrag bild;
    bild.sName = "RAsteroid1";
    EXPECT_EQ(z.FuegeSpriteBildHinzu(400, 1003, 11, bild, nullptr, CXPunkt(1000.0, 600.0), 20.0, 1.0, 0.0, 4), 11u);
    EXPECT_EQ(z.FuegePixelSpriteHinzu(400, 1003, 12, 10, CXPunkt(1200.0, 600.0), 40.0, 0.0, 4), 12u);
    sf::Texture blau;
    {
        sf::Image b;
        b.create(20, 20, kBlau);
        ASSERT_TRUE(blau.loadFromImage(b));
    }
    EXPECT_EQ(z.FuegeSpriteHinzu(400, 1003, 13, SpriteAuftrag(), &blau, CXPunkt(1400.0, 600.0), 10.0, 1.0, 0.0, 4),
              13u);
    EXPECT_EQ(z.pSprite->AnzahlInstanzen(), 3);

    ASSERT_TRUE(z.Zeichne());

    sf::Texture t;
    ASSERT_TRUE(t.create(rw.getSize().x, rw.getSize().y));
    t.update(rw);
    const sf::Image b = t.copyToImage();
    const sf::Color hg = w.GibLoeschFarbe();
    auto P = [&](int x, int y) { return b.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)); };

    EXPECT_EQ(P(10, 1150), hg);
    // Pixel.
    EXPECT_EQ(P(50, 50), F(kPix));
    EXPECT_EQ(P(51, 50), hg);
    // Circle: filled, border inside the radius.
    EXPECT_EQ(P(200, 200), F(kKreis));
    EXPECT_EQ(P(200, 163), F(kKreis));
    EXPECT_EQ(P(200, 245), hg);
    // Arc (pixel rasteriser): the lower half of the circle of radius 40.
    EXPECT_GT(Zaehle(b, 195, 535, 206, 546, F(kBogen)), 0);
    EXPECT_EQ(Zaehle(b, 150, 450, 250, 495, F(kBogen)), 0);
    // Line and double line.
    EXPECT_EQ(P(200, 700), F(kLinie));
    EXPECT_EQ(P(200, 795), F(kDoppel));
    EXPECT_EQ(P(200, 805), F(kDoppel));
    EXPECT_EQ(P(200, 800), hg);
    // Fan: fill inside, outline on the rim, nothing outside.
    EXPECT_EQ(P(500, 500), F(kFaecher));
    EXPECT_GT(Zaehle(b, 440, 440, 560, 460, F(kFaecherRand)), 50);
    EXPECT_EQ(P(580, 500), hg);
    // Textured quad shows the picture.
    EXPECT_EQ(P(750, 500), kGruen);
    EXPECT_EQ(P(720, 470), kGruen);
    EXPECT_EQ(P(820, 500), hg);
    EXPECT_EQ(P(1700, 450), F(kLinie));
    // Text in the TrueType font: letters in the box below the top-left point.
    EXPECT_GT(Zaehle(b, 790, 280, 1300, 360, F(kText)), 300);
    EXPECT_EQ(Zaehle(b, 790, 360, 1300, 420, F(kText)), 0);
    // The colour escape: the second segment in its palette colour, to the right.
    const auto [l1, r1] = Spalten(b, 790, 880, 1300, 960, F(kText));
    const auto [l2, r2] = Spalten(b, 790, 880, 1300, 960, F(kText2));
    ASSERT_GE(r1, l1);
    ASSERT_GE(r2, l2);
    EXPECT_LT(r1, l2);
    EXPECT_GE(l1, 800);
    // Rectangle: one-pixel border inside, fill within.
    EXPECT_EQ(P(450, 140), F(kRecht));
    EXPECT_EQ(P(400, 140), F(kRechtRand));
    EXPECT_EQ(P(499, 140), F(kRechtRand));
    EXPECT_EQ(P(500, 140), hg);
    // Triangle.
    EXPECT_EQ(P(620, 120), F(kDrei));
    EXPECT_EQ(P(690, 190), hg);
    // Equilateral triangle: its centre lies 40 from the apex in direction 2 rad.
    EXPECT_EQ(P(static_cast<int>(900 + 40 * std::cos(2.0)), static_cast<int>(100 + 40 * std::sin(2.0))), F(237));
    EXPECT_GT(Zaehle(b, 830, 60, 970, 200, F(253)), 20);
    // Hexagon.
    EXPECT_EQ(P(1100, 150), F(kSechs));
    EXPECT_EQ(P(1145, 150), F(kSechs)); // corner at 0 degrees
    EXPECT_EQ(P(1100, 198), hg); // flat side at 43.3
    // Ellipse by centre (pixel marks, colour 255) and the axis-aligned ellipse shape.
    EXPECT_GT(Zaehle(b, 1220, 90, 1380, 210, F(255)), 10);
    EXPECT_EQ(P(1500, 150), F(kEllipse));
    EXPECT_EQ(P(1555, 150), F(kEllipse));
    EXPECT_EQ(P(1500, 185), hg);
    // Sprites: the catalogue picture (40 px, centred), the marked cell of the
    // pixel sheet (scaled up) and the given texture (20 px).
    EXPECT_EQ(P(1000, 600), kGruen);
    EXPECT_EQ(P(1018, 600), kGruen);
    EXPECT_EQ(P(1025, 600), hg);
    EXPECT_EQ(P(1200, 600), kMagenta);
    EXPECT_EQ(P(1230, 600), kMagenta);
    EXPECT_EQ(P(1250, 600), hg);
    EXPECT_EQ(P(1400, 600), kBlau);
    EXPECT_EQ(P(1412, 600), hg);

    // The next frame draws nothing of this one but the sprites it marks again.
    ASSERT_TRUE(z.Zeichne());
    t.update(rw);
    const sf::Image b2 = t.copyToImage();
    EXPECT_EQ(b2.getPixel(200, 200), hg);
    EXPECT_EQ(b2.getPixel(1000, 600), hg);
}
