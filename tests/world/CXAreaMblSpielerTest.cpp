// The player's ship in a running world: its gravest alarms pause the world
// once, its step scores the level, its drawing shows the result panel and
// message, losing it loses the level, its plant and engine record their
// histories while their labels are on, every shot costs points, and the
// bonus task changes the player's counter.
#include "ships/CXAreaMbl.h"

#include "foundation/CXInfo.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaBoj.h"
#include "profile/CXSpieler.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "tasks/CXAfgb_Bonus.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include "support/LeereWelt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Fixture on the empty world of LeereWeltTest, whose welt, area and fertig the tests use directly;
// each test builds its ships with Schiff and reads back the player's record, the ticker and the
// panel layers.
class CXAreaMblSpielerTest : public LeereWeltTest
{
protected:
    // The base set-up runs first, and the ticker is emptied afterwards, so TickerHat only finds
    // messages the test itself caused.
    void SetUp() override
    {
        // The opening scene's bodies and conditions are not looked at.
        LeereWeltTest::SetUp();
        // After a fatal failure in the base set-up, the test stops before it reads welt.
        if (HasFatalFailure())
            return;
        welt->pInfo->LoescheMeldungen();
        spieler = welt->pSpieler;
    }

    // A ship of the type in the middle of the field, old enough that its
    // plant and engine run in its step; the player's when bSpieler.
    CXAreaMbl* Schiff(const char* sTyp, bool bSpieler)
    {
        // The constructor places the ship in the area's store, so a live ship is not deleted here
        // and the tests clear the store with LoescheAlles(true) instead. A type that does not come
        // alive is deleted and nullptr returned, which every caller asserts against.
        auto* s = new CXAreaMbl(area, 1, CXString(sTyp));
        if (!s->IstLebendig())
        {
            delete s;
            return nullptr;
        }
        s->SetzeOrt(area->pkFeldMitte);
        s->lTakt = 300;
        s->bSpielerMbl = bSpieler ? 1 : 0;
        return s;
    }

    // Sets up a started game at the given level with 5000 left on the clock. The scoring, drawing
    // and countdown tests call it first, and level 0 later serves as the case outside a numbered
    // level.
    void Spiele(int lLevel)
    {
        welt->lLevel = lLevel;
        welt->bSpielGestartet = 1;
        welt->lRestZeit = 5000;
    }

    // Substring search over every ticker message; an empty part would match any message, which is
    // why the alarm test skips the check for a row without text.
    bool TickerHat(const std::string& teil) const
    {
        for (const CXString* z : welt->pInfo->lstMeldungen)
            if (z->Std().find(teil) != std::string::npos)
                return true;
        return false;
    }

    // The texts of the result panel's level and both of its sub-layers.
    std::vector<std::string> TafelTexte() const
    {
        // Level 20 is looked up without being created (false), then its sub-layers 0 and 10001; an
        // absent level or layer adds nothing, so a panel that was not drawn gives an empty list
        // rather than a crash.
        std::vector<std::string> v;
        const CXZnEbene* e = welt->pZeichnen->FindeEbene(20, false);
        for (int schicht : {0, 10001})
        {
            const CXZnLayer* l = e != nullptr ? e->FindeLayer(schicht, false) : nullptr;
            if (l == nullptr)
                continue;
            for (const CXZnObjekt* o : l->Objekte)
                if (o->pText != nullptr)
                    v.push_back(o->pText->Std());
        }
        return v;
    }

    int Blasen() const
    {
        // Counts the store's bodies of type 100004; the countdown test compares this count before
        // and after one ship step.
        return static_cast<int>(std::count_if(area->pObjekte->lstBoj.begin(), area->pObjekte->lstBoj.end(),
                                              [](const CXAreaBoj* b) { return b->lTyp == 100004; }));
    }

    // The world's player record, taken once the base set-up succeeded; the score, bonus and shot
    // tests read and write its fields directly.
    CXSpieler* spieler = nullptr;
};

} // namespace

