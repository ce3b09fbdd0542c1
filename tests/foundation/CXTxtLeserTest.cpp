/*
 * Checks how CXTxtLeser turns a text file into records: it drops comment and empty lines, cuts
 * "//>" remarks and trailing blanks from lines with text, and stops at an "[ENDE]" line. A
 * "[DEFINITIONEN]" section up to "[]" fills pDefinitionen, which Wert uses to replace a record's
 * value, and "DIALOG(...)" blocks up to "DIALOG()" go to pDialoge instead of the records. "#Lade"
 * lines pull in files from the Lvl folder, and the included records land just before the include
 * line itself. Includes that leave that folder, form a cycle, or pass the depth, file or line
 * limits are refused and reported through the CXInfo given to SetzeInfo, or to standard error
 * without one. Each test writes its files by relative names into a fresh temporary folder.
 */
#include "foundation/CXInfo.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXTxtLeser.h"
#include "foundation/CXVrsLeser.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"

#include "support/TempOrdner.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Runs each test in a fresh folder with an empty "Lvl" sub-folder.
class CXTxtLeserTest : public ::testing::Test
{
protected:
    // The member ordner is built before SetUp runs, so Lvl is made inside this test's own fresh
    // folder, which is where every "#Lade" name is looked up.
    void SetUp() override { fs::create_directory("Lvl"); }

    // lstSaetze holds one pointer per record in reading order; copying them to plain strings lets
    // whole lists be compared with EXPECT_EQ and printed on failure.
    static std::vector<std::string> Saetze(const CXTxtLeser& leser)
    {
        std::vector<std::string> v;
        for (const CXString* p : leser.lstSaetze)
            v.push_back(p->Std());
        return v;
    }

    // The same copy for the messages a CXInfo collected, which is where refused includes and
    // exceeded limits are reported.
    static std::vector<std::string> Meldungen(const CXInfo& info)
    {
        std::vector<std::string> v;
        for (const CXString* p : info.lstMeldungen)
            v.push_back(p->Std());
        return v;
    }

    // A dialog with an empty script may leave pZeilen null; that gives an empty list here, so
    // DialogBlockEnds checks pZeilen itself to tell the two apart.
    static std::vector<std::string> Zeilen(const CXLevelDialog& d)
    {
        std::vector<std::string> v;
        if (d.pZeilen)
            for (const CXString* p : *d.pZeilen)
                v.push_back(p->Std());
        return v;
    }

    TempOrdner ordner{true, "yp_txtleser"};
};

using Saetze_t = std::vector<std::string>;

// One whole file's text and the records it must give, in order.
struct DateiFall
{
    const char* name;
    std::string inhalt;
    Saetze_t saetze;
};

TEST_F(CXTxtLeserTest, RecordsOfOneFile)
{
    // "//" and ";" mark a comment only in the first column; "[ENDE]" ends reading in any letter
    // case, but only unindented and only when it is tested before the remark cut; "//>" starts a
    // remark that is cut together with the blanks before it, unless only blanks remain.
    const DateiFall faelle[] = {
        {"only comments and empty lines", "// a\n\n; b\n//> c\n", {}},
        {"a line of blanks is not empty: the trims leave it as it is", "// a\n   \n\n", {"   "}},
        {"indented comment is a record", " // text\n; text\n", {" // text"}},
        {"trailing blanks cut, order kept", "b   \na\n", {"b", "a"}},
        {"end marker any case", "x\n[ende]\ny\n", {"x"}},
        {"indented end marker is a record", "  [ENDE]\ny\n", {"  [ENDE]", "y"}},
        {"end marker tested before the cut", "[ENDE] //> note\ny\n", {"[ENDE]", "y"}},
        {"remark cut", "x = 1 //> note\n", {"x = 1"}},
        {"cut leaving only blanks", "   //> note\nz\n", {"   ", "z"}},
        {"carriage return and line feed", "a\r\nb\r\n", {"a", "b"}},
        {"last line without line feed", "a\nb", {"a", "b"}},
        {"only the first equals sign counts", "a=b=c\n", {"a=b=c"}},
    };
    for (const DateiFall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        SchreibeDatei("t.dfi", f.inhalt);
        CXTxtLeser leser;
        // In these cases LiesDatei returns true exactly when at least one record was read, so a
        // file of only comments returns false.
        EXPECT_EQ(leser.LiesDatei(CXString("t.dfi")), !f.saetze.empty());
        EXPECT_EQ(Saetze(leser), f.saetze);
        // The path is kept exactly as it was given.
        EXPECT_EQ(leser.sDateiPfad.Std(), "t.dfi");
    }
}

