// The accident tasks: each member damages its part by the strength and the
// ship by a quarter of it, puts up the bridge report and ends; a part at the
// floor disables the ship instead; targets that are not ships or not found,
// a missing owner, the weapon number, the battery charge and the status test
// with its task-list detail.
#include "tasks/CXAfgb_KraftWerkUnfall.h"

#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_AkkuUnfall.h"
#include "tasks/CXAfgb_HulleUnfall.h"
#include "tasks/CXAfgb_KraftWerkTankUnfall.h"
#include "tasks/CXAfgb_TreibWerkTankUnfall.h"
#include "tasks/CXAfgb_TreibWerkUnfall.h"
#include "tasks/CXAfgb_WaffenUnfall.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{

class CXAfgb_KraftWerkUnfallTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        s = a.Schiff("AUFKLARER", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pKraftWerk, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        ASSERT_NE(s->pHulle, nullptr);
        ASSERT_NE(s->pWaffen, nullptr);
        ASSERT_FALSE(s->pWaffen->lWaffen.empty());
        s->SetzeName(CXString("OPFER"));
        s->SetzeOrt(CXPunkt(300.0, 200.0));
        Laeuft(s);
    }

    // With the engine running the ship's repair rule spreads no damage on
    // plant, battery and engine, so their accidents can be read exactly.
    static void Laeuft(CXAreaMbl* p)
    {
        p->StarteTreibWerk(500);
        ASSERT_TRUE(p->IstTreibWerkAn());
    }

    // The speech bubble at the point (the ship's place by default), or null.
    CXAreaBoj* Blase(const CXPunkt* pk = nullptr)
    {
        const CXPunkt ort = pk != nullptr ? *pk : s->Ort();
        for (CXAreaBoj* b : a.Objekte()->lstBoj)
            if (b->Ort().Abstand(ort) < 1e-9)
                return b;
        return nullptr;
    }
    int Entfernt() { return a.Objekte()->lEreignisZaehler[3]; }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
};

// One member: the task, the condition of its part, and the report's head
// line, its last line's part label and the number of lines.
struct Glied
{
    const char* name;
    std::function<CXAfgb*(double)> neu;
    std::function<double(CXAreaMbl*)> teil;
    double faktor; // n = faktor x c for s = 0.2
    bool genau; // the ship's damage leaves the part alone
    const char* kopf;
    const char* status;
    int zeilen;
};

template <class T>
CXAfgb* Neu(double staerke)
{
    auto* t = new T();
    t->dStaerke = staerke;
    return t;
}

const Glied kGlieder[] = {
    {"plant", Neu<CXAfgb_KraftWerkUnfall>, [](CXAreaMbl* s) { return s->pKraftWerk->dZustand; }, 0.85, true,
     "Meldung von Brücke: ", "Zustand: KraftWerk(", 7},
    {"plant tank", Neu<CXAfgb_KraftWerkTankUnfall>, [](CXAreaMbl* s) { return s->pKraftWerk->dTankZustand; }, 0.85,
     true, "Meldung von Brücke: ", "Zustand: KwTank(", 8},
    {"battery", Neu<CXAfgb_AkkuUnfall>, [](CXAreaMbl* s) { return s->pKraftWerk->dAkkuZustand; }, 0.85, true,
     "Meldung von Brücke: ", "Zustand: Akku(", 5},
    {"hull", Neu<CXAfgb_HulleUnfall>, [](CXAreaMbl* s) { return s->pHulle->dZustand; }, 0.85, false,
     "Meldung von Brücke:", "Zustand: Hülle(", 9},
    {"weapons",
     [](double k)
     {
         auto* t = new CXAfgb_WaffenUnfall();
         t->dStaerke = k;
         t->lWaffenNr = 0;
         return static_cast<CXAfgb*>(t);
     },
     [](CXAreaMbl* s) { return s->pWaffen->lWaffen.front()->dZustand; }, 0.55, false,
     "Meldung von Brücke(WAFFEN): ", "Zustand: Waffen(", 5},
};

