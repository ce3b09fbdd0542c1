// Every screen-saver scene run for its scene time (at most 3000 frames):
// the median and the 99th percentile of the time per frame. Headless on a
// window-less 1920 x 1200 wrapper the frame is the world step (heads-up
// display, area step with its passes) with the display list emptied after
// it; with a display the frame is the world step, the drawing and the
// presentation in a real window. The random numbers start from a fixed
// seed, so every run builds the same scene. For the slowest 1 % of the
// frames it also gives the mean time of the step, of rasterising the display
// list and of drawing with the display (pixel mode).

#include "foundation/CXZufall.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace
{
// How a frame ends: the display list thrown away, drawn into the window, or
// rasterised into the Points batch without a window (timed on its own).
enum class Ausgabe
{
    Verwerfen,
    Fenster,
    Rastern
};

// Builds the scene, then times each frame until its scene time is up.
void LaufeSzene(benchmark::State& state, CXYphorinWelt& welt, const Ausgabe ausgabe)
{
    CXString name;
    name.Format("%d:SZENE", static_cast<int>(state.range(0)));
    std::vector<double> ms;
    std::vector<double> msRaster;
    // Per frame: step, rasterising into the batches, drawing and display.
    struct Teile
    {
        double dGesamt, dSchritt, dRaster, dBild;
    };
    std::vector<Teile> teile;
    std::size_t kugelnMax = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        // The same scene on every run (the world seeds its numbers from the
        // clock): so that two builds can be compared.
        delete welt.pZufall;
        welt.pZufall = new CXZufall(4711u);
        welt.SetzeLevelName(name);
        welt.SetzeAktuellenLevelName(name);
        welt.BaueLevel();
        const int bilder = std::min(welt.lZeitLimit, 3000);
        state.ResumeTiming();
        for (int i = 0; i < bilder; ++i)
        {
            using Uhr = std::chrono::steady_clock;
            auto seit = [](const Uhr::time_point& a, const Uhr::time_point& b)
            { return std::chrono::duration<double, std::milli>(b - a).count(); };
            const auto start = Uhr::now();
            benchmark::DoNotOptimize(welt.Schritt());
            const auto nachSchritt = Uhr::now();
            auto nachRaster = nachSchritt;
            if (ausgabe == Ausgabe::Fenster && welt.pZeichnen->IstPixelModus())
            {
                // The pixel-mode frame in its two halves, as the world's
                // drawing runs it.
                welt.pZeichnen->RastereAlleEbenen();
                nachRaster = Uhr::now();
                welt.pZeichnen->ZeichneAlleEbenen();
            }
            else if (ausgabe == Ausgabe::Fenster)
                welt.Zeichne();
            else if (ausgabe == Ausgabe::Rastern)
            {
                welt.pZeichnen->RastereAlleEbenen();
                CXDrawSfmlPoints* pPunkte = welt.pZeichnen->pMalen->pSammlung->GibPoints();
                benchmark::DoNotOptimize(pPunkte->aEcken.data());
                pPunkte->Leere();
                nachRaster = Uhr::now();
                msRaster.push_back(seit(nachSchritt, nachRaster));
            }
            else
                welt.pZeichnen->LoescheAlleObjekte();
            const auto ende = Uhr::now();
            ms.push_back(seit(start, ende));
            teile.push_back({ms.back(), seit(start, nachSchritt), seit(nachSchritt, nachRaster), seit(nachRaster, ende)});
            // Balls and particles at their peak, outside the timed frame.
            if (const auto* area = dynamic_cast<const CXYphorinArea*>(welt.pAktivesFeld); area && area->pObjekte)
                kugelnMax = std::max(kugelnMax, area->pObjekte->lstKug.size());
        }
    }
    if (ms.empty())
        return;
    std::sort(ms.begin(), ms.end());
    state.counters["Median_ms"] = ms[ms.size() / 2];
    state.counters["P99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    state.counters["Max_ms"] = ms.back();
    state.counters["Frames"] = static_cast<double>(ms.size());
    state.counters["Kugeln_max"] = static_cast<double>(kugelnMax);
    if (!msRaster.empty())
    {
        std::sort(msRaster.begin(), msRaster.end());
        state.counters["Raster_median_ms"] = msRaster[msRaster.size() / 2];
        state.counters["Raster_p99_ms"] = msRaster[std::min(msRaster.size() - 1, msRaster.size() * 99 / 100)];
    }
    // Where the slowest 1 % of the frames spend their time.
    std::sort(teile.begin(), teile.end(), [](const Teile& a, const Teile& b) { return a.dGesamt > b.dGesamt; });
    const std::size_t k = std::max<std::size_t>(1, teile.size() / 100);
    Teile summe{0.0, 0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < k; ++i)
    {
        summe.dSchritt += teile[i].dSchritt;
        summe.dRaster += teile[i].dRaster;
        summe.dBild += teile[i].dBild;
    }
    state.counters["Langsam_Schritt_ms"] = summe.dSchritt / static_cast<double>(k);
    state.counters["Langsam_Raster_ms"] = summe.dRaster / static_cast<double>(k);
    state.counters["Langsam_Bild_ms"] = summe.dBild / static_cast<double>(k);
}

void SzeneOhneFenster(benchmark::State& state)
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1920, 1200));
    welt->dTakt = 40.0;
    LaufeSzene(state, *welt, Ausgabe::Verwerfen);
}

// Headless, the display list rasterised every frame as the window's frame
// would (without the flush to the window): the rasterising timed apart.
void SzeneGerastert(benchmark::State& state)
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1920, 1200));
    welt->dTakt = 40.0;
    LaufeSzene(state, *welt, Ausgabe::Rastern);
}

void SzeneMitFenster(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("no display");
        return;
    }
    sf::RenderWindow fenster;
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(&fenster, "YphorinBS", 0));
    if (!fenster.isOpen())
    {
        state.SkipWithError("no window");
        return;
    }
    welt->dTakt = 40.0;
    LaufeSzene(state, *welt, Ausgabe::Fenster);
}

void Szenen(benchmark::internal::Benchmark* b)
{
    for (int id : {1000, 1001, 1002, 1003, 1004, 1005, 1006, 1020, 1021, 1022, 1030, 1031, 1032, 1040,
                   1041, 1042, 1050, 1051, 1052, 1053, 1054, 1055, 1056, 1057, 1060, 1061, 1062, 1070,
                   1071, 1072, 1073, 1074, 1075, 1076, 1077, 1080, 1081, 1082, 1090, 1091, 1092, 1100,
                   1101, 1102, 1110, 1111, 1112, 1120, 1121, 1122, 1123, 1130, 1131, 1132, 1133, 1134})
        b->Arg(id);
    b->Iterations(1)->Unit(benchmark::kMillisecond);
}
}

BENCHMARK(SzeneOhneFenster)->Apply(Szenen);
BENCHMARK(SzeneMitFenster)->Apply(Szenen);
BENCHMARK(SzeneGerastert)->Apply(Szenen);
