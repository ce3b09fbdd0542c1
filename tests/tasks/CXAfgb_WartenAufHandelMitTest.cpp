/*
 * Tests the trade wait, in which the owner "Depot" finds a partner, works out goods and amount,
 * takes them out of its own silo, docks when close, and hands over one unit at a time until the
 * service is done or broken off. AndockArea makes ships with silos, and its Stelle places the
 * partner at a given hull gap and course. Setting the owner's lAlter by hand chooses which frame a
 * run stands for, since zones are evaluated and units delivered only on some frames. Handel makes
 * an iron trade with a given largest amount, and Docke runs its first frame so that both ships
 * name each other as docking partner. The tests cover zones and announcements, how often a fast
 * partner is watched, delivery periods, conservation of goods, return of undelivered units,
 * resuming after a break-off, goods for cannons, rockets and probes, where a delivered unit goes,
 * and the builder.
 */
#include "tasks/CXAfgb_WartenAufHandelMit.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/AndockArea.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{

// Iron: an ordinary good that goes into the partner's silo.
constexpr int klEisen = 26;

class CXAfgb_WartenAufHandelMitTest : public ::testing::Test
{
protected:
    AndockArea a;
    CXAreaMbl* o = nullptr;
    CXAreaMbl* p = nullptr;

    void SetUp() override
    {
        o = a.NeuesSchiff("Depot", 1001);
        p = a.NeuesSchiff("Kunde", 1002);
        a.GibSilo(o)->Lagere(klEisen, 50.0);
        a.GibSilo(p);
    }

    // Reads the stock from the ship's silo catalogue, so the ship must have a silo that lists the
    // element.
    static double Bestand(const CXAreaMbl* s, int lElement)
    {
        return s->pSilo->pKatalog->HoleElement(lElement)->dBestand;
    }

    std::unique_ptr<CXAfgb_WartenAufHandelMit> Handel(int lMenge)
    {
        // The test owns the task through unique_ptr. lMaxMenge is the most the owner may take out
        // for one service.
        auto t = std::make_unique<CXAfgb_WartenAufHandelMit>();
        t->sPartner = "Kunde";
        t->lWarenCode = klEisen;
        t->lMaxMenge = lMenge;
        return t;
    }

    // Docks the partner at the gap: the first frame prepares and docks.
    void Docke(CXAfgb_WartenAufHandelMit& t, double dLuecke)
    {
        // With lAlter 1 the run counts as frame 1. At the given gap this first frame both takes
        // the goods out and docks, which the two asserts check in both directions.
        AndockArea::Stelle(o, p, dLuecke, 0.0);
        o->lAlter = 1;
        t.FuehreAus(o);
        ASSERT_EQ(o->lAndockPartnerId, static_cast<std::int32_t>(p->Id()));
        ASSERT_EQ(p->lAndockPartnerId, static_cast<std::int32_t>(o->Id()));
    }
};

