// The message ticker drawn through a world: its rows reach the display list
// and become bitmap-font pixels, faded only in game mode.

#include "foundation/CXInfo.h"
#include "graphics/CXDrawSfml.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "support/EingabeWelt.h"

#include <gtest/gtest.h>

namespace
{

TEST(CXInfoZeichnen, RowsReachTheDisplayListAndBecomePixels)
{
    EingabeWelt w;
    CXInfo info(&w.welt);
    info.Melde(CXString("alt"));
    info.Melde(CXString("neu"));
    const CXPunkt org(20, 300);

    struct Fall
    {
        int modus;
        int takt;
        bool verblassen;
    };
    const Fall faelle[] = {
        {CXYphorinWelt::klModusBildschirmSchoner, 100, false},
        {CXYphorinWelt::klModusSpiel, 24, false},
        {CXYphorinWelt::klModusSpiel, 25, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.modus * 1000 + f.takt);
        w.welt.lWeltModus = f.modus;
        w.welt.lWeltTakt = f.takt;
        ASSERT_TRUE(info.Zeichne(w.welt.pZeichnen, org));
        const auto texte = w.Texte(10001);
        ASSERT_EQ(texte.size(), 2u);
        // Newest at the origin, older 14 pixels above; "LO" hangs the text
        // box below the point, so the stored pen line is 9 pixels lower.
        EXPECT_EQ(texte[0].sText, "neu");
        EXPECT_EQ(texte[0].dY, 300 + 9);
        EXPECT_EQ(texte[1].sText, "alt");
        EXPECT_EQ(texte[1].dY, 286 + 9);
        EXPECT_EQ(texte[0].lFarbe, CXInfo::FarbeFuerAlter(0, f.verblassen));
        EXPECT_EQ(texte[1].lFarbe, CXInfo::FarbeFuerAlter(1, f.verblassen));

        // Rasterising turns the two rows into font pixels near the origin.
        ASSERT_TRUE(w.welt.pZeichnen->RastereAlleEbenen());
        const auto& ecken = w.welt.pZeichnen->pMalen->pSammlung->GibPoints()->aEcken;
        ASSERT_FALSE(ecken.empty());
        int zeile0 = 0, zeile1 = 0;
        for (const auto& e : ecken)
        {
            EXPECT_GE(e.position.x, 19.0f);
            EXPECT_LE(e.position.x, 20.0f + 3 * 8);
            if (e.position.y > 300 && e.position.y < 311)
                ++zeile0;
            if (e.position.y > 286 && e.position.y < 297)
                ++zeile1;
        }
        EXPECT_GT(zeile0, 0);
        EXPECT_GT(zeile1, 0);
        w.welt.pZeichnen->pMalen->pSammlung->GibPoints()->Leere();
    }

    w.welt.bAnzeigenAus = 1; // on-screen texts switched off
    EXPECT_FALSE(info.Zeichne(w.welt.pZeichnen, org));
    EXPECT_TRUE(w.Texte(10001).empty());
}

} // namespace
