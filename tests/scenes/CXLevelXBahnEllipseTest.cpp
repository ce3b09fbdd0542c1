// The orbit-ellipse scenes: within the scene's time the orbit observation of
// a planet in focus works out a closed orbit about the sun, and the planet
// keeps to it: its distance from the focus stays between the ellipse's
// periapsis and apoapsis, within the 25 % an estimate from tangents a few
// frames apart allows. The planets' orbits are computed every frame until
// they are fixed; the drawing shows the growing ellipse with its
// construction stages, then the frozen orbit.
#include "scenes/CXLevelX.h"

#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "navigation/CXYpGeoSys.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "support/ProjektDaten.h"
#include "support/TempOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{
// Scene 1070 built through the world's level build, with a fixed random
// pool: the planets' start angles are random.
std::unique_ptr<CXYphorinWelt> BaueSzene1070()
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    CXZufall fest(3u);
    welt->pZufall->pWerte = std::make_unique<std::deque<double>>(*fest.pWerte);
    const CXString name("1070:BILDSCHIRM_SCHONER_BAHNELLIPSE_1");
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    return welt;
}
} // namespace

TEST(CXLevelXBahnEllipseTest, PlanetInFocusFollowsItsObservedEllipse)
{
    TempOrdner ordner(true, "yp_ellipse");
    ASSERT_TRUE(KopiereProjektDatei("Ini/AreaGrv.dfi"));
    auto welt = BaueSzene1070();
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

namespace
{
// The primitives of one type on a level and sub-layer of the display list.
std::vector<const CXZnObjekt*> Objekte(const CXZeichnen& z, int ebene, int layer, int typ)
{
    std::vector<const CXZnObjekt*> v;
    const CXZnEbene* e = z.FindeEbene(ebene, false);
    const CXZnLayer* l = e != nullptr ? e->FindeLayer(layer, false) : nullptr;
    if (l != nullptr)
        for (const CXZnObjekt* o : l->Objekte)
            if (o->lTyp == typ)
                v.push_back(o);
    return v;
}

// What a planet's drawing in the next frame shows of its observation.
struct Beobachtet
{
    std::uint32_t lBerechnungen = 0;
    double dHalbachsePx = 0.0;
    int lFestePunkte = -1; // the frozen orbit's points, -1 while not fixed
};
} // namespace

TEST(CXLevelXBahnEllipseTest, SceneFixesThePlanetsOrbitsAndDrawsTheirEllipses)
{
    TempOrdner ordner(true, "yp_ellipse_fest");
    ASSERT_TRUE(KopiereProjektDatei("Ini/AreaGrv.dfi"));
    auto welt = BaueSzene1070();
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(a, nullptr);
    const CXZeichnen& z = *welt->pZeichnen;

    // Per planet: the largest count drawn as an ellipse, and whether its
    // frozen orbit of 90 points was drawn.
    std::map<std::string, std::uint32_t> gezeichnet;
    std::set<std::string> eingefroren;
    for (int schritt = 0; schritt < 600; ++schritt)
    {
        welt->pZeichnen->LoescheAlleObjekte();
        ASSERT_EQ(welt->Schritt(), 0) << "step " << schritt;
        ASSERT_EQ(welt->pAktivesFeld, a) << "the scene ended early";
        SCOPED_TRACE(::testing::Message() << "step " << schritt);

        // The bodies draw at the end of the area step, from the state the
        // step has left: the observed planets by their semi-major axis on
        // screen.
        std::map<const CXAreaGrv*, const CXYpGeoSys*> beobachtet;
        for (const CXAreaGrv* g : a->pObjekte->lstGrv)
        {
            const auto* b = g->pEigen != nullptr ? dynamic_cast<const CXYpGeoSys*>(g->pEigen->pGeoSys) : nullptr;
            if (b != nullptr && g->Typ() == 1 && g->bBahnBeobachtung == 1 && b->bBahnGueltig == 1)
                beobachtet[g] = b;
        }
        const double s = a->GibMassstab();

        // Each ellipse under construction has 7 + 83 x count / 627 points,
        // and the construction stages up to its count.
        int kreise185 = 0, kreise177 = 0, kreise193 = 0;
        for (const CXZnObjekt* e : Objekte(z, 400, 1102, 13))
        {
            const CXAreaGrv* planet = nullptr;
            for (const auto& [g, b] : beobachtet)
                if (b->pBahnSpur == nullptr && std::fabs(s * b->dHalbachseA - e->dWert1) < 1e-9)
                    planet = g;
            ASSERT_NE(planet, nullptr) << "an ellipse of no observed planet";
            const std::uint32_t n = beobachtet[planet]->lBerechnungen;
            EXPECT_EQ(e->lRadius, static_cast<int>(7.0 + 83.0 * n / 627.0)) << planet->sName.GetBuffer();
            std::uint32_t& g = gezeichnet[planet->sName.GetBuffer()];
            g = std::max(g, n);
            kreise185 += n > 46u ? 2 : 0;
            kreise177 += (n > 92u ? 1 : 0) + (n > 140u ? 1 : 0);
            kreise193 += n > 284u ? 2 : 0;
        }
        int ist185 = 0, ist177 = 0, ist193 = 0;
        for (const CXZnObjekt* k : Objekte(z, 400, 1102, 2))
        {
            ist185 += k->ucFarbe1 == 185;
            ist177 += k->ucFarbe1 == 177;
            ist193 += k->ucFarbe1 == 193;
        }
        EXPECT_EQ(ist185, kreise185);
        EXPECT_EQ(ist177, kreise177);
        EXPECT_EQ(ist193, kreise193);
        // Without seasons there is no info text (the bodies' labels share
        // the sub-layer in other colours).
        for (const CXZnObjekt* t : Objekte(z, 400, 1102, 7))
            EXPECT_NE(t->ucFarbe1, 193) << t->pText->GetBuffer();

        // The frozen orbits, as dots round the centre.
        int festePunkte = 0;
        for (const auto& [g, b] : beobachtet)
            if (b->pBahnSpur != nullptr)
            {
                festePunkte += b->pBahnSpur->Anzahl();
                if (b->pBahnSpur->Anzahl() == 90)
                    eingefroren.insert(g->sName.GetBuffer());
            }
        EXPECT_EQ(static_cast<int>(Objekte(z, 200, 109, 1).size()), festePunkte);
    }
    // Both planets of the scene: each ellipse grew before its orbit was
    // fixed and frozen into 90 points.
    for (const char* p : {"Merkur", "Venus"})
    {
        SCOPED_TRACE(p);
        EXPECT_GT(gezeichnet[p], 1u) << "the ellipse grows";
        EXPECT_EQ(eingefroren.count(p), 1u) << "the orbit is fixed";
    }
    EXPECT_GT(gezeichnet["Venus"], 92u) << "a longer orbit shows more construction stages";
}
