// Moving body: start values, polar velocity with exact axes and the speed
// cap, relativity, masses of coupled bodies, type defaults, party and
// hostility, step-phase tests, per-step records, contact flags, placement
// outside the field, messages and the archive record.

#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "physics/CXMobile.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

// Fixture with one KoerperArea per test; bodies point into it through a.Zeiger(), area switches
// are set through a-> and the store is reached through a.Objekte(). Bodies are locals of the test
// body, so they are destroyed before this area.
class CXMobileTest : public ::testing::Test
{
protected:
    // Builds a body of kind art and gives it a gravity handler at once, so pGravImp is never null
    // for bodies from here; RelativityOffOrWithoutHandler builds one without it to show the
    // difference.
    std::unique_ptr<CXMobile> Koerper(int art = CXMobGeo::klArtGrv)
    {
        auto k = std::make_unique<CXMobile>(a.Zeiger(), art, CXString("ASTEROID.NORMAL"), 1.0, 400, 1003, 1);
        k->ErzeugeGravImp();
        return k;
    }

    KoerperArea a;
};

TEST_F(CXMobileTest, StartValues)
{
    auto k = Koerper();
    EXPECT_EQ(k->sKlassenName, "CXMobile");
    // A new body's step counter and age both start at its id, not at 0.
    EXPECT_EQ(k->lTakt, k->lId);
    EXPECT_EQ(k->lAlter, k->lId);
    EXPECT_EQ(k->bBewegen, 1);
    EXPECT_EQ(k->bRelativNeu, 1);
    EXPECT_DOUBLE_EQ(k->dEmpfindlichkeit, 1.0);
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 0.0);
    EXPECT_TRUE(k->IstSelbststaendig());
    ASSERT_NE(k->pGravImp, nullptr);
    EXPECT_EQ(k->pGravImp->pBesitzer, k.get());
    EXPECT_FALSE(k->ErzeugeGravImp()) << "only one handler";
    EXPECT_TRUE(k->ErzeugeNaheObjekte());
    EXPECT_EQ(k->pNaheObjekte->pBesitzer, k.get());
    EXPECT_FALSE(k->ErzeugeNaheObjekte());

    // A default-built body has no area and gets the fixed values below: ship kind, id 0, level
    // 500, layer 2102.
    CXMobile fabrik;
    EXPECT_EQ(fabrik.lEbene, 500);
    EXPECT_EQ(fabrik.lLayer, 2102);
    EXPECT_EQ(fabrik.lArt, CXMobGeo::klArtMbl);
    EXPECT_EQ(fabrik.lId, 0u);
}

TEST_F(CXMobileTest, VelocitySetters)
{
    auto k = Koerper();
    k->SetzeRichtung(1.25);
    // The speed keeps only the magnitude (-3 gives 3), while dGeschwindigkeitAlt keeps the signed
    // value as it was passed.
    k->SetzeGeschwindigkeit(-3.0);
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 3.0);
    EXPECT_DOUBLE_EQ(k->dGeschwindigkeitAlt, -3.0);
    EXPECT_DOUBLE_EQ(k->Richtung(), 1.25);

    k->dBremsWeg = 7.0;
    // Only hypot(3, 4) = 5 is used; the heading stays 1.25 and the braking distance is cleared (7
    // becomes 0).
    k->SetzeGeschwindigkeitXY(3.0, 4.0);
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 5.0);
    EXPECT_DOUBLE_EQ(k->dGeschwindigkeitAlt, 5.0);
    EXPECT_DOUBLE_EQ(k->Richtung(), 1.25) << "only the magnitude is taken";
    EXPECT_DOUBLE_EQ(k->dBremsWeg, 0.0);

    k->SetzeBetrag(-2.0);
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 2.0);

    // Two polar vectors are summed: (3 at 0) + (4 at pi/2) = (3, 4), so the speed is 5 and the
    // heading is atan2(4, 3).
    k->SetzeBewegungAusVektoren(3.0, 0.0, 4.0, gdPiHalbe);
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 5.0);
    EXPECT_NEAR(k->Richtung(), std::atan2(4.0, 3.0), 1e-15);
    k->SetzeBewegungAusVektoren(2.0, gdPi, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(k->Richtung(), gdPi);
    // Equal and opposite vectors cancel to speed 0, yet the heading must still land in [0, 2pi).
    k->SetzeBewegungAusVektoren(1.0, gdPiHalbe, 1.0, gdPiDreiHalbe);
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 0.0);
    EXPECT_GE(k->Richtung(), 0.0);
    EXPECT_LT(k->Richtung(), gdZweiPi);
}

