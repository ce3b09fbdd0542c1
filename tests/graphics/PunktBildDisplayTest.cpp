// A large Points batch drawn through the frame-sized picture gives, pixel by
// pixel, the frame that one Points draw call gives.

#include "graphics/PunktBild.h"
#include "support/TestAnzeige.h"

#include "graphics/CXDrawSfml.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXSfmlWindow.h"
#include "platform/CrtRand.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

namespace
{
class PunktBildTest : public testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        fenster = std::make_unique<CXSfmlWindow>(&rw, "YphorinBS", 0);
        ASSERT_TRUE(rw.isOpen());
        W = fenster->lBreite;
        H = fenster->lHoehe;
        ASSERT_GT(W, 100);
        ASSERT_GT(H, 100);
        // The software renderer's very first draw of the gradient rounds
        // differently from all later ones; draw it once before comparing.
        Hintergrund();
        Lies();
    }

    // A background that differs from pixel to pixel in colour and alpha, so
    // that blending onto it shows every rounding difference.
    void Hintergrund()
    {
        rw.clear(sf::Color(30, 60, 90, 140));
        const float w = static_cast<float>(W), h = static_cast<float>(H);
        const sf::Vertex ecken[4] = {
            sf::Vertex(sf::Vector2f(0.f, 0.f), sf::Color(255, 0, 40, 30)),
            sf::Vertex(sf::Vector2f(w, 0.f), sf::Color(0, 250, 120, 255)),
            sf::Vertex(sf::Vector2f(0.f, h), sf::Color(10, 100, 255, 170)),
            sf::Vertex(sf::Vector2f(w, h), sf::Color(220, 210, 0, 90)),
        };
        rw.draw(ecken, 4, sf::TriangleStrip);
    }

    // The back buffer as RGBA bytes.
    std::vector<sf::Uint8> Lies()
    {
        sf::Texture t;
        EXPECT_TRUE(t.create(static_cast<unsigned>(W), static_cast<unsigned>(H)));
        t.update(rw);
        const sf::Image bild = t.copyToImage();
        const sf::Uint8* p = bild.getPixelsPtr();
        return std::vector<sf::Uint8>(p, p + static_cast<std::size_t>(W) * H * 4);
    }

    // Counts differing pixels and the largest channel difference.
    static std::string Vergleich(const std::vector<sf::Uint8>& a, const std::vector<sf::Uint8>& b, int W)
    {
        std::size_t anders = 0;
        int groesste = 0;
        std::string erstes;
        for (std::size_t i = 0; i < a.size() && i < b.size(); i += 4)
        {
            int d = 0;
            for (int k = 0; k < 4; ++k)
                d = std::max(d, std::abs(int(a[i + k]) - int(b[i + k])));
            if (d == 0)
                continue;
            if (anders == 0)
            {
                const std::size_t px = i / 4;
                erstes = " first at (" + std::to_string(px % W) + ", " + std::to_string(px / W) + ")";
            }
            ++anders;
            groesste = std::max(groesste, d);
        }
        if (a.size() != b.size())
            return "sizes differ";
        if (anders == 0)
            return "";
        return std::to_string(anders) + " pixels differ, by up to " + std::to_string(groesste) + erstes;
    }

    // n vertices at pixel centres: every fourth in a small square, so that
    // many land on the same pixel; a share off the window; colours with all
    // kinds of alpha, opaque and invisible included.
    std::vector<sf::Vertex> Punkte(std::size_t n, unsigned saat)
    {
        CrtSrand(saat);
        const int eng = std::max(2, static_cast<int>(n / 40000) + 2);
        const sf::Uint8 alpha[] = {0, 1, 64, 128, 200, 254, 255, 255};
        std::vector<sf::Vertex> v;
        v.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
        {
            int x = 0, y = 0;
            switch (CrtRand() % 8)
            {
            case 0:
            case 1:
                x = 40 + CrtRand() % eng;
                y = 30 + CrtRand() % eng;
                break;
            case 2:
                // Off the window on every side.
                x = CrtRand() % (W + 40) - 20;
                y = (CrtRand() % 2) ? -1 - CrtRand() % 5 : H + CrtRand() % 5;
                if (CrtRand() % 2)
                    std::swap(x, y);
                break;
            default:
                x = CrtRand() % W;
                y = CrtRand() % H;
                break;
            }
            const sf::Uint8 a = (CrtRand() % 3 == 0) ? static_cast<sf::Uint8>(CrtRand() % 256) : alpha[CrtRand() % 8];
            const sf::Color c(static_cast<sf::Uint8>(CrtRand() % 256), static_cast<sf::Uint8>(CrtRand() % 256),
                              static_cast<sf::Uint8>(CrtRand() % 256), a);
            v.emplace_back(sf::Vector2f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), c);
        }
        return v;
    }

    sf::RenderWindow rw;
    std::unique_ptr<CXSfmlWindow> fenster;
    int W = 0, H = 0;
};
}

