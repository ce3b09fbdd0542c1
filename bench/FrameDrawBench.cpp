// Frame drawing on the real window: the screen-saver world's frame (heads-up
// display, overlay, ticker, rings) plus N further pixels in the Points batch,
// half in horizontal runs like filled bodies, half scattered like particles,
// with some overlap. Times the display list's frame (rasterise, flush,
// display) as the statistics overlay does, in real time, with the processor
// time of all the process's threads (the software renderer's included) beside
// it. Skipped without a display; run it under Xvfb, once as it is and once
// under `taskset -c 0-1`. A few untimed frames come first.

#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "platform/CrtRand.h"
#include "world/main/CXYphorinWelt.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// n vertices at pixel centres of a w x h window in palette colours.
std::vector<sf::Vertex> Pixel(std::size_t n, int w, int h, const CXPalettenEintrag* palette)
{
    CrtSrand(4711);
    std::vector<sf::Vertex> v;
    v.reserve(n);
    while (v.size() < n)
    {
        const sf::Color c = palette[5 + CrtRand() % 240].GibFarbe();
        const int x = (CrtRand() * 61 + CrtRand()) % w;
        const int y = (CrtRand() * 37 + CrtRand()) % h;
        // Every other draw a run of up to 200 pixels, else one pixel.
        const int lang = (v.size() / 64) % 2 ? 1 : 1 + CrtRand() % 200;
        for (int i = 0; i < lang && x + i < w && v.size() < n; ++i)
            v.emplace_back(sf::Vector2f(static_cast<float>(x + i) + 0.5f, static_cast<float>(y) + 0.5f), c);
    }
    return v;
}

void BM_BildMitPixeln(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("no display");
        return;
    }
    sf::RenderWindow fenster;
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(&fenster, "YphorinBS", 0));
    CXZeichnen* pZeichnen = welt->GibZeichnen();
    if (!fenster.isOpen() || !pZeichnen || !pZeichnen->pMalen || !pZeichnen->pMalen->pSammlung)
    {
        state.SkipWithError("no window");
        return;
    }
    welt->dTakt = 40.0;
    welt->bPause = 0;
    CXSfmlWindow* pFenster = pZeichnen->pFenster;
    const std::vector<sf::Vertex> pixel =
        Pixel(static_cast<std::size_t>(state.range(0)), pFenster->lBreite, pFenster->lHoehe, pFenster->GibPalette());
    std::vector<sf::Vertex>& ecken = pZeichnen->pMalen->pSammlung->GibPoints()->aEcken;
    // A few untimed frames first: the first one sets up the window, the
    // picture and the worker, and alone it could be the whole figure.
    for (int i = 0; i < 5; ++i)
    {
        welt->Schritt();
        ecken.insert(ecken.end(), pixel.begin(), pixel.end());
        pZeichnen->Zeichne();
    }
    for (auto _ : state)
    {
        state.PauseTiming();
        welt->Schritt();
        ecken.insert(ecken.end(), pixel.begin(), pixel.end());
        state.ResumeTiming();
        pZeichnen->Zeichne();
    }
}
BENCHMARK(BM_BildMitPixeln)
    ->Arg(0)
    ->Arg(1000)
    ->Arg(20000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
}