TEST_F(CXAfgb_KraftWerkUnfallTest, EachMemberHitsItsPartAndTheShipAndReports)
{
    for (const Glied& g : kGlieder)
    {
        SCOPED_TRACE(g.name);
        SchiffArea b;
        CXAreaMbl* t = b.Schiff("AUFKLARER", 1);
        ASSERT_NE(t, nullptr);
        t->SetzeOrt(CXPunkt(300.0, 200.0));
        Laeuft(t);
        const double c = g.teil(t);
        const double C = t->Zustand();
        ASSERT_GT(c, 0.5);
        std::unique_ptr<CXAfgb> u(g.neu(0.2));
        t->HoleAufgaben()->SetzeSignal(u->lAufgabenTyp, true, 5);
        u->FuehreAus(t);
        EXPECT_EQ(u->bAufgabeAktiv, 0);
        EXPECT_EQ(u->lLaufZaehler, 1);
        // The part takes n first; the ship's share of the damage (a quarter
        // of the strength, spread by its repair rule) may lower it further.
        if (g.genau)
            EXPECT_NEAR(g.teil(t), g.faktor * c, 1e-9);
        else
        {
            EXPECT_LE(g.teil(t), g.faktor * c + 1e-12);
            EXPECT_GE(g.teil(t), g.faktor * c - 0.25 * 0.2 - 1e-12);
        }
        EXPECT_LT(t->Zustand(), C);
        EXPECT_EQ(t->bEinschlagKlang, 1);
        EXPECT_EQ(t->bEntfernt, 0);
        const AufgabenSignal sig = t->HoleAufgaben()->GibSignal(u->lAufgabenTyp);
        EXPECT_EQ(sig.bGueltig, 0);
        EXPECT_EQ(sig.bErreicht, 0);
        EXPECT_EQ(sig.lSignalWert, 0);
        ASSERT_EQ(b.Objekte()->lstBoj.size(), 1u);
        const CXAreaBoj* blase = b.Objekte()->lstBoj.back();
        EXPECT_EQ(blase->lTyp, 100003);
        EXPECT_EQ(blase->lLebensdauer, 200);
        EXPECT_DOUBLE_EQ(blase->Ort().Abstand(t->Ort()), 0.0);
        ASSERT_EQ(blase->lZeilen, g.zeilen);
        EXPECT_EQ(blase->sZeile[0], CXString(g.kopf));
        const CXString& status = blase->sZeile[g.zeilen - 1];
        EXPECT_EQ(status.Left(CXString(g.status).GetLength()), CXString(g.status));
        // The whole ship's condition, truncated, closes the status line.
        CXString gesamt;
        gesamt.Format("Gesamt(%d%%)", static_cast<int>(t->Zustand() * 100.0));
        EXPECT_NE(status.Find(gesamt), -1) << status.GetBuffer();
    }
}

TEST_F(CXAfgb_KraftWerkUnfallTest, PowerPlantOfStrengthOneQuartersThePlantAndTakesFuel)
{
    const double fuel = s->pKraftWerk->dInhalt;
    CXAfgb_KraftWerkUnfall t;
    t.dStaerke = 1.0;
    t.FuehreAus(s);
    EXPECT_NEAR(s->pKraftWerk->dZustand, 0.25, 1e-12);
    EXPECT_NEAR(s->pKraftWerk->dInhalt, 0.75 * fuel, 1e-9 * fuel);
    CXString erwartet;
    erwartet.Format("Zustand: KraftWerk(25%%) * Gesamt(%d%%)", static_cast<int>(s->Zustand() * 100.0));
    ASSERT_NE(Blase(), nullptr);
    EXPECT_EQ(Blase()->sZeile[Blase()->lZeilen - 1], erwartet);
}

TEST_F(CXAfgb_KraftWerkUnfallTest, PartAtTheFloorDisablesTheShipOnceInsteadOfDamagingIt)
{
    s->pHulle->dZustand = 0.012;
    const double C = s->Zustand();
    const int vorher = Entfernt();
    CXAfgb_HulleUnfall t;
    t.dStaerke = 1.0;
    t.FuehreAus(s);
    EXPECT_DOUBLE_EQ(s->pHulle->dZustand, 0.012);
    EXPECT_DOUBLE_EQ(s->Zustand(), C);
    EXPECT_EQ(s->bEntfernt, 1);
    EXPECT_EQ(Entfernt(), vorher + 1);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_NE(Blase(), nullptr);

    // Weapons use (0.75 - s): strength 0.8 always lands on the floor.
    SchiffArea b;
    CXAreaMbl* w = b.Schiff("AUFKLARER", 1);
    ASSERT_NE(w, nullptr);
    const double kanone = w->pWaffen->lWaffen.front()->dZustand;
    CXAfgb_WaffenUnfall u;
    u.lWaffenNr = 0;
    u.dStaerke = 0.8;
    u.FuehreAus(w);
    EXPECT_EQ(w->bEntfernt, 1);
    EXPECT_DOUBLE_EQ(w->pWaffen->lWaffen.front()->dZustand, kanone);
}