TEST_F(PunktBildTest, SamePixelsAsPointsForEverySize)
{
    PunktBild bild;
    bild.dPixelJePunkt = 1e12;
    for (const std::size_t n : {std::size_t(5), std::size_t(20000), std::size_t(500000)})
    {
        SCOPED_TRACE("n = " + std::to_string(n));
        const std::vector<sf::Vertex> v = Punkte(n, static_cast<unsigned>(n));

        Hintergrund();
        rw.draw(v.data(), v.size(), sf::Points);
        const std::vector<sf::Uint8> erwartet = Lies();

        Hintergrund();
        ASSERT_TRUE(bild.Zeichne(rw, v.data(), v.size(), 0));
        EXPECT_GE(bild.GibSchichten(), 1);
        const std::vector<sf::Uint8> ist = Lies();
        EXPECT_EQ(Vergleich(erwartet, ist, W), "");
    }
}

TEST_F(PunktBildTest, LeftOverAsPointsOrFurtherLayers)
{
    // One pixel under many partly transparent vertices and a square where
    // two such layers lie over each other, before and after an opaque one.
    std::vector<sf::Vertex> v;
    for (int i = 0; i < 300; ++i)
        v.emplace_back(sf::Vector2f(7.5f, 9.5f), sf::Color(static_cast<sf::Uint8>(i), 90, 200, 77));
    for (int schicht = 0; schicht < 3; ++schicht)
        for (int y = 100; y < 200; ++y)
            for (int x = 300; x < 400; ++x)
            {
                const sf::Uint8 a = (schicht == 1 && x < 320) ? 255 : static_cast<sf::Uint8>(50 + 60 * schicht);
                v.emplace_back(sf::Vector2f(x + 0.5f, y + 0.5f),
                               sf::Color(static_cast<sf::Uint8>(x), static_cast<sf::Uint8>(y), 40, a));
            }

    struct Fall
    {
        std::size_t lSchwelle;
        int lSchichten; // layers drawn
    };
    // A low threshold peels the three layers of the square and one more of
    // the single pixel, whose remaining 296 vertices then go as points; a
    // high one draws everything after the first layer as points.
    for (const Fall& f : {Fall{100, 4}, Fall{50000, 1}})
    {
        SCOPED_TRACE("threshold " + std::to_string(f.lSchwelle));
        Hintergrund();
        rw.draw(v.data(), v.size(), sf::Points);
        const std::vector<sf::Uint8> erwartet = Lies();

        PunktBild bild;
        bild.dPixelJePunkt = 1e12;
        Hintergrund();
        ASSERT_TRUE(bild.Zeichne(rw, v.data(), v.size(), f.lSchwelle));
        EXPECT_EQ(bild.GibSchichten(), f.lSchichten);
        EXPECT_EQ(Vergleich(erwartet, Lies(), W), "");
    }
}

