/*
 * Tests the waits on a ship's power plant (full or half battery, full or half plant tank) and the
 * engine-tank wait on a ship that has no plant or engine fitted. The fixture makes ships from one
 * registered definition and can fit each with a plant built from two groups of cells. Each test
 * writes the plant's charge or content directly, runs FuehreAus frame by frame and reads
 * bAufgabeAktiv, lLaufZaehler and lRestZeit. One table-driven test gives four waits the same
 * time-out and threshold checks. The other tests cover the ship chosen by sObjekt, a ship without
 * a plant, and a wait built through CXAufgaben and then re-armed with Aktiviere.
 */
#include "tasks/CXAfgb_WartenAufAkkuVoll.h"

#include "ships/CXAreaMblKraftWerk.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_WartenAufAkkuHalb.h"
#include "tasks/CXAfgb_WartenAufKraftWerkTankHalb.h"
#include "tasks/CXAfgb_WartenAufKraftWerkTankVoll.h"
#include "tasks/CXAfgb_WartenAufTreibWerkTankVoll.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

class CXAfgb_WartenAufAkkuVollTest : public ::testing::Test
{
protected:
    SchiffArea a;

    // Registers "LEER" only when Finde cannot find it, so the same test can call this again. Every
    // call then makes a new ship from that definition, so two calls give two distinct ships. When
    // mitKraftWerk is false, pKraftWerk is never assigned here.
    CXAreaMbl* Schiff(const char* name, bool mitKraftWerk)
    {
        if (a.Objekte()->GibDefMbl()->Finde(CXString("LEER")) == nullptr)
        {
            CXDefAreaMbl* d = a.NeueDefinition("LEER");
            d->SetzeTyp(1020);
            a.Registriere(d);
        }
        CXAreaMbl* s = a.Schiff("LEER");
        s->SetzeName(name);
        if (mitKraftWerk)
        {
            // Builds n points spaced 5 apart along x, each with radius r; for example zellen(2,
            // 5.0) gives points at x 0 and 5. The list is handed to the plant constructor and this
            // fixture never deletes it.
            auto zellen = [](int n, double r)
            {
                auto* p = new TeilPunkte;
                for (int i = 0; i < n; ++i)
                {
                    auto* z = new CXPunkt(i * 5.0, 0.0);
                    z->dRadius = r;
                    p->push_back(z);
                }
                return p;
            };
            s->pKraftWerk =
                new CXAreaMblKraftWerk(s, 1, 12.5, 20.0, 10.0, 10.0, false, 100, zellen(2, 5.0), CXString("KraftWerk"),
                                       nullptr, 3.0, 0.0, 2.0, zellen(4, 3.0), CXString("Akku"), nullptr, 100);
        }
        return s;
    }
};

// One row per wait kind: a name for the trace, a factory that takes the time-out, and a setter
// that places the plant just on one side of that wait's threshold.
struct FuellFall
{
    const char* szName;
    std::function<CXAfgb*(int)> neu;
    // Sets the plant to a state that holds (true) or not (false).
    std::function<void(CXAreaMblKraftWerk&, bool)> stelle;
};

TEST_F(CXAfgb_WartenAufAkkuVollTest, EachWaitEndsWhenItsPlantHoldsAndTimesOutOtherwise)
{
    // Sets the limit and the remaining time together, because the wait counts down lRestZeit and,
    // as the last test shows, Aktiviere reloads it from lZeitLimit.
    auto zeit = [](auto* p, int n)
    {
        p->lZeitLimit = p->lRestZeit = n;
        return p;
    };
    // Each pair sits on the two sides of a threshold: 0.97 against 0.96 of the battery capacity,
    // the half mark plus 1e-9 against exactly the half mark, and 0.97 against 0.96 or 0.51 against
    // 0.5 of the tank. So exactly half is expected not to hold.
    const FuellFall faelle[] = {
        {"AkkuVoll", [&](int n) { return zeit(new CXAfgb_WartenAufAkkuVoll(), n); },
         [](CXAreaMblKraftWerk& k, bool b) { k.dLadung = (b ? 0.97 : 0.96) * k.dAkkuKapazitaet; }},
        {"AkkuHalb", [&](int n) { return zeit(new CXAfgb_WartenAufAkkuHalb(), n); },
         [](CXAreaMblKraftWerk& k, bool b) { k.dLadung = k.dHalbMarke + (b ? 1e-9 : 0.0); }},
        {"KraftWerkTankVoll", [&](int n) { return zeit(new CXAfgb_WartenAufKraftWerkTankVoll(), n); },
         [](CXAreaMblKraftWerk& k, bool b) { k.dInhalt = (b ? 0.97 : 0.96) * k.dKapazitaet; }},
        {"KraftWerkTankHalb", [&](int n) { return zeit(new CXAfgb_WartenAufKraftWerkTankHalb(), n); },
         [](CXAreaMblKraftWerk& k, bool b) { k.dInhalt = (b ? 0.51 : 0.5) * k.dKapazitaet; }},
    };
    for (const FuellFall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        // Each case gets a fresh ship, so values set for one wait kind do not carry over. The two
        // ASSERT_GT keep both capacities above zero; a zero capacity would scale both sides of a
        // threshold to the same value.
        CXAreaMbl* s = Schiff("Selbst", true);
        ASSERT_GT(s->pKraftWerk->dAkkuKapazitaet, 0.0);
        ASSERT_GT(s->pKraftWerk->dKapazitaet, 0.0);

        // Not holding: a time-out of 5 ends in the fifth waiting frame.
        std::unique_ptr<CXAfgb> w(f.neu(5));
        f.stelle(*s->pKraftWerk, false);
        // Time-out 5: frames 1 to 4 leave the wait armed and frame 5 ends it. lLaufZaehler then
        // stands at 5, one count per waiting frame.
        for (int i = 1; i <= 4; ++i)
        {
            w->FuehreAus(s);
            ASSERT_EQ(w->bAufgabeAktiv, 1) << "frame " << i;
        }
        w->FuehreAus(s);
        EXPECT_EQ(w->bAufgabeAktiv, 0);
        EXPECT_EQ(w->lLaufZaehler, 5);

        // Holding: ends at once without counting a run.
        std::unique_ptr<CXAfgb> h(f.neu(0));
        // The time-out is 0 here, so only the plant state can end the wait. The counter stays 0
        // because the wait ends before any run is counted.
        f.stelle(*s->pKraftWerk, true);
        h->FuehreAus(s);
        EXPECT_EQ(h->bAufgabeAktiv, 0);
        EXPECT_EQ(h->lLaufZaehler, 0);
    }
}

