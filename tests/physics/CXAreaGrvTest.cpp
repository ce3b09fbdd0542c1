// Gravitational bodies: creation from definition names (type, variant,
// registered definitions, unknown names), the density, mass and radius rules,
// the random generators by variant, the collapse into a mega-gravitator and
// the archive record.

#include "physics/CXAreaGrv.h"

#include "definitions/CXDefAreaGrv.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaGrvForm.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace
{

constexpr double kdKugel = 4.1887902047863905;

class CXAreaGrvTest : public ::testing::Test
{
protected:
    CXAreaGrvTest()
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
    }

    // A body of the area; the store owns it.
    CXAreaGrv* Koerper(const char* name, double r = 0.0, double rho = 0.0)
    {
        return new CXAreaGrv(a.Zeiger(), CXString(name), r, rho);
    }
    const CXElemente& Kat() { return *a->pElemente; }

    // No definition file is found from here.
    TempOrdner ordner{true};
    KoerperArea a;
};

TEST_F(CXAreaGrvTest, NewBodyIsDetectedOnlyWithoutRadarScan)
{
    for (const char* name : {"ASTEROID.NORMAL", "PLANET.NORMAL"})
    {
        SCOPED_TRACE(name);
        a->bRadar = 0;
        CXAreaGrv* offen = Koerper(name);
        EXPECT_EQ(offen->bErfasst, 1);
        EXPECT_TRUE(offen->IstErfasst());
        a->bRadar = 1;
        CXAreaGrv* verborgen = Koerper(name);
        EXPECT_EQ(verborgen->bErfasst, 0);
        EXPECT_FALSE(verborgen->IstErfasst());
    }
}

