// The orbit-ellipse scenes: within the scene's time the orbit observation of
// a planet in focus works out a closed orbit about the sun, and the planet
// keeps to it: its distance from the focus stays between the ellipse's
// periapsis and apoapsis, within the 25 % an estimate from tangents a few
// frames apart allows.
#include "scenes/CXLevelX.h"

#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "navigation/CXYpGeoSys.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "support/ProjektDaten.h"
#include "support/TempOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <string>

TEST(CXLevelXBahnEllipseTest, PlanetInFocusFollowsItsObservedEllipse)
{
    TempOrdner ordner(true, "yp_ellipse");
    ASSERT_TRUE(KopiereProjektDatei("Ini/AreaGrv.dfi"));
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    // A fixed pool: the planets' start angles are random.
    CXZufall fest(3u);
    welt->pZufall->pWerte = std::make_unique<std::deque<double>>(*fest.pWerte);
    const CXString name("1070:BILDSCHIRM_SCHONER_BAHNELLIPSE_1");
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(a, nullptr);

    std::set<std::string> gueltig;
    for (int schritt = 0; schritt < 600; ++schritt)
    {
        ASSERT_EQ(welt->Schritt(), 0) << "step " << schritt;
        ASSERT_EQ(welt->pAktivesFeld, a) << "the scene ended early";
        for (const CXAreaGrv* g : a->pObjekte->lstGrv)
        {
            const auto* s = g->pEigen != nullptr ? dynamic_cast<const CXYpGeoSys*>(g->pEigen->pGeoSys) : nullptr;
            if (s == nullptr || s->bBahnGueltig != 1)
                continue;
            gueltig.insert(g->sName.GetBuffer());
            SCOPED_TRACE(::testing::Message() << g->sName.GetBuffer() << " step " << schritt);
            ASSERT_GT(s->dHalbachseA, 0.0);
            ASSERT_LT(s->dExzentrizitaet, 1.0);
            const double d = g->Ort().Abstand(s->pkBrennpunkt);
            EXPECT_GE(d, 0.75 * s->dHalbachseA * (1.0 - s->dExzentrizitaet));
            EXPECT_LE(d, 1.25 * s->dHalbachseA * (1.0 + s->dExzentrizitaet));
        }
    }
    EXPECT_FALSE(gueltig.empty()) << "no closed orbit observed within 600 frames";
}