TEST_F(CXAfgb_WartenAufHandelMitTest, ZonesOfASmallPartnerLieAtTheirGaps)
{
    // R = 15: docking below 112.5, stage 3 below 225, stage 2 below 337.5,
    // stage 1 below 562.5.
    struct Fall
    {
        double dLuecke;
        bool bGedockt;
        int lStufe;
        std::uint8_t bDienst;
        const char* szMeldung;
    };
    const Fall faelle[] = {
        {112.0, true, 0, 1, nullptr},
        {113.0, false, 3, 1, nullptr},
        {224.0, false, 3, 1, nullptr},
        {226.0, false, 2, 1, "Meldung von Depot: Handel wird vorbereitet!"},
        {337.0, false, 2, 1, "Meldung von Depot: Handel wird vorbereitet!"},
        {338.0, false, 1, 1, "Meldung von Depot: Willkommen!"},
        {562.0, false, 1, 1, "Meldung von Depot: Willkommen!"},
        {563.0, false, 0, 0, nullptr},
    };
    // The partner is marked as a player ship for every case in the table.
    p->bSpielerMbl = 1;
    for (const Fall& f : faelle)
    {
        // 112.5, 225, 337.5 and 562.5 are 7.5, 15, 22.5 and 37.5 times R = 15. The cases sit one
        // unit either side of each bound.
        SCOPED_TRACE(f.dLuecke);
        auto t = Handel(5);
        o->bAngedockt = 0;
        // Docking state and lAlter are reset each time, so every case starts undocked at the same
        // frame.
        o->lAndockPartnerId = p->lAndockPartnerId = 0;
        o->lAlter = 0;
        AndockArea::Stelle(o, p, f.dLuecke, 3.0);
        const int vorher = a.Meldungen();
        t->FuehreAus(o);
        EXPECT_EQ(o->lAndockPartnerId != 0, f.bGedockt);
        EXPECT_EQ(t->lMeldeStufe, f.lStufe);
        EXPECT_EQ(o->bAngedockt, f.bDienst);
        if (f.szMeldung != nullptr)
        {
            EXPECT_TRUE(a.HatMeldung(f.szMeldung));
        }
        else
        {
            EXPECT_EQ(a.Meldungen(), vorher);
        }
        // The goods were taken out for the service in every case.
        EXPECT_EQ(t->lRestMenge, 5);
        // Zeroes the remaining units and puts the 5 back in the owner's silo, so the next case
        // again starts with 50 in stock and nothing held.
        t->lRestMenge = 0;
        o->pSilo->Lagere(klEisen, 5.0);
    }
}

TEST_F(CXAfgb_WartenAufHandelMitTest, AStageIsAnnouncedOnceAndAPartnerOffCourseIsIgnored)
{
    p->bSpielerMbl = 1;
    auto t = Handel(5);
    // Two runs at 300 are both in stage 2, but the message is counted only once.
    AndockArea::Stelle(o, p, 300.0, 3.0);
    t->FuehreAus(o);
    t->FuehreAus(o);
    int n = 0;
    for (const CXString* s : a.klang.info.lstMeldungen)
        n += *s == "Meldung von Depot: Handel wird vorbereitet!" ? 1 : 0;
    EXPECT_EQ(n, 1);

    // Flying away, or passing far to the side, starts nothing.
    auto t2 = Handel(5);
    // The owner is undocked and refilled before the second task.
    o->bAngedockt = 0;
    o->pSilo->Lagere(klEisen, 5.0);
    AndockArea::Stelle(o, p, 300.0, 3.0);
    p->SetzeRichtung(0.0);
    t2->FuehreAus(o);
    EXPECT_EQ(t2->lMeldeStufe, 0);
    EXPECT_EQ(o->bAngedockt, 0);
    // Far off to the side at y 2000 with heading pi, the partner again starts no stage.
    p->SetzeOrt(CXPunkt(320.0, 2000.0));
    p->SetzeRichtung(3.141592653589793);
    t2->FuehreAus(o);
    EXPECT_EQ(t2->lMeldeStufe, 0);
}

TEST_F(CXAfgb_WartenAufHandelMitTest, AFastPartnerIsWatchedMoreOften)
{
    // Gap 150 = 10 R: n = 11; closing faster than the reference speed the
    // zones are evaluated every max(5, 11 / 3) = 5 frames.
    struct Fall
    {
        double dGrenze;
        std::uint32_t lAlter;
        bool bAusgewertet;
    };
    const Fall faelle[] = {
        {1.0, 5, true}, {1.0, 11, false}, {100.0, 5, false}, {100.0, 11, true}, {100.0, 22, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lAlter);
        // Index 1 holds the reference speed. At 1 the partner closes faster, so zones are
        // evaluated every 5 frames: frame 5 yes, 11 no. At 100 it is slower, so every 11 frames: 5
        // no, 11 and 22 yes.
        a->dFluchtTempo[1] = f.dGrenze;
        auto t = Handel(5);
        o->bAngedockt = 0;
        AndockArea::Stelle(o, p, 150.0, 3.0);
        o->lAlter = f.lAlter;
        t->FuehreAus(o);
        EXPECT_EQ(o->bAngedockt == 1, f.bAusgewertet);
        EXPECT_EQ(t->lMeldeStufe, f.bAusgewertet ? 3 : 0);
        // Puts back the units taken out, so the owner's stock is the same for each case.
        o->pSilo->Lagere(klEisen, static_cast<double>(t->lRestMenge));
    }
}

