/*
 * Checks the tanker task that refuels a docked partner frame by frame, either from the owner's
 * engine tank or from its silo. Rate, NaeheFaktor and BlasenTakt are checked on their own first.
 * The other tests dock the partner with Docke, move it to a gap and run FuehreAus, then read tank
 * contents, silo stock, docking ids, status texts, messages and bubbles. The fixture gives the
 * tanker a tank of 10000 holding 8000 and the customer a tank of 1000 holding 400, both of
 * hydrogen with fill limit 2. Cases that reuse the fixture reset contents and docking ids first,
 * since every run leaves them changed.
 */
#include "tasks/CXAfgb_WartenAufMblZumBetanken.h"

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "physics/CXAreaBoj.h"
#include "support/AndockArea.h"
#include "world/store/CXLevelFertig.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{

// Element id used both as the tanks' lStoff and as the fuel's silo element.
constexpr int klWasserstoff = 1;

// An engine tank of hydrogen with the capacity, content and fill limit.
CXAreaMblTreibWerk* Tank(double dKapazitaet, double dInhalt, double dFuellMax)
{
    // Allocated with new and handed to a ship's pTreibWerk. The no-engine case deletes it through
    // the ship.
    auto* t = new CXAreaMblTreibWerk();
    t->bVorhanden = 1;
    t->dKapazitaet = dKapazitaet;
    t->dInhalt = dInhalt;
    t->dFuellMax = dFuellMax;
    // A factor of 1 delivers all that leaves the source; the delivery-loss case lowers it.
    t->dAbgabeFaktor = 1.0;
    t->lStoff = klWasserstoff;
    return t;
}

class CXAfgb_WartenAufMblZumBetankenTest : public ::testing::Test
{
protected:
    AndockArea a;
    CXAreaMbl* o = nullptr;
    CXAreaMbl* p = nullptr;

    void SetUp() override
    {
        o = a.NeuesSchiff("Tanker", CXAreaMbl::klTypTankerTw);
        p = a.NeuesSchiff("Kunde", 1002);
        o->pTreibWerk = Tank(10000.0, 8000.0, 2.0);
        // 400 of 1000 is F = 0.4. At proximity factor 1 and fill limit 2, Rate then gives 2 x 1.25
        // = 2.5 per frame, the amount many tests expect.
        p->pTreibWerk = Tank(1000.0, 400.0, 2.0);
    }

    // CXAreaMblTreibWerk converts to CXAreaMblTank*, so the helpers read the engines through the
    // tank interface.
    CXAreaMblTank* Quelle() const { return o->pTreibWerk; }
    CXAreaMblTank* Ziel() const { return p->pTreibWerk; }
    // Total fuel in both tanks; the conservation checks compare it before and after a frame.
    double Summe() const { return Quelle()->dInhalt + Ziel()->dInhalt; }

    std::unique_ptr<CXAfgb_WartenAufMblZumBetanken> Tanken()
    {
        auto t = std::make_unique<CXAfgb_WartenAufMblZumBetanken>();
        t->sPartner = "Kunde";
        return t;
    }

    // Docks the partner at gap 0 (the docking frame moves no fuel), then
    // places it at the gap.
    void Docke(CXAfgb_WartenAufMblZumBetanken& t, double dLuecke)
    {
        AndockArea::Stelle(o, p, 0.0, 0.0);
        t.FuehreAus(o);
        // ASSERT in a void helper returns only from the helper. After a failed assert the calling
        // test carries on, already marked failed.
        ASSERT_EQ(o->lAndockPartnerId, static_cast<std::int32_t>(p->Id()));
        ASSERT_EQ(o->bAngedockt, 1);
        ASSERT_TRUE(a.HatMeldung("TankInfo(Tanker): Tankvorgang beginnt!"));
        AndockArea::Stelle(o, p, dLuecke, 0.0);
    }

