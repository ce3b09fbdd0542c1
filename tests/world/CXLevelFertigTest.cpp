/*
 * Tests the list of level-end conditions held by the active field of a freshly built world.
 * PruefeFertig is called once per step and returns true only on the last step of the end
 * countdown. That countdown starts once a condition, a forced result or the time limit ends the
 * level, and it stands still while the game is paused. Conditions are checked newest first: ending
 * kinds stop the walk, while bonus and peace kinds act and let it go on. A counting stream checks
 * that reading the list's record fails quickly on bad counts instead of looping.
 */
#include "world/store/CXLevelFertig.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "navigation/CXUbsFenster.h"
#include "profile/CXSpieler.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
// Each test gets a new world with its messages cleared, so message counts are exact. The world is
// unpaused with 100 time units left, so running out of time does not end a level unless a test
// says so.
struct CXLevelFertigTest : ::testing::Test
{
    std::unique_ptr<CXYphorinWelt> welt;
    CXLevelFertig* liste = nullptr;

    void SetUp() override
    {
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(800, 600));
        welt->pInfo->LoescheMeldungen();
        welt->bPause = 0;
        welt->lRestZeit = 100;
        // The active field's condition list is reset so that only the conditions a test adds are
        // checked.
        liste = welt->pAktivesFeld->pLevelFertig;
        ASSERT_NE(liste, nullptr);
        // The opening scene's own conditions are not what these tests look at.
        liste->SetzeZurueck();
    }
};
}

// With no conditions and time left, repeated checks never end the level.
TEST_F(CXLevelFertigTest, NothingEndsARunningDemoLevel)
{
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->bFertig, 0);
}

// With no player, even a forced loss is not applied and the list stays unfinished.
TEST_F(CXLevelFertigTest, WithoutPlayerNothingIsChecked)
{
    delete welt->pSpieler;
    welt->pSpieler = nullptr;
    liste->lErzwungen = -1;
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->bFertig, 0);
}

TEST_F(CXLevelFertigTest, DemoLevelCountsDownBeforeItEnds)
{
    welt->lRestZeit = 3;
    // Latch 31 is set so that the kind-31 condition holds. Without it, that kind never ends a
    // level (see the condition-kind table below).
    liste->bSperre[31] = 1;
    liste->FuegeBedingungHinzu(31);
    // Ended: countdown min(R + 1, 75) = 4, then 3 more unpaused checks.
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->bFertig, 1);
    EXPECT_EQ(liste->bGewonnen, 1);
    EXPECT_EQ(liste->lEndeZaehler, 4);
    EXPECT_FALSE(liste->PruefeFertig(true)); // paused: stands still
    EXPECT_EQ(liste->lEndeZaehler, 4);
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_FALSE(liste->PruefeFertig(false));
    // The third unpaused check after the ending one returns true and leaves the counter at 0.
    EXPECT_TRUE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->lEndeZaehler, 0);
}

// A game level with no time left is lost on the first check. That check starts the full 75-step
// countdown, shows the end picture and posts six messages. The next 73 checks say no, the 74th
// says yes with the counter at 1, and the counter stays there afterwards.
TEST_F(CXLevelFertigTest, GameLevelWithoutTimeIsLostWithMessages)
{
    welt->lLevel = 3;
    welt->lRestZeit = 0;
    welt->pSpieler->lLetztePunkte = 0;
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->bFertig, 1);
    EXPECT_EQ(liste->bGewonnen, 0);
    EXPECT_EQ(liste->lEndeZaehler, 75);
    EXPECT_EQ(welt->bEndeBild, 1);
    EXPECT_EQ(welt->pInfo->lstMeldungen.size(), 6u);
    // A lost level records nothing in the profile.
    EXPECT_EQ(welt->pSpieler->aLevel[3].lMal, 0);
    EXPECT_EQ(welt->pAktivesFeld->sLevelEndeText, "Ende_YphorinLevel.png|200,200,200,60,192,192,192");
    for (int i = 0; i < 73; ++i)
        ASSERT_FALSE(liste->PruefeFertig(false)) << i;
    EXPECT_TRUE(liste->PruefeFertig(false));
    // The countdown stays at 1: later checks of the same list say no.
    EXPECT_FALSE(liste->PruefeFertig(false));
}

