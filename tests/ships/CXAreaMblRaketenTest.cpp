// Rocket and probe launches: what they queue, when they refuse, what they
// cost, and a launched rocket that flies its attack program.
#include "ships/CXAreaMbl.h"

#include "foundation/CXInfo.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXKmmndAddAreaMbl.h"
#include "ships/CXKmmndStartTreibWerkMbl.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_RaketeAngriffAuf.h"
#include "tasks/CXAufgaben.h"
#include "tasks/CXKmmndAufgabeRakete.h"
#include "world/commands/CXaKmmnds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

// Peace is off. The hunter belongs to party 1 and the enemy to party 2, both PINASSE ships. The
// hunter's nose points along 0 while it moves at 1.5 along 0.3, and the world tick is 5000.
class CXAreaMblRaketenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.area.bFrieden = 0;
        jaeger = a.Schiff("PINASSE", 1);
        feind = a.Schiff("PINASSE", 2);
        ASSERT_NE(jaeger, nullptr);
        ASSERT_NE(feind, nullptr);
        jaeger->SetzeName("Jaeger");
        jaeger->SetzeAusrichtung(0.0);
        jaeger->SetzeRichtung(0.3);
        jaeger->SetzeBetrag(1.5);
        // The enemy to the left of the nose (e = -pi/2).
        feind->SetzeOrt(CXPunkt(0.0, 500.0));
        ASSERT_NE(jaeger->pKraftWerk, nullptr);
        // A full battery lets launches draw their energy.
        jaeger->pKraftWerk->dLadung = jaeger->pKraftWerk->dAkkuKapazitaet;
        a.dienste.ulWeltTakt = 5000;
        // The launch counters are static, so they are reset to make names start at 1 in every
        // test.
        CXAreaMbl::slRaketenZaehler = 0;
        CXAreaMbl::slSondenZaehler = 0;
    }

    std::int32_t Feind() const { return static_cast<std::int32_t>(feind->Id()); }

    // Copies the area's command queue so the tests can index and iterate it.
    std::vector<CXKmmnd*> Kommandos() const
    {
        const CXaKmmnds* k = a.area.pObjekte->GibKommandos();
        return std::vector<CXKmmnd*>(k->pListe->begin(), k->pListe->end());
    }

    // Collects the text of every ticker line.
    std::vector<std::string> Ticker() const
    {
        std::vector<std::string> v;
        for (const CXInfo::Zeile& z : a.dienste.info.GibZeilen(0.0, 0.0, false))
            v.push_back(z.sText.Std());
        return v;
    }

    static CXPunkt Versetzt(const CXPunkt& p, const double w, const double d)
    {
        CXPunkt q(p);
        // Moves a copy of p by distance d in direction w.
        q.BewegePolar(w, d);
        return q;
    }

    SchiffArea a;
    CXAreaMbl* jaeger = nullptr;
    CXAreaMbl* feind = nullptr;
};

TEST_F(CXAreaMblRaketenTest, ProbesLeaveOnAlternatingSidesAfterTheHold)
{
    jaeger->lSonden = 3;
    const double r = jaeger->dRadius;
    const double seiten[] = {gdPiHalbe, -gdPiHalbe, gdPiHalbe};
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(jaeger->StarteSonde()) << i;
        // Each probe sets the hold to 325 and takes one from the stock.
        EXPECT_EQ(jaeger->lStartZeit, 325);
        EXPECT_EQ(jaeger->lSonden, 2 - i);
        auto* k = dynamic_cast<CXKmmndAddAreaMbl*>(Kommandos().back());
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->lFaellig, 0);
        EXPECT_EQ(k->sTypName, "SATELLITKLEIN");
        EXPECT_EQ(k->sName.Std(), "Sonde_" + std::to_string(i + 1) + "_Jaeger");
        EXPECT_EQ(k->lPartei, 1);
        // Probes leave three radii from the ship, first on the left (+pi/2), then on the right,
        // then on the left again. Each takes the ship's heading and speed.
        const CXPunkt soll = Versetzt(jaeger->Ort(), seiten[i], 3.0 * r);
        EXPECT_NEAR(k->pkOrt.dX, soll.dX, 1e-9) << i;
        EXPECT_NEAR(k->pkOrt.dY, soll.dY, 1e-9) << i;
        EXPECT_EQ(k->dRichtung, 0.3);
        EXPECT_EQ(k->dTempo, 1.5);
        // The hold refuses the next probe until it has run out.
        EXPECT_FALSE(jaeger->StarteSonde());
        // Clearing the hold lets the next probe out.
        jaeger->lStartZeit = 0;
    }
    // With the stock used up, a fourth probe is refused, and only three creation commands were
    // queued.
    EXPECT_FALSE(jaeger->StarteSonde());
    EXPECT_EQ(Kommandos().size(), 3u);
}

