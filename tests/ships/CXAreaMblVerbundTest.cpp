// Ships in compounds and the requests their step serves: a destroyed member
// takes its whole compound along, a member's engine start waits for the
// compound to be dissolved, turrets do not spin on their own, the held mass
// with a tractor object, the plant's vent request under the effect throttle
// and the area's unlimited-ammunition switch; a member stops following its
// heading, a blown-apart owner shows its flame again, and a shipyard sends
// off the ships whose engines run; a tractor ship goes with the asteroid it
// tows.
#include "ships/CXAreaMbl.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"
#include "world/commands/CXaKmmnds.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// The turret of an AreaMobil with a combat turret.
CXAreaMbl* Turm(CXAreaMbl& herr)
{
    // Takes member number 1 of the owner's compound as the turret. Yields null when the owner has
    // no compound or that member is not an AreaMobil, so every caller asserts before using it.
    return herr.pKoppelung != nullptr ? dynamic_cast<CXAreaMbl*>(herr.pKoppelung->MitgliedNr(1)) : nullptr;
}

// Counts the area's queued commands. Yields zero when either the command object or its list is
// absent, so a count taken before anything was queued still compares.
int Kommandos(SchiffArea& a)
{
    CXaKmmnds* k = a.Objekte()->GibKommandos();
    return k != nullptr && k->pListe != nullptr ? static_cast<int>(k->pListe->size()) : 0;
}

} // namespace

// Runs twice, once destroying the turret and once the owner, to show the destruction spreads in
// either direction.
TEST(CXAreaMblVerbundTest, DestroyedMemberOrOwnerTakesTheWholeCompound)
{
    for (const bool herrZuerst : {false, true})
    {
        SchiffArea a;
        CXAreaMbl* herr = a.Schiff("AREAMOBIL1KTRD", 1);
        ASSERT_NE(herr, nullptr);
        CXAreaMbl* turm = Turm(*herr);
        ASSERT_NE(turm, nullptr);
        CXAreaMbl* opfer = herrZuerst ? herr : turm;
        CXAreaMbl* anderer = herrZuerst ? turm : herr;

        // Setting the dissolve flag and stepping once is the destruction request. That first step
        // must already pass the request to the other member and tear down the link.
        opfer->bAufgeloest = 1;
        opfer->Schritt(0);
        EXPECT_FALSE(opfer->IstLebendig()) << herrZuerst;
        // Every member got the destruction request and the compound is gone.
        EXPECT_EQ(anderer->bAufgeloest, 1) << herrZuerst;
        EXPECT_EQ(herr->pKoppelung, nullptr) << herrZuerst;
        EXPECT_EQ(turm->bGekoppelt, 0) << herrZuerst;
        EXPECT_EQ(turm->pKoppelHerr, nullptr) << herrZuerst;
        // The other member only turns its pending request into the destroyed flag during its own
        // step, so it needs one more step.
        anderer->Schritt(0);
        EXPECT_EQ(anderer->bZerstoert, 1) << herrZuerst;
    }
}

