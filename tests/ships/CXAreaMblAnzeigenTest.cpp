// The player's gauge bar and the ship's info panel: placement and width of
// the bar, the speed gauge's range, the captions and fill values of the
// scales, the condition bar of a compound's owner, the refuelling emphasis,
// and which device panels the info panel opens.

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

// Each test gets a PINASSE at (500, 500) that has both an engine and a power plant.
class CXAreaMblAnzeigenTest : public ::testing::Test
{
protected:
    TafelArea a;
    CXAreaMbl* schiff = nullptr;

    void SetUp() override
    {
        schiff = a.Schiff("PINASSE");
        ASSERT_NE(schiff, nullptr);
        schiff->SetzeOrt(CXPunkt(500.0, 500.0));
        ASSERT_NE(schiff->pKraftWerk, nullptr);
        ASSERT_NE(schiff->pTreibWerk, nullptr);
    }

    void Zeichne()
    {
        // The display list is cleared first, or objects from an earlier draw would also match the
        // checks.
        a.Leere();
        schiff->ZeichneAnzeigen();
    }

    // The filled part of the ship's condition bar, 86 to the right of the
    // bar's origin: its length and its colour, or null.
    const CXZnObjekt* ZustandsFuellung() const
    {
        // The bar's left edge is the screen width less 304, halved; the condition bar starts 86
        // further right, and the fill is inset by 2. The y value is the fill's bottom: 72 above
        // the screen's foot, then 66 down to the bar's foot, less 2.
        const double x = (WidgetWelt::kBreite - 304.0) / 2.0 + 86.0 + 2.0;
        const double y = WidgetWelt::kHoehe - 72.0 + 66.0 - 2.0;
        for (const CXZnObjekt* o : a.Objekte("RechtEck"))
            if (o->pPunkt1 != nullptr && std::fabs(o->pPunkt1->dX - x) < 1e-9 && std::fabs(o->pPunkt1->dY - y) < 1e-9)
                return o;
        return nullptr;
    }

    // The last text object with that text.
    const CXZnObjekt* Letztes(const std::string& s) const
    {
        // Each match overwrites r, so the last text drawn with that string wins; it is null when
        // none was drawn.
        const CXZnObjekt* r = nullptr;
        for (const CXZnObjekt* o : a.Objekte("Text"))
            if (o->pText->Std() == s)
                r = o;
        return r;
    }
};

TEST_F(CXAreaMblAnzeigenTest, BarIsCentredAtTheBottomAndWidensForRocketsAndProbes)
{
    struct Fall
    {
        int raketen;
        int sonden;
        double breite;
        double versatz;
    };
    // The base bar is 304 wide and grows by 44 for rockets and by 44 for probes; with both it is
    // 392 and shifted 5 to the left.
    const Fall faelle[] = {{0, 0, 304.0, 0.0}, {4, 0, 348.0, 0.0}, {0, 2, 348.0, 0.0}, {4, 2, 392.0, -5.0}};
    for (const Fall& f : faelle)
    {
        schiff->lRaketenMax = f.raketen;
        schiff->lSondenMax = f.sonden;
        // Half the maximum is loaded, so the columns have something to show; the captions appear
        // only when a maximum is above zero.
        schiff->lRaketen = f.raketen / 2;
        schiff->lSonden = f.sonden / 2;
        Zeichne();
        const std::vector<CXZnObjekt*> r = a.Objekte("RechtEck");
        ASSERT_FALSE(r.empty());
        // The frame's rectangle lies one pixel left of the bar and at 73 from the foot, one above
        // the bar's 72.
        const double x = (WidgetWelt::kBreite - f.breite) / 2.0 + f.versatz - 1.0;
        EXPECT_DOUBLE_EQ(r[0]->pPunkt1->dX, x) << f.raketen << "/" << f.sonden;
        EXPECT_DOUBLE_EQ(r[0]->pPunkt1->dY, WidgetWelt::kHoehe - 73.0);
        EXPECT_DOUBLE_EQ(r[0]->pPunkt2->dX - r[0]->pPunkt1->dX, f.breite);
        EXPECT_EQ(a.HatText("Rk"), f.raketen > 0);
        EXPECT_EQ(a.HatText("Sd"), f.sonden > 0);
    }
}