TEST_F(CXAreaMblRaketenTest, RefusalsTellOnlyThePlayer)
{
    // A gravity body, not a ship, is the target that must be refused.
    auto* koerper = new CXAreaGrv(a.Zeiger(), "ASTEROID.TYP030", 30.0, 0.0);
    struct Fall
    {
        const char* was;
        int raketen;
        int halten;
        bool grvZiel;
        std::uint8_t spieler;
        std::vector<std::string> ticker;
    };
    // The refusals are no rockets left, a negative stock, a running hold, and a body as target.
    // Only the player's ship gets a ticker line, and only for an empty stock or a body target.
    const Fall faelle[] = {
        {"last rockets gone", 0, 0, false, 1, {"Die letzen Raketen sind raus!"}},
        {"last rockets gone, not the player", 0, 0, false, 0, {}},
        {"below zero", -1, 0, false, 1, {}},
        {"hold running", 3, 10, false, 1, {}},
        {"target is a body", 3, 0, true, 1, {"Kein Feind .. kein Raketenstart!"}},
        {"target is a body, not the player", 3, 0, true, 0, {}},
    };
    for (const Fall& f : faelle)
    {
        a.dienste.info.LoescheMeldungen();
        jaeger->lRaketen = f.raketen;
        jaeger->lStartZeit = f.halten;
        jaeger->bSpielerMbl = f.spieler;
        const double ladung = jaeger->pKraftWerk->dLadung;
        EXPECT_FALSE(jaeger->StarteRakete(f.grvZiel ? static_cast<int>(koerper->Id()) : Feind(), 0, 0)) << f.was;
        EXPECT_EQ(Ticker(), f.ticker) << f.was;
        // A refused launch queues nothing and leaves the stock and the battery charge as they
        // were.
        EXPECT_TRUE(Kommandos().empty()) << f.was;
        EXPECT_EQ(jaeger->lRaketen, f.raketen) << f.was;
        EXPECT_EQ(jaeger->pKraftWerk->dLadung, ladung) << f.was;
    }
}