TEST_F(PunktBildTest, RefusesWhatItCannotDrawExactly)
{
    const std::vector<sf::Vertex> mitte = {sf::Vertex(sf::Vector2f(3.5f, 4.5f), sf::Color::Red)};
    std::vector<sf::Vertex> abseits = mitte;
    // Off a pixel centre but inside the window: refused, nothing drawn.
    abseits.emplace_back(sf::Vector2f(10.f, 4.5f), sf::Color::Green);
    // Off the window or invisible: skipped, whatever the position.
    std::vector<sf::Vertex> ausserhalb = mitte;
    ausserhalb.emplace_back(sf::Vector2f(-0.25f, 4.5f), sf::Color::Green);
    ausserhalb.emplace_back(sf::Vector2f(5.5f, static_cast<float>(H) + 0.25f), sf::Color::Green);
    ausserhalb.emplace_back(sf::Vector2f(std::numeric_limits<float>::quiet_NaN(), 1.5f), sf::Color::Green);
    ausserhalb.emplace_back(sf::Vector2f(20.25f, 4.5f), sf::Color(1, 2, 3, 0));

    PunktBild bild;
    bild.dPixelJePunkt = 1e12;
    rw.clear(sf::Color::Black);
    const std::vector<sf::Uint8> leer = Lies();
    EXPECT_FALSE(bild.Zeichne(rw, abseits.data(), abseits.size(), 0));
    EXPECT_EQ(bild.GibSchichten(), 0);
    EXPECT_EQ(Vergleich(leer, Lies(), W), "");

    // The refused pass leaves the picture clean for the next one.
    ASSERT_TRUE(bild.Zeichne(rw, ausserhalb.data(), ausserhalb.size(), 0));
    const std::vector<sf::Uint8> ist = Lies();
    rw.clear(sf::Color::Black);
    rw.draw(mitte.data(), mitte.size(), sf::Points);
    EXPECT_EQ(Vergleich(Lies(), ist, W), "");

    // A moved view changes where positions land: refused.
    sf::View ansicht = rw.getDefaultView();
    ansicht.move(1.f, 0.f);
    rw.setView(ansicht);
    EXPECT_FALSE(bild.Zeichne(rw, mitte.data(), mitte.size(), 0));
    rw.setView(rw.getDefaultView());
    EXPECT_TRUE(bild.Zeichne(rw, nullptr, 0, 0));
}

TEST_F(PunktBildTest, PointsWhileFewForTheirArea)
{
    // A thousand pixels over the whole window: the tiles would cost more
    // than the points, so nothing is drawn and the caller draws points.
    const std::vector<sf::Vertex> verstreut = Punkte(1000, 3);
    PunktBild bild;
    rw.clear(sf::Color::Black);
    const std::vector<sf::Uint8> leer = Lies();
    EXPECT_FALSE(bild.Zeichne(rw, verstreut.data(), verstreut.size(), 0));
    EXPECT_EQ(bild.GibSchichten(), 0);
    EXPECT_EQ(Vergleich(leer, Lies(), W), "");

    // The same count packed into a few tiles takes the picture.
    std::vector<sf::Vertex> dicht;
    for (int i = 0; i < 1000; ++i)
        dicht.emplace_back(sf::Vector2f(100.5f + i % 40, 200.5f + i / 40), sf::Color(200, 100, 0, 255));
    ASSERT_TRUE(bild.Zeichne(rw, dicht.data(), dicht.size(), 0));
    EXPECT_EQ(bild.GibSchichten(), 1);
    const std::vector<sf::Uint8> ist = Lies();
    rw.clear(sf::Color::Black);
    rw.draw(dicht.data(), dicht.size(), sf::Points);
    EXPECT_EQ(Vergleich(Lies(), ist, W), "");
}

