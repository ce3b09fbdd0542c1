// On a real window: a pixel put at (x, y) lands exactly on screen pixel (x, y).

#include "foundation/CXPkt.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "support/TestAnzeige.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace
{
class CXPixelDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        renderFenster = std::make_unique<sf::RenderWindow>();
        fenster = std::make_unique<CXSfmlWindow>(renderFenster.get(), CXString("YphorinBS"), 0);
        ASSERT_TRUE(renderFenster->isOpen());
        W = fenster->lBreite;
        H = fenster->lHoehe;
        ASSERT_GT(W, 10);
        ASSERT_GT(H, 10);
        maler = std::make_unique<CXMalenSfml>(fenster.get(), false);
        fenster->bFokus = 1; // clears to black
    }

    // The window's picture as it stands before display().
    sf::Image Lese()
    {
        sf::Texture t;
        EXPECT_TRUE(t.create(static_cast<unsigned>(W), static_cast<unsigned>(H)));
        t.update(*renderFenster);
        return t.copyToImage();
    }

    std::unique_ptr<sf::RenderWindow> renderFenster;
    std::unique_ptr<CXSfmlWindow> fenster;
    std::unique_ptr<CXMalenSfml> maler;
    int W = 0, H = 0;
};

TEST_F(CXPixelDisplayTest, PixelTreffenIhrBildschirmPixel)
{
    const sf::Color weiss(255, 255, 255, 255), schwarz(0, 0, 0, 255);
    const struct
    {
        int x, y;
    } punkte[] = {{0, 0}, {1, 0}, {W - 1, 0}, {0, H - 1}, {W - 1, H - 1}, {123, 457}, {W / 2, H / 2}, {641, 3}};
    fenster->LoescheFenster();
    for (const auto& p : punkte)
        maler->SetzePixel(maler->pSammlung, p.x, p.y, 4);
    maler->pSammlung->Zeichne(fenster.get(), -1, -1);
    EXPECT_EQ(maler->pSammlung->GibPoints()->Anzahl(), 0);
    const sf::Image bild = Lese();
    renderFenster->display();

    for (const auto& p : punkte)
    {
        EXPECT_EQ(bild.getPixel(p.x, p.y), weiss) << p.x << "," << p.y;
        // The neighbours stay black (none of them is a drawn pixel here).
        const int nachbarn[][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& n : nachbarn)
        {
            const int x = p.x + n[0], y = p.y + n[1];
            if (x < 0 || x >= W || y < 0 || y >= H || (x == 1 && y == 0) || (x == 0 && y == 0))
                continue;
            EXPECT_EQ(bild.getPixel(x, y), schwarz) << x << "," << y;
        }
    }
}

TEST_F(CXPixelDisplayTest, FormenUndLeererFlush)
{
    // A filled rectangle and a line: every pixel the batch holds is on screen
    // in its colour, and nothing else.
    fenster->LoescheFenster();
    maler->ZeichneRechtEck(maler->pSammlung, 100, 200, 140, 230, 4, 9, 0, 0, 0);
    maler->ZeichneLinie(maler->pSammlung, nullptr, 300, 300, 377, 341, 218, 0);
    const std::vector<sf::Vertex> ecken = maler->pSammlung->GibPoints()->aEcken;
    maler->pSammlung->Zeichne(fenster.get(), -1, -1);
    const sf::Image bild = Lese();
    renderFenster->display();
    std::size_t nichtSchwarz = 0;
    for (unsigned y = 150; y < 400; ++y)
        for (unsigned x = 50; x < 450; ++x)
            nichtSchwarz += bild.getPixel(x, y) != sf::Color(0, 0, 0, 255);
    // Later vertices cover earlier ones.
    std::map<std::pair<unsigned, unsigned>, sf::Color> zuletzt;
    for (const sf::Vertex& e : ecken)
        zuletzt[{static_cast<unsigned>(e.position.x), static_cast<unsigned>(e.position.y)}] = e.color;
    for (const auto& [p, farbe] : zuletzt)
        ASSERT_EQ(bild.getPixel(p.first, p.second), farbe) << p.first << "," << p.second;
    EXPECT_EQ(nichtSchwarz, 41u * 31u + 78u);

    // A flush with nothing in it leaves the cleared picture alone (the
    // clear itself reaches the window when it is due: here, before reading).
    fenster->bFokus = 0;
    fenster->LoescheFenster();
    maler->pSammlung->Zeichne(fenster.get(), -1, -1);
    fenster->Loesche();
    const sf::Image leer = Lese();
    renderFenster->display();
    for (unsigned y = 0; y < static_cast<unsigned>(H); y += 97)
        for (unsigned x = 0; x < static_cast<unsigned>(W); x += 89)
            ASSERT_EQ(leer.getPixel(x, y), sf::Color(64, 64, 64, 255));
}
}
