/*
 * Tests the message ticker. Messages are stored newest first and trimmed to the capacity.
 * GibZeilen turns them into text rows that stack upward from an origin and are coloured by age.
 * ZeichneMit and Zeichne hand those rows to a drawer. Schreibe and Lies round-trip the list
 * through the binary streams.
 */
#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "graphics/CXDrawSfml.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXZeichnen.h"
#include "support/EingabeWelt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Flattens the ticker's pointer list into strings so whole lists can be compared at once; a null
// entry becomes "<null>" and shows up in the comparison instead of being dereferenced.
std::vector<std::string> Meldungen(const CXInfo& info)
{
    std::vector<std::string> v;
    for (const CXString* p : info.lstMeldungen)
        v.push_back(p ? p->Std() : "<null>");
    return v;
}

TEST(CXInfoTest, NewTicker)
{
    CXInfo info;
    EXPECT_EQ(info.sKlassenName, "CXInfo");
    EXPECT_EQ(info.pBesitzer, nullptr);
    EXPECT_EQ(info.lKapazitaet, 20);
    EXPECT_TRUE(info.lstMeldungen.empty());
    // With no messages there are no rows, whatever the origin.
    EXPECT_TRUE(info.GibZeilen(0, 0, true).empty());
}

TEST(CXInfoTest, KeepsTheTwentyNewest)
{
    CXInfo info;
    for (int i = 0; i < 21; ++i)
    {
        // Melde returns the count after inserting. It grows 1..20 and then stays at 20, because
        // the 21st message ("m20") pushes out the oldest, "m0".
        const int erwartet = i < 20 ? i + 1 : 20;
        EXPECT_EQ(info.Melde(CXString(("m" + std::to_string(i)).c_str())), erwartet);
    }
    const auto m = Meldungen(info);
    ASSERT_EQ(m.size(), 20u);
    EXPECT_EQ(m.front(), "m20");
    EXPECT_EQ(m.back(), "m1");
}

TEST(CXInfoTest, CapacityZeroKeepsOne)
{
    CXInfo info;
    // A capacity of 0 still keeps the newest message, so each Melde replaces the previous one and
    // returns 1.
    info.lKapazitaet = 0;
    EXPECT_EQ(info.Melde(CXString("a")), 1);
    EXPECT_EQ(info.Melde(CXString("b")), 1);
    EXPECT_EQ(Meldungen(info), std::vector<std::string>{"b"});
}

TEST(CXInfoTest, ColourByAge)
{
    // Expected faded values for ages 0 to 21, taken as they are. Without fading, every age gives
    // one fixed value.
    const int tabelle[] = {181, 181, 181, 180, 179, 176, 177, 176, 175, 174, 173,
                           172, 171, 129, 93,  63,  39,  21,  8,   6,   251, 251};
    for (int alter = 0; alter < 22; ++alter)
    {
        SCOPED_TRACE(alter);
        EXPECT_EQ(CXInfo::FarbeFuerAlter(alter, true), tabelle[alter]);
        EXPECT_EQ(CXInfo::FarbeFuerAlter(alter, false), 252);
    }
}

TEST(CXInfoTest, RowsGrowUpwardFromTheOrigin)
{
    CXInfo info;
    info.Melde(CXString("a"));
    // An empty message produces no row but still takes up a row's height and an age.
    info.Melde(CXString(""));
    info.Melde(CXString("b\nc\nd"));
    info.Melde(CXString("\ne"));
    // Newest first: "\ne" (age 0), "b\nc\nd" (1), "" (2), "a" (3).
    const auto z = info.GibZeilen(10, 100, true);
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0].sText.Std(), "\ne"); // a leading line feed adds no row
    EXPECT_EQ(z[0].dY, 100);
    EXPECT_EQ(z[0].ucFarbe, 181);
    EXPECT_EQ(z[1].sText.Std(), "b\nc\nd"); // three lines start two rows higher
    // Rows are 14 pixels apart. "\ne" takes row 0 (y 100), and "b\nc\nd" takes rows 1 to 3 (y 86,
    // 72, 58). The reported y is its top line, 86 - 28.
    EXPECT_EQ(z[1].dY, 86 - 28);
    EXPECT_EQ(z[2].sText.Std(), "a"); // the empty message still takes its row
    // The empty message takes row 4 (y 44), so "a" lands on row 5: 100 - 70 = 30. Its colour comes
    // from its age, 3, not from its row.
    EXPECT_EQ(z[2].dY, 100 - 14 * 5);
    EXPECT_EQ(z[2].ucFarbe, 180);
    for (const auto& zeile : z)
        EXPECT_EQ(zeile.dX, 10);

    const auto grau = info.GibZeilen(10, 100, false);
    ASSERT_EQ(grau.size(), 3u);
    for (const auto& zeile : grau)
        EXPECT_EQ(zeile.ucFarbe, 252);
}

TEST(CXInfoTest, EmptyMessagesMoveOlderOnesUpAndFade)
{
    // The world adds an empty message every 150 frames.
    CXInfo info;
    info.Melde(CXString("Meldung"));
    for (int schritt = 0; schritt < 20; ++schritt)
    {
        SCOPED_TRACE(schritt);
        const auto z = info.GibZeilen(0, 500, true);
        ASSERT_EQ(z.size(), 1u);
        EXPECT_EQ(z[0].dY, 500 - 14 * schritt);
        EXPECT_EQ(z[0].ucFarbe, CXInfo::FarbeFuerAlter(schritt, true));
        // Each empty message pushes "Meldung" one row higher and one age older.
        info.Melde(CXString());
    }
    // After 20 empty messages the ticker holds 21 in total with a capacity of 20. "Meldung" is
    // dropped, only empty entries remain, and no row is left to draw.
    EXPECT_EQ(info.lstMeldungen.size(), 20u);
    EXPECT_TRUE(info.GibZeilen(0, 500, true).empty());
}

