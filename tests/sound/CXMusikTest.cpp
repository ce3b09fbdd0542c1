/*
 * Tests CXMusik, which builds a table of 37 note frequencies and, while being constructed, loads
 * one sample per note from Klang/_XTon, along with an A sound that plays at once and a Diingg
 * sound that does not. Noten writes one 4 s template and copies it under each note's file name,
 * built from TonName, the kind ("Klv" for piano, "Sin" for sine) and "1000.ogg". The tests check
 * which fallback each missing file leads to: a note without a piano file uses the sine A at a
 * raised pitch, a note with no file at all gets no sound, and a missing piano A loads nothing.
 */
#include "sound/CXMusik.h"

#include "foundation/CXBinOStream.h"
#include "support/KlangDateien.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Note samples last 4 s (long enough to still play when a busy machine
// checks them), the sine A 300 ms, so a buffer's length tells which file it
// holds.
constexpr int klNoteMs = 4000;
constexpr int klSinusAMs = 300;

class CXMusikTest : public ::testing::Test
{
protected:
    TempOrdner ordner{true};

    // Writes the note files of the given kind ("Klv" or "Sin") except the
    // notes listed in ohne.
    void Noten(const char* art, std::vector<int> ohne = {})
    {
        // The template is written once in the temporary folder and then copied, so a second call,
        // for example for "Sin" after "Klv", reuses it. Overwriting lets a test write the same
        // file again.
        std::filesystem::create_directories("Klang/_XTon");
        const std::string vorlage = ordner.Pfad() + "/note.ogg";
        if (!std::filesystem::exists(vorlage))
        {
            ASSERT_TRUE(SchreibeTonDatei(vorlage, klNoteMs));
        }
        for (int n = 0; n < CXMusik::klAnzahlToene; ++n)
            if (std::find(ohne.begin(), ohne.end(), n) == ohne.end())
                std::filesystem::copy_file(vorlage, Pfad(n, art), std::filesystem::copy_options::overwrite_existing);
    }

    void SinusA() { ASSERT_TRUE(SchreibeTonDatei("Klang/_XTon/ASin1000.ogg", klSinusAMs)); }

    static std::string Pfad(int n, const char* art)
    {
        // For example note 4 with "Klv" gives "Klang/_XTon/CisKlv1000.ogg".
        return "Klang/_XTon/" + CXMusik::TonName(n).Std() + art + "1000.ogg";
    }

    static std::vector<const sf::SoundBuffer*> PufferListe(const CXMusik& m)
    {
        // Copied into vectors so a test can look up a buffer or sound by note number.
        return {m.Puffer.begin(), m.Puffer.end()};
    }
    static std::vector<const sf::Sound*> KlangListe(const CXMusik& m) { return {m.Klaenge.begin(), m.Klaenge.end()}; }
    static int Millisekunden(const sf::SoundBuffer* p) { return static_cast<int>(p->getDuration().asMilliseconds()); }
};
} // namespace

