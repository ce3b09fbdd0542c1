// A crowded area under a long run of collisions and explosions: every
// particle and every debris emitter is gone again once the effects end.
#include "definitions/CXElemente.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// What the area step does with effects each frame: start the spawn
// throttle's frame count afresh, pull and move the emitters, let them emit,
// step the particles and drop the spent ones.
void Bild(CXYphorinArea& area, CXAnimCo& animco)
{
    CXYphorinAreaObj* o = area.pObjekte;
    // The per-frame spawn count must restart, or the store's throttle would keep refusing
    // particles once an earlier frame passed its limit.
    o->lKugelnNeu = 0;
    animco.TruemmerGravitation(&o->lstGrv);
    animco.Schritt();
    // Particles are stepped before the sweep, so those spent this frame are removed in the same
    // frame.
    for (CXAreaKug* k : o->lstKug)
        k->Schritt(0);
    for (auto it = o->lstKug.begin(); it != o->lstKug.end();)
    {
        if ((*it)->IstLebendig())
        {
            ++it;
            continue;
        }
        CXAreaKug* k = *it;
        // erase returns the next iterator, which keeps the loop valid. The particle also leaves
        // mapKug before it is deleted, so no entry points at freed memory.
        it = o->lstKug.erase(it);
        o->mapKug.erase(k->Id());
        delete k;
    }
    // Emission follows the sweep, so particles spawned now are first stepped in the next frame.
    animco.Emittiere();
    // The counter advances last; emitters waiting for a start frame compare against it.
    ++area.ulBildZaehler;
}
}

TEST(CXXploCoLaufTest, ParticlesAndEmittersRunOutAfterTheEffects)
{
    KoerperArea area;
    area.RuesteAus();
    auto* xplo = new CXXploCo(area.Zeiger());
    area->pXploCo = xplo;
    area->dDetail = 1.0;
    area->lLetzterLeerlauf = 25;
    std::vector<double> ziehungen;
    // Ninety-seven varied draws in 0..100 replace the fixed value, exercising both low and high
    // draw branches.
    for (int i = 0; i < 97; ++i)
        ziehungen.push_back((i * 37) % 101);
    area.dienste.zufall.pWerte->assign(ziehungen.begin(), ziehungen.end());
    auto* animco = dynamic_cast<CXAnimCo*>(area.Objekte()->pAnimCo);
    ASSERT_NE(animco, nullptr);

    std::vector<CXAreaGrv*> koerper;
    for (int i = 0; i < 30; ++i)
    {
        auto* g = new CXAreaGrv(area.Zeiger(), "ASTEROID.TYP030", 20.0, 0.0);
        g->lTyp = i % 4;
        g->dRadius = g->dRadiusKontrahiert = g->dAnzeigeRadius = 20.0 + i;
        g->dVolumen = 4.1887902047863905 * g->dRadius * g->dRadius * g->dRadius;
        g->dMasse = g->dRelMasse = g->dVolumen * area->pElemente->dDichteAsteroid;
        g->dDrehDx = 0.001 * (i - 15);
        g->SetzeOrt(CXPunkt(100.0 + 25.0 * i, 150.0 + 15.0 * (i % 7)));
        g->SetzeName("Rock");
        koerper.push_back(g);
    }
    auto* kugel = new CXAreaKug(area.Zeiger(), 101, CXPunkt(500, 400), 0.0, 3.0, 1000);

    std::size_t spitze = 0;
    // Effects fire only at frames 0, 20, 40 and 60; the remaining frames let every effect run out.
    for (int b = 0; b < 3000; ++b)
    {
        if (b < 80 && b % 20 == 0)
        {
            CXAreaGrv* a = koerper[(b / 20) % 30];
            // The second body is seven places further on, so a and c are never the same body.
            CXAreaGrv* c = koerper[(b / 20 + 7) % 30];
            xplo->StossExplosion(a, c, 3);
            xplo->StossEnergie(a, c, 2);
            xplo->GravEnergie(a);
            xplo->ExplosionGrv(c);
            // The flag is 1 at frames 0 and 40 only, so half the rounds add slow implosion
            // emitters.
            xplo->ImplosionGrv(a, static_cast<std::uint8_t>(b % 40 == 0));
            xplo->KugelEinschlagGrv(c, kugel, 0.1 * (b % 50));
            xplo->KugelEinschlagMbl(a, kugel, -0.2 * (b % 30));
            xplo->ZerstoerungMbl(c);
            xplo->ExplosionXa(a, a->Ort(), 50, 400, -2, 1);
            xplo->ExplosionXb(c, c->Ort(), 0.0, 100, 600, -1, 1000.0, 1000.0, 0.0, 0.0, 1000.0, 1.0, 0, 1);
            xplo->KometenSchweif(a, 0.6, 1.0);
            xplo->AusstossMbl(c);
        }
        if (b == 50)
            xplo->ZerbrechenGrv(1, koerper[29]);
        Bild(*area.Zeiger(), *animco);
        spitze = std::max(spitze, area.Objekte()->lstKug.size());
        // The emitter count must stay within klHoechstZahl at every frame, not only at the end.
        ASSERT_LE(animco->GibAnzahl(), CXAnimCo::klHoechstZahl);
    }
    // A peak above 500 shows the effects actually spawned particles, so the empty end state is
    // meaningful.
    EXPECT_GT(spitze, 500u);
    EXPECT_EQ(animco->GibAnzahl(), 0);
    EXPECT_TRUE(area.Objekte()->lstKug.empty());
}
