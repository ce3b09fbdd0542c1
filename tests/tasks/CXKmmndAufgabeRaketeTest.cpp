// A rocket's attack program: the tasks each mode appends, how the rocket is
// found, and the command's record.
#include "tasks/CXKmmndAufgabeRakete.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_Dreh.h"
#include "tasks/CXAfgb_GehZu.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_RaketeAngriffAuf.h"
#include "tasks/CXAfgb_TreibWerk.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAufgaben.h"
#include "world/commands/CXaKmmnds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

// One word per task: W<frames>, T<code>, D<angle>, M<label>, R<target>,
// G<label>; ? for any other task.
std::vector<std::string> Programm(const CXAufgaben* p)
{
    std::vector<std::string> v;
    // A missing program gives no words, just like an empty one; the tests that must tell the two
    // apart check pAufgaben before calling this.
    if (p == nullptr)
        return v;
    for (const CXAfgb* t : p->lstAufgaben)
    {
        if (auto* w = dynamic_cast<const CXAfgb_Warten*>(t))
            v.push_back("W" + std::to_string(w->lDauer));
        else if (auto* tw = dynamic_cast<const CXAfgb_TreibWerk*>(t))
            v.push_back("T" + std::to_string(tw->lCode) + tw->sObjekt.Std());
        else if (auto* d = dynamic_cast<const CXAfgb_Dreh*>(t))
        {
            // %.2f rounds the turn angle to two places, so 1.2 reads D1.20 and 0.5 reads D0.50 in
            // the expected lists.
            char b[32];
            std::snprintf(b, sizeof b, "D%.2f", d->GibWinkel());
            v.push_back(b);
        }
        else if (auto* m = dynamic_cast<const CXAfgb_Marke*>(t))
            v.push_back("M" + m->sMarke.Std());
        else if (auto* r = dynamic_cast<const CXAfgb_RaketeAngriffAuf*>(t))
            v.push_back("R" + std::to_string(r->lZielId));
        else if (auto* g = dynamic_cast<const CXAfgb_GehZu*>(t))
            v.push_back("G" + g->sMarke.Std());
        else
            v.push_back("?");
    }
    return v;
}

// Each test gets a fresh SchiffArea holding one PINASSE that serves as the rocket.
class CXKmmndAufgabeRaketeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        rakete = a.Schiff("PINASSE", 1);
        ASSERT_NE(rakete, nullptr);
        // The tests name the rocket by this exact text in sRaketenName, and the lookup test relies
        // on it to let the name beat another ship's id.
        rakete->SetzeName("Rakete_1_Jaeger");
    }

    SchiffArea a;
    CXAreaMbl* rakete = nullptr;
};

TEST_F(CXKmmndAufgabeRaketeTest, EachModeAppendsItsProgram)
{
    // Every mode that writes tasks ends with the same attack tail: a mark, the attack on target 77
    // (lZielId below) and a jump back to that mark.
    const std::vector<std::string> angriff = {"MAngriff", "R77", "GAngriff"};
    auto mit = [&](std::vector<std::string> v)
    {
        v.insert(v.end(), angriff.begin(), angriff.end());
        return v;
    };
    struct Fall
    {
        int modus, brennen, halten;
        double winkel;
        std::vector<std::string> erwartet;
    };
    // Traced from the rows: mode 0 ignores its inputs; mode 1 writes the tail alone; mode 2 waits
    // 50 when the burn is 0, otherwise turns (skipped at angle 0), fires 1000 for the burn, stops,
    // then waits the hold or 50 when the hold is 0; mode 3 with a burn turns, waits 25, burns,
    // stops and waits the hold or 25, and without a burn only waits the hold; modes 4 and -1 add
    // nothing, not even the tail.
    const Fall faelle[] = {
        {0, 0, 0, 0.0, mit({"W75", "T0", "W100"})},
        {1, 40, 90, 0.5, mit({})},
        {2, 0, 0, 0.0, mit({"W75", "T0", "W50", "W50"})},
        {2, 30, 90, 1.2, mit({"W75", "T0", "W50", "D1.20", "T1000", "W30", "T0", "W90"})},
        {2, 30, 0, 0.0, mit({"W75", "T0", "W50", "T1000", "W30", "T0", "W50"})},
        {3, 40, 0, 0.5, mit({"D0.50", "W25", "T1000", "W40", "T0", "W25"})},
        {3, 0, 60, 0.5, mit({"W60"})},
        {4, 40, 60, 0.5, {}},
        {-1, 40, 60, 0.5, {}},
    };
    for (const Fall& f : faelle)
    {
        // Drop the previous case's program, since a command appends to any program it finds and
        // the cases would otherwise pile up.
        delete rakete->pAufgaben;
        rakete->pAufgaben = nullptr;
        CXKmmndAufgabeRakete k;
        k.lZielId = 77;
        k.sRaketenName = "Rakete_1_Jaeger";
        k.lModus = f.modus;
        k.lBrennZeit = f.brennen;
        k.lHalteZeit = f.halten;
        k.dDrehWinkel = f.winkel;
        // The rocket is found by sRaketenName here; lRaketenId is left as the command starts it.
        k.FuehreAusArea(a.Objekte());
        // Even a mode without tasks leaves the rocket an (empty) program.
        ASSERT_NE(rakete->pAufgaben, nullptr) << f.modus;
        EXPECT_EQ(Programm(rakete->pAufgaben), f.erwartet) << "mode " << f.modus << " burn " << f.brennen;
    }
}

