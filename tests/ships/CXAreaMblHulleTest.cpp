/*
 * Checks how a hull takes its density and mass from its material kind, what an uninitialised hull
 * holds, and how a hull's destruction report treats its ship. The fixture first registers an empty
 * definition of type 1020 under "LEER", so each test can build ships by that name. A destroyed
 * hull asks to scrap its ship only while the ship is shown and in view; a coupled ship is disabled
 * instead and stops spinning.
 */
#include "ships/CXAreaMblHulle.h"

#include "ships/CXZustand.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

class CXAreaMblHulleTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* schiff = nullptr;

    void SetUp() override
    {
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
    }
};

TEST_F(CXAreaMblHulleTest, MaterialMixByKindGivesTheMeanDensity)
{
    struct Fall
    {
        int art;
        double dichte;
    };
    // Kinds 0 and 7 give the same mix, and so do 1, 4, 8 and -3; kind -1 has no material and zero
    // density.
    const Fall faelle[] = {{0, 7.2745},   {7, 7.2745},   {5, 6.422},     {6, 0.224}, {1, 0.280715},
                           {4, 0.280715}, {8, 0.280715}, {-3, 0.280715}, {-1, 0.0}};
    for (const Fall& f : faelle)
    {
        CXAreaMblHulle h;
        // The last argument scales the density into the mass, e.g. kind 5: 10 x 6.422 = 64.22.
        h.Initialisiere(schiff, f.art, 1.0, 2.0, 10.0);
        EXPECT_NEAR(h.dDichte, f.dichte, 1e-9) << f.art;
        EXPECT_NEAR(h.dMasse, 10.0 * f.dichte, 1e-8) << f.art;
        EXPECT_DOUBLE_EQ(h.dZustand, 1.0);
        EXPECT_NE(h.pZustand, nullptr);
    }
}

TEST_F(CXAreaMblHulleTest, FactoryHullHasNoMaterial)
{
    CXAreaMblHulle h;
    EXPECT_EQ(h.lArt, -1);
    EXPECT_DOUBLE_EQ(h.dMasse, 0.0);
    EXPECT_DOUBLE_EQ(h.dZustand, 0.0);
    EXPECT_EQ(h.pZustand, nullptr);
}

TEST_F(CXAreaMblHulleTest, DestroyedHullScrapsAShownActiveShipOrDisablesAMember)
{
    auto* h = new CXAreaMblHulle();
    h->Initialisiere(schiff, 7, 1.0, 1.0, 10.0);
    schiff->pHulle = h;
    h->dZustand = 0.01;
    // Not shown: nothing happens.
    schiff->bImBild = 0;
    // With the ship not in view, the report leaves the scrap request unset.
    h->MeldeZerstoerung();
    EXPECT_EQ(schiff->bVerschrottAnforderung, 0);
    schiff->bZeigen = schiff->bImBild = 1;
    h->MeldeZerstoerung();
    EXPECT_EQ(schiff->bVerschrottAnforderung, 1);

    // A member of someone else's compound is disabled instead.
    CXAreaMbl* glied = a.Schiff("LEER");
    ASSERT_NE(glied, nullptr);
    auto* h2 = new CXAreaMblHulle();
    h2->Initialisiere(glied, 7, 1.0, 1.0, 10.0);
    glied->pHulle = h2;
    h2->dZustand = 0.01;
    glied->bZeigen = glied->bImBild = 1;
    // Coupled and still spinning, the member is made inactive and its spin cleared, while its
    // condition stays 0.01.
    glied->bGekoppelt = 1;
    glied->dDrehDx = 0.1;
    h2->MeldeZerstoerung();
    EXPECT_EQ(glied->bVerschrottAnforderung, 0);
    EXPECT_EQ(glied->bAktiv, 0);
    EXPECT_DOUBLE_EQ(glied->dDrehDx, 0.0);
    EXPECT_DOUBLE_EQ(glied->dZustand, 0.01);
    glied->bGekoppelt = 0;
}

} // namespace
