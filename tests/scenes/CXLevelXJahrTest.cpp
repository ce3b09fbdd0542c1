// The Earth's year in the sun-and-planets scenes, counted in frames of the
// world's own steps: it is the Kepler period about the sun the scene builds,
// whose density the density cap of the bodies holds at the largest value a
// sun of its radius may have without collapsing (some 680 frames, where the
// narration speaks of 300). The sun is a registered definition, which a
// body takes before any section of the definition file is looked at, so the
// file cannot give it another radius or density.
#include "scenes/CXLevelX.h"

#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "support/ProjektDaten.h"
#include "support/TempOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
CXAreaGrv* Finde(CXYphorinAreaObj* o, const char* name)
{
    for (CXAreaGrv* g : o->lstGrv)
        if (g->sName == name)
            return g;
    return nullptr;
}

// The sun of scene 1052 built in the current folder: its radius, density,
// mass and first info text.
struct Sonne
{
    double dRadius = 0.0, dDichte = 0.0, dMasse = 0.0;
    std::string sInfo1;
};

Sonne BaueSonne()
{
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    const CXString name("1052:BILDSCHIRM_SCHONER_SONNE_3");
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    const CXAreaGrv* s = a != nullptr ? Finde(a->pObjekte, "Sonne") : nullptr;
    if (s == nullptr)
        return {};
    return {s->dRadius, s->Dichte(), s->dMasse, s->sInfo1.GetBuffer()};
}
} // namespace

TEST(CXLevelXJahrTest, EarthYearIsTheKeplerPeriodOfTheCappedSun)
{
    TempOrdner ordner(true, "yp_jahr");
    ASSERT_TRUE(KopiereProjektDatei("Ini/AreaGrv.dfi"));
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    const CXString name("1052:BILDSCHIRM_SCHONER_SONNE_3");
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(a, nullptr);
    CXAreaGrv* sonne = Finde(a->pObjekte, "Sonne");
    CXAreaGrv* erde = Finde(a->pObjekte, "Erde");
    ASSERT_NE(sonne, nullptr);
    ASSERT_NE(erde, nullptr);

    // The built-in sun asks for density 705000; the cap for its radius 60
    // (below the speed limit B) is 0.75 x 3 B / (4 pi G r).
    const double B = a->GibMaxGeschwindigkeit();
    const double G = a->GibPhysik()->dGravKonstante;
    const double r = sonne->dRadius;
    ASSERT_DOUBLE_EQ(r, 60.0);
    EXPECT_NEAR(sonne->Dichte(), 0.75 * 3.0 * B / (4.0 * G * r * gdPi), 1e-6 * sonne->Dichte());
    // A denser sun would collapse: its surface pull would reach c.
    EXPECT_LT(a->GibPhysik()->GravBeschleunigung(sonne->dMasse, r), a->LichtGeschwindigkeit());
    EXPECT_GT(a->GibPhysik()->GravBeschleunigung(sonne->dMasse * 705000.0 / sonne->Dichte(), r),
              a->LichtGeschwindigkeit());

    // Kepler period from the Earth's start (vis-viva).
    const double mu = G * (sonne->dMasse + erde->dMasse);
    const double d0 = erde->Ort().Abstand(sonne->Ort());
    const double v0 = erde->Geschwindigkeit();
    const double achse = 1.0 / (2.0 / d0 - v0 * v0 / mu);
    const double kepler = gdZweiPi * std::sqrt(achse * achse * achse / mu);

    // The sun and the Earth alone, without the other planets' small pulls.
    std::vector<std::uint32_t> andere;
    for (const CXAreaGrv* g : a->pObjekte->lstGrv)
        if (g != sonne && g != erde)
            andere.push_back(g->Id());
    for (const std::uint32_t id : andere)
        ASSERT_TRUE(a->pObjekte->EntferneGrv(id));
    // Count the frames of one turn of the Earth about the sun.
    double winkel = sonne->Ort().RichtungZu(erde->Ort());
    double gedreht = 0.0;
    int bilder = 0;
    while (std::fabs(gedreht) < gdZweiPi && bilder < 3000)
    {
        ASSERT_EQ(welt->Schritt(), 0);
        ASSERT_EQ(Finde(a->pObjekte, "Erde"), erde);
        const double w = sonne->Ort().RichtungZu(erde->Ort());
        gedreht += WinkelDifferenzPi(w, winkel);
        winkel = w;
        ++bilder;
    }
    RecordProperty("ErdJahrBilder", bilder);
    EXPECT_NEAR(bilder, kepler, 0.05 * kepler);
    // The narration's 300 frames would need the uncapped sun.
    EXPECT_GT(bilder, 600);
}

// A section named like the registered sun, even one that stands first in
// the file and asks for a larger, uncapped sun, is never read for it: the
// sun and with it the year stay as the built-in definition makes them.
TEST(CXLevelXJahrTest, FileSectionDoesNotOverrideTheRegisteredSun)
{
    TempOrdner ordner(true, "yp_jahr_sonne");
    ASSERT_TRUE(KopiereProjektDatei("Ini/AreaGrv.dfi"));
    const Sonne vorher = BaueSonne();
    ASSERT_DOUBLE_EQ(vorher.dRadius, 60.0);
    EXPECT_EQ(vorher.sInfo1, "YphSonne");

    std::string text;
    {
        std::ifstream ein("Ini/AreaGrv.dfi", std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
    }
    ASSERT_FALSE(text.empty());
    {
        std::ofstream aus("Ini/AreaGrv.dfi", std::ios::binary | std::ios::trunc);
        aus << "[GRAVITATOR.BS_SONNE]\nsInfo1=Dateisonne\ndRadius=120\ndGamma=705000\n[]\n\n" << text;
    }
    const Sonne nachher = BaueSonne();
    EXPECT_EQ(nachher.sInfo1, "YphSonne");
    EXPECT_DOUBLE_EQ(nachher.dRadius, vorher.dRadius);
    EXPECT_DOUBLE_EQ(nachher.dDichte, vorher.dDichte);
    EXPECT_DOUBLE_EQ(nachher.dMasse, vorher.dMasse);
}
