// The body loop of the collision pass holds the velocities of its bodies as
// x and y: it comes out as the pair handlers met one after the other with
// closed bodies, up to rounding, closes the bodies of a contact before the
// contact reads their headings, and leaves no body open. With the former
// pulls it runs exactly as the pair handlers do.

#include "world/store/CXYphorinAreaObj.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

struct Koerper
{
    double x, y, r, masse, v, h;
};

// An area with relativity and relativistic masses on (gravity through the
// impulse), matter off (contacts only bounce), and the bodies in list order
// (the store lists the newest first).
class Feld
{
public:
    explicit Feld(const std::vector<Koerper>& koerper)
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
        a->bRelativitaet = 1;
        a->bRelMasse = 1;
        a->bMaterie = 0;
        for (int i = 0; i < 4; ++i)
            a->dFluchtTempo[i] = 1000.0;
        for (auto it = koerper.rbegin(); it != koerper.rend(); ++it)
        {
            auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), it->r, 1.0);
            g->SetzeOrt(CXPunkt(it->x, it->y));
            g->SetzeMasse(it->masse);
            g->dDrehDx = 0.0;
            g->SetzeRichtung(it->h);
            g->SetzeGeschwindigkeit(it->v);
            g->SchrittGeo(0, 0);
        }
    }

    // The body pairs met one after the other in the pass's order, every body
    // closed.
    void PaarweiseEinzeln()
    {
        auto& l = a.Objekte()->lstGrv;
        for (auto itA = l.begin(); itA != l.end(); ++itA)
            for (auto itB = std::next(itA); itB != l.end(); ++itB)
                (*itA)->pGravImp->Wechselwirkung(*itB);
    }

    std::vector<const CXAreaGrv*> Liste() { return {a.Objekte()->lstGrv.begin(), a.Objekte()->lstGrv.end()}; }

    CXYphorinAreaObj* O() { return a.Objekte(); }

    KoerperArea a;
};

class CXYphorinAreaObjXYTest : public ::testing::Test
{
protected:
    void TearDown() override { CXMobGravImp::bZugWieFrueher = false; }

    // The pass against the closed pairs: every body ends with the same
    // speed and heading within the tolerance, and none is left open.
    static void VergleichePass(const std::vector<Koerper>& koerper, const double& dToleranz)
    {
        Feld pass(koerper);
        Feld einzeln(koerper);
        pass.O()->KollisionsDurchgang();
        einzeln.PaarweiseEinzeln();
        EXPECT_FALSE(pass.O()->bXYModus);
        EXPECT_TRUE(pass.O()->vXYOffen.empty());
        const auto p = pass.Liste();
        const auto e = einzeln.Liste();
        ASSERT_EQ(p.size(), e.size());
        for (std::size_t i = 0; i < p.size(); ++i)
        {
            SCOPED_TRACE(testing::Message() << "body " << i);
            EXPECT_EQ(p[i]->bXYOffen, 0);
            EXPECT_NEAR(p[i]->dGeschwindigkeit, e[i]->dGeschwindigkeit,
                        dToleranz * std::max(1.0, e[i]->dGeschwindigkeit));
            EXPECT_LE(std::fabs(std::remainder(p[i]->dRichtung - e[i]->dRichtung, gdZweiPi)), dToleranz);
            if (dToleranz == 0.0)
            {
                EXPECT_EQ(p[i]->dGeschwindigkeit, e[i]->dGeschwindigkeit);
                EXPECT_EQ(p[i]->dRichtung, e[i]->dRichtung);
            }
        }
    }

    TempOrdner ordner{true};
};

// Six bodies far apart, some at rest, one heavy: many small pulls each.
const std::vector<Koerper> kFern = {
    {100.0, 100.0, 5.0, 1e9, 0.0, 0.0}, {700.0, 150.0, 5.0, 1e6, 0.4, 1.0}, {300.0, 600.0, 5.0, 1e6, 0.0, 2.0},
    {850.0, 700.0, 5.0, 5e6, 1.5, 3.5}, {500.0, 400.0, 5.0, 1e6, 0.2, 6.0}, {200.0, 350.0, 5.0, 2e6, 0.05, 4.7},
};

TEST_F(CXYphorinAreaObjXYTest, PullsComeOutAsTheClosedPairsGiveThem)
{
    // Check the pulls are no trifle next to the tolerance.
    Feld f(kFern);
    const double v0 = f.Liste()[2]->dGeschwindigkeit;
    f.O()->KollisionsDurchgang();
    EXPECT_GT(std::fabs(f.Liste()[2]->dGeschwindigkeit - v0), 1e-6);
    VergleichePass(kFern, 1e-13);
}

TEST_F(CXYphorinAreaObjXYTest, WithTheFormerPullsThePassIsExactlyThePairs)
{
    CXMobGravImp::bZugWieFrueher = true;
    VergleichePass(kFern, 0.0);
}

TEST_F(CXYphorinAreaObjXYTest, AContactReadsTheHeadingsThePullsOfTheLoopGave)
{
    // A heavy body pulls the second sideways before the second and third,
    // touching and closing on each other, bounce.
    const std::vector<Koerper> koerper = {
        {400.0, 100.0, 10.0, 2e9, 0.0, 0.0},
        {400.0, 400.0, 40.0, 1e6, 1.0, 0.0},
        {460.0, 400.0, 40.0, 1e6, 1.0, gdPi},
    };
    Feld f(koerper);
    f.O()->KollisionsDurchgang();
    // The pair touched; the pull on the second body (about 0.15 per frame
    // against its speed 1) turned it by far more than the tolerance.
    EXPECT_GT(f.Liste()[1]->lBeruehrZeit, 0);
    EXPECT_GT(f.Liste()[2]->lBeruehrZeit, 0);
    VergleichePass(koerper, 1e-12);
}

} // namespace
