/*
 * Checks the task that waits until a ship runs out of ammunition, and the ammunition and lead
 * readings that CXAfgb_TestAuf reports for the ship. The fixture builds one ship whose weapon bay
 * holds a single cannon, and Kugeln sets that cannon's loaded, stored and maximum balls before
 * each check. Wert runs one TestAuf check for a code and parses the number out of its caption, so
 * the reading tests depend on that caption's format. The task tests call FuehreAus once per frame
 * and then read bAufgabeAktiv, sStatus and the level-end state.
 */
#include "tasks/CXAfgb_WartenAufKeineMunitionMehr.h"

#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_TestAuf.h"
#include "world/store/CXLevelFertig.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// A ship with a weapon bay of one cannon whose balls the test sets.
class CXAfgb_WartenAufKeineMunitionMehrTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* schiff = nullptr;
    CXWaffeKK* kanone = nullptr;

    void SetUp() override
    {
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
        schiff->SetzeName("Schuetze");
        // The ship holds the bay through a raw pointer. Tests that remove the bay delete it
        // themselves and set the pointer to null, so nothing reads a freed bay.
        schiff->pWaffen = new CXAreaMblWaffen(schiff, 4.0, 4.0, 1.0, new TeilPunkte{new CXPunkt(1.0, 0.0)},
                                              CXString("WaffenWerk"), nullptr);
        schiff->pWaffen->BaueWaffe(0.0, 1, 1, CXPunkt(0.0, 0.0), 0.0, 12.0, 2.0, 1.0);
        // BaueWaffe appends to lWaffen, so back() is the cannon just built. Kugeln writes through
        // this pointer.
        kanone = schiff->pWaffen->lWaffen.back();
    }

    void Kugeln(double geladen, double vorrat, double max)
    {
        kanone->dGeladen = geladen;
        kanone->dVorrat = vorrat;
        kanone->dVorratMax = max;
    }

    double Wert(int code)
    {
        CXAfgb_TestAuf t;
        t.Pruefe(schiff, code, ">=", -1.0e300, "TRUE", 0.0, CXString());
        // The first character of sText1 is skipped before parsing. std::stod throws if the rest
        // does not begin with a number, which fails the test that called Wert.
        return std::stod(t.sText1.Std().substr(1));
    }
};

TEST_F(CXAfgb_WartenAufKeineMunitionMehrTest, AmmunitionCodesCompareTheStoreWithTheCapacity)
{
    Kugeln(0.0, 5.0, 11.0);
    // With dVorratMax at 11, the bay's capacity is 11, the number the store is compared with.
    ASSERT_EQ(schiff->pWaffen->ZaehleKapazitaet(), 11);
    EXPECT_EQ(Wert(1011), 1.0) << "half of 11 is 5";
    EXPECT_EQ(Wert(1015), 0.0);
    // One ball below the half of 11, code 1011 drops to 0. A store of 10 then lifts code 1015 to
    // 1.
    Kugeln(0.0, 4.0, 11.0);
    EXPECT_EQ(Wert(1011), 0.0);
    Kugeln(0.0, 10.0, 11.0);
    EXPECT_EQ(Wert(1015), 1.0);
}

TEST_F(CXAfgb_WartenAufKeineMunitionMehrTest, LeadDirectionOrARandomAngleWithoutOne)
{
    schiff->pWaffen->dLetzteLoesung = 1.25;
    EXPECT_DOUBLE_EQ(Wert(1016), 1.2) << "the caption shows one decimal";
    schiff->pWaffen->dLetzteLoesung = 0.0;
    // A zero solution counts as none, so the reading falls back to the queued draw of 50.
    a.dienste.Ziehungen({50.0});
    EXPECT_EQ(Wert(1016), 3.1) << "half the pool's span of 2 pi";
    // Once the bay is deleted there is no lead source left at all, and the reading becomes 0.
    delete schiff->pWaffen;
    schiff->pWaffen = nullptr;
    EXPECT_EQ(Wert(1016), 0.0);
}

TEST_F(CXAfgb_WartenAufKeineMunitionMehrTest, EndsOnceTheBayIsEmptyAndAFailingTaskLosesTheLevel)
{
    CXLevelFertig lf;
    lf.Init(&a.area);
    a.area.pLevelFertig = &lf;
    // Event slot 4 is set here so the test can see the failing end clear it.
    a.Objekte()->bEreignis[4] = 1;
    CXAfgb_WartenAufKeineMunitionMehr w;
    w.bErfolg = 0;
    // bErfolg 0 makes the task a failing one. It starts with one unit, and one unit remains.
    w.lStartZahl = w.lRestZahl = 1;
    Kugeln(1.0, 0.0, 11.0);
    w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 1);
    // While one ball is still loaded, the task keeps running and its status names the ship.
    EXPECT_EQ(w.sStatus.Std(), "<<1>>                <<1>>\n\n\nSchuetze");
    Kugeln(0.0, 0.0, 11.0);
    w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 1);
    // The first frame with an empty bay still keeps the task running. Only the frame after it ends
    // the task, so ending takes two frames once the last ball is gone.
    w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 0);
    // The failed task forces the level end with -1 and clears event slot 4.
    EXPECT_EQ(lf.lErzwungen, -1);
    EXPECT_EQ(a.Objekte()->bEreignis[4], 0);
    // lf lives on the stack, so the area's pointer to it is reset before lf goes out of scope.
    a.area.pLevelFertig = nullptr;
}

TEST_F(CXAfgb_WartenAufKeineMunitionMehrTest, AnEmptyNameMeansTheOwnerEvenBesideAnUnnamedBody)
{
    CXAreaMbl* namenlos = a.Schiff("LEER");
    ASSERT_NE(namenlos, nullptr);
    namenlos->SetzeName(CXString(""));
    namenlos->SetzeOrt(CXPunkt(500.0, 400.0));
    // Precondition: a lookup by the empty name would find the unnamed body, not the owner.
    ASSERT_EQ(a.Objekte()->FindeObjektNachName(CXString("")), namenlos);
    CXAfgb_WartenAufKeineMunitionMehr w;
    w.lStartZahl = w.lRestZahl = 1;
    Kugeln(1.0, 0.0, 11.0);
    w.FuehreAus(schiff);
    // The status still names Schuetze, the owner, and not the unnamed body.
    EXPECT_EQ(w.sStatus.Std(), "<<1>>                <<1>>\n\n\nSchuetze");
}

TEST_F(CXAfgb_WartenAufKeineMunitionMehrTest, WithoutABayNothingIsCounted)
{
    delete schiff->pWaffen;
    schiff->pWaffen = nullptr;
    CXAfgb_WartenAufKeineMunitionMehr w;
    // Five frames without a bay neither end the task nor write a status.
    for (int i = 0; i < 5; ++i)
        w.FuehreAus(schiff);
    EXPECT_EQ(w.bAufgabeAktiv, 1);
    EXPECT_TRUE(w.sStatus.IsEmpty());
}

} // namespace
