// Draw time of a full Points batch (a frame of a few hundred thousand pixels)
// to the real window. Skipped without a display.

#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace
{
// Fills the Points batch untimed with horizontal runs that add up to the requested pixel count,
// then times only the batch's Zeichne onto the window and the display call. It reports the pixels
// pushed per second.
void BM_PunkteFlush(benchmark::State& state)
{
    if (!std::getenv("DISPLAY"))
    {
        state.SkipWithError("no display");
        return;
    }
    sf::RenderWindow renderFenster;
    CXSfmlWindow fenster(&renderFenster, CXString("YphorinBS"), 0);
    // A width of zero would stop the run loop below from advancing, so such a window is skipped
    // too.
    if (!renderFenster.isOpen() || fenster.lBreite <= 0)
    {
        state.SkipWithError("no window");
        return;
    }
    CXMalenSfml maler(&fenster, false);
    const int pixel = static_cast<int>(state.range(0));
    const int W = fenster.lBreite, H = fenster.lHoehe;
    for (auto _ : state)
    {
        state.PauseTiming();
        fenster.LoescheFenster();
        // Each row takes at most W pixels; e.g. W = 1920 and 100000 pixels give 52 full rows and
        // 160 in row 52. Rows wrap at H, and colours cycle through palette entries 5 to 244.
        for (int i = 0, y = 0; i < pixel; i += W, ++y)
            maler.SetzeSpanne(maler.pSammlung, 0, y % H, std::min(W, pixel - i), 5 + y % 240);
        state.ResumeTiming();
        maler.pSammlung->Zeichne(&fenster, -1, -1);
        renderFenster.display();
    }
    state.counters["Pixel/s"] =
        benchmark::Counter(static_cast<double>(pixel) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PunkteFlush)->Arg(100000)->Arg(300000)->Unit(benchmark::kMillisecond);
}