TEST_F(PunktBildTest, PointsBatchUsesThePictureFromItsThreshold)
{
    // Two frames of the same batch contents, through the points and through
    // the picture: the same pixels, and the batch is empty afterwards.
    const std::vector<sf::Vertex> v = Punkte(200000, 7);
    std::vector<sf::Uint8> frames[2];
    for (int weg = 0; weg < 2; ++weg)
    {
        CXDrawSfmlPoints punkte;
        punkte.lBildAb = weg == 0 ? std::numeric_limits<std::size_t>::max() : CXDrawSfmlPoints::klBildAb;
        for (const sf::Vertex& e : v)
            punkte.FuegeEckeHinzu(e);
        Hintergrund();
        punkte.Zeichne(fenster.get(), sf::Points);
        EXPECT_EQ(punkte.Anzahl(), 0);
        frames[weg] = Lies();
        if (weg == 0)
            EXPECT_EQ(punkte.GibBild(), nullptr);
        else
        {
            ASSERT_NE(punkte.GibBild(), nullptr);
            EXPECT_GE(punkte.GibBild()->GibSchichten(), 1);
        }
    }
    EXPECT_EQ(Vergleich(frames[0], frames[1], W), "");
    // Something was drawn at all.
    Hintergrund();
    EXPECT_NE(Vergleich(Lies(), frames[1], W), "");
}

TEST_F(PunktBildTest, CopiesOntoAClearedWindowWithTheSamePixels)
{
    // On a window that holds only its clear colour the opaque vertices are
    // copied in and the rest blended on: the same pixels as the points, with
    // few tiles (rectangles one by one) and with many (whole rows), and with
    // the smallest and largest tile sides.
    const sf::Color grund(30, 60, 90, 140);
    struct Fall
    {
        std::size_t n;
        unsigned lKachel;
    };
    // One picture for all, so that each call also shows the previous one
    // left nothing behind (a small frame after a full one, too).
    PunktBild bild;
    bild.dPixelJePunkt = 1e12;
    for (const Fall& f : {Fall{5, 16}, Fall{20000, 16}, Fall{500000, 16}, Fall{5, 16}, Fall{20000, 1},
                          Fall{20000, 256}})
    {
        SCOPED_TRACE("n = " + std::to_string(f.n) + ", tile " + std::to_string(f.lKachel));
        const std::vector<sf::Vertex> v = Punkte(f.n, static_cast<unsigned>(f.n + f.lKachel));
        rw.clear(grund);
        rw.draw(v.data(), v.size(), sf::Points);
        const std::vector<sf::Uint8> erwartet = Lies();

        bild.lKachelWunsch = f.lKachel;
        rw.clear(grund);
        ASSERT_TRUE(bild.Zeichne(rw, v.data(), v.size(), 0, &grund));
        EXPECT_TRUE(bild.GibKopiert());
        EXPECT_EQ(Vergleich(erwartet, Lies(), W), "");
        // Later library drawing still sees its own states.
        const sf::Vertex ecke(sf::Vector2f(2.5f, 2.5f), sf::Color(9, 8, 7, 255));
        rw.draw(&ecke, 1, sf::Points);
        const std::vector<sf::Uint8> danach = Lies();
        const std::size_t i = (2 * static_cast<std::size_t>(W) + 2) * 4;
        EXPECT_EQ(danach[i], 9);
        EXPECT_EQ(danach[i + 1], 8);
        EXPECT_EQ(danach[i + 2], 7);
    }
}

