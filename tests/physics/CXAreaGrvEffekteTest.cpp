// The body's step starts the effects its requests ask for through the
// area's explosion controller.
#include "definitions/CXElemente.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"
#include "support/XploAufnahme.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace
{
// Each test gets a prepared area whose explosion controller is a recording one, so requested ball
// spawns can be inspected. dDetail is set to 1.0 and the services' draws to 50.0.
struct CXAreaGrvEffekteTest : ::testing::Test
{
    KoerperArea area;
    AufnahmeXploCo* xplo = nullptr;

    void SetUp() override
    {
        area.RuesteAus();
        xplo = new AufnahmeXploCo(area.Zeiger());
        area->pXploCo = xplo;
        area->dDetail = 1.0;
        area.dienste.Ziehungen({50.0});
    }

    // Counts the emitters of the area's animation controller, or 0 when that controller is not a
    // CXAnimCo.
    int Emitter() const
    {
        const auto* animco = dynamic_cast<const CXAnimCo*>(area.area.pObjekte->pAnimCo);
        return animco ? animco->GibAnzahl() : 0;
    }
};
}

TEST_F(CXAreaGrvEffekteTest, RequestsStartTheirEffects)
{
    struct Fall
    {
        const char* name;
        std::uint8_t CXMobile::*flagge;
        bool bEmitter;
        bool bBaelle;
    };
    // Each row names a request flag by pointer to member, and whether it must add an emitter,
    // record a spawn, or both. For every row, the step must clear the flag.
    const Fall faelle[] = {
        {"dissolved", &CXMobile::bAufgeloest, true, false},
        {"implosion", &CXMobile::bImplosion, true, false},
        {"impact", &CXMobile::bEinschlagKlang, true, false},
        {"gravity energy", &CXMobile::bGravEnergie, false, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        // The area, the recorded spawns and the effect lock are reset for each row, so one row's
        // effects cannot satisfy another's.
        area.Objekte()->LoescheAlles(true);
        xplo->spawns.clear();
        area.Objekte()->lEffektSperre = 0;
        auto* g = new CXAreaGrv(area.Zeiger(), "PLANET.NORMAL", 40.0, 0.0);
        ASSERT_TRUE(g->IstLebendig());
        g->SetzeOrt(CXPunkt(500, 400));
        g->lAlter = 300;
        g->bMaterieRgn = 0;
        const int vorher = Emitter();
        g->*f.flagge = 1;
        int bruch = 0;
        g->SchrittGrv(0, bruch);
        EXPECT_EQ(Emitter() > vorher, f.bEmitter);
        EXPECT_EQ(!xplo->spawns.empty(), f.bBaelle);
        EXPECT_EQ(g->*f.flagge, 0);
    }
}

TEST_F(CXAreaGrvEffekteTest, WithoutAControllerARequestOnlyClears)
{
    // With no controller, the request is cleared without spawning, and no emitter appears. The
    // controller is restored at the end for the fixture.
    area->pXploCo = nullptr;
    auto* g = new CXAreaGrv(area.Zeiger(), "PLANET.NORMAL", 40.0, 0.0);
    g->lAlter = 300;
    g->bGravEnergie = 1;
    int bruch = 0;
    g->SchrittGrv(0, bruch);
    EXPECT_EQ(g->bGravEnergie, 0);
    EXPECT_TRUE(xplo->spawns.empty());
    EXPECT_EQ(Emitter(), 0);
    area->pXploCo = xplo;
}

TEST_F(CXAreaGrvEffekteTest, ABallHitLeavesAnImpactEmitter)
{
    auto* g = new CXAreaGrv(area.Zeiger(), "PLANET.NORMAL", 40.0, 0.0);
    g->SetzeOrt(CXPunkt(500, 400));
    // The ball sits 50 units left of the planet with an impact value of 1.0. The hit is first
    // remembered by id, then processed.
    auto* kugel = new CXAreaKug(area.Zeiger(), 101, CXPunkt(450, 400), 0.0, 1.0, 100);
    ASSERT_TRUE(kugel->IstLebendig());
    kugel->dEinschlag = 1.0;
    g->MerkeTreffer(static_cast<std::int32_t>(kugel->Id()));
    g->VerarbeiteTreffer();
    EXPECT_FALSE(kugel->IstLebendig());
    EXPECT_GT(Emitter(), 0);
}
