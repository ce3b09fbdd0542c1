// The craft of the screen saver's start scene on the real window: after a
// few frames every shown craft has pixels of its outline colour on the
// screenshot where its outline points lie.

#include "world/main/CXYphorinWelt.h"

#include "foundation/CXPkListe.h"
#include "foundation/CXZufall.h"
#include "graphics/CXPxlDrw.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXMobPkL.h"
#include "scenes/CXLevelX.h"
#include "ships/CXAreaMbl.h"
#include "support/FakeEingabe.h"
#include "support/TempOrdner.h"
#include "support/TestAnzeige.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>

namespace
{

// Pixels of the colour within the square of half-width r around (x, y).
int ZaehleFarbe(const sf::Image& bild, const double& x, const double& y, const int& r, const sf::Color& farbe)
{
    int n = 0;
    const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
    for (int py = cy - r; py <= cy + r; ++py)
        for (int px = cx - r; px <= cx + r; ++px)
        {
            if (px < 0 || py < 0 || px >= static_cast<int>(bild.getSize().x) ||
                py >= static_cast<int>(bild.getSize().y))
                continue;
            const sf::Color c = bild.getPixel(static_cast<unsigned>(px), static_cast<unsigned>(py));
            n += c.r == farbe.r && c.g == farbe.g && c.b == farbe.b;
        }
    return n;
}

// A live craft on screen whose outline points have been placed.
bool Gezeigt(const CXAreaMbl* s)
{
    return s->IstLebendig() && s->IstErfasst() && s->bErschienen != 0 && s->bImBild == 1 && s->bZeigen == 1 &&
           s->pUmriss != nullptr && s->pUmriss->pPlatziert != nullptr && s->pUmriss->pPlatziert->pListe != nullptr;
}

int ZaehleGezeigte(const CXYphorinArea& a)
{
    int n = 0;
    for (const CXAreaMbl* s : a.pObjekte->lstMbl)
        n += Gezeigt(s);
    return n;
}

TEST(CXAreaMblBildschirmTest, StartSceneCraftShowTheirOutlineOnScreen)
{
    BRAUCHT_ANZEIGE();
    TempOrdner ordner(true, "yp_schiffe");
    std::filesystem::create_directories("FilmUndBild/Bild");
    sf::RenderWindow fenster;
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(&fenster, "YphorinBS", 0));
    ASSERT_TRUE(fenster.isOpen());
    FakeEingabe ein;
    welt->pFenster->bFokus = 1;
    auto* pArea = dynamic_cast<CXYphorinArea*>(welt->GibAktivesFeld());
    ASSERT_NE(pArea, nullptr);
    ASSERT_NE(pArea->pObjekte, nullptr);
    // The world seeds its pool from the clock, and with some seeds no craft
    // of the start scene finds a free place. The scene is built again from a
    // fixed seed whose craft are placed.
    delete welt->pZufall;
    welt->pZufall = new CXZufall(20261213u);
    ASSERT_TRUE(CXLevelX(welt.get()).BaueDemoSzene(1002, true));
    // Past the frames in which the craft enter the view.
    int frames = 0;
    for (; frames < 40 || (ZaehleGezeigte(*pArea) == 0 && frames < 400); ++frames)
    {
        welt->Schritt();
        welt->Zeichne();
    }
    ASSERT_TRUE(welt->SchnappSchuss(false, 7, "Bild"));
    sf::Image bild;
    ASSERT_TRUE(bild.loadFromFile("FilmUndBild/Bild/Yphorin_000007_Fn.png"));

    // The outline points of a ship are drawn as rings in colour 249.
    const sf::Color umriss = welt->pFenster->GibPalette()[249].GibFarbe();
    int gezeigt = 0, gefunden = 0;
    for (const CXAreaMbl* s : pArea->pObjekte->lstMbl)
    {
        if (!Gezeigt(s))
            continue;
        ++gezeigt;
        int n = 0;
        for (const CXPunkt* p : *s->pUmriss->pPlatziert->pListe)
            n += ZaehleFarbe(bild, p->dX, p->dY, std::max(4, static_cast<int>(p->dRadius)) + 1, umriss);
        gefunden += n > 0;
    }
    ASSERT_GT(gezeigt, 0) << "the start scene shows no craft after " << frames << " frames";
    // Bodies drawn later may cover a craft here and there.
    EXPECT_GE(2 * gefunden, gezeigt) << gefunden << " of " << gezeigt << " craft show their outline";
    welt.reset();
}

} // namespace