TEST_F(CXAreaMblRaketenTest, SingleRocketQueuesStartProgramAndCreation)
{
    jaeger->lRaketen = 2;
    const double ladung = jaeger->pKraftWerk->dLadung;
    ASSERT_TRUE(jaeger->StarteRakete(Feind(), 0, 0));
    EXPECT_EQ(jaeger->lRaketen, 1);
    // One rocket sets the hold to 625.
    EXPECT_EQ(jaeger->lStartZeit, 625);
    // Launch energy: 1500 x 0.67 x 0.01 c from the battery.
    const double kosten = 1500.0 * 0.67 * a.area.d001C;
    // The battery loses the launch energy divided by its efficiency dAkkuWirkgGrd.
    EXPECT_NEAR(ladung - jaeger->pKraftWerk->dLadung, kosten / jaeger->pKraftWerk->dAkkuWirkgGrd, 1e-9);

    const std::vector<CXKmmnd*> k = Kommandos();
    // Three commands are queued in order: start the engine, give the rocket its program, create
    // the rocket.
    ASSERT_EQ(k.size(), 3u);
    auto* start = dynamic_cast<CXKmmndStartTreibWerkMbl*>(k[0]);
    auto* programm = dynamic_cast<CXKmmndAufgabeRakete*>(k[1]);
    auto* neu = dynamic_cast<CXKmmndAddAreaMbl*>(k[2]);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(programm, nullptr);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->sName, "Rakete_1_Jaeger");
    EXPECT_EQ(neu->sTypName, "RAKETE");
    // Creation and program are due at once; the engine start is due at tick 5026, 26 ticks later.
    EXPECT_EQ(neu->lFaellig, 0);
    // On the target's side of the hull, with the ship's own motion.
    const CXPunkt soll = Versetzt(jaeger->Ort(), gdPiHalbe, 2.0 * jaeger->dRadius);
    EXPECT_NEAR(neu->pkOrt.dX, soll.dX, 1e-9);
    EXPECT_NEAR(neu->pkOrt.dY, soll.dY, 1e-9);
    EXPECT_EQ(neu->dWinkel, 0.0);
    EXPECT_EQ(neu->dRichtung, 0.3);
    EXPECT_EQ(neu->dTempo, 1.5);
    EXPECT_EQ(programm->lFaellig, 0);
    EXPECT_EQ(programm->lZielId, Feind());
    // The ids are 0, so the program and the engine start name the rocket instead.
    EXPECT_EQ(programm->lRaketenId, 0);
    EXPECT_EQ(programm->sRaketenName, "Rakete_1_Jaeger");
    EXPECT_EQ(programm->lModus, 0);
    EXPECT_EQ(start->lFaellig, 5026);
    EXPECT_EQ(start->lSchiffId, 0);
    EXPECT_EQ(start->sSchiffName, "Rakete_1_Jaeger");

    // The target on the right side: the rocket leaves on the right.
    jaeger->lStartZeit = 0;
    // Moving the enemy below the ship puts it on the right, so the second rocket leaves at -pi/2,
    // two radii below.
    feind->SetzeOrt(CXPunkt(0.0, -500.0));
    ASSERT_TRUE(jaeger->StarteRakete(Feind(), 0, 0));
    auto* zweite = dynamic_cast<CXKmmndAddAreaMbl*>(Kommandos().back());
    ASSERT_NE(zweite, nullptr);
    EXPECT_EQ(zweite->sName, "Rakete_2_Jaeger");
    EXPECT_NEAR(zweite->pkOrt.dY, -2.0 * jaeger->dRadius, 1e-9);
}

TEST_F(CXAreaMblRaketenTest, PairLeavesFromBothSidesUnderOneNumber)
{
    struct Fall
    {
        int raketen;
        std::vector<std::string> namen;
    };
    // With four rockets, the pair leaves as two rockets under the same number, the second with
    // suffix 2. With one rocket left, only one leaves, under the next number.
    const Fall faelle[] = {{4, {"Rakete_1_Jaeger", "Rakete_1_Jaeger2"}}, {1, {"Rakete_2_Jaeger"}}};
    for (const Fall& f : faelle)
    {
        // A fresh command queue per case keeps the counts to this launch only.
        delete a.area.pObjekte->pKommandos;
        a.area.pObjekte->pKommandos = new CXaKmmnds(a.area.pObjekte);
        jaeger->lRaketen = f.raketen;
        jaeger->lStartZeit = 0;
        ASSERT_TRUE(jaeger->StarteRakete(Feind(), 2, 120));
        // Pair mode sets the hold to 650.
        EXPECT_EQ(jaeger->lStartZeit, 650);
        EXPECT_EQ(jaeger->lRaketen, f.raketen - static_cast<int>(f.namen.size()));
        std::vector<std::string> namen;
        for (CXKmmnd* k : Kommandos())
        {
            auto* neu = dynamic_cast<CXKmmndAddAreaMbl*>(k);
            if (neu != nullptr)
            {
                namen.push_back(neu->sName.Std());
                // First on the target's side (+pi/2), the second opposite.
                const double seite = namen.size() == 1 ? gdPiHalbe : -gdPiHalbe;
                EXPECT_NEAR(neu->pkOrt.dY, std::sin(seite) * 2.0 * jaeger->dRadius, 1e-9);
            }
            auto* p = dynamic_cast<CXKmmndAufgabeRakete*>(k);
            if (p != nullptr)
            {
                // The program carries mode 2, is due at once, and has burn 75 and the given hold
                // 120. The rocket with suffix 2 turns by -pi/2, the other by +pi/2.
                EXPECT_EQ(p->lModus, 2);
                EXPECT_EQ(p->lFaellig, 5000);
                EXPECT_EQ(p->lBrennZeit, 75);
                EXPECT_EQ(p->lHalteZeit, 120);
                EXPECT_NEAR(p->dDrehWinkel,
                            NormiereWinkel(p->sRaketenName.Std().back() == '2' ? -gdPiHalbe : gdPiHalbe), 1e-12);
            }
        }
        EXPECT_EQ(namen, f.namen);
        // Three commands are queued per rocket.
        EXPECT_EQ(Kommandos().size(), 3u * f.namen.size());
    }
}