TEST_F(CXAreaMblSpielerTest, EachAlarmOfThePlayersShipPausesTheWorldOnce)
{
    // One alarm: was names it in the trace, ticker is part of the expected message (empty when no
    // message is checked), and ausloesen drives the ship into the alarm.
    struct Fall
    {
        const char* was;
        const char* ticker;
        std::function<void(CXAreaMbl&)> ausloesen;
        // A second run of the same frame must not pause again.
        bool bWiederholen;
    };
    // Each row puts one part of the ship into its alarm state. The tank and battery rows call
    // AendereZustand qualified with CXAreaMblTank or CXAreaMblAkku, which picks that base's
    // member, so only that part is hit; the plain call in the engine row reaches the engine's own
    // AendereZustand.
    const std::vector<Fall> faelle = {
        {"hull destroyed", "Tragkonstruktion wurde",
         [](CXAreaMbl& s)
         {
             s.bZeigen = s.bImBild = s.bAktiv = 1;
             s.pHulle->dZustand = 0.01;
             s.pHulle->MeldeZerstoerung();
         },
         false},
        {"plant destroyed", "Unser KraftWerk wurde", [](CXAreaMbl& s) { s.pKraftWerk->SetzeZustand(0.01); }, false},
        {"plant fuel below 3 %", "Kraftwerktank wird leer",
         [](CXAreaMbl& s)
         {
             CXAreaMblKraftWerk& k = *s.pKraftWerk;
             // Fuel goes to 2 % of capacity, or to six frames of maximum draw if that is more,
             // which keeps it above the four frames of the next row. The assert checks it is still
             // under 3 %: capacity 1000 and maximum draw 2 give max(20, 12) = 20, which is 2 %.
             k.dInhalt = std::max(0.02 * k.dKapazitaet, 6.0 * k.dMaxKrfMa);
             ASSERT_LT(k.dInhalt / k.dKapazitaet, 0.03);
             k.Regle();
         },
         true},
        {"plant fuel below five frames", "KRAFTWERKTANK IST LEER",
         [](CXAreaMbl& s)
         {
             CXAreaMblKraftWerk& k = *s.pKraftWerk;
             // The first tank warning is set beforehand, and four times the maximum draw is left,
             // fewer than the five frames this row's alarm is about.
             k.bTankWarnung1 = 1;
             k.dInhalt = 4.0 * k.dMaxKrfMa;
             k.Regle();
         },
         true},
        {"engine tanks destroyed", "Alle Tanks wurden",
         [](CXAreaMbl& s) { s.pTreibWerk->CXAreaMblTank::AendereZustand(-1.0); }, true},
        {"batteries destroyed", "Akku's sind", [](CXAreaMbl& s) { s.pKraftWerk->CXAreaMblAkku::AendereZustand(-1.0); },
         true},
        {"engine destroyed", "Alle Treibwerke sind", [](CXAreaMbl& s) { s.pTreibWerk->AendereZustand(-1.0); }, true},
        {"engine overheated", "",
         [](CXAreaMbl& s)
         {
             CXAreaMblTreibWerk& t = *s.pTreibWerk;
             // A positive third mark is needed for twice its value to lie above it.
             ASSERT_GT(t.dTempMarke3, 0.0);
             t.bLaeuft = 1;
             t.dLeistung = t.dLeistungSoll = 1.0;
             // Twice the third mark with the engine running at full demand, so the step runs past
             // that mark.
             t.dTemperatur = 2.0 * t.dTempMarke3;
             t.Schritt();
         },
         true},
        {"weapon bay destroyed", "WaffenWerk zer", [](CXAreaMbl& s) { s.pWaffen->MeldeZerstoerung(); }, false},
    };
    // Every row runs for the player's ship and for another ship; only the player's is expected to
    // pause the world and post the ticker text.
    for (const Fall& f : faelle)
        for (bool bSpieler : {true, false})
        {
            SCOPED_TRACE(std::string(f.was) + (bSpieler ? " (player)" : " (other ship)"));
            // Pause and ticker are reset for each run, because a pause left from the previous run
            // would let this check pass without this run causing it.
            welt->SetzePause(false);
            welt->pInfo->LoescheMeldungen();
            CXAreaMbl* s = Schiff("AUFKLARER", bSpieler);
            ASSERT_NE(s, nullptr);
            ASSERT_NE(s->pHulle, nullptr);
            ASSERT_NE(s->pKraftWerk, nullptr);
            ASSERT_NE(s->pTreibWerk, nullptr);
            ASSERT_NE(s->pWaffen, nullptr);
            f.ausloesen(*s);
            EXPECT_EQ(welt->IstPausiert(), bSpieler);
            if (*f.ticker != '\0')
            {
                EXPECT_EQ(TickerHat(f.ticker), bSpieler);
            }
            if (bSpieler)
            {
                // The pause is lifted so the next frames could set it again; rows marked
                // bWiederholen first trigger the same condition a second time.
                welt->SetzePause(false);
                if (f.bWiederholen)
                    f.ausloesen(*s);
                // The frames after it do not give the alarm again.
                for (int i = 0; i < 3; ++i)
                    area->Schritt(0);
                EXPECT_FALSE(welt->IstPausiert()) << "the alarm pauses only once";
            }
            // The store is emptied before the next run, so no earlier ship is left to step or give
            // alarms in the frames that follow.
            area->pObjekte->LoescheAlles(true);
        }
}

