// A world on a real window writes its screenshots: a transparent and a plain
// variant of the same frame.

#include "world/main/CXYphorinWelt.h"

#include "graphics/CXSfmlWindow.h"
#include "support/FakeEingabe.h"
#include "support/TempOrdner.h"
#include "support/TestAnzeige.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

TEST(CXYphorinWeltDisplayTest, ScreenshotWritesATransparentAndAPlainVariant)
{
    BRAUCHT_ANZEIGE();
    TempOrdner ordner(true, "yp_bild");
    std::filesystem::create_directories("FilmUndBild/Bild");
    sf::RenderWindow fenster;
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(&fenster, "YphorinBS", 0));
    ASSERT_TRUE(fenster.isOpen());
    // A focused window clears to black; the input stays still.
    FakeEingabe ein;
    welt->pFenster->bFokus = 1;
    welt->Schritt();
    welt->Zeichne();
    welt->Schritt();
    welt->bBildAnforderung = 1;
    welt->Zeichne();
    EXPECT_EQ(welt->bBildAnforderung, 0);

    char name[64];
    std::snprintf(name, sizeof name, "FilmUndBild/Bild/Yphorin_%06u_", welt->lBildNummer);
    sf::Image mitMaske, ohneMaske;
    ASSERT_TRUE(mitMaske.loadFromFile(std::string(name) + "Fu.png"));
    ASSERT_TRUE(ohneMaske.loadFromFile(std::string(name) + "Fn.png"));
    ASSERT_EQ(mitMaske.getSize(), ohneMaske.getSize());
    ASSERT_EQ(ohneMaske.getSize(), fenster.getSize());

    // The plain variant is opaque; the other one lets black through and
    // keeps every lit pixel.
    long schwarz = 0, hell = 0;
    for (unsigned y = 0; y < ohneMaske.getSize().y; y += 3)
        for (unsigned x = 0; x < ohneMaske.getSize().x; x += 3)
        {
            const sf::Color c = ohneMaske.getPixel(x, y);
            ASSERT_EQ(c.a, 255);
            const bool istSchwarz = c.r == 0 && c.g == 0 && c.b == 0;
            (istSchwarz ? schwarz : hell) += 1;
            ASSERT_EQ(mitMaske.getPixel(x, y).a, istSchwarz ? 0 : 255) << x << "," << y;
        }
    EXPECT_GT(schwarz, 0);
    EXPECT_GT(hell, 0);

    // With the light background switch on, the "_Fu" picture of the same
    // (black-cleared) frame keeps its black pixels.
    welt->pFenster->bHell = 1;
    ASSERT_TRUE(welt->SchnappSchuss(true, 999, "Bild"));
    ASSERT_TRUE(mitMaske.loadFromFile("FilmUndBild/Bild/Yphorin_000999_Fu.png"));
    long durchsichtig = 0, schwarzDeckend = 0;
    for (unsigned y = 0; y < mitMaske.getSize().y; y += 3)
        for (unsigned x = 0; x < mitMaske.getSize().x; x += 3)
        {
            const sf::Color c = mitMaske.getPixel(x, y);
            durchsichtig += c.a == 0;
            schwarzDeckend += c.a == 255 && c.r == 0 && c.g == 0 && c.b == 0;
        }
    EXPECT_EQ(durchsichtig, 0);
    EXPECT_GT(schwarzDeckend, 0);
    welt.reset();
}
