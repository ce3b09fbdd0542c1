// A display-list object drawn: its colour, style and font markers resolved
// against its sub-layer.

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

TEST(CXZnObjektTest, ZeichneResolvesAndWritesBackTheMarkers)
{
    struct Fall
    {
        unsigned char f1, f2, stil, schrift;
        unsigned char e1, e2, eStil, eSchrift;
    };
    // Defaults: colours 10 and 20, style 5, font size 13.
    const Fall faelle[] = {
        {1, 2, 127, 127, 10, 20, 5, 13}, // every marker resolved
        {2, 1, 0, 9, 20, 1, 0, 9}, // colour 2 given as 1 stays 1
        {3, 3, 126, 40, 3, 3, 126, 40}, // no markers
    };
    for (const Fall& f : faelle)
    {
        CXZnObjekt o;
        o.ucFarbe1 = f.f1;
        o.ucFarbe2 = f.f2;
        o.ucStil = f.stil;
        o.ucSchrift = f.schrift;
        // Type 0 draws nothing; the markers are resolved all the same.
        EXPECT_FALSE(o.Zeichne(nullptr, 10, 20, 5, 13));
        EXPECT_EQ(o.ucFarbe1, f.e1);
        EXPECT_EQ(o.ucFarbe2, f.e2);
        EXPECT_EQ(o.ucStil, f.eStil);
        EXPECT_EQ(o.ucSchrift, f.eSchrift);
        EXPECT_EQ(o.bGezeichnet, 0);
    }
}