// Checks that a member's engine start is deferred until the owner has handed back its members.
TEST(CXAreaMblVerbundTest, MemberEngineStartsOneTickAfterTheCompoundIsDissolved)
{
    SchiffArea a;
    CXAreaMbl* herr = a.Schiff("AREAMOBIL", 1);
    CXAreaMbl* glied = a.Schiff("AREAMOBIL", 1);
    ASSERT_NE(herr, nullptr);
    ASSERT_NE(glied, nullptr);
    ASSERT_NE(glied->pTreibWerk, nullptr);
    glied->SetzeOrt(CXPunkt(100.0, 0.0));
    // After this call herr is the owner holding the compound, and glied has none of its own, which
    // is the case where a start must wait.
    herr->KoppleAn(glied, 1, 0, 0, 0, 0, 1.0);
    ASSERT_EQ(glied->pKoppelHerr, herr);
    ASSERT_EQ(glied->pKoppelung, nullptr);

    // The area is made active and the world tick fixed at 10 so the deferred start can be timed:
    // it is expected at tick 11, not in the step that dissolves.
    a.area.bAktiv = 1;
    a.dienste.ulWeltTakt = 10;
    const auto& ereignisse = a.Objekte()->lstPaarEreignisse;
    const std::size_t ereignisseVorher = ereignisse.size();
    // A member's start request queues one command and one pair event for the owner, with code 4
    // and partner id 0, instead of starting the engine.
    glied->StarteTreibWerk(500);
    EXPECT_FALSE(glied->IstTreibWerkAn()) << "a member does not start at once";
    EXPECT_EQ(Kommandos(a), 1);
    // The owner is asked to hand its members back.
    ASSERT_EQ(ereignisse.size(), ereignisseVorher + 1);
    EXPECT_EQ(ereignisse.back().ulId, herr->Id());
    EXPECT_EQ(ereignisse.back().ulPartnerId, 0u);
    EXPECT_EQ(ereignisse.back().lCode, 4);

    // The next area step dissolves the owner's compound; the start is due
    // one world tick later.
    a->Schritt(0);
    // After one area step the link is gone, but the engine is still off because the tick has not
    // advanced.
    EXPECT_EQ(glied->bGekoppelt, 0);
    EXPECT_EQ(herr->pKoppelung, nullptr);
    EXPECT_FALSE(glied->IstTreibWerkAn());
    // Advancing the world tick to 11 makes the queued start due in this step.
    a.dienste.ulWeltTakt = 11;
    a->Schritt(0);
    EXPECT_TRUE(glied->IstTreibWerkAn());
    // Only the member that asked starts; the owner's engine stays off.
    EXPECT_FALSE(herr->IstTreibWerkAn());

    // A ship outside any compound starts at once and queues nothing.
    CXAreaMbl* frei = a.Schiff("AREAMOBIL", 2);
    ASSERT_NE(frei, nullptr);
    // Compares against the count so far, since the earlier command may still be listed.
    const int vorher = Kommandos(a);
    frei->StarteTreibWerk(500);
    EXPECT_TRUE(frei->IstTreibWerkAn());
    EXPECT_EQ(Kommandos(a), vorher);
}

// Covers the three armed types. Owner and turret are stepped 45 times at rest, and the turret must
// keep its angle within 1e-9, with neither auto-rotation nor heading-following switched on.
TEST(CXAreaMblVerbundTest, TurretOfAnOwnerAtRestKeepsItsPlace)
{
    for (const char* typ : {"AREAMOBIL1KTRD", "AREAMOBIL1KTGT", "AREAMOBIL1KTBG"})
    {
        SchiffArea a;
        CXAreaMbl* herr = a.Schiff(typ, 1);
        ASSERT_NE(herr, nullptr);
        CXAreaMbl* turm = Turm(*herr);
        ASSERT_NE(turm, nullptr) << typ;
        EXPECT_EQ(turm->bAutoDreh, 0) << typ;
        EXPECT_EQ(turm->bFolgeFlugrichtung, 0) << typ;
        const double w0 = turm->dWinkel;
        for (int i = 0; i < 45; ++i)
        {
            herr->Schritt(0);
            turm->Schritt(0);
        }
        // WinkelDifferenzPi is used so a wrap across the angle seam does not count as a turn.
        EXPECT_NEAR(WinkelDifferenzPi(turm->dWinkel, w0), 0.0, 1e-9) << typ;
    }
}