TEST_F(CXAreaMblAnzeigenTest, SpeedGaugeRangeFollowsTheSpeed)
{
    struct Fall
    {
        double prozent;
        const char* haelfte;
    };
    // The dial shows half its range at its top, with three decimals.
    const Fall faelle[] = {{0.0, "0.500"},  {0.74, "0.500"}, {0.75, "1.250"},  {1.99, "1.250"},  {2.0, "2.500"},
                           {3.75, "5.000"}, {7.5, "12.500"}, {20.0, "25.000"}, {37.5, "50.000"}, {99.0, "50.000"}};
    for (const Fall& f : faelle)
    {
        // The percentage is turned into a speed in the area's units through the speed of light dC.
        schiff->SetzeGeschwindigkeit(f.prozent * a->dC / 100.0);
        Zeichne();
        EXPECT_TRUE(a.HatText(f.haelfte)) << f.prozent;
    }
}

TEST_F(CXAreaMblAnzeigenTest, ConditionBarOfACompoundsOwnerAveragesItsMembers)
{
    // The bar is 66 high; 62 of it is filled at 100.
    struct Fall
    {
        std::vector<double> glieder;
        double wert;
        bool hervor;
    };
    // The numbers fit the owner's 1.0 averaged with the members' mean: (1.0 + (0.6 + 0.4) / 2) / 2
    // = 0.75, a fill of 46.5 out of 62. A single member at 0.9 gives (1.0 + 0.9) / 2 = 95.
    const Fall faelle[] = {{{}, 100.0, true}, {{0.6, 0.4}, 75.0, false}, {{0.9}, 95.0, true}};
    // Each case builds a new compound on its own row, 100 below the previous one.
    double y = 500.0;
    for (const Fall& f : faelle)
    {
        CXAreaMbl* herr = a.Schiff("PINASSE");
        ASSERT_NE(herr, nullptr);
        herr->SetzeOrt(CXPunkt(500.0, y));
        double x = 520.0;
        for (const double z : f.glieder)
        {
            CXAreaMbl* g = a.Schiff("PINASSE");
            ASSERT_NE(g, nullptr);
            g->SetzeOrt(CXPunkt(x, y));
            x += 20.0;
            herr->KoppleAn(g, 1, 0, 0, 0, 0, 1.0);
            g->SetzeZustand(z);
        }
        y += 100.0;
        ASSERT_EQ(herr->pKoppelung != nullptr, !f.glieder.empty());
        // The owner itself stays at full condition, so any shortfall in the bar comes from its
        // members.
        ASSERT_DOUBLE_EQ(herr->dZustand, 1.0);
        a.Leere();
        herr->ZeichneAnzeigen();
        const CXZnObjekt* o = ZustandsFuellung();
        ASSERT_NE(o, nullptr) << f.wert;
        EXPECT_NEAR(o->pPunkt1->dY - o->pPunkt2->dY, f.wert / 100.0 * 62.0, 1e-9) << f.wert;
        // Highlighted above 80: the fill takes colour 45 instead of 66.
        EXPECT_EQ(o->ucFarbe1, f.hervor ? 45 : 66) << f.wert;
    }
}

TEST_F(CXAreaMblAnzeigenTest, ScalesShowTheFillOfBothTanksAndTheirCaptions)
{
    CXAreaMblKraftWerk* kw = schiff->pKraftWerk;
    CXAreaMblTreibWerk* tw = schiff->pTreibWerk;
    // The plant is a quarter full and the engine three quarters full, giving the percentage texts
    // 25 and 75 next to the captions.
    kw->dInhalt = 0.25 * kw->dKapazitaet;
    tw->dInhalt = 0.75 * tw->dKapazitaet;
    Zeichne();
    for (const char* t : {"Tw", "Kw", "25", "75"})
        EXPECT_TRUE(a.HatText(t)) << t;
    // A tank without capacity reads empty.
    kw->dKapazitaet = 0.0;
    Zeichne();
    EXPECT_FALSE(a.HatText("25"));
    EXPECT_TRUE(a.HatText("0"));
}