TEST_F(CXAfgb_KraftWerkUnfallTest, AHitThatComesOutExactlyAtTheFloorDisables)
{
    // (0.75 - s) x c for the weapons and (1 - 0.75 s) x c for the others is
    // exactly 0.01 in every row but the last, which lands at 0.02. The
    // engine's second blow, on its tank, still damages the ship.
    struct Fall
    {
        const char* name;
        std::function<CXAfgb*(double)> neu;
        std::function<double&(CXAreaMbl*)> teil;
        double staerke, c;
        bool still;
    };
    auto waffen = [](CXAreaMbl* t) -> double& { return t->pWaffen->dZustandMittel; };
    const Fall faelle[] = {
        {"weapons 0.74 on 1", Neu<CXAfgb_WaffenUnfall>, waffen, 0.74, 1.0, true},
        {"weapons 0.73 on 0.5", Neu<CXAfgb_WaffenUnfall>, waffen, 0.73, 0.5, true},
        {"weapons 0.7 on 0.2", Neu<CXAfgb_WaffenUnfall>, waffen, 0.7, 0.2, true},
        {"weapons 0.35 on 0.025", Neu<CXAfgb_WaffenUnfall>, waffen, 0.35, 0.025, true},
        {"hull 1 on 0.04", Neu<CXAfgb_HulleUnfall>, [](CXAreaMbl* t) -> double& { return t->pHulle->dZustand; }, 1.0,
         0.04, true},
        {"plant 1 on 0.04", Neu<CXAfgb_KraftWerkUnfall>,
         [](CXAreaMbl* t) -> double& { return t->pKraftWerk->dZustand; }, 1.0, 0.04, true},
        {"engine 1 on 0.04", Neu<CXAfgb_TreibWerkUnfall>,
         [](CXAreaMbl* t) -> double& { return t->pTreibWerk->dZustand; }, 1.0, 0.04, true},
        {"weapons 0.73 on 1", Neu<CXAfgb_WaffenUnfall>, waffen, 0.73, 1.0, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        SchiffArea b;
        CXAreaMbl* t = b.Schiff("AUFKLARER", 1);
        ASSERT_NE(t, nullptr);
        Laeuft(t);
        f.teil(t) = f.c;
        const double C = t->Zustand();
        const int vorher = b.Objekte()->lEreignisZaehler[3];
        std::unique_ptr<CXAfgb> u(f.neu(f.staerke));
        u->FuehreAus(t);
        EXPECT_EQ(u->bAufgabeAktiv, 0);
        EXPECT_EQ(t->bEntfernt, f.still ? 1 : 0);
        EXPECT_EQ(b.Objekte()->lEreignisZaehler[3], vorher + (f.still ? 1 : 0));
        if (f.still)
        {
            EXPECT_DOUBLE_EQ(f.teil(t), f.c);
            if (std::string(f.name).rfind("engine", 0) == 0)
                EXPECT_LT(t->Zustand(), C);
            else
                EXPECT_DOUBLE_EQ(t->Zustand(), C);
        }
        else
            EXPECT_LT(t->Zustand(), C);
    }
}

TEST_F(CXAfgb_KraftWerkUnfallTest, TargetsOwnerChecksAndWeaponNumber)
{
    // No owner: it stays armed and counts nothing.
    CXAfgb_AkkuUnfall ohne;
    ohne.dStaerke = 0.5;
    ohne.FuehreAus(nullptr);
    EXPECT_EQ(ohne.bAufgabeAktiv, 1);
    EXPECT_EQ(ohne.lLaufZaehler, 0);
    EXPECT_FALSE(ohne.IstEingetreten(nullptr));

    // A name that finds nothing ends the task without touching anyone.
    const double C = s->Zustand();
    CXAfgb_HulleUnfall niemand;
    niemand.sObjekt = "NIEMAND";
    niemand.dStaerke = 1.0;
    niemand.FuehreAus(s);
    EXPECT_EQ(niemand.bAufgabeAktiv, 0);
    EXPECT_DOUBLE_EQ(s->Zustand(), C);
    EXPECT_EQ(Blase(), nullptr);

    // A gravitational body runs the task on a named ship; a body that is no
    // ship takes no damage but still gets the report.
    auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    g->SetzeName(CXString("FELS"));
    a.Objekte()->FuegeGrvHinzu(g);
    CXAfgb_HulleUnfall vonFels;
    vonFels.sObjekt = "OPFER";
    vonFels.dStaerke = 1.0;
    vonFels.FuehreAus(g);
    EXPECT_LE(s->pHulle->dZustand, 0.25 + 1e-12);
    CXAfgb_HulleUnfall aufFels;
    aufFels.sObjekt = "FELS";
    aufFels.dStaerke = 1.0;
    const double zFels = g->Zustand();
    aufFels.FuehreAus(s);
    EXPECT_EQ(aufFels.bAufgabeAktiv, 0);
    EXPECT_DOUBLE_EQ(g->Zustand(), zFels);
    const CXAreaBoj* blase = Blase(&g->Ort());
    ASSERT_NE(blase, nullptr);
    EXPECT_EQ(blase->sZeile[blase->lZeilen - 1].Left(15), CXString("Zustand: Hülle("));
    EXPECT_FALSE(aufFels.IstEingetreten(s));

    // Weapon number -1 spares the cannons the hit (they share only the
    // ship's damage); number 0 sets them to (0.75 - s) of their condition.
    for (const int nr : {-1, 0})
    {
        SCOPED_TRACE(nr);
        SchiffArea b;
        CXAreaMbl* t = b.Schiff("AUFKLARER", 1);
        ASSERT_NE(t, nullptr);
        const double kanone = t->pWaffen->lWaffen.front()->dZustand;
        const double vorher = t->Zustand();
        CXAfgb_WaffenUnfall w;
        w.lWaffenNr = nr;
        w.dStaerke = 0.5;
        w.FuehreAus(t);
        EXPECT_LT(t->Zustand(), vorher);
        const double jetzt = t->pWaffen->lWaffen.front()->dZustand;
        if (nr == 0)
            EXPECT_LE(jetzt, 0.25 * kanone + 1e-12);
        else
            EXPECT_GE(jetzt, kanone - 0.25 * 0.5 - 1e-12);
    }
}

TEST_F(CXAfgb_KraftWerkUnfallTest, BatteryChargeIsHalvedOnlyBelowCapacity)
{
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    kw->dLadung = kw->dAkkuKapazitaet;
    CXAfgb_AkkuUnfall t;
    t.dStaerke = 0.2;
    t.FuehreAus(s);
    EXPECT_DOUBLE_EQ(kw->dLadung, kw->dAkkuKapazitaet);
    kw->dLadung = 0.5 * kw->dAkkuKapazitaet;
    t.Aktiviere();
    t.FuehreAus(s);
    EXPECT_DOUBLE_EQ(kw->dLadung, 0.25 * kw->dAkkuKapazitaet);
    // Re-armed, the accident strikes the part in its condition at that time.
    EXPECT_NEAR(kw->dAkkuZustand, 0.85 * 0.85, 1e-9);
}

TEST_F(CXAfgb_KraftWerkUnfallTest, EngineAccidentsHitEngineAndTankTogether)
{
    struct Fall
    {
        const char* name;
        bool tank;
        double motor, tankZustand, inhalt;
    };
    // Strength 0.4: the engine accident also hits the tank with 0.06, the
    // tank accident the engine with 0.02.
    const Fall faelle[] = {
        {"engine", false, 1.0 - 0.75 * 0.4, 1.0 - 0.75 * 0.06, 1.0 - 0.06},
        {"tank", true, 1.0 - 0.75 * 0.02, 1.0 - 0.75 * 0.4, 1.0 - 0.4},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        SchiffArea b;
        CXAreaMbl* t = b.Schiff("AUFKLARER", 1);
        ASSERT_NE(t, nullptr);
        Laeuft(t);
        CXAreaMblTreibWerk* tw = t->pTreibWerk;
        const double m = tw->dZustand, k = tw->dTankZustand, i = tw->dInhalt;
        std::unique_ptr<CXAfgb> u(f.tank ? Neu<CXAfgb_TreibWerkTankUnfall>(0.4) : Neu<CXAfgb_TreibWerkUnfall>(0.4));
        u->FuehreAus(t);
        EXPECT_EQ(u->bAufgabeAktiv, 0);
        EXPECT_NEAR(tw->dZustand, f.motor * m, 1e-9);
        EXPECT_NEAR(tw->dTankZustand, f.tankZustand * k, 1e-9);
        EXPECT_NEAR(tw->dInhalt, f.inhalt * i, 1e-9 * (1.0 + i));
        EXPECT_EQ(t->bEinschlagKlang, 1);
        ASSERT_EQ(b.Objekte()->lstBoj.size(), 1u);
        EXPECT_EQ(b.Objekte()->lstBoj.back()->sZeile[0], CXString("Meldung von Brücke: "));
    }
}

// When the first blow finds its part at the floor and disables the ship,
// the second still strikes its part; the ship is counted once.
TEST_F(CXAfgb_KraftWerkUnfallTest, ADisablingFirstBlowStillLetsTheSecondStrike)
{
    for (const bool tankAufgabe : {false, true})
    {
        SCOPED_TRACE(tankAufgabe ? "tank" : "engine");
        SchiffArea b;
        CXAreaMbl* t = b.Schiff("AUFKLARER", 1);
        ASSERT_NE(t, nullptr);
        Laeuft(t);
        CXAreaMblTreibWerk* tw = t->pTreibWerk;
        if (tankAufgabe)
            tw->CXAreaMblTank::SetzeZustand(0.012);
        else
            tw->dZustand = 0.012;
        const double m = tw->dZustand, k = tw->dTankZustand, i = tw->dInhalt;
        const int vorher = b.Objekte()->lEreignisZaehler[3];
        std::unique_ptr<CXAfgb> u(tankAufgabe ? Neu<CXAfgb_TreibWerkTankUnfall>(1.0)
                                              : Neu<CXAfgb_TreibWerkUnfall>(1.0));
        u->FuehreAus(t);
        EXPECT_EQ(t->bEntfernt, 1);
        EXPECT_EQ(b.Objekte()->lEreignisZaehler[3], vorher + 1);
        if (tankAufgabe)
        {
            // Engine accident of 0.05: the engine x (1 - 0.75 x 0.05).
            EXPECT_NEAR(tw->dTankZustand, k, 1e-12);
            EXPECT_NEAR(tw->dZustand, (1.0 - 0.75 * 0.05) * m, 1e-9);
        }
        else
        {
            // Tank accident of 0.15: the cells x (1 - 0.75 x 0.15), fuel x 0.85.
            EXPECT_NEAR(tw->dZustand, m, 1e-12);
            EXPECT_NEAR(tw->dTankZustand, (1.0 - 0.75 * 0.15) * k, 1e-9);
            EXPECT_NEAR(tw->dInhalt, 0.85 * i, 1e-9 * (1.0 + i));
        }
    }
}

TEST_F(CXAfgb_KraftWerkUnfallTest, StatusTestAndListDetail)
{
    CXAfgb_HulleUnfall t;
    t.dStaerke = 0.5;
    EXPECT_FALSE(t.IstEingetreten(s));
    EXPECT_EQ(t.GibDetailText(s, false), CXString("(Alles OK!)"));
    t.FuehreAus(s);
    EXPECT_TRUE(t.IstEingetreten(s));
    EXPECT_EQ(t.GibDetailText(s, true), CXString("(SCHADEN)"));

    // Strength 0 changes no part yet counts as taken effect.
    CXAfgb_KraftWerkUnfall null;
    const double kw = s->pKraftWerk->dZustand;
    null.FuehreAus(s);
    EXPECT_DOUBLE_EQ(s->pKraftWerk->dZustand, kw);
    EXPECT_TRUE(null.IstEingetreten(s));

    // The plant-tank accident's status follows the plant, which it leaves.
    SchiffArea b;
    CXAreaMbl* u = b.Schiff("AUFKLARER", 1);
    ASSERT_NE(u, nullptr);
    CXAfgb_KraftWerkTankUnfall k;
    k.dStaerke = 0.5;
    k.FuehreAus(u);
    EXPECT_LT(u->pKraftWerk->dTankZustand, 1.0);
    EXPECT_FALSE(k.IstEingetreten(u));
}

TEST_F(CXAfgb_KraftWerkUnfallTest, RunsAsAStepOfTheOwnersProgram)
{
    CXAufgaben* prog = s->HoleAufgaben();
    auto* t = new CXAfgb_KraftWerkUnfall();
    t->dStaerke = 0.2;
    prog->HaengeAn(t);
    prog->FuegeWartenHinzu(5);
    const double kw = s->pKraftWerk->dZustand;
    prog->FuehreAus();
    EXPECT_EQ(t->bAufgabeAktiv, 0);
    EXPECT_NEAR(s->pKraftWerk->dZustand, 0.85 * kw, 1e-12);
    // The next frame runs the wait; the accident does not strike twice.
    prog->FuehreAus();
    EXPECT_NEAR(s->pKraftWerk->dZustand, 0.85 * kw, 1e-12);
    // One strike leaves the plant above 1 - s; re-armed, the second one
    // compounds and the list shows the damage.
    EXPECT_EQ(t->GibDetailText(s, false), CXString("(Alles OK!)"));
    t->Aktiviere();
    t->FuehreAus(s);
    EXPECT_NEAR(s->pKraftWerk->dZustand, 0.85 * 0.85 * kw, 1e-12);
    EXPECT_EQ(t->GibDetailText(s, true), CXString("(SCHADEN)"));
}

} // namespace
