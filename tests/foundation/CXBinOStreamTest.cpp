/*
 * Tests the binary stream layer by writing values through the in-memory writer CXMemoryS,
 * comparing the bytes exactly, and reading them back through CXMemoryL or the file classes
 * CXArchiveS and CXArchiveL. Owned objects and lists go through SchreibeObjekt, LiesObjekt,
 * SchreibeObjektListe and LiesObjektListe. Their layout is a 32-bit flag, then a length-prefixed
 * class tag, then the object's own fields. Reader tests check that a failed stream stays failed,
 * zeroes the outputs of later reads and leaves a target string untouched. The file tests use a
 * fixture with a temporary folder and check that an existing target changes only when the writer
 * finishes successfully.
 */
#include "foundation/CXBinOStream.h"
#include "foundation/CXArchiveS.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXString.h"
#include "foundation/LoescheObjektListe.h"

#include "support/TempOrdner.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <list>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

// Renders bytes as lowercase two-digit hex pairs separated by spaces, so a failed comparison shows
// which byte differs; for example "\x04\x01" gives "04 01".
std::string Hex(const std::string& bytes)
{
    static const char* ziffern = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes)
    {
        if (!out.empty())
            out += ' ';
        // The high nibble comes first; c is unsigned, so bytes above 0x7f still index 0..15.
        out += ziffern[c >> 4];
        out += ziffern[c & 15];
    }
    return out;
}

// Takes the expected bytes from the writer's own PutInt, so the expected data follows the stream's
// integer encoding rather than a hand-typed one.
std::string Int(std::int32_t v)
{
    CXMemoryS ms;
    ms.PutInt(v);
    return ms.Bytes();
}

// Builds a stored string as the reader expects it: a 32-bit length, then the raw bytes with no
// terminator. Str("ab") is Int(2) followed by "ab", six bytes in all.
std::string Str(const std::string& s) { return Int(static_cast<std::int32_t>(s.size())) + s; }

// A persistent test class that is not known to the class factory.
class CXTestObjekt : public CXObjekt
{
public:
    // Sets its tag in the constructor and moves exactly one int in Schreibe and Lies, so a test
    // can see whether this member's own Lies ran.
    CXTestObjekt() { sKlassenName = "CXTestObjekt"; }
    void Schreibe(CXBinOStream& ar) override { ar.PutInt(lWert); }
    void Lies(CXBinOStream& ar) override { ar.GetInt(lWert); }
    std::int32_t lWert = 0;
};

// ---------------------------------------------------------------------------
// Encoding

struct KodierFall
{
    const char* name;
    void (*schreibe)(CXBinOStream&);
    std::string erwartet;
};