TEST_F(CXMobileTest, AddingVelocityKeepsExactAxesAndCapsTheSpeed)
{
    auto k = Koerper();
    k->dGeschwindigkeit = 5.0;
    k->dRichtung = gdPiHalbe;
    // Adding nothing must give back 5 and pi/2 bit for bit (EXPECT_EQ), not the slightly off value
    // of a cos/sin round trip.
    k->AddiereGeschwindigkeit(0.0, 0.0);
    EXPECT_EQ(k->Geschwindigkeit(), 5.0);
    EXPECT_EQ(k->Richtung(), gdPiHalbe);

    k->dGeschwindigkeit = 299.9999999;
    k->dRichtung = 0.0;
    // 299.9999999 + 10 = 309.9999999 along heading 0 is above the cap, so the speed becomes
    // 0.999999999 * 300 = 299.9999997 and the heading stays exactly 0.
    k->AddiereGeschwindigkeit(10.0, 0.0);
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 0.999999999 * 300.0);
    EXPECT_EQ(k->Richtung(), 0.0);

    // A pull straight down on a body moving left turns the heading below pi.
    k->dGeschwindigkeit = 1.0;
    k->dRichtung = gdPi;
    // (-1, 0) + (0, -1) = (-1, -1): the speed is sqrt 2 and the heading is 1.25 pi.
    k->AddiereGeschwindigkeit(0.0, -1.0);
    EXPECT_NEAR(k->Geschwindigkeit(), std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(k->Richtung(), 1.25 * gdPi, 1e-15);
}

TEST_F(CXMobileTest, RelativityByKindAndSwitch)
{
    // kontraktion is the expected 1/gamma and tempo the speed expected afterwards; 297 is 0.99 of
    // the speed 300 used as c here.
    struct Fall
    {
        const char* was;
        int art;
        std::uint8_t relativ;
        double v, kontraktion, tempo;
    };
    // sqrt(1 - 0.9801), about 0.141, is 1/gamma at 0.99 c.
    const double k099 = std::sqrt(1.0 - 0.99 * 0.99);
    const Fall faelle[] = {
        {"ship at 0.99 c keeps the floor", CXMobGeo::klArtMbl, 1, 297.0, 0.25, 297.0},
        {"body at 0.99 c", CXMobGeo::klArtGrv, 1, 297.0, k099, 297.0},
        {"body at rest", CXMobGeo::klArtGrv, 1, 0.0, 1.0, 0.0},
        {"above the maximum speed", CXMobGeo::klArtGrv, 1, 400.0, std::sqrt(1.0 - 0.999999999 * 0.999999999),
         0.999999999 * 300.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        auto k = Koerper(f.art);
        k->SetzeRadius(10.0);
        k->SetzeMasse(2.0);
        a->bRelativitaet = f.relativ;
        k->dGeschwindigkeit = f.v;
        k->BerechneRelativitaet(0.0);
        // Each computation clears the flag that asks for a new one.
        EXPECT_EQ(k->bRelativNeu, 0);
        EXPECT_NEAR(k->dKontraktion, f.kontraktion, 1e-6);
        // The relativistic mass is rest mass over 1/gamma; for the ship floored at 0.25 that gives
        // 2 / 0.25 = 8.
        EXPECT_NEAR(k->dRelMasse, 2.0 / f.kontraktion, 1e-6 * 2.0 / f.kontraktion);
        EXPECT_NEAR(k->dRadiusKontrahiert, 10.0 * f.kontraktion, 1e-9);
        EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), f.tempo);
    }
    auto k = Koerper();
    k->SetzeMasse(1.0);
    k->dGeschwindigkeit = 297.0;
    k->BerechneRelativitaet(0.0);
    // 1 / sqrt(1 - 0.99 * 0.99) = 1 / 0.14107 = 7.0888.
    EXPECT_NEAR(k->RelMasse(), 7.0888, 1e-3);

    // A given 1/gamma is used as it is; 0 from the speed.
    k->BerechneRelativitaet(0.5);
    EXPECT_DOUBLE_EQ(k->dKontraktion, 0.5);
    // 1 / 0.5 = 2, although the stored speed of 297 would give 7.0888.
    EXPECT_DOUBLE_EQ(k->RelMasse(), 2.0);
}

