// Properties part of gravitational bodies: variant and type from the
// definition name, the capture counter, and the display kind chosen by the
// size on screen.

#include "physics/CXAreaGrvEigen.h"

#include "definitions/CXElemente.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvForm.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <climits>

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

TEST(CXAreaGrvEigenTest, DisplayKindFollowsTheSizeOnScreen)
{
    TempOrdner ordner(true);
    KoerperArea a;
    a->pPhysik = new CXSpielPhysik();
    a->pPhysik->VerbindeMitArea(a.Zeiger());
    a->pElemente = new CXElemente(a.Zeiger());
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

} // namespace
