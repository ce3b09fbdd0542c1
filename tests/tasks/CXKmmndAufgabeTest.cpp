// The commands that write task programs for a ship (route and shuttle), and
// the order task that queues a position-and-velocity command.
#include "tasks/CXKmmndAufgabeGehZumHandler.h"
#include "tasks/CXKmmndAufgabeGehZumZiel.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXKmmndPosVekMbl.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_AnweisungAnMbl_PosVekRi.h"
#include "tasks/CXAfgb_AusweichManover.h"
#include "tasks/CXAfgb_GehZu.h"
#include "tasks/CXAfgb_GehZumZiel.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAfgb_SolangeBis_E.h"
#include "tasks/CXAfgb_VonVorne.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAufgaben.h"
#include "world/commands/CXaKmmnds.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// One line per task: its kind and the parameters the builders set. Block
// ends name the condition of the block start they close.
std::vector<std::string> Beschreibe(const CXAufgaben& p)
{
    std::vector<std::string> v;
    // Maps each block label to the condition of its start, so an end, which only carries the
    // label, can be shown with that condition.
    std::map<std::string, int> bloecke;
    // snprintf cuts any line longer than the buffer instead of writing past it.
    char puffer[160];
    for (const CXAfgb* a : p.lstAufgaben)
    {
        if (auto* b = dynamic_cast<const CXAfgb_SolangeBis_B*>(a))
        {
            bloecke[b->sMarke.GetBuffer()] = b->lBedingung;
            std::snprintf(puffer, sizeof puffer, "Solange(%d)", b->lBedingung);
        }
        else if (auto* e = dynamic_cast<const CXAfgb_SolangeBis_E*>(a))
        {
            const auto it = bloecke.find(e->sMarke.GetBuffer());
            // An end whose label no earlier start used is shown as Ende(-1).
            std::snprintf(puffer, sizeof puffer, "Ende(%d)", it == bloecke.end() ? -1 : it->second);
        }
        else if (auto* w = dynamic_cast<const CXAfgb_AusweichManover*>(a))
            std::snprintf(puffer, sizeof puffer, "Ausweichen(%d)", w->lZeitLimit);
        else if (auto* g = dynamic_cast<const CXAfgb_GehZumZiel*>(a))
            std::snprintf(puffer, sizeof puffer, "Ziel(%s %g %g %g %d)", g->sZielName.GetBuffer(), g->dAbstand,
                          g->dAnkunftsGeschwindigkeit, g->dHoechstGeschwindigkeit, g->lZeitLimit);
        else if (auto* m = dynamic_cast<const CXAfgb_Marke*>(a))
            std::snprintf(puffer, sizeof puffer, "Marke(%s)", m->sMarke.GetBuffer());
        else if (auto* z = dynamic_cast<const CXAfgb_GehZu*>(a))
            std::snprintf(puffer, sizeof puffer, "GehZu(%s)", z->sMarke.GetBuffer());
        else if (auto* t = dynamic_cast<const CXAfgb_Warten*>(a))
            std::snprintf(puffer, sizeof puffer, "Warten(%d)", t->lDauer);
        else if (dynamic_cast<const CXAfgb_VonVorne*>(a))
            std::snprintf(puffer, sizeof puffer, "VonVorne");
        else
            std::snprintf(puffer, sizeof puffer, "?%s", a->sKlassenName.c_str());
        v.push_back(puffer);
    }
    return v;
}

// The six tasks of a guarded flight.
std::vector<std::string> Flug(const std::string& ziel, int ausweichen, int zeit)
{
    // An outer block on condition 1020 wraps an inner block on 1021 that holds the evasion, then
    // the flight to the target; the 40 2 6 are the dA, dB and dC the tests set.
    return {"Solange(1020)",
            "Solange(1021)",
            "Ausweichen(" + std::to_string(ausweichen) + ")",
            "Ende(1021)",
            "Ziel(" + ziel + " 40 2 6 " + std::to_string(zeit) + ")",
            "Ende(1020)"};
}

// Joins two expected lists; taking the left one by value lets chains like Flug(...) + Flug(...)
// build without changing any operand.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class CXKmmndAufgabeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        // Each test starts from a ship with no program, which the no-ship test needs in order to
        // tell that nothing was written.
        ASSERT_EQ(s->pAufgaben, nullptr);
    }
    // The ship id cast to the 32-bit type of the commands' lId fields.
    std::int32_t Id() const { return static_cast<std::int32_t>(s->Id()); }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
};
}