TEST_F(CXMobileTest, RelativityOffOrWithoutHandler)
{
    auto k = Koerper();
    k->SetzeRadius(10.0);
    k->SetzeMasse(2.0);
    // With relativity off the rest values are copied over (mass 2, radius 10), the speed of 450 is
    // not capped and dKontraktion keeps its old 0.7.
    a->bRelativitaet = 0;
    k->dKontraktion = 0.7;
    k->dGeschwindigkeit = 450.0;
    k->BerechneRelativitaet(0.0);
    EXPECT_DOUBLE_EQ(k->dRelMasse, 2.0);
    EXPECT_DOUBLE_EQ(k->dRadiusKontrahiert, 10.0);
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 450.0) << "no cap with relativity off";
    EXPECT_DOUBLE_EQ(k->dKontraktion, 0.7);

    // The four-argument constructor without ErzeugeGravImp: the computation then leaves dRelMasse
    // at 3 and bRelativNeu still set.
    auto ohne = std::make_unique<CXMobile>(a.Zeiger(), CXMobGeo::klArtGrv, CXString("X"), 1);
    ohne->SetzeRadius(10.0);
    ohne->dMasse = 2.0;
    ohne->dRelMasse = 3.0;
    ohne->dGeschwindigkeit = 297.0;
    ohne->BerechneRelativitaet(0.0);
    EXPECT_DOUBLE_EQ(ohne->dRelMasse, 3.0);
    EXPECT_EQ(ohne->bRelativNeu, 1);
}

TEST_F(CXMobileTest, CoupledBodiesReportTheCompoundsMass)
{
    auto herr = Koerper();
    auto glied = Koerper();
    // The compound's relativistic total is its rest total over the owner's
    // 1/gamma, not the sum of the members' own relativistic masses (a ship's
    // is floored): 8 / 0.8 = 10, where the members' sum would be 4 + 9.
    herr->dMasse = 3.0;
    herr->dRelMasse = 4.0;
    herr->dKontraktion = 0.8;
    glied->dMasse = 5.0;
    glied->dRelMasse = 9.0;
    // The first call makes the compound; a second one on the same owner returns false.
    ASSERT_TRUE(herr->ErzeugeKoppelung());
    EXPECT_FALSE(herr->ErzeugeKoppelung());
    herr->KoppleAn(glied.get(), 0, 0, 0, 0, 0, 1.0);
    ASSERT_EQ(glied->bGekoppelt, 1);
    // bRelMasse picks the total: 1 gives the relativistic 8 / 0.8 = 10, 0 gives the rest total 3 +
    // 5 = 8; owner and member report the same value.
    a->bRelMasse = 1;
    EXPECT_DOUBLE_EQ(herr->WirksameMasse(), 10.0);
    EXPECT_DOUBLE_EQ(glied->WirksameMasse(), 10.0);
    a->bRelMasse = 0;
    EXPECT_DOUBLE_EQ(glied->WirksameMasse(), 8.0);
    EXPECT_DOUBLE_EQ(glied->GesamtRuheMasse(), 8.0);
    EXPECT_DOUBLE_EQ(glied->GesamtRelMasse(), 10.0);
    EXPECT_FALSE(glied->IstSelbststaendig());
    EXPECT_TRUE(herr->IstSelbststaendig());

    // Dissolving from a member finds the owner's compound.
    glied->LoeseKoppelung();
    EXPECT_EQ(herr->pKoppelung, nullptr);
    EXPECT_EQ(glied->bGekoppelt, 0);
    EXPECT_DOUBLE_EQ(glied->WirksameMasse(), 5.0);
    // A second call on a body that is no longer coupled must be harmless.
    glied->LoeseKoppelung();
}

