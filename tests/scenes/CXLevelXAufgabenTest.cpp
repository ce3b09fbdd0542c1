// The task programs of the blind-turned and the firing craft, built on a
// craft of a scene from a scripted random pool: the exact task sequence,
// the values drawn and how many pool values were taken, and how the blind
// program's backward jump re-arms it.
#include "scenes/CXLevelX.h"

#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "support/SzenenOrdner.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_BremsAuf.h"
#include "tasks/CXAfgb_Dreh.h"
#include "tasks/CXAfgb_Feuer.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_KraftWerk.h"
#include "tasks/CXAfgb_Marke.h"
#include "tasks/CXAfgb_TreibWerk.h"
#include "tasks/CXAfgb_Warten.h"
#include "tasks/CXAufgaben.h"
#include "tasks/FuellWarteAufgabe.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace
{
::testing::Environment* const gDaten = RegistriereSzenenOrdner("yp_programme");

// Fillers after the scripted values: 60.000, 60.001, ... so the front value
// afterwards tells how many values were taken beyond the script.
constexpr double kdFueller = 60.0;
constexpr double kdFuellSchritt = 0.001;

struct Umgebung
{
    std::unique_ptr<CXYphorinWelt> welt;
    CXAreaMbl* pMbl = nullptr;
};

// A world with the firing scene 1120 built, and its craft "A1" without any
// program, its weapon bay without a lead direction.
Umgebung SchiffOhneProgramm()
{
    Umgebung u;
    u.welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    u.welt->dTakt = 40.0;
    CXLevelX lx(u.welt.get());
    lx.BaueDemoSzene(1120, false);
    auto* a = dynamic_cast<CXYphorinArea*>(u.welt->pAktivesFeld);
    u.pMbl = dynamic_cast<CXAreaMbl*>(a->pObjekte->FindeObjektNachName("A1"));
    if (u.pMbl)
    {
        delete u.pMbl->pAufgaben;
        u.pMbl->pAufgaben = nullptr;
    }
    return u;
}

void SetzePool(CXYphorinWelt& welt, const std::vector<double>& erste)
{
    auto werte = std::make_unique<std::deque<double>>(erste.begin(), erste.end());
    for (int i = 0; i < 1000; ++i)
        werte->push_back(kdFueller + i * kdFuellSchritt);
    welt.pZufall->pWerte = std::move(werte);
}

// How many values beyond the script the pool gave out.
int UeberSkript(const CXYphorinWelt& welt)
{
    return GanzTeil((welt.pZufall->pWerte->front() - kdFueller) / kdFuellSchritt + 0.5);
}

std::vector<CXAfgb*> Aufgaben(const CXAufgaben& p) { return {p.lstAufgaben.begin(), p.lstAufgaben.end()}; }

std::vector<int> Typen(const CXAufgaben& p)
{
    std::vector<int> t;
    for (const CXAfgb* a : p.lstAufgaben)
        t.push_back(a->lAufgabenTyp);
    return t;
}

template <class T>
T& Als(CXAfgb* p)
{
    T* t = dynamic_cast<T*>(p);
    if (!t)
        throw std::runtime_error("wrong task class");
    return *t;
}

// A conditional jump: label, condition, first comparison and threshold; the
// second comparison is always TRUE with 0 on the craft itself.
void PruefeSprung(CXAfgb* p, const char* marke, int bedingung, const char* vergleich, double schwelle)
{
    const auto& g = Als<CXAfgb_GehZuWenn>(p);
    EXPECT_EQ(g.sMarke, marke);
    EXPECT_EQ(g.lBedingung, bedingung) << marke;
    EXPECT_EQ(g.sVergleich1, vergleich) << marke;
    EXPECT_DOUBLE_EQ(g.dSchwelle1, schwelle) << marke;
    EXPECT_EQ(g.sVergleich2, "TRUE") << marke;
    EXPECT_EQ(g.dSchwelle2, 0.0) << marke;
    EXPECT_EQ(g.sObjekt, "") << marke;
}
} // namespace