TEST_F(CXAreaGrvTest, NameGivesTypeAndVariant)
{
    struct Fall
    {
        const char* name;
        int typ, variante;
        bool zerstoert;
    };
    const Fall faelle[] = {
        {"ASTEROID.ZUFALL", CXAreaGrv::klAsteroid, 4, false},
        {"PLANET.MAXMAL", CXAreaGrv::klPlanet, 3, false},
        {"GRAVITATOR.NORMAL", CXAreaGrv::klGravitator, 2, false},
        {"PLANET.MINMAL", CXAreaGrv::klPlanet, 1, false},
        {"MEGAGRAV.ZUFALL", CXAreaGrv::klMegaGravitator, 4, false},
        {"ASTEROID.TYP015", CXAreaGrv::klAsteroid, 5, false},
        {"GRAVITATOR.BS_SONNE", CXAreaGrv::klGravitator, 5, false},
        // One more dot: no variant word, so the file is searched and there
        // is none.
        {"ASTEROID.ZUFALL.", CXAreaGrv::klAsteroid, 0, true},
        {"PLANET.ERDE", CXAreaGrv::klPlanet, 0, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXAreaGrv* k = Koerper(f.name);
        EXPECT_EQ(k->lTyp, f.typ);
        EXPECT_EQ(k->lVariante, f.variante);
        EXPECT_EQ(k->bZerstoert != 0, f.zerstoert);
        ASSERT_NE(k->pEigen, nullptr);
        EXPECT_EQ(k->pEigen->pDefinition, nullptr);
        EXPECT_EQ(a.Objekte()->FindeGrvNachId(k->Id()), k);
        if (!f.zerstoert)
        {
            EXPECT_GT(k->dRadius, 1.5);
            EXPECT_GT(k->dMasse, 0.0);
            EXPECT_NEAR(k->dMasse, k->dVolumen * k->dDichte, 1e-9 * k->dMasse);
            EXPECT_FALSE(k->sBild.IsEmpty());
        }
    }
}

TEST_F(CXAreaGrvTest, RegisteredDefinitionGivesItsValuesUnlessArgumentsAreGiven)
{
    const CXDefAreaGrv* def = a.Objekte()->GibDefGrv()->Finde("PLANET.TYP080");
    ASSERT_NE(def, nullptr);
    CXAreaGrv* k = Koerper("PLANET.TYP080", 1.0, 0.0);
    EXPECT_DOUBLE_EQ(k->dRadius, def->dRadius);
    EXPECT_DOUBLE_EQ(k->dDrehDx, def->dDrehDx);
    EXPECT_DOUBLE_EQ(k->dDichte, def->dGamma);
    EXPECT_EQ(k->sInfo1.Std(), def->sInfo1.Std());

    CXAreaGrv* m = Koerper("PLANET.TYP080", 50.0, Kat().dDichtePlanetMax);
    EXPECT_DOUBLE_EQ(m->dRadius, 50.0);
    EXPECT_DOUBLE_EQ(m->dDichte, Kat().dDichtePlanetMax);
    EXPECT_EQ(m->pForm->lUmrissArt, CXAreaGrvForm::klUmrissRund);
}

TEST_F(CXAreaGrvTest, ScrapKeyMarksScrapAndRoundOutline)
{
    CXAreaGrv* k = Koerper("ASTEROID.SCHROTT2");
    EXPECT_EQ(k->bSchrott, 1);
    EXPECT_EQ(k->lEcken, 0);
    EXPECT_EQ(k->pForm->lUmrissArt, CXAreaGrvForm::klUmrissRund);
}

TEST_F(CXAreaGrvTest, RandomRangesFollowTheVariant)
{
    // Draws of 0 and 100 give the ends of each range.
    struct Fall
    {
        const char* name;
        double rMin, rMax;
    };
    const Fall faelle[] = {{"PLANET.MINMAL", 64.0, 96.0},
                           {"PLANET.NORMAL", 96.0, 160.0},
                           {"PLANET.MAXMAL", 160.0, 192.0},
                           {"PLANET.ZUFALL", 64.0, 192.0},
                           {"ASTEROID.ZUFALL", 32.0, 96.0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXAreaGrv* k = Koerper(f.name, 100.0, 100.0);
        a.dienste.Ziehungen({0.0});
        EXPECT_DOUBLE_EQ(k->ZufallsRadius(), f.rMin);
        a.dienste.Ziehungen({100.0});
        EXPECT_DOUBLE_EQ(k->ZufallsRadius(), f.rMax);
    }
    CXAreaGrv* p = Koerper("PLANET.NORMAL", 100.0, 100.0);
    const double n = Kat().dDichtePlanet, max = Kat().dDichtePlanetMax;
    a.dienste.Ziehungen({0.0});
    EXPECT_DOUBLE_EQ(p->ZufallsDichte(), n / 2.0);
    a.dienste.Ziehungen({100.0});
    EXPECT_DOUBLE_EQ(p->ZufallsDichte(), (n + max) / 2.0);
    a.dienste.Ziehungen({0.0});
    EXPECT_EQ(p->ZufallsRegenIntervall(), 175);
    a.dienste.Ziehungen({100.0});
    EXPECT_EQ(p->ZufallsRegenIntervall(), 350);
    a.dienste.Ziehungen({100.0});
    EXPECT_EQ(p->ZufallsBildName().Std(), "KStandardPlanet");
}

// The condition gain takes one pool value for every type but the
// mega-gravitator, whose gain is 0 without a draw.
TEST_F(CXAreaGrvTest, ConditionGainDrawsOnlyWhereItsFormulaHasADraw)
{
    struct Fall
    {
        const char* name;
        double gewinn; // with the draw 40
        double naechster; // the pool's next value afterwards
    };
    const Fall faelle[] = {{"ASTEROID.ZUFALL", 0.001 + 40.0 * 1e-4 / 100.0, 70.0},
                           {"PLANET.ZUFALL", 0.003 + 40.0 * 3e-4 / 100.0, 70.0},
                           {"GRAVITATOR.ZUFALL", 0.004 + 40.0 * 4e-4 / 100.0, 70.0},
                           {"MEGAGRAV.ZUFALL", 0.0, 40.0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXAreaGrv* k = Koerper(f.name, 300.0, 300.0);
        a.dienste.Ziehungen({40.0, 70.0, 90.0});
        EXPECT_NEAR(k->ZufallsZustandsRegen(), f.gewinn, 1e-15);
        EXPECT_EQ(a.dienste.zufall.Naechster(), f.naechster);
        k->ZerstoereMitMarken(true);
    }
}

TEST_F(CXAreaGrvTest, HalvingTheRadiusKeepsTheAngularMomentum)
{
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 60.0, Kat().dDichteAsteroid);
    k->dDrehDx = 0.001;
    const double m = k->dMasse;
    const double L = 0.5 * m * 60.0 * 60.0 * 0.001;
    k->SetzeRadius(30.0);
    EXPECT_DOUBLE_EQ(k->dRadius, 30.0);
    EXPECT_DOUBLE_EQ(k->dDrehDx, 0.004);
    EXPECT_NEAR(0.5 * k->dMasse * 30.0 * 30.0 * k->dDrehDx, L, 1e-9 * L);
    EXPECT_EQ(k->bAufgeloest, 0);

    // The same radius again changes nothing of the spin.
    k->SetzeRadius(30.0);
    EXPECT_DOUBLE_EQ(k->dDrehDx, 0.004);

    // A spin whose surface speed would pass the speed limit is cut and the
    // body dissolves.
    k->dDrehDx = 9.0;
    k->SetzeRadius(15.0);
    EXPECT_NEAR(std::fabs(k->dDrehDx) * 30.0, a->GibMaxGeschwindigkeit(), 1e-9);
    EXPECT_EQ(k->bAufgeloest, 1);
}

TEST_F(CXAreaGrvTest, DensityWithTheMassKeptLimitsTheRadius)
{
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 150.0, Kat().dDichteAsteroid);
    const double m = k->dMasse;
    // A density giving R = 300 with matter on: R is held at 240 and the
    // density follows the mass.
    const double rho300 = m / (kdKugel * 300.0 * 300.0 * 300.0);
    EXPECT_DOUBLE_EQ(k->SetzeDichteGleicheMasse(rho300), 240.0);
    EXPECT_NEAR(k->dDichte, m / (kdKugel * 240.0 * 240.0 * 240.0), 1e-12 * k->dDichte);
    EXPECT_DOUBLE_EQ(k->dMasse, m);
    EXPECT_EQ(k->bAufgeloest, 0);

    // A light body whose held radius would need less than the world's
    // minimum density takes the minimum and dissolves.
    CXAreaGrv* leicht = Koerper("ASTEROID.NORMAL", 50.0, Kat().dDichteAsteroid);
    const double ml = leicht->dMasse;
    EXPECT_DOUBLE_EQ(leicht->SetzeDichteGleicheMasse(ml / (kdKugel * 300.0 * 300.0 * 300.0)), 240.0);
    EXPECT_DOUBLE_EQ(leicht->dDichte, Kat().dDichteMin);
    EXPECT_EQ(leicht->bAufgeloest, 1);

    // Matter off: the radius is not limited and the density stays.
    a->bMaterie = 0;
    const double rho = k->dDichte;
    EXPECT_NEAR(k->SetzeDichteGleicheMasse(rho300), 300.0, 1e-9);
    EXPECT_DOUBLE_EQ(k->dDichte, rho);
}

TEST_F(CXAreaGrvTest, MassChangeSetsTheRadiusOnly)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 100.0, Kat().dDichtePlanet);
    const double m = k->dMasse;
    EXPECT_DOUBLE_EQ(k->AendereMasse(1e-8), 100.0);
    const double R = k->AendereMasse(7.0 * m);
    EXPECT_NEAR(R, 200.0, 1e-9);
    EXPECT_DOUBLE_EQ(k->dMasse, m);
    // Beyond 240 the radius is held and the density rises.
    const double R2 = k->AendereMasse(26.0 * m);
    EXPECT_DOUBLE_EQ(R2, 240.0);
    EXPECT_NEAR(k->dDichte, 27.0 * m / (kdKugel * 240.0 * 240.0 * 240.0), 1e-9 * k->dDichte);
}

