// Body definition file: finding a body's section by its exact name, the key
// lines with their "ZUFALL" values and "@_" definitions, the outline
// polygons, missing sections and files, and the file the program ships.

#include "physics/CXAreaGrvDfiLeser.h"

#include "definitions/CXElemente.h"
#include "foundation/CXPkListe.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvForm.h"
#include "physics/CXMobPkL.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{

class CXAreaGrvDfiLeserTest : public ::testing::Test
{
protected:
    CXAreaGrvDfiLeserTest()
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
        std::filesystem::create_directories("Ini");
    }

    CXAreaGrv* Koerper(const char* name) { return new CXAreaGrv(a.Zeiger(), CXString(name), 0.0, 0.0); }
    static void Datei(const std::string& text) { SchreibeDatei("Ini/AreaGrv.dfi", text); }
    static CXPkListe* Teil(CXAreaGrv* k, int i)
    {
        auto it = k->pTeile->begin();
        std::advance(it, i);
        return (*it)->pQuelle;
    }

    TempOrdner ordner{true};
    KoerperArea a;
};

TEST_F(CXAreaGrvDfiLeserTest, SectionOpensOnlyOnItsExactName)
{
    Datei("[PLANET.ERDE2]\nsInfo1=Zwei\n[]\n[PLANET.ERDE]\nsInfo1=Erde\nlEbene=401\nlLayer=1102\nsInfo2=@_W\n[]\n"
          "[DEFINITIONEN]\n@_W=Welt\n[]\n[PLANET.ERDE3]\nsInfo1=Drei\n[]\n");
    CXAreaGrv* k = Koerper("PLANET.ERDE");
    EXPECT_EQ(k->bZerstoert, 0);
    EXPECT_EQ(k->lTyp, CXAreaGrv::klPlanet);
    EXPECT_EQ(k->sInfo1.Std(), "Erde");
    EXPECT_EQ(k->sInfo2.Std(), "Welt");
    EXPECT_EQ(k->lEbene, 401);
    EXPECT_EQ(k->lLayer, 1102);
}

TEST_F(CXAreaGrvDfiLeserTest, MissingSectionOrFileDestroysTheBody)
{
    Datei("[PLANET.MARS]\nsInfo1=Mars\n[]\n");
    CXAreaGrv* k = Koerper("PLANET.VENUS");
    EXPECT_EQ(k->bZerstoert, 1);
    std::filesystem::remove("Ini/AreaGrv.dfi");
    CXAreaGrv* m = Koerper("PLANET.MARS");
    EXPECT_EQ(m->bZerstoert, 1);
    CXAreaGrvDfiLeser leser;
    EXPECT_FALSE(leser.LiesAbschnitt(nullptr));
    EXPECT_FALSE(leser.LiesAbschnitt(m));
}

TEST_F(CXAreaGrvDfiLeserTest, TrailKeysReachTheMarkingsAndBothTrailsOfThePathGraphics)
{
    Datei("[ASTEROID.Z]\nlGeoWoherMax=77\nlGeoWoherZeit=3\n[]\n");
    CXAreaGrv* k = Koerper("ASTEROID.Z");
    if (k->pMark == nullptr)
        k->ErzeugeMark();
    k->ErzeugeGeoSpr();
    ASSERT_NE(k->pGeoSpr, nullptr);
    ASSERT_NE(k->pGeoSpr->pSpur, nullptr);
    ASSERT_NE(k->pGeoSpr->pRelSpur, nullptr);
    ASSERT_TRUE(CXAreaGrvDfiLeser().LiesAbschnitt(k));
    EXPECT_EQ(k->pMark->lSpurLaenge, 77);
    EXPECT_EQ(k->pMark->lSpurIntervall, 3);
    EXPECT_EQ(k->pGeoSpr->pSpur->lKapazitaet, 77);
    EXPECT_EQ(k->pGeoSpr->pRelSpur->lKapazitaet, 77);
}

