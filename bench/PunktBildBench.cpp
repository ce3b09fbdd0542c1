// Where the Points batch's picture pays: one flush of N points drawn as
// points and through the picture, scattered over the window and packed into
// a square, under Xvfb. And the copy onto a just-cleared window of N pixels
// of dashed lines, each pixel drawn about twice, as the busiest scenes draw
// them. Skipped without a display.

#include "graphics/PunktBild.h"

#include "platform/CrtRand.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace
{
// The window benchmarks need a display; without one they are skipped.
bool HatAnzeige(benchmark::State& state)
{
    if (std::getenv("DISPLAY"))
        return true;
    state.SkipWithError("no display");
    return false;
}

// Arguments: N, packed (1) or scattered (0), picture (1) or points (0).
void BM_PunkteOderBild(benchmark::State& state)
{
    if (!HatAnzeige(state))
        return;
    sf::RenderWindow fenster(sf::VideoMode(1920, 1200), "YphorinBS", sf::Style::Fullscreen);
    const int W = static_cast<int>(fenster.getSize().x), H = static_cast<int>(fenster.getSize().y);
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    const bool dicht = state.range(1) != 0;
    CrtSrand(99);
    std::vector<sf::Vertex> v;
    for (std::size_t i = 0; i < n; ++i)
    {
        const int x = dicht ? static_cast<int>(i % 300) : (CrtRand() * 61 + CrtRand()) % W;
        const int y = dicht ? static_cast<int>(i / 300) % H : (CrtRand() * 37 + CrtRand()) % H;
        v.emplace_back(sf::Vector2f(x + 0.5f, y + 0.5f), sf::Color(200, 90, 30, 255));
    }
    PunktBild bild;
    bild.dPixelJePunkt = 1e12;
    for (auto _ : state)
    {
        fenster.clear();
        if (state.range(2) == 0 || !bild.Zeichne(fenster, v.data(), v.size(), 1000))
            fenster.draw(v.data(), v.size(), sf::Points);
        fenster.display();
    }
}
// Argument: N.
void BM_KopieDerLinien(benchmark::State& state)
{
    if (!HatAnzeige(state))
        return;
    sf::RenderWindow fenster(sf::VideoMode(1920, 1200), "YphorinBS", sf::Style::Fullscreen);
    const int W = static_cast<int>(fenster.getSize().x), H = static_cast<int>(fenster.getSize().y);
    const std::size_t n = static_cast<std::size_t>(state.range(0));
    CrtSrand(5);
    std::vector<sf::Vertex> v;
    v.reserve(n);
    while (v.size() < n)
    {
        // A line of 50 to 450 pixels in dashes of 8 with gaps of 4, drawn
        // twice.
        const float x0 = static_cast<float>(CrtRand() % W), y0 = static_cast<float>(CrtRand() % H);
        const float dx = static_cast<float>(CrtRand() % 201 - 100), dy = static_cast<float>(CrtRand() % 201 - 100);
        const float laenge = static_cast<float>(50 + CrtRand() % 400);
        const float l = std::max(std::abs(dx), std::abs(dy)) + 1.f;
        const sf::Color c(static_cast<sf::Uint8>(CrtRand() % 256), static_cast<sf::Uint8>(CrtRand() % 256),
                          static_cast<sf::Uint8>(CrtRand() % 256), 255);
        for (int mal = 0; mal < 2; ++mal)
            for (int i = 0; i < static_cast<int>(laenge) && v.size() < n; ++i)
            {
                const int x = static_cast<int>(x0 + dx / l * static_cast<float>(i));
                const int y = static_cast<int>(y0 + dy / l * static_cast<float>(i));
                if (i % 12 < 8 && x >= 0 && x < W && y >= 0 && y < H)
                    v.emplace_back(sf::Vector2f(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), c);
            }
    }
    const sf::Color grund(0, 0, 0, 255);
    PunktBild bild;
    for (auto _ : state)
    {
        fenster.clear(grund);
        if (!bild.Zeichne(fenster, v.data(), v.size(), 8000, &grund,
                          [&](bool bNoetig)
                          {
                              if (bNoetig)
                                  fenster.clear(grund);
                          }))
            fenster.draw(v.data(), v.size(), sf::Points);
        fenster.display();
    }
    state.counters["Kopiert"] = bild.GibKopiert() ? 1 : 0;
}
BENCHMARK(BM_KopieDerLinien)->Arg(200000)->Arg(1000000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_PunkteOderBild)
    ->ArgsProduct({{1000, 4000, 16000, 64000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}