// A forced win starts the 75-step countdown, and one more check brings it to 74. Command 15 then
// shortens whatever is left to 25.
TEST_F(CXLevelFertigTest, Command15CutsTheEndCountdownTo25AndIsConsumed)
{
    ASSERT_NE(welt->pBefehle, nullptr);
    welt->lLevel = 3;
    welt->pSpieler->lLetztePunkte = 10;
    liste->lErzwungen = 1;
    EXPECT_FALSE(liste->PruefeFertig(false));
    ASSERT_EQ(liste->lEndeZaehler, 75);
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->lEndeZaehler, 74);

    // While paused the command stays pending and the countdown stands.
    welt->pBefehle->SetzeZustand(15, 2);
    EXPECT_FALSE(liste->PruefeFertig(true));
    EXPECT_EQ(liste->lEndeZaehler, 74);
    EXPECT_EQ(welt->pBefehle->GibZustand(15), 2);

    // The unpaused check sets the counter to 25 and sets command 15 back to 0. After that, 23
    // checks say no and the 24th says yes.
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->lEndeZaehler, 25);
    EXPECT_EQ(welt->pBefehle->GibZustand(15), 0);
    for (int i = 0; i < 23; ++i)
        ASSERT_FALSE(liste->PruefeFertig(false)) << i;
    EXPECT_TRUE(liste->PruefeFertig(false));

    // Below 25 the command does not lengthen the countdown.
    liste->SetzeZurueck();
    liste->lErzwungen = 1;
    // This first check only starts the countdown. The counter is then forced below 25 to show that
    // command 15 is consumed without raising it.
    liste->PruefeFertig(false);
    liste->lEndeZaehler = 10;
    welt->pBefehle->SetzeZustand(15, 1);
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(liste->lEndeZaehler, 9);
    EXPECT_EQ(welt->pBefehle->GibZustand(15), 0);
}

// A forced result of 1 takes the outcome from store flag 4: the level is won when the flag is set
// and lost when it is clear. Each pass resets the list first, so both passes reach the ending
// check.
TEST_F(CXLevelFertigTest, ForcedEndTakesTheStoreSuccessFlag)
{
    welt->lLevel = 2;
    welt->pSpieler->lLetztePunkte = 10;
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->pObjekte, nullptr);
    for (std::uint8_t flag : {std::uint8_t{1}, std::uint8_t{0}})
    {
        liste->SetzeZurueck();
        area->pObjekte->bEreignis[4] = flag;
        liste->lErzwungen = 1;
        EXPECT_FALSE(liste->PruefeFertig(false));
        EXPECT_EQ(liste->bFertig, 1);
        EXPECT_EQ(liste->bGewonnen, flag);
    }
    // Only the won end was booked, with the last score as the level's best.
    EXPECT_EQ(welt->pSpieler->aLevel[2].lMal, 1);
    EXPECT_EQ(welt->pSpieler->aLevel[2].lBester, 10);
    // A negative forced result is a loss whatever the flag says.
    liste->SetzeZurueck();
    area->pObjekte->bEreignis[4] = 1;
    liste->lErzwungen = -1;
    liste->PruefeFertig(false);
    EXPECT_EQ(liste->bGewonnen, 0);
}

// Reset clears the forced result, the latches, the countdown and the finished flag. It also swaps
// in a new, empty condition list and keeps the active field as the owner.
TEST_F(CXLevelFertigTest, ResetGivesANewList)
{
    liste->lErzwungen = -1;
    liste->bSperre[5] = 1;
    liste->lEndeZaehler = 1;
    liste->bFertig = 1;
    liste->FuegeBedingungHinzu(4);
    liste->SetzeZurueck();
    EXPECT_EQ(liste->lErzwungen, 0);
    EXPECT_EQ(liste->bSperre[5], 0);
    EXPECT_EQ(liste->lEndeZaehler, 0);
    EXPECT_EQ(liste->bFertig, 0);
    ASSERT_NE(liste->pBedingungen, nullptr);
    EXPECT_TRUE(liste->pBedingungen->empty());
    EXPECT_EQ(liste->pBesitzer, welt->pAktivesFeld);
}

namespace
{
// A reading stream over bytes in memory that counts its transfers; a read
// that runs away is stopped by an exception instead of looping for minutes.
class ZaehlStream : public CXBinOStream
{
public:
    // Cap on transfers: any read needing more than this many is treated as runaway.
    static constexpr long klGrenze = 10000;