    // A case of its own: the source working with 8000, the target at 400,
    // both undocked, then a new service docked at a gap of 112.5.
    std::unique_ptr<CXAfgb_WartenAufMblZumBetanken> NeuAngedockt()
    {
        Quelle()->bVorhanden = 1;
        // Restores a working, unlocked source and undocked ships, since earlier cases leave them
        // changed.
        Quelle()->bHaltReserve = 0;
        Quelle()->dInhalt = 8000.0;
        Ziel()->dInhalt = 400.0;
        o->lAndockPartnerId = p->lAndockPartnerId = 0;
        o->bAngedockt = 0;
        auto t = Tanken();
        Docke(*t, 112.5);
        return t;
    }
};

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, FlowRateLaw)
{
    struct Fall
    {
        double F, faktor;
    };
    // The cases fit a factor of 2 up to F = 0.25, then 0.5/F up to 0.5 (0.4 gives 1.25), then
    // (0.5/F)^2. F is held at 0.95, so 0.99 gives the same as 0.95.
    const Fall faelle[] = {
        {0.0, 2.0},         {0.25, 2.0},           {0.4, 1.25},           {0.5, 1.0},
        {0.6, 0.25 / 0.36}, {0.95, 0.25 / 0.9025}, {0.99, 0.25 / 0.9025},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(CXAfgb_WartenAufMblZumBetanken::Rate(3.0, f.F), 3.0 * f.faktor, 1e-12) << f.F;

    // The values fit 112.5 / gap for R = 15: a gap of 7.5 R gives 1, and half that gap gives 2.
    EXPECT_DOUBLE_EQ(CXAfgb_WartenAufMblZumBetanken::NaeheFaktor(112.5, 15.0), 1.0);
    EXPECT_DOUBLE_EQ(CXAfgb_WartenAufMblZumBetanken::NaeheFaktor(56.25, 15.0), 2.0);
    // Touching or overlapping hulls give a bounded, positive factor.
    EXPECT_DOUBLE_EQ(CXAfgb_WartenAufMblZumBetanken::NaeheFaktor(0.0, 15.0), 100.0);
    EXPECT_DOUBLE_EQ(CXAfgb_WartenAufMblZumBetanken::NaeheFaktor(-30.0, 15.0), 100.0);
    // The values fit 25 / f held between 25 and 125 frames. 0.5 gives 50, 0.1 would give 250 and
    // is held at 125, and 2 would give 12.5 and is held at 25.
    EXPECT_EQ(CXAfgb_WartenAufMblZumBetanken::BlasenTakt(0.1), 125);
    EXPECT_EQ(CXAfgb_WartenAufMblZumBetanken::BlasenTakt(0.5), 50);
    EXPECT_EQ(CXAfgb_WartenAufMblZumBetanken::BlasenTakt(2.0), 25);
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, OneDockedFrameMovesTheRateAndAQuarterWhileTheEngineRuns)
{
    // Gap 7.5 R (f = 1), tank 40 % full: rate = 2 x 1.25.
    for (const bool bLaeuft : {false, true})
    {
        SCOPED_TRACE(bLaeuft);
        Ziel()->dInhalt = 400.0;
        Quelle()->dInhalt = 8000.0;
        // A running partner engine cuts the frame's flow to a quarter: 2.5 x 0.25 = 0.625.
        p->pTreibWerk->bLaeuft = bLaeuft ? 1 : 0;
        o->lAndockPartnerId = p->lAndockPartnerId = 0;
        o->bAngedockt = 0;
        auto t = Tanken();
        Docke(*t, 112.5);
        t->FuehreAus(o);
        const double q = bLaeuft ? 2.5 * 0.25 : 2.5;
        EXPECT_NEAR(Ziel()->dInhalt, 400.0 + q, 1e-9);
        EXPECT_NEAR(Quelle()->dInhalt, 8000.0 - q, 1e-9);
        // dReserve1 of the source records the amount moved in this frame.
        EXPECT_NEAR(Quelle()->dReserve1, q, 1e-9);
        EXPECT_EQ(a->lDienstZustand, bLaeuft ? 5 : 4);
        EXPECT_TRUE(t->IstAktiv());
        EXPECT_EQ(o->sInfo2, "TWTanker(Tanker)");
    }
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, AWholeServiceConservesFuelAndReleasesBoth)
{
    struct Fall
    {
        const char* szName;
        double dAbgabeFaktor;
        double dFuellMax;
    };
    // With the fill limit of 2 the tank ends at 99 %; with a limit of 500
    // one frame overflows and the rest goes back.
    const Fall faelle[] = {{"small steps", 1.0, 2.0}, {"overflow", 1.0, 500.0}, {"delivery loss", 0.995, 2.0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        Quelle()->dInhalt = 8000.0;
        Quelle()->dAbgabeFaktor = f.dAbgabeFaktor;
        Quelle()->dFuellMax = Ziel()->dFuellMax = f.dFuellMax;
        Ziel()->dInhalt = 400.0;
        o->lAndockPartnerId = p->lAndockPartnerId = 0;
        auto t = Tanken();
        // A gap of 56.25 doubles the rate (f = 2), so the service ends sooner.
        Docke(*t, 56.25);
        double dVerlust = 0.0;
        // The cap of 100000 frames ends the loop if the service never finishes.
        for (int k = 0; k < 100000 && t->IstAktiv(); ++k)
        {
            const double vorher = Quelle()->dInhalt;
            t->FuehreAus(o);
            if (vorher > Quelle()->dInhalt)
                dVerlust += (vorher - Quelle()->dInhalt) * (1.0 - f.dAbgabeFaktor);
            // In every frame, both tanks plus the losses so far add up to the starting 8000 + 400.
            EXPECT_NEAR(Summe() + dVerlust, 8400.0, 1e-6);
        }
        EXPECT_FALSE(t->IstAktiv());
        EXPECT_GE(Ziel()->FuellAnteil(), 0.99);
        EXPECT_LE(Ziel()->dInhalt, Ziel()->dKapazitaet);
        EXPECT_EQ(o->lAndockPartnerId, 0);
        EXPECT_EQ(p->lAndockPartnerId, 0);
        EXPECT_EQ(o->bAngedockt, 0);
        EXPECT_TRUE(a.HatMeldung("TankInfo(Tanker): Tankvorgang ist abgeschlossen!"));
    }
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, FuelFromTheSiloComesOutOfItsStock)
{
    CXSilo* s = a.GibSilo(o);
    // Raises both silo limits so that storing 1e6 is not cut short.
    s->dMasseMax = s->dVolumenMax = 1.0e300;
    ASSERT_EQ(s->Lagere(klWasserstoff, 1.0e6), 0.0);
    const double dEinheit = s->pKatalog->HoleDichte(klWasserstoff);
    ASSERT_GT(dEinheit, 0.0);
    // Silo stock times the density gives tank units, so it can be added to tank contents.
    auto bestand = [&]() { return s->pKatalog->HoleElement(klWasserstoff)->dBestand * dEinheit; };
    const double dGesamt = bestand() + Ziel()->dInhalt;
    auto t = Tanken();
    Docke(*t, 112.5);
    t->FuehreAus(o);
    // One frame moves 2.5 (F = 0.4, f = 1) out of the silo while the source tank stays at 8000.
    EXPECT_NEAR(Ziel()->dInhalt, 402.5, 1e-6);
    EXPECT_EQ(Quelle()->dInhalt, 8000.0);
    EXPECT_NEAR(bestand() + Ziel()->dInhalt, dGesamt, 1e-6 * dGesamt);
    EXPECT_NE(o->sInfo1.Find("VonSilo(Tanker)"), -1);
}

// Fuel that the partner's tank cannot take is kept: silo fuel goes back into
// the tanker's source tank and what that cannot hold (full, or reserve-locked
// above its reserve) back into the silo; tank fuel goes back into the source
// tank. F = 0.985, fill limits 500: the rate is 500 (0.5 / 0.95)^2, the
// partner takes 15.
TEST_F(CXAfgb_WartenAufMblZumBetankenTest, FuelThePartnerCannotTakeIsKept)
{
    CXSilo* s = a.GibSilo(o);
    s->dMasseMax = s->dVolumenMax = 1.0e300;
    const double dEinheit = s->pKatalog->HoleDichte(klWasserstoff);
    ASSERT_GT(dEinheit, 0.0);
    auto bestand = [&] { return s->pKatalog->HoleElement(klWasserstoff)->dBestand * dEinheit; };
    // About 138.5: fill limit 500, F = 0.985 held at 0.95, f = 1 at the docking gap of 112.5.
    const double rate = 500.0 * (0.5 / 0.95) * (0.5 / 0.95);
    struct Fall
    {
        const char* szName;
        bool bSilo;
        double dQuelle;
        std::uint8_t bHaltReserve;
        double dQuelleDanach, dAusSilo;
    };
    // Silo with room in the source tank: the whole rate leaves the silo and the roughly 123.5 not
    // taken lands in the source tank. Full or locked source: only 15 leaves the silo. Tank source:
    // only the 15 leaves the tank.
    const Fall faelle[] = {
        {"silo, the source tank has room", true, 8000.0, 0, 8000.0 + rate - 15.0, rate},
        {"silo, the source tank is full", true, 10000.0, 0, 10000.0, 15.0},
        {"silo, the source tank is reserve-locked at 50 %", true, 5000.0, 1, 5000.0, 15.0},
        {"tank, reserve-locked at 50 %", false, 5000.0, 1, 5000.0 - 15.0, 0.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        // Empties the silo so every case starts from zero stock.
        s->Entnimm(klWasserstoff, s->pKatalog->HoleElement(klWasserstoff)->dBestand);
        ASSERT_EQ(bestand(), 0.0);
        if (f.bSilo)
        {
            ASSERT_EQ(s->Lagere(klWasserstoff, 1.0e7), 0.0);
        }
        auto t = NeuAngedockt();
        Quelle()->dFuellMax = Ziel()->dFuellMax = 500.0;
        Quelle()->dInhalt = f.dQuelle;
        Quelle()->bHaltReserve = f.bHaltReserve;
        // At 985 of 1000 the partner can take only 15 of the rate.
        Ziel()->dInhalt = 985.0;
        const double dVorher = bestand() + Summe();
        const double dSilo = bestand();
        t->FuehreAus(o);
        EXPECT_NEAR(Ziel()->dInhalt, 1000.0, 1e-9);
        EXPECT_FALSE(t->IstAktiv());
        EXPECT_NEAR(Quelle()->dInhalt, f.dQuelleDanach, 1e-6);
        EXPECT_NEAR(dSilo - bestand(), f.dAusSilo, 1e-6 * rate);
        // Silo plus both tanks must be unchanged: no fuel lost or made.
        EXPECT_NEAR(bestand() + Summe(), dVorher, 1e-9 * dVorher) << "no fuel lost or made";
    }
}

// A source tank that cannot give (not working; reserve-locked at 8 %) does
// not stop a service whose fuel comes from the silo: rate 2 x 1.25 = 2.5.
TEST_F(CXAfgb_WartenAufMblZumBetankenTest, SiloFuelFlowsWhileTheSourceTankCannotGive)
{
    CXSilo* s = a.GibSilo(o);
    s->dMasseMax = s->dVolumenMax = 1.0e300;
    ASSERT_EQ(s->Lagere(klWasserstoff, 1.0e7), 0.0);
    struct Fall
    {
        const char* szName;
        std::uint8_t bVorhanden, bHaltReserve;
        double dInhalt;
    };
    const Fall faelle[] = {{"not working, 80 %", 0, 0, 8000.0}, {"reserve-locked at 8 %", 1, 1, 800.0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        auto t = NeuAngedockt();
        // Set after NeuAngedockt, whose docking frame already ran with a working source.
        Quelle()->bVorhanden = f.bVorhanden;
        Quelle()->bHaltReserve = f.bHaltReserve;
        Quelle()->dInhalt = f.dInhalt;
        t->FuehreAus(o);
        // 2.5 still arrives, all of it from the silo.
        EXPECT_NEAR(Ziel()->dInhalt, 402.5, 1e-6);
        EXPECT_EQ(Quelle()->dInhalt, f.dInhalt);
        EXPECT_TRUE(t->IstAktiv());
        EXPECT_EQ(o->lAndockPartnerId, static_cast<std::int32_t>(p->Id()));
    }
}

// Refuelling plays "Tanken" at the volume its entry has.
TEST_F(CXAfgb_WartenAufMblZumBetankenTest, TheTankenSoundKeepsItsVolume)
{
    ASSERT_NE(a.klang.krach.pEintraege, nullptr);
    // SetAt hands the entry to the sound table. The test keeps a raw pointer to read the volume
    // afterwards.
    auto* e = new CXKlangEintrag();
    e->sName = "Tanken";
    e->dLautstaerke = 80.0;
    a.klang.krach.pEintraege->SetAt(CXString("Tanken"), e);
    auto t = Tanken();
    Docke(*t, 112.5);
    // Age 0: every tick interval holds, and 7.5 R lies inside 15 R.
    o->lAlter = 0;
    t->FuehreAus(o);
    ASSERT_TRUE(t->IstAktiv());
    ASSERT_NEAR(Ziel()->dInhalt, 402.5, 1e-9);
    EXPECT_DOUBLE_EQ(e->dLautstaerke, 80.0);
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, TheProgressTextShowsTheFillTheFrameStartedWith)
{
    // Gap 7.5 R (f = 1, rate colour 217). Each fill sits on a colour
    // boundary; this frame's fuel would carry it over (47.2 %, 87.1 %).
    struct Fall
    {
        double dInhalt;
        const char* szText;
    };
    const Fall faelle[] = {
        {470.0, "Betankung(\f(217)1.00\f(0)) läuft:\nMenge: 0.002T\nVonTank(Tanker): 80.0%\nNach(Kunde):\f(177) 47.0%"},
        {870.0, "Betankung(\f(217)1.00\f(0)) läuft:\nMenge: 0.001T\nVonTank(Tanker): 80.0%\nNach(Kunde):\f(222) 87.0%"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.dInhalt);
        Quelle()->dInhalt = 8000.0;
        o->lAndockPartnerId = p->lAndockPartnerId = 0;
        o->bAngedockt = 0;
        auto t = Tanken();
        Docke(*t, 112.5);
        // Set after docking, so the measured frame starts at exactly this fill.
        Ziel()->dInhalt = f.dInhalt;
        t->FuehreAus(o);
        ASSERT_GT(Ziel()->dInhalt, f.dInhalt);
        EXPECT_EQ(o->sInfo1, f.szText);
    }
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, ASourceThatCannotGiveEndsTheServiceWithoutFuel)
{
    struct Fall
    {
        const char* szName;
        std::function<void(CXAreaMblTank&)> stelle;
        bool bFliesst;
    };
    const Fall faelle[] = {
        {"not working", [](CXAreaMblTank& q) { q.bVorhanden = 0; }, false},
        {"reserve-locked at 8 %", [](CXAreaMblTank& q) { q.bHaltReserve = 1, q.dInhalt = 800.0; }, false},
        {"reserve-locked at 50 %", [](CXAreaMblTank& q) { q.bHaltReserve = 1, q.dInhalt = 5000.0; }, true},
        {"at 5 %", [](CXAreaMblTank& q) { q.dInhalt = 500.0; }, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        auto t = NeuAngedockt();
        f.stelle(*Quelle());
        // Content after this case's change. Summe must equal it plus 400, whether fuel flowed or
        // not.
        const double dQuelle = Quelle()->dInhalt;
        t->FuehreAus(o);
        // The silo is empty here, so only the reserve-locked tank at 50 % gives fuel. Every other
        // case ends the service and undocks both ships.
        EXPECT_EQ(Ziel()->dInhalt > 400.0, f.bFliesst);
        EXPECT_NEAR(Summe(), dQuelle + 400.0, 1e-9);
        EXPECT_EQ(t->IstAktiv(), f.bFliesst);
        EXPECT_EQ(o->lAndockPartnerId != 0, f.bFliesst);
        EXPECT_EQ(p->lAndockPartnerId != 0, f.bFliesst);
    }
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, ThePlayersTankShowsFillBubblesAgainstTheTarget)
{
    // A level-end object with fill target 100 supplies the target shown in the bubble text.
    a->pLevelFertig = new CXLevelFertig();
    a->pLevelFertig->lFuellZiel1 = 100;
    p->bSpielerMbl = 1;
    auto t = Tanken();
    t->sTreibstoff = "H";
    Docke(*t, 112.5);
    EXPECT_EQ(a->lDienstZustand, 3);
    // f = 1: a bubble every 25 frames of the partner, living 37 frames.
    struct Fall
    {
        std::uint32_t lTakt;
        bool bBlase;
    };
    // 24 is not a multiple of 25 and 50 is, so only the second frame spawns a bubble.
    for (const Fall& f : {Fall{24, false}, Fall{50, true}})
    {
        SCOPED_TRACE(f.lTakt);
        // Clears earlier bubbles so the count reflects this frame alone.
        a.Objekte()->LoescheAlleBoj();
        p->lTakt = f.lTakt;
        Ziel()->dInhalt = 400.0;
        t->FuehreAus(o);
        ASSERT_EQ(a.Objekte()->lstBoj.size(), f.bBlase ? 1u : 0u);
        if (f.bBlase)
        {
            const CXAreaBoj* b = a.Objekte()->lstBoj.front();
            EXPECT_EQ(b->Typ(), CXAfgb_WartenAufMblZumBetanken::klBlasenTyp);
            EXPECT_EQ(b->lLebensdauer, 37);
            EXPECT_EQ(b->sZeile[0], "H(41% < 100%)");
        }
    }
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, AFullTankWhileDockedReleasesBoth)
{
    auto t = Tanken();
    Docke(*t, 112.5);
    // The tank is filled to capacity after docking, so the next frame ends the service without
    // moving fuel.
    Ziel()->dInhalt = Ziel()->dKapazitaet;
    t->FuehreAus(o);
    EXPECT_FALSE(t->IstAktiv());
    EXPECT_EQ(o->lAndockPartnerId, 0);
    EXPECT_EQ(p->lAndockPartnerId, 0);
    EXPECT_EQ(o->bAngedockt, 0);
    // A full tank reports progress 100.
    EXPECT_EQ(a.Objekte()->lFortschritt[0], 100);
    EXPECT_EQ(Quelle()->dInhalt, 8000.0);
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, ABreakOffShowsExplosionsOnBoth)
{
    auto t = Tanken();
    Docke(*t, 112.5);
    // 600 of 1000 shows as progress 50 before the break-off.
    Ziel()->dInhalt = 600.0;
    t->FuehreAus(o);
    ASSERT_EQ(a.Objekte()->lFortschritt[0], 50);
    // A gap of 226 is just past 15 R = 225 with R = 15, so the next frame breaks off.
    AndockArea::Stelle(o, p, 226.0, 0.0);
    t->FuehreAus(o);
    EXPECT_FALSE(t->IstAktiv());
    EXPECT_EQ(a.Objekte()->lFortschritt[0], 0);
    EXPECT_EQ(o->bEinschlagKlang, 1);
    EXPECT_EQ(p->bEinschlagKlang, 1);
    EXPECT_EQ(o->lAndockPartnerId, 0);
    EXPECT_EQ(p->lAndockPartnerId, 0);
    EXPECT_TRUE(a.HatMeldung("TankInfo(Tanker): Tankvorgang abgebrochen!"));
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, RefusedPartnersEndTheTaskAtOnce)
{
    struct Fall
    {
        const char* szName;
        std::function<void(CXAreaMbl&)> stelle;
        const char* szMeldung;
    };
    const Fall faelle[] = {
        {"wrong fuel", [](CXAreaMbl& s) { s.pTreibWerk->lStoff = 2; }, "TankInfo(Tanker): Falscher Treibstoff."},
        {"out of service", [](CXAreaMbl& s) { s.bAktiv = 0; }, nullptr},
        {"a tanker of the same type", [](CXAreaMbl& s) { s.lTyp = CXAreaMbl::klTypTankerTw; }, nullptr},
        {"no engine",
         [](CXAreaMbl& s)
         {
             delete s.pTreibWerk;
             s.pTreibWerk = nullptr;
         },
         nullptr},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        // A fresh AndockArea for each case keeps one case's change to the partner from reaching
        // the next.
        AndockArea b;
        CXAreaMbl* o2 = b.NeuesSchiff("Tanker", CXAreaMbl::klTypTankerTw);
        CXAreaMbl* p2 = b.NeuesSchiff("Kunde", 1002);
        o2->pTreibWerk = Tank(10000.0, 8000.0, 2.0);
        p2->pTreibWerk = Tank(1000.0, 400.0, 2.0);
        f.stelle(*p2);
        auto t = Tanken();
        AndockArea::Stelle(o2, p2, 0.0, 0.0);
        t->FuehreAus(o2);
        EXPECT_FALSE(t->IstAktiv());
        EXPECT_EQ(o2->lAndockPartnerId, 0);
        EXPECT_EQ(p2->lAndockPartnerId, 0);
        // A refused partner gets no fuel: the source stays at 8000.
        EXPECT_EQ(o2->pTreibWerk->dInhalt, 8000.0);
        if (f.szMeldung != nullptr)
        {
            EXPECT_TRUE(b.HatMeldung(f.szMeldung));
        }
    }
}

// Without a source tank the task only waits: the partner is not looked up
// before there is something to give.
TEST_F(CXAfgb_WartenAufMblZumBetankenTest, WithoutASourceThePartnerIsNotLookedUp)
{
    CXAreaMblTreibWerk* quelle = o->pTreibWerk;
    // Kept in quelle and put back later, so the ship owns the tank again at teardown.
    o->pTreibWerk = nullptr;
    auto t = Tanken();
    AndockArea::Stelle(o, p, 0.0, 0.0);
    t->FuehreAus(o);
    EXPECT_TRUE(t->IstAktiv());
    // lPartnerId stays 0 because no lookup took place.
    EXPECT_EQ(t->lPartnerId, 0u);
    EXPECT_EQ(o->lAndockPartnerId, 0);
    o->pTreibWerk = quelle;
    t->FuehreAus(o);
    EXPECT_EQ(t->lPartnerId, p->Id());
}

// An empty partner name names the first ship without a name.
TEST_F(CXAfgb_WartenAufMblZumBetankenTest, AnEmptyPartnerNameFindsTheShipWithoutAName)
{
    p->SetzeName(CXString(""));
    auto t = Tanken();
    t->sPartner = "";
    Docke(*t, 0.0);
    EXPECT_EQ(t->lPartnerId, p->Id());
}

TEST_F(CXAfgb_WartenAufMblZumBetankenTest, PowerPlantFuelFollowsTheLabelOrTheDefinitionName)
{
    // Without a power plant on either side nothing is served, but the kind
    // shows in the status texts.
    struct Fall
    {
        const char* szTreibstoff;
        const char* szTypName;
        const char* szInfo2;
    };
    const Fall faelle[] = {
        {"KW-Uran", "TANKER", "KWTanker(Tanker)"},
        {"", "KWTANKER", "KWTanker(Tanker)"},
        {"H", "TANKER", "TWTanker(Tanker)"},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szInfo2);
        auto t = Tanken();
        t->sTreibstoff = f.szTreibstoff;
        // A KW label, or an empty label with the definition name KWTANKER, gives KWTanker. Label H
        // gives TWTanker even with the name TANKER.
        o->sTypName = f.szTypName;
        o->sInfo2 = "alt";
        t->FuehreAus(o);
        EXPECT_EQ(o->sInfo2, f.szInfo2);
        // The old sInfo2 is saved in sInfo2Alt before it is replaced.
        EXPECT_EQ(t->sInfo2Alt, "alt");
    }
    // The display code for the player's partner looks at the label only.
    CXAfgb_WartenAufMblZumBetanken t;
    // With an empty label SetzeTankStatus gives state 3. With the label KW it gives 0, or -1 when
    // the third argument is false.
    t.SetzeTankStatus(o, true, true);
    EXPECT_EQ(a->lDienstZustand, 3);
    t.sTreibstoff = "KW";
    t.SetzeTankStatus(o, true, true);
    EXPECT_EQ(a->lDienstZustand, 0);
    t.SetzeTankStatus(o, true, false);
    EXPECT_EQ(a->lDienstZustand, -1);
    EXPECT_EQ(o->bAngedockt, 1);
}

} // namespace