TEST(CXInfoTest, DrawsOnlyWhenShownAndNotEmpty)
{
    CXZeichnen zn(nullptr, false); // no window: adds go nowhere
    const CXPunkt org(10, 100);
    CXInfo info;
    EXPECT_FALSE(info.ZeichneMit(&zn, org, false, true)); // nothing to draw
    info.Melde(CXString(""));
    // Drawing succeeds as soon as any message exists, even one that yields no row.
    EXPECT_TRUE(info.ZeichneMit(&zn, org, false, true)); // an empty row still counts
    info.Melde(CXString("Meldung"));
    EXPECT_TRUE(info.ZeichneMit(&zn, org, false, false));
    // The third argument hides on-screen texts, and a null drawer also draws nothing. In both
    // cases the result is false even though messages exist.
    EXPECT_FALSE(info.ZeichneMit(&zn, org, true, true)); // on-screen texts hidden
    EXPECT_FALSE(info.ZeichneMit(nullptr, org, false, true));
    // A ticker without an owner (built by the class factory) is never drawn.
    EXPECT_FALSE(info.Zeichne(&zn, org));
}

TEST(CXInfoTest, ArchiveRoundTrip)
{
    CXInfo info;
    info.lKapazitaet = 7;
    info.Melde(CXString("alt"));
    info.Melde(CXString("#intern"));
    info.Melde(CXString(""));
    info.Melde(CXString("neu \xFC"));
    CXMemoryS aus;
    info.Schreibe(aus);

    // 4 + 4, then per message 4 + (4 + 8) + (4 + n).
    EXPECT_EQ(aus.Bytes().size(), 8u + 4 * 20 + 3 + 7 + 0 + 5);

    CXInfo gelesen;
    CXMemoryL ein(aus.Bytes());
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(gelesen.lKapazitaet, 7);
    // The "#intern" message is written, as the byte count shows, but it is not among the messages
    // read back. The others keep their newest-first order.
    EXPECT_EQ(Meldungen(gelesen), (std::vector<std::string>{"neu \xFC", "", "alt"}));
}

TEST(CXInfoTest, ReadingSkipsAbsentEntriesAndStopsAtUnknownClasses)
{
    CXMemoryS aus;
    aus.PutInt(20).PutInt(4);
    // A 0 flag marks an absent entry. It is skipped without failing the stream.
    aus.PutInt(0); // absent entry
    aus.PutInt(1).PutString("CXString").PutString("eins");
    // An unknown class name fails the stream and stops reading, so "drei" is never read.
    aus.PutInt(1).PutString("CXUnbekannt").PutString("zwei");
    aus.PutInt(1).PutString("CXString").PutString("drei");

    CXInfo info;
    info.Melde(CXString("vorher"));
    CXMemoryL ein(aus.Bytes());
    info.Lies(ein);
    EXPECT_TRUE(ein.Failed());
    // Lies keeps the messages already present and appends the entries it reads behind them, at the
    // older end.
    EXPECT_EQ(Meldungen(info), (std::vector<std::string>{"vorher", "eins"}));
}

TEST(CXInfoTest, ReadingAShortArchiveStops)
{
    CXMemoryS aus;
    // A count of 1000000 with only one entry behind it fails the stream before any entry is added,
    // so "eins" is not kept either.
    aus.PutInt(20).PutInt(1000000);
    aus.PutInt(1).PutString("CXString").PutString("eins");
    CXInfo info;
    CXMemoryL ein(aus.Bytes());
    info.Lies(ein);
    EXPECT_TRUE(ein.Failed());
    EXPECT_TRUE(info.lstMeldungen.empty());
}
}

// The ticker drawn through a world: its rows reach the display list and
// become bitmap-font pixels, faded only in game mode.
TEST(CXInfoTest, RowsDrawnThroughAWorldReachTheDisplayListAndBecomePixels)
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
    // Fading depends on the world: none in screensaver mode, none in game mode at tick 24, and
    // fading from tick 25 in game mode.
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
        // Zeichne goes through the owning world's drawer. This draws only because the ticker was
        // built with a world as owner.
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
            // Each row is three characters wide, eight pixels each, starting one pixel left of the
            // origin's x of 20.
            EXPECT_LE(e.position.x, 20.0f + 3 * 8);
            if (e.position.y > 300 && e.position.y < 311)
                ++zeile0;
            if (e.position.y > 286 && e.position.y < 297)
                ++zeile1;
        }
        EXPECT_GT(zeile0, 0);
        EXPECT_GT(zeile1, 0);
        // Clearing the collected points keeps one case's pixels from counting in the next case.
        w.welt.pZeichnen->pMalen->pSammlung->GibPoints()->Leere();
    }

    // With on-screen texts off, Zeichne reports nothing drawn and adds no texts.
    w.welt.bAnzeigenAus = 1; // on-screen texts switched off
    EXPECT_FALSE(info.Zeichne(w.welt.pZeichnen, org));
    EXPECT_TRUE(w.Texte(10001).empty());
}