TEST(CXLevelXAufgabenTest, BlindProgramHasItsThirtySevenTasksFromThirteenDraws)
{
    Umgebung u = SchiffOhneProgramm();
    ASSERT_NE(u.pMbl, nullptr);
    ASSERT_NE(u.pMbl->pWaffen, nullptr);
    u.pMbl->pWaffen->dLetzteLoesung = -1.0;
    // V, P1, P2, w, n; then, in task order, the turn angle of task 4, the
    // random condition that task 17 samples when it is made, the turn angle
    // of task 18, the conditions of tasks 19, 25, 29 and 33, and the turn
    // angle of task 34.
    SetzePool(*u.welt, {25.0, 50.0, 100.0, 75.0, 50.0, 10.0, 90.0, 20.0, 90.0, 90.0, 90.0, 90.0, 30.0});
    ASSERT_TRUE(CXLevelX::BaueBlindAufgaben(u.pMbl));
    EXPECT_EQ(UeberSkript(*u.welt), 0) << "exactly the thirteen scripted values are taken";

    const CXAufgaben& p = *u.pMbl->pAufgaben;
    EXPECT_EQ(p.pBesitzer, u.pMbl);
    EXPECT_EQ(p.bZeigeListe, 0);
    const std::vector<int> erwartet = {5,  36, 2,  20, 32, 10, 5,  14, 36, 2, 10, 5, 21, 33, 2,  10, 5,  20, 5,
                                       10, 5,  33, 2,  10, 5,  33, 2,  10, 5, 33, 2, 10, 5,  20, 2,  10, 1};
    ASSERT_EQ(Typen(p), erwartet);

    const auto t = Aufgaben(p);
    const double V = u.pMbl->pArea->d001C * (0.1 + 1.9 * 0.25);
    const int P1 = 550, P2 = 1000, w = 42, n = 2;
    PruefeSprung(t[0], "00", 1012, "=", 1.0);
    EXPECT_EQ(Als<CXAfgb_KraftWerk>(t[1]).lPromille, P1);
    EXPECT_EQ(Als<CXAfgb_Marke>(t[2]).sMarke, "00");
    EXPECT_EQ(Als<CXAfgb_Dreh>(t[3]).lCode, 1016);
    EXPECT_NEAR(Als<CXAfgb_Dreh>(t[3]).dWinkel, gdZweiPi * 0.1, 1e-12);
    EXPECT_EQ(Als<CXAfgb_Feuer>(t[4]).lWaffenNr, 0);
    EXPECT_EQ(Als<CXAfgb_Feuer>(t[4]).lModus, n);
    PruefeSprung(t[6], "10", 1006, "=", 0.0);
    const auto& akku = Als<FuellWarteAufgabe>(t[7]);
    EXPECT_EQ(akku.sObjekt, "A1");
    EXPECT_EQ(akku.lZeitLimit, 5 * w);
    EXPECT_EQ(Als<CXAfgb_KraftWerk>(t[8]).lPromille, 0);
    EXPECT_EQ(Als<CXAfgb_Marke>(t[9]).sMarke, "10");
    PruefeSprung(t[11], "20", 1005, "<", V);
    EXPECT_DOUBLE_EQ(Als<CXAfgb_BremsAuf>(t[12]).dGeschwindigkeit, V * 0.25);
    EXPECT_EQ(Als<CXAfgb_TreibWerk>(t[13]).lCode, 0);
    EXPECT_EQ(Als<CXAfgb_Marke>(t[14]).sMarke, "20");
    PruefeSprung(t[16], "30", 1001, "<", 0.5);
    EXPECT_EQ(Als<CXAfgb_Dreh>(t[17]).lCode, 1001);
    EXPECT_NEAR(Als<CXAfgb_Dreh>(t[17]).dWinkel, gdZweiPi * 0.2, 1e-12);
    PruefeSprung(t[18], "10", 1001, "<", 0.5);
    PruefeSprung(t[20], "30", 1006, "=", 0.0);
    EXPECT_EQ(Als<CXAfgb_TreibWerk>(t[21]).lCode, P2);
    EXPECT_EQ(Als<CXAfgb_Marke>(t[22]).sMarke, "30");
    PruefeSprung(t[24], "40", 1001, "<", 0.5);
    EXPECT_EQ(Als<CXAfgb_TreibWerk>(t[25]).lCode, 0);
    EXPECT_EQ(Als<CXAfgb_Marke>(t[26]).sMarke, "40");
    PruefeSprung(t[28], "50", 1001, "<", 0.5);
    EXPECT_EQ(Als<CXAfgb_TreibWerk>(t[29]).lCode, P2);
    EXPECT_EQ(Als<CXAfgb_Marke>(t[30]).sMarke, "50");
    PruefeSprung(t[32], "60", 1001, "<", 0.5);
    EXPECT_NEAR(Als<CXAfgb_Dreh>(t[33]).dWinkel, gdZweiPi * 0.3, 1e-12);
    EXPECT_EQ(Als<CXAfgb_Marke>(t[34]).sMarke, "60");
    for (int i : {5, 10, 15, 19, 23, 27, 31, 35})
        EXPECT_EQ(Als<CXAfgb_Warten>(t[i]).lDauer, w) << "task " << i + 1;
}

