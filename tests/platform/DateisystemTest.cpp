/*
 * Tests the Dateisystem functions against scratch folders: wildcard matching with ? and *, where
 * only A-Z fold case, status and time queries for files, folders, sockets and links, folder
 * listings that include the dot entries, pattern searches that return sorted matches, and
 * whole-file replacement through a temporary file. The DateisystemTest fixture owns a TempOrdner
 * and builds paths inside it; the other tests make their own. Failing queries are expected to
 * reset their output arguments rather than keep earlier values.
 */
#include "platform/Dateisystem.h"

#include "support/TempOrdner.h"
#include "support/TestDateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

class DateisystemTest : public ::testing::Test
{
protected:
    std::string Pfad(const std::string& name) const { return ordner / name; }
    void Schreibe(const std::string& name, const std::string& bytes) const { SchreibeDatei(Pfad(name), bytes); }
    // A path that exists but can never be opened as a file.
    void MacheSocket(const std::string& name) const { MacheSocketDatei(Pfad(name)); }

    TempOrdner ordner{false, "yp-dateisystem"};
};

TEST(DateisystemPasstMusterTest, WildcardsAndCase)
{
    struct Fall
    {
        const char* name;
        const char* muster;
        bool passt;
    };
    // Cases cover a star matching zero characters, a question mark needing exactly one character,
    // trailing stars, and backtracking where an early match of the literal tail must be retried,
    // as with abcabcabd against *abd.
    const Fall faelle[] = {
        {"spiel.yp3", "*.yp3", true},
        {"SPIEL.YP3", "*.yp3", true},
        {"spiel.yp3", "*.YP3", true},
        {"Spiel.Yp3", "sPIEL.yP3", true},
        {"spiel.yp3x", "*.yp3", false},
        {"spiel.yp", "*.yp3", false},
        {".yp3", "*.yp3", true},
        {"a.b.yp3", "*.yp3", true},
        {"yp3", "*.yp3", false},
        {".", "*", true},
        {"..", "*", true},
        {"", "*", true},
        {"", "?", false},
        {"a", "?", true},
        {"ab", "?", false},
        {"level1.lvl", "level?.lvl", true},
        {"level12.lvl", "level?.lvl", false},
        {"aXbXc", "a*b*c", true},
        {"aXbXcX", "a*b*c", false},
        {"abcabcabd", "*abd", true},
        {"mississippi", "*sip*", true},
        {"mississippi", "m*s*s*x", false},
        {"abc", "abc**", true},
        {"abc", "", false},
        // Only A-Z fold; other bytes compare as they are.
        {"\xC4rger", "\xE4rger", false},
        {"\xC4rger", "?rger", true},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(Dateisystem::PasstMuster(f.name, f.muster), f.passt)
            << "name '" << f.name << "' pattern '" << f.muster << "'";
}

TEST(DateisystemPasstMusterTest, LongNamesStayFast)
{
    // A pattern with many stars against a long name that fails at the end
    // must not take exponential time.
    std::string name(5000, 'a');
    // The name fails only at the final b, so every star placement is a possible retry point; the
    // next call shows the same pattern matching once the b is there.
    EXPECT_FALSE(Dateisystem::PasstMuster(name, "*a*a*a*a*a*a*a*a*b"));
    EXPECT_TRUE(Dateisystem::PasstMuster(name + "b", "*a*a*a*a*a*a*a*a*b"));
}

TEST_F(DateisystemTest, StatusOfFileFolderSocketAndMissing)
{
    // The five-byte content is the size expected for every case reported as a non-empty file.
    ASSERT_NO_FATAL_FAILURE(MacheDateiArten(ordner.Pfad(), "12345"));

    struct Fall
    {
        const char* name;
        bool ok;
        Dateisystem::Art art;
        std::int64_t groesse;
    };
    const Fall faelle[] = {
        {"datei", true, Dateisystem::Art::Datei, 5},   {"leer", true, Dateisystem::Art::Datei, 0},
        {"ordner", true, Dateisystem::Art::Ordner, 0}, {"sock", true, Dateisystem::Art::Sonstiges, 0},
        {"verweis", true, Dateisystem::Art::Datei, 5}, {"toter-verweis", false, Dateisystem::Art::Fehlt, 0},
        {"fehlt", false, Dateisystem::Art::Fehlt, 0},
    };
    for (const Fall& f : faelle)
    {
        Dateisystem::Status s;
        // Preset to values no case expects, so each check proves GibStatus wrote both fields,
        // including on failure, where the kind must become Fehlt and the size 0.
        s.eArt = Dateisystem::Art::Sonstiges;
        s.llGroesse = 99;
        EXPECT_EQ(Dateisystem::GibStatus(Pfad(f.name), s), f.ok) << f.name;
        EXPECT_EQ(s.eArt, f.art) << f.name;
        EXPECT_EQ(s.llGroesse, f.groesse) << f.name;
        // Sockets and folders count as neither kind of file, so IstLesbareDatei agrees with
        // IstDatei on every case.
        EXPECT_EQ(Dateisystem::IstDatei(Pfad(f.name)), f.art == Dateisystem::Art::Datei) << f.name;
        EXPECT_EQ(Dateisystem::IstOrdner(Pfad(f.name)), f.art == Dateisystem::Art::Ordner) << f.name;
        EXPECT_EQ(Dateisystem::IstLesbareDatei(Pfad(f.name)), f.art == Dateisystem::Art::Datei) << f.name;
    }
    Dateisystem::Status s;
    // An empty path fails rather than naming the current folder.
    EXPECT_FALSE(Dateisystem::GibStatus("", s));
    EXPECT_FALSE(Dateisystem::IstLesbareDatei(""));
}

TEST_F(DateisystemTest, TimesOfRegularFileOnly)
{
    Schreibe("datei", "x");
    const timespec zeiten[2] = {{1551794829, 0}, {1600000000, 0}}; // access, modification
    // Flag 0 follows the path; access time is set first, then modification time, both in whole
    // seconds.
    ASSERT_EQ(::utimensat(AT_FDCWD, Pfad("datei").c_str(), zeiten, 0), 0);

    Dateisystem::Zeiten z;
    ASSERT_TRUE(Dateisystem::GibZeiten(Pfad("datei"), z));
    EXPECT_EQ(z.llZugriff, 1551794829);
    EXPECT_EQ(z.llGeaendert, 1600000000);
    // Birth and status change are now; the older modification is earlier.
    EXPECT_EQ(z.llErstellt, 1600000000);

    ASSERT_EQ(::mkdir(Pfad("ordner").c_str(), 0755), 0);
    MacheSocket("sock");
    // Anything that is not a regular file fails, and every time field is zeroed, not left at its
    // previous value such as the preset 7.
    for (const char* name : {"ordner", "sock", "fehlt"})
    {
        z.llZugriff = 7;
        EXPECT_FALSE(Dateisystem::GibZeiten(Pfad(name), z)) << name;
        EXPECT_EQ(z.llZugriff, 0) << name;
        EXPECT_EQ(z.llErstellt, 0) << name;
        EXPECT_EQ(z.llGeaendert, 0) << name;
    }
}

TEST_F(DateisystemTest, CreationIgnoresAZeroModificationTime)
{
    Schreibe("datei", "x");
    const timespec zeiten[2] = {{1551794829, 0}, {0, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, Pfad("datei").c_str(), zeiten, 0), 0);
    // In the previous test the older modification time won over the present birth and change
    // times; here the zero modification time is passed over, so the result is a current time
    // rather than 0.
    Dateisystem::Zeiten z;
    ASSERT_TRUE(Dateisystem::GibZeiten(Pfad("datei"), z));
    EXPECT_EQ(z.llGeaendert, 0);
    EXPECT_GT(z.llErstellt, 1600000000); // made just now
}

TEST_F(DateisystemTest, ListsFolderWithDotEntries)
{
    Schreibe("b", "");
    Schreibe("a", "");
    ASSERT_EQ(::mkdir(Pfad("sub").c_str(), 0755), 0);
    std::vector<std::string> namen;
    ASSERT_TRUE(Dateisystem::ListeOrdner(ordner.Pfad(), namen));
    // The listing's order is not fixed, so it is sorted before comparing.
    std::sort(namen.begin(), namen.end());
    EXPECT_EQ(namen, (std::vector<std::string>{".", "..", "a", "b", "sub"}));

    // Seeded with a stale entry to show that a failed listing clears the output; missing folders,
    // plain files and the empty path all fail.
    namen.assign(1, "alt");
    EXPECT_FALSE(Dateisystem::ListeOrdner(Pfad("fehlt"), namen));
    EXPECT_TRUE(namen.empty());
    EXPECT_FALSE(Dateisystem::ListeOrdner(Pfad("a"), namen));
    EXPECT_FALSE(Dateisystem::ListeOrdner("", namen));
}

TEST_F(DateisystemTest, SearchMatchesWithoutCaseAndSorts)
{
    // The names mix case and include near misses: e.yp3x must not match *.yp3, while sub.yp3 is a
    // folder and is still returned.
    for (const char* name : {"b.yp3", "A.YP3", "c.Yp3", "d.lvl", "e.yp3x", "_x.yp3"})
        Schreibe(name, "");
    ASSERT_EQ(::mkdir(Pfad("sub.yp3").c_str(), 0755), 0);

    struct Fall
    {
        std::string muster;
        bool ok;
        std::vector<std::string> namen;
    };
    // Results are expected in byte order, so the dot entries, then A.YP3 and _x.yp3, come before
    // lowercase names; a pattern with no matches still succeeds with an empty list, while an empty
    // pattern, a missing folder or a file used as a folder fails.
    const Fall faelle[] = {
        {ordner / "*.yp3", true, {"A.YP3", "_x.yp3", "b.yp3", "c.Yp3", "sub.yp3"}},
        {ordner / "*.LVL", true, {"d.lvl"}},
        {ordner / "?.yp3", true, {"A.YP3", "b.yp3", "c.Yp3"}},
        {ordner / "*.dat", true, {}},
        {ordner / "*", true, {".", "..", "A.YP3", "_x.yp3", "b.yp3", "c.Yp3", "d.lvl", "e.yp3x", "sub.yp3"}},
        {ordner / "", false, {}},
        {ordner / "fehlt/*.yp3", false, {}},
        {ordner / "d.lvl/*", false, {}},
    };
    for (const Fall& f : faelle)
    {
        // Each case starts from a stale entry, so the expected list also proves the output is
        // replaced, not appended to.
        std::vector<std::string> namen{"alt"};
        EXPECT_EQ(Dateisystem::SucheMuster(f.muster, namen), f.ok) << f.muster;
        EXPECT_EQ(namen, f.namen) << f.muster;
    }
}

TEST_F(DateisystemTest, SearchWithoutFolderUsesCurrentFolder)
{
    Schreibe("eins.lvl", "");
    Schreibe("zwei.LVL", "");
    char alt[4096];
    ASSERT_NE(::getcwd(alt, sizeof(alt)), nullptr);
    // A pattern without a folder part is searched in the working folder; the old folder is
    // restored before any check can abort the test.
    ASSERT_EQ(::chdir(ordner.Pfad().c_str()), 0);
    std::vector<std::string> namen;
    bool ok = Dateisystem::SucheMuster("*.lvl", namen);
    ASSERT_EQ(::chdir(alt), 0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(namen, (std::vector<std::string>{"eins.lvl", "zwei.LVL"}));
}

// Files replaced as a whole: the target changes only on success, keeps its
// permission bits, and no temporary file is left either way.
TEST(DateisystemErsatzDateiTest, ReplacesTheTargetOnlyOnSuccess)
{
    TempOrdner ordner;
    const std::string ziel = ordner.Pfad() + "/spiel.sav";
    SchreibeDatei(ziel, "alt");
    ASSERT_EQ(::chmod(ziel.c_str(), 0640), 0);
    // Counts the folder's entries, so a leftover temporary file would raise the count.
    auto eintraege = [&]
    {
        std::vector<std::string> namen;
        Dateisystem::ListeOrdner(ordner.Pfad(), namen);
        return namen.size();
    };
    const std::size_t vorher = eintraege();

    // First a discarded write with ok false, then a committed one, both against the same target.
    for (const bool ok : {false, true})
    {
        SCOPED_TRACE(ok);
        std::string temp;
        std::FILE* datei = Dateisystem::OeffneErsatzDatei(ziel, temp);
        ASSERT_NE(datei, nullptr);
        // The temporary name must start with the target path plus a dot, which places it in the
        // same folder as the target.
        EXPECT_EQ(temp.rfind(ziel + ".", 0), 0u);
        ASSERT_EQ(std::fputs("neu", datei), 1);
        // With ok false the call reports false and the old content stays; with true the temporary
        // file replaces the target.
        EXPECT_EQ(Dateisystem::SchliesseErsatzDatei(datei, temp, ziel, ok), ok);
        EXPECT_EQ(DateiInhalt(ziel), ok ? "neu" : "alt");
        EXPECT_EQ(eintraege(), vorher) << "no temporary file is left";
    }
    struct stat st;
    ASSERT_EQ(::stat(ziel.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    std::string temp = "unveraendert";
    // Opening in a missing folder returns null and clears the temporary name; closing a null file
    // reports failure even when asked to commit.
    EXPECT_EQ(Dateisystem::OeffneErsatzDatei(ordner.Pfad() + "/fehlt/x.sav", temp), nullptr);
    EXPECT_TRUE(temp.empty());
    EXPECT_FALSE(Dateisystem::SchliesseErsatzDatei(nullptr, temp, ziel, true));
}

TEST(DateisystemLesendTest, OnlyRegularFilesWithTheirSize)
{
    TempOrdner ordner;
    const std::string datei = ordner.Pfad() + "/daten.bin";
    SchreibeDatei(datei, std::string(5, 'x'));
    const std::string pipe = ordner.Pfad() + "/rohr";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    // Preset to -1 so a successful open must write the size, and each failed open must set it to
    // 0.
    std::int64_t groesse = -1;
    std::FILE* f = Dateisystem::OeffneDateiLesend(datei, groesse);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(groesse, 5);
    std::fclose(f);
    // A folder, a FIFO and a missing path are all refused; only the regular file opens.
    for (const std::string& pfad : {ordner.Pfad(), pipe, ordner.Pfad() + "/fehlt"})
    {
        groesse = -1;
        EXPECT_EQ(Dateisystem::OeffneDateiLesend(pfad, groesse), nullptr) << pfad;
        EXPECT_EQ(groesse, 0);
    }
}

} // namespace
