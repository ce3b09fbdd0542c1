// The heaviest frames of the demo scenes: a big explosion near about 40
// bodies, headless. Frame 0 sets off the explosion of a mega-gravitator, a
// collision explosion and sixteen large fans (80 rays of 240 frames each); the
// following frames run the area step, the debris emitters (pull, drift,
// emission) and every particle: its pull toward each body (particles never
// pair with particles), its step, and the removal of spent ones. Reports the
// median and the worst of 200 frames in milliseconds and the particle peak.

#include "graphics/CXSfmlWindow.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXXploCo.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
constexpr int klBilder = 200;
constexpr int klKoerper = 40;

CXAreaGrv* NeuerKoerper(CXYphorinArea* area, double x, double y, double r, int typ)
{
    auto* k = new CXAreaGrv(area, "ASTEROID.TYP030", r, 0.0);
    k->lTyp = typ;
    k->dRadius = k->dRadiusKontrahiert = k->dAnzeigeRadius = r;
    k->dVolumen = 4.1887902047863905 * r * r * r;
    k->dMasse = k->dRelMasse = k->dVolumen * 2.0;
    k->SetzeOrt(CXPunkt(x, y));
    return k;
}

// One frame of what the area step does with effects and particles.
void Bild(CXYphorinArea* area, CXAnimCo* animco)
{
    CXYphorinAreaObj* o = area->pObjekte;
    area->Schritt(0);
    animco->TruemmerGravitation(&o->lstGrv);
    animco->Schritt();
    const double G = area->GravitationsKonstante();
    for (CXAreaKug* k : o->lstKug)
    {
        // Pull of every body on the particle.
        double ax = 0.0;
        double ay = 0.0;
        for (CXAreaGrv* b : o->lstGrv)
        {
            const double dx = b->Ort().dX - k->Ort().dX;
            const double dy = b->Ort().dY - k->Ort().dY;
            const double d2 = std::max(dx * dx + dy * dy, 225.0);
            const double a = G * b->dRelMasse / d2 / std::sqrt(d2);
            ax += a * dx;
            ay += a * dy;
        }
        k->AddiereGeschwindigkeit(ax, ay);
        k->Schritt(0);
    }
    for (auto it = o->lstKug.begin(); it != o->lstKug.end();)
    {
        if ((*it)->IstLebendig())
        {
            ++it;
            continue;
        }
        delete *it;
        it = o->lstKug.erase(it);
    }
    animco->Emittiere();
    ++area->ulBildZaehler;
}
}

static void GrosseExplosion(benchmark::State& state)
{
    double median = 0.0;
    double schlechtest = 0.0;
    std::size_t spitze = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1920, 1200));
        auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        CXYphorinAreaObj* o = area->pObjekte;
        auto* animco = dynamic_cast<CXAnimCo*>(o->pAnimCo);
        area->dDetail = 1.0;
        area->lLetzterLeerlauf = 25;
        for (int i = 0; i < klKoerper; ++i)
            NeuerKoerper(area, 200.0 + 40.0 * (i % 8), 200.0 + 60.0 * (i / 8), 8.0 + (i % 5), i % 2);
        CXAreaGrv* gross = NeuerKoerper(area, 600.0, 500.0, 120.0, 3);
        CXAreaGrv* partner = NeuerKoerper(area, 800.0, 500.0, 80.0, 1);
        state.ResumeTiming();

        std::vector<double> zeiten;
        zeiten.reserve(klBilder);
        for (int b = 0; b < klBilder; ++b)
        {
            const auto t0 = std::chrono::steady_clock::now();
            if (b == 0)
            {
                area->pXploCo->ExplosionGrv(gross);
                area->pXploCo->StossExplosion(gross, partner, 3);
                for (int f = 0; f < 16; ++f)
                    area->pXploCo->ExplosionXb(gross, gross->Ort(), 120.0, 80, 240, -2, 1000.0, 1000.0, 0.0, 0.0, 0.0,
                                               0.0, 1, 1);
            }
            Bild(area, animco);
            spitze = std::max(spitze, o->lstKug.size());
            zeiten.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        }
        std::sort(zeiten.begin(), zeiten.end());
        median = zeiten[zeiten.size() / 2];
        schlechtest = zeiten.back();

        state.PauseTiming();
        welt.reset();
        state.ResumeTiming();
    }
    state.counters["median_ms"] = median;
    state.counters["worst_ms"] = schlechtest;
    state.counters["particles_peak"] = static_cast<double>(spitze);
}
BENCHMARK(GrosseExplosion)->Unit(benchmark::kMillisecond)->Iterations(3);
