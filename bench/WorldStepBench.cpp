// World steps of the empty screen-saver area on a window-less 1920 x 1200
// wrapper: input, ticker, heads-up display, field step. Reports the time per
// step; the display list is emptied after each step as drawing would.

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "world/main/CXYphorinWelt.h"

#include <benchmark/benchmark.h>

#include <memory>

static void WeltSchritt(benchmark::State& state)
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1920, 1200));
    welt->dTakt = 40.0;
    welt->bPause = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(welt->Schritt());
        welt->pZeichnen->LoescheAlleObjekte();
    }
}
BENCHMARK(WeltSchritt)->Unit(benchmark::kMillisecond);

static void WeltSchrittMitRaster(benchmark::State& state)
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1920, 1200));
    welt->dTakt = 40.0;
    welt->bPause = 0;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(welt->Schritt());
        // Rasterise the frame into the painter's batches as drawing does.
        welt->pZeichnen->RastereAlleEbenen();
    }
}
BENCHMARK(WeltSchrittMitRaster)->Unit(benchmark::kMillisecond);
