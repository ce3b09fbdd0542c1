/*
 * Tests CXStdioFile and the file helpers DateiExistiert, DateiZeitText and VerzeichnisListe
 * against real entries in a temporary folder. ReadString splits lines at line feeds, drops one
 * carriage return before each, ends the text at a zero byte, and cuts lines longer than 2599 bytes
 * while going on with the next line. A failed open sets lUrsache to -1, leaves the path empty and
 * makes later reads and writes do nothing. The helper tests count the entries of /proc/self/fd
 * before and after to show that no descriptor stays open.
 */
#include "foundation/CXFile.h"
#include "foundation/CXFileException.h"
#include "foundation/CXStdioFile.h"

#include "support/TempOrdner.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{

class CXFileTest : public ::testing::Test
{
protected:
    std::string Pfad(const std::string& name) const { return ordner / name; }
    void Schreibe(const std::string& name, const std::string& bytes) const { SchreibeDatei(Pfad(name), bytes); }
    std::string Inhalt(const std::string& name) const { return DateiInhalt(Pfad(name)); }
    void MacheSocket(const std::string& name) const { MacheSocketDatei(Pfad(name)); }

    // Every line ReadString delivers until it returns false.
    static std::vector<std::string> AlleZeilen(CXStdioFile& f)
    {
        std::vector<std::string> zeilen;
        CXString zeile;
        while (f.ReadString(zeile))
        {
            EXPECT_EQ(zeile.GetLength(), static_cast<int>(zeile.Std().size()));
            zeilen.push_back(zeile.Std());
            if (zeilen.size() > 1000)
                break;
        }
        return zeilen;
    }

    TempOrdner ordner{false, "yp-cxfile"};
};

// The count includes the iterator's own descriptor, but that is the same on every call, so only
// the difference between two calls matters.
int OffeneDeskriptoren()
{
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("/proc/self/fd"))
        ++n;
    return n;
}

