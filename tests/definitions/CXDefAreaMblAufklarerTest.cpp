// Scouts: the cannon by type, circles, drawn parts and mounted bodies.

#include "definitions/CXDefAreaMblAufklarer.h"
#include "support/SchiffTypPruefung.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace schifftyp;

namespace
{

// Hull circles, the barrel's hull circles, then the parts in block order.
std::vector<int> Erwartet(int lRumpfRohr, int lRohr)
{
    // Hull circles, a 201 circle, the 501/502 engine and nozzle pairs twice, two 40x circles and
    // four 30x circles. Then comes the compartment run 901 to 605 and back down, then four 701
    // circles and lRohr circles of code 702. For lRumpfRohr 4 and lRohr 11 that makes 25 + 16 + 4
    // + 11 = 56.
    std::vector<int> v = Folge({{0, 1},
                                {100, 5 + lRumpfRohr},
                                {201, 1},
                                {501, 2},
                                {502, 2},
                                {501, 2},
                                {502, 2},
                                {401, 1},
                                {402, 1},
                                {301, 1},
                                {302, 1},
                                {303, 1},
                                {304, 1}});
    for (int c : {901, 902, 903, 601, 602, 603, 604, 605, 605, 604, 603, 602, 601, 903, 902, 901})
        v.push_back(c);
    v.insert(v.end(), 4, 701);
    v.insert(v.end(), static_cast<std::size_t>(lRohr), 702);
    return v;
}

} // namespace

TEST(CXDefAreaMblAufklarerTest, CannonByType)
{
    struct Fall
    {
        std::int32_t lTyp;
        std::int32_t lWaffenTyp;
        const char* sBild;
        int lFarbe;
        int lRumpfRohr;
        int lRohr;
        double dAussen, dLaenge, dKaliber, dMasse;
        size_t lKreise;
    };
    const Fall faelle[] = {
        {1007, 30, "RAufklarerBlaueGlut_230_90_2240", 201, 4, 11, 1.2875, 0.492643, 0.026786, 0.003765, 56},
        {1008, 20, "RAufklarerGelberTeufel_288_112_2240", 221, 4, 8, 1.303571, 0.56, 0.035714, 0.009459, 53},
        {1009, 10, "RAufklarerRoterDrachen_359_140_2240", 205, 3, 6, 1.3125, 0.633036, 0.071429, 0.021017, 50}};
    // One size for all three scouts, so only the cannon values differ between the cases.
    const double s = 24.9984;
    for (const Fall& f : faelle)
    {
        auto d = Ziel(f.lTyp, s);
        CXDefAreaMblAufklarer schreiber(d.get());
        const std::vector<int> codes = Codes(*d);
        EXPECT_EQ(codes.size(), f.lKreise) << f.lTyp;
        EXPECT_EQ(codes, Erwartet(f.lRumpfRohr, f.lRohr)) << f.lTyp;
        EXPECT_EQ(d->sBildWaffe, f.sBild);
        // The outer reach is a factor times s, e.g. 1.2875 × 24.9984 for type 1007.
        EXPECT_NEAR(d->dMaxRadius, f.dAussen * s, 1e-12);
        ASSERT_EQ(d->pWaffen.size(), 1u);
        const WaffenEintrag& w = *d->pWaffen.front();
        EXPECT_EQ(w.lWaffenTyp, f.lWaffenTyp);
        EXPECT_EQ(w.lWaffenNr, 1);
        EXPECT_NEAR(w.pkOrt.dX, s, 1e-12);
        EXPECT_NEAR(w.dWaffeRadius, f.dLaenge * s, 1e-12);
        EXPECT_NEAR(w.dWaffeDrehung, f.dKaliber * s, 1e-12);
        // The cannon's mass scales with s³, while its length and calibre scale with s.
        EXPECT_NEAR(w.dWaffeMasse, f.dMasse * s * s * s, 1e-9);
        EXPECT_DOUBLE_EQ(w.dWaffeZ, 0.0);
        // The last outline is the cannon picture at layer 2900, with a colour set by type.
        const CXPkListe& kanone = *d->pUmrisse.back();
        EXPECT_EQ(kanone.lLayer, 2900);
        EXPECT_EQ(kanone.ucFarbe1, f.lFarbe);
        EXPECT_EQ(kanone.sName, "WaffenWerk");
        EXPECT_EQ(Namen(d->pZusatzBilder), std::vector<std::string>{f.sBild});
        EXPECT_EQ(d->lZusatzWert, 1);
    }
}