TEST_F(CXAreaGrvDfiLeserTest, KeysSetTheBodyAndZufallKeepsTheDrawnValue)
{
    const double f = a->pElemente->dDichteFaktor;
    Datei("[ASTEROID.X]\ndRadius=ZUFALL\nlEcken=7\ndGamma=2\ndDrehDx=0.01\nlModRegen=0\ndZustand=0.5\n"
          "pkOrg=120,340\nbMaterieRgn=0\nlGeoWoherZeit=4\n[]\n"
          "[ASTEROID.Y]\ndRadius=40\nlEcken=-1\ndDrehDx=1111.1\nlModRegen=77\npkOrg=SPIELFELDMITTE\n"
          "dTrefferEffekt=0.25\nbMaterie=0\ndZustand=0.5\n[]\n");
    CXAreaGrv* k = Koerper("ASTEROID.X");
    ASSERT_EQ(k->bZerstoert, 0);
    EXPECT_GE(k->dRadius, 32.0);
    EXPECT_LE(k->dRadius, 96.0);
    EXPECT_EQ(k->lEcken, 7);
    EXPECT_DOUBLE_EQ(k->dDichte, 2.0 * f);
    EXPECT_DOUBLE_EQ(k->dDrehDx, 0.01);
    EXPECT_GE(k->lModRegen, static_cast<std::int32_t>(k->Id() + 275));
    EXPECT_LE(k->lModRegen, static_cast<std::int32_t>(k->Id() + 550));
    EXPECT_DOUBLE_EQ(k->dZustand, 0.5);
    EXPECT_DOUBLE_EQ(k->Ort().dX, 120.0);
    EXPECT_DOUBLE_EQ(k->Ort().dY, 340.0);
    EXPECT_EQ(k->bMaterieRgn, 0);

    CXAreaGrv* y = Koerper("ASTEROID.Y");
    ASSERT_EQ(y->bZerstoert, 0);
    EXPECT_DOUBLE_EQ(y->dRadius, 40.0);
    EXPECT_GE(y->lEcken, 11);
    EXPECT_LE(std::fabs(y->dDrehDx), 0.24 / 40.0);
    EXPECT_EQ(y->lModRegen, static_cast<std::int32_t>(y->Id() + 77));
    EXPECT_DOUBLE_EQ(y->Ort().dX, a->pkFeldMitte.dX);
    EXPECT_DOUBLE_EQ(y->Ort().dY, a->pkFeldMitte.dY);
    EXPECT_DOUBLE_EQ(y->dTrefferEffekt, 0.25);
    // A matter flag of 0 read before the condition makes it 1.0; after the
    // reading the flag follows the area's switch again.
    EXPECT_DOUBLE_EQ(y->dZustand, 1.0);
    EXPECT_EQ(y->bMaterie, 1);
}

TEST_F(CXAreaGrvDfiLeserTest, DefPunkteParsesPointsAndRefusesUnknownModes)
{
    Datei("[DEFINITIONEN]\n@_D=20\n[]\n");
    CXAreaGrv* k = new CXAreaGrv();
    CXAreaGrvDfiLeser leser;
    struct Fall
    {
        const char* wert;
        int art;
        std::vector<std::pair<double, double>> punkte;
    };
    const Fall faelle[] = {
        {"FACHER,0,0,@_D,0,0,@_D", 1, {{0, 0}, {20, 0}, {0, 20}}},
        {"FOLGE,-10,0,0,12,10,0", 0, {{-10, 0}, {0, 12}, {10, 0}}},
        {"FOLGE, 1, 2, 3", 0, {{1, 2}}},
        {"FOLGE,,4,5", 0, {{4, 5}}},
        {"FOLGE,@_Q,3", 0, {{0, 3}}},
        {"KREIS,1,2", -1, {}},
        {"FOLGE,5", -1, {}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.wert);
        k->LoescheTeile();
        const bool ok = leser.LiesDefPunkte(k, f.wert);
        EXPECT_EQ(ok, f.art >= 0);
        if (f.art < 0)
        {
            EXPECT_EQ(k->pTeile, nullptr);
            continue;
        }
        ASSERT_NE(k->pTeile, nullptr);
        CXPkListe* l = Teil(k, 0);
        EXPECT_EQ(l->lArt, f.art);
        ASSERT_EQ(l->Anzahl(), static_cast<int>(f.punkte.size()));
        for (int i = 0; i < l->Anzahl(); ++i)
        {
            EXPECT_DOUBLE_EQ(l->HolePunkt(i).dX, f.punkte[i].first);
            EXPECT_DOUBLE_EQ(l->HolePunkt(i).dY, f.punkte[i].second);
        }
    }
    EXPECT_FALSE(leser.LiesDefPunkte(k, "ZUFALL"));
    EXPECT_EQ(k->bUmrissNeu, 1);
    delete k;
}

TEST_F(CXAreaGrvDfiLeserTest, FilePolygonsOutliveTheOutlineChoice)
{
    // A planet (round outline) and an asteroid whose density forces the
    // irregular outline, each with two polygons from the file.
    Datei("[PLANET.KANTIG]\nDefPunkte=FOLGE,-10,0,0,12,10,0\nDefPunkte=FACHER,0,0,5,0,0,5\n[]\n"
          "[ASTEROID.KANTIG]\ndRadius=40\nDefPunkte=FOLGE,-10,0,0,12,10,0\n"
          "DefPunkte=FACHER,0,0,5,0,0,5\n[]\n");
    for (const char* name : {"PLANET.KANTIG", "ASTEROID.KANTIG"})
    {
        SCOPED_TRACE(name);
        CXAreaGrv* k = Koerper(name);
        ASSERT_EQ(k->bZerstoert, 0);
        ASSERT_NE(k->pTeile, nullptr);
        for (int runde = 0; runde < 2; ++runde)
        {
            // The chosen outline comes first, the file's polygons after it,
            // in file order; a rebuild replaces only the chosen outline.
            const int eigene = k->pForm->lEigeneTeile;
            ASSERT_GE(eigene, 1);
            ASSERT_EQ(static_cast<int>(k->pTeile->size()), eigene + 2);
            EXPECT_EQ(Teil(k, eigene)->lArt, 0);
            EXPECT_EQ(Teil(k, eigene)->Anzahl(), 3);
            EXPECT_DOUBLE_EQ(Teil(k, eigene)->HolePunkt(1).dY, 12.0);
            EXPECT_EQ(Teil(k, eigene + 1)->lArt, 1);
            EXPECT_DOUBLE_EQ(Teil(k, eigene + 1)->HolePunkt(2).dY, 5.0);
            k->WaehleUmriss();
        }
    }
}

