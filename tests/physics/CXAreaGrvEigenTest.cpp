// Properties part of gravitational bodies: variant and type from the
// definition name, the capture counter, the display kind chosen by the size
// on screen or forced by the area, and the colours taken from the window's
// ramps by the condition.

#include "physics/CXAreaGrvEigen.h"

#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "navigation/CXYpGeoSys.h"
#include "graphics/CXFarbTab.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXMobPkL.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvForm.h"
#include "physics/CXSpielPhysik.h"
#include "support/AlleKlassen.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>

namespace
{

TEST(CXAreaGrvEigenTest, NameGivesVariantAndType)
{
    struct Fall
    {
        const char* name;
        bool registriert;
        int variante, typ;
    };
    const Fall faelle[] = {
        {"PLANET.MAXMAL", false, 3, 1},   {"ASTEROID.ZUFALL", false, 4, 0},  {"GRAVITATOR.NORMAL", false, 2, 2},
        {"MEGAGRAV.MINMAL", false, 1, 3}, {"ASTEROID.ZUFALL.", false, 0, 0}, {"TYP015", true, 5, -1},
        {"PLANET.NORMAL", true, 5, 1},    {"planet.normal", false, 0, -1},   {"GRAVITATOR", false, 0, -1},
        {"ZUFALL", false, 0, -1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(CXAreaGrvEigen::VarianteAusName(f.name, f.registriert), f.variante);
        EXPECT_EQ(CXAreaGrvEigen::TypAusName(f.name), f.typ);
    }
}

TEST(CXAreaGrvEigenTest, CaptureCounterWrapsToOne)
{
    CXAreaGrvEigen e;
    e.ZaehleEinfang(true);
    e.ZaehleEinfang(true);
    EXPECT_EQ(e.lEinfangZaehler, 2);
    e.ZaehleEinfang(false);
    EXPECT_EQ(e.lEinfangZaehler, 0);
    e.lEinfangZaehler = INT_MAX;
    e.ZaehleEinfang(true);
    EXPECT_EQ(e.lEinfangZaehler, 1);
}

TEST(CXAreaGrvEigenTest, ReadingLinksTheOrbitObservationToThePart)
{
    KenneAlleKlassen();
    CXAreaGrvEigen e;
    e.lEinfangZaehler = 4;
    e.lAuswurfZaehler = 2;
    e.pGeoSys = new CXYpGeoSys();
    CXMemoryS aus;
    e.Schreibe(aus);

    CXAreaGrvEigen gelesen;
    CXMemoryL ein(aus.Bytes());
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(gelesen.lEinfangZaehler, 4);
    EXPECT_EQ(gelesen.lAuswurfZaehler, 2);
    auto* pSys = dynamic_cast<CXYpGeoSys*>(gelesen.pGeoSys);
    ASSERT_NE(pSys, nullptr);
    EXPECT_EQ(pSys->pBesitzer, &gelesen);
}

TEST(CXAreaGrvEigenTest, DisplayKindFollowsTheSizeOnScreen)
{
    TempOrdner ordner(true);
    KoerperArea a;
    a.RuesteAus();
    a.dienste.zufall.Fuelle();
    struct Fall
    {
        const char* name;
        double massstab;
        int ecken;
        int art;
    };
    // Pixel radius p = scale x drawn radius (100); a planet with a round
    // outline divides it by its corners for the circle test.
    const Fall faelle[] = {
        {"ASTEROID.NORMAL", 1.0, 0, 0}, {"ASTEROID.NORMAL", 0.014, 0, 2}, {"ASTEROID.NORMAL", 0.0151, 0, 0},
        {"PLANET.NORMAL", 0.05, 0, 0},  {"PLANET.NORMAL", 0.05, 5, 1},    {"PLANET.NORMAL", 0.014, 0, 2},
        {"MEGAGRAV.NORMAL", 1.0, 0, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.name << " " << f.massstab << " " << f.ecken);
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(f.name), 100.0, 0.0);
        a->dMassstab = f.massstab;
        k->dAnzeigeRadius = 100.0;
        k->lEcken = f.ecken;
        k->pEigen->AktualisiereDarstellung();
        EXPECT_EQ(k->lFormArt, f.art);
        if (f.art == 1)
        {
            EXPECT_EQ(k->lKreisRadius, static_cast<int>(f.massstab * 100.0));
        }
        if (k->lTyp == CXAreaGrv::klMegaGravitator)
        {
            EXPECT_EQ(k->cFarbe, 41);
            EXPECT_EQ(k->cFarbe2, 81);
        }
        k->ZerstoereMitMarken(true);
    }
}

// The services with a display list over a window-less window, whose colour
// ramps the bodies read.
class FarbDienste : public KoerperDienste
{
public:
    FarbDienste()
        : pFenster(std::make_unique<CXSfmlWindow>(800, 600)),
          pZeichnen(std::make_unique<CXZeichnen>(pFenster.get(), false))
    {
    }
    CXZeichnen* GibZeichnen() const override { return pZeichnen.get(); }