TEST(CXLevelXAufgabenTest, BlindProgramJumpsBackFromTaskNineteenToTen)
{
    Umgebung u = SchiffOhneProgramm();
    ASSERT_NE(u.pMbl, nullptr);
    ASSERT_TRUE(CXLevelX::BaueBlindAufgaben(u.pMbl));
    CXAufgaben& p = *u.pMbl->pAufgaben;
    auto t = Aufgaben(p);
    ASSERT_EQ(t.size(), 37u);
    // The pass has come as far as task 19; its random condition draws 0.1.
    for (int i = 0; i < 18; ++i)
        t[i]->bAufgabeAktiv = 0;
    for (int i = 18; i < 37; ++i)
        t[i]->bAufgabeAktiv = 1;
    SetzePool(*u.welt, {10.0});
    p.FuehreAus();
    for (int i = 0; i < 37; ++i)
        EXPECT_EQ(t[i]->IstAktiv(), i >= 9) << "task " << i + 1;
    // The label ends at once, and the pass goes on with task 11.
    p.FuehreAus();
    EXPECT_FALSE(t[9]->IstAktiv());
    EXPECT_TRUE(t[10]->IstAktiv());
    EXPECT_EQ(p.pAktuelleAufgabe, t[9]);
    p.FuehreAus();
    EXPECT_EQ(p.pAktuelleAufgabe, t[10]);

    // With a draw of 0.5 or more the jump is not taken and task 20 follows.
    for (int i = 0; i < 37; ++i)
        t[i]->bAufgabeAktiv = i >= 18 ? 1 : 0;
    SetzePool(*u.welt, {50.0});
    p.FuehreAus();
    EXPECT_FALSE(t[18]->IstAktiv());
    EXPECT_FALSE(t[9]->IstAktiv());
    EXPECT_TRUE(t[19]->IstAktiv());
}

TEST(CXLevelXAufgabenTest, FiringProgramHasItsTwelveTasksFromFiveDraws)
{
    struct Fall
    {
        std::vector<double> pool;
        int P, T, N;
    };
    // The top values only for a pool value of exactly 100.
    const std::vector<Fall> faelle = {
        {{0.0, 0.0, 0.0, 40.0, 80.0}, 125, 8, 2},
        {{50.0, 50.0, 50.0, 40.0, 80.0}, 562, 12, 3},
        {{100.0, 100.0, 100.0, 40.0, 80.0}, 1000, 16, 5},
        {{99.99, 99.99, 99.99, 40.0, 80.0}, 999, 15, 4},
    };
    for (const Fall& f : faelle)
    {
        Umgebung u = SchiffOhneProgramm();
        ASSERT_NE(u.pMbl, nullptr);
        ASSERT_NE(u.pMbl->pWaffen, nullptr);
        u.pMbl->pWaffen->dLetzteLoesung = -1.0;
        SetzePool(*u.welt, f.pool);
        CXLevelX::BaueFeuerAufgaben(u.pMbl);
        EXPECT_EQ(UeberSkript(*u.welt), 0) << f.P;
        const CXAufgaben& p = *u.pMbl->pAufgaben;
        EXPECT_EQ(p.bZeigeListe, 0);
        ASSERT_EQ(Typen(p), (std::vector<int>{5, 36, 13, 2, 36, 20, 32, 10, 20, 32, 10, 1}));
        const auto t = Aufgaben(p);
        PruefeSprung(t[0], "00", 1012, "=", 1.0);
        EXPECT_EQ(Als<CXAfgb_KraftWerk>(t[1]).lPromille, f.P);
        const auto& akku = Als<FuellWarteAufgabe>(t[2]);
        EXPECT_EQ(akku.sObjekt, "A1");
        EXPECT_EQ(akku.lZeitLimit, 3 * f.T);
        EXPECT_EQ(Als<CXAfgb_Marke>(t[3]).sMarke, "00");
        EXPECT_EQ(Als<CXAfgb_KraftWerk>(t[4]).lPromille, 0);
        EXPECT_NEAR(Als<CXAfgb_Dreh>(t[5]).dWinkel, gdZweiPi * 0.4, 1e-12);
        EXPECT_NEAR(Als<CXAfgb_Dreh>(t[8]).dWinkel, gdZweiPi * 0.8, 1e-12);
        for (int i : {6, 9})
        {
            EXPECT_EQ(Als<CXAfgb_Feuer>(t[i]).lWaffenNr, 0);
            EXPECT_EQ(Als<CXAfgb_Feuer>(t[i]).lModus, f.N);
        }
        for (int i : {7, 10})
            EXPECT_EQ(Als<CXAfgb_Warten>(t[i]).lDauer, f.T);
    }
}