TEST_F(CXAfgb_WartenAufHandelMitTest, OneUnitEveryTwoIntervals)
{
    // Gap 0: n = 4, a unit every 8 frames; gap 7.5 R: n = 10, every 20.
    // Hulls deep in each other (an owner of radius 150): gap -70 gives
    // n = int(0.73) = 0, which holds in every frame; gap -120 would give
    // n = -1, taken as 0.
    struct Fall
    {
        double dLuecke;
        std::uint32_t lPeriode;
        double dEignerRadius = 10.0;
    };
    for (const Fall& f : {Fall{0.0, 8}, Fall{112.5, 20}, Fall{-70.0, 1, 150.0}, Fall{-120.0, 1, 150.0}})
    {
        SCOPED_TRACE(f.dLuecke);
        // Docks at gap 0 first, then moves the partner to the case's gap, so docking always
        // succeeds and only the delivery period depends on the gap.
        o->dRadius = o->dRadiusKontrahiert = f.dEignerRadius;
        auto t = Handel(40);
        Docke(*t, 0.0);
        AndockArea::Stelle(o, p, f.dLuecke, 0.0);
        std::vector<std::uint32_t> frames;
        double dVorher = Bestand(p, klEisen);
        for (std::uint32_t k = 2; k <= 80; ++k)
        {
            o->lAlter = k;
            t->FuehreAus(o);
            if (Bestand(p, klEisen) > dVorher)
                frames.push_back(k);
            dVorher = Bestand(p, klEisen);
        }
        std::vector<std::uint32_t> erwartet;
        // With Handel(40) at most 40 units exist, so the expected frames stop after 40. With
        // period 1 those are frames 2 to 41.
        for (std::uint32_t k = 2; k <= 80 && erwartet.size() < 40; ++k)
            if (k % f.lPeriode == 0)
                erwartet.push_back(k);
        EXPECT_EQ(frames, erwartet);
        // Releases both ships, puts delivered and remaining units back in the owner's silo and
        // empties the partner's, so every case starts from 50.
        AndockAufgabe::GibFrei(o, p);
        o->pSilo->Lagere(klEisen, t->lRestMenge + Bestand(p, klEisen));
        p->pSilo->Entnimm(klEisen, Bestand(p, klEisen));
        ASSERT_EQ(Bestand(o, klEisen), 50.0);
    }
}

TEST_F(CXAfgb_WartenAufHandelMitTest, ACompletedServiceMovesEveryUnitAndReleasesBoth)
{
    p->bSpielerMbl = 1;
    // During the service sInfo1 and sInfo2 are replaced by the partner's name and the goods name;
    // they are checked below to be restored afterwards.
    o->sInfo1 = "eins";
    o->sInfo2 = "zwei";
    auto t = Handel(5);
    Docke(*t, 0.0);
    EXPECT_EQ(o->sInfo1, "Handel mit Kunde");
    EXPECT_EQ(o->sInfo2, CXString("HD(") + o->pSilo->pKatalog->HoleElement(klEisen)->sName + CXString(")"));
    for (std::uint32_t k = 2; k < 200 && t->IstAktiv(); ++k)
    {
        o->lAlter = k;
        t->FuehreAus(o);
        // Goods are never made or lost on the way.
        EXPECT_DOUBLE_EQ(Bestand(o, klEisen) + Bestand(p, klEisen) + t->lRestMenge, 50.0);
    }
    EXPECT_FALSE(t->IstAktiv());
    EXPECT_EQ(Bestand(p, klEisen), 5.0);
    EXPECT_EQ(Bestand(o, klEisen), 45.0);
    EXPECT_EQ(o->lAndockPartnerId, 0);
    EXPECT_EQ(p->lAndockPartnerId, 0);
    EXPECT_EQ(o->bAngedockt, 0);
    EXPECT_EQ(o->sInfo1, "eins");
    EXPECT_EQ(o->sInfo2, "zwei");
    EXPECT_TRUE(a.HatMeldung("Depot an K: Handel/Nachschub ist abgeschlossen!"));
    // A completed service counts one run.
    EXPECT_EQ(t->lLaufZaehler, 1);
}