TEST_F(CXKmmndAufgabeRaketeTest, RocketIsFoundByIdThenByName)
{
    CXAreaMbl* anderes = a.Schiff("PINASSE", 1);
    ASSERT_NE(anderes, nullptr);
    anderes->SetzeName("Anderes");
    // A gravity body rather than a ship, so the cases can show that the name lookup reaches any
    // moving body.
    auto* koerper = new CXAreaGrv(a.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
    koerper->SetzeName("Brocken");
    struct Fall
    {
        const char* was;
        std::int32_t id;
        const char* name;
        CXMobile* ziel;
    };
    // The last two rows show the name is not a fallback to the id: a name that matches nothing
    // leaves every body without tasks even when the id matches another ship.
    const Fall faelle[] = {
        {"id only", static_cast<std::int32_t>(anderes->Id()), "", anderes},
        {"the name wins over the id", static_cast<std::int32_t>(anderes->Id()), "Rakete_1_Jaeger", rakete},
        {"any moving body by name", 0, "Brocken", koerper},
        {"a name that finds nothing", static_cast<std::int32_t>(anderes->Id()), "Niemand", nullptr},
        {"neither", 0, "", nullptr},
    };
    for (const Fall& f : faelle)
    {
        // Clear all three programs so each case counts only the tasks of its own command.
        for (CXMobile* m :
             {static_cast<CXMobile*>(rakete), static_cast<CXMobile*>(anderes), static_cast<CXMobile*>(koerper)})
        {
            delete m->pAufgaben;
            m->pAufgaben = nullptr;
        }
        CXKmmndAufgabeRakete k;
        k.lRaketenId = f.id;
        k.sRaketenName = f.name;
        // Mode 1 writes exactly the three-task attack tail, so a count of 3 marks the one body the
        // command chose.
        k.lModus = 1;
        k.FuehreAusArea(a.Objekte());
        // Bodies that were not chosen must have no tasks; Programm counts a null program as empty,
        // so this accepts either.
        for (CXMobile* m :
             {static_cast<CXMobile*>(rakete), static_cast<CXMobile*>(anderes), static_cast<CXMobile*>(koerper)})
            EXPECT_EQ(Programm(m->pAufgaben).size(), m == f.ziel ? 3u : 0u) << f.was << " " << m->sName.Std();
    }
}

TEST_F(CXKmmndAufgabeRaketeTest, ProgramIsAppendedToTheOldOne)
{
    // HoleAufgaben gives the rocket a program that already holds a 5-frame wait before the command
    // runs.
    rakete->HoleAufgaben()->FuegeWartenHinzu(5);
    CXKmmndAufgabeRakete k;
    k.lZielId = 9;
    k.sRaketenName = "Rakete_1_Jaeger";
    k.lModus = 1;
    k.FuehreAusArea(a.Objekte());
    // The old wait stays first and the attack tail, with target 9, follows it.
    EXPECT_EQ(Programm(rakete->pAufgaben), (std::vector<std::string>{"W5", "MAngriff", "R9", "GAngriff"}));
}

TEST_F(CXKmmndAufgabeRaketeTest, BuilderQueuesAllValuesButTheRecordKeepsFour)
{
    CXaKmmnds* liste = a.Objekte()->GibKommandos();
    ASSERT_NE(liste, nullptr);
    const int vorher = liste->Anzahl();
    // The builder returns the new count of queued commands; its arguments run due tick, target,
    // rocket id, name, mode, turn angle, burn, hold, as the checks below match them.
    EXPECT_EQ(liste->FuegeAufgabeRaketeHinzu(12, 34, 56, "R_1", 3, 0.75, 40, 60), vorher + 1);
    auto* k = dynamic_cast<CXKmmndAufgabeRakete*>(liste->pListe->back());
    ASSERT_NE(k, nullptr);
    // 3006 is the kind this command reports.
    EXPECT_EQ(k->lArt, 3006);
    EXPECT_EQ(k->lFaellig, 12);
    EXPECT_EQ(k->lZielId, 34);
    EXPECT_EQ(k->lRaketenId, 56);
    EXPECT_EQ(k->sRaketenName, "R_1");
    EXPECT_EQ(k->lModus, 3);
    EXPECT_EQ(k->dDrehWinkel, 0.75);
    EXPECT_EQ(k->lBrennZeit, 40);
    EXPECT_EQ(k->lHalteZeit, 60);

    // Kind, due tick, target, rocket id, name, mode; the burn, hold and turn
    // angle are not part of the record.
    CXMemoryS ms;
    k->Schreibe(ms);
    // Four 4-byte ints (16), the name as a 4-byte length and its 3 characters (7), then the mode
    // (4): 27 bytes.
    EXPECT_EQ(ms.Bytes().size(), 4u * 4u + (4u + 3u) + 4u);
    CXMemoryL ml(ms.Bytes());
    CXKmmndAufgabeRakete gelesen;
    gelesen.Lies(ml);
    EXPECT_EQ(gelesen.lArt, 3006);
    EXPECT_EQ(gelesen.lFaellig, 12);
    EXPECT_EQ(gelesen.lZielId, 34);
    EXPECT_EQ(gelesen.lRaketenId, 56);
    EXPECT_EQ(gelesen.sRaketenName, "R_1");
    EXPECT_EQ(gelesen.lModus, 3);
    // Burn and turn angle come back as 0 because the record does not hold them.
    EXPECT_EQ(gelesen.lBrennZeit, 0);
    EXPECT_EQ(gelesen.dDrehWinkel, 0.0);

    // A list whose pListe has been removed takes no command; the builder answers 0 then.
    CXaKmmnds ohneListe;
    delete ohneListe.pListe;
    ohneListe.pListe = nullptr;
    EXPECT_EQ(ohneListe.FuegeAufgabeRaketeHinzu(0, 1, 0, "R", 0, 0.0, 0, 0), 0);
}

} // namespace