TEST_F(CXKmmndAufgabeTest, RouteAppendsAGuardedFlightPerTarget)
{
    struct Fall
    {
        const char* route;
        std::vector<std::string> erwartet;
    };
    // Targets are split at ':' and trimmed (" Beta" flies to Beta); the restart word in either
    // letter case appends VonVorne and ends the route, and an empty route writes nothing.
    const Fall faelle[] = {
        // The restart ends the route: Gamma is ignored.
        {"Alpha: Beta:vonvorne:Gamma", Flug("Alpha", 5, 5) + Flug("Beta", 5, 5) + std::vector<std::string>{"VonVorne"}},
        {"Alpha", Flug("Alpha", 5, 5)},
        {"VONVORNE:Alpha", {"VonVorne"}},
        {"", {}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.route);
        // Start each case without a program so only this route's tasks are compared.
        delete s->pAufgaben;
        s->pAufgaben = nullptr;
        CXKmmndAufgabeGehZumZiel k;
        k.lId = Id();
        k.sRoute = f.route;
        // dA, dB and dC reach each flight as distance, arrival speed and top speed.
        k.dA = 40.0, k.dB = 2.0, k.dC = 6.0;
        // lAnzahl becomes both the evasion limit and the flight's time limit, hence Flug("Alpha",
        // 5, 5).
        k.lAnzahl = 5;
        k.FuehreAusArea(a.Objekte());
        // Even an empty route leaves the ship with a program.
        ASSERT_NE(s->pAufgaben, nullptr);
        // The program the command creates belongs to the ship.
        EXPECT_EQ(s->pAufgaben->GibBesitzer(), s);
        EXPECT_EQ(Beschreibe(*s->pAufgaben), f.erwartet);
    }
}

TEST_F(CXKmmndAufgabeTest, RouteIsAppendedToTheShipsOwnProgram)
{
    CXAufgaben* p = s->HoleAufgaben();
    p->FuegeWartenHinzu(3);
    CXKmmndAufgabeGehZumZiel k;
    k.lId = Id();
    k.sRoute = "Alpha";
    k.dA = 40.0, k.dB = 2.0, k.dC = 6.0;
    k.lAnzahl = 9;
    k.FuehreAusArea(a.Objekte());
    // The command reuses the ship's existing program object rather than replacing it.
    EXPECT_EQ(s->pAufgaben, p);
    EXPECT_EQ(Beschreibe(*p), std::vector<std::string>{"Warten(3)"} + Flug("Alpha", 9, 9));
}

TEST_F(CXKmmndAufgabeTest, ShuttleFliesToTheFirstStopOnceThenRepeats)
{
    CXKmmndAufgabeGehZumHandler k;
    k.lId = Id();
    k.sErsterHalt = "Depot";
    k.sZweiterHalt = "Werft";
    k.dA = 40.0, k.dB = 2.0, k.dC = 6.0;
    k.lAnzahl = 7;
    k.FuehreAusArea(a.Objekte());
    ASSERT_NE(s->pAufgaben, nullptr);
    // The first stop is flown once with an evasion limit of 50 and time limit 7; the mark comes
    // after it, so the closing jump repeats only the 7-frame wait and the flight to the second
    // stop.
    const std::vector<std::string> erwartet = Flug("Depot", 50, 7) +
                                              std::vector<std::string>{"Marke(_DANNGEHZU_)", "Warten(7)"} +
                                              Flug("Werft", 7, 7) + std::vector<std::string>{"GehZu(_DANNGEHZU_)"};
    EXPECT_EQ(Beschreibe(*s->pAufgaben), erwartet);
}

TEST_F(CXKmmndAufgabeTest, ProgramCommandsNeedAShipOfTheId)
{
    // Id 0 and an id no ship has; neither command may write a program, and a null area must be
    // accepted as well.
    for (const std::int32_t id : {0, Id() + 1000})
    {
        SCOPED_TRACE(id);
        CXKmmndAufgabeGehZumZiel route;
        route.lId = id;
        route.sRoute = "Alpha";
        route.FuehreAusArea(a.Objekte());
        route.FuehreAusArea(nullptr);
        CXKmmndAufgabeGehZumHandler pendel;
        pendel.lId = id;
        pendel.FuehreAusArea(a.Objekte());
        pendel.FuehreAusArea(nullptr);
        EXPECT_EQ(s->pAufgaben, nullptr);
    }
}