    explicit ZaehlStream(std::string bytes) : ein(std::move(bytes)) {}

    // Every transfer counts against the cap before it is passed to the memory stream, so a read
    // that loops ends in an exception the test can catch.
    void Transfer(void* data, std::int64_t count) override
    {
        if (++lTransfers > klGrenze)
            throw std::runtime_error("runaway read");
        ein.Transfer(data, count);
    }
    bool IsOpen() override { return ein.IsOpen(); }
    bool Failed() override { return ein.Failed(); }
    std::int64_t BytesLeft() override { return ein.BytesLeft(); }
    void SetFailed() override { ein.SetFailed(); }

    long lTransfers = 0;

private:
    CXMemoryL ein;
};

// Bytes of one int as CXMemoryS writes it, used to build records by hand.
std::string Int(std::int32_t v)
{
    CXMemoryS ms;
    ms.PutInt(v);
    return ms.Bytes();
}

// String as it appears in a record: its length as an int, then its characters.
std::string Str(const std::string& s) { return Int(static_cast<std::int32_t>(s.size())) + s; }
}

// A latch count of INT_MAX far exceeds the bytes present. Read directly or as the first owned
// object of a field, play field or area record, the list must fail the stream without throwing and
// well within the transfer cap.
TEST(CXLevelFertigArchivTest, LatchCountBeyondTheStreamFailsAtOnce)
{
    // The list's record begins with its latch count; the field, play field
    // and area records hold the list as their first owned object.
    const std::string zuViele = Int(INT_MAX);
    // The object form is a 1, the class name and then the list's own record, as in the
    // command-list records.
    const std::string alsObjekt = Int(1) + Str("CXLevelFertig") + zuViele;
    struct Fall
    {
        const char* name;
        std::string bytes;
        std::function<void(CXBinOStream&)> lies;
    };
    const Fall faelle[] = {
        {"level list", zuViele, [](CXBinOStream& ar) { CXLevelFertig().Lies(ar); }},
        {"field", alsObjekt, [](CXBinOStream& ar) { CXYphorinFeld().Lies(ar); }},
        {"play field", alsObjekt, [](CXBinOStream& ar) { CXYphorinSpielFeld().Lies(ar); }},
        {"area", alsObjekt, [](CXBinOStream& ar) { CXYphorinArea().Lies(ar); }},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        ZaehlStream ar(f.bytes);
        EXPECT_NO_THROW(f.lies(ar));
        EXPECT_TRUE(ar.Failed());
        EXPECT_LT(ar.lTransfers, ZaehlStream::klGrenze);
    }
}

TEST(CXLevelFertigArchivTest, LatchesThatFitAreRead)
{
    // 70 latches: the first 62 are kept, the rest are read past.
    std::string sperren(70, '\0');
    sperren[0] = 1;
    sperren[61] = 2;
    sperren[69] = 3;
    // The record is the latch count and 70 latch bytes, then 0 conditions, two flag bytes and four
    // ints. Latch 69 lies past the 62 kept, and no bytes left over shows that the extra 8 were
    // still consumed.
    const std::string bytes = Int(70) + sperren + Int(0) + std::string(2, '\1') + Int(-3) + Int(4) + Int(5) + Int(6);
    ZaehlStream ar(bytes);
    CXLevelFertig liste;
    liste.Lies(ar);
    EXPECT_FALSE(ar.Failed());
    EXPECT_EQ(ar.BytesLeft(), 0);
    EXPECT_EQ(liste.bSperre[0], 1);
    EXPECT_EQ(liste.bSperre[61], 2);
    // Of the four ints, the first is the forced result and the last is the countdown.
    EXPECT_EQ(liste.lErzwungen, -3);
    EXPECT_EQ(liste.lEndeZaehler, 6);
}

TEST_F(CXLevelFertigTest, ClearingTheAnswerFlagSetsLatch31)
{
    // Setting the player's answer flag leaves latch 31 alone, while clearing it sets latch 31.
    welt->pSpieler->SetzeAntwortFlag(true);
    EXPECT_EQ(liste->bSperre[31], 0);
    welt->pSpieler->SetzeAntwortFlag(false);
    EXPECT_EQ(liste->bSperre[31], 1);
}