TEST_F(CXAreaMblSpielerTest, EmptyPlantTankOfThePlayersShipCountsOnceForTheLevel)
{
    // A reference into the store's event counter 3, so zeroing and reading it below act on the
    // store itself.
    std::int32_t& entfernt = area->pObjekte->lEreignisZaehler[3];
    for (bool bSpieler : {true, false})
    {
        SCOPED_TRACE(bSpieler ? "player" : "other ship");
        area->pObjekte->LoescheAlles(true);
        welt->pInfo->LoescheMeldungen();
        CXAreaMbl* s = Schiff("PINASSE", bSpieler);
        ASSERT_NE(s, nullptr);
        // Zeroed before the trigger, so the expected 1 or 0 counts this regulation alone.
        entfernt = 0;
        // An empty plant tank and one regulation: for the player's ship this counts once, marks
        // the ship removed and posts the ticker text, and either ship ends with no drawn power.
        s->pKraftWerk->dInhalt = 0.0;
        s->pKraftWerk->Regle();
        EXPECT_EQ(entfernt, bSpieler ? 1 : 0);
        EXPECT_EQ(s->bEntfernt, bSpieler ? 1 : 0);
        EXPECT_EQ(TickerHat("Tank ist leer"), bSpieler);
        EXPECT_EQ(s->pKraftWerk->dKrfMa, 0.0);
    }
}

TEST_F(CXAreaMblSpielerTest, StepScoresTheLevelWhileItRunsAndClearsItOnceLost)
{
    Spiele(3);
    CXAreaMbl* s = Schiff("PINASSE", true);
    ASSERT_NE(s, nullptr);
    // Forty area frames. In the time-term check below, the cast frame counter is negated before
    // the integer division, which rounds toward zero: a counter of 41 gives -41 / 2 = -20.
    for (int i = 0; i < 40; ++i)
        area->Schritt(0);
    // Level 3's block is at index 2, so the blocks are numbered from level 1.
    const LevelWertung& w = spieler->aWertung[2];
    EXPECT_EQ(spieler->lHoechsterLevel, 3);
    EXPECT_GT(w.lPunktSumme, 0);
    EXPECT_EQ(spieler->lLetztePunkte, w.lPunktSumme);
    // The time term follows the area's frames: every two frames one point.
    EXPECT_EQ(w.lZeitPunkte, -static_cast<int>(area->ulBildZaehler) / 2);
    EXPECT_NE(w.lPunktSumme, 1000);

    // Won: the block and the last score keep the values of the last frame.
    fertig->bFertig = 1;
    fertig->bGewonnen = 1;
    // The sum is taken before the ten frames; a won level must keep both it and the last score
    // unchanged.
    const int gewonnen = w.lPunktSumme;
    for (int i = 0; i < 10; ++i)
        area->Schritt(0);
    EXPECT_EQ(w.lPunktSumme, gewonnen);
    EXPECT_EQ(spieler->lLetztePunkte, gewonnen);

    // Lost: the sum drops to 0, the terms stay.
    fertig->bGewonnen = 0;
    // The time term is kept to show that losing zeroes only the sum.
    const int zeit = w.lZeitPunkte;
    area->Schritt(0);
    EXPECT_EQ(w.lPunktSumme, 0);
    EXPECT_EQ(w.lZeitPunkte, zeit);

    // Outside a numbered level, or for another ship, nothing is scored.
    fertig->bFertig = 0;
    welt->lLevel = 0;
    // The sum is zeroed by hand, so a value after the step could only come from that step.
    spieler->aWertung[2].lPunktSumme = 0;
    area->Schritt(0);
    EXPECT_EQ(w.lPunktSumme, 0);
    welt->lLevel = 3;
    // Back at level 3, but the ship is no longer the player's, so again nothing may be scored.
    s->bSpielerMbl = 0;
    area->Schritt(0);
    EXPECT_EQ(w.lPunktSumme, 0);
}

