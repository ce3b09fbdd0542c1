#include "definitions/CXElemente.h"
#include "foundation/CXPkListe.h"
#include "physics/CXMobPkL.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace
{
struct CXXploCoZerbrechenTest : ::testing::Test
{
    KoerperArea area;
    CXXploCo* xplo = nullptr;
    CXAreaGrv* fels = nullptr;
    CXAreaGrv* nachbar = nullptr;
    double rhoA = 0.0;

    void SetUp() override
    {
        area->pPhysik = new CXSpielPhysik();
        area->pPhysik->VerbindeMitArea(area.Zeiger());
        area->pElemente = new CXElemente(area.Zeiger());
        xplo = new CXXploCo(area.Zeiger());
        area->pXploCo = xplo;
        area->dDetail = 1.0;
        area.dienste.Ziehungen({50.0});
        rhoA = area->pElemente->dDichteAsteroid;
        ASSERT_GT(rhoA, 0.0);
        MacheKoerper();
    }

    // A light rock of radius 100 named Rock:2/7 and its nearest neighbour.
    void MacheKoerper()
    {
        nachbar = new CXAreaGrv(area.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
        nachbar->SetzeOrt(CXPunkt(900, 700));
        nachbar->dMasse = 1000.0;
        fels = new CXAreaGrv(area.Zeiger(), "ASTEROID.TYP030", 100.0, 0.0);
        fels->SetzeName("Rock:2/7");
        fels->SetzeOrt(CXPunkt(400, 400));
        fels->dRadius = fels->dRadiusKontrahiert = fels->dAnzeigeRadius = 100.0;
        fels->dVolumen = 4.1887902047863905 * 1e6;
        // A light body: the fragment count draws from 3 to 8.
        fels->dMasse = fels->dRelMasse = fels->dVolumen * 0.5 * rhoA;
        fels->ErzeugeNaheObjekte();
        fels->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, static_cast<std::int32_t>(nachbar->Id()), 500.0, 0.5);
    }

    std::set<std::string> Bruchstuecke() const
    {
        std::set<std::string> namen;
        for (const CXAreaGrv* g : area.area.pObjekte->lstGrv)
            if (g != fels && g != nachbar)
                namen.insert(g->sName.GetBuffer());
        return namen;
    }
};
}

TEST_F(CXXploCoZerbrechenTest, FragmentsAreNamedAndTakeLessThanTheMass)
{
    const double masse = fels->dMasse;
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    EXPECT_EQ(Bruchstuecke(), (std::set<std::string>{"Rock:0/5", "Rock:1/5", "Rock:2/5", "Rock:3/5", "Rock:4/5"}));
    EXPECT_EQ(fels->bEntfernt, 1);
    EXPECT_EQ(fels->bZerstoert, 0);
    EXPECT_EQ(fels->lGeneration, 1);
    // The mass the fragments did not take goes to the nearest body.
    const double weiter = nachbar->dMasse - 1000.0;
    EXPECT_GT(weiter, 0.0);
    EXPECT_LT(weiter, masse);
    for (const CXAreaGrv* g : area.area.pObjekte->lstGrv)
    {
        if (g == fels || g == nachbar)
            continue;
        EXPECT_EQ(g->lGeneration, 1);
        EXPECT_EQ(g->lFamilie, static_cast<std::int32_t>(fels->Id()));
        EXPECT_GE(g->dZustand, 0.25);
    }
}

TEST_F(CXXploCoZerbrechenTest, CrowdedFramesMakeFewerOrNoFragments)
{
    struct Fall
    {
        std::uint32_t ulExplosionen;
        std::size_t bruchstuecke;
        bool bWeiter;
    };
    for (const Fall& f : {Fall{3, 3, true}, Fall{4, 0, false}})
    {
        SCOPED_TRACE(f.ulExplosionen);
        area.Objekte()->LoescheAlles(true);
        MacheKoerper();
        EXPECT_TRUE(xplo->ZerbrechenGrv(f.ulExplosionen, fels));
        EXPECT_EQ(Bruchstuecke().size(), f.bruchstuecke);
        EXPECT_EQ(nachbar->dMasse > 1000.0, f.bWeiter);
    }
}

TEST_F(CXXploCoZerbrechenTest, WithoutMatterTheBodyJustGoes)
{
    area->bMaterie = 0;
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    EXPECT_TRUE(Bruchstuecke().empty());
    EXPECT_EQ(fels->bEntfernt, 1);
    EXPECT_DOUBLE_EQ(nachbar->dMasse, 1000.0);
}

TEST_F(CXXploCoZerbrechenTest, OutlineBreaksIntoOneBodyPerCorner)
{
    auto* punkte = new CXPkListe::Punkte();
    for (int i = 0; i < 7; ++i)
    {
        auto* p = new CXPunkt(80.0 * std::cos(i * 0.9), 80.0 * std::sin(i * 0.9));
        p->SetzeRadius(20.0);
        punkte->push_back(p);
    }
    fels->pUmriss = new CXMobPkL(new CXPkListe(0, punkte), 127, 0, 0, 1, 2);
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    std::set<std::string> erwartet;
    for (int i = 1; i <= 7; ++i)
        erwartet.insert("Rock:2/7:" + std::to_string(i) + "/7");
    EXPECT_EQ(Bruchstuecke(), erwartet);
    EXPECT_EQ(fels->bEntfernt, 1);
    // The outline takes the mass with it: nothing is handed on.
    EXPECT_DOUBLE_EQ(nachbar->dMasse, 1000.0);
}