namespace
{
// One condition kind with the store state that makes it hold (or not).
struct ArtFall
{
    // Condition kind and the value given to FuegeBedingungHinzu.
    int lArt;
    int lWert;
    // Puts the store into the state under test.
    std::function<void(CXYphorinAreaObj&)> setze;
    // Whether one check should end the level, and whether as a win.
    bool bEndet;
    bool bGewonnen;
};
}

TEST_F(CXLevelFertigTest, EachConditionKindReadsItsCountOrFlag)
{
    // Flag numbers are 1-based: flagge(6) sets bEreignis[5].
    auto flagge = [](int n) { return [n](CXYphorinAreaObj& o) { o.bEreignis[n - 1] = 1; }; };
    auto nichts = [](CXYphorinAreaObj&) {};
    const std::vector<ArtFall> faelle = {
        {1, 0, [](CXYphorinAreaObj& o) { o.lAnzahlLebendig = 0; }, true, true},
        {1, 0, [](CXYphorinAreaObj& o) { o.lAnzahlLebendig = 1; }, false, false},
        {3, 0, [](CXYphorinAreaObj& o) { o.lAnzahlMbl = 0; }, true, true},
        {4, 0, [](CXYphorinAreaObj& o) { o.lAnzahlAsteroiden = 2; }, false, false},
        {7, 0, [](CXYphorinAreaObj& o) { o.lAnzahlMegaGrav = 0; }, true, true},
        {13, 0, [](CXYphorinAreaObj& o) { o.lGezeichnetMegaGrav = 0; }, true, true},
        {14, 0, nichts, true, true},
        {15, 3, [](CXYphorinAreaObj& o) { o.lAnzahlLebendig = 40, o.lAnzahlKug = 38; }, true, true},
        {15, 2, [](CXYphorinAreaObj& o) { o.lAnzahlLebendig = 40, o.lAnzahlKug = 38; }, false, false},
        {19, 3, [](CXYphorinAreaObj& o) { o.lAnzahlAsteroiden = 3; }, false, false},
        {19, 3, [](CXYphorinAreaObj& o) { o.lAnzahlAsteroiden = 2; }, true, true},
        // The overview window ends the level once it is hidden; without one
        // the condition never holds.
        {21, 0, nichts, false, false},
        {21, 0, [](CXYphorinAreaObj& o) { o.pBesitzer->ErzeugeUebersicht(); }, false, false},
        {21, 0,
         [](CXYphorinAreaObj& o)
         {
             o.pBesitzer->ErzeugeUebersicht();
             o.pBesitzer->pUebersicht->bSichtbar = 0;
         },
         true, true},
        {22, 0, flagge(6), true, true},
        {28, 0, flagge(12), true, true},
        {28, 0, flagge(11), false, false},
        {31, 0, nichts, false, false},
        {32, 0, flagge(13), true, true},
        {34, 0, flagge(16), true, false},
        {35, 0, flagge(19), true, false},
        {37, 0, flagge(17), true, false},
        {42, 0, flagge(22), true, false},
        {43, 0, flagge(25), true, false},
        {44, 0, flagge(26), true, false},
        {49, 0, flagge(31), true, false},
        {49, 0, flagge(30), false, false},
        {50, 0, [](CXYphorinAreaObj& o) { o.lEreignisZaehler[8] = 1; }, true, true},
        {52, 0, [](CXYphorinAreaObj& o) { o.lEreignisZaehler[4] = 2; }, true, false},
        {54, 0, [](CXYphorinAreaObj& o) { o.lFortschritt[0] = 100; }, true, true},
        {56, 0, [](CXYphorinAreaObj& o) { o.lFortschritt[0] = 100; }, false, false},
        {57, 0, [](CXYphorinAreaObj& o) { o.lFortschritt[1] = 50; }, true, true},
        {58, 0, flagge(32), true, false},
        {59, 0, nichts, false, false},
        {62, 0, flagge(15), true, true},
    };
    for (const ArtFall& f : faelle)
    {
        SCOPED_TRACE(::testing::Message() << "kind " << f.lArt << " value " << f.lWert);
        // Each case builds a fresh world so that no store state or condition from a previous case
        // carries over.
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(800, 600));
        welt->bPause = 0;
        welt->lRestZeit = 100;
        welt->lLevel = 3;
        liste = welt->pAktivesFeld->pLevelFertig;
        liste->SetzeZurueck();
        auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        ASSERT_NE(area, nullptr);
        CXYphorinAreaObj& o = *area->pObjekte;
        // A busy level: nothing counts as gone unless the case says so.
        o.lAnzahlLebendig = o.lAnzahlGrv = o.lAnzahlMbl = o.lAnzahlAsteroiden = 5;
        o.lAnzahlPlaneten = o.lAnzahlGravitatoren = o.lAnzahlMegaGrav = o.lAnzahlGezeichnet = 5;
        o.lGezeichnetAsteroiden = o.lGezeichnetPlaneten = o.lGezeichnetGravitatoren = o.lGezeichnetMegaGrav = 5;
        o.lZaehlReserve[1] = 0;
        f.setze(o);
        // The condition is added after the store state, and one unpaused check decides the case.
        liste->FuegeBedingungHinzu(f.lArt, f.lWert);
        EXPECT_FALSE(liste->PruefeFertig(false));
        EXPECT_EQ(liste->bFertig, f.bEndet ? 1 : 0);
        EXPECT_EQ(liste->bGewonnen, f.bGewonnen ? 1 : 0);
    }
}

