/*
 * Tests CXCursor against a real borderless window. Each cursor kind number maps to a name and a
 * loaded cursor handle, with kinds that have no system cursor falling back to the arrow.
 * StupseMaus moves the pointer through FakeEingabe by one pixel only while the position lies
 * within the window's bounds. A cursor file loads through LadeZeigerDatei, and loading the same
 * path again returns the same handle. Each test runs after BRAUCHT_ANZEIGE in SetUp.
 */
#include "foundation/CXCursor.h"

#include "platform/Zeiger.h"
#include "support/FakeEingabe.h"
#include "support/TestAnzeige.h"

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
struct CXCursorDisplayTest : testing::Test
{
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        // The window's 200 x 100 size sets the bounds used by the nudge cases.
        fenster.create(sf::VideoMode(200, 100), "zeiger", sf::Style::None);
    }
    sf::Window fenster;
};
}

TEST_F(CXCursorDisplayTest, KindsLoadSystemCursors)
{
    CXCursor c(&fenster);
    // The arrow handle serves as the reference for telling a real system cursor from the fallback.
    const ZeigerHandle pfeil = c.Handle();
    ASSERT_NE(pfeil, nullptr);
    struct Fall
    {
        int art;
        const char* name;
    } const faelle[] = {{0, "XARROW"},     {1, "XARROW"},        {2, "XIBEAM"},   {3, "XIBEAM"},    {4, "XWAIT"},
                        {5, "XCROSS"},     {6, "XUPARROW"},      {7, "XSIZE"},    {8, "XICON"},     {9, "XSIZENWSE"},
                        {10, "XSIZENESW"}, {11, "XSIZEWE"},      {12, "XSIZENS"}, {13, "XSIZEALL"}, {14, "XNO"},
                        {15, "XHAND"},     {16, "XAPPSTARTING"}, {17, "XHELP"},   {99, "XARROW"},   {-1, "XARROW"}};
    // Out-of-range kinds such as 99 and -1 are named and handled like the arrow.
    for (const Fall& f : faelle)
    {
        EXPECT_EQ(c.ArtName(f.art), f.name) << f.art;
        EXPECT_TRUE(c.Setze(f.art));
        EXPECT_NE(c.Handle(), nullptr) << f.art;
    }
    c.Setze(99);
    EXPECT_EQ(c.Handle(), pfeil);
    c.Setze(2);
    EXPECT_NE(c.Handle(), pfeil); // X11 has an I-beam
    c.Setze(6);
    EXPECT_EQ(c.Handle(), pfeil); // ... but no up arrow
}

TEST_F(CXCursorDisplayTest, CursorWithoutWindowLoadsNothingAtConstruction)
{
    CXCursor c(nullptr);
    EXPECT_EQ(c.Handle(), nullptr);
    EXPECT_EQ(c.pFenster, nullptr);
}

TEST_F(CXCursorDisplayTest, NudgeOnlyInsideTheWindow)
{
    FakeEingabe ein;
    CXCursor c(&fenster);
    struct Fall
    {
        int x, y;
        bool bewegt;
    } const faelle[] = {{10, 10, true},   {0, 0, true},     {200, 100, true}, {-5, 10, false},
                        {201, 10, false}, {10, 101, false}, {10, -1, false}};
    // The bounds are inclusive: (0, 0) and (200, 100) move the pointer, while -1 or one past the
    // width or height does not. A move always goes to (x + 1, y + 1).
    for (const Fall& f : faelle)
    {
        ein.bewegungen.clear();
        ein.x = f.x;
        ein.y = f.y;
        c.StupseMaus();
        if (f.bewegt)
        {
            ASSERT_EQ(ein.bewegungen.size(), 1u) << f.x << "," << f.y;
            EXPECT_EQ(ein.bewegungen[0], std::make_pair(f.x + 1, f.y + 1));
        }
        else
            EXPECT_TRUE(ein.bewegungen.empty()) << f.x << "," << f.y;
    }
}

TEST_F(CXCursorDisplayTest, CursorFileLoadsOnceAndMissingFileGivesNothing)
{
    // A 1 x 1 true-colour cursor.
    const std::vector<unsigned char> cur = {
        0,  0, 2, 0, 1, 0, // header: cursor, one picture
        1,  1, 0, 0, 0, 0, 0, 0, 48, 0, 0, 0, 22, 0, 0,  0, // entry: 1 x 1, hot spot (0, 0), 48 bytes at 22
        40, 0, 0, 0, 1, 0, 0, 0, 2,  0, 0, 0, 1,  0, 32, 0, // BITMAPINFOHEADER: 1 x (2 * 1), 32 bits
        0,  0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  0, 0,  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255, 255, // one red pixel
        0,  0, 0, 0}; // AND mask row
    // The cursor bytes are written to a temporary file because LadeZeigerDatei takes a path.
    const std::string pfad = testing::TempDir() + "yp_test.cur";
    FILE* f = std::fopen(pfad.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(cur.data(), 1, cur.size(), f);
    std::fclose(f);
    const ZeigerHandle h = LadeZeigerDatei(pfad);
    EXPECT_NE(h, nullptr);
    // The second load of the same path returns the identical handle. A missing file yields null.
    EXPECT_EQ(LadeZeigerDatei(pfad), h);
    std::remove(pfad.c_str());
    EXPECT_EQ(LadeZeigerDatei(testing::TempDir() + "fehlt.cur"), nullptr);
    SetzeFensterZeiger(&fenster, h);
}