TEST_F(CXMobileTest, CouplingOnAMemberGoesToItsOwnerAndTakesOverOtherCompounds)
{
    auto herr = Koerper();
    auto glied = Koerper();
    auto neu = Koerper();
    // Without an earlier ErzeugeKoppelung, KoppleAn makes the compound itself; the owner's
    // pKoppelHerr points to itself.
    herr->KoppleAn(glied.get(), 1, 0, 0, 0, 0, 1.0);
    ASSERT_NE(herr->pKoppelung, nullptr);
    EXPECT_EQ(glied->pKoppelHerr, herr.get());
    EXPECT_EQ(herr->pKoppelHerr, herr.get());

    // On a member the call goes to the owner.
    glied->KoppleAn(neu.get(), 1, 0, 0, 0, 0, 1.0);
    EXPECT_EQ(glied->pKoppelung, nullptr);
    EXPECT_EQ(neu->pKoppelHerr, herr.get());
    // The count includes the owner: owner, first member and the body added through that member.
    ASSERT_EQ(herr->pKoppelung->pMitglieder->size(), 3u);

    // A body of the same compound changes nothing.
    herr->KoppleAn(neu.get(), 1, 0, 0, 0, 0, 1.0);
    EXPECT_EQ(herr->pKoppelung->pMitglieder->size(), 3u);

    // A body of another compound brings every member of it along; that
    // compound is deleted.
    auto andererHerr = Koerper();
    auto anderesGlied = Koerper();
    andererHerr->KoppleAn(anderesGlied.get(), 1, 0, 0, 0, 0, 1.0);
    // Merging brings both bodies of the other compound along: 3 + 2 = 5.
    herr->KoppleAn(anderesGlied.get(), 1, 0, 0, 0, 0, 1.0);
    EXPECT_EQ(andererHerr->pKoppelung, nullptr);
    EXPECT_EQ(andererHerr->pKoppelHerr, herr.get());
    EXPECT_EQ(anderesGlied->pKoppelHerr, herr.get());
    EXPECT_EQ(herr->pKoppelung->pMitglieder->size(), 5u);

    // Dead bodies and null are refused.
    auto tot = Koerper();
    tot->SetzeZerstoert(true);
    herr->KoppleAn(tot.get(), 1, 0, 0, 0, 0, 1.0);
    herr->KoppleAn(nullptr, 1, 0, 0, 0, 0, 1.0);
    EXPECT_EQ(herr->pKoppelung->pMitglieder->size(), 5u);
    EXPECT_EQ(tot->bGekoppelt, 0);
    herr->LoeseKoppelung();
}

TEST_F(CXMobileTest, TypeDefaultsOfBodiesAndShips)
{
    struct Fall
    {
        const char* was;
        int art, typ;
        // ohneLayer is passed to WendeTypVorgabenAn; the other fields are the expected results.
        std::uint8_t ohneLayer, schrott;
        double empfindlichkeit;
        int code, code2, ebene, layer;
    };
    const Fall faelle[] = {
        {"asteroid", CXMobGeo::klArtGrv, 0, 0, 0, 0.5, 101, 201, 400, 1003},
        {"scrap asteroid", CXMobGeo::klArtGrv, 0, 0, 1, 0.5, 101, 201, 400, 1005},
        {"planet", CXMobGeo::klArtGrv, 1, 0, 0, 0.75, 102, 202, 400, 1101},
        {"gravitator without layer", CXMobGeo::klArtGrv, 2, 1, 0, 0.95, 103, 203, 400, -1},
        {"mega-gravitator", CXMobGeo::klArtGrv, 3, 0, 0, 0.0, 103, 203, 400, 1201},
        {"unknown body type", CXMobGeo::klArtGrv, 9, 0, 0, 1.0, 100, 0, 123, 77},
        {"scout", CXMobGeo::klArtMbl, 1001, 0, 0, 1.0, 104, 204, 500, 77},
        {"type 1013", CXMobGeo::klArtMbl, 1013, 0, 0, 1.0, 109, 209, 500, 77},
        {"type 1015", CXMobGeo::klArtMbl, 1015, 0, 0, 1.0, 107, 207, 500, 77},
        {"type 1018", CXMobGeo::klArtMbl, 1018, 0, 0, 1.0, 106, 206, 500, 3140},
        {"radar 1019", CXMobGeo::klArtMbl, 1019, 0, 0, 1.0, 108, 208, 500, 77},
        {"shipyard", CXMobGeo::klArtMbl, 1023, 0, 0, 1.0, 107, 207, 500, 3160},
        {"type 1024", CXMobGeo::klArtMbl, 1024, 0, 0, 1.0, 107, 207, 500, 3140},
        {"target circle", CXMobGeo::klArtMbl, 1035, 0, 0, 1.0, 100, 0, 123, 77},
        {"ball", CXMobGeo::klArtKugel, 101, 0, 0, 1.0, 100, 0, 123, 77},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.was);
        auto k = Koerper(f.art);
        // Level and layer are preset to 123 and 77 so the cases that leave them alone (unknown
        // body type, target circle, ball, most ships' layers) show those values.
        k->lEbene = 123;
        k->lLayer = 77;
        k->bSchrott = f.schrott;
        k->WendeTypVorgabenAn(f.typ, f.ohneLayer);
        EXPECT_EQ(k->Typ(), f.typ);
        EXPECT_DOUBLE_EQ(k->dEmpfindlichkeit, f.empfindlichkeit);
        EXPECT_EQ(k->lPixelCode, f.code);
        EXPECT_EQ(k->lPixelCode2, f.code2);
        EXPECT_EQ(k->lEbene, f.ebene);
        EXPECT_EQ(k->lLayer, f.layer);
        // Only bodies of kind klArtGrv mark their outline as new.
        EXPECT_EQ(k->bUmrissNeu, f.art == CXMobGeo::klArtGrv ? 1 : 0);
    }
    auto k = Koerper();
    k->WendeTypVorgabenAn(1, 0);
    k->bUmrissNeu = 0;
    k->WendeTypVorgabenAn(1, 0);
    EXPECT_EQ(k->bUmrissNeu, 0) << "same type, no new outline";
    // A planet's sensitivity of 3 from this value is clamped to 1.
    a->dStossPlanet = 3.0;
    k->WendeTypVorgabenAn(1, 0);
    EXPECT_DOUBLE_EQ(k->dEmpfindlichkeit, 1.0) << "clamped";
}