// Conditions are checked newest first. Bonus kinds change the player's bonus and the walk goes on;
// the first ending kind stops it.
TEST_F(CXLevelFertigTest, FrontConditionDecidesAndBonusKindsGoOn)
{
    welt->lLevel = 3;
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    CXYphorinAreaObj& o = *area->pObjekte;
    o.lAnzahlLebendig = 0; // kind 1 holds
    o.bEreignis[15] = 1; // kind 34 holds (lost)
    o.bEreignis[10] = 1; // kind 29: bonus - 100
    o.lEreignisZaehler[8] = 3; // kind 51: bonus + 150, counter cleared
    const int vorher = welt->pSpieler->lBonus;
    liste->FuegeBedingungHinzu(1);
    liste->FuegeBedingungHinzu(34);
    liste->FuegeBedingungHinzu(50);
    liste->FuegeBedingungHinzu(51);
    liste->FuegeBedingungHinzu(29);
    // Walk: 29 (bonus), 51 (bonus, clears counter), 50 (no longer holds),
    // 34 (lost) stops before 1.
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(welt->pSpieler->lBonus, vorher - 100 + 150);
    EXPECT_EQ(o.lEreignisZaehler[8], 0);
    EXPECT_EQ(liste->bFertig, 1);
    EXPECT_EQ(liste->bGewonnen, 0);
}

// Peace kinds 60 and 61 act only once the world tick is above 1. At tick 1 the changed-contact
// flag does not lift peace, and at tick 2 it does.
TEST_F(CXLevelFertigTest, PeaceKindsNeedTheWorldTickAboveOne)
{
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    CXYphorinAreaObj& o = *area->pObjekte;
    liste->FuegeBedingung60Hinzu();
    liste->FuegeBedingung61Hinzu();
    area->bFrieden = 1;
    area->lNeutrale = 4;
    o.bEreignis[5] = 1; // flag 6: contact changed
    welt->lWeltTakt = 1;
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(area->bFrieden, 1);
    welt->lWeltTakt = 2;
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(area->bFrieden, 0);
    // Flag 27 (a ship lost): peace again and no neutral party; kind 61 is
    // tested first as the newest condition.
    o.bEreignis[26] = 1;
    // With flags 6 and 27 set, kind 61 restores peace and clears the neutral count, and kind 60
    // then lifts peace again. Once flag 6 is cleared, peace stays. Neither kind ends the level.
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(area->bFrieden, 0); // 61 set it, then 60 lifted it again
    EXPECT_EQ(area->lNeutrale, 0);
    o.bEreignis[5] = 0;
    EXPECT_FALSE(liste->PruefeFertig(false));
    EXPECT_EQ(area->bFrieden, 1);
    EXPECT_EQ(liste->bFertig, 0);
}