TEST_F(CXAreaMblAnzeigenTest, RefuellingEmphasisesTheTankBeingFilled)
{
    struct Fall
    {
        int zustand;
        unsigned char twFarbe;
        unsigned char twSchrift;
        unsigned char kwFarbe;
        unsigned char kwSchrift;
    };
    // Service state -1 emphasises nothing: colour 255 and font 9 on both captions. States 0 and 2
    // give the plant's caption colour 227, and 2 also gives it font 13. States 3 to 5 move colour
    // 227 to the engine, and 4 and 5 give it font 13.
    const Fall faelle[] = {{-1, 255, 9, 255, 9}, {0, 255, 9, 227, 9},  {2, 255, 9, 227, 13},
                           {3, 227, 9, 255, 9},  {4, 227, 13, 255, 9}, {5, 227, 13, 255, 9}};
    for (const Fall& f : faelle)
    {
        a->lDienstZustand = f.zustand;
        Zeichne();
        const CXZnObjekt* tw = Letztes("Tw");
        const CXZnObjekt* kw = Letztes("Kw");
        ASSERT_NE(tw, nullptr);
        ASSERT_NE(kw, nullptr);
        EXPECT_EQ(tw->ucFarbe1, f.twFarbe) << f.zustand;
        EXPECT_EQ(tw->ucSchrift, f.twSchrift) << f.zustand;
        EXPECT_EQ(kw->ucFarbe1, f.kwFarbe) << f.zustand;
        EXPECT_EQ(kw->ucSchrift, f.kwSchrift) << f.zustand;
    }
}

TEST_F(CXAreaMblAnzeigenTest, WithoutAPlantTheBarEndsAfterTheEngine)
{
    schiff->lRaketenMax = 3;
    // The plant is deleted and the pointer cleared, since drawing only checks for null.
    delete schiff->pKraftWerk;
    schiff->pKraftWerk = nullptr;
    Zeichne();
    EXPECT_TRUE(a.HatText("Tw"));
    EXPECT_FALSE(a.HatText("Kw"));
    EXPECT_FALSE(a.HatText("Rk"));
    const std::vector<CXZnObjekt*> r = a.Objekte("RechtEck");
    ASSERT_FALSE(r.empty());
    // Rockets are allowed but their caption is not drawn, and the bar measures 348.
    EXPECT_DOUBLE_EQ(r[0]->pPunkt2->dX - r[0]->pPunkt1->dX, 348.0);
}

TEST_F(CXAreaMblAnzeigenTest, WeaponBayAddsItsAmmunitionBars)
{
    CXAreaMbl* k = a.Schiff("AUFKLARER");
    ASSERT_NE(k, nullptr);
    ASSERT_NE(k->pWaffen, nullptr);
    ASSERT_FALSE(k->pWaffen->lWaffen.empty());
    // Rockets and probes are zeroed, so all of the 98 added to the base of 304 comes from the
    // weapon bay.
    k->lRaketenMax = 0;
    k->lSondenMax = 0;
    a.Leere();
    k->ZeichneAnzeigen();
    const std::vector<CXZnObjekt*> r = a.Objekte("RechtEck");
    ASSERT_FALSE(r.empty());
    EXPECT_DOUBLE_EQ(r[0]->pPunkt2->dX - r[0]->pPunkt1->dX, 402.0);
    // Ready ammunition against the summed magazines, stores against their
    // capacity: a full store reads its capacity.
    int magazine = 0;
    for (CXWaffeKK* w : k->pWaffen->lWaffen)
    {
        // Nothing is ready and every store is full, so "Bereit= 0" stands against the sum of the
        // magazines and "Lager=" against the bay's capacity.
        w->dGeladen = 0.0;
        w->dVorrat = w->dVorratMax;
        magazine += static_cast<int>(w->dMagazin);
    }
    a.Leere();
    k->ZeichneAnzeigen();
    EXPECT_GT(magazine, 0);
    const int K = k->pWaffen->ZaehleKapazitaet();
    EXPECT_TRUE(a.HatText("Bereit= 0"));
    EXPECT_TRUE(a.HatText(std::to_string(magazine)));
    EXPECT_TRUE(a.HatText("Lager= " + std::to_string(K)));
    EXPECT_TRUE(a.HatText(std::to_string(K)));
}

