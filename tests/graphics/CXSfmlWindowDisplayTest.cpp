#include "graphics/CXSfmlWindow.h"

#include "foundation/CXCursor.h"
#include "graphics/CXFarbTab.h"

#include "support/TempOrdner.h"
#include "support/TestAnzeige.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

namespace
{
// Runs each test in a fresh working folder with the picture folders.
class CXSfmlWindowDisplayTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        ASSERT_EQ(std::system("mkdir -p FilmUndBild/HgBilder FilmUndBild/VgBilder"), 0);
    }

    // A picture w x h in one colour; pixel (0, 0) in the second colour.
    static void Bild(const std::string& pfad, unsigned w, unsigned h, sf::Color farbe,
                     sf::Color ecke = sf::Color::Transparent)
    {
        sf::Image bild;
        bild.create(w, h, farbe);
        if (ecke != sf::Color::Transparent)
            bild.setPixel(0, 0, ecke);
        ASSERT_TRUE(bild.saveToFile(pfad)) << pfad;
    }

    static sf::Color Pixel(sf::RenderWindow& fenster, unsigned x, unsigned y)
    {
        sf::Texture t;
        t.create(fenster.getSize().x, fenster.getSize().y);
        t.update(fenster);
        return t.copyToImage().getPixel(x, y);
    }

    TempOrdner ordner{true, "yp_fenster"};
};

std::string Farbe(sf::Color c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}
}

TEST_F(CXSfmlWindowDisplayTest, CreationFullScreenAtScreenSize)
{
    sf::RenderWindow rw;
    CXSfmlWindow w(&rw, "YphorinBS", 0);
    ASSERT_TRUE(rw.isOpen());
    const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
    EXPECT_EQ(w.lBildschirmBreite, static_cast<int>(desktop.width));
    EXPECT_EQ(w.lBildschirmHoehe, static_cast<int>(desktop.height));
    EXPECT_EQ(w.lBreite, static_cast<int>(rw.getSize().x));
    EXPECT_EQ(w.lHoehe, static_cast<int>(rw.getSize().y));
    EXPECT_EQ(w.lBreite, static_cast<int>(desktop.width));
    EXPECT_EQ(w.pkGroesse.lX, w.lBreite);
    EXPECT_DOUBLE_EQ(w.pkMitte.dY, w.lHoehe * 0.5);
    EXPECT_DOUBLE_EQ(w.dKurzSeite6, std::min(w.lBreite, w.lHoehe) / 6.0);
    EXPECT_EQ(w.sTitel, "YphorinBS");
    EXPECT_EQ(w.sModus, "Sfml");
    EXPECT_EQ(w.bVollbild, 1);
    EXPECT_EQ(w.bZeichnen, 1);
    EXPECT_EQ(w.bFokus, 0);
    EXPECT_EQ(w.bHgBildEinpassen, 1);
    EXPECT_EQ(w.pkBezugsGroesse.lX, -1);
    EXPECT_EQ(w.pFenster, &rw);
    ASSERT_NE(w.pCursor, nullptr);
    EXPECT_NE(w.pCursor->Handle(), nullptr);
    ASSERT_NE(w.pFarbTab, nullptr);
    EXPECT_EQ(w.tabDunkel[218].bGruen, 74);
    // No font folder here: both fonts are missing.
    EXPECT_EQ(w.pSchriftArial, nullptr);
    EXPECT_EQ(w.pSchriftCourbd, nullptr);
    // Frames begin and end on the real window.
    w.BeginneBild();
    w.BeendeBild();
    EXPECT_EQ(w.lBildZaehler, 1u);
    w.lBildZaehler = 4294967295u;
    w.BeginneBild();
    EXPECT_EQ(w.lBildZaehler, 0u);
}