// Builds a three-member compound (owner, a ship and an asteroid) linked with the same arguments,
// so any difference in turning comes only from the kind of member.
TEST(CXAreaMblVerbundTest, TurningCompoundTurnsItsShipsAtTheirOwnRate)
{
    SchiffArea a;
    CXAreaMbl* herr = a.Schiff("AREAMOBIL", 1);
    CXAreaMbl* glied = a.Schiff("AREAMOBIL", 1);
    ASSERT_NE(herr, nullptr);
    ASSERT_NE(glied, nullptr);
    CXAreaGrv* stein = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    a.Objekte()->FuegeGrvHinzu(stein);
    glied->SetzeOrt(CXPunkt(100.0, 0.0));
    stein->SetzeOrt(CXPunkt(0.0, 100.0));
    herr->KoppleAn(glied, 1, 0, 1, 0, 0, 1.0);
    herr->KoppleAn(stein, 1, 0, 1, 0, 0, 1.0);
    ASSERT_NE(herr->pKoppelung, nullptr);
    ASSERT_EQ(herr->pKoppelung->Anzahl(), 3);

    // The owner swings round by a quarter turn in one frame.
    const double gliedVorher = glied->dWinkel;
    const double steinVorher = stein->dWinkel;
    // The owner's angle is set a quarter turn further by hand, then FuehreMitglieder(0) carries
    // the members along once.
    herr->dWinkel = NormiereWinkel(herr->dWinkel + gdPiHalbe);
    herr->pKoppelung->FuehreMitglieder(0);
    // The body follows at once (with the owner's spin of the frame); the
    // ship only by its own turn rate.
    EXPECT_NEAR(std::fabs(WinkelDifferenzPi(stein->dWinkel, steinVorher)), gdPiHalbe + herr->dDrehDx, 1e-9);
    const double gedreht = std::fabs(WinkelDifferenzPi(glied->dWinkel, gliedVorher));
    // The ship must have turned less than half the quarter turn, i.e. under pi/4, because its own
    // turn rate limits it.
    EXPECT_LT(gedreht, 0.5 * gdPiHalbe);
}

TEST(CXAreaMblVerbundTest, JoiningAndBlowingApartSwitchTheShipsOwnDisplays)
{
    SchiffArea a;
    CXAreaMbl* herr = a.Schiff("AREAMOBIL", 1);
    CXAreaMbl* glied = a.Schiff("AREAMOBIL", 1);
    ASSERT_NE(herr, nullptr);
    ASSERT_NE(glied, nullptr);
    glied->SetzeOrt(CXPunkt(100.0, 0.0));
    // The flag is set before coupling, so it is the coupling that clears it.
    glied->bFolgeFlugrichtung = 1;
    herr->KoppleAn(glied, 1, 0, 0, 0, 0, 1.0);
    ASSERT_EQ(glied->pKoppelHerr, herr);
    EXPECT_EQ(glied->bFolgeFlugrichtung, 0) << "a member no longer turns toward its heading";

    // Flame and blown flags are cleared first, so the asserts below see only what
    // SprengeAuseinander sets.
    herr->bFlammeAn = glied->bFlammeAn = 0;
    herr->bKoppelGesprengt = 0;
    herr->pKoppelung->SprengeAuseinander();
    EXPECT_EQ(herr->pKoppelung, nullptr);
    EXPECT_EQ(herr->bFlammeAn, 1);
    EXPECT_EQ(herr->bKoppelGesprengt, 1);
    EXPECT_EQ(glied->bFlammeAn, 0) << "only the owner";
}