TEST_F(CXAfgb_WartenAufHandelMitTest, UnitsNotHandedOverGoBackToTheOwner)
{
    struct Fall
    {
        const char* szName;
        std::function<void(CXAfgb_WartenAufHandelMit&, CXAreaMbl*)> stoere;
    };
    // Three ways the hand-over can fail: the partner's silo is deleted, its room is set to zero
    // mass, or the stored partner id matches no ship.
    const Fall faelle[] = {
        {"partner without silo",
         [](CXAfgb_WartenAufHandelMit&, CXAreaMbl* s)
         {
             delete s->pSilo;
             s->pSilo = nullptr;
         }},
        {"partner silo full", [](CXAfgb_WartenAufHandelMit&, CXAreaMbl* s) { s->pSilo->dMasseMax = 0.0; }},
        {"partner gone", [](CXAfgb_WartenAufHandelMit& t, CXAreaMbl*) { t.lPartnerId = 999999; }},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        AndockArea b;
        CXAreaMbl* o2 = b.NeuesSchiff("Depot", 1001);
        CXAreaMbl* p2 = b.NeuesSchiff("Kunde", 1002);
        b.GibSilo(o2)->Lagere(klEisen, 50.0);
        b.GibSilo(p2);
        auto t = Handel(5);
        AndockArea::Stelle(o2, p2, 0.0, 0.0);
        o2->lAlter = 1;
        t->FuehreAus(o2);
        ASSERT_EQ(t->lRestMenge, 5);
        ASSERT_EQ(Bestand(o2, klEisen), 45.0);
        f.stoere(*t, p2);
        // Frame 8 is the first delivery frame at gap 0 (n 4, period 8). The failing hand-over ends
        // the task and puts all 5 units back with the owner.
        o2->lAlter = 8;
        t->FuehreAus(o2);
        EXPECT_FALSE(t->IstAktiv());
        EXPECT_EQ(t->lRestMenge, 0);
        EXPECT_EQ(Bestand(o2, klEisen), 50.0);
        EXPECT_EQ(o2->lAndockPartnerId, 0);
        EXPECT_EQ(o2->bAngedockt, 0);
    }
}

TEST_F(CXAfgb_WartenAufHandelMitTest, ABreakOffKeepsTheRestForTheNextRun)
{
    p->bSpielerMbl = 1;
    auto t = Handel(5);
    Docke(*t, 0.0);
    o->lAlter = 8;
    t->FuehreAus(o);
    // Frame 8 hands over one unit and leaves 4. Moving to 226, in the stage 2 zone, breaks the
    // service off: the break-off message is posted, both partner ids are cleared and the 4 are
    // kept in lRestMenge.
    ASSERT_EQ(t->lRestMenge, 4);
    AndockArea::Stelle(o, p, 226.0, 0.0);
    t->FuehreAus(o);
    EXPECT_FALSE(t->IstAktiv());
    EXPECT_EQ(t->lRestMenge, 4);
    EXPECT_EQ(o->lAndockPartnerId, 0);
    EXPECT_EQ(p->lAndockPartnerId, 0);
    EXPECT_TRUE(a.HatMeldung("Meldung Depot: Handel abgebrochen!"));

    // The next run goes on with the same service: nothing more is taken out.
    t->Aktiviere();
    // After Aktiviere, docking again takes nothing more out, so the owner stays at 45 while the
    // kept 4 are delivered, bringing the partner to 5.
    Docke(*t, 0.0);
    EXPECT_EQ(Bestand(o, klEisen), 45.0);
    for (std::uint32_t k = 2; k < 200 && t->IstAktiv(); ++k)
    {
        o->lAlter = k;
        t->FuehreAus(o);
    }
    EXPECT_EQ(Bestand(p, klEisen), 5.0);
    EXPECT_EQ(Bestand(o, klEisen), 45.0);
}