TEST_F(CXTxtLeserTest, MissingFileGivesNothing)
{
    CXTxtLeser leser;
    // A missing file leaves both lists empty and no definitions map allocated.
    EXPECT_FALSE(leser.LiesDatei(CXString("fehlt.dfi")));
    EXPECT_TRUE(leser.lstSaetze.empty());
    EXPECT_TRUE(leser.lstZeilen.empty());
    EXPECT_EQ(leser.pDefinitionen, nullptr);
}

TEST_F(CXTxtLeserTest, ReadingAgainForgetsTheFirstFile)
{
    // a.dfi gives records, a definitions map and a dialog; b.dfi has only a record, so the second
    // reading must drop the map and the dialogs rather than carry them over.
    SchreibeDatei("a.dfi", "a1\n[DEFINITIONEN]\n@_X=1\n[]\nDIALOG(D,1,2)\nDIALOG()\n");
    SchreibeDatei("b.dfi", "b1\n");
    CXTxtLeser leser;
    ASSERT_TRUE(leser.LiesDatei(CXString("a.dfi")));
    ASSERT_NE(leser.pDefinitionen, nullptr);
    ASSERT_NE(leser.pDialoge, nullptr);
    ASSERT_TRUE(leser.LiesDatei(CXString("b.dfi")));
    EXPECT_EQ(Saetze(leser), Saetze_t{"b1"});
    EXPECT_EQ(leser.pDefinitionen, nullptr);
    EXPECT_EQ(leser.pDialoge, nullptr);
    // Only b.dfi's single line is left in lstZeilen, none of a.dfi's six.
    EXPECT_EQ(leser.lstZeilen.size(), 1u);
}

TEST_F(CXTxtLeserTest, OverLongLineIsCut)
{
    // 2599 characters is the longest line kept whole; the 3000-character line gives its first 2599
    // characters as its first record.
    const std::string genau(2599, 'g');
    const std::string lang(3000, 'l');
    SchreibeDatei("genau.dfi", genau + "\nnext\n");
    SchreibeDatei("lang.dfi", lang + "\n");
    CXTxtLeser leser;
    ASSERT_TRUE(leser.LiesDatei(CXString("genau.dfi")));
    EXPECT_EQ(Saetze(leser), (Saetze_t{genau, "next"}));
    ASSERT_TRUE(leser.LiesDatei(CXString("lang.dfi")));
    ASSERT_FALSE(leser.lstSaetze.empty());
    EXPECT_EQ(leser.lstSaetze.front()->Std(), lang.substr(0, 2599));
}

TEST_F(CXTxtLeserTest, IncludeComesFromTheLevelFolder)
{
    // The same name exists both in Lvl and in the current folder; only Lvl/part.lvd may be read,
    // so "falsch" must never show up. Its definitions section adds no records.
    SchreibeDatei("Lvl/part.lvd", "p1\n// c\np2\n[DEFINITIONEN]\n@_R=7\n[]\n");
    SchreibeDatei("part.lvd", "falsch\n");
    fs::create_directory("Lvl/sub");
    SchreibeDatei("Lvl/sub/teil.lvd", "t1\n");
    struct Fall
    {
        const char* zeile;
        Saetze_t saetze;
    } faelle[] = {
        {"#Lade part.lvd", {"p1", "p2", "#Lade part.lvd"}},
        {"#Lade part.lvd   ", {"p1", "p2", "#Lade part.lvd"}},
        {"#Lade ./part.lvd", {"p1", "p2", "#Lade ./part.lvd"}},
        // A leading "/" is joined like any other name: "./Lvl//part.lvd".
        {"#Lade /part.lvd", {"p1", "p2", "#Lade /part.lvd"}},
        {"#Lade /sub/teil.lvd", {"t1", "#Lade /sub/teil.lvd"}},
        // The name is taken before the remark is cut.
        {"#Lade part.lvd //> note", {"#Lade part.lvd"}},
        {"#Lade fehlt.lvd", {"#Lade fehlt.lvd"}},
        {"#Lade", {"#Lade"}},
    };
    // A missing file and a bare "#Lade" add nothing and give no message; only the include line
    // itself stays a record.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.zeile);
        // Each include sits between "a" and "b", so the check also shows the included records land
        // in place, right before the include line.
        SchreibeDatei("t.lvl", std::string("a\n") + f.zeile + "\nb\n");
        CXInfo info;
        CXTxtLeser leser;
        // With an info set, any refusal would be collected here; the last check expects none for
        // these cases.
        leser.SetzeInfo(&info);
        ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
        Saetze_t erwartet{"a"};
        erwartet.insert(erwartet.end(), f.saetze.begin(), f.saetze.end());
        erwartet.push_back("b");
        EXPECT_EQ(Saetze(leser), erwartet);
        EXPECT_EQ(Meldungen(info), std::vector<std::string>{});
    }
}

TEST_F(CXTxtLeserTest, DefinitionsOfIncludedFilesAreTakenOver)
{
    // The including file refers to a name defined later in an included file;
    // the included value replaces the including file's own.
    SchreibeDatei("Lvl/werte.lvx", "[DEFINITIONEN]\n@_R=7\n@_Q=9\n[]\n");
    SchreibeDatei("t.lvl", "[DEFINITIONEN]\n@_R=1\n@_E=eigen\n[]\ndRadius=@_R\n#Lade werte.lvx\ne=@_E\n");
    CXTxtLeser leser;
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
    ASSERT_EQ(Saetze(leser), (Saetze_t{"dRadius=@_R", "#Lade werte.lvx", "e=@_E"}));
    auto it = leser.lstSaetze.begin();
    // Wert looks up the record's value "@_R" in pDefinitionen; the included 7 has replaced the
    // including file's earlier 1, while @_E keeps its own value.
    EXPECT_EQ(leser.Wert(**it).Std(), "7");
    EXPECT_EQ(leser.Wert(**std::next(it, 2)).Std(), "eigen");
    CXString q;
    // @_Q, defined only in the included file, is in the reader's own map as well.
    ASSERT_TRUE(leser.pDefinitionen->Lookup(CXString("@_Q"), q));
    EXPECT_EQ(q.Std(), "9");
}

TEST_F(CXTxtLeserTest, IncludedDefinitionsCreateTheMap)
{
    SchreibeDatei("Lvl/werte.lvd", "[DEFINITIONEN]\n@_R=7\n[]\n");
    SchreibeDatei("t.lvl", "#Lade werte.lvd\nx=@_R\n");
    CXTxtLeser leser;
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
    // The including file has no section of its own, so the map is created when the included
    // definitions are taken over.
    ASSERT_NE(leser.pDefinitionen, nullptr);
    EXPECT_EQ(leser.Wert(*leser.lstSaetze.back()).Std(), "7");
}

TEST_F(CXTxtLeserTest, IncludesOutsideTheLevelFolderAreRefused)
{
    SchreibeDatei("draussen.lvd", "geheim\n");
    fs::create_directory("Lvl/sub");
    struct Fall
    {
        std::string name;
        bool abgewiesen;
    };
    // An absolute name is joined to the level folder like any other, so it
    // names a file inside it: here one that does not exist, which adds
    // nothing and says nothing.
    const Fall faelle[] = {{"../draussen.lvd", true},  {"sub/../../draussen.lvd", true}, {"sub/..", true}, {"..", true},
                           {"/../draussen.lvd", true}, {ordner / "draussen.lvd", false}};
    // "/../draussen.lvd" is refused because, once joined to the level folder, it still climbs out
    // of it; the absolute path names a real file outside, but joined to Lvl it names none.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        SchreibeDatei("t.lvl", "#Lade " + f.name + "\nweiter\n");
        CXInfo info;
        CXTxtLeser leser;
        leser.SetzeInfo(&info);
        ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
        EXPECT_EQ(Saetze(leser), (Saetze_t{"#Lade " + f.name, "weiter"}));
        // A refusal gives exactly one message that contains "#Lade" and the name as written; the
        // include line still stays a record either way.
        ASSERT_EQ(info.lstMeldungen.size(), f.abgewiesen ? 1u : 0u);
        if (f.abgewiesen)
        {
            EXPECT_NE(Meldungen(info)[0].find("#Lade"), std::string::npos);
            EXPECT_NE(Meldungen(info)[0].find(f.name), std::string::npos);
        }
    }
}

TEST_F(CXTxtLeserTest, IncludeCyclesAreRefused)
{
    // selbst.lvd includes itself; a.lvd and b.lvd include each other, b through "./a.lvd", so the
    // cycle must be found despite the different spelling.
    SchreibeDatei("Lvl/selbst.lvd", "s\n#Lade selbst.lvd\n");
    SchreibeDatei("Lvl/a.lvd", "a\n#Lade b.lvd\n");
    SchreibeDatei("Lvl/b.lvd", "b\n#Lade ./a.lvd\n");
    struct Fall
    {
        const char* datei;
        Saetze_t saetze;
    } faelle[] = {
        {"Lvl/selbst.lvd", {"s", "#Lade selbst.lvd"}},
        {"./Lvl/a.lvd", {"a", "b", "#Lade ./a.lvd", "#Lade b.lvd"}},
    };
    // For a.lvd: "a", then b.lvd's "b" and its refused "#Lade ./a.lvd", then a.lvd's own include
    // line; the start file given as "./Lvl/a.lvd" counts as the same file that the level folder's
    // "a.lvd" names.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.datei);
        CXInfo info;
        CXTxtLeser leser;
        leser.SetzeInfo(&info);
        ASSERT_TRUE(leser.LiesDatei(CXString(f.datei)));
        EXPECT_EQ(Saetze(leser), f.saetze);
        // Each cycle is refused once, with a single message.
        EXPECT_EQ(info.lstMeldungen.size(), 1u);
    }
}

TEST_F(CXTxtLeserTest, CycleFromOutsideTheLevelFolderIsRefused)
{
    SchreibeDatei("Lvl/x.lvd", "x\n#Lade x.lvd\n");
    SchreibeDatei("t.lvl", "#Lade x.lvd\n");
    CXInfo info;
    CXTxtLeser leser;
    leser.SetzeInfo(&info);
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
    // x.lvd's own self-include is refused, giving its line as a record, and then t.lvl's include
    // line follows it.
    EXPECT_EQ(Saetze(leser), (Saetze_t{"x", "#Lade x.lvd", "#Lade x.lvd"}));
    EXPECT_EQ(info.lstMeldungen.size(), 1u);
}

TEST_F(CXTxtLeserTest, DeepNestingStopsAtTheLimit)
{
    // The chain is four files longer than the depth limit allows, so it must be cut.
    const int kette = CXTxtLeser::klMaxTiefe + 4;
    for (int i = 0; i < kette; ++i)
        SchreibeDatei("Lvl/d" + std::to_string(i) + ".lvd",
                      "d" + std::to_string(i) + "\n#Lade d" + std::to_string(i + 1) + ".lvd\n");
    SchreibeDatei("t.lvl", "#Lade d0.lvd\n");
    CXInfo info;
    CXTxtLeser leser;
    leser.SetzeInfo(&info);
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
    // t.lvl is the outermost file; d0 .. d15 are nested 1 .. 16 deep.
    std::vector<std::string> daten;
    // Only the files' own first lines start with "d"; include lines start with "#".
    for (const std::string& s : Saetze(leser))
        if (s[0] == 'd')
            daten.push_back(s);
    Saetze_t erwartet;
    for (int i = 0; i < CXTxtLeser::klMaxTiefe; ++i)
        erwartet.push_back("d" + std::to_string(i));
    EXPECT_EQ(daten, erwartet);
    ASSERT_EQ(info.lstMeldungen.size(), 1u);
    // Only the first include beyond the limit is refused; the files after it are never reached, so
    // one message names just that file.
    EXPECT_NE(Meldungen(info)[0].find("d16.lvd"), std::string::npos);
}

TEST_F(CXTxtLeserTest, WideIncludeTreeStopsAtTheFileLimit)
{
    // Each file includes the next four times, ten levels deep: 4^9 readings
    // of the last file without a limit.
    const int tiefe = 10;
    // f0 to f8 each hold their own name and four includes of the next; f9 holds only "blatt".
    for (int i = 0; i < tiefe - 1; ++i)
    {
        std::string inhalt = "f" + std::to_string(i) + "\n";
        for (int j = 0; j < 4; ++j)
            inhalt += "#Lade f" + std::to_string(i + 1) + ".lvd\n";
        SchreibeDatei("Lvl/f" + std::to_string(i) + ".lvd", inhalt);
    }
    SchreibeDatei("Lvl/f" + std::to_string(tiefe - 1) + ".lvd", "blatt\n");
    SchreibeDatei("t.lvl", "#Lade f0.lvd\nende\n");
    CXInfo info;
    CXTxtLeser leser;
    leser.SetzeInfo(&info);
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));

    // Every file read gives at most five records (its own line and four
    // include lines); the refused includes still become records.
    const Saetze_t saetze = Saetze(leser);
    std::size_t eigene = 0;
    for (const std::string& s : saetze)
        if (s[0] == 'f' || s == "blatt")
            ++eigene;
    // Each file read adds one own line; the count comes out at one less than klMaxDateien because
    // the outermost t.lvl counts as one of the files too.
    EXPECT_EQ(eigene, static_cast<std::size_t>(CXTxtLeser::klMaxDateien - 1));
    EXPECT_LE(saetze.size(), static_cast<std::size_t>(5 * CXTxtLeser::klMaxDateien));
    EXPECT_EQ(saetze.back(), "ende");
    // Reaching the file limit is reported once, not once per refused include; the message contains
    // "Dateien".
    ASSERT_EQ(info.lstMeldungen.size(), 1u);
    EXPECT_NE(Meldungen(info)[0].find("Dateien"), std::string::npos);

    // The next reading starts with the whole allowance again.
    SchreibeDatei("t2.lvl", "#Lade f8.lvd\n");
    // Six files are read here (t2, f8 and f9 four times), well within the fresh allowance, so
    // nothing is refused.
    ASSERT_TRUE(leser.LiesDatei(CXString("t2.lvl")));
    EXPECT_EQ(Saetze(leser), (Saetze_t{"f8", "blatt", "#Lade f9.lvd", "blatt", "#Lade f9.lvd", "blatt", "#Lade f9.lvd",
                                       "blatt", "#Lade f9.lvd", "#Lade f8.lvd"}));
    // info still holds only the first reading's message; the second reading adds none.
    EXPECT_EQ(info.lstMeldungen.size(), 1u);
}

TEST_F(CXTxtLeserTest, LinesBeyondTheLineLimitAreRefused)
{
    const int teile = 30;
    const long teilZeilen = 5000;
    std::string teil;
    for (long i = 0; i < teilZeilen; ++i)
        teil += "z\n";
    SchreibeDatei("Lvl/teil.lvd", teil);
    std::string haupt;
    for (int i = 0; i < teile; ++i)
        haupt += "#Lade teil.lvd\n";
    haupt += "ende\n";
    SchreibeDatei("t.lvl", haupt);
    // 30 × 5000 = 150000 lines, so the limit must cut in somewhere among the included copies.
    ASSERT_GT(teile * teilZeilen, CXTxtLeser::klMaxZeilen);

    CXInfo info;
    CXTxtLeser leser;
    leser.SetzeInfo(&info);
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
    long z = 0;
    long lade = 0;
    for (const CXString* p : leser.lstSaetze)
    {
        if (p->Std() == "z")
            ++z;
        else if (p->Std() == "#Lade teil.lvd")
            ++lade;
    }
    // The main file's own lines were read first.
    EXPECT_EQ(z, CXTxtLeser::klMaxZeilen - (teile + 1));
    // Every include line still becomes a record after its file stopped yielding lines.
    EXPECT_EQ(lade, teile);
    EXPECT_EQ(leser.lstSaetze.back()->Std(), "ende");
    ASSERT_EQ(info.lstMeldungen.size(), 1u);
    // The line limit is reported once, with a message that contains "Zeilen".
    EXPECT_NE(Meldungen(info)[0].find("Zeilen"), std::string::npos);
}

TEST_F(CXTxtLeserTest, RefusalWithoutTickerGoesToStandardError)
{
    SchreibeDatei("t.lvl", "#Lade ../../etc/passwd\n");
    CXTxtLeser leser;
    ::testing::internal::CaptureStderr();
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
    const std::string fehler = ::testing::internal::GetCapturedStderr();
    // Only the name as written is checked in the captured text; the rest of the wording is left
    // open.
    EXPECT_NE(fehler.find("../../etc/passwd"), std::string::npos);
    EXPECT_EQ(Saetze(leser), Saetze_t{"#Lade ../../etc/passwd"});
}

TEST_F(CXTxtLeserTest, DefinitionsSection)
{
    SchreibeDatei("t.dfi", "vorher=@_R\n"
                           "[DEFINITIONEN]\n"
                           "@_R=5\n"
                           "@_PI=PIZAHL\n"
                           "@_S = 5\n"
                           "// kommentar\n"
                           "@_R=6\n"
                           "ohneGleich\n"
                           "[] ende\n"
                           "dRadius=@_R\n"
                           "dPi=@_PI\n"
                           "x=@_S\n"
                           "y=@_Fehlt\n"
                           "z=  schlicht\n");
    CXTxtLeser leser;
    ASSERT_TRUE(leser.LiesDatei(CXString("t.dfi")));
    // A closing line may carry text after "[]"; "[] ende" still closes the section and resets
    // bInDefinitionen to 0.
    EXPECT_EQ(leser.bInDefinitionen, 0);
    const Saetze_t saetze = Saetze(leser);
    ASSERT_EQ(saetze, (Saetze_t{"vorher=@_R", "dRadius=@_R", "dPi=@_PI", "x=@_S", "y=@_Fehlt", "z=  schlicht"}));
    // All values are resolved after reading, so "vorher" also gets the last @_R, 6; PIZAHL becomes
    // the number 3.141593; "@_S = 5" stores the key "@_S " with its blank, so @_S and @_Fehlt both
    // give ""; the value's leading blanks are cut.
    const char* werte[] = {"6", "6", "3.141593", "", "", "schlicht"};
    int i = 0;
    for (const CXString* p : leser.lstSaetze)
        EXPECT_EQ(leser.Wert(*p).Std(), werte[i++]) << p->Std();
    // WertVon only splits off the raw value; replacing it from the map is left to the reader's
    // Wert.
    EXPECT_EQ(WertVon(*leser.lstSaetze.front()).Std(), "@_R");

    ASSERT_NE(leser.pDefinitionen, nullptr);
    CXString v;
    EXPECT_TRUE(leser.pDefinitionen->Lookup(CXString("@_S "), v));
    EXPECT_EQ(v.Std(), "5");
    // "ohneGleich" has no "=", so it stores an empty key with an empty value; with @_R, @_PI and
    // "@_S " that makes 4 keys, the second @_R replacing the first.
    EXPECT_TRUE(leser.pDefinitionen->Lookup(CXString(""), v));
    EXPECT_EQ(v.Std(), "");
    EXPECT_EQ(leser.pDefinitionen->GetCount(), 4);
}

TEST_F(CXTxtLeserTest, FileEndingInsideSectionLeavesValuesUnresolved)
{
    SchreibeDatei("t.dfi", "x=@_A\n[DEFINITIONEN]\n@_A=1\n");
    CXTxtLeser leser;
    ASSERT_TRUE(leser.LiesDatei(CXString("t.dfi")));
    // The section is still open when the file ends, so bInDefinitionen stays 1 and Wert returns
    // "@_A" unchanged, even though @_A=1 was read.
    EXPECT_EQ(leser.bInDefinitionen, 1);
    EXPECT_EQ(leser.Wert(*leser.lstSaetze.front()).Std(), "@_A");
}

