// The tank and battery panels: their rows, the fill percentages, the pipes
// whose arrow heads they hand back, and nothing at all for an absent part.

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Fixture: a PINASSE ship at (500, 300) that has both a power plant and an engine. Their tank and
// battery panels are drawn directly.
class CXAreaMblTankTafelTest : public ::testing::Test
{
protected:
    TafelArea a;
    CXAreaMbl* schiff = nullptr;
    CXAreaMblKraftWerk* kw = nullptr;
    CXAreaMblTreibWerk* tw = nullptr;

    void SetUp() override
    {
        schiff = a.Schiff("PINASSE");
        ASSERT_NE(schiff, nullptr);
        schiff->SetzeOrt(CXPunkt(500.0, 300.0));
        kw = schiff->pKraftWerk;
        tw = schiff->pTreibWerk;
        ASSERT_NE(kw, nullptr);
        ASSERT_NE(tw, nullptr);
    }

    // Formats one double through CXString with a printf-style format, giving the exact text a
    // panel row is expected to carry.
    static std::string F(const char* fmt, double d)
    {
        CXString s;
        s.Format(fmt, d);
        return s.Std();
    }
};

TEST_F(CXAreaMblTankTafelTest, TankRowsShowKindMassContentAndFill)
{
    // The engine is used through its CXAreaMblTank base, so the tank's panel and fields are the
    // ones tested.
    CXAreaMblTank* t = tw;
    struct Fall
    {
        double inhalt;
        double kapazitaet;
        const char* voll;
    };
    const double K = t->dKapazitaet;
    ASSERT_GT(K, 0.0);
    // An empty tank weighs its empty mass; a tank set up without cells has
    // no capacity and reads 0 %.
    const Fall faelle[] = {{0.0, K, "0.0%"}, {0.5 * K, K, "50.0%"}, {K, K, "100.0%"}, {0.0, 0.0, "0.0%"}};
    // Each case clears the drawing first, so row lookups see only this panel's text.
    for (const Fall& f : faelle)
    {
        a.Leere();
        t->dInhalt = f.inhalt;
        t->dKapazitaet = f.kapazitaet;
        const CXPunkt ort(100.0, 100.0);
        EXPECT_TRUE(t->ZeichneTafel(&ort, nullptr, nullptr, nullptr));
        EXPECT_TRUE(a.HatText("TANK"));
        // The type row joins the substance symbol and the store symbol with an apostrophe.
        EXPECT_EQ(a.WertNach("Typ:"), t->sStoffSymbol.Std() + "'" + t->sLagerSymbol.Std());
        // The mass row is empty mass plus content, with one decimal. For the empty case it shows
        // the empty mass alone.
        EXPECT_EQ(a.WertNach("TankMa:"), F("%0.1f", t->dLeerMasse + f.inhalt));
        EXPECT_EQ(a.WertNach("TreibStoff:"), F("%0.1f", f.inhalt));
        // Fill is content over capacity as a percentage. For example, 0.5 K of K reads 50.0%.
        EXPECT_EQ(a.WertNach("Voll:"), f.voll) << f.inhalt << " of " << f.kapazitaet;
        EXPECT_EQ(a.WertNach("(-)Abgabe:"), F("%0.3f", t->dAbgabeMax));
        EXPECT_EQ(a.WertNach("(+)F\xFCllen:"), F("%0.3f", t->dFuellMax));
    }
}

TEST_F(CXAreaMblTankTafelTest, AbsentTankOrBatteryDrawsAndWritesNothing)
{
    CXPunkt pA(7.0, 8.0), pB(9.0, 10.0), pC(11.0, 12.0);
    // With the presence flag cleared, the tank panel returns false. The battery panel does the
    // same once its own flag is cleared. The checks below show that nothing was drawn and that
    // every point passed in kept its starting coordinates.
    tw->bVorhanden = 0;
    EXPECT_FALSE(static_cast<CXAreaMblTank*>(tw)->ZeichneTafel(nullptr, &pA, nullptr, &pB));
    kw->bAkkuVorhanden = 0;
    // The qualified call selects the CXAreaMblAkku version of ZeichneTafel on the plant.
    EXPECT_FALSE(kw->CXAreaMblAkku::ZeichneTafel(nullptr, &pA, &pC, &pB));
    EXPECT_TRUE(a.Objekte().empty());
    EXPECT_DOUBLE_EQ(pA.dX, 7.0);
    EXPECT_DOUBLE_EQ(pB.dY, 10.0);
    EXPECT_DOUBLE_EQ(pC.dX, 11.0);
}

TEST_F(CXAreaMblTankTafelTest, OutletPipeHandsBackArrowsAboveAndBelowItsEnd)
{
    const CXPunkt ort(100.0, 100.0);
    static_cast<CXAreaMblTank*>(tw)->ZeichneTafel(&ort, nullptr, nullptr, nullptr);
    // Object count of a panel drawn without arrow points. It is the baseline that proves the pipe
    // adds objects.
    const std::size_t ohneRohr = a.Objekte().size();
    CXZnObjekt* abgabe = a.TextObjekt("(-)Abgabe:");
    ASSERT_NE(abgabe, nullptr);
    // The outlet row's height. The returned arrow heads must lie on either side of it.
    const double zeileY = abgabe->pPunkt1->dY;
    a.Leere();

    CXPunkt pA, pB;
    // Passing pA and pB asks for the outlet pipe, and they come back holding the arrow heads at
    // its end.
    static_cast<CXAreaMblTank*>(tw)->ZeichneTafel(&ort, &pA, nullptr, &pB);
    EXPECT_GT(a.Objekte().size(), ohneRohr);
    // The pipe leaves the right edge of the 200-wide window and ends 9 further.
    EXPECT_GT(pA.dX, ort.dX + 200.0 - 3.0);
    EXPECT_LT(pA.dX, ort.dX + 200.0 + 9.0);
    EXPECT_DOUBLE_EQ(pA.dX, pB.dX);
    EXPECT_LT(pA.dY, zeileY);
    EXPECT_GT(pB.dY, zeileY);
}