TEST_F(PunktBildTest, BatchCopiesOnlyWhileTheWindowHoldsItsClearColour)
{
    const std::vector<sf::Vertex> v = Punkte(200000, 11);
    // A triangle drawn by an earlier slot of the same flush.
    auto dreieck = [&](CXDrawSfmlDrawCollection& sammlung)
    {
        CXDrawSfml* p = sammlung.GibLines();
        p->FuegeEckeHinzu(sf::Vertex(sf::Vector2f(10.f, 10.f), sf::Color(250, 0, 0, 255)));
        p->FuegeEckeHinzu(sf::Vertex(sf::Vector2f(900.f, 700.f), sf::Color(250, 0, 0, 255)));
    };
    for (const bool bVorher : {false, true})
    {
        SCOPED_TRACE(bVorher ? "a line drawn first" : "points first");
        // The reference: the same drawing, the points as points.
        fenster->LoescheFenster();
        fenster->Bemalt();
        if (bVorher)
        {
            CXDrawSfmlDrawCollection linie;
            dreieck(linie);
            linie.Zeichne(fenster.get(), -1, -1);
        }
        rw.draw(v.data(), v.size(), sf::Points);
        const std::vector<sf::Uint8> erwartet = Lies();

        CXDrawSfmlDrawCollection sammlung;
        if (bVorher)
            dreieck(sammlung);
        for (const sf::Vertex& e : v)
            sammlung.GibPoints()->FuegeEckeHinzu(e);
        fenster->LoescheFenster();
        ASSERT_NE(fenster->NurGrund(), nullptr);
        sammlung.Zeichne(fenster.get(), -1, -1);
        EXPECT_EQ(fenster->NurGrund(), nullptr);
        ASSERT_NE(sammlung.GibPoints()->GibBild(), nullptr);
        EXPECT_EQ(sammlung.GibPoints()->GibBild()->GibKopiert(), !bVorher);
        EXPECT_EQ(Vergleich(erwartet, Lies(), W), "");
    }
    // The frame's end leaves the window unknown.
    fenster->LoescheFenster();
    fenster->BeendeBild();
    EXPECT_EQ(fenster->NurGrund(), nullptr);
}

TEST_F(PunktBildTest, ClearOwedToTheWindowIsDroppedOnlyUnderACopyOfEveryPixel)
{
    // The window still holds an old picture; the clear to grund is owed.
    // Whenever the picture asks for the clear, it is carried out; a copy of
    // every pixel asks for none, and must then leave nothing of the old
    // picture.
    const sf::Color grund(0, 0, 0, 255);
    // Every pixel of the window once, opaque, plus partly transparent ones.
    std::vector<sf::Vertex> voll;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            voll.emplace_back(sf::Vector2f(x + 0.5f, y + 0.5f),
                              sf::Color(static_cast<sf::Uint8>(x), static_cast<sf::Uint8>(y), 99, 255));
    const std::vector<sf::Vertex> zufall = Punkte(200000, 5);
    voll.insert(voll.end(), zufall.begin(), zufall.begin() + 1000);
    // One band's rows only, and a few pixels.
    std::vector<sf::Vertex> streifen;
    for (int y = 70; y < 130; ++y)
        for (int x = 0; x < W; ++x)
            streifen.emplace_back(sf::Vector2f(x + 0.5f, y + 0.5f), sf::Color(200, 30, 30, 255));
    const std::vector<sf::Vertex> wenige = Punkte(5, 3);
    // A vertex off its pixel centre: nothing is drawn.
    std::vector<sf::Vertex> abseits = wenige;
    abseits.emplace_back(sf::Vector2f(4.25f, 4.5f), sf::Color::White);

    struct Fall
    {
        const char* sName;
        const std::vector<sf::Vertex>* pEcken;
        bool bGezeichnet;
        std::vector<bool> aAufrufe; // the arguments vorher was called with
    };
    const Fall faelle[] = {{"every pixel", &voll, true, {false}},
                           {"one band", &streifen, true, {true}},
                           {"a few", &wenige, true, {true}},
                           {"off centre", &abseits, false, {}}};
    PunktBild bild;
    bild.dPixelJePunkt = 1e12;
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.sName);
        const std::vector<sf::Vertex>& v = *f.pEcken;
        rw.clear(grund);
        rw.draw(v.data(), v.size(), sf::Points);
        const std::vector<sf::Uint8> erwartet = Lies();

        Hintergrund();
        std::vector<bool> aufrufe;
        const bool gezeichnet = bild.Zeichne(rw, v.data(), v.size(), 0, &grund,
                                             [&](bool bNoetig)
                                             {
                                                 aufrufe.push_back(bNoetig);
                                                 if (bNoetig)
                                                     rw.clear(grund);
                                             });
        ASSERT_EQ(gezeichnet, f.bGezeichnet);
        EXPECT_EQ(aufrufe, f.aAufrufe);
        if (gezeichnet)
        {
            EXPECT_TRUE(bild.GibKopiert());
            EXPECT_EQ(Vergleich(erwartet, Lies(), W), "");
        }
    }
}