TEST_F(CXAreaMblSpielerTest, StepShowsCountdownBubblesAtTheShip)
{
    Spiele(3);
    CXAreaMbl* s = Schiff("PINASSE", true);
    ASSERT_NE(s, nullptr);
    struct Fall
    {
        int rest;
        int blasen;
    };
    // The rows bracket the marks: 750, 250 and 25 each add one body, and the values just beside
    // them add none.
    for (const Fall f : {Fall{751, 0}, Fall{750, 1}, Fall{749, 0}, Fall{250, 1}, Fall{26, 0}, Fall{25, 1}})
    {
        // Counted before each step, so the difference belongs to this step alone, whatever earlier
        // rows left behind.
        const int vorher = Blasen();
        welt->lRestZeit = f.rest;
        // Only the ship's own step runs, not the area's.
        s->Schritt(false);
        EXPECT_EQ(Blasen() - vorher, f.blasen) << "remaining " << f.rest;
    }
}

TEST_F(CXAreaMblSpielerTest, WonLevelRecordsTheComputedScoreAndRaisesTheTotal)
{
    Spiele(3);
    CXAreaMbl* s = Schiff("PINASSE", true);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 20; ++i)
        area->Schritt(0);
    // The score of the running level; the win below must record exactly this value as the best.
    const int punkte = spieler->lLetztePunkte;
    ASSERT_NE(punkte, 1000);
    ASSERT_GT(punkte, 1);
    // A latched condition ends the level at the next check, won.
    fertig->FuegeBedingungHinzu(31);
    fertig->bSperre[31] = 1;
    // PruefeFertig returns false here, yet it sets the finished and won flags asserted next.
    EXPECT_FALSE(fertig->PruefeFertig(false));
    ASSERT_EQ(fertig->bFertig, 1);
    ASSERT_EQ(fertig->bGewonnen, 1);
    EXPECT_EQ(spieler->aLevel[3].lBester, punkte);
    EXPECT_EQ(spieler->aLevel[3].lMal, 1);
    // Entry 0 of the level list is the total named GESAMT; with only level 3 played, its best
    // equals that level's score.
    EXPECT_EQ(spieler->aLevel[0].sName, CXString("GESAMT"));
    EXPECT_EQ(spieler->aLevel[0].lBester, punkte) << "the total sums the levels up to the highest reached";
}

