// Rocket guidance: the lead factor, scrapping without target, fuel or way,
// a target circle that is never sprayed, and the detonation.
#include "tasks/CXAfgb_RaketeAngriffAuf.h"

#include "foundation/Mathe.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

// Fixture with a rocket ship and a target ship placed 100000 units away along x, with both of the
// rocket's tanks filled to capacity.
class CXAfgb_RaketeAngriffAufTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.area.bFrieden = 0;
        r = a.Schiff("PINASSE", 1);
        ziel = a.Schiff("PINASSE", 2);
        ASSERT_NE(r, nullptr);
        ASSERT_NE(ziel, nullptr);
        // The distant target keeps the rocket out of detonation range in the scrapping cases.
        ziel->SetzeOrt(CXPunkt(100000.0, 0.0));
        r->pKraftWerk->dInhalt = r->pKraftWerk->dKapazitaet;
        r->pTreibWerk->dInhalt = r->pTreibWerk->dKapazitaet;
    }

    SchiffArea a;
    CXAreaMbl* r = nullptr;
    CXAreaMbl* ziel = nullptr;
};

TEST_F(CXAfgb_RaketeAngriffAufTest, LeadFactorFallsOffTheStraightApproach)
{
    struct Fall
    {
        bool naehern;
        double r;
        double f;
    };
    // Receding gives 0.67 at any angle; approaching at exactly pi/2 gives 1.0; pi/16 below it
    // gives 0.835, the midpoint of 1.0 and 0.67; pi/8 above it and an angle of 0 both give 0.67.
    const Fall faelle[] = {{false, gdPiHalbe, 0.67},
                           {true, gdPiHalbe, 1.0},
                           {true, gdPiHalbe - gdPi / 16.0, 0.835},
                           {true, gdPiHalbe + gdPi / 8.0, 0.67},
                           {true, 0.0, 0.67}};
    for (const Fall& f : faelle)
        EXPECT_NEAR(CXAfgb_RaketeAngriffAuf::VorhalteFaktor(f.naehern, f.r), f.f, 1e-12) << f.r;
}

TEST_F(CXAfgb_RaketeAngriffAufTest, ScrappedWithoutTargetOrFuelOrAfterItsWay)
{
    struct Fall
    {
        const char* name;
        bool ziel;
        double tank;
        double weg;
        bool verschrottet;
    };
    // tank is the plant's fill as a fraction of its capacity. Without a target the rocket is
    // scrapped whether or not it has fuel; with a target and fuel it is not; after 100000 units
    // flown it is scrapped even with a target.
    const Fall faelle[] = {{"no target, fuel", false, 1.0, 0.0, true},
                           {"no target, no fuel", false, 0.05, 0.0, true},
                           {"target, fuel", true, 1.0, 0.0, false},
                           {"flown 100000 coasting", true, 1.0, 100000.0, true}};
    for (const Fall& f : faelle)
    {
        // The scrap request, the distance flown, the plant's fill and the engine are all reset, so
        // one case's outcome does not reach the next.
        r->bVerschrottAnforderung = 0;
        r->dWegStrecke = f.weg;
        r->pKraftWerk->dInhalt = f.tank * r->pKraftWerk->dKapazitaet;
        r->TreibWerk()->StoppeKlaenge();
        CXAfgb_RaketeAngriffAuf t;
        // Id 0 names no target.
        t.lZielId = f.ziel ? ziel->Id() : 0u;
        t.FuehreAus(r);
        // It ends in every frame.
        EXPECT_EQ(t.bAufgabeAktiv, 0) << f.name;
        EXPECT_EQ(r->bVerschrottAnforderung != 0, f.verschrottet) << f.name;
    }
}

TEST_F(CXAfgb_RaketeAngriffAufTest, DetonatesNearItsTargetButNeverOnATargetCircle)
{
    for (bool kreis : {false, true})
    {
        CXAreaMbl* z = a.Schiff("PINASSE", 2);
        ASSERT_NE(z, nullptr);
        // klTypZielKreis marks a target circle; the other round uses type 1001.
        z->lTyp = kreis ? CXAreaMbl::klTypZielKreis : 1001;
        z->bVerschrottAnforderung = 0;
        r->bZerstoert = 0;
        r->bVerschrottAnforderung = 0;
        r->SetzeOrt(CXPunkt(0.0, 0.0));
        // Rocket and target are one unit apart, inside the target distance of 2 set below.
        z->SetzeOrt(CXPunkt(1.0, 0.0));
        CXAfgb_RaketeAngriffAuf t;
        t.lZielId = z->Id();
        t.bAngriff = 1;
        t.dZielAbstand = 2.0;
        t.FuehreAus(r);
        if (kreis)
        {
            // On a target circle the rocket is only scrapped: it is not destroyed and the circle
            // is left untouched.
            EXPECT_EQ(r->bVerschrottAnforderung, 1);
            EXPECT_EQ(r->bZerstoert, 0);
            EXPECT_EQ(z->bVerschrottAnforderung, 0);
        }
        else
        {
            // Without the effect store the target is scrapped directly.
            EXPECT_EQ(r->bZerstoert, 1);
            EXPECT_EQ(z->bVerschrottAnforderung, 1);
        }
    }
}

} // namespace