// Each case writes through its lambda into a fresh CXMemoryS, and the result must equal the
// expected bytes exactly. The name identifies the failing case.
const KodierFall gKodierFaelle[] = {
    {"int -1", [](CXBinOStream& ar) { ar.PutInt(-1); }, std::string("\xff\xff\xff\xff", 4)},
    {"int little-endian", [](CXBinOStream& ar) { ar.PutInt(0x01020304); }, std::string("\x04\x03\x02\x01", 4)},
    {"int min", [](CXBinOStream& ar) { ar.PutInt(INT32_MIN); }, std::string("\x00\x00\x00\x80", 4)},
    {"uint max", [](CXBinOStream& ar) { ar.PutUInt(0xFFFFFFFEu); }, std::string("\xfe\xff\xff\xff", 4)},
    {"double 1.0", [](CXBinOStream& ar) { ar.PutDouble(1.0); }, std::string("\x00\x00\x00\x00\x00\x00\xf0\x3f", 8)},
    {"double -2.5", [](CXBinOStream& ar) { ar.PutDouble(-2.5); }, std::string("\x00\x00\x00\x00\x00\x00\x04\xc0", 8)},
    {"byte keeps the low byte", [](CXBinOStream& ar) { ar.PutByte(0x1A7); }, std::string("\xa7", 1)},
    {"flags", [](CXBinOStream& ar) { ar.PutBool(true).PutBool(false); }, std::string("\x01\x00", 2)},
    {"empty string", [](CXBinOStream& ar) { ar.PutString(""); }, std::string(4, '\0')},
    {"string without terminator", [](CXBinOStream& ar) { ar.PutString("ab"); },
     std::string("\x02\x00\x00\x00"
                 "ab",
                 6)},
    {"CXString by value",
     [](CXBinOStream& ar)
     {
         CXString s("xyz");
         s.Schreibe(ar);
     },
     std::string("\x03\x00\x00\x00"
                 "xyz",
                 7)},
    {"owned CXString",
     [](CXBinOStream& ar)
     {
         // The expected 22 bytes are 4 for the flag, 4 + 8 for the length and tag "CXString", and
         // 4 + 2 for the text "ab".
         CXString s("ab");
         SchreibeObjekt(ar, &s);
     },
     std::string("\x01\x00\x00\x00"
                 "\x08\x00\x00\x00"
                 "CXString"
                 "\x02\x00\x00\x00"
                 "ab",
                 22)},
    {"null owned object", [](CXBinOStream& ar) { SchreibeObjekt(ar, nullptr); }, std::string(4, '\0')},
    {"bare object: flag and empty tag only",
     [](CXBinOStream& ar)
     {
         // A plain CXObjekt still writes flag 1 and an empty tag (length 0), but no fields.
         CXObjekt o;
         SchreibeObjekt(ar, &o);
     },
     std::string("\x01\x00\x00\x00\x00\x00\x00\x00", 8)},
    {"empty list",
     [](CXBinOStream& ar)
     {
         std::vector<CXString*> v;
         SchreibeObjektListe(ar, v);
     },
     std::string(4, '\0')},
    {"list with a null entry",
     [](CXBinOStream& ar)
     {
         CXString a("x");
         // The null entry still counts (count 2) and is written as flag 0 with nothing after it.
         std::vector<CXObjekt*> v{&a, nullptr};
         SchreibeObjektListe(ar, v);
     },
     Int(2) + Int(1) + Str("CXString") + Str("x") + Int(0)},
};

TEST(CXBinOStreamTest, EncodesValuesAndCompositesExactly)
{
    for (const KodierFall& f : gKodierFaelle)
    {
        CXMemoryS ms;
        f.schreibe(ms);
        EXPECT_FALSE(ms.Failed()) << f.name;
        EXPECT_EQ(Hex(ms.Bytes()), Hex(f.erwartet)) << f.name;
    }
}

TEST(CXBinOStreamTest, ValuesReadBackAsWritten)
{
    CXMemoryS ms;
    // Each Put returns the stream, so the calls chain. The string holds a byte above 0x7f to show
    // that strings travel as raw bytes.
    ms.PutByte(200).PutBool(true).PutInt(-123456789).PutUInt(4000000000u).PutDouble(-0.1).PutString("Hallo \xfc");
    CXMemoryL ml(ms.Bytes());
    std::uint8_t b = 0;
    bool f = false;
    std::int32_t i = 0;
    std::uint32_t u = 0;
    double d = 0;
    std::string s;
    ml.GetByte(b).GetBool(f).GetInt(i).GetUInt(u).GetDouble(d).GetString(s);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(b, 200);
    EXPECT_TRUE(f);
    EXPECT_EQ(i, -123456789);
    EXPECT_EQ(u, 4000000000u);
    EXPECT_EQ(d, -0.1);
    EXPECT_EQ(s, "Hallo \xfc");
    // Zero bytes left shows that the reader consumed exactly what the writer produced.
    EXPECT_EQ(ml.BytesLeft(), 0);
}

TEST(CXBinOStreamTest, FlagByteOtherThanZeroReadsAsTrue)
{
    // The second byte is 2, not 1, yet it reads as true.
    CXMemoryL ml(std::string("\x00\x02", 2));
    bool a = true, b = false;
    ml.GetBool(a).GetBool(b);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
}

TEST(CXBinOStreamTest, StringIsCutAtItsFirstZeroByte)
{
    // The stored length 5 covers "ab\0cd". The reader consumes all five bytes but keeps only "ab",
    // so the following 7 is read intact.
    CXMemoryL ml(Str(std::string("ab\0cd", 5)) + Int(7));
    std::string s;
    std::int32_t nach = 0;
    ml.GetString(s).GetInt(nach);
    EXPECT_EQ(s, "ab");
    EXPECT_EQ(nach, 7) << "all stored bytes are consumed";
    EXPECT_FALSE(ml.Failed());
}