// Three ways the towed asteroid can end. In each the tractor ship must not survive the area step,
// and only a break-up leaves scrap.
TEST(CXAreaMblVerbundTest, TractorShipGoesWithItsTowedAsteroid)
{
    struct Fall
    {
        const char* was;
        int ende; // 0 removed, 1 worn out, 2 dissolved
        bool schrott;
    };
    // A break-up scraps the ship; a dissolved asteroid takes the ship along
    // without scrap.
    const Fall faelle[] = {
        {"asteroid removed", 0, true},
        {"asteroid worn out", 1, true},
        {"asteroid dissolved", 2, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        SchiffArea a;
        // The area is made active with its random source filled so the area step runs its full
        // move pass and clean-up.
        a.area.bAktiv = 1;
        a.dienste.zufall.Fuelle();
        CXAreaMbl* schiff = a.Schiff("AREAMOBIL", 1);
        ASSERT_NE(schiff, nullptr);
        auto* stein = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 10.0, a->pElemente->dDichteAsteroid);
        stein->SetzeOrt(CXPunkt(100.0, 0.0));
        // Old enough that the move pass steps it.
        stein->lAlter = stein->Id() + 1;
        // The tractor link as the ship's tractor switch makes it.
        schiff->KoppleAn(stein, 0, 0, 0, 0, 1, 1.0);
        // The sixth KoppleAn argument set to 1 is what turns on bTraktor; the other tests pass 0
        // there for a plain link.
        ASSERT_NE(schiff->pKoppelung, nullptr);
        ASSERT_EQ(schiff->pKoppelung->bTraktor, 1);
        ASSERT_EQ(stein->pKoppelHerr, schiff);

        // The asteroid ends by being flagged as removed, by having its condition set below zero
        // (-0.01), or by the dissolve flag.
        if (f.ende == 0)
            stein->SetzeEntfernt(true);
        else if (f.ende == 1)
            stein->SetzeZustand(-0.01);
        else
            stein->bAufgeloest = 1;
        // The step's clean-up removes what is gone: count what lives on.
        a.area.bGezeigt = 1;
        a->Schritt(0);

        // Only living objects are counted, so entries still listed but dead do not count.
        std::size_t schiffe = 0, koerper = 0;
        for (const CXAreaMbl* m : a.Objekte()->lstMbl)
            schiffe += m->IstLebendig() ? 1u : 0u;
        for (const CXAreaGrv* g : a.Objekte()->lstGrv)
            koerper += g->IstLebendig() ? 1u : 0u;
        EXPECT_EQ(schiffe, 0u);
        // Scrapping leaves one scrap body behind; the asteroid is gone.
        EXPECT_EQ(koerper, f.schrott ? 1u : 0u);
    }
}

// The shipyard sends an event only for guests whose engine runs on a plain link. Code 1 names the
// guest; code 4 names the yard with its predecessor as partner.
TEST(CXAreaMblVerbundTest, ShipyardSendsOffTheShipsWhoseEnginesRun)
{
    struct Fall
    {
        const char* was;
        bool werft, traktor, laeuft, vorgaenger;
        int code; // 0: no pair event
    };
    const Fall faelle[] = {
        {"engine runs", true, false, true, false, 1},
        {"engine runs, members came from a compound", true, false, true, true, 4},
        {"engine off", true, false, false, false, 0},
        {"tractor link", true, true, true, false, 0},
        {"not a shipyard", false, false, true, false, 0},
    };
    for (const Fall& f : faelle)
    {
        SchiffArea a;
        CXAreaMbl* werft = a.Schiff("AREAMOBIL", 1);
        CXAreaMbl* gast = a.Schiff("AREAMOBIL", 2);
        CXAreaMbl* frueher = a.Schiff("AREAMOBIL", 3);
        ASSERT_NE(werft, nullptr);
        ASSERT_NE(gast, nullptr);
        ASSERT_NE(frueher, nullptr);
        // Without this the ship keeps its definition's type and is no shipyard.
        if (f.werft)
            werft->lTyp = CXAreaMbl::klTypWerft;
        gast->SetzeOrt(CXPunkt(100.0, 0.0));
        werft->KoppleAn(gast, 1, 0, 0, 0, f.traktor ? 1 : 0, 1.0);
        ASSERT_NE(werft->pKoppelung, nullptr) << f.was;
        if (f.vorgaenger)
            werft->pKoppelung->lVorgaengerId = static_cast<std::int32_t>(frueher->Id());
        ASSERT_NE(gast->pTreibWerk, nullptr);
        gast->pTreibWerk->bLaeuft = f.laeuft ? 1 : 0;
        // Events queued while coupling are cleared, so the size checks see only what
        // VerteileZustand adds.
        a.Objekte()->lstPaarEreignisse.clear();

        werft->pKoppelung->VerteileZustand();
        const auto& ereignisse = a.Objekte()->lstPaarEreignisse;
        if (f.code == 0)
        {
            EXPECT_TRUE(ereignisse.empty()) << f.was;
            continue;
        }
        ASSERT_EQ(ereignisse.size(), 1u) << f.was;
        const CXPaarEreignis& e = ereignisse.front();
        EXPECT_EQ(e.lCode, f.code) << f.was;
        EXPECT_EQ(e.ulId, f.code == 4 ? werft->Id() : gast->Id()) << f.was;
        EXPECT_EQ(e.ulPartnerId, f.code == 4 ? frueher->Id() : 0u) << f.was;
    }
}

