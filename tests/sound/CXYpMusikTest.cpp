/*
 * Tests the music set against generated tone files: each test writes the pieces it needs under
 * Klang/_XMusik, builds a CXYpMusik, then checks what loads, what plays and how the queue hands
 * one piece to the next. Playing state is read straight from each entry's sound status. Folge
 * stands in for a piece ending by stopping its sound before one queue step, so order checks need
 * no waiting.
 */
#include "sound/CXYpMusik.h"

#include "support/KlangDateien.h"
#include "support/TempOrdner.h"

#include <SFML/Audio/Sound.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
class CXYpMusikTest : public ::testing::Test
{
protected:
    TempOrdner ordner{true};

    // ASSERT_TRUE in a helper returns only from the helper, so the test goes on even when the
    // files could not be written.
    void Stuecke(std::initializer_list<std::string> namen) { ASSERT_TRUE(LegeTonDateienAn("Klang/_XMusik", namen)); }

    // The pieces that are playing, in name order.
    static std::vector<std::string> Spielende(const CXYpMusik& musik)
    {
        std::vector<std::string> namen;
        // Entries are held as base pointers and cast to CXKlangEintrag to reach the sound; only
        // those whose sound reports Playing are kept.
        for (const auto& [name, p] : *musik.pEintraege)
            if (static_cast<CXKlangEintrag*>(p)->pKlang->getStatus() == sf::Sound::Playing)
                namen.push_back(name.Std());
        return namen;
    }

    // Starts a piece, then lets each playing piece end and runs one queue
    // step: the order in which the pieces sound.
    static std::vector<std::string> Folge(CXYpMusik& musik, const char* start, int anzahl)
    {
        std::vector<std::string> folge;
        musik.SpieleMusik(start);
        for (int i = 0; i < anzahl; ++i)
        {
            const std::vector<std::string> jetzt = Spielende(musik);
            // Exactly one piece must sound at each step; none or two means the queue lost or
            // doubled one, and the loop stops there rather than piling up failures.
            if (jetzt.size() != 1)
            {
                ADD_FAILURE() << "step " << i << ": " << jetzt.size() << " pieces playing";
                break;
            }
            // Drops the ten letters "LeierMusik", so "LeierMusik21" becomes "21".
            folge.push_back(jetzt.front().substr(10));
            // Stopping the sound makes it look finished, so the next queue step starts the
            // following piece.
            musik.Eintrag(jetzt.front().c_str())->pKlang->stop();
            musik.SchrittWarteschlange();
        }
        return folge;
    }
};

const std::initializer_list<std::string> kAlle = {"LeierMusik05", "LeierMusik08", "LeierMusik19", "LeierMusik21"};
} // namespace

TEST_F(CXYpMusikTest, LoadsTheFourPiecesSilently)
{
    Stuecke(kAlle);
    CXYpMusik musik;
    EXPECT_EQ(musik.sKlassenName, "CXYpMusik");
    EXPECT_EQ(musik.sOrdner, "/_XMusik");
    EXPECT_EQ(musik.bAllesGeladen, 1);
    EXPECT_EQ(musik.pEintraege->GetCount(), 4);
    EXPECT_EQ(musik.pWarteschlange, nullptr);
    EXPECT_TRUE(Spielende(musik).empty());
}

TEST_F(CXYpMusikTest, PiecesFollowInTheQueueOrder)
{
    Stuecke(kAlle);
    CXYpMusik ab21;
    // Whatever the start, 08 follows it, and then the pieces cycle 19, 21, 05, 08 with period
    // four.
    EXPECT_EQ(Folge(ab21, "LeierMusik21", 9),
              (std::vector<std::string>{"21", "08", "19", "21", "05", "08", "19", "21", "05"}));
    CXYpMusik ab19;
    EXPECT_EQ(Folge(ab19, "LeierMusik19", 6), (std::vector<std::string>{"19", "08", "19", "21", "05", "08"}));
}