// ---------------------------------------------------------------------------
// Bounds checks of the readers

TEST(CXBinOStreamTest, RefusesStringLengthsThatDoNotFitOrAreNegative)
{
    // Every length here either exceeds the bytes that follow or is negative; for example, Int(6)
    // announces six bytes but only "abcde" follows.
    const std::string faelle[] = {
        Int(6) + "abcde", // one byte short
        Int(1000000) + "abc", // far too long
        Int(INT32_MAX), // nothing left
        Int(-1) + "abcd", // negative length
        Int(INT32_MIN) + "abcd",
    };
    for (const std::string& daten : faelle)
    {
        CXMemoryL ml(daten);
        std::string s = "vorher";
        ml.GetString(s);
        EXPECT_TRUE(ml.Failed()) << Hex(daten);
        EXPECT_EQ(s, "vorher") << Hex(daten);
        // Once failed, the reader reads nothing more, although bytes remain.
        std::uint8_t b = 99;
        // After the failure a read yields 0 even though bytes remain, and BytesLeft reports 0.
        ml.GetByte(b);
        EXPECT_EQ(b, 0) << Hex(daten);
        EXPECT_EQ(ml.BytesLeft(), 0);
    }
}

TEST(CXBinOStreamTest, ReadingPastTheEndFailsAndGivesZero)
{
    // Two bytes are fewer than an int needs, so the output is set to 0 instead of keeping 42. A
    // later double read also gives 0.0.
    CXMemoryL ml(std::string("\x05\x00", 2));
    std::int32_t i = 42;
    ml.GetInt(i);
    EXPECT_TRUE(ml.Failed());
    EXPECT_EQ(i, 0);
    double d = 1.5;
    ml.GetDouble(d);
    EXPECT_EQ(d, 0.0);
}

TEST(CXBinOStreamTest, BaseStreamCountsAsFailedAndClosed)
{
    // Nur overrides only Transfer and sums the byte counts, which shows that the base stream still
    // routes Put calls through Transfer even though it reports closed and failed.
    struct Nur : CXBinOStream
    {
        void Transfer(void*, std::int64_t count) override { lSumme += count; }
        std::int64_t lSumme = 0;
    } s;
    EXPECT_FALSE(s.IsOpen());
    EXPECT_TRUE(s.Failed());
    s.Close();
    s.PutString("abc").PutDouble(2.0);
    // 4 + 3 + 8 is the string's length prefix, the three text bytes and one double.
    EXPECT_EQ(s.lSumme, 4 + 3 + 8);
    EXPECT_EQ(s.BytesLeft(), -1);
    // BytesLeft of -1 marks a stream of unknown size.
    EXPECT_TRUE(s.CheckCount(INT32_MAX, 4)) << "a stream of unknown size limits no count";
}

TEST(CXBinOStreamTest, MemoryStreamsReportCloseAndMisuse)
{
    // Close alone does not fail the writer; only a later Put does, and that int is not appended.
    CXMemoryS ms;
    EXPECT_TRUE(ms.IsOpen());
    ms.PutInt(1);
    ms.Close();
    EXPECT_FALSE(ms.IsOpen());
    EXPECT_FALSE(ms.Failed());
    ms.PutInt(2);
    EXPECT_TRUE(ms.Failed()) << "writing after Close";
    EXPECT_EQ(ms.Bytes(), Int(1));

    CXMemoryL ml(Int(5));
    ml.Close();
    std::int32_t i = 9;
    ml.GetInt(i);
    EXPECT_TRUE(ml.Failed()) << "reading after Close";
    EXPECT_EQ(i, 0);
}

// ---------------------------------------------------------------------------
// Owned objects

TEST(CXBinOStreamTest, OwnedObjectIsCreatedFromItsTag)
{
    // The second SchreibeObjekt writes a null pointer, which is a lone flag 0.
    CXMemoryS ms;
    CXString s("Yphorin");
    SchreibeObjekt(ms, &s);
    SchreibeObjekt(ms, nullptr);

    CXMemoryL ml(ms.Bytes());
    CXString* gelesen = nullptr;
    CXObjekt* leer = nullptr;
    // Because the target pointer is null, LiesObjekt creates the object from its tag. The caller
    // then owns it and deletes it below.
    LiesObjekt(ml, gelesen);
    LiesObjekt(ml, leer);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->sKlassenName, "CXString");
    EXPECT_EQ(gelesen->Std(), "Yphorin");
    EXPECT_EQ(gelesen->GetLength(), 7);
    EXPECT_EQ(leer, nullptr);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    delete gelesen;
}