TEST_F(CXSfmlWindowDisplayTest, EmptyTitleAndFonts)
{
    const char* dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    if (!std::ifstream(dejavu).good())
        GTEST_SKIP() << "no TrueType font to stand in";
    ASSERT_EQ(std::system((std::string("mkdir -p Fonts && cp ") + dejavu + " Fonts/arial.ttf").c_str()), 0);
    {
        std::ofstream("Fonts/courbd.ttf") << "no font";
    } // present but unreadable
    sf::RenderWindow rw;
    CXSfmlWindow w(&rw, "", 0);
    EXPECT_EQ(w.sTitel, "SFML-ZEICHNEN4-TEST");
    EXPECT_NE(w.pSchriftArial, nullptr);
    EXPECT_EQ(w.pSchriftCourbd, nullptr);
}

TEST_F(CXSfmlWindowDisplayTest, NullRenderWindowGivesBareWrapper)
{
    CXSfmlWindow w(nullptr, "x", 1);
    EXPECT_EQ(w.pCursor, nullptr);
    EXPECT_EQ(w.pFarbTab, nullptr);
    EXPECT_EQ(w.lBreite, 0);
    EXPECT_EQ(w.tabDunkel[5].bBlau, 0);
    w.BeginneBild();
    w.BeendeBild();
}

TEST_F(CXSfmlWindowDisplayTest, ClearColourByFocusAndLightSwitch)
{
    sf::RenderWindow rw;
    CXSfmlWindow w(&rw, "YphorinBS", 0);
    struct Fall
    {
        std::uint8_t fokus, hell, grau;
    } const faelle[] = {{1, 0, 0}, {0, 0, 64}, {1, 1, 252}, {0, 1, 188}, {2, 0, 64}};
    for (const Fall& f : faelle)
    {
        w.bFokus = f.fokus;
        w.bHell = f.hell;
        const sf::Color erwartet(f.grau, f.grau, f.grau, 255);
        EXPECT_EQ(w.GibLoeschFarbe(), erwartet);
        // The clear reaches the window when it is due: here, before reading.
        w.LoescheFenster();
        w.Loesche();
        EXPECT_EQ(Farbe(Pixel(rw, 5, 5)), Farbe(erwartet)) << "focus " << int(f.fokus) << " light " << int(f.hell);
        EXPECT_EQ(Farbe(Pixel(rw, w.lBreite - 1, w.lHoehe - 1)), Farbe(erwartet));
    }
}

TEST_F(CXSfmlWindowDisplayTest, SizeSuffixByAspectRatio)
{
    // Each size variant has its own size, the plain file another.
    Bild("FilmUndBild/HgBilder/_HgBild__1920_1200.png", 16, 10, sf::Color::Red);
    Bild("FilmUndBild/HgBilder/_HgBild__1280_1024.png", 5, 4, sf::Color::Red);
    Bild("FilmUndBild/HgBilder/_HgBild__1600_1200.png", 4, 3, sf::Color::Red);
    Bild("FilmUndBild/HgBilder/_HgBild_.png", 7, 7, sf::Color::Red);
    Bild("FilmUndBild/VgBilder/_HgBild_.png", 9, 9, sf::Color::Red);
    struct Fall
    {
        int breite, hoehe;
        unsigned bildBreite;
    } const faelle[] = {{1920, 1200, 16}, {1280, 1024, 5}, {1600, 1200, 4}, {1440, 900, 16}, {1024, 768, 4}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.breite << " x " << f.hoehe);
        CXSfmlWindow w(f.breite, f.hoehe);
        ASSERT_TRUE(w.LadeBild(true, "_HgBild_.png", false, false));
        ASSERT_NE(w.bildHg.pBild, nullptr);
        EXPECT_EQ(w.bildHg.pBild->getSize().x, f.bildBreite);
        // The foreground folder has only the plain file.
        ASSERT_TRUE(w.LadeBild(false, "_HgBild_.png", false, false));
        EXPECT_EQ(w.bildVg.pBild->getSize().x, 9u);
    }
    // Without the size variant the plain file is taken.
    ASSERT_EQ(std::remove("FilmUndBild/HgBilder/_HgBild__1920_1200.png"), 0);
    CXSfmlWindow w(1920, 1200);
    ASSERT_TRUE(w.LadeBild(true, "_HgBild_.png", false, false));
    EXPECT_EQ(w.bildHg.pBild->getSize().x, 7u);
}