TEST_F(CXAreaMblAnzeigenTest, InfoPanelSitsAboveTheShipAndOpensTheDevicePanels)
{
    schiff->SetzeName(CXString("Kolibri"));
    const CXPunkt s = a->FeldZuBildschirmPunkt(schiff->Ort());
    const double r = schiff->Radius() * a->GibMassstab();
    // The panel sits 70 left of the ship's screen point and 1.25 scaled radii plus 175 above it.
    // The returned point carries the panel's width of 140 in its mass and its height of 175 in its
    // turn.
    const CXPunkt p = schiff->ZeichneInfoTafel();
    EXPECT_DOUBLE_EQ(p.dX, s.dX - 70.0);
    EXPECT_DOUBLE_EQ(p.dY, s.dY - (1.25 * r + 175.0));
    EXPECT_DOUBLE_EQ(p.GibMasse(), 140.0);
    EXPECT_DOUBLE_EQ(p.GibDrehung(), 175.0);
    EXPECT_TRUE(a.HatText("Kolibri"));
    CXString masse;
    // The mass row shows the total rest mass with one decimal.
    masse.Format("%0.1f", schiff->GesamtRuheMasse());
    EXPECT_EQ(a.WertNach("Masse:"), masse.Std());
    EXPECT_TRUE(a.HatText("Tmp:"));
    EXPECT_TRUE(a.HatText("TREIBWERK"));
    EXPECT_TRUE(a.HatText("KRAFTWERK"));

    // Without an engine the power-plant panel alone; without both none.
    delete schiff->pTreibWerk;
    schiff->pTreibWerk = nullptr;
    a.Leere();
    schiff->ZeichneInfoTafel();
    EXPECT_FALSE(a.HatText("TREIBWERK"));
    EXPECT_TRUE(a.HatText("KRAFTWERK"));
    delete schiff->pKraftWerk;
    schiff->pKraftWerk = nullptr;
    a.Leere();
    schiff->ZeichneInfoTafel();
    EXPECT_FALSE(a.HatText("KRAFTWERK"));
    EXPECT_TRUE(a.HatText("Masse:"));
}

TEST_F(CXAreaMblAnzeigenTest, InfoPanelSpeedGaugeHasNoLimitRow)
{
    // A tenth of c reads 10.00 per cent under the dial; the limit row would
    // show half of c, the gauge's maximum, above it.
    schiff->SetzeGeschwindigkeit(a->dC / 10.0);
    a.Leere();
    schiff->ZeichneInfoTafel();
    ASSERT_TRUE(a.HatText("Geschwindigkeit"));
    EXPECT_TRUE(a.HatText("10.00%"));
    CXString haelfte;
    haelfte.Format("%0.2f", a->dC / 2.0);
    EXPECT_FALSE(a.HatText(haelfte.Std())) << haelfte.Std();
}

TEST_F(CXAreaMblAnzeigenTest, InfoPanelOfACoupledShipShowsTheCompoundsMass)
{
    CXAreaMbl* glied = a.Schiff("PINASSE");
    ASSERT_NE(glied, nullptr);
    glied->SetzeOrt(CXPunkt(520.0, 500.0));
    // The masses are summed before coupling, and both the owner and the member must show that sum.
    const double summe = schiff->dMasse + glied->dMasse;
    schiff->KoppleAn(glied, 0, 0, 0, 0, 0, 1.0);
    CXString masse;
    masse.Format("%0.1f", summe);
    for (CXAreaMbl* s : {schiff, glied})
    {
        a.Leere();
        s->ZeichneInfoTafel();
        EXPECT_EQ(a.WertNach("Masse:"), masse.Std());
    }
}

} // namespace
