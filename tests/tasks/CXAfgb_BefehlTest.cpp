// The player-command task: it puts a due-at-once player command at the front
// of its area's command queue, ahead of the commands already queued, and ends
// in its first frame.
#include "tasks/CXAfgb_Befehl.h"

#include "graphics/CXSfmlWindow.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "tasks/CXAufgaben.h"
#include "world/commands/CXaKmmnd.h"
#include "world/commands/CXaKmmnds.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/main/CXKmmndBefehl.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>

namespace
{

// What a command queued before the task saw when it ran: it notes the state
// that player command lBeobachtet has at that moment (-99 without a world).
struct Beobachtung
{
    int lBeobachtet = 0;
    bool bGelaufen = false;
    int lGesehen = -99;
};

class WarteKmmnd : public CXaKmmnd
{
public:
    explicit WarteKmmnd(Beobachtung& b) : beobachtung(b) {}
    void FuehreAusArea(CXYphorinAreaObj* p) override
    {
        CXYphorinWelt* welt = p != nullptr && p->pBesitzer != nullptr ? p->pBesitzer->pWelt : nullptr;
        if (welt != nullptr && welt->pBefehle != nullptr)
            beobachtung.lGesehen = welt->pBefehle->GibZustand(beobachtung.lBeobachtet);
        beobachtung.bGelaufen = true;
    }

    Beobachtung& beobachtung;
};

TEST(CXAfgb_BefehlTest, CommandGoesToTheFrontOfTheQueueAndTheTaskEnds)
{
    SchiffArea a;
    CXAreaMbl schiff;
    schiff.pArea = a.Zeiger();
    CXaKmmnds* liste = a.Objekte()->GibKommandos();
    ASSERT_NE(liste, nullptr);
    Beobachtung b;
    auto* alt = new WarteKmmnd(b);
    liste->FuegeHinzu(alt);
    schiff.HoleAufgaben()->SetzeSignalWerte(CXAfgb_Befehl::klTyp, 1, 1, 5);

    CXAfgb_Befehl t;
    t.lBefehlNr = 42;
    t.FuehreAus(&schiff);

    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(t.lLaufZaehler, 1);
    const AufgabenSignal s = schiff.HoleAufgaben()->GibSignal(CXAfgb_Befehl::klTyp);
    EXPECT_EQ(s.bGueltig, 0);
    EXPECT_EQ(s.bErreicht, 0);
    EXPECT_EQ(s.lSignalWert, 0);

    // The new command stands first, the one queued before it second.
    ASSERT_EQ(liste->Anzahl(), 2);
    const auto* k = dynamic_cast<const CXKmmndBefehl*>(liste->pListe->front());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->lArt, 1003);
    EXPECT_EQ(k->lFaellig, 0);
    EXPECT_EQ(k->lNummer, 42);
    EXPECT_EQ(*std::next(liste->pListe->begin()), alt);
    EXPECT_FALSE(b.bGelaufen);
}

TEST(CXAfgb_BefehlTest, WithoutAQueueTheTaskOnlyEnds)
{
    SchiffArea a;
    CXAreaMbl schiff;
    schiff.pArea = a.Zeiger();
    delete a.Objekte()->pKommandos;
    a.Objekte()->pKommandos = nullptr;
    CXAfgb_Befehl t;
    t.lBefehlNr = 42;
    t.FuehreAus(&schiff);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(t.lLaufZaehler, 1);
    EXPECT_EQ(a.Objekte()->GibKommandos(), nullptr);
}

TEST(CXAfgb_BefehlTest, QueuedCommandsRunBeforeThePlayerCommandInTheNextSweep)
{
    // The sweep runs the queue from its last command to its first, so the
    // player command at the front acts after the commands queued before it.
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(800, 600));
    auto* area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->pObjekte, nullptr);
    ASSERT_NE(welt->pBefehle, nullptr);
    CXaKmmnds* liste = area->pObjekte->GibKommandos();
    ASSERT_NE(liste, nullptr);
    constexpr int n = 15;
    welt->pBefehle->SetzeZustand(n, 0);

    Beobachtung b;
    b.lBeobachtet = n;
    liste->FuegeHinzu(new WarteKmmnd(b));
    CXAreaMbl schiff;
    schiff.pArea = area;
    CXAfgb_Befehl t;
    t.lBefehlNr = n;
    t.FuehreAus(&schiff);
    ASSERT_EQ(liste->Anzahl(), 2);

    EXPECT_EQ(liste->FuehreFaelligeAus(), 2);
    EXPECT_TRUE(b.bGelaufen);
    EXPECT_EQ(b.lGesehen, 0) << "the player command had not acted yet";
    EXPECT_EQ(welt->pBefehle->GibZustand(n), 2);
    EXPECT_EQ(liste->Anzahl(), 0);
}

} // namespace
