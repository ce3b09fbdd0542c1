/*
 * Checks the docking task that programs a partner ship with lines stored in the owner's silo and
 * switches the partner's bAktiv flag. AndockArea supplies the two ships, the silo and the message
 * log. Stelle places the partner at a gap, and each FuehreAus call is one frame. The tests trace
 * the approach zones around the partner and the docking frame that takes the lines and saves the
 * info texts. They also trace one docked frame per line until the switch, and the ends by
 * break-off, by a partner already in its target state and by lSofortEnde.
 */
#include "tasks/CXAfgb_WartenAufMachAktiv.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "support/AndockArea.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Element id whose silo stock counts as programming lines; Zeilen reads that stock back.
constexpr int klZeile = 101;
constexpr int klEisen = 26;

class CXAfgb_WartenAufMachAktivTest : public ::testing::Test
{
protected:
    AndockArea a;
    CXAreaMbl* o = nullptr;
    CXAreaMbl* p = nullptr;

    void SetUp() override
    {
        o = a.NeuesSchiff("Station", 1001);
        p = a.NeuesSchiff("Sonde", 1002);
        // The partner starts switched off; the thirty-line test expects it to be on at the end.
        p->bAktiv = 0;
        // Enough goods in all that a take of 100 lines is served.
        a.GibSilo(o)->Lagere(klEisen, 200.0);
    }

    // Dereferences the silo, the catalogue and the element without checks, so it relies on the
    // silo that SetUp's GibSilo call set up.
    double Zeilen() const { return o->pSilo->pKatalog->HoleElement(klZeile)->dBestand; }

    std::unique_ptr<CXAfgb_WartenAufMachAktiv> Programm()
    {
        // Each case gets a fresh task aimed at the partner by name, so no task state carries over
        // between cases.
        auto t = std::make_unique<CXAfgb_WartenAufMachAktiv>();
        t->sPartner = "Sonde";
        return t;
    }
};

TEST_F(CXAfgb_WartenAufMachAktivTest, ZonesUseOneAndAHalfTimesR)
{
    // Partner radius 10: R' = 22.5; docking below 168.75, stages below
    // 337.5, 506.25 and 843.75.
    struct Fall
    {
        double dLuecke;
        bool bGedockt;
        int lStufe;
        const char* szMeldung;
    };
    const Fall faelle[] = {
        {168.0, true, 0, nullptr},
        {169.0, false, 3, nullptr},
        {337.0, false, 3, nullptr},
        {338.0, false, 2, "Meldung von Station: Programmierung wird vorbereitet!"},
        {506.0, false, 2, "Meldung von Station: Programmierung wird vorbereitet!"},
        {507.0, false, 1, "Meldung von Station: Willkommen!"},
        {843.0, false, 1, "Meldung von Station: Willkommen!"},
        {845.0, false, 0, nullptr},
    };
    p->bSpielerMbl = 1;
    // 100 lines in stock, so the task has lines to work with at every gap.
    o->pSilo->Lagere(klZeile, 100.0);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.dLuecke);
        auto t = Programm();
        // Five remaining lines are set by hand, so each fresh task already has lines and only the
        // gap decides the zone.
        t->lRestZeilen = 5;
        o->bAngedockt = 0;
        // Docking state is cleared in every case. Without this, the dock made in the 168 case
        // would carry into the next gap.
        o->lAndockPartnerId = p->lAndockPartnerId = 0;
        AndockArea::Stelle(o, p, f.dLuecke, 3.0);
        // Message count before the frame, used to check that the silent zones add no message.
        const int vorher = a.Meldungen();
        t->FuehreAus(o);
        EXPECT_EQ(o->lAndockPartnerId != 0, f.bGedockt);
        EXPECT_EQ(t->lMeldeStufe, f.lStufe);
        if (f.szMeldung != nullptr)
        {
            EXPECT_TRUE(a.HatMeldung(f.szMeldung));
        }
        else
        {
            EXPECT_EQ(a.Meldungen(), vorher);
        }
        // Only the zone just outside docking writes the approach text naming the partner.
        if (!f.bGedockt && f.lStufe == 3)
        {
            EXPECT_EQ(o->sInfo1, "Anflug(Programmierung)\nauf Sonde");
        }
    }
}