TEST_F(CXKmmndAufgabeTest, RecordsRoundTrip)
{
    CXKmmndAufgabeGehZumZiel route;
    // Init sets the due tick, checked at the end as lFaellig 12.
    route.Init(12);
    route.lId = 3, route.sRoute = "A:B", route.dA = 1.5, route.dB = 2.5, route.dC = 3.5, route.lAnzahl = 4;
    CXKmmndAufgabeGehZumHandler pendel;
    pendel.lId = 5, pendel.sErsterHalt = "X", pendel.sZweiterHalt = "YZ", pendel.dC = -1.0, pendel.lAnzahl = 6;
    struct Fall
    {
        CXKmmnd* k;
        int lArt;
        std::size_t laenge;
    };
    // Lengths: 8 for kind and due tick, 4 for lId, each string as a 4-byte length plus its
    // characters, 24 for dA, dB and dC, 4 for lAnzahl; the route gives 43 bytes, the shuttle 51.
    const Fall faelle[] = {
        {&route, 3007, 8 + 4 + (4 + 3) + 24 + 4},
        {&pendel, 3008, 8 + 4 + (4 + 1) + (4 + 2) + 24 + 4},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.k->sKlassenName);
        EXPECT_EQ(f.k->lArt, f.lArt);
        CXMemoryS aus;
        f.k->Schreibe(aus);
        EXPECT_EQ(aus.Bytes().size(), f.laenge);
        // A fresh object is built from the class name alone, as a reader of stored records would
        // build it.
        std::unique_ptr<CXObjekt> neu(CXObjekt::CreateByName(f.k->sKlassenName));
        ASSERT_NE(neu, nullptr);
        CXMemoryL ein(aus.Bytes());
        neu->Lies(ein);
        // Reading must consume the whole record, and writing the copy again must give the same
        // bytes, so every field survives the trip.
        EXPECT_EQ(ein.BytesLeft(), 0u);
        CXMemoryS wieder;
        neu->Schreibe(wieder);
        EXPECT_EQ(wieder.Bytes(), aus.Bytes());
    }
    EXPECT_EQ(route.lFaellig, 12);
}

TEST_F(CXKmmndAufgabeTest, OrderTaskQueuesTheMotionCommandForTheShip)
{
    CXAreaMbl* b = a.Schiff("PINASSE", 1);
    ASSERT_NE(b, nullptr);
    b->SetzeName(CXString("BETA"));
    s->SetzeName(CXString("ALPHA"));
    CXaKmmnds* liste = a.Objekte()->GibKommandos();
    ASSERT_NE(liste, nullptr);
    const std::size_t vorher = liste->pListe->size();
    // World tick 25, five ticks past the order's due tick of 20.
    a.dienste.ulWeltTakt = 25;

    CXAfgb_AnweisungAnMbl_PosVekRi t;
    t.sObjekt = "ALPHA";
    t.sSchiff = "BETA";
    t.pkOrt = CXPunkt(500.0, -300.0);
    t.dRichtung = 0.0;
    t.dGeschwindigkeit = 3.0;
    t.lModus = 0;
    t.lZeitpunkt = 20;
    t.FuehreAus(s);
    // The order task finishes after one run.
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    ASSERT_EQ(liste->pListe->size(), vorher + 1);
    auto* k = dynamic_cast<CXKmmndPosVekMbl*>(liste->pListe->back());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->lArt, 3002);
    EXPECT_EQ(k->lFaellig, 20);
    // The command addresses the ship named in sSchiff, not the task's owner s.
    EXPECT_EQ(k->lId, static_cast<std::int32_t>(b->Id()));
    // Run five ticks after its due tick: carried 15 units along heading 0.
    k->FuehreAusArea(a.Objekte());
    // 500 plus those 15 units gives 515; heading 0 runs along x, so y keeps -300.
    EXPECT_DOUBLE_EQ(b->Ort().dX, 515.0);
    EXPECT_DOUBLE_EQ(b->Ort().dY, -300.0);
    EXPECT_DOUBLE_EQ(b->Geschwindigkeit(), 3.0);
}
