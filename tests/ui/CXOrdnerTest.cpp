/*
 * Tests the binary records of the folder classes: the sizes and byte layouts of new objects, how
 * entry lists read back, and how malformed archives fail. Bytes writes an object into a memory
 * stream and returns the result. RegistriereAlleKlassen is called first in the tests that create
 * objects by class name or read entries tagged with a class.
 */
#include "foundation/CXBinOStream.h"
#include "support/AlleKlassen.h"
#include "support/ArchivBytes.h"
#include "ui/CXAuszug.h"
#include "ui/CXOrdner.h"
#include "ui/CXOrdnerListe.h"
#include "ui/CXSatz.h"
#include "ui/CXSatzListe.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
std::string Bytes(CXObjekt& o)
{
    CXMemoryS ms;
    o.Schreibe(ms);
    return ms.Bytes();
}

TEST(CXOrdnerTest, RecordSizesOfNewObjects)
{
    RegistriereAlleKlassen();
    struct Fall
    {
        const char* name;
        std::size_t bytes;
    } faelle[] = {{"CXOrdnerOptionen", 17}, {"CXSatz", 17},      {"CXOrdner", 41},
                  {"CXOrdnerListe", 29},    {"CXSatzListe", 21}, {"CXAuszug", 24}};
    // The sizes follow the layouts below, in which an empty string takes 4 bytes. For example,
    // CXSatz is 4 + 3×4 + 1 = 17, and CXOrdner is 4 + 4 + 8 + 1 + 16 + 8 = 41.
    for (const Fall& f : faelle)
    {
        std::unique_ptr<CXObjekt> o(CXObjekt::CreateByName(f.name));
        ASSERT_NE(o, nullptr) << f.name;
        EXPECT_EQ(Bytes(*o).size(), f.bytes) << f.name;
    }
}

TEST(CXOrdnerTest, RecordLayout)
{
    CXOrdner o;
    EXPECT_EQ(Bytes(o), Str("") + Int(0) + Int(-1) + Int(-1) + std::string(1, '\0') + Int(-1) + Int(-1) + Int(-1) +
                            Int(-1) + Int(0) + Int(0));
    CXSatz s;
    s.sName = "ab";
    s.bOption = 1;
    EXPECT_EQ(Bytes(s), Str("ab") + Int(-1) + Int(-1) + Int(-1) + std::string(1, '\1'));
    CXAuszug a;
    a.bAuszug = 1;
    a.lAuszug3 = 7;
    EXPECT_EQ(Bytes(a), Str("") + Int(-1) + Int(-1) + Int(7) + Int(-1) + Int(1));
    CXOrdnerListe l;
    l.lListe = 5;
    EXPECT_EQ(Bytes(l), Str("") + Int(-1) + Int(-1) + Int(-1) + std::string(1, '\0') + Int(0) + Int(0) + Int(5));
}

TEST(CXOrdnerTest, AnyNonZeroExtractFlagReadsAsSet)
{
    // The flag is read as a 32-bit integer and turned into 1 whenever it is nonzero, while the
    // name and the four integers before it land in their order.
    for (std::int32_t flag : {0, 1, 2, -1})
    {
        CXMemoryL ml(Str("x") + Int(1) + Int(2) + Int(3) + Int(4) + Int(flag));
        CXAuszug a;
        a.Lies(ml);
        EXPECT_EQ(a.bAuszug, flag != 0 ? 1 : 0);
        EXPECT_EQ(a.lAuszug4, 4);
        EXPECT_EQ(a.sName, "x");
    }
}

TEST(CXOrdnerTest, RecordListKeepsEmptyEntriesFolderDropsThem)
{
    RegistriereAlleKlassen();
    CXSatzListe sl;
    sl.lstEintraege = {new CXSatz, nullptr, new CXAuszug};
    const std::string bytes = Bytes(sl);
    CXSatzListe gelesen;
    CXMemoryL ml(bytes);
    // The record list writes null slots and reads them back as null, so it keeps all three and
    // writes the same bytes again.
    gelesen.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    ASSERT_EQ(gelesen.lstEintraege.size(), 3u);
    EXPECT_EQ(gelesen.lstEintraege.front()->sKlassenName, "CXSatz");
    EXPECT_EQ(*std::next(gelesen.lstEintraege.begin()), nullptr);
    EXPECT_EQ(gelesen.lstEintraege.back()->sKlassenName, "CXAuszug");
    EXPECT_EQ(Bytes(gelesen), bytes);

    CXOrdner o;
    o.lstEintraege2 = {new CXSatz, nullptr, new CXSatz};
    CXOrdner og;
    og.lstEintraege1.push_back(new CXAuszug); // replaced by the reading
    CXMemoryL mo(Bytes(o));
    // The folder instead drops the null in lstEintraege2, leaving 2 entries. Reading also clears
    // the CXAuszug placed in lstEintraege1 beforehand.
    og.Lies(mo);
    EXPECT_FALSE(mo.Failed());
    EXPECT_TRUE(og.lstEintraege1.empty());
    EXPECT_EQ(og.lstEintraege2.size(), 2u);
    EXPECT_EQ(og.lOption1, 0);
}

TEST(CXOrdnerTest, ReadingTwiceLeavesOnlyTheSecondEntries)
{
    RegistriereAlleKlassen();
    CXOrdnerListe l;
    l.lstEintraege1 = {new CXSatz, new CXOrdner};
    l.lstEintraege2 = {new CXAuszug};
    const std::string bytes = Bytes(l);
    CXOrdnerListe g;
    // Reading the same bytes twice must replace the lists, not append to them, so the sizes stay 2
    // and 1.
    for (int i = 0; i < 2; ++i)
    {
        CXMemoryL ml(bytes);
        g.Lies(ml);
    }
    EXPECT_EQ(g.lstEintraege1.size(), 2u);
    EXPECT_EQ(g.lstEintraege2.size(), 1u);
    EXPECT_EQ(Bytes(g), bytes);
}

TEST(CXOrdnerTest, BadArchivesFailWithoutRunaway)
{
    RegistriereAlleKlassen();
    const std::string kopf = Str("") + Int(-1) + Int(-1) + Int(-1) + std::string(1, '\0');
    struct Fall
    {
        const char* was;
        std::string bytes;
    } faelle[] = {
        {"huge count", kopf + Int(0x7fffffff)},
        {"unknown tag", kopf + Int(2) + Int(1) + Str("CXGibtEsNicht") + Int(0) + Int(1) + Str("CXSatz")},
        {"truncated entry", kopf + Int(1) + Int(1) + Str("CXSatz") + Int(3)},
        {"string longer than the rest", kopf + Int(1) + Int(1) + Int(1000) + "CX"},
    };
    // The cases are a count of 0x7fffffff with no bytes after it, an unknown class tag, an entry
    // cut off after one integer, and a string length of 1000 with only two bytes left. Each must
    // fail the stream and leave no partly read entries in the list.
    for (const Fall& f : faelle)
    {
        CXSatzListe sl;
        CXMemoryL ml(f.bytes);
        sl.Lies(ml);
        EXPECT_TRUE(ml.Failed()) << f.was;
        EXPECT_TRUE(sl.lstEintraege.empty()) << f.was;
    }
}
}