// Masses 7 and 5 make the sum visible: a player holding a tractor object reports only its own 7,
// every other case 7 + 5 = 12, and the member always reports 0.
TEST(CXAreaMblVerbundTest, HeldMassOfAPlayerWithATractorObjectIsItsOwn)
{
    struct Fall
    {
        const char* was;
        bool spieler, traktor;
        bool nurEigene;
    };
    const Fall faelle[] = {
        {"player holding an object", true, true, true},
        {"player with a plain compound", true, false, false},
        {"other ship with a tractor compound", false, true, false},
        {"other ship with a plain compound", false, false, false},
    };
    for (const Fall& f : faelle)
    {
        SchiffArea a;
        CXAreaMbl* herr = a.Schiff("AREAMOBIL", 1);
        CXAreaMbl* glied = a.Schiff("AREAMOBIL", 1);
        ASSERT_NE(herr, nullptr);
        ASSERT_NE(glied, nullptr);
        ASSERT_NE(herr->pAbteilungen, nullptr);
        herr->pAbteilungen->dMasse = 7.0;
        glied->pAbteilungen->dMasse = 5.0;
        glied->SetzeOrt(CXPunkt(100.0, 0.0));
        herr->bSpielerMbl = f.spieler ? 1 : 0;
        herr->KoppleAn(glied, 1, 0, 0, 0, f.traktor ? 1 : 0, 1.0);
        ASSERT_NE(herr->pKoppelung, nullptr) << f.was;
        ASSERT_EQ(herr->pKoppelung->bTraktor, f.traktor ? 1 : 0) << f.was;
        EXPECT_DOUBLE_EQ(herr->AbteilungsMasse(), f.nurEigene ? 7.0 : 12.0) << f.was;
        EXPECT_DOUBLE_EQ(glied->AbteilungsMasse(), 0.0) << f.was;
    }
}

TEST(CXAreaMblVerbundTest, VentRequestWaitsForTheEffectThrottle)
{
    SchiffArea a;
    // The explosion controller is created here for the vent particles and released at the end of
    // the test.
    a.area.pXploCo = new CXXploCo(a.Zeiger());
    CXAreaMbl* s = a.Schiff("AREAMOBIL", 1);
    ASSERT_NE(s, nullptr);
    s->bAktiv = 1;
    s->bAusstossAnforderung = 1;
    // A throttle of 3 keeps the request pending, leaves the throttle at 3 and creates no particle.
    a.Objekte()->lEffektSperre = 3;
    s->Schritt(0);
    EXPECT_EQ(s->bAusstossAnforderung, 1) << "the throttle holds the request";
    EXPECT_EQ(a.Objekte()->lEffektSperre, 3);
    EXPECT_TRUE(a.Objekte()->lstKug.empty());

    // A paused frame serves no request either.
    a.Objekte()->lEffektSperre = 0;
    // Schritt(1) is a paused frame: the throttle is free, but the request still waits.
    s->Schritt(1);
    EXPECT_EQ(s->bAusstossAnforderung, 1);

    // The next running frame serves the request: it clears the flag, sets the throttle to 1 and
    // emits particles of type 10002 that carry the ship's id as originator.
    s->Schritt(0);
    EXPECT_EQ(s->bAusstossAnforderung, 0);
    EXPECT_EQ(a.Objekte()->lEffektSperre, 1);
    ASSERT_FALSE(a.Objekte()->lstKug.empty()) << "the vent particle leaves the rim";
    for (const CXAreaKug* k : a.Objekte()->lstKug)
    {
        EXPECT_EQ(k->lTyp, 10002);
        EXPECT_EQ(k->lUrheberId, static_cast<std::int32_t>(s->Id()));
    }
    // The test owns the controller it made, so it deletes it and clears the area's pointer.
    delete a.area.pXploCo;
    a.area.pXploCo = nullptr;
}

