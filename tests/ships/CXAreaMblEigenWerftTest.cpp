// A shipyard serving the ships of its compound: the first member's repair
// progress above or below it, three rings around the yard coloured by the
// progress, the served ship turning toward the yard with a particle pair
// from its rim while damaged, and away from it once repaired.

#include "ships/CXAreaMblEigen.h"

#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "support/TafelArea.h"
#include "support/XploAufnahme.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

class CXAreaMblEigenWerftTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        delete a->pXploCo;
        xplo = new AufnahmeXploCo(a.Zeiger());
        a->pXploCo = xplo;
        a.tafel.Ziehungen({50.0});
        werft = a.Schiff("PINASSE", 1);
        gast = a.Schiff("PINASSE", 1);
        ASSERT_NE(werft, nullptr);
        ASSERT_NE(gast, nullptr);
        werft->SetzeOrt(CXPunkt(0.0, 0.0));
        gast->SetzeOrt(CXPunkt(0.0, 60.0));
        werft->pKoppelung = new CXKoppelung();
        werft->pKoppelung->Beginne(werft);
        werft->pKoppelung->FuegeHinzu(gast);
        ASSERT_EQ(werft->pKoppelung->Anzahl(), 2);
        werft->bGekoppelt = 1;
        werft->bAngedockt = 0;
        // The yard draws on the panels' level so that the test sees it.
        werft->lEbene = 20;
        werft->lLayer = 10001;
        werft->pkBild = CXPunkt(500.0, 500.0);
        werft->dRadiusKontrahiert = 12.0;
        gast->dAnzeigeRadius = 9.0;
    }

    TafelArea a;
    AufnahmeXploCo* xplo = nullptr;
    CXAreaMbl* werft = nullptr;
    CXAreaMbl* gast = nullptr;
};

TEST_F(CXAreaMblEigenWerftTest, ProgressTextAndRingsFollowTheRepair)
{
    const double z = a->GibMassstab();
    const double d = 2.0 * z * werft->dRadiusKontrahiert;
    struct Fall
    {
        double zustand;
        double gastY;
        const char* text;
        std::vector<int> farben;
        bool oben;
    };
    // A yard lower on the screen puts the text above the served ship, a
    // higher one below it.
    const Fall faelle[] = {{0.5, 300.0, "Werft::Reparatur(50%)", {222, 177, 41}, true},
                           {1.0, 700.0, "Werft::Reparatur(100%)", {237, 201, 53}, false}};
    for (const Fall& f : faelle)
    {
        a.Leere();
        xplo->spawns.clear();
        gast->SetzeZustand(f.zustand);
        gast->pkBild = CXPunkt(450.0, f.gastY);
        werft->pEigen->RepariereAmDock(false);

        std::vector<CXZnObjekt*> texte = a.Objekte("Text");
        ASSERT_EQ(texte.size(), 1u) << f.zustand;
        CXString erwartet;
        erwartet.Format("%s", f.text);
        EXPECT_EQ(*texte[0]->pText, erwartet);
        ASSERT_NE(texte[0]->pPunkt1, nullptr);
        EXPECT_EQ(texte[0]->ucFarbe1, 217);
        if (f.oben)
            EXPECT_LT(texte[0]->pPunkt1->dY, f.gastY);
        else
            EXPECT_GT(texte[0]->pPunkt1->dY, f.gastY);

        std::vector<CXZnObjekt*> kreise = a.Objekte("Kreis");
        ASSERT_EQ(kreise.size(), 3u) << f.zustand;
        const double faktoren[3] = {1.0, 1.25, 1.5};
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(kreise[i]->lRadius, GanzTeil(faktoren[i] * d)) << i;
            EXPECT_EQ(kreise[i]->ucFarbe1, f.farben[i]) << i;
            EXPECT_EQ(kreise[i]->ucStil, 127);
        }
        // Only a damaged ship vents, from its own rim.
        EXPECT_EQ(xplo->spawns.empty(), f.zustand >= 1.0) << f.zustand;
        for (const Spawn& b : xplo->spawns)
            EXPECT_EQ(b.ulQuelle, gast->Id());
    }
}

} // namespace
