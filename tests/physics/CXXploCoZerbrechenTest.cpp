#include "definitions/CXElemente.h"
#include "foundation/CXPkListe.h"
#include "navigation/CXMark.h"
#include "physics/CXMobPkL.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvForm.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace
{
struct CXXploCoZerbrechenTest : ::testing::Test
{
    KoerperArea area;
    CXXploCo* xplo = nullptr;
    CXAreaGrv* fels = nullptr;
    CXAreaGrv* nachbar = nullptr;
    double rhoA = 0.0;
    double nachbarMasse = 0.0;

    void SetUp() override
    {
        area.RuesteAus();
        xplo = new CXXploCo(area.Zeiger());
        area->pXploCo = xplo;
        area->dDetail = 1.0;
        area.dienste.Ziehungen({50.0});
        rhoA = area->pElemente->dDichteAsteroid;
        ASSERT_GT(rhoA, 0.0);
        MacheKoerper();
    }

    // A light rock of radius 100 named Rock:2/7 and its nearest neighbour,
    // a planet of mass about 1000.
    void MacheKoerper()
    {
        nachbar = new CXAreaGrv(area.Zeiger(), "PLANET.NORMAL", 30.0, 0.0);
        ASSERT_TRUE(nachbar->IstLebendig());
        nachbar->SetzeOrt(CXPunkt(900, 700));
        nachbar->SetzeTypRadiusDichte(CXAreaGrv::klPlanet, 30.0, 1000.0 / (4.1887902047863905 * 27000.0));
        nachbarMasse = nachbar->dMasse;
        fels = new CXAreaGrv(area.Zeiger(), "ASTEROID.NORMAL", 100.0, 0.0);
        ASSERT_TRUE(fels->IstLebendig());
        fels->SetzeName("Rock:2/7");
        fels->SetzeOrt(CXPunkt(400, 400));
        // A light body: the fragment count draws from 3 to 8.
        fels->SetzeTypRadiusDichte(CXAreaGrv::klAsteroid, 100.0, 0.5 * rhoA);
        // Round: no outline points to break at.
        fels->pForm->SetzeRundUmriss();
        ASSERT_EQ(fels->pUmriss, nullptr);
        fels->dRelMasse = fels->dMasse;
        fels->dDrehDx = 0.0;
        fels->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, static_cast<std::int32_t>(nachbar->Id()), 500.0, 0.5);
    }

    double Bruchmasse() const
    {
        double m = 0.0;
        for (const CXAreaGrv* g : area.area.pObjekte->lstGrv)
            if (g != fels && g != nachbar)
                m += g->dMasse;
        return m;
    }

    // The fragment count k of the break-up as the names ".../k" give it; 0
    // without fragments, -1 when they disagree.
    int Teilung() const
    {
        int k = 0;
        for (const std::string& n : Bruchstuecke())
        {
            const int j = std::stoi(n.substr(n.rfind('/') + 1));
            k = k == 0 || k == j ? j : -1;
        }
        return k;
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
    const double radius = nachbar->dRadius;
    fels->bZerbrechen = 1;
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    // Five places; a place next to a fragment already made overlaps it (the
    // store's occupancy test), so every other place stays empty.
    EXPECT_EQ(Bruchstuecke(), (std::set<std::string>{"Rock:0/5", "Rock:2/5"}));
    EXPECT_EQ(fels->bEntfernt, 1);
    EXPECT_EQ(fels->bZerstoert, 0);
    EXPECT_EQ(fels->bZerbrechen, 0);
    // The fragments take less than the mass; the rest goes to the nearest
    // body, whose radius grows with it: nothing is lost.
    const double weiter = nachbar->dMasse - nachbarMasse;
    EXPECT_GT(weiter, 0.0);
    EXPECT_LT(Bruchmasse(), masse);
    EXPECT_NEAR(weiter + Bruchmasse(), masse, 1e-9 * masse);
    EXPECT_GT(nachbar->dRadius, radius);
    for (const CXAreaGrv* g : area.area.pObjekte->lstGrv)
    {
        if (g == fels || g == nachbar)
            continue;
        EXPECT_EQ(g->lTyp, CXAreaGrv::klAsteroid);
        EXPECT_EQ(g->lBruchStufe, 1);
        // Made through the store's spawner with start offset -1: the
        // fragment shows from the next move pass on.
        EXPECT_EQ(g->lAlter + 1, g->Id());
        EXPECT_EQ(g->bErschienen, 0);
        EXPECT_EQ(g->lGruppe, static_cast<std::int32_t>(fels->Id()));
        EXPECT_GE(g->dZustand, 0.25);
        ASSERT_NE(g->Mark(), nullptr);
        EXPECT_EQ(g->Mark()->bMarkiert, 0);
    }
}

TEST_F(CXXploCoZerbrechenTest, CrowdedFramesMakeFewerOrNoFragments)
{
    struct Fall
    {
        std::uint32_t ulExplosionen;
        std::uint8_t bRoche;
        int teilung;
        bool bWeiter;
    };
    // Inside the Roche zone the count is drawn from 2 to 3 (50: 2.7); the
    // third break-up of a frame halves the drawn count.
    for (const Fall& f : {Fall{3, 0, 3, true}, Fall{4, 0, 0, false}, Fall{1, 1, 2, true}})
    {
        SCOPED_TRACE(f.ulExplosionen);
        area.Objekte()->LoescheAlles(true);
        MacheKoerper();
        fels->bEingefangen = f.bRoche;
        EXPECT_TRUE(xplo->ZerbrechenGrv(f.ulExplosionen, fels));
        EXPECT_EQ(Teilung(), f.teilung);
        EXPECT_EQ(Bruchstuecke().empty(), f.teilung == 0);
        EXPECT_EQ(nachbar->dMasse > nachbarMasse, f.bWeiter);
    }
}

TEST_F(CXXploCoZerbrechenTest, TheNearestRecordedBodyOfAnyKindTakesTheRest)
{
    // Among planets there is no gravitator: the nearer of the planet and
    // the asteroid slot takes the mass the fragments leave.
    auto* fern = new CXAreaGrv(area.Zeiger(), "ASTEROID.NORMAL", 20.0, 0.0);
    ASSERT_TRUE(fern->IstLebendig());
    fern->SetzeOrt(CXPunkt(100, 100));
    const double fernMasse = fern->dMasse;
    fels->pNaheObjekte->SetzePlatz(CXNaheObjekte::Gravitator, 0, 0.0, 0.0);
    fels->pNaheObjekte->SetzePlatz(CXNaheObjekte::Planet, static_cast<std::int32_t>(nachbar->Id()), 500.0, 0.5);
    fels->pNaheObjekte->SetzePlatz(CXNaheObjekte::Asteroid, static_cast<std::int32_t>(fern->Id()), 700.0, 3.5);
    const double masse = fels->dMasse;
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    EXPECT_EQ(fern->dMasse, fernMasse);
    double bruch = 0.0;
    for (const CXAreaGrv* g : area.area.pObjekte->lstGrv)
        if (g != fels && g != nachbar && g != fern)
            bruch += g->dMasse;
    EXPECT_GT(nachbar->dMasse, nachbarMasse);
    EXPECT_NEAR(nachbar->dMasse - nachbarMasse + bruch, masse, 1e-9 * masse);
}

TEST_F(CXXploCoZerbrechenTest, ABodyOverTheSiteLeavesNoRoomForFragments)
{
    // A planet of radius 320 around the rock covers every fragment place;
    // the whole mass goes to the nearest body instead.
    auto* decke = new CXAreaGrv(area.Zeiger(), "PLANET.NORMAL", 320.0, 0.0);
    ASSERT_TRUE(decke->IstLebendig());
    decke->SetzeOrt(CXPunkt(400, 400));
    ASSERT_GE(decke->dRadius, 300.0);
    const double masse = fels->dMasse;
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    std::set<std::string> namen = Bruchstuecke();
    namen.erase(decke->sName.GetBuffer());
    EXPECT_TRUE(namen.empty());
    EXPECT_NEAR(nachbar->dMasse - nachbarMasse, masse, 1e-9 * masse);
}

TEST_F(CXXploCoZerbrechenTest, ASpinningBodyShedsMatterAndLivesOnAsARemnant)
{
    // Spinning faster at its rim than the speed limit, the rock throws off
    // an asteroid first; what it kept breaks into fragments and a remnant.
    fels->BerechneRelativitaet(0.0);
    ASSERT_GT(fels->dRadiusKontrahiert, 0.0);
    fels->dDrehDx = 1.2 * area->GibMaxGeschwindigkeit() / fels->dRadiusKontrahiert;
    fels->SetzeZustand(-0.6);
    const double masse = fels->dMasse;
    const std::size_t vorher = area.Objekte()->lstGrv.size();
    EXPECT_FALSE(xplo->ZerbrechenGrv(1, fels));
    // It lives on, one generation on, and nothing is handed to the
    // neighbour.
    EXPECT_EQ(fels->bEntfernt, 0);
    EXPECT_EQ(fels->bZerstoert, 0);
    EXPECT_EQ(fels->bZerbrechen, 0);
    EXPECT_EQ(fels->lBruchStufe, 1);
    EXPECT_DOUBLE_EQ(nachbar->dMasse, nachbarMasse);
    EXPECT_GE(fels->dRadius, 15.0);
    int ausgeworfen = 0;
    for (const CXAreaGrv* g : area.area.pObjekte->lstGrv)
    {
        const std::string n = g->sName.GetBuffer();
        if (n.find("(AW") != std::string::npos && n.back() == ')')
            ++ausgeworfen;
    }
    EXPECT_EQ(ausgeworfen, 1);
    EXPECT_GT(area.Objekte()->lstGrv.size(), vorher + 1);
    // Nothing is made from nothing: the ejected body, the fragments and the
    // remnant hold at most the rock's mass, and the share lost with the
    // remnant is at most 7 %.
    const double danach = fels->dMasse + Bruchmasse();
    EXPECT_LE(danach, masse * (1.0 + 1e-9));
    EXPECT_GE(danach, 0.93 * masse);
}

TEST_F(CXXploCoZerbrechenTest, WithoutMatterTheBodyJustGoes)
{
    area->bMaterie = 0;
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    EXPECT_TRUE(Bruchstuecke().empty());
    EXPECT_EQ(fels->bEntfernt, 1);
    EXPECT_DOUBLE_EQ(nachbar->dMasse, nachbarMasse);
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
    delete fels->pUmriss;
    fels->pUmriss = new CXMobPkL(new CXPkListe(0, punkte), 127, 0, 0, 1, 2);
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    std::set<std::string> erwartet;
    for (int i = 1; i <= 7; ++i)
        erwartet.insert("Rock:2/7:" + std::to_string(i) + "/7");
    EXPECT_EQ(Bruchstuecke(), erwartet);
    EXPECT_EQ(fels->bEntfernt, 1);
    // The outline takes the mass with it: nothing is handed on.
    EXPECT_DOUBLE_EQ(nachbar->dMasse, nachbarMasse);
}

TEST_F(CXXploCoZerbrechenTest, TheBodyStepBreaksAnEndedBodyUpAndLetsItGo)
{
    fels->SetzeEntfernt(true);
    int bruch = 0;
    fels->SchrittGrv(0, bruch);
    EXPECT_EQ(bruch, 1);
    EXPECT_EQ(Teilung(), 5);
    EXPECT_EQ(fels->bEntfernt, 0);
    EXPECT_EQ(fels->bZerstoert, 1);
}

TEST_F(CXXploCoZerbrechenTest, FragmentsAndTheirParentPassThroughEachOtherUntilTheyHaveSeparated)
{
    EXPECT_TRUE(xplo->ZerbrechenGrv(1, fels));
    std::vector<CXAreaGrv*> koerper;
    for (CXAreaGrv* g : area.Objekte()->lstGrv)
        if (g != fels && g != nachbar)
            koerper.push_back(g);
    ASSERT_EQ(koerper.size(), 2u);
    // The fragments and the rock share the rock's id as their group, each
    // with the frames it needs to clear the rock.
    const std::int32_t gruppe = static_cast<std::int32_t>(fels->Id());
    for (const CXAreaGrv* g : koerper)
    {
        EXPECT_EQ(g->lGruppe, gruppe);
        EXPECT_GT(g->lGruppenZeit, 0);
    }
    EXPECT_EQ(fels->lGruppe, gruppe);
    EXPECT_GT(fels->lGruppenZeit, 0);

    // The rock as it lives on after a shedding; the neighbour stays out.
    fels->SetzeEntfernt(false);
    nachbar->SetzeEntfernt(true);
    koerper.push_back(fels);
    auto Lege = [&](std::initializer_list<CXPunkt> orte)
    {
        auto it = orte.begin();
        for (CXAreaGrv* g : koerper)
        {
            g->SetzeOrt(*it++);
            g->SetzeBetrag(0.0);
        }
    };

    // All three overlap: no merge, no removal and no pull.
    Lege({CXPunkt(410.0, 400.0), CXPunkt(390.0, 400.0), CXPunkt(400.0, 400.0)});
    area.Objekte()->KollisionsDurchgang();
    for (const CXAreaGrv* g : koerper)
    {
        EXPECT_TRUE(g->IstLebendig()) << g->sName.GetBuffer();
        EXPECT_EQ(g->lVerschmelzId, 0u) << g->sName.GetBuffer();
        EXPECT_EQ(g->dGeschwindigkeit, 0.0) << g->sName.GetBuffer();
    }

    // Once the countdowns have run out the groups are gone and the bodies
    // pull each other again.
    int n = 0;
    for (const CXAreaGrv* g : koerper)
        n = std::max(n, g->lGruppenZeit);
    for (int i = 0; i < n; ++i)
        for (CXAreaGrv* g : koerper)
            g->CXMobile::Schritt(0);
    Lege({CXPunkt(250.0, 400.0), CXPunkt(550.0, 400.0), CXPunkt(400.0, 650.0)});
    for (const CXAreaGrv* g : koerper)
        ASSERT_EQ(g->lGruppe, 0) << g->sName.GetBuffer();
    area.Objekte()->KollisionsDurchgang();
    for (const CXAreaGrv* g : koerper)
    {
        EXPECT_TRUE(g->IstLebendig()) << g->sName.GetBuffer();
        EXPECT_GT(g->dGeschwindigkeit, 0.0) << g->sName.GetBuffer();
    }
}