TEST_F(CXYpMusikTest, MissingPieceIsSkippedAndNeverPlays)
{
    Stuecke({"LeierMusik05", "LeierMusik19", "LeierMusik21"});
    CXYpMusik musik;
    EXPECT_EQ(musik.pEintraege->GetCount(), 3);
    // One missing file clears bAllesGeladen, and the set is then not active.
    EXPECT_EQ(musik.bAllesGeladen, 0);
    EXPECT_FALSE(musik.IstAktiv());
    // A name with no entry starts nothing and creates no queue.
    musik.SpieleMusik("LeierMusik08");
    EXPECT_TRUE(Spielende(musik).empty());
    EXPECT_EQ(musik.pWarteschlange, nullptr);
    // With 08 missing, the cycle runs 21, 19, 21, 05 and skips the absent piece.
    EXPECT_EQ(Folge(musik, "LeierMusik21", 7), (std::vector<std::string>{"21", "19", "21", "05", "19", "21", "05"}));
}

TEST_F(CXYpMusikTest, WithoutTheProbeFileTheSetStaysEmptyAndQuiet)
{
    // Only LeierMusik05 is left out, yet nothing loads at all, not three of four.
    Stuecke({"LeierMusik08", "LeierMusik19", "LeierMusik21"});
    // Both streams are captured to show that the empty set prints nothing.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    CXYpMusik musik;
    musik.SpieleMusik("LeierMusik21");
    musik.SchrittWarteschlange();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(musik.pEintraege->GetCount(), 0);
    EXPECT_TRUE(musik.pNamen->empty());
    EXPECT_EQ(musik.bAllesGeladen, 0);
    EXPECT_TRUE(musik.Puffer.empty());
}

TEST_F(CXYpMusikTest, EmptyNameStopsEverythingButKeepsTheQueue)
{
    Stuecke(kAlle);
    CXYpMusik musik;
    musik.SpieleMusik("LeierMusik21");
    musik.Spiele("LeierMusik05", true);
    // Two entries are marked active, so the empty name has more than one to clear.
    musik.Eintrag("LeierMusik05")->bAktiv = 1;
    musik.SpieleMusik("");
    EXPECT_TRUE(Spielende(musik).empty());
    for (const auto& [name, p] : *musik.pEintraege)
        EXPECT_EQ(static_cast<CXKlangEintrag*>(p)->bAktiv, 0) << name.Std();
    EXPECT_EQ(musik.pWarteschlange->GetCount(), 1);
    // Nothing is active, so the queue does not start anything again.
    musik.SchrittWarteschlange();
    EXPECT_TRUE(Spielende(musik).empty());
}

TEST_F(CXYpMusikTest, UnknownNameDoesNotStopThePlayingPiece)
{
    Stuecke(kAlle);
    CXYpMusik musik;
    musik.SpieleMusik("LeierMusik19");
    musik.SpieleMusik("Marsch");
    EXPECT_EQ(Spielende(musik), (std::vector<std::string>{"LeierMusik19"}));
    EXPECT_EQ(musik.Eintrag("LeierMusik19")->bAktiv, 1);
}

TEST_F(CXYpMusikTest, SamePieceTwiceIsQueuedOnce)
{
    Stuecke(kAlle);
    CXYpMusik musik;
    musik.SpieleMusik("LeierMusik05");
    musik.SpieleMusik("LeierMusik05");
    EXPECT_EQ(musik.pWarteschlange->GetCount(), 1);
    EXPECT_EQ(musik.pWarteschlange->Lookup("LeierMusik05"), musik.Eintrag("LeierMusik05"));
    EXPECT_EQ(Spielende(musik), (std::vector<std::string>{"LeierMusik05"}));
}

TEST_F(CXYpMusikTest, SwitchedOffWhenBuiltWhileEffectsAreOff)
{
    Stuecke(kAlle);
    // The switch is read when the set is built; the old value is put back at once so later tests
    // see it unchanged.
    const std::uint8_t alt = gbKrachErlaubt;
    gbKrachErlaubt = 0;
    CXYpMusik aus;
    gbKrachErlaubt = 1;
    CXYpMusik an;
    gbKrachErlaubt = alt;
    EXPECT_FALSE(aus.IstAktiv());
    EXPECT_TRUE(an.IstAktiv());
    // Playing by name does not look at the switch.
    aus.SpieleMusik("LeierMusik21");
    EXPECT_EQ(Spielende(aus), (std::vector<std::string>{"LeierMusik21"}));
}
