#pragma once
// Test helper: a painter on a window-less stand-in window, and the pixels it
// put into its Points batch read back as positions and colours.

#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

using Pixel = std::pair<int, int>;

struct PixelAufnahme
{
    PixelAufnahme(int breite, int hoehe) : fenster(breite, hoehe), maler(&fenster, false) {}

    CXDrawSfmlDrawCollection* S() { return maler.pSammlung; }

    const std::vector<sf::Vertex>& Ecken() { return maler.pSammlung->GibPoints()->aEcken; }

    // The pixels in the order they were put.
    std::vector<Pixel> Folge()
    {
        std::vector<Pixel> v;
        for (const sf::Vertex& e : Ecken())
            v.emplace_back(static_cast<int>(e.position.x - 0.5f), static_cast<int>(e.position.y - 0.5f));
        return v;
    }

    std::set<Pixel> Menge()
    {
        const std::vector<Pixel> v = Folge();
        return std::set<Pixel>(v.begin(), v.end());
    }

    // What the screen shows: later vertices cover earlier ones.
    std::map<Pixel, sf::Color> Bild()
    {
        std::map<Pixel, sf::Color> m;
        for (const sf::Vertex& e : Ecken())
            m[{static_cast<int>(e.position.x - 0.5f), static_cast<int>(e.position.y - 0.5f)}] = e.color;
        return m;
    }

    // The positions whose visible colour is palette entry index.
    std::set<Pixel> InFarbe(int index)
    {
        std::set<Pixel> s;
        const sf::Color c = Farbe(index);
        for (const auto& [p, farbe] : Bild())
            if (farbe == c)
                s.insert(p);
        return s;
    }

    // Number of distinct window pixels covered (for frames too big for Menge).
    std::size_t AnzahlBedeckt()
    {
        const int W = fenster.lBreite, H = fenster.lHoehe;
        std::vector<char> bedeckt(static_cast<std::size_t>(W) * H, 0);
        std::size_t n = 0;
        for (const sf::Vertex& e : Ecken())
        {
            const int x = static_cast<int>(e.position.x - 0.5f), y = static_cast<int>(e.position.y - 0.5f);
            if (x < 0 || x >= W || y < 0 || y >= H)
                continue;
            char& b = bedeckt[static_cast<std::size_t>(y) * W + x];
            n += b == 0;
            b = 1;
        }
        return n;
    }

    sf::Color Farbe(int index) { return fenster.GibPalette()[index].GibFarbe(); }

    void Leere() { maler.pSammlung->GibPoints()->Leere(); }

    CXSfmlWindow fenster;
    CXMalenSfml maler;
};

// The pixels of a picture drawn in text: rows separated by '/', 'X' a pixel,
// the first character at (x0, y0).
inline std::set<Pixel> AusMuster(int x0, int y0, const char* muster)
{
    std::set<Pixel> s;
    int x = x0, y = y0;
    for (const char* p = muster; *p; ++p)
    {
        if (*p == '/')
        {
            ++y;
            x = x0;
            continue;
        }
        if (*p == 'X')
            s.insert({x, y});
        ++x;
    }
    return s;
}