TEST(CXBinOStreamTest, ExistingMemberKeepsItsClassAndRefillsItsFields)
{
    // The entry names CXString; the member is of another class and reads the
    // fields itself.
    const std::string daten = Int(1) + Str("CXString") + Int(77);
    CXMemoryL ml(daten);
    // When the target already points to an object, the tag creates nothing: the pointer stays the
    // same and the member's own Lies reads 77.
    CXTestObjekt vorhanden;
    CXTestObjekt* member = &vorhanden;
    LiesObjekt(ml, member);
    EXPECT_EQ(member, &vorhanden);
    EXPECT_EQ(member->sKlassenName, "CXTestObjekt");
    EXPECT_EQ(member->lWert, 77);
    EXPECT_FALSE(ml.Failed());
}

TEST(CXBinOStreamTest, FlagOtherThanOneReadsNothingMoreForTheMember)
{
    // Only flag 1 announces an object. Flags 0, 2 and -1 consume just the flag, so the next int,
    // 55, is read next.
    for (std::int32_t flag : {0, 2, -1})
    {
        CXMemoryL ml(Int(flag) + Int(55));
        CXString vorher("bleibt");
        CXString* member = &vorher;
        LiesObjekt(ml, member);
        EXPECT_EQ(member, &vorher);
        EXPECT_EQ(vorher.Std(), "bleibt");
        std::int32_t rest = 0;
        ml.GetInt(rest);
        EXPECT_EQ(rest, 55) << "flag " << flag;
    }
}

TEST(CXBinOStreamTest, UnknownTagFailsTheReaderAndCreatesNothing)
{
    // The tag differs from CXString only in case and is unknown, so nothing is created and the
    // reader fails.
    CXMemoryL ml(Int(1) + Str("CXstring") + Str("ab"));
    CXObjekt* member = nullptr;
    LiesObjekt(ml, member);
    EXPECT_EQ(member, nullptr);
    EXPECT_TRUE(ml.Failed());
}

TEST(CXBinOStreamTest, TagOfAnotherClassThanTheMemberFailsTheReader)
{
    // The tag is known, but its class does not fit the CXString* target, so the target stays null
    // and the reader fails.
    CXMemoryL ml(Int(1) + Str("CXMapStringToString") + Int(0));
    CXString* member = nullptr;
    LiesObjekt(ml, member);
    EXPECT_EQ(member, nullptr);
    EXPECT_TRUE(ml.Failed());
}

// ---------------------------------------------------------------------------
// Lists of owned objects

TEST(CXBinOStreamTest, ListRoundTripSkipsNullEntriesAndAppends)
{
    CXString a("eins"), b(""), c("drei");
    std::vector<CXString*> quelle{&a, nullptr, &b, &c};
    CXMemoryS ms;
    // Writes count 4; the null entry becomes a bare flag 0.
    SchreibeObjektListe(ms, quelle);

    CXMemoryL ml(ms.Bytes());
    std::list<CXString*> ziel{new CXString("alt")};
    // Reading appends to the existing list: "alt" stays first, and the null entry adds nothing.
    // LoescheObjektListe deletes the entries afterwards.
    LiesObjektListe(ml, ziel);
    EXPECT_FALSE(ml.Failed());
    ASSERT_EQ(ziel.size(), 4u);
    std::vector<std::string> texte;
    for (CXString* s : ziel)
        texte.push_back(s->Std());
    EXPECT_EQ(texte, (std::vector<std::string>{"alt", "eins", "", "drei"}));
    LoescheObjektListe(ziel);
}