TEST_F(CXAreaMblTankTafelTest, WithoutPositionThePanelSitsBesideTheShip)
{
    // Zoom 2 makes the scale enter the ship's screen point and radius, so the default placement is
    // checked away from scale 1.
    a->Zoome(2.0);
    const CXPunkt s = a->FeldZuBildschirmPunkt(schiff->Ort());
    const double r = schiff->Radius() * a->GibMassstab();
    // The explicit position is 100 pixels left of the ship's screen point and 2.5 scaled radii
    // below it. For example, a radius of 15 at scale 2 puts it 75 pixels down.
    const CXPunkt erwartet(s.dX - 100.0, s.dY + 2.5 * r);
    static_cast<CXAreaMblTank*>(tw)->ZeichneTafel(&erwartet, nullptr, nullptr, nullptr);
    const CXPunkt mitOrt(*a.TextObjekt("Typ:")->pPunkt1);
    a.Leere();
    static_cast<CXAreaMblTank*>(tw)->ZeichneTafel(nullptr, nullptr, nullptr, nullptr);
    const CXPunkt ohneOrt(*a.TextObjekt("Typ:")->pPunkt1);
    // A half-pixel tolerance allows for rounding in the default placement.
    EXPECT_NEAR(ohneOrt.dX, mitOrt.dX, 0.5);
    EXPECT_NEAR(ohneOrt.dY, mitOrt.dY, 0.5);
    EXPECT_GT(r, 0.0);
}

TEST_F(CXAreaMblTankTafelTest, BatteryRowsShowChargeAndFill)
{
    struct Fall
    {
        double ladung;
        double kapazitaet;
        const char* voll;
    };
    const double K = kw->dAkkuKapazitaet;
    ASSERT_GT(K, 0.0);
    // Full charge reads 100.0%, a quarter reads 25.0%, and zero capacity reads 0.0%.
    const Fall faelle[] = {{K, K, "100.0%"}, {0.25 * K, K, "25.0%"}, {0.0, 0.0, "0.0%"}};
    for (const Fall& f : faelle)
    {
        a.Leere();
        kw->dLadung = f.ladung;
        kw->dAkkuKapazitaet = f.kapazitaet;
        const CXPunkt ort(100.0, 400.0);
        EXPECT_TRUE(kw->CXAreaMblAkku::ZeichneTafel(&ort, nullptr, nullptr, nullptr));
        EXPECT_TRUE(a.HatText("AKKU's"));
        EXPECT_EQ(a.WertNach("Typ:"), kw->sAkkuKuerzel.Std() + "'" + kw->sAkkuSymbol.Std());
        EXPECT_EQ(a.WertNach("WirkgGrd:"), F("%0.3f", kw->dAkkuWirkgGrd));
        // The battery mass row is charge mass plus battery mass, with three decimals.
        EXPECT_EQ(a.WertNach("AkkuMa:"), F("%0.3f", kw->dLadungsMasse + kw->dAkkuMasse));
        EXPECT_EQ(a.WertNach("Energie:"), F("%0.3f", f.ladung));
        EXPECT_EQ(a.WertNach("Verlust:"), F("%0.3f", kw->dAkkuVerlust));
        EXPECT_EQ(a.WertNach("Voll:"), f.voll);
    }
}

TEST_F(CXAreaMblTankTafelTest, BatteryPipesLeaveTheEnergyRowToEitherSide)
{
    const CXPunkt ort(300.0, 400.0);
    const CXPunkt alt(-5.0, -5.0);
    // pfeilB alone draws no pipe and stays as it was.
    CXPunkt nurB(alt);
    // Only the third arrow point is passed here. It keeps its starting value, and the object count
    // gives the baseline without pipes.
    kw->CXAreaMblAkku::ZeichneTafel(&ort, nullptr, nullptr, &nurB);
    const std::size_t ohneRohr = a.Objekte().size();
    EXPECT_DOUBLE_EQ(nurB.dX, alt.dX);
    const double zeileY = a.TextObjekt("Energie:")->pPunkt1->dY;
    a.Leere();

    CXPunkt pA(alt), pB(alt), pC(alt);
    // Argument order is pA, pC, pB, so pC is the third parameter of ZeichneTafel.
    kw->CXAreaMblAkku::ZeichneTafel(&ort, &pA, &pC, &pB);
    EXPECT_GT(a.Objekte().size(), ohneRohr);
    EXPECT_GT(pA.dX, ort.dX + 200.0 - 3.0);
    EXPECT_LT(pA.dY, zeileY);
    // pB lies right of pA, while pC ends within 20 pixels left of the window's left edge.
    EXPECT_GT(pB.dX, pA.dX);
    EXPECT_LT(pC.dX, ort.dX + 3.0);
    EXPECT_GT(pC.dX, ort.dX - 20.0);
}

} // namespace