TEST_F(CXMobileTest, PartyLayersHostilityAndPhases)
{
    auto s = Koerper(CXMobGeo::klArtMbl);
    s->lTyp = 1005;
    s->lLayer = 2102;
    // For type 1005 with layer 2102, party 3 gives layer 2106 and party 9 gives 2100; type 1013
    // below keeps its layer and only stores the party.
    s->SetzePartei(3);
    EXPECT_EQ(s->lLayer, 2106);
    s->SetzePartei(9);
    EXPECT_EQ(s->lLayer, 2100);
    auto t = Koerper(CXMobGeo::klArtMbl);
    t->lTyp = 1013;
    t->lLayer = 2102;
    t->SetzePartei(3);
    EXPECT_EQ(t->lLayer, 2102);
    EXPECT_EQ(t->lPartei, 3);

    a->bFrieden = 0;
    // With war on, parties 2 and 3 are hostile; party 1, the same party, null or bFrieden each
    // give no hostility.
    a->lNeutrale = 1;
    s->lPartei = 2;
    t->lPartei = 3;
    EXPECT_TRUE(s->IstFeindlichZu(t.get()));
    EXPECT_FALSE(s->IstFeindlichZu(nullptr));
    t->lPartei = 1;
    EXPECT_FALSE(s->IstFeindlichZu(t.get())) << "player's party";
    t->lPartei = 2;
    EXPECT_FALSE(s->IstFeindlichZu(t.get()));
    t->lPartei = 3;
    a->bFrieden = 1;
    EXPECT_FALSE(s->IstFeindlichZu(t.get()));

    s->lTakt = 10;
    s->lAlter = 12;
    // The expectations fit lTakt for the phase (10 % 4 = 2, not 1) and lAlter for the multiple (12
    // % 6 = 0 and 12 % 5 = 2, though 10 % 5 = 0); a period of 0 gives false for a phase but true
    // for a multiple.
    EXPECT_FALSE(s->IstTaktPhase(0, 0));
    EXPECT_TRUE(s->IstTaktPhase(4, 2));
    EXPECT_FALSE(s->IstTaktPhase(4, 1));
    EXPECT_TRUE(s->IstTaktVielfaches(0));
    EXPECT_TRUE(s->IstTaktVielfaches(6));
    EXPECT_FALSE(s->IstTaktVielfaches(5));

    auto g = Koerper();
    g->lTyp = 2;
    // Type 2 counts as detected by its type alone; type 0 needs SetzeErfasst.
    EXPECT_TRUE(g->IstErfasst());
    g->lTyp = 0;
    EXPECT_FALSE(g->IstErfasst());
    g->SetzeErfasst(1);
    EXPECT_TRUE(g->IstErfasst());

    s->lTyp = 1034;
    s->bAktiv = 1;
    EXPECT_TRUE(s->IstGeneratorAktiv());
    s->lZielZustand = 1;
    // A generator of type 1034 counts as active only while lZielZustand is 0.
    EXPECT_FALSE(s->IstGeneratorAktiv());
}

