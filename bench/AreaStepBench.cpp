// One full area step (couplings, collisions, move, post-move and clean-up
// passes) with N moving gravitational bodies, and the pair pass alone with
// its time per body pair. The bodies are spread over a large field at low
// speeds, so they pull on each other without touching.

#include "foundation/CXZufall.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobGravImp.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace
{

std::unique_ptr<CXYphorinArea> BaueArea(const int& n)
{
    auto area = std::make_unique<CXYphorinArea>();
    area->pObjekte = new CXYphorinAreaObj(area.get());
    area->SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(200000.0, 200000.0), CXPunkt(0.0, 0.0), CXPunkt(1920.0, 1200.0));
    area->bAktiv = 1;
    area->bGezeigt = 1;
    area->lRandModus = 1;
    CXZufall zufall(12345u);
    for (int i = 0; i < n; ++i)
    {
        auto* p = new CXAreaGrv(area.get(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        p->ErzeugeGravImp();
        p->ErzeugeNaheObjekte();
        p->lTyp = i % 50 == 0 ? CXAreaGrv::klPlanet : CXAreaGrv::klAsteroid;
        p->SetzeRadius(5.0);
        p->SetzeMasse(1e6);
        p->SetzeOrt(CXPunkt(zufall.Wert(20000.0, 160000.0), zufall.Wert(20000.0, 160000.0)));
        p->SetzeRichtung(zufall.Wert(0.0, 6.283185307179586));
        p->SetzeGeschwindigkeit(zufall.Wert(0.0, 0.5));
    }
    return area;
}

void AreaSchritt(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto area = BaueArea(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(area->Schritt(0));
    int lebendig = 0;
    for (CXAreaGrv* p : area->pObjekte->lstGrv)
        lebendig += p->IstLebendig() ? 1 : 0;
    state.counters["lebendig"] = lebendig;
}
BENCHMARK(AreaSchritt)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void PaarDurchgang(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    auto area = BaueArea(n);
    area->Schritt(0);
    area->Schritt(0);
    const double paare = 0.5 * n * (n - 1.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(area->pObjekte->KollisionsDurchgang());
    state.counters["ns_je_Paar"] = benchmark::Counter(paare * static_cast<double>(state.iterations()) * 1e-9,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PaarDurchgang)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace
