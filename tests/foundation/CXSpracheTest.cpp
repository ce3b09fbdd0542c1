/*
 * Checks how CXSprache builds its text table: with no language file Lade fills pDefinitionen from
 * 95 built-in texts, and once Txt/TextDaten.de holds at least one valid text line that file's
 * lines replace the whole table. Each test writes the file into the fixture's fresh folder, then
 * builds a CXSprache and calls Lade before any lookup. Text returns the caller's default when
 * nothing is loaded, when the table is empty, or when the stored text equals its own key, while a
 * key missing from a filled table gives the empty text. For a format key such as 00088, a file
 * text is kept only when its conversions match the built-in one, which GleicheUmwandlungen
 * decides.
 */
#include "foundation/CXMapStringToString.h"
#include "foundation/CXSprache.h"

#include "support/TempOrdner.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{
// The built-in text for key 00013, so finding it proves the built-in table is in use rather than a
// file's lines.
const char* const kBruecke = "Meldung von Brücke: Akkus in Bereitschaft.";

// Runs each test in a fresh folder; the language file goes to Txt/TextDaten.de.
class CXSpracheTest : public ::testing::Test
{
protected:
    // The relative path matches the ./Txt/TextDaten.de that Lade records, as the first test
    // checks. Loops call this once per case before building a new CXSprache, so each Lade sees
    // only that case's content.
    static void Sprachdatei(const std::string& inhalt)
    {
        fs::create_directories("Txt");
        SchreibeDatei("Txt/TextDaten.de", inhalt);
    }

    // "VORGABE" never occurs as a real text, so a test can tell a fallback to the default from a
    // stored or an empty result.
    static std::string Text(const CXSprache& s, const char* schluessel, const char* vorgabe = "VORGABE")
    {
        return s.Text(CXString(schluessel), CXString(vorgabe)).Std();
    }

    // A member, so the folder exists for the whole test body, including every case of a loop.
    TempOrdner ordner{true, "yp_sprache"};
};

TEST_F(CXSpracheTest, BuiltInTextsWithoutFile)
{
    CXSprache s;
    s.Lade();
    EXPECT_EQ(s.sSprachDatei.Std(), "./Txt/TextDaten.de");
    ASSERT_NE(s.pDefinitionen, nullptr);
    // The table count equals the built-in count, so every built-in entry is stored and none is
    // lost to a duplicate key.
    EXPECT_EQ(CXSprache::AnzahlEingebauteTexte(), 95);
    EXPECT_EQ(s.pDefinitionen->GetCount(), 95);
    EXPECT_EQ(Text(s, "00013"), kBruecke);
    EXPECT_EQ(Text(s, "00052"), "BasisPunkte ");
    // Leading and inner spaces of built-in texts are kept exactly, since column layouts depend on
    // them.
    EXPECT_EQ(Text(s, "00049"), "       J  M  T  S  m  s  ");
    EXPECT_EQ(Text(s, "00084"), "Keine Verbesserung der Punktzahl erreicht ..\n.. aktuelle Punkte werden ignoriert!");
    EXPECT_EQ(Text(s, "01001"), "vom");
    // A key the table lacks gives an empty text, not the default.
    EXPECT_EQ(Text(s, "00009"), "");
}

TEST_F(CXSpracheTest, BuiltInTextsAreSingleByte)
{
    CXString t;
    // EingebauterText reads the built-in table directly, without a CXSprache or a file, and
    // reports whether the key exists.
    ASSERT_TRUE(CXSprache::EingebauterText(CXString("00001"), t));
    // Nineteen bytes for nineteen characters shows the texts are stored one byte per character.
    ASSERT_EQ(t.GetLength(), 19);
    EXPECT_EQ(static_cast<unsigned char>(t[17]), 0xDC); // Ü
    ASSERT_TRUE(CXSprache::EingebauterText(CXString("00050"), t));
    EXPECT_EQ(t.Std(), "H\xFC");
}

TEST_F(CXSpracheTest, FileReplacesTheBuiltInTable)
{
    // A comment line plus one valid text line is enough to drop all 95 built-in texts, so 00013
    // reads empty and the count is 1.
    Sprachdatei("// Texte\n00005 \"Du\"\n");
    CXSprache s;
    s.Lade();
    EXPECT_EQ(Text(s, "00005"), "Du");
    EXPECT_EQ(Text(s, "00013"), "");
    EXPECT_EQ(s.pDefinitionen->GetCount(), 1);
}

TEST_F(CXSpracheTest, TextLines)
{
    struct Fall
    {
        const char* zeile;
        const char* text; // null: nothing defined
    } faelle[] = {
        {"00052 \"BasisPunkte \"", "BasisPunkte "},
        {"00052    \"  zwei  \"", "  zwei  "},
        {"00052 'anders'", "anders"},
        {"00052 \"Brücke\" //> Bemerkung", "Brücke"},
        {"00052 \"\"", nullptr},
        {"00052 x", nullptr},
        {"00052", nullptr},
        {"00052 \"abc", "ab"}, // whatever the outer characters are
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.zeile);
        // A valid 00005 line always follows, so the built-in table is replaced and the 00052
        // lookup shows only what the tested line defined.
        Sprachdatei(std::string(f.zeile) + "\n00005 \"Du\"\n");
        CXSprache s;
        s.Lade();
        CXString t;
        EXPECT_EQ(s.pDefinitionen->Lookup(CXString("00052"), t), f.text != nullptr);
        if (f.text)
        {
            EXPECT_EQ(t.Std(), f.text);
        }
        EXPECT_EQ(Text(s, "00005"), "Du");
    }
}

TEST_F(CXSpracheTest, LaterLineReplacesEarlier)
{
    // Lines are read in order and a repeated key overwrites, so the last definition wins.
    Sprachdatei("00005 \"eins\"\n00005 \"zwei\"\n");
    CXSprache s;
    s.Lade();
    EXPECT_EQ(Text(s, "00005"), "zwei");
}

TEST_F(CXSpracheTest, FileWithoutTextLinesFallsBack)
{
    const char* inhalte[] = {
        "// nur\n; Kommentare\n\n",
        "[ENDE]\n00005 \"Du\"\n",
        "",
    };
    for (const char* inhalt : inhalte)
    {
        SCOPED_TRACE(inhalt);
        Sprachdatei(inhalt);
        CXSprache s;
        s.Lade();
        EXPECT_EQ(Text(s, "00013"), kBruecke);
        // "Sie" is the built-in text for 00005, proving the file was ignored rather than partly
        // read.
        EXPECT_EQ(Text(s, "00005"), "Sie");
    }
}

TEST_F(CXSpracheTest, FileWithoutValidTextLeavesTheDefaults)
{
    const char* inhalte[] = {
        "00005 \"\"\n",
        "00005 x\n00006\n",
        "ohneText\n[DEFINITIONEN]\n00007 \"X\"\n",
    };
    for (const char* inhalt : inhalte)
    {
        SCOPED_TRACE(inhalt);
        Sprachdatei(inhalt);
        CXSprache s;
        s.Lade();
        ASSERT_NE(s.pDefinitionen, nullptr);
        EXPECT_EQ(s.pDefinitionen->GetCount(), 0);
        EXPECT_EQ(Text(s, "00007", "Du"), "Du");
        EXPECT_EQ(Text(s, "00008", "BildschirmSchoner"), "BildschirmSchoner");
        // With an empty table every key, even a built-in one like 00013, gives exactly the passed
        // default.
        EXPECT_EQ(Text(s, "00013", ""), "");
    }
}

TEST_F(CXSpracheTest, DefinitionsAndDialogsAreNoTexts)
{
    // Lines from [DEFINITIONEN] up to "[]" and from "DIALOG(...)" up to "DIALOG()" are not texts,
    // so only the 00005 after both blocks counts.
    Sprachdatei("[DEFINITIONEN]\n@_A=1\n00006 \"X\"\n[]\nDIALOG(D,1,2)\n00007 \"Y\"\nDIALOG()\n00005 \"Du\"\n");
    CXSprache s;
    s.Lade();
    EXPECT_EQ(s.pDefinitionen->GetCount(), 1);
    EXPECT_EQ(Text(s, "00005"), "Du");
    EXPECT_EQ(Text(s, "@_A"), "");
    EXPECT_EQ(Text(s, "00007"), "");
}

TEST_F(CXSpracheTest, LookupFallsBackToTheDefault)
{
    CXSprache leer;
    // Without Lade, pDefinitionen holds nothing and every lookup returns the default.
    EXPECT_EQ(Text(leer, "00005"), "VORGABE"); // nothing loaded

    Sprachdatei("00007 \"00007\"\n00008 \"abc\"\n");
    CXSprache s;
    s.Lade();
    EXPECT_EQ(Text(s, "00007"), "VORGABE"); // the text is the key itself
    EXPECT_EQ(Text(s, "00008"), "abc");
}

TEST_F(CXSpracheTest, FormatTextsKeepTheirConversions)
{
    const std::string eingebaut = ".. noch %d Sekunden!";
    struct Fall
    {
        const char* schluessel;
        const char* datei;
        const char* erwartet; // null: nothing defined
    } faelle[] = {
        {"00088", ".. still %d seconds!", ".. still %d seconds!"},
        {"00088", "%5d Sek. (100%%)", "%5d Sek. (100%%)"},
        {"00088", "%s Sekunden", eingebaut.c_str()},
        {"00088", "%n", eingebaut.c_str()},
        {"00088", "%d %d", eingebaut.c_str()},
        {"00088", "%ld Sekunden", eingebaut.c_str()},
        {"00088", "%*d", eingebaut.c_str()},
        {"00088", "keine Zahl", eingebaut.c_str()},
        {"00088", "100%", eingebaut.c_str()},
        // Texts that are never formats are stored as written.
        {"00013", "Akku %s voll", "Akku %s voll"},
        {"00013", "Akku 100%% voll", "Akku 100%% voll"},
        {"00051", "Punkte 100% sicher", "Punkte 100% sicher"},
        {"00500", "frei", "frei"},
        {"00500", "frei %s %n 50%", "frei %s %n 50%"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.datei);
        // Builds one line of the form key "text", so each case is the only text line in its file.
        Sprachdatei(std::string(f.schluessel) + " \"" + f.datei + "\"\n");
        CXSprache s;
        s.Lade();
        CXString t;
        ASSERT_EQ(s.pDefinitionen->Lookup(CXString(f.schluessel), t), f.erwartet != nullptr);
        if (f.erwartet)
        {
            EXPECT_EQ(t.Std(), f.erwartet);
        }
    }
}

TEST_F(CXSpracheTest, FormatTextFormatsWithItsNumber)
{
    // Four %s do not match the built-in %d, so the built-in text stays and formatting it with an
    // int is well defined.
    Sprachdatei("00088 \"%s %s %s %s\"\n");
    CXSprache s;
    s.Lade();
    CXString t;
    t.Format(s.Text(CXString("00088"), CXString()).GetBuffer(), 30);
    EXPECT_EQ(t.Std(), ".. noch 30 Sekunden!");
}

TEST(CXSpracheUmwandlungenTest, Compare)
{
    struct Fall
    {
        const char* a;
        const char* b;
        bool gleich;
    } faelle[] = {
        {"%d", "x %i y", false}, {"%d", "%-08d", true}, {"%d", "%.3d", true}, {"a%%b", "", true},
        {"%d%%", "%d", true},    {"%", "", false},      {"%q", "", false},    {"%hd", "%d", false},
        {"%.*f", "%*f", true},   {"%f", "%*f", false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(std::string(f.a) + " | " + f.b);
        EXPECT_EQ(CXSprache::GleicheUmwandlungen(CXString(f.a), CXString(f.b)), f.gleich);
    }
}
}