TEST(CXAreaMblVerbundTest, UnlimitedAmmunitionKeepsTheStoreAndTheBayMass)
{
    // The area is made with the switch on; its reset clears it.
    {
        SchiffArea a;
        // A fresh SchiffArea starts with unlimited ammunition; SetzeZurueck sets it back to 0.
        EXPECT_EQ(a.area.bMunitionUnbegrenzt, 1);
        a->SetzeZurueck();
        EXPECT_EQ(a.area.bMunitionUnbegrenzt, 0);
    }
    for (const std::uint8_t unbegrenzt : {std::uint8_t{0}, std::uint8_t{1}})
    {
        SchiffArea a;
        a.area.bMunitionUnbegrenzt = unbegrenzt;
        CXAreaMbl* herr = a.Schiff("AREAMOBIL1KTRD", 1);
        ASSERT_NE(herr, nullptr);
        CXAreaMbl* turm = Turm(*herr);
        ASSERT_NE(turm, nullptr);
        ASSERT_NE(turm->pWaffen, nullptr);
        ASSERT_EQ(turm->pWaffen->lWaffen.size(), 1u);
        CXWaffeKK* w = turm->pWaffen->lWaffen.front();
        EXPECT_EQ(w->bUnbegrenzt, unbegrenzt) << "the cannon takes the area's switch when it is built";
        ASSERT_NE(herr->pKraftWerk, nullptr);
        // The battery is refilled before the loop and after every step, so power never limits
        // firing.
        herr->pKraftWerk->dLadung = herr->pKraftWerk->dAkkuKapazitaet;

        const double vorrat0 = w->dVorrat;
        const double masse0 = turm->pWaffen->dBuchtMasse;
        CXNaheObjekte nahe(turm);
        int schuesse = 0;
        // Fires weapon 0 in mode 1 until two shots have left, capped at 400 steps. A shot is
        // counted whenever the ball list grows during the bay step.
        for (int i = 0; i < 400 && schuesse < 2; ++i)
        {
            turm->pWaffen->Feuer(0, 1);
            const std::size_t vorher = a.Objekte()->lstKug.size();
            turm->pWaffen->Schritt(&nahe);
            if (a.Objekte()->lstKug.size() > vorher)
                ++schuesse;
            herr->pKraftWerk->dLadung = herr->pKraftWerk->dAkkuKapazitaet;
        }
        ASSERT_EQ(schuesse, 2) << int(unbegrenzt);
        // With the switch on, neither the store nor the bay mass moves. With it off, two shots
        // cost one magazine (dMagazin) of store, while the bay loses exactly two ball masses.
        if (unbegrenzt != 0)
        {
            EXPECT_DOUBLE_EQ(w->dVorrat, vorrat0);
            EXPECT_DOUBLE_EQ(turm->pWaffen->dBuchtMasse, masse0);
        }
        else
        {
            EXPECT_DOUBLE_EQ(w->dVorrat, vorrat0 - w->dMagazin);
            EXPECT_NEAR(turm->pWaffen->dBuchtMasse, masse0 - 2.0 * w->dKugelMasse, 1e-9 * masse0);
        }
    }
}