TEST(CXBinOStreamTest, ListEntryWithFlagOtherThanOneAddsNothingAndReadsNoTag)
{
    // count 3: flag 0, flag 5 and a real entry; no tag follows the first two.
    const std::string daten = Int(3) + Int(0) + Int(5) + Int(1) + Str("CXString") + Str("x");
    // Flags 0 and 5 each consume only their 4 bytes; only the third entry carries a tag and
    // fields.
    CXMemoryL ml(daten);
    std::vector<CXObjekt*> ziel;
    LiesObjektListe(ml, ziel);
    EXPECT_FALSE(ml.Failed());
    ASSERT_EQ(ziel.size(), 1u);
    EXPECT_EQ(static_cast<CXString*>(ziel[0])->Std(), "x");
    LoescheObjektListe(ziel);
}

TEST(CXBinOStreamTest, ListCountsThatCannotFitAreRefused)
{
    struct Fall
    {
        const char* name;
        std::string daten;
    };
    // Each case must fail the reader and leave the target list empty. In the last case the unknown
    // tag on the first entry also keeps the valid second entry out.
    const Fall faelle[] = {
        {"count larger than the bytes left", Int(3) + Int(0) + Int(0)},
        {"huge count", Int(INT32_MAX) + Int(0)},
        {"unknown tag stops the list", Int(2) + Int(1) + Str("CXWasAuchImmer") + Int(1) + Str("CXString") + Str("y")},
    };
    for (const Fall& f : faelle)
    {
        CXMemoryL ml(f.daten);
        std::vector<CXString*> ziel;
        LiesObjektListe(ml, ziel);
        EXPECT_TRUE(ml.Failed()) << f.name;
        EXPECT_TRUE(ziel.empty()) << f.name;
    }

    // A count of zero or below reads no entries and is not a failure, so the trailing int stays
    // unread (4 bytes left).
    for (std::int32_t anzahl : {0, -5})
    {
        CXMemoryL ml(Int(anzahl) + Int(1));
        std::vector<CXString*> ziel;
        LiesObjektListe(ml, ziel);
        EXPECT_FALSE(ml.Failed());
        EXPECT_TRUE(ziel.empty());
        EXPECT_EQ(ml.BytesLeft(), 4) << "no entries are read for count " << anzahl;
    }
}

TEST(CXBinOStreamTest, EarlyEndInsideAListStopsReading)
{
    // Two entries announced, the second is cut off after its flag.
    CXMemoryL ml(Int(2) + Int(1) + Str("CXString") + Str("a") + Int(1));
    std::vector<CXString*> ziel;
    LiesObjektListe(ml, ziel);
    EXPECT_TRUE(ml.Failed());
    ASSERT_EQ(ziel.size(), 1u);
    EXPECT_EQ(ziel[0]->Std(), "a");
    LoescheObjektListe(ziel);
}

// ---------------------------------------------------------------------------
// Files

class CXArchiveTest : public ::testing::Test
{
protected:
    // A test may have made the folder read-only; it must go again.
    void TearDown() override { ::chmod(tmpOrdner.Pfad().c_str(), 0755); }
    std::string Pfad(const std::string& name) const { return tmpOrdner / name; }
    // Lists the folder's entries without "." and "..", sorted, so tests can check that no
    // temporary file is left beside the target.
    std::vector<std::string> Namen() const
    {
        std::vector<std::string> namen;
        DIR* d = ::opendir(tmpOrdner.Pfad().c_str());
        if (d == nullptr)
            return namen;
        while (dirent* e = ::readdir(d))
        {
            std::string n = e->d_name;
            if (n != "." && n != "..")
                namen.push_back(n);
        }
        ::closedir(d);
        std::sort(namen.begin(), namen.end());
        return namen;
    }
    TempOrdner tmpOrdner{false, "yp_archiv"};
};

