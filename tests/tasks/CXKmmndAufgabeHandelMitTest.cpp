/*
 * Tests CXKmmndAufgabeHandelMit, a command that, run against the area's objects, finds the ship
 * with its id and appends to that ship's program a trade wait with the partner, a plain wait and a
 * restart. The tests check the appended tasks and their numbers, and a long run in which the
 * resulting trade loop moves goods between two silos. They also check that a missing ship or
 * object list changes nothing, and the command's record layout.
 */
#include "tasks/CXKmmndAufgabeHandelMit.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "support/AndockArea.h"
#include "tasks/CXAfgb_VonVorne.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAfgb_WartenAufHandelMit.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

TEST(CXKmmndAufgabeHandelMitTest, AppendsTradeWaitAndRestartToTheShipsProgram)
{
    AndockArea a;
    CXAreaMbl* s = a.NeuesSchiff("Frachter", 1001);
    // One task is already there, so the appended ones continue the numbering at 2.
    s->HoleAufgaben()->FuegeWartenHinzu(5);

    CXKmmndAufgabeHandelMit k;
    // Init(12) shows up as lFaellig 12, and lArt reads 3009.
    k.Init(12);
    k.lId = static_cast<std::int32_t>(s->Id());
    k.sPartner = "Lager";
    k.lWarenCode = 10002;
    k.lWarten = 40;
    EXPECT_EQ(k.lArt, 3009);
    EXPECT_EQ(k.lFaellig, 12);
    k.FuehreAusArea(a.Objekte());

    const CXAufgaben* prg = s->HoleAufgaben();
    std::vector<int> typen;
    std::vector<int> nummern;
    for (const CXAfgb* t : prg->lstAufgaben)
        typen.push_back(t->lAufgabenTyp), nummern.push_back(t->lAufgabenNr);
    EXPECT_EQ(typen, (std::vector<int>{10, 12, 10, 1}));
    EXPECT_EQ(nummern, (std::vector<int>{1, 2, 3, 4}));
    auto it = std::next(prg->lstAufgaben.begin());
    const auto* h = dynamic_cast<const CXAfgb_WartenAufHandelMit*>(*it);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->sPartner, "Lager");
    EXPECT_EQ(h->lWarenCode, 10002);
    // The trade task gets a maximum amount of 300 and lSofortEnde 0, neither of which is set on
    // the command.
    EXPECT_EQ(h->lMaxMenge, 300);
    EXPECT_EQ(h->lSofortEnde, 0);
    const auto* w = dynamic_cast<const CXAfgb_Warten*>(*std::next(it));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->lDauer, 40);
    // The plain wait starts with its remaining time equal to the command's lWarten.
    EXPECT_EQ(w->lRestZeit, 40);
    EXPECT_NE(dynamic_cast<const CXAfgb_VonVorne*>(prg->lstAufgaben.back()), nullptr);
}

TEST(CXKmmndAufgabeHandelMitTest, TheTradeLoopServesAgainUntilTheSiloRunsShort)
{
    // 700 units of iron: two services of 300, then the rest is too little
    // for a third and the trade task waits.
    static constexpr int klEisen = 26;
    AndockArea a;
    CXAreaMbl* o = a.NeuesSchiff("Lager", 1001);
    CXAreaMbl* p = a.NeuesSchiff("Frachter", 1002);
    // Only the store holds iron; the freighter gets a silo with nothing stored.
    a.GibSilo(o)->Lagere(klEisen, 700.0);
    a.GibSilo(p);
    AndockArea::Stelle(o, p, 0.0, 0.0);
    CXKmmndAufgabeHandelMit k;
    k.lId = static_cast<std::int32_t>(o->Id());
    k.sPartner = "Frachter";
    k.lWarenCode = klEisen;
    k.lWarten = 40;
    k.FuehreAusArea(a.Objekte());

    auto bestand = [](const CXAreaMbl* s) { return s->pSilo->pKatalog->HoleElement(klEisen)->dBestand; };
    CXAufgaben* prg = o->HoleAufgaben();
    const auto* h = dynamic_cast<const CXAfgb_WartenAufHandelMit*>(prg->lstAufgaben.front());
    ASSERT_NE(h, nullptr);
    // Advances the store's age by one each frame before running its program, for 6000 frames.
    for (std::uint32_t t = 1; t <= 6000; ++t)
    {
        o->lAlter = t;
        prg->FuehreAus();
        // Iron in both silos plus the amount still in transit stays at 700 after every frame.
        EXPECT_DOUBLE_EQ(bestand(o) + bestand(p) + h->lRestMenge, 700.0);
    }
    // Two services of 300 reached the freighter; the 100 left is too little for a third.
    EXPECT_EQ(bestand(p), 600.0);
    EXPECT_EQ(bestand(o), 100.0);
    EXPECT_TRUE(h->IstAktiv());
    EXPECT_EQ(h->lRestMenge, 0);
    EXPECT_EQ(h->lLaufZaehler, 2);
    // The program ends parked on the trade task, still active, after two runs.
    EXPECT_EQ(prg->lAktuelleNr, h->lAufgabenNr);
}

TEST(CXKmmndAufgabeHandelMitTest, WithoutItsShipNothingChanges)
{
    AndockArea a;
    CXAreaMbl* s = a.NeuesSchiff("Frachter", 1001);
    // Id 0 and an id 1000 above the ship's both find no ship, so no task is appended.
    for (const std::int32_t id : {0, static_cast<std::int32_t>(s->Id()) + 1000})
    {
        SCOPED_TRACE(id);
        CXKmmndAufgabeHandelMit k;
        k.lId = id;
        k.sPartner = "Lager";
        k.FuehreAusArea(a.Objekte());
        EXPECT_EQ(s->HoleAufgaben()->Anzahl(), 0);
    }
    CXKmmndAufgabeHandelMit k;
    k.lId = static_cast<std::int32_t>(s->Id());
    // A null object list also leaves the program empty.
    k.FuehreAusArea(nullptr);
    EXPECT_EQ(s->HoleAufgaben()->Anzahl(), 0);
}

TEST(CXKmmndAufgabeHandelMitTest, RecordHoldsIdPartnerCodeAndWait)
{
    CXKmmndAufgabeHandelMit k;
    k.Init(7);
    k.lId = 99;
    k.sPartner = "Lager";
    k.lWarenCode = 10003;
    // A negative wait is recorded and read back unchanged.
    k.lWarten = -3;
    CXMemoryS aus;
    k.Schreibe(aus);
    // 8 bytes ahead of the fields, then the id, the partner as four length bytes plus five
    // characters, the code and the wait: 29 bytes in all.
    EXPECT_EQ(aus.Bytes().size(), 8u + 4u + (4u + 5u) + 4u + 4u);
    CXMemoryL ein(aus.Bytes());
    CXKmmndAufgabeHandelMit g;
    g.Lies(ein);
    EXPECT_EQ(ein.BytesLeft(), 0);
    EXPECT_EQ(g.lArt, 3009);
    EXPECT_EQ(g.lFaellig, 7);
    EXPECT_EQ(g.lId, 99);
    EXPECT_EQ(g.sPartner, "Lager");
    EXPECT_EQ(g.lWarenCode, 10003);
    EXPECT_EQ(g.lWarten, -3);
}

} // namespace