TEST_F(CXAfgb_WartenAufAkkuVollTest, NamedShipIsTestedAndAnUnknownNameFallsBackToTheOwner)
{
    CXAreaMbl* selbst = Schiff("Selbst", true);
    CXAreaMbl* anderes = Schiff("Anderes", true);
    selbst->pKraftWerk->dLadung = 0.0;
    anderes->pKraftWerk->dLadung = anderes->pKraftWerk->dAkkuKapazitaet;
    CXAfgb_WartenAufAkkuVoll w;
    // "Anderes" has a full battery, so the wait ends even though the owner's battery is empty.
    w.sObjekt = "Anderes";
    w.FuehreAus(selbst);
    EXPECT_EQ(w.bAufgabeAktiv, 0);
    // "Niemand" matches no ship, so the wait tests the owner. The owner's battery is empty, so v
    // stays armed; the same v ends once the owner's battery is filled later on.
    CXAfgb_WartenAufAkkuVoll v;
    v.sObjekt = "Niemand";
    v.FuehreAus(selbst);
    EXPECT_EQ(v.bAufgabeAktiv, 1) << "the owner's battery is empty";

    // An empty name finds no ship either, not even an unnamed one.
    CXAreaMbl* namenlos = Schiff("", true);
    namenlos->pKraftWerk->dLadung = namenlos->pKraftWerk->dAkkuKapazitaet;
    CXAfgb_WartenAufAkkuVoll leer;
    leer.FuehreAus(selbst);
    EXPECT_EQ(leer.bAufgabeAktiv, 1) << "the owner's battery is still empty";

    selbst->pKraftWerk->dLadung = selbst->pKraftWerk->dAkkuKapazitaet;
    v.FuehreAus(selbst);
    EXPECT_EQ(v.bAufgabeAktiv, 0);
}

TEST_F(CXAfgb_WartenAufAkkuVollTest, WithoutThePartTheWaitNeitherEndsNorCounts)
{
    // The ship has no plant. Neither wait ends, neither counts a run, and lRestZeit stays at 2
    // after five frames, so the time-out never runs down.
    CXAreaMbl* s = Schiff("Leer", false);
    CXAfgb_WartenAufAkkuVoll w;
    w.lZeitLimit = w.lRestZeit = 2;
    CXAfgb_WartenAufTreibWerkTankVoll t;
    for (int i = 0; i < 5; ++i)
    {
        w.FuehreAus(s);
        t.FuehreAus(s);
    }
    EXPECT_EQ(w.bAufgabeAktiv, 1);
    EXPECT_EQ(w.lLaufZaehler, 0);
    EXPECT_EQ(w.lRestZeit, 2);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_EQ(t.lLaufZaehler, 0);
}

TEST_F(CXAfgb_WartenAufAkkuVollTest, BuilderStoresTheTimeOutTwiceAndReArmReloadsIt)
{
    CXAreaMbl* s = Schiff("Selbst", true);
    s->pKraftWerk->dLadung = 0.0;
    // The builder appends the wait to the ship's list, which is why the test takes back(). One run
    // of the list spends one frame, so lRestZeit goes from 3 to 2. Aktiviere then reloads it from
    // lZeitLimit.
    CXAufgaben* p = s->HoleAufgaben();
    p->FuegeWartenAufAkkuVollHinzu("Selbst", 3);
    auto* w = static_cast<CXAfgb_WartenAufAkkuVoll*>(p->lstAufgaben.back());
    EXPECT_EQ(w->lZeitLimit, 3);
    EXPECT_EQ(w->lRestZeit, 3);
    EXPECT_EQ(w->sObjekt, "Selbst");
    p->FuehreAus();
    EXPECT_EQ(w->lRestZeit, 2);
    EXPECT_EQ(p->GibSignal(13).bGueltig, 0) << "the wait clears its own signal";
    w->Aktiviere();
    EXPECT_EQ(w->lRestZeit, 3);
}

} // namespace