TEST_F(CXAreaGrvDfiLeserTest, ShippedFileHoldsEverySectionWithinTheLimits)
{
    // The compiler names this file relative to the build folder.
    std::filesystem::path datei(__FILE__);
    if (datei.is_relative())
        datei = std::filesystem::path(YP_BINARY_DIR) / datei;
    const std::filesystem::path quelle =
        datei.lexically_normal().parent_path().parent_path().parent_path() / "data" / "Ini" / "AreaGrv.dfi";
    ASSERT_TRUE(std::filesystem::exists(quelle)) << quelle;
    std::filesystem::copy_file(quelle, "Ini/AreaGrv.dfi");
    const CXElemente& kat = *a->pElemente;
    // The planets carry their public share of the mass of the scenes' sun,
    // the built-in one of radius 60 at its capped density 0.75 x 3 B /
    // (4 pi G 60); small planets get densities below the planet range for
    // that, never below the world's minimum. The belt body, from which the
    // comets are made too, is far lighter than any planet: at a radius of
    // 15, the smallest a body keeps, not even the lowest density would let it
    // be, so its radius lies between the random-radius limit 1.5 and 15.
    const double sonne = 0.75 * a->GibMaxGeschwindigkeit() * 3600.0 / a->GravitationsKonstante();
    struct Fall
    {
        const char* name;
        int typ;
        double dichteMin, dichteMax, radiusMin, radiusMax;
        double anteil; // share of the sun's mass, 0: not checked
    };
    const Fall faelle[] = {
        {"PLANET.MERKUR", 1, kat.dDichteMin, kat.dDichtePlanetMax, 15.0, 240.0, 1.660e-7},
        {"PLANET.VENUS", 1, kat.dDichteMin, kat.dDichtePlanetMax, 15.0, 240.0, 2.448e-6},
        {"PLANET.ERDE", 1, kat.dDichteMin, kat.dDichtePlanetMax, 15.0, 240.0, 3.003e-6},
        {"PLANET.MARS", 1, kat.dDichteMin, kat.dDichtePlanetMax, 15.0, 240.0, 3.227e-7},
        {"PLANET.JUPITER", 1, kat.dDichteMin, kat.dDichtePlanetMax, 15.0, 240.0, 9.548e-4},
        {"PLANET.SATURN", 1, kat.dDichteMin, kat.dDichtePlanetMax, 15.0, 240.0, 2.859e-4},
        {"PLANET.URANUS", 1, kat.dDichteMin, kat.dDichtePlanetMax, 15.0, 240.0, 4.366e-5},
        {"PLANET.NEPTUN", 1, kat.dDichteMin, kat.dDichtePlanetMax, 15.0, 240.0, 5.151e-5},
        {"ASTEROID.GURTEL", 0, kat.dDichteSchrott, kat.dDichteAsteroidMax, 1.5, 15.0, 0.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXAreaGrv* k = Koerper(f.name);
        ASSERT_TRUE(k->IstLebendig());
        EXPECT_EQ(k->lTyp, f.typ);
        EXPECT_GE(k->dRadius, f.radiusMin);
        EXPECT_LE(k->dRadius, f.radiusMax);
        EXPECT_GE(k->dDichte, f.dichteMin);
        EXPECT_LE(k->dDichte, f.dichteMax);
        if (f.anteil > 0.0)
        {
            EXPECT_NEAR(k->dMasse / sonne, f.anteil, 1e-3 * f.anteil);
        }
        EXPECT_LT(std::fabs(k->dDrehDx) * k->dRadius, a->GibMaxGeschwindigkeit());
        EXPECT_DOUBLE_EQ(k->dZustand, 1.0);
        EXPECT_GE(k->lEcken, 0);
        EXPECT_GT(k->lModRegen, static_cast<std::int32_t>(k->Id()));
        EXPECT_EQ(k->lEbene, 400);
        EXPECT_EQ(k->lLayer, f.typ == 1 ? 1101 : 1003);
        EXPECT_FALSE(k->sInfo1.IsEmpty());
    }
}

} // namespace