TEST_F(CXAreaMblSpielerTest, DrawingShowsThePanelAndAfterTheEndTheMessage)
{
    Spiele(3);
    CXAreaMbl* s = Schiff("PINASSE", true);
    ASSERT_NE(s, nullptr);
    // A name and a total best of 4321 make the panel's total line recognisable as Jo(4321).
    spieler->sSpielerName = "Jo";
    spieler->aLevel[0].lBester = 4321;
    welt->sAnrede = "Du";
    // All drawing objects are cleared before each draw, so the texts returned come only from this
    // one call.
    auto zeichne = [&]()
    {
        welt->pZeichnen->LoescheAlleObjekte();
        s->Zeichne(false);
        return TafelTexte();
    };
    auto hat = [](const std::vector<std::string>& t, const std::string& teil) {
        return std::any_of(t.begin(), t.end(), [&](const std::string& x) { return x.find(teil) != std::string::npos; });
    };

    std::vector<std::string> t = zeichne();
    EXPECT_TRUE(hat(t, "Jo(4321)")) << "the panel's total line";
    EXPECT_FALSE(hat(t, "Leider"));

    // A finished but lost level: the message takes the place of the total line.
    fertig->bFertig = 1;
    fertig->bGewonnen = 0;
    t = zeichne();
    EXPECT_FALSE(hat(t, "Jo(4321)")) << "after the end the panel drops its total line";
    EXPECT_TRUE(hat(t, "Leider hast du den Level nicht geschafft"));

    // Without a running game there is neither panel nor message.
    welt->bSpielGestartet = 0;
    t = zeichne();
    EXPECT_FALSE(hat(t, "Leider"));
    EXPECT_FALSE(hat(t, "Jo(4321)"));
    // Another ship shows nothing.
    welt->bSpielGestartet = 1;
    s->bSpielerMbl = 0;
    t = zeichne();
    EXPECT_FALSE(hat(t, "Leider"));
}

TEST_F(CXAreaMblSpielerTest, LosingThePlayersShipLosesTheLevelButAResetDoesNot)
{
    // The same type is built three times: deleted by the area's reset, destroyed as another ship,
    // and destroyed as the player's. Only the last sets lErzwungen to -1.
    CXAreaMbl* s = Schiff("PINASSE", true);
    ASSERT_NE(s, nullptr);
    area->SetzeZurueck();
    EXPECT_EQ(fertig->lErzwungen, 0) << "the area's reset deletes the ship without ending the level";

    s = Schiff("PINASSE", false);
    ASSERT_NE(s, nullptr);
    // The loss is checked only after three area steps.
    s->SetzeZerstoert(true);
    for (int i = 0; i < 3; ++i)
        area->Schritt(0);
    EXPECT_EQ(fertig->lErzwungen, 0) << "another ship's loss";

    s = Schiff("PINASSE", true);
    ASSERT_NE(s, nullptr);
    s->SetzeZerstoert(true);
    for (int i = 0; i < 3; ++i)
        area->Schritt(0);
    // The player's ship is gone from the store before the forced end is read.
    ASSERT_EQ(area->pObjekte->FindeSpielerMbl(), nullptr);
    EXPECT_EQ(fertig->lErzwungen, -1);
}

TEST_F(CXAreaMblSpielerTest, LabelsThreeToFiveRecordTheHistoriesTheDiagramsDraw)
{
    struct Fall
    {
        int flagge; // 0: none
        bool verlauf;
    };
    // Flag 0 leaves all three label flags off; 3, 4 and 5 each switch exactly one on.
    for (const Fall f : {Fall{0, false}, Fall{3, true}, Fall{4, true}, Fall{5, true}})
    {
        SCOPED_TRACE("label flag " + std::to_string(f.flagge));
        area->pObjekte->LoescheAlles(true);
        CXAreaMbl* s = Schiff("PINASSE", true);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pMark, nullptr);
        CXAreaMblKraftWerk* kw = s->pKraftWerk;
        CXAreaMblTreibWerk* tw = s->pTreibWerk;
        ASSERT_NE(kw, nullptr);
        ASSERT_NE(tw, nullptr);
        ASSERT_NE(kw->pVerlaufKrfMa, nullptr);
        ASSERT_NE(tw->pVerlaufAstmM, nullptr);
        s->pMark->bAnzeige3 = f.flagge == 3;
        s->pMark->bAnzeige4 = f.flagge == 4;
        s->pMark->bAnzeige5 = f.flagge == 5;
        // The engine is started so that it runs through the thirty steps.
        s->StarteTreibWerk(1000);
        for (int i = 0; i < 30; ++i)
            area->Schritt(0);
        // One entry per area step: thirty steps give thirty entries with any of the flags 3 to 5,
        // and none without them.
        EXPECT_EQ(kw->pVerlaufKrfMa->size(), f.verlauf ? 30u : 0u);
        EXPECT_EQ(tw->pVerlaufAstmM->size(), f.verlauf ? 30u : 0u);

        // The plant's diagram labels its curve with the newest value and
        // its limit only when there is a history.
        welt->pZeichnen->LoescheAlleObjekte();
        // The plant's status line is drawn alone at (10, 10); its curve label is then looked for
        // among the panel texts.
        kw->StatusZeile(CXPunkt(10.0, 10.0), 38, 98.0, CXString("^F"));
        const std::vector<std::string> t = TafelTexte();
        // The curve label carries 'KrfMa= ' and ' < ', the newest value and its limit.
        const bool kurve =
            std::any_of(t.begin(), t.end(),
                        [](const std::string& x)
                        { return x.find("KrfMa= ") != std::string::npos && x.find(" < ") != std::string::npos; });
        EXPECT_EQ(kurve, f.verlauf);
    }
}