TEST_F(CXArchiveTest, WritesTheArchiveAndReadsItBack)
{
    const std::string pfad = Pfad("spiel.yp3");
    {
        // Writing goes into a file opened for the path; Close finishes it, and afterwards the
        // archive reports closed but not failed.
        CXArchiveS ar(pfad);
        ASSERT_TRUE(ar.IsOpen());
        ar.PutString("3.0.0-13").PutInt(-1).PutDouble(1.0);
        CXMapStringToString map;
        map.SetAt("b", "2");
        map.SetAt("a", "1");
        SchreibeObjekt(ar, &map);
        ar.Close();
        EXPECT_FALSE(ar.IsOpen());
        EXPECT_FALSE(ar.Failed());
    }
    EXPECT_EQ(Namen(), std::vector<std::string>{"spiel.yp3"}) << "no temporary file is left";
    // The map's pairs are expected in key order ("a" before "b") although "b" was inserted first.
    // The count 2 precedes the pairs.
    const std::string erwartet = Str("3.0.0-13") + Int(-1) + std::string("\0\0\0\0\0\0\xf0\x3f", 8) + Int(1) +
                                 Str("CXMapStringToString") + Int(2) + Str("a") + Str("1") + Str("b") + Str("2");
    EXPECT_EQ(Hex(DateiInhalt(pfad)), Hex(erwartet));

    CXArchiveL al(pfad);
    ASSERT_TRUE(al.IsOpen());
    // On a file reader, BytesLeft starts at the file's size.
    EXPECT_EQ(al.BytesLeft(), static_cast<std::int64_t>(erwartet.size()));
    std::string version;
    std::int32_t i = 0;
    double d = 0;
    CXMapStringToString* map = nullptr;
    al.GetString(version).GetInt(i).GetDouble(d);
    LiesObjekt(al, map);
    EXPECT_FALSE(al.Failed());
    EXPECT_EQ(version, "3.0.0-13");
    EXPECT_EQ(i, -1);
    EXPECT_EQ(d, 1.0);
    ASSERT_NE(map, nullptr);
    CXString wert;
    EXPECT_TRUE(map->Lookup("b", wert));
    EXPECT_EQ(wert.Std(), "2");
    delete map;
    EXPECT_EQ(al.BytesLeft(), 0);
    std::uint8_t b = 7;
    al.GetByte(b);
    EXPECT_TRUE(al.Failed()) << "reading past the end of the file";
    EXPECT_EQ(b, 0);
    al.Close();
    EXPECT_FALSE(al.IsOpen());
}

TEST_F(CXArchiveTest, ReplacesAnExistingFileAndCommitsOnDestruction)
{
    const std::string pfad = Pfad("Yphorin.opt");
    SchreibeDatei(pfad, "alter Inhalt, viel laenger als der neue");
    ::chmod(pfad.c_str(), 0640);
    {
        CXArchiveS ar(pfad);
        ASSERT_TRUE(ar.IsOpen());
        // While the writer is open, the old file keeps its contents.
        EXPECT_EQ(DateiInhalt(pfad), "alter Inhalt, viel laenger als der neue") << "untouched while writing";
        ar.PutInt(7);
    } // no Close: the destructor finishes the file
    EXPECT_EQ(DateiInhalt(pfad), Int(7));
    EXPECT_EQ(Namen(), std::vector<std::string>{"Yphorin.opt"});
    struct stat st;
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    // The new file takes over the old file's 0640 permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the replaced file's permissions are kept";
}

TEST_F(CXArchiveTest, PathInAMissingFolderIsNotOpenAndFailed)
{
    // The parent folder does not exist, so the writer is neither open nor usable. Puts and Close
    // do nothing, and no file appears.
    CXArchiveS ar(Pfad("fehlt/spiel.yp3"));
    EXPECT_FALSE(ar.IsOpen());
    EXPECT_TRUE(ar.Failed());
    ar.PutInt(1).PutString("x");
    ar.Close();
    EXPECT_TRUE(ar.Failed());
    EXPECT_TRUE(Namen().empty());

    CXArchiveL al(Pfad("fehlt/spiel.yp3"));
    EXPECT_FALSE(al.IsOpen());
    EXPECT_TRUE(al.Failed());
    std::int32_t i = 3;
    al.GetInt(i);
    EXPECT_EQ(i, 0);
}

