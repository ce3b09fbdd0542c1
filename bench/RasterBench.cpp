// Pixels per second of the rasteriser into the Points batch (no window).

#include "foundation/CXPkt.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"

#include <benchmark/benchmark.h>

namespace
{
// Times how fast CXMalenSfml rasterises primitives into the Points batch of a window-less 1920 x
// 1200 wrapper. In each iteration Messe runs the given lambda, adds the number of vertices now in
// the batch to a total, then empties the batch, so every iteration starts from an empty batch. The
// display-list benchmark follows the same cycle, but it first adds its lines through CXZeichnen
// and rasterises all layers. Each total becomes a counter of pixels per second.
struct Umgebung
{
    // maler receives fenster's address, so fenster must stay declared before maler; members are
    // built in declaration order.
    Umgebung() : fenster(1920, 1200), maler(&fenster, false) {}
    CXSfmlWindow fenster;
    CXMalenSfml maler;
};

// Runs one frame's worth of a primitive and reports pixels per second.
template <class Fn>
void Messe(benchmark::State& state, Fn zeichne)
{
    Umgebung u;
    CXDrawSfmlPoints* pPunkte = u.maler.pSammlung->GibPoints();
    std::int64_t pixel = 0;
    for (auto _ : state)
    {
        zeichne(u.maler);
        // This is read before Leere, so it counts only the points this iteration added.
        pixel += pPunkte->Anzahl();
        // Keeps the written vertices in use, so the rasterising cannot be dropped as dead work.
        benchmark::DoNotOptimize(pPunkte->aEcken.data());
        // Without emptying, the batch would grow across iterations, and later counts would include
        // earlier frames.
        pPunkte->Leere();
    }
    state.counters["Pixel/s"] = benchmark::Counter(static_cast<double>(pixel), benchmark::Counter::kIsRate);
}

void BM_Linien(benchmark::State& state)
{
    Messe(state,
          [](CXMalenSfml& m)
          {
              // The modulo terms keep every endpoint inside the window; e.g. i = 1 runs from (37,
              // 53) to (1848, 1170).
              for (int i = 0; i < 200; ++i)
                  m.ZeichneLinie(m.pSammlung, nullptr, (i * 37) % 1920, (i * 53) % 1200, 1919 - (i * 71) % 1920,
                                 1199 - (i * 29) % 1200, 4 + i % 200, 0);
          });
}
BENCHMARK(BM_Linien);

// Dashed lines (style 3, as the path-proximity lines), reaching past the
// window so that they are clipped.
void BM_GestrichelteLinien(benchmark::State& state)
{
    Messe(state,
          [](CXMalenSfml& m)
          {
              // The endpoints range over -240 to 2159 in x and -150 to 1349 in y; e.g. i = 0 runs
              // from (-240, -150) to (2159, 1349).
              for (int i = 0; i < 200; ++i)
                  m.ZeichneLinie(m.pSammlung, nullptr, (i * 37) % 2400 - 240, (i * 53) % 1500 - 150,
                                 2159 - (i * 71) % 2400, 1349 - (i * 29) % 1500, 4 + i % 200, 3);
          });
}
BENCHMARK(BM_GestrichelteLinien);

void BM_GefuellteDreiecke(benchmark::State& state)
{
    Messe(state,
          [](CXMalenSfml& m)
          {
              for (int i = 0; i < 50; ++i)
                  m.FuelleDreiEck(m.pSammlung, (i * 37) % 1920, (i * 53) % 1200, (i * 91) % 1920, (i * 17) % 1200,
                                  (i * 13) % 1920, (i * 67) % 1200, 9);
          });
}
BENCHMARK(BM_GefuellteDreiecke);

void BM_Kreise(benchmark::State& state)
{
    Messe(state,
          [](CXMalenSfml& m)
          {
              for (int i = 0; i < 100; ++i)
              {
                  const CXPkt mitte((i * 37) % 1920, (i * 53) % 1200);
                  m.ZeichneKreis(m.pSammlung, mitte, 10 + i * 5, 4);
              }
          });
}
BENCHMARK(BM_Kreise);

void BM_GefuellteKreise(benchmark::State& state)
{
    Messe(state,
          [](CXMalenSfml& m)
          {
              for (int i = 0; i < 20; ++i)
              {
                  const CXPkt mitte((i * 97) % 1920, (i * 53) % 1200);
                  m.ZeichneKreisGefuellt(m.pSammlung, mitte, 20 + i * 10, 4, 9);
              }
          });
}
BENCHMARK(BM_GefuellteKreise);

// A frame of the display list with the path-proximity lines of a busy
// trajectory preview: 9000 dashed lines (style 3, about 330 steps each)
// added, rasterised into the Points batch and thrown away.
void BM_AnzeigeListeGestrichelt(benchmark::State& state)
{
    CXSfmlWindow fenster(1920, 1200);
    CXZeichnen zeichnen(&fenster, false);
    CXDrawSfmlPoints* pPunkte = zeichnen.pMalen->pSammlung->GibPoints();
    std::int64_t pixel = 0;
    for (auto _ : state)
    {
        for (int i = 0; i < 9000; ++i)
        {
            const CXPkt von((i * 37) % 1700, (i * 53) % 1000);
            // The end point lies -100 to 299 pixels across and -60 to 239 down from the start.
            const CXPkt bis(von.dX + (i * 71) % 400 - 100, von.dY + (i * 29) % 300 - 60);
            zeichnen.FuegeLinieHinzu(300, 0, 0, von, bis, 200, 200, 3);
        }
        // This turns the added lines into points in the batch, and those points are counted and
        // emptied below.
        zeichnen.RastereAlleEbenen();
        pixel += pPunkte->Anzahl();
        benchmark::DoNotOptimize(pPunkte->aEcken.data());
        pPunkte->Leere();
    }
    state.counters["Pixel/s"] = benchmark::Counter(static_cast<double>(pixel), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AnzeigeListeGestrichelt)->Unit(benchmark::kMillisecond);
}