TEST(CXDefAreaMblAufklarerTest, ElevenPartOutlinesInOrder)
{
    auto d = Ziel(1008, 24.9984);
    CXDefAreaMblAufklarer schreiber(d.get());
    std::vector<std::string> namen;
    std::vector<int> layer;
    for (const Teil& t : Teile(*d))
    {
        namen.push_back(t.sBild);
        layer.push_back(t.lLayer);
    }
    EXPECT_EQ(namen, (std::vector<std::string>{
                         "KAufklarerKraftWerkAM_500_500_2240", "RAufklarerTreibWerkLi_0_180_2240",
                         "RAufklarerTreibWerkRe_0_180_2240", "RAufklarerDuse_96_96_2240", "RAufklarerDuse_96_96_2240",
                         "KAufklarerTankLi_256_256_2240", "KAufklarerTankRe_256_256_2240", "RAufklarerAkku_0_44_2240",
                         "RAufklarerAbteilungen_1094_870_2240", "RAufklarerWaffenWerk_470_115_2240",
                         "RAufklarerGelberTeufel_288_112_2240"}));
    // The compartment outline lies on layer 2102, below the engine, tank and battery layers.
    EXPECT_EQ(layer, (std::vector<int>{2200, 2400, 2400, 2400, 2400, 2500, 2500, 2300, 2102, 2700, 2900}));
    // One battery outline of four cells, the name four times.
    EXPECT_EQ(Teile(*d)[7].lPunkte, 4);
    EXPECT_EQ(Anzahl(d->pAkkuZellen), 4);
    EXPECT_EQ(Namen(d->pAkkuZellBilder).size(), 4u);
    EXPECT_DOUBLE_EQ(Erster(d->pAkkuZellen).dRadius, d->dAkkuDefWert);
    EXPECT_EQ(Anzahl(d->pTreibWerkTankZellen), 2);
    EXPECT_EQ(Anzahl(d->pWaffenWerkPunkte), 1);
    EXPECT_EQ(d->sWaffenWerkName, "WaffenWerk");
}

TEST(CXDefAreaMblAufklarerTest, SensorPodsAndTurret)
{
    struct Fall
    {
        std::int32_t lTyp;
        const char* sOrtung;
        size_t lAnzahl;
    };
    const Fall faelle[] = {{1007, "FERNORTUNG_NAK", 2}, {1008, "FERNORTUNG_AK", 2}, {1009, "FERNORTUNG_FAK", 3}};
    const double s = 21.9984;
    for (const Fall& f : faelle)
    {
        auto d = Ziel(f.lTyp, s);
        CXDefAreaMblAufklarer schreiber(d.get());
        ASSERT_EQ(d->pMitglieder.size(), f.lAnzahl);
        auto it = d->pMitglieder.begin();
        // Two pods mirrored across the axis, the left one (-1) first. Each has angle ±1.9824817
        // and relative turn ±π/2.
        for (const double dSeite : {-1.0, 1.0})
        {
            const MitgliedEintrag& m = **it++;
            EXPECT_EQ(m.sTypName, f.sOrtung);
            EXPECT_EQ(m.sMitgliedName, "FernOrtung");
            EXPECT_EQ(m.bKoppelFlag, 1);
            EXPECT_NEAR(m.dWinkel, dSeite * 1.9824817, 1e-6);
            EXPECT_NEAR(m.dAbstand, 0.594298 * s, 1e-5);
            EXPECT_DOUBLE_EQ(m.dRelWinkel, dSeite * std::numbers::pi / 2);
        }
        // Only type 1009 has a third member, a turret, which follows the two pods.
        if (f.lTyp == 1009)
        {
            const MitgliedEintrag& m = **it;
            EXPECT_EQ(m.sTypName, "KAMPFTURM1BG_AUFKLARER");
            EXPECT_EQ(m.sMitgliedName, "KampfTurm1bgM");
            EXPECT_DOUBLE_EQ(m.dWinkel, 0.0);
            EXPECT_NEAR(m.dAbstand, 0.151786 * s, 1e-12);
        }
    }
}

// The compartment circles of one side come back mirrored in reverse order.
TEST(CXDefAreaMblAufklarerTest, CompartmentCirclesMirrored)
{
    auto d = Ziel(1009, 10);
    CXDefAreaMblAufklarer schreiber(d.get());
    // Hull 6 + 3 barrel, plant 1, engines 4, nozzles 4, tanks 2, battery 4.
    const int lErster = 24;
    // The 16 compartment circles run from index 24 to 39. Index 24 + i pairs with 39 - i, for
    // example 24 with 39 and 31 with 32.
    for (int i = 0; i < 8; ++i)
    {
        const CXPunkt& a = Kreis(*d, lErster + i);
        const CXPunkt& b = Kreis(*d, lErster + 15 - i);
        EXPECT_EQ(a.lArt, b.lArt);
        EXPECT_DOUBLE_EQ(a.dX, b.dX);
        EXPECT_DOUBLE_EQ(a.dY, -b.dY);
        EXPECT_DOUBLE_EQ(a.dRadius, b.dRadius);
    }
    // The first compartment circle lies at y = 0.357143 × 10 = 3.57143, so its mirror at index 39
    // lies at -3.57143.
    EXPECT_NEAR(Kreis(*d, lErster).dY, 0.357143 * 10, 1e-12);
}
