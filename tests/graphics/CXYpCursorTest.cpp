/*
 * Checks the cursor holder built without a window. Kind numbers must map to the expected names and
 * file names. Setting a kind whose cursor file is absent must still report success, while the
 * current shape and the first own-cursor slot stay as they were.
 */
#include "graphics/CXYpCursor.h"

#include <gtest/gtest.h>

TEST(CXYpCursorTest, KindNames)
{
    CXYpCursor cursor(nullptr);
    struct Fall
    {
        int lArt;
        const char* szName;
    };
    // Each row pairs a kind number with its expected name; 18, 30 and -1 fall outside the named
    // kinds and give XARROW.
    const Fall faelle[] = {{3, "XIBEAM"},       {0, "XARROW"},       {18, "XARROW"},
                           {19, "DOPPELKLICK"}, {26, "NULL_CURSOR"}, {28, "SCHIEBER"},
                           {29, "VSCHIEBER"},   {30, "XARROW"},      {-1, "XARROW"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(cursor.ArtName(f.lArt), f.szName) << f.lArt;
    EXPECT_STREQ(CXYpCursor::DateiName(19), "doppelkl.cur");
    EXPECT_STREQ(CXYpCursor::DateiName(28), "schieber.cur");
    EXPECT_EQ(CXYpCursor::DateiName(18), nullptr);
}

TEST(CXYpCursorTest, MissingCursorFileKeepsTheShape)
{
    CXYpCursor cursor(nullptr);
    for (ZeigerHandle h : cursor.ahEigene)
        EXPECT_EQ(h, nullptr);
    // A stand-in for the shape shown before; it is never dereferenced.
    const ZeigerHandle vorher = reinterpret_cast<ZeigerHandle>(&cursor);
    cursor.hCursor = vorher;
    // No cursor files in the test's working folder.
    EXPECT_TRUE(cursor.Setze(19));
    EXPECT_EQ(cursor.hCursor, vorher);
    EXPECT_EQ(cursor.ahEigene[0], nullptr);
}