TEST_F(CXMobileTest, PerStepListsAndContactFlags)
{
    auto k = Koerper();
    EXPECT_FALSE(k->HatTreffer());
    // The lists are created on the first entry; LeereTrefferListe and LeereStossListe delete them
    // and null the pointers.
    k->MerkeTreffer(7);
    k->MerkeTreffer(8);
    k->MerkeStoss(9);
    EXPECT_TRUE(k->HatTreffer());
    ASSERT_EQ(k->pTrefferListe->size(), 2u);
    EXPECT_EQ(k->pStossListe->front(), 9);
    k->LeereTrefferListe();
    k->LeereStossListe();
    EXPECT_EQ(k->pTrefferListe, nullptr);
    EXPECT_EQ(k->pStossListe, nullptr);

    CXYphorinAreaObj* obj = a.Objekte();
    k->lTyp = 1;
    k->SetzeBeruehrung(1);
    k->SetzeBeruehrung(1);
    // Two contacts in a row leave the contact time at 8.
    EXPECT_EQ(k->lBeruehrZeit, 8);
    EXPECT_EQ(k->bBeruehrung, 1);
    EXPECT_EQ(obj->bEreignis[5], 1);
    EXPECT_EQ(obj->bEreignis[7], 1) << "planet contact";
    // The flags are cleared by hand, so the next checks see only what the following calls set.
    obj->bEreignis[5] = obj->bEreignis[7] = 0;
    k->SetzeBeruehrung(0);
    // Ending a contact resets the time to 0 and raises flag 5 again; a second end, with no change,
    // raises nothing.
    EXPECT_EQ(k->lBeruehrZeit, 0);
    EXPECT_EQ(obj->bEreignis[5], 1) << "the end of a contact counts too";
    obj->bEreignis[5] = 0;
    k->SetzeBeruehrung(0);
    EXPECT_EQ(obj->bEreignis[5], 0) << "no change, no flag";

    auto s = Koerper(CXMobGeo::klArtMbl);
    s->SetzeBeruehrung(1);
    EXPECT_EQ(obj->bEreignis[9], 1);
    EXPECT_EQ(obj->bEreignis[11], 1) << "another ship's contact";

    auto kugel = Koerper(CXMobGeo::klArtKugel);
    // Earlier bodies left flags 9 and 11 set, so all are cleared before the ball is tried.
    std::fill(std::begin(obj->bEreignis), std::end(obj->bEreignis), 0);
    kugel->SetzeBeruehrung(1);
    EXPECT_EQ(obj->bEreignis[5], 0) << "balls set no flags";
}

TEST_F(CXMobileTest, PlacingOutsideTheFieldDestroysExceptCoupledMembers)
{
    auto k = Koerper();
    k->SetzeOrt(CXPunkt(1000.0, 800.0));
    // The far corner (1000, 800) still counts as inside; x = 1000.5 is outside and destroys the
    // body.
    EXPECT_EQ(k->bZerstoert, 0) << "the border belongs to the field";
    k->SetzeOrtMitBild(CXPunkt(1000.5, 10.0));
    EXPECT_EQ(k->bZerstoert, 1);

    auto herr = Koerper();
    auto glied = Koerper();
    herr->ErzeugeKoppelung();
    herr->KoppleAn(glied.get(), 0, 0, 0, 0, 0, 1.0);
    // A coupled member may stand outside and keeps the place it was given; its owner at the same
    // place is destroyed.
    glied->SetzeOrt(CXPunkt(-5.0, 10.0));
    EXPECT_EQ(glied->bZerstoert, 0);
    EXPECT_DOUBLE_EQ(glied->Ort().dX, -5.0);
    herr->SetzeOrt(CXPunkt(-5.0, 10.0));
    EXPECT_EQ(herr->bZerstoert, 1);
}

TEST_F(CXMobileTest, PickTestOnlyForDetectedIndependentBodies)
{
    auto k = Koerper();
    k->SchrittGeo(0, 1);
    const CXPunkt mitte(500.0, 400.0);
    k->bHervorheben = 1;
    // An undetected body is never hit (0 is returned) and loses its highlight; a detected one
    // returns its id, but only while it is not coupled.
    EXPECT_EQ(k->TrefferTest(mitte, 0.0, 0), 0u);
    EXPECT_EQ(k->bHervorheben, 0);
    k->bErfasst = 1;
    EXPECT_EQ(k->TrefferTest(mitte, 0.0, 0), k->lId);
    k->bGekoppelt = 1;
    EXPECT_EQ(k->TrefferTest(mitte, 0.0, 0), 0u);
}