TEST_F(CXAreaMblRaketenTest, LaunchWithoutPlantOrChargeCostsNothing)
{
    // A ship without any plant still launches; a weak battery is not drawn.
    jaeger->lRaketen = 1;
    // A charge of 1 is too little for the launch energy, so the launch goes ahead without drawing
    // from the battery.
    jaeger->pKraftWerk->dLadung = 1.0;
    ASSERT_TRUE(jaeger->StarteRakete(Feind(), 0, 0));
    EXPECT_EQ(jaeger->pKraftWerk->dLadung, 1.0);

    CXAreaMblKraftWerk* kw = jaeger->pKraftWerk;
    // Without a plant the launch still succeeds; the plant is put back afterwards.
    jaeger->pKraftWerk = nullptr;
    jaeger->lRaketen = 1;
    jaeger->lStartZeit = 0;
    EXPECT_TRUE(jaeger->StarteRakete(Feind(), 0, 0));
    jaeger->pKraftWerk = kw;
}

TEST_F(CXAreaMblRaketenTest, SalvoLeavesFromTheLaunchPointsFasterEachTime)
{
    ASSERT_NE(jaeger->pEigen, nullptr);
    // Two launch points per side and three rockets: one salvo uses the points of one side.
    jaeger->lRampen1 = 2;
    jaeger->lRampen2 = 2;
    jaeger->lRaketen = 3;
    // The enemy to the right (e > 0): side 1 fires.
    feind->SetzeOrt(CXPunkt(0.0, -500.0));
    // The launch points are copied beforehand, since the launch releases both point lists.
    jaeger->pEigen->BerechneRaketenStartPunkte();
    std::vector<CXPunkt> punkte;
    for (const CXPunkt* p : *jaeger->pRampen1->pListe)
        punkte.push_back(*p);
    ASSERT_TRUE(jaeger->StarteRakete(Feind(), 0, 100));
    // Two rockets leave, one per point, and the hold is set to 300.
    EXPECT_EQ(jaeger->lRaketen, 1);
    EXPECT_EQ(jaeger->lStartZeit, 300);
    EXPECT_EQ(jaeger->pRampen1, nullptr);
    EXPECT_EQ(jaeger->pRampen2, nullptr);

    double vStart = 0.67 * a.area.d001C;
    int i = 0;
    for (CXKmmnd* k : Kommandos())
    {
        auto* neu = dynamic_cast<CXKmmndAddAreaMbl*>(k);
        auto* start = dynamic_cast<CXKmmndStartTreibWerkMbl*>(k);
        if (start != nullptr)
        {
            // The engine start for the (i+1)-th rocket is due at 5000 + 25 + i + 1, so at 5026 and
            // then 5027.
            EXPECT_EQ(start->lFaellig, 5000 + 25 + i + 1);
        }
        if (neu == nullptr)
            continue;
        ASSERT_LT(i, 2);
        EXPECT_NEAR(neu->pkOrt.dX, punkte[i].dX, 1e-9);
        EXPECT_NEAR(neu->pkOrt.dY, punkte[i].dY, 1e-9);
        // The ship's velocity plus the launch speed along the point.
        const double phi = punkte[i].dDrehung;
        const double vx = 1.5 * std::cos(0.3) + vStart * std::cos(phi);
        const double vy = 1.5 * std::sin(0.3) + vStart * std::sin(phi);
        EXPECT_NEAR(neu->dTempo * std::cos(neu->dRichtung), vx, 1e-9);
        EXPECT_NEAR(neu->dTempo * std::sin(neu->dRichtung), vy, 1e-9);
        // Each further rocket leaves 5 percent faster: first 0.67 of 0.01 c, then 1.05 times that.
        vStart *= 1.05;
        ++i;
    }
    EXPECT_EQ(i, 2);
}