TEST_F(CXAreaGrvTest, DensityBelowTheMinimumIsDrawnAndCapped)
{
    CXAreaGrv* k = Koerper("PLANET.MINMAL", 100.0, Kat().dDichtePlanet);
    a.dienste.Ziehungen({100.0});
    k->SetzeDichte(0.0);
    EXPECT_DOUBLE_EQ(k->dDichte, (Kat().dDichtePlanetMin + Kat().dDichtePlanet) / 2.0);
    EXPECT_NEAR(k->dMasse, k->dVolumen * k->dDichte, 1e-9 * k->dMasse);
    EXPECT_LE(k->dDichteAnteil, 1.0);
    // A density far above the cap: the surface orbit speed stays below c.
    k->SetzeDichte(1e30);
    const double v = a->pPhysik->KreisbahnGeschwindigkeit(k->dMasse, k->dRadius);
    EXPECT_LT(v, a->dC);
    EXPECT_DOUBLE_EQ(k->dDichteAnteil, 1.0);
}

TEST_F(CXAreaGrvTest, CollapseHalvesTheMassAndShrinksTheRadius)
{
    struct Fall
    {
        double masse;
    };
    // Masses whose collapse radius lies below 15, between 15 and 300, and
    // above 300.
    const Fall faelle[] = {{5e12}, {5e14}, {5e17}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.masse);
        CXAreaGrv* k = Koerper("GRAVITATOR.NORMAL", 15.0, Kat().dDichteGravitator);
        k->dMasse = k->dRelMasse = f.masse;
        k->SetzeBetrag(10.0);
        k->dDrehDx = 0.01;
        k->SetzeZustand(-0.5);
        if (k->pMark == nullptr)
            k->ErzeugeMark();
        k->ErzeugeGeoSpr();
        ASSERT_NE(k->pGeoSpr, nullptr);
        const int laenge = k->pMark->lSpurLaenge;
        k->dMasseMax = 0.0;
        a.Objekte()->dStatistik[2] = 1e20;
        ASSERT_TRUE(k->PruefeKollaps());
        // The half that is gone leaves the store's current mass total; the
        // body remembers the mass it had.
        EXPECT_DOUBLE_EQ(a.Objekte()->dStatistik[2], 1e20 - f.masse / 2.0);
        EXPECT_DOUBLE_EQ(k->dMasseMax, f.masse);
        // The path graphics are released and the trail keeps half its length.
        EXPECT_EQ(k->pGeoSpr, nullptr);
        EXPECT_EQ(k->pMark->lSpurLaenge, laenge / 2);
        const double c = a->dC, G = a->GravitationsKonstante();
        const double R = std::min({G * f.masse / (c * c), std::sqrt(G * f.masse / c), 2.0 * G * f.masse / (c * c)});
        EXPECT_EQ(k->lTyp, CXAreaGrv::klMegaGravitator);
        EXPECT_DOUBLE_EQ(k->dMasse, f.masse / 2.0);
        EXPECT_DOUBLE_EQ(k->dRadius, std::clamp(R, 15.0, 300.0));
        EXPECT_DOUBLE_EQ(k->dGeschwindigkeit, 0.0);
        EXPECT_DOUBLE_EQ(k->dDrehDx, 0.0);
        EXPECT_DOUBLE_EQ(k->dZustand, 1.0);
        EXPECT_EQ(k->lEcken, 0);
        EXPECT_EQ(k->bEinschlagKlang, 1);
        EXPECT_EQ(k->lAnzeigeZeit, 25);
    }
}