TEST_F(CXSfmlWindowDisplayTest, DescriptionTintAndMask)
{
    const sf::Color grau(192, 192, 192);
    Bild("FilmUndBild/VgBilder/_VgBild_.png", 4, 4, sf::Color::Blue, grau);
    Bild("FilmUndBild/VgBilder/Abcd.png", 2, 2, sf::Color::Blue, grau);
    Bild("FilmUndBild/VgBilder/Bar|X.png", 3, 3, sf::Color::Blue);
    Bild("FilmUndBild/VgBilder/|X.png", 3, 3, sf::Color::Blue, grau);
    struct Fall
    {
        const char* spezifikation;
        bool geladen;
        sf::Color tonung; // the sprite's colour
        sf::Color ecke; // pixel (0, 0) of the image after masking
    } const faelle[] = {
        {"_VgBild_.png|255,255,255,255,192,192,192", true, sf::Color::White, sf::Color(192, 192, 192, 0)},
        {"_VgBild_.png", true, sf::Color::White, grau},
        {"_VgBild_.png|X", true, sf::Color::White, grau},
        {"_VgBild_.png|x10,20,30,40,192,192,192", true, sf::Color::White, sf::Color(192, 192, 192, 0)},
        {"_VgBild_.png|10,20,30,40", true, sf::Color(10, 20, 30, 40), grau},
        {"_VgBild_.png|10, 20, 30, 40, 192, 192, 192", true, sf::Color(10, 20, 30, 40), sf::Color(192, 192, 192, 0)},
        {"_VgBild_.png|1,2,3,4,0,192,192", true, sf::Color(1, 2, 3, 4), grau}, // mask red 0: not applied
        {"_VgBild_.png|1,2,3,4,192,192,191", true, sf::Color(1, 2, 3, 4), grau}, // other colour: nothing masked
        {"_VgBild_.png|", true, sf::Color::White, grau},
        {"AbcdXpng|X", true, sf::Color::White, grau}, // no dot before the extension: "Abcd" + ".png"
        {"|X.png", true, sf::Color::White, grau}, // a bar at 0 is part of the name
        {"Fehlt.png|1,2,3,4", false, sf::Color::White, grau},
        {"", false, sf::Color::White, grau},
    };
    CXSfmlWindow w(1920, 1200);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.spezifikation);
        w.bVgBildAn = 1;
        const bool geladen = w.LadeBild(false, f.spezifikation, true, false);
        EXPECT_EQ(w.bVgBildAn, 0); // the slot is freed first; the caller sets the switch
        ASSERT_EQ(geladen, f.geladen);
        if (!geladen)
        {
            EXPECT_EQ(w.bildVg.pBild, nullptr);
            EXPECT_EQ(w.bildVg.pSprite, nullptr);
            EXPECT_EQ(w.bildVg.pTextur, nullptr);
            continue;
        }
        ASSERT_NE(w.bildVg.pSprite, nullptr);
        EXPECT_EQ(Farbe(w.bildVg.pSprite->getColor()), Farbe(f.tonung));
        EXPECT_EQ(Farbe(w.bildVg.pBild->getPixel(0, 0)), Farbe(f.ecke));
        EXPECT_EQ(w.bildVg.pSprite->getTexture(), w.bildVg.pTextur);
    }
    // A bar after the first character always starts the numbers: "Bar|X.png"
    // names the file "Bar", whose base name is empty.
    EXPECT_FALSE(w.LadeBild(false, "Bar|X.png", true, false));
}