TEST_F(PunktBildTest, WindowOwesItsClearUntilTheFirstDrawing)
{
    // Through the window object: after its clear, a full copy replaces the
    // window, while a line drawn first gets the clear below it.
    std::vector<sf::Vertex> voll;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            voll.emplace_back(sf::Vector2f(x + 0.5f, y + 0.5f), sf::Color(static_cast<sf::Uint8>(x * 7), 40, 90, 255));
    for (const bool bLinie : {false, true})
    {
        SCOPED_TRACE(bLinie ? "a line first" : "the copy first");
        Hintergrund();
        fenster->LoescheFenster();
        fenster->Bemalt();
        CXDrawSfmlDrawCollection bezug;
        if (bLinie)
        {
            bezug.GibLines()->FuegeEckeHinzu(sf::Vertex(sf::Vector2f(10.f, 10.f), sf::Color(250, 0, 0, 128)));
            bezug.GibLines()->FuegeEckeHinzu(sf::Vertex(sf::Vector2f(900.f, 700.f), sf::Color(250, 0, 0, 128)));
            bezug.Zeichne(fenster.get(), -1, -1);
        }
        rw.draw(voll.data(), voll.size(), sf::Points);
        const std::vector<sf::Uint8> erwartet = Lies();

        Hintergrund();
        CXDrawSfmlDrawCollection sammlung;
        if (bLinie)
        {
            sammlung.GibLines()->FuegeEckeHinzu(sf::Vertex(sf::Vector2f(10.f, 10.f), sf::Color(250, 0, 0, 128)));
            sammlung.GibLines()->FuegeEckeHinzu(sf::Vertex(sf::Vector2f(900.f, 700.f), sf::Color(250, 0, 0, 128)));
        }
        for (const sf::Vertex& e : voll)
            sammlung.GibPoints()->FuegeEckeHinzu(e);
        fenster->LoescheFenster();
        sammlung.Zeichne(fenster.get(), -1, -1);
        EXPECT_EQ(fenster->NurGrund(), nullptr);
        // Nothing is owed any more: the read sees the frame as drawn.
        fenster->Loesche();
        EXPECT_EQ(Vergleich(erwartet, Lies(), W), "");
    }
}