TEST_F(CXAfgb_WartenAufMachAktivTest, ThirtyLinesSwitchThePartnerInTheThirtiethDockedFrame)
{
    o->pSilo->Lagere(klZeile, 30.0);
    o->sInfo1 = "eins";
    o->sInfo2 = "zwei";
    auto t = Programm();
    // At gap 0 the first frame docks, takes all 30 lines and swaps in the programming texts. It
    // does not count a line down.
    AndockArea::Stelle(o, p, 0.0, 0.0);
    t->FuehreAus(o);
    ASSERT_EQ(t->lRestZeilen, 30);
    ASSERT_NE(o->lAndockPartnerId, 0);
    EXPECT_EQ(o->sInfo1, "Programmierung(Station)");
    EXPECT_EQ(o->sInfo2, "NP(Station)");
    int lGedockt = 0;
    // The cap of 200 ends the loop even if the task never finishes. Every frame also checks that
    // the partner stays off until the end.
    while (t->IstAktiv() && lGedockt < 200)
    {
        EXPECT_EQ(p->bAktiv, 0);
        t->FuehreAus(o);
        ++lGedockt;
    }
    // 30 lines take exactly 30 docked frames. The switch, the undocking, the restored texts and
    // the zero stock all come in the last of them.
    EXPECT_EQ(lGedockt, 30);
    EXPECT_EQ(p->bAktiv, 1);
    EXPECT_EQ(t->lRestZeilen, 0);
    EXPECT_EQ(o->lAndockPartnerId, 0);
    EXPECT_EQ(p->lAndockPartnerId, 0);
    EXPECT_EQ(o->bAngedockt, 0);
    EXPECT_EQ(o->sInfo1, "eins");
    EXPECT_EQ(o->sInfo2, "zwei");
    EXPECT_EQ(Zeilen(), 0.0);
}

TEST_F(CXAfgb_WartenAufMachAktivTest, APartnerAlreadyInItsTargetStateGivesTheLinesBack)
{
    struct Fall
    {
        int lZiel;
        std::uint8_t bAktiv;
    };
    // Target 1 with an active partner and target 0 with an inactive one both count as already
    // done.
    for (const Fall& f : {Fall{1, 1}, Fall{0, 0}})
    {
        SCOPED_TRACE(f.lZiel);
        o->pSilo->Lagere(klZeile, 40.0);
        p->bAktiv = f.bAktiv;
        auto t = Programm();
        t->lZielZustand = f.lZiel;
        AndockArea::Stelle(o, p, 0.0, 0.0);
        t->FuehreAus(o);
        EXPECT_FALSE(t->IstAktiv());
        EXPECT_EQ(t->lRestZeilen, 0);
        // The lines are given back, so the stock stays at 40.
        EXPECT_EQ(Zeilen(), 40.0);
        EXPECT_EQ(o->lAndockPartnerId, 0);
        EXPECT_EQ(p->bAktiv, f.bAktiv);
        // Empties the stock again so the next case starts from zero.
        o->pSilo->Entnimm(klZeile, 40.0);
    }
}

TEST_F(CXAfgb_WartenAufMachAktivTest, ABreakOffKeepsTheLinesAndEarlierTextsAreNotSavedAgain)
{
    o->pSilo->Lagere(klZeile, 10.0);
    p->bSpielerMbl = 1;
    o->sInfo1 = "eins";
    o->sInfo2 = "NP(alt)";
    auto t = Programm();
    AndockArea::Stelle(o, p, 0.0, 0.0);
    t->FuehreAus(o);
    t->FuehreAus(o);
    // The docking frame plus one docked frame turn 10 lines into 9.
    ASSERT_EQ(t->lRestZeilen, 9);
    // With "NP" already shown nothing was saved and nothing was replaced.
    EXPECT_TRUE(t->sInfo2Alt.IsEmpty());
    EXPECT_EQ(o->sInfo2, "NP(alt)");
    // 338 lies beyond the docking limit of 168.75, so the next frame breaks off.
    AndockArea::Stelle(o, p, 338.0, 0.0);
    t->FuehreAus(o);
    EXPECT_FALSE(t->IstAktiv());
    // A break-off leaves the remaining 9 lines on the task and the partner switched off.
    EXPECT_EQ(t->lRestZeilen, 9);
    EXPECT_EQ(p->bAktiv, 0);
    EXPECT_EQ(o->lAndockPartnerId, 0);
    EXPECT_TRUE(a.HatMeldung("Meldung von Station: Programmierung abgebrochen!"));
    // Since nothing was saved, nothing is put back and NP(alt) stays.
    EXPECT_EQ(o->sInfo2, "NP(alt)");
}