TEST_F(CXSfmlWindowDisplayTest, FitCoversAndCentres)
{
    Bild("FilmUndBild/HgBilder/Breit.png", 100, 50, sf::Color::Green);
    CXSfmlWindow w(1920, 1200);
    ASSERT_TRUE(w.LadeBild(true, "Breit.png", true, false));
    // sx = 19.2, sy = 24: scale 24, origin ((24 - 19.2) * 50 / 24, 0) = (10, 0).
    EXPECT_FLOAT_EQ(w.bildHg.pSprite->getScale().x, 24.0f);
    EXPECT_FLOAT_EQ(w.bildHg.pSprite->getScale().y, 24.0f);
    EXPECT_NEAR(w.bildHg.pSprite->getOrigin().x, 10.0f, 1e-4);
    EXPECT_NEAR(w.bildHg.pSprite->getOrigin().y, 0.0f, 1e-4);
    ASSERT_TRUE(w.LadeBild(true, "Breit.png", false, false));
    EXPECT_FLOAT_EQ(w.bildHg.pSprite->getScale().x, 1.0f);
    EXPECT_FLOAT_EQ(w.bildHg.pSprite->getOrigin().x, 0.0f);
    // The full-screen slot is separate from the background slot.
    ASSERT_TRUE(w.LadeBild(true, "Breit.png", true, true));
    EXPECT_NE(w.bildSchirm.pSprite, nullptr);
    EXPECT_NE(w.bildHg.pSprite, nullptr);
    w.GibSchirmBildFrei();
    EXPECT_EQ(w.bildSchirm.pSprite, nullptr);
    EXPECT_NE(w.bildHg.pSprite, nullptr);
}

TEST_F(CXSfmlWindowDisplayTest, SwitchesAndFrameDrawing)
{
    sf::RenderWindow rw;
    CXSfmlWindow w(&rw, "YphorinBS", 0);
    w.bFokus = 1;
    Bild("FilmUndBild/HgBilder/Hg.png", 8, 8, sf::Color(0, 0, 200));
    Bild("FilmUndBild/VgBilder/Vg.png", 8, 8, sf::Color(200, 0, 0), sf::Color(1, 1, 1));

    // Empty descriptions free the pictures.
    EXPECT_FALSE(w.SchalteHgBild(false));
    EXPECT_EQ(w.bHgBildEinpassen, 0);
    EXPECT_FALSE(w.SchalteVgBild(true));

    // A switched-on picture is loaded by the next frame; a missing one is tried again.
    w.sHgBild = "Fehlt.png";
    w.bHgBildAn = 1;
    w.BeginneBild();
    EXPECT_EQ(w.bHgBildAn, 1);
    EXPECT_EQ(w.bildHg.pSprite, nullptr);
    w.Loesche();
    EXPECT_EQ(Farbe(Pixel(rw, 10, 10)), Farbe(sf::Color::Black));

    w.sHgBild = "Hg.png";
    w.BeginneBild();
    EXPECT_EQ(w.bHgBildAn, 1);
    ASSERT_NE(w.bildHg.pSprite, nullptr);
    EXPECT_EQ(w.bHgBildEinpassen, 0); // SchalteHgBild took the stored fit flag
    // Unfitted: an 8 x 8 picture at the top left.
    EXPECT_EQ(Farbe(Pixel(rw, 3, 3)), Farbe(sf::Color(0, 0, 200)));
    EXPECT_EQ(Farbe(Pixel(rw, 20, 20)), Farbe(sf::Color::Black));

    // The foreground picture is loaded fitted when the frame ends: 8 x 8 on
    // the full screen scales by the larger of the two ratios.
    w.sVgBild = "Vg.png|255,255,255,255,1,1,1";
    w.bVgBildAn = 1;
    w.BeendeBild();
    EXPECT_EQ(w.bVgBildAn, 1);
    ASSERT_NE(w.bildVg.pSprite, nullptr);
    EXPECT_FLOAT_EQ(w.bildVg.pSprite->getScale().x, std::max(w.lBreite, w.lHoehe) / 8.0f);
    EXPECT_EQ(w.bildVg.pBild->getPixel(0, 0).a, 0);

    // Freeing clears the switch; the next frame then draws without the picture.
    w.GibHgBildFrei();
    EXPECT_EQ(w.bHgBildAn, 0);
    EXPECT_EQ(w.bildHg.pSprite, nullptr);
    w.BeginneBild();
    EXPECT_EQ(w.bildHg.pSprite, nullptr);
    w.Loesche();
    EXPECT_EQ(Farbe(Pixel(rw, 3, 3)), Farbe(sf::Color::Black));
    w.GibVgBildFrei();
    EXPECT_EQ(w.bVgBildAn, 0);
}