TEST_F(CXArchiveTest, FailedWriteLeavesTheOldFileIntact)
{
    const std::string pfad = Pfad("spiel.yp3");
    SchreibeDatei(pfad, "alt");

    // Limit the file size so that a real write fails with EFBIG instead of
    // raising SIGXFSZ; both are restored afterwards.
    rlimit alt{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &alt), 0);
    auto* alterHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit klein = alt;
    // With the limit at 4096 bytes, the 100 strings of 1004 bytes each (about 100 KB) must hit it.
    // Ignoring SIGXFSZ turns the hit into a failed write instead of killing the process.
    klein.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &klein), 0);
    bool fehlerNachSchreiben = false;
    bool fehlerNachClose = false;
    {
        CXArchiveS ar(pfad);
        const std::string block(1000, 'x');
        for (int i = 0; i < 100; ++i)
            ar.PutString(block);
        // The failure is visible before Close and is still reported after it.
        fehlerNachSchreiben = ar.Failed();
        ar.Close();
        fehlerNachClose = ar.Failed();
    }
    ::setrlimit(RLIMIT_FSIZE, &alt);
    std::signal(SIGXFSZ, alterHandler);

    EXPECT_TRUE(fehlerNachSchreiben);
    EXPECT_TRUE(fehlerNachClose);
    EXPECT_EQ(DateiInhalt(pfad), "alt");
    EXPECT_EQ(Namen(), std::vector<std::string>{"spiel.yp3"}) << "the temporary file is removed";
}

TEST_F(CXArchiveTest, FailedRenameLeavesTheTargetAndReportsFailure)
{
    // The target is a folder that is not empty: the new file cannot take its
    // name.
    const std::string pfad = Pfad("Save");
    // Renaming a file over a non-empty folder fails, so Close reports the failure. The folder and
    // its contents stay as they were.
    ASSERT_EQ(::mkdir(pfad.c_str(), 0755), 0);
    SchreibeDatei(pfad + "/drin", "x");
    CXArchiveS ar(pfad);
    ASSERT_TRUE(ar.IsOpen());
    ar.PutInt(1);
    EXPECT_FALSE(ar.Failed());
    ar.Close();
    EXPECT_TRUE(ar.Failed());
    EXPECT_EQ(Namen(), std::vector<std::string>{"Save"});
    EXPECT_EQ(DateiInhalt(pfad + "/drin"), "x");
}

TEST_F(CXArchiveTest, ReadOnlyFolderKeepsTheOldFile)
{
    const std::string pfad = Pfad("spiel.yp3");
    SchreibeDatei(pfad, "alt");
    // With the folder at 0555, no new file can be created beside the target. The writer runs
    // inside OhneVorrechte, and the old file must survive.
    ASSERT_EQ(::chmod(tmpOrdner.Pfad().c_str(), 0555), 0);
    OhneVorrechte(
        [&]
        {
            CXArchiveS ar(pfad);
            ar.PutInt(5);
            ar.Close();
            EXPECT_TRUE(ar.Failed());
        });
    EXPECT_EQ(DateiInhalt(pfad), "alt");
}

TEST_F(CXArchiveTest, FileReaderRefusesATooLongString)
{
    const std::string pfad = Pfad("kaputt.yp3");
    // The stored length 50 exceeds the 8 bytes that follow, so the reader fails, leaves s alone
    // and then reads 0.
    SchreibeDatei(pfad, Int(50) + "kurz" + Int(3));
    CXArchiveL al(pfad);
    std::string s = "vorher";
    al.GetString(s);
    EXPECT_TRUE(al.Failed());
    EXPECT_EQ(s, "vorher");
    std::int32_t i = 9;
    al.GetInt(i);
    EXPECT_EQ(i, 0);
}

TEST_F(CXArchiveTest, ReaderRefusesWhatIsNoRegularFileWithoutWaiting)
{
    const std::string rohr = Pfad("rohr.yp3");
    // A reader opening a FIFO normally blocks until a writer appears, so the open runs in a
    // separate task that must finish within 30 seconds. The lambda returns true if the reader
    // accepted the FIFO in any way.
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0644), 0);
    auto ergebnis = std::async(std::launch::async,
                               [&]
                               {
                                   CXArchiveL al(rohr);
                                   return al.IsOpen() || !al.Failed();
                               });
    if (ergebnis.wait_for(std::chrono::seconds(30)) != std::future_status::ready)
    {
        // Release the reader that waits for a writer, then report.
        const int fd = ::open(rohr.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        ADD_FAILURE() << "opening a named pipe waited for a writer";
    }
    EXPECT_FALSE(ergebnis.get());

    // A folder is refused in the same way as a FIFO.
    CXArchiveL ordner(tmpOrdner.Pfad());
    EXPECT_FALSE(ordner.IsOpen());
    EXPECT_TRUE(ordner.Failed());
}

} // namespace