TEST_F(CXMobileTest, MessagesOfEnginesBecomeTheStatusLine)
{
    auto k = Koerper(CXMobGeo::klArtMbl);
    // Messages starting with "TWERK" or "KWERK" replace the status line and do not reach the
    // message list; "TWER" is too short to match, so it goes to the list and the status line
    // stays.
    k->Melde(CXString("TWERK: Schub 50%"));
    EXPECT_EQ(k->sInfo2, "TWERK: Schub 50%");
    EXPECT_TRUE(a.dienste.info.lstMeldungen.empty());
    k->Melde(CXString("KWERK aus"));
    EXPECT_EQ(k->sInfo2, "KWERK aus");
    k->Melde(CXString("TWER"));
    ASSERT_EQ(a.dienste.info.lstMeldungen.size(), 1u);
    EXPECT_EQ(*a.dienste.info.lstMeldungen.front(), "TWER");
    EXPECT_EQ(k->sInfo2, "KWERK aus");

    double v = 3.0;
    std::uint8_t f = 1;
    k->dRichtung = 2.5;
    // The body has no predicted path, so the course is its own heading 2.5, and the speed and the
    // flag are set to 0.
    EXPECT_DOUBLE_EQ(k->KursZurUmlaufbahn(k.get(), v, f), 2.5);
    EXPECT_DOUBLE_EQ(v, 0.0);
    EXPECT_EQ(f, 0);
}

TEST_F(CXMobileTest, ResetsAndRecordRoundTrip)
{
    auto k = Koerper();
    k->dGeschwindigkeit = 4.0;
    k->dRichtung = 1.0;
    k->lGruppe = 3;
    k->lUrheberId = 17;
    k->bBeruehrung = 1;
    k->MerkeTreffer(5);
    k->MerkeStoss(6);
    k->MerkeStoss(7);
    k->sStatus = "bereit";
    k->lPartei = 2;

    CXMemoryS aus;
    k->Schreibe(aus);
    // The reader works on the written bytes; BytesLeft 0 shows Lies takes exactly what Schreibe
    // wrote.
    CXMemoryL ein(aus.Bytes());
    CXMobile kopie;
    kopie.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);
    EXPECT_DOUBLE_EQ(kopie.Geschwindigkeit(), 4.0);
    EXPECT_EQ(kopie.lUrheberId, 17);
    EXPECT_EQ(kopie.lPartei, 2);
    EXPECT_EQ(kopie.sStatus, "bereit");
    ASSERT_NE(kopie.pStossListe, nullptr);
    EXPECT_EQ(kopie.pStossListe->size(), 2u);
    ASSERT_NE(kopie.pGravImp, nullptr);
    // Reading re-creates the gravity handler with the copy as its owner, not the body that was
    // written.
    EXPECT_EQ(kopie.pGravImp->pBesitzer, &kopie);
    EXPECT_EQ(kopie.lTakt, k->lTakt);

    // The contact reset clears group and contact but keeps the originator; the motion reset also
    // clears heading, speed and party, and keeps the lists.
    k->SetzeKontaktZurueck();
    EXPECT_EQ(k->lGruppe, 0);
    EXPECT_EQ(k->bBeruehrung, 0);
    EXPECT_EQ(k->lUrheberId, 17);
    k->SetzeBewegungZurueck();
    EXPECT_DOUBLE_EQ(k->Geschwindigkeit(), 0.0);
    EXPECT_DOUBLE_EQ(k->Richtung(), 0.0);
    EXPECT_EQ(k->lPartei, 0);
    EXPECT_EQ(k->lUrheberId, 17);
    EXPECT_NE(k->pTrefferListe, nullptr) << "lists stay";
}

