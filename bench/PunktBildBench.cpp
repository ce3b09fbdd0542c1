// Where the Points batch's picture pays: one flush of N points drawn as
// points and through the picture, scattered over the window and packed into
// a square, under Xvfb. Skipped without a display.

#include "graphics/PunktBild.h"

#include "platform/CrtRand.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace
{
// Arguments: N, packed (1) or scattered (0), picture (1) or points (0).
void BM_PunkteOderBild(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("no display");
        return;
    }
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
BENCHMARK(BM_PunkteOderBild)
    ->ArgsProduct({{1000, 4000, 16000, 64000}, {0, 1}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
}
