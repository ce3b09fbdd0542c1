// Sub-layers of the display list: text width measurement and the cells of
// pixel sprites.

#include "foundation/Global.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXString.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXDrawSfmlFormen.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnObjekt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

TEST(CXZnLayerTest, UnclosedEscapeEndsTheWidthMeasurement)
{
    struct Fall
    {
        const char* szText;
        int lBreite;
    };
    const Fall faelle[] = {
        {"ab\f(12", 16},         {"\f(12)ab\f(3", 16}, {"\f", 0},       {"ab\f", 16},
        {"\f(1)\f(2)x\f(3)", 8}, {"a)b\f(9)c", 32},    {"\fab)cd", 16},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CXZnLayer::TextBreite(CXString(f.szText), 8), f.lBreite) << f.szText;
}

TEST(CXZnLayerTest, PixelSpriteCells)
{
    struct Fall
    {
        int lCode;
        double dGroesse;
        int lBild, lX, lY, lKante;
        double dAnzeige;
    };
    const Fall faelle[] = {
        {0, 0.0, 1, 0, 0, 17, 1.0},         {3, 5.0, 1, 36, 0, 17, 5.0},     {11, 4.0, 1, 54, 18, 17, 7.0},
        {11, 9.0, 1, 54, 18, 17, 9.0},      {101, 1.0, 1, 108, 36, 17, 7.0}, {200, 6.0, 1, 36, 54, 17, 17.0},
        {209, 20.0, 1, 108, 108, 17, 20.0}, {15, 0.5, 1, 0, 36, 17, 18.0},   {1004, 1.0, 2, 36, 36, 35, 8.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lCode);
        int lBild = 0, lX = -1, lY = -1, lKante = 0;
        double dAnzeige = 0.0;
        ASSERT_TRUE(CXZnLayer::PixelSpriteZelle(f.lCode, f.dGroesse, lBild, lX, lY, lKante, dAnzeige));
        EXPECT_EQ(lBild, f.lBild);
        EXPECT_EQ(lX, f.lX);
        EXPECT_EQ(lY, f.lY);
        EXPECT_EQ(lKante, f.lKante);
        EXPECT_DOUBLE_EQ(dAnzeige, f.dAnzeige);
    }
}