TEST_F(CXMobileTest, ABallsRecordBringsNoRecordsABallNeverOwns)
{
    // A record that says "ball" but carries markings, a track, the near
    // objects and a coupling: a ball's destructor frees none of them, so
    // reading drops them (the fuzzer found the leak with a track).
    auto k = Koerper();
    ASSERT_TRUE(k->ErzeugeMark());
    ASSERT_TRUE(k->ErzeugeGeoSpr());
    ASSERT_TRUE(k->ErzeugeNaheObjekte());
    ASSERT_TRUE(k->ErzeugeKoppelung());
    // The kind is changed only for writing and restored at once, so k's own destructor still frees
    // the objects it made.
    k->lArt = CXMobGeo::klArtKugel;
    CXMemoryS ms;
    k->Schreibe(ms);
    k->lArt = CXMobGeo::klArtGrv;

    CXMemoryL ml(ms.Bytes());
    CXMobile gelesen;
    gelesen.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    EXPECT_EQ(gelesen.lArt, CXMobGeo::klArtKugel);
    EXPECT_EQ(gelesen.pMark, nullptr);
    EXPECT_EQ(gelesen.pGeoSpr, nullptr);
    EXPECT_EQ(gelesen.pNaheObjekte, nullptr);
    EXPECT_EQ(gelesen.pKoppelung, nullptr);

    // Any other kind keeps them.
    CXMemoryS ms2;
    k->Schreibe(ms2);
    CXMemoryL ml2(ms2.Bytes());
    CXMobile koerper;
    koerper.Lies(ml2);
    EXPECT_FALSE(ml2.Failed());
    EXPECT_NE(koerper.pMark, nullptr);
    EXPECT_NE(koerper.pGeoSpr, nullptr);
    EXPECT_NE(koerper.pNaheObjekte, nullptr);
    EXPECT_NE(koerper.pKoppelung, nullptr);
}

TEST_F(CXMobileTest, ThePlayersShipSetsItsOwnFlags)
{
    CXYphorinAreaObj* obj = a.Objekte();
    auto* spieler = new CXAreaMbl(a.Zeiger(), 1, CXString("ZIELKREIS0"));
    spieler->lTyp = 1001;
    // For the player's ship contact raises flag 10 instead of 11, and destruction flag 25 instead
    // of 26.
    spieler->bSpielerMbl = 1;
    spieler->SetzeBeruehrung(1);
    EXPECT_EQ(obj->bEreignis[10], 1);
    EXPECT_EQ(obj->bEreignis[11], 0);
    spieler->SetzeZerstoert(true);
    EXPECT_EQ(obj->bEreignis[25], 1);
    EXPECT_EQ(obj->bEreignis[26], 0);
}

} // namespace

TEST_F(CXMobileTest, MarkingsCopyTheStoresDefaultsAndTravelWithTheRecord)
{
    // The store's markings defaults are copied into each new markings object.
    CXMarks* vorgaben = a.Objekte()->GibMarks();
    ASSERT_NE(vorgaben, nullptr);
    vorgaben->bSpur = 1;
    vorgaben->bAnzeige2 = 1;
    vorgaben->bZMark = 1;

    auto k = Koerper();
    ASSERT_TRUE(k->ErzeugeMark());
    ASSERT_NE(k->pMark, nullptr);
    EXPECT_EQ(k->pMark->pKoerper, k.get());
    EXPECT_EQ(k->pMark->bSpur, 1);
    EXPECT_EQ(k->pMark->bAnzeige2, 1);
    EXPECT_EQ(k->pMark->bZMark, 0) << "the centre mark is never copied";
    EXPECT_FALSE(k->ErzeugeMark()) << "only one markings object";
    // A later change of the defaults reaches the body when handed on.
    vorgaben->bAnzeige2 = 0;
    // UebertrageAufKoerper passes the changed defaults on to an existing body's markings.
    vorgaben->UebertrageAufKoerper(k.get());
    EXPECT_EQ(k->pMark->bAnzeige2, 0);

    // Balls and type 1035 carry none.
    auto kugel = Koerper(CXMobGeo::klArtKugel);
    EXPECT_FALSE(kugel->ErzeugeMark());
    EXPECT_EQ(kugel->pMark, nullptr);
    auto sonder = Koerper();
    sonder->lTyp = 1035;
    EXPECT_FALSE(sonder->ErzeugeMark());

    // The markings are an owned object of the body's record.
    k->pMark->bAnzeige1 = 1;
    CXMemoryS ms;
    k->Schreibe(ms);
    CXMemoryL ml(ms.Bytes());
    CXMobile gelesen;
    gelesen.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    ASSERT_NE(gelesen.pMark, nullptr);
    // The markings read back point to the body that read them.
    EXPECT_EQ(gelesen.pMark->pKoerper, &gelesen);
    EXPECT_EQ(gelesen.pMark->bAnzeige1, 1);
    EXPECT_EQ(gelesen.pMark->bSpur, 1);
}