TEST_F(CXAfgb_WartenAufMachAktivTest, AnOwnerThatIsThePlayerNamesThePartnerInItsEndReports)
{
    // With the owner as the player, both end reports address the partner, Sonde, rather than
    // coming from Station.
    o->bSpielerMbl = 1;
    struct Fall
    {
        double dLuecke;
        const char* szMeldung;
    };
    const Fall faelle[] = {
        {338.0, "Achtung Sonde: Programmierung abgebrochen!"},
        {0.0, "Achtung Sonde: Programmierung ist abgeschlossen!"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szMeldung);
        p->bAktiv = 0;
        // Two lines per case, so the completed case ends well inside the ten-frame cap.
        o->pSilo->Lagere(klZeile, 2.0);
        auto t = Programm();
        AndockArea::Stelle(o, p, 0.0, 0.0);
        t->FuehreAus(o);
        ASSERT_NE(o->lAndockPartnerId, 0);
        // A gap of 338 breaks off, while a gap of 0 stays docked and runs until the lines are used
        // up.
        AndockArea::Stelle(o, p, f.dLuecke, 0.0);
        for (int n = 0; t->IstAktiv() && n < 10; ++n)
            t->FuehreAus(o);
        EXPECT_FALSE(t->IstAktiv());
        EXPECT_TRUE(a.HatMeldung(f.szMeldung));
        EXPECT_EQ(o->lAndockPartnerId, 0);
    }
}

// An empty partner name is looked up like any other: it names the first
// ship without a name.
TEST_F(CXAfgb_WartenAufMachAktivTest, AnEmptyPartnerNameFindsTheShipWithoutAName)
{
    p->SetzeName(CXString(""));
    o->pSilo->Lagere(klZeile, 30.0);
    auto t = Programm();
    t->sPartner = "";
    AndockArea::Stelle(o, p, 0.0, 0.0);
    t->FuehreAus(o);
    EXPECT_EQ(t->lPartnerId, p->Id());
    EXPECT_EQ(o->lAndockPartnerId, static_cast<std::int32_t>(p->Id()));
    EXPECT_EQ(p->lAndockPartnerId, static_cast<std::int32_t>(o->Id()));
    EXPECT_EQ(o->bAngedockt, 1);
}

TEST_F(CXAfgb_WartenAufMachAktivTest, WithoutLinesOrPartnerTheTaskWaits)
{
    auto t = Programm();
    AndockArea::Stelle(o, p, 0.0, 0.0);
    // Without lines the task waits and does not dock, even at gap 0.
    t->FuehreAus(o);
    EXPECT_TRUE(t->IstAktiv());
    EXPECT_EQ(o->lAndockPartnerId, 0);

    o->pSilo->Lagere(klZeile, 10.0);
    t->sPartner = "Niemand";
    // With lines in stock but a partner name that finds no ship, the task still waits, and the 10
    // lines already show in lRestZeilen.
    t->FuehreAus(o);
    EXPECT_TRUE(t->IstAktiv());
    EXPECT_EQ(t->lRestZeilen, 10);
    // lSofortEnde ends the waiting task in the next frame.
    t->lSofortEnde = 1;
    t->FuehreAus(o);
    EXPECT_FALSE(t->IstAktiv());
}

} // namespace