TEST(CXLevelXAufgabenTest, FiringProgramGoesBehindAnExistingProgram)
{
    Umgebung u = SchiffOhneProgramm();
    ASSERT_NE(u.pMbl, nullptr);
    CXAufgaben* alt = u.pMbl->HoleAufgaben();
    alt->FuegeWartenHinzu(7);
    // A bay that already has a lead direction: the turns take it, no draw.
    u.pMbl->pWaffen->dLetzteLoesung = 1.25;
    SetzePool(*u.welt, {0.0, 0.0, 0.0});
    CXLevelX::BaueFeuerAufgaben(u.pMbl);
    EXPECT_EQ(UeberSkript(*u.welt), 0);
    ASSERT_EQ(u.pMbl->pAufgaben, alt);
    const auto t = Aufgaben(*alt);
    ASSERT_EQ(t.size(), 13u);
    EXPECT_EQ(Als<CXAfgb_Warten>(t[0]).lDauer, 7);
    EXPECT_EQ(t.back()->lAufgabenTyp, 1);
    EXPECT_EQ(t.back()->lAufgabenNr, 13);
    EXPECT_DOUBLE_EQ(Als<CXAfgb_Dreh>(t[6]).dWinkel, 1.25);
    EXPECT_DOUBLE_EQ(Als<CXAfgb_Dreh>(t[9]).dWinkel, 1.25);
}

TEST(CXLevelXAufgabenTest, CraftWithoutWeaponBayGetsTheWholeProgramWithLeadTurnsAtZero)
{
    // The unpowered scene's craft carry no weapon bay: the lead-direction
    // turns keep the angle 0 and draw nothing.
    auto welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
    welt->dTakt = 40.0;
    CXLevelX lx(welt.get());
    lx.BaueDemoSzene(1100, false);
    auto* a = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
    std::vector<CXAreaMbl*> mobile;
    for (CXAreaMbl* m : a->pObjekte->lstMbl)
        if (m->pWaffen == nullptr && m->IstSelbststaendig())
            mobile.push_back(m);
    ASSERT_GE(mobile.size(), 2u);

    // Blind program: V, P1, P2, w, n, then the four conditions and two
    // random turns; nothing for task 4.
    SetzePool(*welt, {50.0, 50.0, 50.0, 50.0, 50.0, 90.0, 20.0, 90.0, 90.0, 90.0, 90.0, 30.0});
    ASSERT_TRUE(CXLevelX::BaueBlindAufgaben(mobile[0]));
    EXPECT_EQ(UeberSkript(*welt), 0);
    const auto blind = Aufgaben(*mobile[0]->pAufgaben);
    ASSERT_EQ(blind.size(), 37u);
    EXPECT_EQ(Als<CXAfgb_Dreh>(blind[3]).dWinkel, 0.0);
    EXPECT_NEAR(Als<CXAfgb_Dreh>(blind[17]).dWinkel, gdZweiPi * 0.2, 1e-12);

    // Firing program: P, T and N only.
    SetzePool(*welt, {50.0, 50.0, 50.0});
    CXLevelX::BaueFeuerAufgaben(mobile[1]);
    EXPECT_EQ(UeberSkript(*welt), 0);
    const auto feuer = Aufgaben(*mobile[1]->pAufgaben);
    ASSERT_EQ(feuer.size(), 12u);
    EXPECT_EQ(Als<CXAfgb_Dreh>(feuer[5]).dWinkel, 0.0);
    EXPECT_EQ(Als<CXAfgb_Dreh>(feuer[8]).dWinkel, 0.0);
}