TEST_F(CXTxtLeserTest, KeyAndValueParts)
{
    struct Fall
    {
        const char* zeile;
        const char* schluessel;
        const char* wert;
    } faelle[] = {
        {"a=b=c", "a", "b=c"}, {"key =   value", "key ", "value"}, {"=x", "", ""}, {"ohne", "", ""}, {"k=", "k", ""},
    };
    // Key is the text before the first "=", value the text after it with its leading blanks cut;
    // without "=", and with "=" in the first column, both are empty.
    CXTxtLeser leser;
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.zeile);
        EXPECT_EQ(SchluesselVon(CXString(f.zeile)).Std(), f.schluessel);
        EXPECT_EQ(WertVon(CXString(f.zeile)).Std(), f.wert);
        // No file has been read here, so Wert has no map to look in and returns the same as
        // WertVon.
        EXPECT_EQ(leser.Wert(CXString(f.zeile)).Std(), f.wert);
    }
}

TEST_F(CXTxtLeserTest, DialogBlock)
{
    SchreibeDatei("t.lvl", "vorher\n"
                           "DIALOG(Start,10s,3) //> head remark\n"
                           "   HINWEIS(00100| Ja) //> remark  \n"
                           "\n"
                           "   \n"
                           "PAUSE\n"
                           "// kein Kommentar hier\n"
                           "dialog()\n"
                           "[ENDE]\n"
                           "DIALOG()\n"
                           "nachher\n");
    CXTxtLeser leser;
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
    // The whole block from the head to the closing "DIALOG()" becomes no record; "[ENDE]" inside
    // the block is only a script line, so "nachher" is still read.
    EXPECT_EQ(Saetze(leser), (Saetze_t{"vorher", "nachher"}));
    ASSERT_NE(leser.pDialoge, nullptr);
    ASSERT_EQ(leser.pDialoge->pDialoge->size(), 1u);
    const CXLevelDialog& d = *leser.pDialoge->pDialoge->front();
    EXPECT_EQ(d.sKlassenName, "CXLevelDialog");
    EXPECT_EQ(d.sName.Std(), "Start");
    // A number ending in "s" is multiplied by 25: "10s" gives 250.
    EXPECT_EQ(d.lZustand, 250);
    EXPECT_EQ(d.lZusatz, 3);
    // Only the empty line is dropped; the line of blanks is handed on.
    EXPECT_EQ(Zeilen(d), (Saetze_t{"HINWEIS(00100| Ja)", "   ", "PAUSE", "// kein Kommentar hier", "[ENDE]"}));
    // The script was translated once the block was read.
    CXString v;
    ASSERT_TRUE(d.GibVariable(CXString("PAUSE"), v));
    EXPECT_EQ(v.Std(), "TRUE");
    ASSERT_TRUE(d.GibVariable(CXString("OKBUTTON"), v));
    EXPECT_EQ(v.Std(), "FALSE");
    ASSERT_TRUE(d.GibVariable(CXString("DIALOG"), v));
    EXPECT_EQ(v.Std(), "WARTEND");
}

TEST_F(CXTxtLeserTest, DialogHeads)
{
    struct Fall
    {
        const char* kopf;
        const char* name;
        int erster;
        int zweiter;
    } faelle[] = {
        {"DIALOG(Start,10s,3)", "Start", 250, 3},
        {"DIALOG(A, 2s , 4s )", "A", 50, 100},
        {"DIALOG( B ,7)", " B ", 7, 0},
        {"DIALOG(12abc)", "12abc", 12, 0},
        {"DIALOG(C,,5)", "C", 0, 0},
        {"DIALOG(D,1,2,3)", "D", 1, 2},
        {"DIALOG(E,-3,x]", "E", -3, 0},
        {"DIALOG(F,99999999999s,1)", "F", INT_MAX, 1},
        {"DIALOG(G,-99999999s,1)", "G", INT_MIN, 1},
        {"DIALOG(", "", 0, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.kopf);
        // Each head gets a closing line, so each file holds exactly one dialog.
        SchreibeDatei("t.lvl", std::string(f.kopf) + "\nDIALOG()\n");
        CXTxtLeser leser;
        leser.LiesDatei(CXString("t.lvl"));
        ASSERT_NE(leser.pDialoge, nullptr);
        ASSERT_EQ(leser.pDialoge->pDialoge->size(), 1u);
        const CXLevelDialog& d = *leser.pDialoge->pDialoge->front();
        EXPECT_EQ(d.sName.Std(), f.name);
        EXPECT_EQ(d.lZustand, f.erster);
        EXPECT_EQ(d.lZusatz, f.zweiter);
    }
}

