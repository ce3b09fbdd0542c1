// Drawing of buoys: the speech bubble's outline, fill and text lines, the
// round bubble, and the push marker shown only with the labels switched on,
// counted in the display list, so it needs the test display.

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaBoj.h"
#include "support/KoerperArea.h"
#include "support/TestAnzeige.h"

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <memory>

namespace
{

class ZeichenDienste : public KoerperDienste
{
public:
    CXZeichnen* GibZeichnen() const override { return pZeichnen.get(); }

    std::unique_ptr<CXSfmlWindow> pFenster;
    std::unique_ptr<CXZeichnen> pZeichnen;
};

class CXAreaBojZeichnenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        kontext = std::make_unique<sf::Context>();
        dienste.pFenster = std::make_unique<CXSfmlWindow>(800, 600);
        dienste.pZeichnen = std::make_unique<CXZeichnen>(dienste.pFenster.get(), false);
        a.area.pDienste = &dienste;
    }

    CXAreaBoj* Boje(int typ, int dauer)
    {
        auto* b = new CXAreaBoj(a.Zeiger(), CXPunkt(400.0, 500.0), typ, dauer);
        b->SchrittGeo(0, 1);
        return b;
    }
    int Gezeichnet(CXAreaBoj& b)
    {
        const int vorher = dienste.pZeichnen->lAnzahlObjekte;
        EXPECT_TRUE(b.Zeichne(0));
        return dienste.pZeichnen->lAnzahlObjekte - vorher;
    }

    std::unique_ptr<sf::Context> kontext;
    ZeichenDienste dienste;
    KoerperArea a;
};

TEST_F(CXAreaBojZeichnenTest, SpeechBubbleDrawsOutlineFillAndLines)
{
    CXAreaBoj* b = Boje(100003, 200);
    EXPECT_EQ(Gezeichnet(*b), 0);
    b->SetzeTextZeile(0, "Raketenspur");
    b->SetzeTextZeile(1, "Bogie");
    // Tip pixel, 13 outline lines, the fill of the first 60 frames, 2 lines
    // of text.
    EXPECT_EQ(Gezeichnet(*b), 1 + 13 + 1 + 2);
    b->lLebensdauer = b->lLebensdauerStart - 60;
    EXPECT_EQ(Gezeichnet(*b), 1 + 13 + 2);

    CXAreaBoj* rund = Boje(100001, 200);
    rund->SetzeTextZeile(0, "Rund");
    EXPECT_EQ(Gezeichnet(*rund), 1 + 1);

    CXAreaBoj* andere = Boje(100009, 200);
    andere->SetzeTextZeile(0, "nie");
    EXPECT_EQ(Gezeichnet(*andere), 0);
}

TEST_F(CXAreaBojZeichnenTest, PushMarkerNeedsTheLabelsAndSurvivesZeroVectors)
{
    CXAreaBoj* b = Boje(100002, 0);
    CXMarks* pMarks = a.Objekte()->GibMarks();
    ASSERT_NE(pMarks, nullptr);
    pMarks->bAnzeigen = 0;
    EXPECT_EQ(Gezeichnet(*b), 0);
    pMarks->bAnzeigen = 1;
    pMarks->bAnzeige1 = 1;
    // The cross and four vectors, all four of length 0.
    EXPECT_EQ(Gezeichnet(*b), 6);
    b->dBetrag2 = 3.0;
    b->SetzeTextZeile(0, "Stoss");
    EXPECT_EQ(Gezeichnet(*b), 6 + 1 + 13 + 1 + 1);
}

} // namespace