TEST_F(CXAreaGrvTest, OnlyGravitatorsOrFastBodiesCollapse)
{
    CXAreaGrv* p = Koerper("PLANET.NORMAL", 15.0, Kat().dDichtePlanet);
    p->dMasse = p->dRelMasse = 5e14;
    p->SetzeBetrag(0.7 * a->dC);
    EXPECT_FALSE(p->PruefeKollaps());
    EXPECT_EQ(p->lTyp, CXAreaGrv::klPlanet);
    p->SetzeBetrag(0.8 * a->dC);
    EXPECT_TRUE(p->PruefeKollaps());
    EXPECT_EQ(p->lTyp, CXAreaGrv::klMegaGravitator);

    // A gravitator far below c stays.
    CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 200.0, Kat().dDichteGravitator);
    EXPECT_FALSE(g->PruefeKollaps());
}

TEST_F(CXAreaGrvTest, RecordHoldsThePartsAndFieldsInOrder)
{
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 40.0, Kat().dDichteAsteroid);
    k->lBruchStufe = 2;
    k->lSchluckId = 7;
    k->bRegenSofort = 1;
    CXMemoryS ms;
    k->Schreibe(ms);
    CXMemoryL ml(ms.Bytes());
    CXAreaGrv kopie;
    kopie.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    ASSERT_NE(kopie.pForm, nullptr);
    ASSERT_NE(kopie.pEigen, nullptr);
    ASSERT_NE(kopie.pMtrie, nullptr);
    EXPECT_EQ(kopie.pForm->pKoerper, &kopie);
    EXPECT_EQ(kopie.pForm->lUmrissArt, k->pForm->lUmrissArt);
    EXPECT_DOUBLE_EQ(kopie.pForm->dRadius0, k->pForm->dRadius0);
    EXPECT_DOUBLE_EQ(kopie.dDichte, k->dDichte);
    EXPECT_EQ(kopie.lBruchStufe, 2);
    EXPECT_EQ(kopie.lSchluckId, 7u);
    EXPECT_EQ(kopie.bRegenSofort, 1);
    EXPECT_EQ(kopie.lModRegen, k->lModRegen);
}

} // namespace