TEST_F(CXAfgb_WartenAufHandelMitTest, GoodsAndAmountFollowWhatThePartnerMisses)
{
    // Makes a cannon of the given type holding 30 less dFehlt out of 30.
    auto kanone = [](int lTyp, double dFehlt)
    {
        auto* k = new CXWaffeKK();
        k->lTyp = lTyp;
        k->dVorratMax = 30.0;
        k->dVorrat = 30.0 - dFehlt;
        return k;
    };
    struct Fall
    {
        const char* szName;
        int lCode;
        std::vector<std::pair<int, double>> kanonen;
        bool bBucht;
        int lRaketen, lRaketenMax, lSonden, lSondenMax;
        int lElement, lMenge;
    };
    // lMaxMenge 40 caps the amount: 25 + 25 missing balls give 40, and code 55 gives 40. Rocket
    // and probe amounts are the room left: 5 - 2 = 3, 1 - 0 = 1 and 4 - 1 = 3. Full launchers give
    // element 0 and amount 0.
    const Fall faelle[] = {
        {"balls of the first type in order", 10000, {{10, 20.0}, {1, 2.5}, {1, 2.5}}, true, 0, 0, 0, 0, 102, 4},
        {"balls capped by the most per service", 10000, {{20, 25.0}, {20, 25.0}}, true, 0, 0, 0, 0, 106, 40},
        {"full cannons", 10000, {{1, 0.0}}, true, 0, 0, 0, 0, 107, 0},
        {"full cannons, then rockets", 10002, {{1, 0.0}}, true, 2, 5, 0, 0, 150, 3},
        {"no bay, then rockets", 10002, {}, false, 0, 1, 0, 0, 150, 1},
        {"rockets full", 10001, {}, false, 5, 5, 0, 0, 0, 0},
        {"probes", 10003, {}, false, 0, 0, 1, 4, 170, 3},
        {"any element", 55, {}, false, 0, 0, 0, 0, 55, 40},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        AndockArea b;
        CXAreaMbl* s = b.NeuesSchiff("Kunde", 1002);
        if (f.bBucht)
        {
            s->pWaffen = new CXAreaMblWaffen();
            for (const auto& [typ, fehlt] : f.kanonen)
                s->pWaffen->lWaffen.push_back(kanone(typ, fehlt));
        }
        s->lRaketen = f.lRaketen, s->lRaketenMax = f.lRaketenMax;
        s->lSonden = f.lSonden, s->lSondenMax = f.lSondenMax;
        CXAfgb_WartenAufHandelMit t;
        t.lWarenCode = f.lCode;
        t.lMaxMenge = 40;
        std::int32_t lMenge = -1;
        // lMenge starts at -1, so every case checks a value that BestimmeWare actually wrote.
        t.BestimmeWare(s, lMenge);
        EXPECT_EQ(t.lElement, f.lElement);
        EXPECT_EQ(lMenge, f.lMenge);
    }
}

TEST_F(CXAfgb_WartenAufHandelMitTest, AUnitGoesIntoCannonsLaunchersOrSilo)
{
    auto* k = new CXWaffeKK();
    k->lTyp = 10;
    k->dVorratMax = 3.0;
    k->dVorrat = 2.0;
    p->pWaffen = new CXAreaMblWaffen();
    p->pWaffen->lWaffen.push_back(k);
    p->lRaketen = 0;
    p->lRaketenMax = 1;

    // A type-10 ball (element 105) fills the cannon; the next one, with the
    // cannon full, goes to the silo.
    EXPECT_TRUE(CXAfgb_WartenAufHandelMit::Liefere(p, 105));
    // The cannon held 2 of 3, so the first element 105 fills it. The second finds the cannon full
    // and goes to the silo as 1 unit.
    EXPECT_EQ(k->dVorrat, 3.0);
    EXPECT_TRUE(CXAfgb_WartenAufHandelMit::Liefere(p, 105));
    EXPECT_EQ(Bestand(p, 105), 1.0);
    // A rocket goes onto the launcher and adds its mass; the second has no
    // room there.
    p->BerechneMasse();
    // The launcher holds 0 of 1. The first rocket goes onto it and adds dRaketenMasse; with the
    // launcher full and the silo deleted, the second rocket cannot go anywhere and Liefere returns
    // false.
    const double m = p->dMasse;
    EXPECT_TRUE(CXAfgb_WartenAufHandelMit::Liefere(p, 150));
    EXPECT_EQ(p->lRaketen, 1);
    EXPECT_DOUBLE_EQ(p->dMasse - m, p->dRaketenMasse);
    delete p->pSilo;
    p->pSilo = nullptr;
    EXPECT_FALSE(CXAfgb_WartenAufHandelMit::Liefere(p, 150));
}