    std::unique_ptr<CXSfmlWindow> pFenster;
    std::unique_ptr<CXZeichnen> pZeichnen;
};

class CXAreaGrvEigenFarbTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.RuesteAus();
        dienste.zufall.Fuelle();
        a->pDienste = &dienste;
    }

    // A body of 100 units drawn at scale 1 at the given condition, after its
    // display choice.
    CXAreaGrv* Koerper(const char* name, double c, bool bSchrott = false)
    {
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(name), 100.0, 0.0);
        k->dAnzeigeRadius = 100.0;
        k->bSchrott = bSchrott ? 1 : 0;
        k->dZustandAnzeige = c;
        k->pEigen->AktualisiereDarstellung();
        return k;
    }

    TempOrdner ordner{true};
    KoerperArea a;
    FarbDienste dienste;
};

TEST_F(CXAreaGrvEigenFarbTest, ConditionPicksThePairOfTheTypesRamp)
{
    struct Fall
    {
        const char* name;
        bool schrott;
        double c;
        int farbe2, farbe;
    };
    // The pair sits at trunc(12 (1 - c)) in the first half of the 24-entry
    // ramp and 12 further on; scrap takes one cyan colour at trunc(9 c),
    // never beyond the eighth entry.
    const Fall faelle[] = {
        {"ASTEROID.NORMAL", false, 0.5, 196, 251},    {"ASTEROID.NORMAL", false, 1.0, 237, 248},
        {"ASTEROID.NORMAL", false, 0.01, 230, 254},   {"PLANET.NORMAL", false, 0.25, 178, 174},
        {"GRAVITATOR.NORMAL", false, 0.75, 220, 175}, {"ASTEROID.NORMAL", true, 0.5, 76, 76},
        {"ASTEROID.NORMAL", true, 0.3, 28, 28},       {"ASTEROID.NORMAL", true, 1.0, 193, 193},
        {"MEGAGRAV.NORMAL", false, 0.5, 81, 41},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.name << (f.schrott ? " scrap " : " ") << f.c);
        CXAreaGrv* k = Koerper(f.name, f.c, f.schrott);
        ASSERT_EQ(k->lFormArt, 0);
        EXPECT_EQ(k->cFarbe2, f.farbe2);
        EXPECT_EQ(k->cFarbe, f.farbe);
        if (k->pTeile != nullptr)
            for (const CXMobPkL* t : *k->pTeile)
            {
                EXPECT_EQ(t->cFarbe2, f.farbe2);
                EXPECT_EQ(t->cFarbe, f.farbe);
            }
        k->ZerstoereMitMarken(true);
    }
    // The scrap lookup leaves its index on the ramp, also past the cap.
    EXPECT_EQ(dienste.pFenster->pFarbTab->p0Cyan->lPosition, 9);
}

TEST_F(CXAreaGrvEigenFarbTest, ColoursFollowEveryRedraw)
{
    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 1.0);
    ASSERT_NE(k->pTeile, nullptr);
    ASSERT_FALSE(k->pTeile->empty());
    k->dZustandAnzeige = 0.5;
    k->pEigen->AktualisiereDarstellung();
    EXPECT_EQ(k->cFarbe2, 196);
    EXPECT_EQ(k->pTeile->front()->cFarbe, 251);
    // Drawn as a single pixel the body keeps its last colours.
    a->dMassstab = 0.01;
    k->dZustandAnzeige = 1.0;
    k->pEigen->AktualisiereDarstellung();
    EXPECT_EQ(k->lFormArt, 2);
    EXPECT_EQ(k->cFarbe2, 196);
    EXPECT_EQ(k->cFarbe, 251);
}

TEST_F(CXAreaGrvEigenFarbTest, AreaOverrideForcesTheDisplayKind)
{
    struct Fall
    {
        int reserve;
        double massstab;
        int art;
        int kreis;
        bool farben;
    };
    // 1: a circle of the pixel radius whatever the size; 2 and above: that
    // kind, without colours; 0: the size decides.
    const Fall faelle[] = {
        {1, 1.0, 1, 100, true}, {1, 0.005, 1, 0, true}, {2, 1.0, 2, -1, false},
        {5, 1.0, 5, -1, false}, {0, 1.0, 0, -1, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.reserve << " at " << f.massstab);
        a->lReserveZahl = f.reserve;
        a->dMassstab = f.massstab;
        auto* k = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 100.0, 0.0);
        k->dAnzeigeRadius = 100.0;
        k->lKreisRadius = -1;
        k->dZustandAnzeige = 0.5;
        k->pEigen->AktualisiereDarstellung();
        EXPECT_EQ(k->lFormArt, f.art);
        EXPECT_EQ(k->lKreisRadius, f.kreis);
        EXPECT_EQ(k->cFarbe2, f.farben ? 196 : 2);
        EXPECT_EQ(k->cFarbe, f.farben ? 251 : 1);
        k->ZerstoereMitMarken(true);
    }
}

} // namespace
