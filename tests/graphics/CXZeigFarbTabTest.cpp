/*
 * Tests the palette display: the circle radius it derives from the window size, and the layout of
 * a drawn palette. In a 1920×1200 window, each palette index 0–255 appears exactly once as a
 * type-11 cell filled with that index. Each cell is followed directly by a type-7 label showing
 * the number, and 32 further legend cells follow the same pattern. It also checks how the legend's
 * shown entry steps through a colour ramp, based on the frame counter.
 */
#include "foundation/CXPkt.h"
#include "graphics/CXFarbTab.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZeigFarbTab.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnObjekt.h"

#include <gtest/gtest.h>

#include <set>

TEST(CXZeigFarbTabTest, RadiusFromTheWindowSize)
{
    // The radius depends only on the window size, for example 31 for 1920×1200 and 26 for
    // 1280×1024. Zeichne returns this same radius for a window and 0 when it has none.
    EXPECT_EQ(CXZeigFarbTab::Radius(1920, 1200), 31);
    EXPECT_EQ(CXZeigFarbTab::Radius(1280, 1024), 26);
    CXZeigFarbTab ohneWelt(nullptr);
    EXPECT_EQ(ohneWelt.Zeichne(), 0);
    CXSfmlWindow fenster(1280, 1024);
    // The drawing list may be null; the radius is still computed and returned.
    EXPECT_EQ(CXZeigFarbTab::Zeichne(&fenster, nullptr), 26);
}

TEST(CXZeigFarbTabTest, ShowsEveryPaletteEntryOnceWithItsLabel)
{
    CXSfmlWindow fenster(1920, 1200);
    fenster.lBildZaehler = 1;
    CXZeichnen zeichnen(&fenster, false);
    ASSERT_EQ(CXZeigFarbTab::Zeichne(&fenster, &zeichnen), 31);

    // Everything the display drew goes into layer 0 of level 20, in drawing order, which the label
    // check relies on.
    const auto& objekte = zeichnen.FindeEbene(20, false)->FindeLayer(0, false)->Objekte;
    std::multiset<int> fuellungen;
    int lLegende = 0;
    for (std::size_t i = 0; i < objekte.size(); ++i)
    {
        const CXZnObjekt* o = objekte[i];
        // Each type-11 cell must have its type-7 label as the very next object, so the bound is
        // asserted before reading i + 1.
        if (o->lTyp != 11)
            continue;
        EXPECT_DOUBLE_EQ(o->dWert1, 31.0);
        EXPECT_EQ(o->lPrio, -1);
        ASSERT_LT(i + 1, objekte.size());
        const CXZnObjekt* marke = objekte[i + 1];
        ASSERT_EQ(marke->lTyp, 7);
        // Cells whose outline colour is not 10 are the legend; the others are palette cells whose
        // fill colour is the palette index.
        if (o->ucFarbe1 != 10)
        {
            ++lLegende;
            continue;
        }
        fuellungen.insert(o->ucFarbe2);
        CXString sErwartet;
        sErwartet.Format("%d", o->ucFarbe2);
        EXPECT_EQ(*marke->pText, sErwartet);
        const int f = o->ucFarbe2;
        // The label colour is 247 on the listed indexes and 255 on all others.
        const bool bHell = f == 4 || f == 222 || f == 223 || f == 224 || f >= 252;
        EXPECT_EQ(marke->ucFarbe1, bHell ? 247 : 255) << f;
        if (f == 0)
        {
            EXPECT_DOUBLE_EQ(o->pPunkt1->dX, 960.0);
            EXPECT_DOUBLE_EQ(o->pPunkt1->dY, 600.0);
        }
    }
    // Together with the count of 1 for each index, this proves that no index is missing or
    // repeated.
    ASSERT_EQ(fuellungen.size(), 256u);
    for (int f = 0; f < 256; ++f)
        EXPECT_EQ(fuellungen.count(f), 1u) << f;
    // One legend hexagon for each of the 32 ramps.
    EXPECT_EQ(lLegende, 32);
}

TEST(CXZeigFarbTabTest, LegendStepsThroughTheRampEvery25Frames)
{
    CXSfmlWindow fenster(640, 480);
    CXFarbTabSchale* s = fenster.pFarbTab->pSchale9;
    ASSERT_NE(s, nullptr);
    // Bytes of the first two ramp entries, to compare against what GezeigterEintrag returns at
    // each frame.
    const int e0 = s->tabEintraege[0].bIndex;
    const int e1 = s->tabEintraege[1].bIndex;
    // With a step of 25, frames 25 to 49 show entry 0 and frame 50 moves on to entry 1, recording
    // position 1 as the last shown.
    EXPECT_EQ(CXZeigFarbTab::GezeigterEintrag(s, 25, 25), e0);
    for (unsigned int z = 26; z < 50; ++z)
        EXPECT_EQ(CXZeigFarbTab::GezeigterEintrag(s, z, 25), e0) << z;
    EXPECT_EQ(CXZeigFarbTab::GezeigterEintrag(s, 50, 25), e1);
    EXPECT_EQ(s->lLetztePosition, 1);
    // After the last entry the ramp starts again.
    s->lPosition = s->lAnzahl - 1;
    // Starting from the last position, frame 75 still shows the last entry, and lPosition wraps
    // back to 0.
    EXPECT_EQ(CXZeigFarbTab::GezeigterEintrag(s, 75, 25), s->tabEintraege[s->lAnzahl - 1].bIndex);
    EXPECT_EQ(s->lPosition, 0);
}