TEST_F(CXTxtLeserTest, DialogBlockEnds)
{
    struct Fall
    {
        const char* name;
        std::string inhalt;
        size_t dialoge;
        Saetze_t zeilen; // script lines of the first dialog
        Saetze_t saetze;
    } faelle[] = {
        {"closing line with remark is a script line",
         "DIALOG(A,1,2)\nzeile\nDIALOG() ende\nnachher\n",
         1,
         {"zeile", "DIALOG() ende"},
         {"nachher"}},
        {"no closing line takes the rest", "v\nDIALOG(A,1,2)\nz1\nz2\n", 1, {"z1", "z2"}, {"v"}},
        {"empty dialog", "DIALOG()\nnachher\n", 1, {}, {"nachher"}},
        {"two dialogs in order", "DIALOG(A,1,2)\na\nDIALOG()\nDIALOG(B,3,4)\nb\nDIALOG()\n", 2, {"a"}, {}},
        {"dialog inside a definitions section",
         "[DEFINITIONEN]\nDIALOG(A,1,2)\nk=v\nDIALOG()\n@_X=1\n[]\nx=@_X\n",
         1,
         {"k=v"},
         {"x=@_X"}},
    };
    // A closing line with text after "DIALOG()" is a script line; without any closing line the
    // rest of the file is taken; a dialog's lines are not definitions even inside a section, which
    // goes on after the block.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        SchreibeDatei("t.lvl", f.inhalt);
        CXTxtLeser leser;
        leser.LiesDatei(CXString("t.lvl"));
        EXPECT_EQ(Saetze(leser), f.saetze);
        ASSERT_NE(leser.pDialoge, nullptr);
        ASSERT_EQ(leser.pDialoge->pDialoge->size(), f.dialoge);
        const CXLevelDialog& d = *leser.pDialoge->pDialoge->front();
        EXPECT_EQ(Zeilen(d), f.zeilen);
        // An empty script leaves pZeilen null rather than an empty list.
        EXPECT_EQ(d.pZeilen == nullptr, f.zeilen.empty());
    }
}

TEST_F(CXTxtLeserTest, DialogsOfIncludedFilesStayWithTheirReader)
{
    SchreibeDatei("Lvl/d.lvd", "DIALOG(Innen,1,2)\nx\nDIALOG()\ninnen\n");
    SchreibeDatei("t.lvl", "#Lade d.lvd\n");
    CXTxtLeser leser;
    ASSERT_TRUE(leser.LiesDatei(CXString("t.lvl")));
    EXPECT_EQ(Saetze(leser), (Saetze_t{"innen", "#Lade d.lvd"}));
    // The included file's records are taken over, but its dialog stays with the reader of the
    // included file, so the outer reader's pDialoge stays null.
    EXPECT_EQ(leser.pDialoge, nullptr);
}

TEST_F(CXTxtLeserTest, VersionReaderEmptiesItsExtraList)
{
    CXVrsLeser leser;
    leser.lstZusatz.push_back(new CXString("a"));
    leser.lstZusatz.push_back(nullptr);
    // A null entry in the list is emptied along with the string.
    leser.LeereZusatz();
    EXPECT_TRUE(leser.lstZusatz.empty());
    leser.lstZusatz.push_back(new CXString("b")); // freed by the destructor
}

TEST_F(CXTxtLeserTest, DefiniereNeedsTheMap)
{
    CXTxtLeser leser;
    leser.Definiere(CXString("a"), CXString("1"));
    // Definiere adds only to an existing map; with pDefinitionen null the call creates nothing.
    EXPECT_EQ(leser.pDefinitionen, nullptr);
}
}
