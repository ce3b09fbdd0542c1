// A system scene with trails on a real window: after the bodies have flown a
// while, the screen holds pixels in the colours of their trails, and they go
// when the trails are switched off.

#include "navigation/CXYpGeoSpr.h"

#include "foundation/CXZufall.h"
#include "graphics/CXSfmlWindow.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "scenes/CXLevelX.h"
#include "support/FakeEingabe.h"
#include "support/ProjektDaten.h"
#include "support/TempOrdner.h"
#include "support/TestAnzeige.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <set>
#include <tuple>

namespace
{

using Farbe = std::tuple<int, int, int>;

sf::Image Aufnahme(sf::RenderWindow& fenster)
{
    sf::Texture t;
    EXPECT_TRUE(t.create(fenster.getSize().x, fenster.getSize().y));
    t.update(fenster);
    return t.copyToImage();
}

long ZaehleFarben(const sf::Image& bild, const std::set<Farbe>& farben)
{
    long n = 0;
    for (unsigned y = 0; y < bild.getSize().y; ++y)
        for (unsigned x = 0; x < bild.getSize().x; ++x)
        {
            const sf::Color c = bild.getPixel(x, y);
            n += farben.count({c.r, c.g, c.b}) != 0 ? 1 : 0;
        }
    return n;
}

} // namespace

TEST(CXYpGeoSprDisplayTest, SystemSceneDrawsTrailsInTheTrailColours)
{
    BRAUCHT_ANZEIGE();
    TempOrdner ordner(true, "yp_spuren");
    ASSERT_TRUE(KopiereProjektDatei("Ini/AreaGrv.dfi"));
    sf::RenderWindow fenster;
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(&fenster, "YphorinBS", 0));
    ASSERT_TRUE(fenster.isOpen());
    FakeEingabe ein;
    welt->pFenster->bFokus = 1;
    // A fixed pool: with some random starts every marked body breaks up
    // within the first frames and only unmarked fragments are left.
    CXZufall fest(3u);
    welt->pZufall->pWerte = std::make_unique<std::deque<double>>(*fest.pWerte);
    // The first scene of the series that shows where the bodies came from.
    const CXString name("1040:BILDSCHIRM_SCHONER_WOHER_1");
    welt->SetzeLevelName(name);
    welt->SetzeAktuellenLevelName(name);
    welt->BaueLevel();
    ASSERT_EQ(CXLevelX::LevelNummer(welt->sAktuellerLevel), 1040);
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(a, nullptr);

    for (int i = 0; i < 120; ++i)
    {
        ASSERT_EQ(welt->Schritt(), 0);
        welt->Zeichne();
    }

    // The colours of the trails that are shown.
    std::set<Farbe> farben;
    int lSpuren = 0;
    for (const CXAreaGrv* g : a->pObjekte->lstGrv)
    {
        const CXMark* m = g->pMark;
        const CXYpPkDepot* s = g->pGeoSpr != nullptr ? g->pGeoSpr->pSpur : nullptr;
        if (m == nullptr || s == nullptr || m->bMarkiert == 0 || m->bSpur == 0 || m->bSpurArt1 == 0 || s->Anzahl() < 10)
            continue;
        ++lSpuren;
        const sf::Color c = welt->pFenster->GibPalette()[s->cFarbe1].GibFarbe();
        farben.insert({c.r, c.g, c.b});
    }
    ASSERT_GT(lSpuren, 0) << "the scene marks its bodies and shows their own trails";

    // A frame read back from a busy software display may lag behind; wait a
    // few frames for the trails to show, and then for them to go.
    const long lSoll = 10L * lSpuren;
    long lMitSpuren = 0;
    for (int i = 0; i < 50 && lMitSpuren < lSoll; ++i)
    {
        ASSERT_EQ(welt->Schritt(), 0);
        welt->Zeichne();
        lMitSpuren = ZaehleFarben(Aufnahme(fenster), farben);
    }
    EXPECT_GE(lMitSpuren, lSoll) << "pixels in the trail colours";

    for (CXAreaGrv* g : a->pObjekte->lstGrv)
        if (g->pMark != nullptr)
            g->pMark->bSpurArt1 = 0;
    long lOhneSpuren = lMitSpuren;
    for (int i = 0; i < 50 && lOhneSpuren > lMitSpuren - lSoll; ++i)
    {
        ASSERT_EQ(welt->Schritt(), 0);
        welt->Zeichne();
        lOhneSpuren = ZaehleFarben(Aufnahme(fenster), farben);
    }
    EXPECT_LE(lOhneSpuren, lMitSpuren - lSoll) << "with trails " << lMitSpuren << " pixels, without " << lOhneSpuren;
}