TEST(CXMusikNamenTest, NoteNamesAndFrequencies)
{
    const struct
    {
        int n;
        const char* name;
    } faelle[] = {{0, "A"},   {1, "Bb"},    {4, "Cis"}, {11, "Gis"}, {12, "A2"}, {13, "Bb2"},
                  {27, "C3"}, {35, "Gis3"}, {36, "A4"}, {37, ""},    {-1, ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(CXMusik::TonName(f.n), f.name) << f.n;

    TempOrdner ordner(true);
    CXMusik m; // no note folder: only the table
    ASSERT_EQ(m.TonTabelle.size(), 37u);
    // Entry n is 880 * 2^(n/12): 12 gives 1760 and 36 gives 7040, with one doubling per octave.
    EXPECT_EQ(m.TonTabelle[0], 880.0f);
    EXPECT_EQ(m.TonTabelle[12], 1760.0f);
    EXPECT_EQ(m.TonTabelle[24], 3520.0f);
    EXPECT_EQ(m.TonTabelle[36], 7040.0f);
    EXPECT_EQ(m.TonTabelle[13], static_cast<float>(880.0 * std::pow(2.0, 13 / 12.0)));
}

TEST_F(CXMusikTest, AllPianoNotesLoadAndTheFirstASounds)
{
    Noten("Klv");
    ASSERT_TRUE(SchreibeTonDatei("Klang/_XTon/Diingg1.ogg", 100));
    CXMusik m;
    EXPECT_EQ(m.sKlassenName, "CXMusik");
    EXPECT_EQ(m.bToeneBereit, 1);
    EXPECT_EQ(m.bKlavier, 1);
    EXPECT_EQ(m.bSinus, 0);
    // The A sound starts as soon as the object is built, while the Diingg sound only gets its
    // buffer.
    EXPECT_EQ(m.KlangA.getStatus(), sf::Sound::Playing);
    EXPECT_EQ(m.KlangA.getBuffer(), &m.PufferA);
    EXPECT_EQ(m.KlangDiingg.getBuffer(), &m.PufferDiingg);
    EXPECT_NE(m.KlangDiingg.getStatus(), sf::Sound::Playing);
    ASSERT_EQ(m.Puffer.size(), 37u);
    ASSERT_EQ(m.Klaenge.size(), 37u);
    const auto puffer = PufferListe(m);
    const auto klaenge = KlangListe(m);
    for (std::size_t n = 0; n < 37; ++n)
    {
        EXPECT_EQ(klaenge[n]->getBuffer(), puffer[n]) << n;
        EXPECT_FLOAT_EQ(klaenge[n]->getPitch(), 1.0f) << n;
        EXPECT_NE(klaenge[n]->getStatus(), sf::Sound::Playing) << n;
    }
    // Notes are not named entries.
    EXPECT_EQ(m.pEintraege->GetCount(), 0);
}

TEST_F(CXMusikTest, MissingNoteSoundsAsTheRaisedSineA)
{
    Noten("Klv", {13});
    SinusA();
    CXMusik m;
    ASSERT_EQ(m.Klaenge.size(), 37u);
    const auto puffer = PufferListe(m);
    const auto klaenge = KlangListe(m);
    EXPECT_EQ(Millisekunden(puffer[13]), klSinusAMs);
    // Note 13 has no piano file, so it uses the 300 ms sine A raised by TonTabelle[13] /
    // TonTabelle[0] = 2^(13/12) ≈ 2.1189. The notes next to it keep pitch 1.
    EXPECT_NEAR(klaenge[13]->getPitch(), 2.1189, 1e-4);
    EXPECT_EQ(Millisekunden(puffer[12]), klNoteMs);
    EXPECT_FLOAT_EQ(klaenge[12]->getPitch(), 1.0f);
    EXPECT_FLOAT_EQ(klaenge[14]->getPitch(), 1.0f);
}

TEST_F(CXMusikTest, NoteWithoutAnyFileShiftsTheLaterSounds)
{
    Noten("Klv", {5});
    CXMusik m;
    EXPECT_EQ(m.Puffer.size(), 37u);
    ASSERT_EQ(m.Klaenge.size(), 36u);
    const auto puffer = PufferListe(m);
    const auto klaenge = KlangListe(m);
    // Without the sine A, note 5 keeps an empty buffer and gets no sound. There are 36 sounds, and
    // the one at position 5 is bound to note 6's buffer.
    EXPECT_EQ(puffer[5]->getSampleCount(), 0u);
    EXPECT_EQ(klaenge[5]->getBuffer(), puffer[6]);
}

TEST_F(CXMusikTest, MissingPianoAMeansNoNotesEvenWithSineFiles)
{
    // The piano A (note 0) is missing, so nothing at all loads, not even the full set of sine
    // files, and nothing is written to stderr.
    Noten("Klv", {0});
    Noten("Sin");
    testing::internal::CaptureStderr();
    CXMusik m;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(m.bToeneBereit, 0);
    EXPECT_TRUE(m.Puffer.empty());
    EXPECT_TRUE(m.Klaenge.empty());
    EXPECT_EQ(m.KlangA.getBuffer(), nullptr);
    EXPECT_EQ(m.KlangDiingg.getBuffer(), nullptr);
}

TEST_F(CXMusikTest, OtherInstrumentNamesSelectTheSineSamples)
{
    Noten("Sin");
    CXMusik m; // piano files missing: nothing loads
    EXPECT_EQ(m.bToeneBereit, 0);
    // After construction loaded nothing, these three calls, in this order, load the notes again;
    // each of these instrument names selects the sine samples.
    for (const char* name : {"klavier", "Sinus", ""})
    {
        CXMusik s;
        s.GibAllesFrei();
        s.BaueTonTabelle();
        s.LadeToene(name);
        EXPECT_EQ(s.bKlavier, 0) << name;
        EXPECT_EQ(s.bSinus, 1) << name;
        EXPECT_EQ(s.bToeneBereit, 1) << name;
        EXPECT_EQ(s.Klaenge.size(), 37u) << name;
    }
}

TEST_F(CXMusikTest, WritesTheEmptyManagerRecord)
{
    Noten("Klv");
    CXMusik m;
    CXMemoryS s;
    // Notes are not named entries, so the record holds only the count 0.
    m.Schreibe(s);
    EXPECT_EQ(s.Bytes(), std::string(4, '\0'));
}