TEST_F(CXAreaMblSpielerTest, EveryShotInANumberedLevelCostsTwoPoints)
{
    // Level 0 is outside a numbered level, and 4 is a numbered one.
    for (int level : {0, 4})
    {
        SCOPED_TRACE("level " + std::to_string(level));
        area->pObjekte->LoescheAlles(true);
        welt->lLevel = level;
        spieler->lBonus = 100;
        // Any ship's shot costs the player, not only the player's own.
        CXAreaMbl* s = Schiff("AUFKLARER", false);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pWaffen, nullptr);
        ASSERT_FALSE(s->pWaffen->lWaffen.empty());
        CXWaffeKK* w = s->pWaffen->lWaffen.front();
        // The battery is filled to capacity so the cannon can load from it.
        s->pKraftWerk->dLadung = s->pKraftWerk->dAkkuKapazitaet;
        // Weapon cycles run until the cannon is loaded, at most 1000, so a cannon that never loads
        // fails the assert below instead of looping.
        for (int i = 0; i < 1000 && w->bGeladen == 0; ++i)
            w->Zyklus(s->pWaffen, s);
        ASSERT_EQ(w->bGeladen, 1) << "loaded: store " << w->dVorrat << ", battery " << s->pKraftWerk->dLadung;
        // Bullets are counted before the fire command, so every bullet added after it is a shot.
        const std::size_t kugeln = area->pObjekte->lstKug.size();
        s->pWaffen->Feuer(0, 1);
        // Up to 200 more cycles until the first bullet appears.
        for (int i = 0; i < 200 && area->pObjekte->lstKug.size() == kugeln; ++i)
            w->Zyklus(s->pWaffen, s);
        ASSERT_GT(area->pObjekte->lstKug.size(), kugeln) << "the cannon fired";
        // Several bullets may leave within these cycles, so the cost is twice their count: one
        // shot at level 4 leaves 98, while at level 0 the counter stays 100.
        const int schuesse = static_cast<int>(area->pObjekte->lstKug.size() - kugeln);
        EXPECT_EQ(spieler->lBonus, level > 0 ? 100 - 2 * schuesse : 100);
    }
}

TEST_F(CXAreaMblSpielerTest, BonusTaskSetsANegativeValuesMagnitudeOrAdds)
{
    struct Fall
    {
        int wert;
        int erwartet;
    };
    // From a start of 7: -40 sets the counter to 40, 40 adds up to 47, and 0 adds nothing, leaving
    // 7.
    for (const Fall f : {Fall{-40, 40}, Fall{40, 47}, Fall{0, 7}})
    {
        area->pObjekte->LoescheAlles(true);
        spieler->lBonus = 7;
        // The ship is not the player's, yet the counter the task changes is the player's.
        CXAreaMbl* s = Schiff("PINASSE", false);
        ASSERT_NE(s, nullptr);
        s->sName = "Zahlmeister";
        // The task is built on the stack, given the ship's name and marked active before it runs
        // once on that ship.
        CXAfgb_Bonus bonus;
        bonus.lWert = f.wert;
        bonus.sObjekt = s->sName;
        bonus.bAufgabeAktiv = 1;
        bonus.FuehreAus(s);
        EXPECT_EQ(spieler->lBonus, f.erwartet) << "value " << f.wert;
        EXPECT_FALSE(bonus.IstAktiv()) << "the task ends";
    }
}