TEST_F(CXFileTest, ReadsLinesOfEveryShape)
{
    // 2599 bytes is the longest line read whole. lang2600 is one byte longer and ends in 'Z', so
    // the cut byte is recognizable. riesig runs 20000 bytes past the limit.
    const std::string lang2599(2599, 'x');
    std::string lang2600(2599, 'y');
    lang2600 += 'Z';
    const std::string riesig = std::string(2599, 'r') + std::string(20000, 's');

    struct Fall
    {
        const char* name;
        std::string inhalt;
        std::vector<std::string> zeilen;
    };
    // Only a carriage return directly before a line feed is dropped, so "a\r\r\n" keeps one and a
    // lone "\r" stays in the text.
    const Fall faelle[] = {
        {"empty file", "", {}},
        {"one line feed", "\n", {""}},
        {"empty line inside, last without line feed", "a\n\nb", {"a", "", "b"}},
        {"ends with line feed", "a\nb\n", {"a", "b"}},
        {"carriage returns before line feeds", "a\r\nb\r\n\r\nc", {"a", "b", "", "c"}},
        {"mixed line ends", "a\nb\r\nc\n", {"a", "b", "c"}},
        {"lone carriage return stays", "a\rb\n\r", {"a\rb", "\r"}},
        {"two carriage returns keep one", "a\r\r\nb", {"a\r", "b"}},
        {"text ends at a zero byte", std::string("ab\0cd\nx", 7), {"ab", "x"}},
        {"umlauts as bytes", "\xFC\xE4\xF6\xDF\n\x80", {"\xFC\xE4\xF6\xDF", "\x80"}},
        {"longest line read whole", lang2599 + "\nnext", {lang2599, "next"}},
        {"longest line with carriage return", lang2599 + "\r\nnext", {lang2599, "next"}},
        {"longest line at end of file", lang2599, {lang2599}},
        {"over-long line cut, reading goes on",
         lang2600 + "\nnext\r\nlast\n",
         {lang2600.substr(0, 2599), "next", "last"}},
        {"huge line cut, reading goes on", riesig + "\r\nnext\n\nlast", {riesig.substr(0, 2599), "next", "", "last"}},
        {"over-long last line", "first\n" + lang2600, {"first", lang2600.substr(0, 2599)}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        Schreibe("t.txt", f.inhalt);
        CXStdioFile datei;
        ASSERT_TRUE(datei.Open(Pfad("t.txt").c_str(), "r", nullptr));
        EXPECT_EQ(AlleZeilen(datei), f.zeilen);
        // Once the end is reached every further call fails and leaves the
        // line argument alone.
        CXString zeile("unveraendert");
        // The first failing call at the end empties the line (see the next test); every call after
        // that leaves the argument as it is.
        EXPECT_FALSE(datei.ReadString(zeile));
        EXPECT_EQ(zeile.Std(), "unveraendert");
        datei.Close();
    }
}

TEST_F(CXFileTest, EndOfFileEmptiesTheLineArgument)
{
    Schreibe("t.txt", "a\n");
    CXStdioFile datei;
    ASSERT_TRUE(datei.Open(Pfad("t.txt").c_str(), "r", nullptr));
    CXString zeile;
    ASSERT_TRUE(datei.ReadString(zeile));
    EXPECT_EQ(zeile.Std(), "a");
    EXPECT_FALSE(datei.ReadString(zeile));
    EXPECT_TRUE(zeile.IsEmpty());
    EXPECT_EQ(zeile.GetLength(), 0);
}

TEST_F(CXFileTest, OpenSucceedsAndCloseClearsThePath)
{
    Schreibe("t.txt", "a\n");
    CXStdioFile datei;
    // lModus is 1 before any open and becomes 0 after an open in mode "w".
    EXPECT_EQ(datei.lModus, 1);
    EXPECT_TRUE(datei.GetFilePath().IsEmpty());
    datei.Close(); // never opened: nothing happens
    EXPECT_TRUE(datei.GetFilePath().IsEmpty());

    // lUrsache starts at 0, becomes 1 on a successful open and -1 on a failed one.
    CXFileException status;
    EXPECT_EQ(status.lUrsache, 0);
    ASSERT_TRUE(datei.Open(Pfad("t.txt").c_str(), "r", &status));
    EXPECT_EQ(status.lUrsache, 1);
    EXPECT_EQ(datei.GetFilePath().Std(), Pfad("t.txt"));
    EXPECT_NE(datei.pEingabe, nullptr);
    EXPECT_EQ(datei.pAusgabe, nullptr);
    datei.Close();
    EXPECT_TRUE(datei.GetFilePath().IsEmpty());
    EXPECT_EQ(datei.pEingabe, nullptr);
    datei.Close();
    EXPECT_TRUE(datei.GetFilePath().IsEmpty());
    CXString zeile;
    EXPECT_FALSE(datei.ReadString(zeile));
}

TEST_F(CXFileTest, OpenFailures)
{
    Schreibe("datei", "inhalt\n");
    ASSERT_EQ(::mkdir(Pfad("ordner").c_str(), 0755), 0);
    MacheSocket("sock");
    // Opening a pipe for writing would wait for a reader forever.
    ASSERT_EQ(::mkfifo(Pfad("rohr").c_str(), 0644), 0);

    struct Fall
    {
        std::string pfad;
        const char* modus;
    };
    // Reading fails for a missing file, a folder, a socket and an empty path. Writing or appending
    // fails for a folder, a missing parent, a regular file used as a folder, a FIFO and a socket.
    const Fall faelle[] = {
        {Pfad("fehlt"), "r"},  {Pfad("ordner"), "r"}, {Pfad("sock"), "r"},          {"", "r"},
        {Pfad("ordner"), "w"}, {Pfad("ordner"), "a"}, {Pfad("fehlt/neu.txt"), "w"}, {Pfad("datei/neu.txt"), "a"},
        {Pfad("rohr"), "w"},   {Pfad("rohr"), "a"},   {Pfad("sock"), "w"},          {"", "w"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.pfad + " mode " + f.modus);
        CXStdioFile datei;
        CXFileException status;
        EXPECT_FALSE(datei.Open(f.pfad.c_str(), f.modus, &status));
        EXPECT_EQ(status.lUrsache, -1);
        EXPECT_TRUE(datei.GetFilePath().IsEmpty());
        CXString zeile("bleibt");
        EXPECT_FALSE(datei.ReadString(zeile));
        EXPECT_EQ(zeile.Std(), "bleibt");
        datei.WriteString("nichts");
        datei.Close();
        // A null status pointer is accepted, and the open still fails.
        EXPECT_FALSE(datei.Open(f.pfad.c_str(), f.modus, nullptr)); // no status record given
    }
    // None of the failed opens changed the regular file.
    EXPECT_EQ(Inhalt("datei"), "inhalt\n");
}

TEST_F(CXFileTest, UnreadableFileDoesNotOpenOrExist)
{
    ASSERT_EQ(::chmod(ordner.Pfad().c_str(), 0755), 0);
    Schreibe("gesperrt", "geheim\n");
    Schreibe("offen", "frei\n");
    // With mode 0 the file counts as nonexistent and has no time text; the 0644 file works
    // normally.
    ASSERT_EQ(::chmod(Pfad("gesperrt").c_str(), 0), 0);
    ASSERT_EQ(::chmod(Pfad("offen").c_str(), 0644), 0);

    OhneVorrechte(
        [&]
        {
            EXPECT_FALSE(DateiExistiert(Pfad("gesperrt").c_str()));
            EXPECT_TRUE(DateiExistiert(Pfad("offen").c_str()));
            EXPECT_TRUE(DateiZeitText(Pfad("gesperrt").c_str(), "M").IsEmpty());
            EXPECT_FALSE(DateiZeitText(Pfad("offen").c_str(), "M").IsEmpty());
            CXStdioFile datei;
            CXFileException status;
            EXPECT_FALSE(datei.Open(Pfad("gesperrt").c_str(), "r", &status));
            EXPECT_EQ(status.lUrsache, -1);
            EXPECT_FALSE(datei.Open(Pfad("gesperrt").c_str(), "a", &status));
            EXPECT_EQ(status.lUrsache, -1);
            EXPECT_TRUE(datei.Open(Pfad("offen").c_str(), "r", &status));
            EXPECT_EQ(status.lUrsache, 1);
        });
}

TEST_F(CXFileTest, WriteEmptiesAndAppendCreatesOrExtends)
{
    Schreibe("alt.txt", "alter Inhalt\n");
    {
        CXStdioFile datei;
        CXFileException status;
        ASSERT_TRUE(datei.Open(Pfad("alt.txt").c_str(), "w", &status));
        EXPECT_EQ(status.lUrsache, 1);
        EXPECT_EQ(datei.lModus, 0);
        EXPECT_EQ(Inhalt("alt.txt"), "");
        datei.WriteString("eins\r\n");
        datei.WriteString("");
        // The CXString holds five bytes including the zero, and all five are written. 6 + 0 + 5 +
        // 1 gives the 12 expected bytes.
        datei.WriteString(CXString("zw\0ei", 5));
        datei.WriteString("\xFC");
        // Writing mode reads nothing.
        CXString zeile("bleibt");
        EXPECT_FALSE(datei.ReadString(zeile));
        EXPECT_EQ(zeile.Std(), "bleibt");
        datei.Close();
        EXPECT_TRUE(datei.GetFilePath().IsEmpty());
        // A write after Close is ignored.
        datei.WriteString("zu spaet");
    }
    EXPECT_EQ(Inhalt("alt.txt"), std::string("eins\r\nzw\0ei\xFC", 12));

    // Every mode but "r" and "w" appends, creating a missing file.
    int n = 0;
    // Any mode other than exactly "r" or "w" appends, including an empty, uppercase or unknown
    // mode. Two opens per mode therefore leave two lines.
    for (const char* modus : {"a", "", "W", "x", "rw"})
    {
        SCOPED_TRACE(modus);
        std::string name = "neu" + std::to_string(n++) + ".txt";
        for (int i = 0; i < 2; ++i)
        {
            CXStdioFile datei;
            ASSERT_TRUE(datei.Open(Pfad(name).c_str(), modus, nullptr));
            datei.WriteString("zeile\n");
        } // the destructor closes and flushes
        EXPECT_EQ(Inhalt(name), "zeile\nzeile\n");
    }
}

TEST_F(CXFileTest, ReadingModeWritesNothing)
{
    Schreibe("t.txt", "a\n");
    CXStdioFile datei;
    ASSERT_TRUE(datei.Open(Pfad("t.txt").c_str(), "r", nullptr));
    datei.WriteString("b\n");
    datei.Close();
    EXPECT_EQ(Inhalt("t.txt"), "a\n");
}

TEST_F(CXFileTest, WrittenLinesReadBack)
{
    const std::vector<std::string> zeilen = {"[Abschnitt]", "", "dWert=1.5", "sName=\"Erde \xFC\""};
    {
        CXStdioFile datei;
        ASSERT_TRUE(datei.Open(Pfad("rund.txt").c_str(), "w", nullptr));
        for (const std::string& z : zeilen)
            datei.WriteString((z + "\n").c_str());
    }
    CXStdioFile datei;
    ASSERT_TRUE(datei.Open(Pfad("rund.txt").c_str(), "r", nullptr));
    EXPECT_EQ(AlleZeilen(datei), zeilen);
}

TEST_F(CXFileTest, OpeningAgainClosesTheFirstFile)
{
    Schreibe("lesen.txt", "a\nb\n");
    CXStdioFile datei;
    ASSERT_TRUE(datei.Open(Pfad("schreiben.txt").c_str(), "w", nullptr));
    datei.WriteString("geschrieben");
    // Opening again closes and flushes the written file first, so its text is already on disk and
    // the output handle is gone.
    ASSERT_TRUE(datei.Open(Pfad("lesen.txt").c_str(), "r", nullptr));
    EXPECT_EQ(Inhalt("schreiben.txt"), "geschrieben");
    EXPECT_EQ(datei.GetFilePath().Std(), Pfad("lesen.txt"));
    EXPECT_EQ(datei.pAusgabe, nullptr);
    EXPECT_EQ(AlleZeilen(datei), (std::vector<std::string>{"a", "b"}));

    // A failed open leaves nothing of the earlier file behind.
    EXPECT_FALSE(datei.Open(Pfad("fehlt").c_str(), "r", nullptr));
    EXPECT_TRUE(datei.GetFilePath().IsEmpty());
}

TEST_F(CXFileTest, DateiExistiertOnlyForReadableRegularFiles)
{
    // A link to a file counts as existing, while a dead link, a folder (with or without a trailing
    // slash), a socket and an empty path do not.
    ASSERT_NO_FATAL_FAILURE(MacheDateiArten(ordner.Pfad(), "x"));

    struct Fall
    {
        std::string pfad;
        bool existiert;
    };
    const Fall faelle[] = {
        {Pfad("datei"), true},  {Pfad("leer"), true},           {Pfad("verweis"), true},
        {Pfad("fehlt"), false}, {Pfad("ordner"), false},        {Pfad("ordner") + "/", false},
        {Pfad("sock"), false},  {Pfad("toter-verweis"), false}, {"", false},
    };
    int vorher = OffeneDeskriptoren();
    for (const Fall& f : faelle)
        EXPECT_EQ(DateiExistiert(f.pfad.c_str()), f.existiert) << f.pfad;
    EXPECT_EQ(OffeneDeskriptoren(), vorher);
}

// Sets TZ to UTC for the object's lifetime and afterwards restores the previous value, or unsets
// it if there was none. tzset makes the change take effect, so the expected date texts do not
// depend on the machine's time zone.
class ZeitzoneUTC
{
public:
    ZeitzoneUTC()
    {
        const char* tz = std::getenv("TZ");
        bHatte = tz != nullptr;
        if (tz)
            sAlt = tz;
        ::setenv("TZ", "UTC", 1);
        ::tzset();
    }
    ~ZeitzoneUTC()
    {
        if (bHatte)
            ::setenv("TZ", sAlt.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool bHatte = false;
    std::string sAlt;
};

TEST_F(CXFileTest, DateiZeitTextFormatsTheChosenTime)
{
    ZeitzoneUTC utc;
    Schreibe("datei", "x");
    // The seconds are given since the epoch. In UTC the expected texts take the form DD.MM.YYYY
    // HH:MM:SS, which is 19 characters.
    const timespec zeiten[2] = {{1551794829, 0}, {1600000000, 0}}; // access, modification
    ASSERT_EQ(::utimensat(AT_FDCWD, Pfad("datei").c_str(), zeiten, 0), 0);

    struct Fall
    {
        const char* art;
        const char* text;
    };
    // Kinds are single letters in either case; anything else, including longer words, yields an
    // empty text.
    const Fall faelle[] = {
        {"A", "05.03.2019 14:07:09"},
        {"a", "05.03.2019 14:07:09"},
        {"M", "13.09.2020 12:26:40"},
        {"m", "13.09.2020 12:26:40"},
        // Created just now, but modified "earlier": the earliest time counts.
        {"C", "13.09.2020 12:26:40"},
        {"c", "13.09.2020 12:26:40"},
        {"X", ""},
        {"", ""},
        {"MM", ""},
        {"Modified", ""},
    };
    int vorher = OffeneDeskriptoren();
    for (const Fall& f : faelle)
    {
        CXString text = DateiZeitText(Pfad("datei").c_str(), f.art);
        EXPECT_EQ(text.Std(), f.text) << "kind '" << f.art << "'";
        EXPECT_EQ(text.GetLength(), static_cast<int>(std::string(f.text).size()));
    }
    EXPECT_EQ(OffeneDeskriptoren(), vorher);
}

TEST_F(CXFileTest, DateiZeitTextEmptyOnFailure)
{
    ZeitzoneUTC utc;
    ASSERT_EQ(::mkdir(Pfad("ordner").c_str(), 0755), 0);
    MacheSocket("sock");
    Schreibe("null", "x");
    // Both times are set to 0, which produces no text for "A" and "M".
    const timespec zeiten[2] = {{0, 0}, {0, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Pfad("null").c_str(), zeiten, 0), 0);

    int vorher = OffeneDeskriptoren();
    for (const char* name : {"fehlt", "ordner", "sock"})
        for (const char* art : {"C", "A", "M"})
            EXPECT_TRUE(DateiZeitText(Pfad(name).c_str(), art).IsEmpty()) << name << " " << art;
    EXPECT_TRUE(DateiZeitText("", "M").IsEmpty());
    // A time of 0 gives no text; the creation time is still known.
    EXPECT_TRUE(DateiZeitText(Pfad("null").c_str(), "A").IsEmpty());
    EXPECT_TRUE(DateiZeitText(Pfad("null").c_str(), "M").IsEmpty());
    // The creation time is still known, so "C" gives a full 19-character text.
    EXPECT_EQ(DateiZeitText(Pfad("null").c_str(), "C").GetLength(), 19);
    EXPECT_EQ(OffeneDeskriptoren(), vorher);
}

// Copies the names, then deletes every string and the list itself, because the caller owns what
// VerzeichnisListe returns; a null list gives an empty result.
std::vector<std::string> Namen(std::list<CXString*>* liste)
{
    std::vector<std::string> namen;
    if (!liste)
        return namen;
    for (CXString* s : *liste)
        namen.push_back(s->Std());
    for (CXString* s : *liste)
        delete s;
    delete liste;
    return namen;
}

TEST_F(CXFileTest, VerzeichnisListeMatchesWithoutCaseSorted)
{
    for (const char* name : {"spiel2.yp3", "Spiel1.YP3", "auto.Yp3", "level.lvl", "spiel.yp3x"})
        Schreibe(name, "");
    ASSERT_EQ(::mkdir(Pfad("ordner.yp3").c_str(), 0755), 0);

    struct Fall
    {
        std::string muster;
        std::vector<std::string> namen;
    };
    // Matching ignores case, '?' matches one character, folders count, and "*" also lists "." and
    // "..". The expected lists are sorted by byte value, so "Spiel1.YP3" comes before "auto.Yp3".
    // A missing folder or a file used as a folder gives an empty list, never null.
    const Fall faelle[] = {
        {ordner / "*.yp3", {"Spiel1.YP3", "auto.Yp3", "ordner.yp3", "spiel2.yp3"}},
        {ordner / "*.LVL", {"level.lvl"}},
        {ordner / "SPIEL?.*", {"Spiel1.YP3", "spiel2.yp3"}},
        {ordner / "*", {".", "..", "Spiel1.YP3", "auto.Yp3", "level.lvl", "ordner.yp3", "spiel.yp3x", "spiel2.yp3"}},
        {ordner / "*.dat", {}},
        {ordner / "fehlt/*.yp3", {}},
        {ordner / "level.lvl/*", {}},
        {"", {}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.muster);
        std::list<CXString*>* liste = VerzeichnisListe(f.muster.c_str());
        ASSERT_NE(liste, nullptr);
        for (CXString* s : *liste)
            EXPECT_EQ(s->GetLength(), static_cast<int>(s->Std().size()));
        EXPECT_EQ(Namen(liste), f.namen);
    }
    // The same folder gives the same list every time.
    EXPECT_EQ(Namen(VerzeichnisListe((ordner / "*").c_str())), Namen(VerzeichnisListe((ordner / "*").c_str())));
}

} // namespace