TEST_F(PunktBildTest, CopyKeepsEachPixelsOrderAtItsEdges)
{
    // The copy sorts a large batch in two halves (the later one from n / 2
    // on), each from its end four vertices at a time with what is left below
    // the last four one by one, into bands of 64 rows, and both threads write
    // bands. Vertices placed at those edges must give every pixel what the
    // points give it, and a vertex off its pixel centre anywhere must leave
    // the batch to the points.
    const sf::Color grund(30, 60, 90, 140);
    // Halves of 20001 and 20002 vertices: each leaves one or two single ones.
    const std::size_t n = 40003, h = n / 2;
    // Opaque filler below the marked pixels, most of it in one band: the
    // bands' work is very uneven.
    CrtSrand(17);
    std::vector<sf::Vertex> fuellung;
    for (std::size_t i = 0; i < n; ++i)
    {
        const int x = CrtRand() % W;
        const int y = (i % 4 != 0) ? 200 + CrtRand() % 64 : 140 + CrtRand() % (H - 141);
        fuellung.emplace_back(sf::Vector2f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f),
                              sf::Color(static_cast<sf::Uint8>(CrtRand() % 256), static_cast<sf::Uint8>(CrtRand() % 256),
                                        static_cast<sf::Uint8>(CrtRand() % 256), 255));
    }
    struct Setze
    {
        std::size_t i;
        float x, y;
        sf::Color c;
    };
    struct Fall
    {
        const char* sName;
        std::vector<Setze> aSetze;
        bool bGezeichnet;
    };
    const sf::Color rot(220, 20, 20, 255), gruen(20, 220, 20, 255), halb(20, 20, 220, 128), blass(200, 200, 0, 60);
    const sf::Color unsichtbar(1, 2, 3, 0);
    const float r = static_cast<float>(W) - 0.5f, u = static_cast<float>(H) - 0.5f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Fall faelle[] = {
        {"the last opaque vertex wins, across the halves and within four",
         {{h - 1, 10.5f, 10.5f, rot},
          {h, 10.5f, 10.5f, gruen},
          {0, 11.5f, 10.5f, gruen},
          {n - 1, 11.5f, 10.5f, rot},
          {n - 4, 12.5f, 10.5f, gruen},
          {n - 3, 12.5f, 10.5f, gruen},
          {n - 2, 12.5f, 10.5f, rot},
          {h + 1, 13.5f, 10.5f, gruen},
          {h + 2, 13.5f, 10.5f, rot}},
         true},
        {"partly transparent over and under opaque, across the halves",
         {{h - 1, 20.5f, 10.5f, rot},
          {h, 20.5f, 10.5f, halb},
          {h - 2, 21.5f, 10.5f, halb},
          {h + 1, 21.5f, 10.5f, rot},
          {0, 22.5f, 10.5f, blass},
          {1, 22.5f, 10.5f, halb},
          {n - 1, 22.5f, 10.5f, blass}},
         true},
        {"band borders and the window's edges",
         {{n - 1, 0.5f, 63.5f, rot},
          {n - 2, 0.5f, 64.5f, halb},
          {h, r, 127.5f, gruen},
          {h - 1, r, 128.5f, halb},
          {1, 5.5f, u, rot},
          {n - 5, r, u, blass},
          {2, 0.5f, 0.5f, halb}},
         true},
        {"invisible or outside vertices off a centre are skipped",
         {{n - 1, 30.25f, 10.5f, unsichtbar},
          {n - 2, -0.25f, 10.5f, rot},
          {h, nan, 4.5f, rot},
          {h - 1, 3.5f, static_cast<float>(H) + 0.25f, rot},
          {0, r + 0.75f, 8.5f, rot}},
         true},
        {"off centre: the last vertex", {{n - 1, 30.25f, 10.5f, rot}}, false},
        {"off centre: third of the last four", {{n - 2, 30.5f, 10.75f, rot}}, false},
        {"off centre: first of the last four", {{n - 4, 30.25f, 10.5f, halb}}, false},
        {"off centre: the later half's single ones", {{h, 30.5f, 10.25f, rot}}, false},
        {"off centre: the earlier half's last", {{h - 1, 30.25f, 10.5f, rot}}, false},
        {"off centre: the very first vertex", {{0, 0.f, 0.f, rot}}, false},
    };
    PunktBild bild;
    bild.dPixelJePunkt = 1e12;
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.sName);
        std::vector<sf::Vertex> v = fuellung;
        for (const Setze& s : f.aSetze)
            v[s.i] = sf::Vertex(sf::Vector2f(s.x, s.y), s.c);
        rw.clear(grund);
        const std::vector<sf::Uint8> leer = Lies();
        rw.draw(v.data(), v.size(), sf::Points);
        const std::vector<sf::Uint8> erwartet = Lies();

        rw.clear(grund);
        int aufrufe = 0;
        const bool gezeichnet = bild.Zeichne(rw, v.data(), v.size(), 0, &grund,
                                             [&](bool bNoetig)
                                             {
                                                 ++aufrufe;
                                                 if (bNoetig)
                                                     rw.clear(grund);
                                             });
        ASSERT_EQ(gezeichnet, f.bGezeichnet);
        if (gezeichnet)
        {
            EXPECT_TRUE(bild.GibKopiert());
            EXPECT_EQ(Vergleich(erwartet, Lies(), W), "");
        }
        else
        {
            EXPECT_EQ(aufrufe, 0);
            EXPECT_EQ(Vergleich(leer, Lies(), W), "");
        }
    }
}