TEST_F(CXAfgb_WartenAufHandelMitTest, NothingToTradeWaitsOrEndsAtOnce)
{
    for (int lSofort : {0, 1})
    {
        SCOPED_TRACE(lSofort);
        // Asking for 60 iron leaves nothing taken out and no docking. lSofortEnde 1 ends the task
        // at once, while 0 keeps it waiting.
        auto t = Handel(60);
        t->lSofortEnde = lSofort;
        AndockArea::Stelle(o, p, 0.0, 0.0);
        t->FuehreAus(o);
        EXPECT_EQ(t->lRestMenge, 0);
        EXPECT_EQ(Bestand(o, klEisen), 50.0);
        EXPECT_EQ(t->IstAktiv(), lSofort == 0);
        EXPECT_EQ(o->lAndockPartnerId, 0);
    }
}

TEST_F(CXAfgb_WartenAufHandelMitTest, EveryoneMeansTheNearestShipOfTheNeighbourList)
{
    o->ErzeugeNaheObjekte();
    ASSERT_NE(o->pNaheObjekte, nullptr);
    // With the nearest mobile slot set to id 0, no partner is picked: lPartnerId stays 0 and
    // nothing is taken out. Once the slot holds p at distance 20, the same frame picks p, takes 5
    // units out and docks.
    o->pNaheObjekte->SetzePlatz(CXNaheObjekte::Mobil, 0, 0.0, 0.0);
    auto t = Handel(5);
    t->sPartner = "JEDEN";
    AndockArea::Stelle(o, p, 0.0, 0.0);
    // Nobody near: nothing is taken out.
    t->FuehreAus(o);
    EXPECT_EQ(t->lRestMenge, 0);
    EXPECT_EQ(t->lPartnerId, 0u);
    o->pNaheObjekte->SetzePlatz(CXNaheObjekte::Mobil, static_cast<std::int32_t>(p->Id()), 20.0, 0.0);
    t->FuehreAus(o);
    EXPECT_EQ(t->lPartnerId, p->Id());
    EXPECT_EQ(t->lRestMenge, 5);
    EXPECT_EQ(o->lAndockPartnerId, static_cast<std::int32_t>(p->Id()));
}

// An empty partner name names the first ship without a name.
TEST_F(CXAfgb_WartenAufHandelMitTest, AnEmptyPartnerNameFindsTheShipWithoutAName)
{
    // Clearing p's name lets the empty partner name match p, which the docking inside Docke
    // confirms.
    p->SetzeName(CXString(""));
    auto t = Handel(10);
    t->sPartner = "";
    Docke(*t, 0.0);
    EXPECT_EQ(t->lPartnerId, p->Id());
}

TEST_F(CXAfgb_WartenAufHandelMitTest, TheBuilderSetsTheTradeFields)
{
    CXAufgaben prg;
    // The arguments are partner, goods code, largest amount and end-at-once flag. The new task
    // gets type 12 and number 1, and lElement stays 0 until goods are chosen.
    prg.FuegeWartenAufHandelMitHinzu("Kunde", 10002, 300, 1);
    ASSERT_EQ(prg.Anzahl(), 1);
    auto* t = dynamic_cast<CXAfgb_WartenAufHandelMit*>(prg.lstAufgaben.front());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->lAufgabenTyp, 12);
    EXPECT_EQ(t->lAufgabenNr, 1);
    EXPECT_EQ(t->sPartner, "Kunde");
    EXPECT_EQ(t->lWarenCode, 10002);
    EXPECT_EQ(t->lMaxMenge, 300);
    EXPECT_EQ(t->lSofortEnde, 1);
    EXPECT_EQ(t->lElement, 0);
}

} // namespace
