// Combat turrets: the cannon by type, its circles, record and outer reach.

#include "definitions/CXDefAreaMblKampfTurm.h"
#include "support/SchiffTypPruefung.h"

#include <gtest/gtest.h>

using namespace schifftyp;

namespace
{

std::vector<int> Erwartet(int lRohr)
{
    // Eight fixed codes, then one code for each barrel circle counting up from 704. For lRohr 6
    // that is 704 to 709.
    std::vector<int> v = {0, 100, 100, 901, 902, 701, 702, 703};
    for (int i = 0; i < lRohr; ++i)
        v.push_back(704 + i);
    return v;
}

} // namespace

TEST(CXDefAreaMblKampfTurmTest, CannonByType)
{
    struct Fall
    {
        std::int32_t lTyp;
        std::int32_t lWaffenTyp;
        const char* sBild;
        int lFarbe;
        int lRohr;
        double dLaenge, dKaliber, dMasse;
    };
    const char* bg = "RAufklarerBlaueGlut_230_90_2240";
    const char* gt = "RAufklarerGelberTeufel_288_112_2240";
    const char* rd = "RAufklarerRoterDrachen_359_140_2240";
    // Types 1028–1030 and 1031–1033 share pictures, colours and sizes pairwise. They differ only
    // in weapon type: 3, 2, 1 against 30, 20, 10.
    const Fall faelle[] = {
        {1028, 3, bg, 201, 11, 0.492643, 0.026786, 0.002719}, {1029, 2, gt, 221, 8, 0.56, 0.035714, 0.006076},
        {1030, 1, rd, 205, 6, 0.633036, 0.071429, 0.011809},  {1031, 30, bg, 201, 11, 0.492643, 0.026786, 0.002719},
        {1032, 20, gt, 221, 8, 0.56, 0.035714, 0.006076},     {1033, 10, rd, 205, 6, 0.633036, 0.071429, 0.011809}};
    const double s = 18.9;
    for (const Fall& f : faelle)
    {
        auto d = Ziel(f.lTyp, s);
        // The second argument becomes the weapon's lWaffenNr, as CountAndOuterReach shows with 3.
        CXDefAreaMblKampfTurm schreiber(d.get(), 1);
        EXPECT_EQ(Codes(*d), Erwartet(f.lRohr)) << f.lTyp;
        const std::vector<Teil> teile = {{"RKampfTurmAbteilungen_0_0_2240", "Hulle", 2600, 2, 1},
                                         {"RKampfTurmWaffenWerk_384_160_2240", "WaffenWerk", 2700, 2, 1},
                                         {f.sBild, "WaffenWerk", 2900, f.lFarbe, 1}};
        EXPECT_EQ(Teile(*d), teile) << f.lTyp;
        ASSERT_EQ(d->pWaffen.size(), 1u);
        const WaffenEintrag& w = *d->pWaffen.front();
        EXPECT_EQ(w.lWaffenTyp, f.lWaffenTyp);
        EXPECT_EQ(w.lWaffenNr, 1);
        EXPECT_NEAR(w.dWaffeRadius, f.dLaenge * s, 1e-12);
        EXPECT_NEAR(w.dWaffeDrehung, f.dKaliber * s, 1e-12);
        // The mass is a factor times s³. For 1028 this is 0.002719 × 18.9³ ≈ 18.36.
        EXPECT_NEAR(w.dWaffeMasse, f.dMasse * s * s * s, 1e-9);
        // The mount carries the cannon's values, the outline's point none.
        ASSERT_EQ(Anzahl(d->pZusatzPunkte), 1);
        EXPECT_DOUBLE_EQ(Erster(d->pZusatzPunkte).dMasse, w.dWaffeMasse);
        const CXPunkt& bild = *d->pUmrisse.back()->pListe->front();
        EXPECT_DOUBLE_EQ(bild.dMasse, 0.0);
        EXPECT_DOUBLE_EQ(bild.dDrehung, 0.0);
        // With no larger reach set before, the writer raises dMaxRadius to s.
        EXPECT_DOUBLE_EQ(d->dMaxRadius, s);
        EXPECT_EQ(d->lKraftWerkArt, -1);
        EXPECT_EQ(d->lTreibWerkArt, -1);
        EXPECT_DOUBLE_EQ(d->dAbteilungenFaktor, 1.0);
        EXPECT_EQ(Namen(d->pZusatzBilder), std::vector<std::string>{f.sBild});
    }
}

TEST(CXDefAreaMblKampfTurmTest, CountAndOuterReach)
{
    auto d = Ziel(1030, 10);
    // The reach is widened before the writer runs. Since 12.5 is above s = 10, the writer keeps
    // it.
    d->ErweitereMaxRadius(12.5);
    const std::int32_t lAnzahl = 3;
    CXDefAreaMblKampfTurm schreiber(d.get(), lAnzahl);
    EXPECT_EQ(d->pWaffen.front()->lWaffenNr, 3);
    // A reach above s stays.
    EXPECT_DOUBLE_EQ(d->dMaxRadius, 12.5);
}

TEST(CXDefAreaMblKampfTurmTest, OtherTypeHasNoCannon)
{
    // Type 1027 is a sensor type, not a turret. The fixed circles and two outlines are still
    // written, but no cannon, no mount point and no reach.
    auto d = Ziel(1027, 10);
    CXDefAreaMblKampfTurm schreiber(d.get(), 1);
    EXPECT_EQ(Codes(*d), (std::vector<int>{0, 100, 100, 901, 902, 701, 702, 703}));
    EXPECT_TRUE(d->pWaffen.empty());
    EXPECT_DOUBLE_EQ(d->dMaxRadius, 0.0);
    EXPECT_EQ(Teile(*d).size(), 2u);
    EXPECT_EQ(Anzahl(d->pZusatzPunkte), 0);
}
