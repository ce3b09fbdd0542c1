// The near misses of two marked bodies' forecasts that the clean-up pass
// draws: trail kind 3 of the default markings draws them larger.

#include "world/store/CXYphorinAreaObj.h"

#include "graphics/CXZnObjekt.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

TEST(CXYphorinAreaObjBahnNaeheDisplayTest, TrailKind3DrawsTheNearMissOfTwoForecastsLarger)
{
    BRAUCHT_ANZEIGE();
    auto z = std::make_unique<ZeichenArea>();
    CXYphorinAreaObj* o = z->a.Objekte();
    CXAreaGrv* koerper[2] = {};
    for (int i = 0; i < 2; ++i)
    {
        auto* g = new CXAreaGrv(z->a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->SetzeRadius(20.0);
        g->SetzeOrt(CXPunkt(100.0, 100.0 + 200.0 * i));
        ASSERT_NE(g->pMark, nullptr);
        ASSERT_NE(g->pGeoSpr, nullptr);
        g->pMark->bMarkiert = g->pMark->bSpur = g->pMark->bSpurArt2 = 1;
        g->pGeoSpr->pBahn->LoeschePunkte();
        koerper[i] = g;
    }
    // One pair 3 R apart (R = 40): a single near-miss circle.
    koerper[0]->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(300.0, 300.0));
    koerper[1]->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(420.0, 300.0));
    CXMarks& d = *o->GibMarks();
    d.bSpur = d.bSpurArt2 = 1;
    struct Fall
    {
        std::uint8_t art3;
        int radius;
    };
    // min(trunc(k * scale * R), 8) with k = 0.25 emphasised, else 0.15.
    for (const Fall& f : {Fall{1, 8}, Fall{0, 6}})
    {
        SCOPED_TRACE(int(f.art3));
        d.bSpurArt3 = f.art3;
        z->Leere();
        o->AufraeumDurchgang(false, true);
        std::vector<const CXZnObjekt*> kreise;
        for (const CXZnObjekt* k : z->Objekte(CXYpPkDepot::klEbene, CXYpPkDepot::klLayer, 2))
            if (k->ucFarbe1 == 217)
                kreise.push_back(k);
        ASSERT_EQ(kreise.size(), 1u);
        EXPECT_EQ(kreise[0]->lRadius, f.radius);
    }
}

} // namespace
