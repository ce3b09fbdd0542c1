// Target circles switched on and off, counters of waits in the circle's
// program raised, and a circle marked done.
#include "tasks/CXAfgb_ZielKreis.h"

#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "sound/CXKrachVrw.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_WartenAufInnerhalb.h"
#include "tasks/CXAfgb_WartenAufObjekteInnerhalb.h"
#include "tasks/CXAfgb_ZielKreisFertig.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

namespace
{

// Two ships of one kind: s runs the tasks, and kreis, renamed KREIS, is the target the tasks find
// through their sObjekt name.
class CXAfgb_ZielKreisTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("PINASSE", 1);
        kreis = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(kreis, nullptr);
        kreis->SetzeName(CXString("KREIS"));
    }

    // Builds a circle task aimed at KREIS with the given option; each test then sets the remaining
    // fields it needs.
    CXAfgb_ZielKreis Aufgabe(const char* sOption)
    {
        CXAfgb_ZielKreis t;
        t.sObjekt = "KREIS";
        t.sOption = sOption;
        return t;
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXAreaMbl* kreis = nullptr;
};

TEST_F(CXAfgb_ZielKreisTest, OptionsSwitchTheCircle)
{
    struct Fall
    {
        const char* option;
        std::uint8_t wert;
        std::uint8_t aktiv, erschienen;
    };
    // The appearance flag starts at 0 in each case.
    const Fall faelle[] = {{"aktiv", 1, 1, 1}, {"AKTIV", 0, 0, 0}, {"-aus", 1, 0, 0}, {"UNBEKANNT", 1, 7, 0}};
    // Option matching ignores case, since "aktiv" and "AKTIV" both write bAktivWert; "-aus" clears
    // bAktiv whatever bAktivWert holds; an unknown option leaves bAktiv alone. Each run ends the
    // task because KREIS exists.
    for (const Fall& f : faelle)
    {
        // 7 is no value any option writes, so a case that leaves bAktiv untouched shows up as 7.
        kreis->bAktiv = 7;
        kreis->bErschienen = 0;
        CXAfgb_ZielKreis t = Aufgabe(f.option);
        t.bAktivWert = f.wert;
        t.FuehreAus(s);
        EXPECT_EQ(t.bAufgabeAktiv, 0) << f.option;
        EXPECT_EQ(kreis->bAktiv, f.aktiv) << f.option;
        EXPECT_EQ(kreis->bErschienen, f.erschienen) << f.option;
    }
    // "-AUS" hides a shown circle.
    kreis->bErschienen = 1;
    CXAfgb_ZielKreis aus = Aufgabe("-AUS");
    aus.FuehreAus(s);
    EXPECT_EQ(kreis->bErschienen, 0);
}

TEST_F(CXAfgb_ZielKreisTest, WaitsForTheCircleToExist)
{
    CXAfgb_ZielKreis t = Aufgabe("AKTIV");
    t.sObjekt = "SPAETER";
    // No body is named SPAETER yet, so the task stays armed; once kreis takes that name, the next
    // run finds it and the task ends.
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    kreis->SetzeName(CXString("SPAETER"));
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
}

TEST_F(CXAfgb_ZielKreisTest, AddCounterIsHeldToItsLimit)
{
    struct Fall
    {
        int rest;
        int erwartet;
    };
    // The wait's rest count grows by lZuwachs but stops at its start count: 6 + 5 = 11 is held to
    // 8, while 2 + 5 = 7 stays below the limit.
    for (const Fall& f : {Fall{6, 8}, Fall{2, 7}})
    {
        auto* w = new CXAfgb_WartenAufInnerhalb();
        w->lStartZahl = 8;
        w->lRestZahl = f.rest;
        // Dropping kreis's program makes HoleAufgaben hand out a program holding only this case's
        // wait.
        delete kreis->pAufgaben;
        kreis->pAufgaben = nullptr;
        kreis->HoleAufgaben()->HaengeAn(w);
        CXAfgb_ZielKreis t = Aufgabe("ADDZAHLER");
        // The task picks its wait by task type, taken here from the wait itself.
        t.lZielTyp = w->lAufgabenTyp;
        t.lZuwachs = 5;
        t.FuehreAus(s);
        EXPECT_EQ(w->lRestZahl, f.erwartet) << f.rest;
    }
    // An area wait raises its start count up to its type filter; the filter
    // -1 compares as the largest unsigned number.
    auto* o = new CXAfgb_WartenAufObjekteInnerhalb();
    o->lStartZahl = 3;
    o->lTypFilter = -1;
    kreis->HoleAufgaben()->HaengeAn(o);
    CXAfgb_ZielKreis t = Aufgabe("ADDZAHLER");
    t.lZielTyp = o->lAufgabenTyp;
    t.lZuwachs = 5;
    t.FuehreAus(s);
    // 3 + 5 = 8, nowhere near that limit.
    EXPECT_EQ(o->lStartZahl, 8);
    o->lTypFilter = 10;
    // The first run ended t, so it is re-armed; 8 + 5 = 13 is then held to the filter 10.
    t.Aktiviere();
    t.FuehreAus(s);
    EXPECT_EQ(o->lStartZahl, 10);
}

TEST_F(CXAfgb_ZielKreisTest, FinishedCircleIsMarkedDone)
{
    // With no body named NIEMAND the task stays armed; aimed at KREIS it ends and sets the
    // target's bWerft to 1.
    CXAfgb_ZielKreisFertig t;
    t.sObjekt = "NIEMAND";
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    t.sObjekt = "KREIS";
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(kreis->bWerft, 1);
    // The mark is the body's general flag byte: any named body takes it.
    auto* fels = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    fels->SetzeName(CXString("FELS"));
    CXAfgb_ZielKreisFertig f;
    f.sObjekt = "FELS";
    f.FuehreAus(s);
    EXPECT_EQ(f.bAufgabeAktiv, 0);
    EXPECT_EQ(fels->bWerft, 1);
}

// The alarm of a finished circle takes the pitch 80000 and keeps the volume
// the player gave it.
TEST_F(CXAfgb_ZielKreisTest, FinishedCircleSetsOnlyThePitchOfTheAlarm)
{
    // Services whose only change is the sound manager, so the test can see the entry the alarm
    // adjusts.
    struct KlangDienste : KoerperDienste
    {
        CXKrachVrw* GibKrach() const override { return const_cast<CXKrachVrw*>(&krach); }
        CXKrachVrw krach;
    } dienste;
    // dienste is a local, so the area's own services are put back at the end of the test.
    a.area.pDienste = &dienste;
    ASSERT_NE(dienste.krach.pEintraege, nullptr);
    auto* e = new CXKlangEintrag();
    e->sName = "Achtung";
    // The default of 100 differs from the current 30, so the check below shows whether the task
    // reset the volume to its default.
    e->dLautstaerkeVorgabe = 100.0;
    e->dLautstaerke = 30.0;
    dienste.krach.pEintraege->SetAt(CXString("Achtung"), e);
    CXAfgb_ZielKreisFertig t;
    t.sObjekt = "KREIS";
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(e->dTonhoehe, 80000.0);
    EXPECT_EQ(e->dLautstaerke, 30.0);
    a.area.pDienste = &a.dienste;
}

} // namespace