TEST_F(CXAreaMblRaketenTest, LaunchedRocketFliesItsAttackProgram)
{
    // Rockets need a registered type; this one is a pinnace hull.
    CXDefAreaMbl* d = a.NeueDefinition("RAKETE");
    // The definition is filled as type 1001 of size 10 with plant kind 1, then retyped as a
    // rocket.
    d->SetzeTyp(1001);
    d->SetzeGroesse(10.0);
    CXDefAreaMbl::FuelleTeile(d);
    d->lKraftWerkArt = 1;
    d->SetzeTyp(CXAreaMbl::klTypRakete);
    a.Registriere(d);
    feind->SetzeOrt(CXPunkt(3000.0, 2000.0));
    jaeger->lRaketen = 1;
    ASSERT_TRUE(jaeger->StarteRakete(Feind(), 0, 0));

    CXaKmmnds* k = a.area.pObjekte->GibKommandos();
    // Tick 5000 runs the two commands due at once, program and creation. The rocket then exists by
    // name, with party 1, six tasks and its engine off.
    EXPECT_EQ(k->FuehreFaelligeAus(5000u), 2);
    auto* r = dynamic_cast<CXAreaMbl*>(a.area.pObjekte->FindeObjektNachName("Rakete_1_Jaeger"));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Typ(), CXAreaMbl::klTypRakete);
    EXPECT_EQ(r->lPartei, 1);
    ASSERT_NE(r->pAufgaben, nullptr);
    EXPECT_EQ(r->pAufgaben->Anzahl(), 6);
    ASSERT_NE(r->pTreibWerk, nullptr);
    EXPECT_EQ(r->pTreibWerk->bLaeuft, 0);

    // The engine starts 26 world ticks after the launch.
    EXPECT_EQ(k->FuehreFaelligeAus(5025u), 0);
    EXPECT_EQ(k->FuehreFaelligeAus(5026u), 1);
    EXPECT_EQ(k->Anzahl(), 0);
    EXPECT_EQ(r->pTreibWerk->bLaeuft, 1);

    // Engine run, stop and coast, then the attack on the target turns the
    // nose to it. The rocket's own step runs the program and the engine.
    r->pKraftWerk->dInhalt = r->pKraftWerk->dKapazitaet;
    r->pTreibWerk->dInhalt = r->pTreibWerk->dKapazitaet;
    const double zumZiel = r->Ort().RichtungZu(feind->Ort());
    const double abweichungVorher = std::fabs(WinkelDifferenzPi(r->Winkel(), zumZiel));
    const CXAfgb_RaketeAngriffAuf* angriff = nullptr;
    // Steps the rocket for up to 400 frames until its current task is the attack.
    for (int i = 0; i < 400 && angriff == nullptr; ++i)
    {
        r->Schritt(0);
        angriff = dynamic_cast<const CXAfgb_RaketeAngriffAuf*>(r->pAufgaben->pAktuelleAufgabe);
    }
    ASSERT_NE(angriff, nullptr);
    EXPECT_EQ(angriff->lZielId, feind->Id());
    for (int i = 0; i < 60; ++i)
        r->Schritt(0);
    // Sixty more frames must leave the nose pointing closer to the target than it did before the
    // flight.
    EXPECT_LT(std::fabs(WinkelDifferenzPi(r->Winkel(), r->Ort().RichtungZu(feind->Ort()))), abweichungVorher);
    EXPECT_EQ(r->bVerschrottAnforderung, 0);
}

} // namespace