// A target of 50 adds kind 57 with a fill target of 50, and 70 adds kind 55 with a fill target of
// 100. Once the condition list is deleted, the adder adds nothing and leaves the fill target as it
// was.
TEST_F(CXLevelFertigTest, PercentAdderSetsKindAndFillTarget)
{
    liste->FuegeProzentBedingungHinzu(50);
    EXPECT_EQ(liste->pBedingungen->front()->lArt, 57);
    EXPECT_EQ(liste->lFuellZiel2, 50);
    liste->FuegeProzentBedingungHinzu(70);
    EXPECT_EQ(liste->pBedingungen->front()->lArt, 55);
    EXPECT_EQ(liste->lFuellZiel2, 100);
    liste->LoescheBedingungen();
    liste->FuegeProzentBedingungHinzu(50);
    EXPECT_EQ(liste->pBedingungen, nullptr);
    EXPECT_EQ(liste->lFuellZiel2, 100);
}

TEST(CXLevelFertigArchivTest, ListWithoutConditionsWritesAReadableRecord)
{
    CXLevelFertig liste;
    liste.bSperre[31] = 1;
    liste.lErzwungen = -1;
    liste.lEndeZaehler = 7;
    liste.LoescheBedingungen();
    CXMemoryS ms;
    liste.Schreibe(ms);
    // 62 latches, no conditions, the two flags and the four numbers.
    EXPECT_EQ(ms.Bytes().size(), 4u + 62u + 4u + 2u + 16u);
    ZaehlStream ar(ms.Bytes());
    CXLevelFertig gelesen;
    gelesen.Lies(ar);
    EXPECT_FALSE(ar.Failed());
    EXPECT_EQ(ar.BytesLeft(), 0);
    EXPECT_EQ(gelesen.bSperre[31], 1);
    EXPECT_EQ(gelesen.lErzwungen, -1);
    EXPECT_EQ(gelesen.lEndeZaehler, 7);
    ASSERT_NE(gelesen.pBedingungen, nullptr);
    EXPECT_TRUE(gelesen.pBedingungen->empty());
}

// A forced loss in a game level is driven through the world's level-end check. The first call ends
// the level, 74 countdown calls follow, and the 75th returns 1. The world is then set to end, not
// to reload.
TEST_F(CXLevelFertigTest, LostGameLevelEndsTheProgramAfterItsCountdown)
{
    welt->lLevel = 3;
    welt->sFolgeLevel = "1130:NAECHSTER";
    welt->lBildZaehler = 1;
    liste->lErzwungen = -1;
    int schritte = 0;
    int ergebnis = 0;
    while (ergebnis == 0 && schritte < 200)
    {
        ergebnis = welt->PruefeLevelEnde();
        ++schritte;
    }
    // The ending check, then 74 countdown checks down to 1.
    EXPECT_EQ(schritte, 75);
    EXPECT_EQ(ergebnis, 1);
    EXPECT_EQ(welt->bEnde, 1);
    EXPECT_EQ(liste->bFertig, 1);
    EXPECT_EQ(liste->bGewonnen, 0);
    EXPECT_EQ(welt->bNeuLaden, 0);
}

// Kind 58 loses the level once a drawn ship has no rounds loaded or in store. The store flag it
// reads (flag 32) is set by the world step, so a ship that is not drawn yet does not end the
// level.
TEST_F(CXLevelFertigTest, Kind58LosesTheLevelOnceADrawnShipHasNoRoundsLeft)
{
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    area->SetzeZurueck();
    welt->lLevel = 3;
    welt->lZeitLimit = 0;
    liste->FuegeBedingungHinzu(58, 0);
    // An area mobile: its weapon bay holds no cannon, so no rounds at all.
    CXAreaMbl* m = area->pObjekte->ErzeugeMbl(1, "AREAMOBIL", "A", true, CXPunkt(0.0, 0.0), 0.0, 0.0, 0);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->pWaffen, nullptr);
    // Precondition: this ship really has no rounds, so only drawing it is missing.
    ASSERT_EQ(m->pWaffen->ZaehleGeladen() + m->pWaffen->ZaehleVorrat(), 0);
    EXPECT_FALSE(liste->PruefeFertig(false));
    ASSERT_EQ(liste->bFertig, 0) << "nothing drawn yet";

    // The world step draws the ship, and the next step's check finds the
    // level lost.
    for (int i = 0; i < 3 && liste->bFertig == 0; ++i)
        ASSERT_EQ(welt->Schritt(), 0);
    EXPECT_EQ(area->pObjekte->bEreignis[31], 1);
    EXPECT_EQ(liste->bFertig, 1);
    EXPECT_EQ(liste->bGewonnen, 0);
}
