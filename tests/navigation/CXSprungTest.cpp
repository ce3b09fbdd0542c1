// The jump record: its defaults and archive layout, the reference points,
// the field sums, the coil charging, the current jump computed from the
// field along the heading, and the jump with its refusals.

#include "navigation/CXSprung.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "support/ArchivBytes.h"
#include "support/SchiffArea.h"
#include "support/SprungSchiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Mass of the gravitator that Rechne places.
constexpr double kdMasse = 1e10;
// The ship at (3000, 5000) flies along +x at this speed; the gravitator lies
// behind and below it, near enough for a jump of some frames.
constexpr double kdTempo = 20.0;
const CXPunkt kGrv(2850.0, 4850.0);
// The ticker line each refused Springe posts.
const char* const kAbgelehnt = "Im Moment ist kein <Sprung> möglich!";

// The 28 doubles of the record in their stored order.
std::vector<double*> Doubles(CXSprung& j)
{
    // The order must match the archive. The layout test writes 0.5 k into the k-th entry and
    // expects that sequence after the header, so a new double changes this list and the count 28
    // there.
    return {&j.dFaktor,    &j.dFaktor1,    &j.dFeldHintenX, &j.dFeldHintenY,  &j.dFeldVornX, &j.dFeldVornY,
            &j.dFeldDiff,  &j.dFeldMittel, &j.dFluchtVg,    &j.dHypVg,        &j.dKurs,      &j.dBahnRadius,
            &j.dBasis,     &j.dGradient,   &j.dTangente,    &j.dWeiteMax,     &j.dWeite,     &j.dHypEn,
            &j.dEnergie,   &j.dKapazitaet, &j.dReserve,     &j.dZielTangente, &j.dZielFeld,  &j.dZielVg,
            &j.dZielWeite, &j.dZielWert,   &j.dZielHypVg,   &j.dZielHypEn};
}

// Serializes the object through its own Schreibe, so whole states can be compared byte for byte.
std::string Bytes(CXObjekt& o)
{
    CXMemoryS ms;
    o.Schreibe(ms);
    return ms.Bytes();
}

class CXSprungTest : public ::testing::Test
{
protected:
    CXSprungTest()
    {
        // Room for the gravitators and targets; the view stays 1000 x 800.
        a->SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(4.0e6, 4.0e6), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        // Ship at (3000, 5000). j is its own record and is not reset here, so each test prepares
        // the fields it reads.
        s = SprungSchiff(a.Zeiger(), CXPunkt(3000.0, 5000.0));
        j = s->pSprung;
    }

    double G() { return a->pPhysik->dGravKonstante; }

    int Meldungen(const char* sText) const
    {
        const auto& l = a.dienste.info.lstMeldungen;
        return static_cast<int>(std::count_if(l.begin(), l.end(), [&](const CXString* p) { return *p == sText; }));
    }

    // A power plant whose battery holds lLadung of kapazitaet and delivers
    // without loss.
    CXAreaMblKraftWerk* KraftWerk(double dLadung, double dKapazitaet)
    {
        // The test owns the plant and installs it as the ship's plant. A caller that deletes it
        // must clear pKraftWerk first.
        auto* k = new CXAreaMblKraftWerk();
        k->pSchiff = s;
        k->dLadung = dLadung;
        k->dAkkuKapazitaet = dKapazitaet;
        k->dAkkuWirkgGrd = 1.0;
        // The level starts at 7 below a maximum of 200, so charging cases can show whether and how
        // far it rose.
        k->dMaxEnLvl = 200.0;
        k->dEnLvl = 7.0;
        s->pKraftWerk = k;
        return k;
    }

    // Armed toward a far target with the gravitator at the point as the
    // ship's nearest; one frame of field sums and step.
    void Rechne(const CXPunkt& pkGrv)
    {
        // Created on the first call and moved on later ones, so one gravitator serves every case
        // of a test.
        if (g == nullptr)
            g = SprungKoerper(a.Zeiger(), pkGrv, kdMasse, CXAreaGrv::klGravitator, s);
        else
            g->SetzeOrtMitBild(pkGrv);
        // Order matters: the target arms the record, the reset clears the last frame's sums but
        // keeps bScharf, then the field is collected, then the step runs.
        ASSERT_TRUE(j->SetzeZiel(CXPunkt(20000.0, 20000.0)));
        j->Zuruecksetzen();
        j->SammleGravitation(g);
        j->Schritt();
    }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXSprung* j = nullptr;
    CXAreaGrv* g = nullptr;
};

} // namespace

TEST_F(CXSprungTest, DefaultsAndRecordLayout)
{
    CXSprung neu;
    EXPECT_EQ(neu.sKlassenName, "CXSprung");
    EXPECT_EQ(neu.sSpule, "GSS");
    EXPECT_EQ(neu.sArt, "At");
    EXPECT_EQ(neu.pkZiel.dX, -1.0);
    EXPECT_EQ(neu.pkEintritt2.dY, -1.0);
    EXPECT_DOUBLE_EQ(neu.dFaktor, std::cbrt(3.0));
    EXPECT_EQ(neu.dZielWert, -1.0);
    EXPECT_EQ(neu.dKapazitaet, 0.0);
    EXPECT_EQ(neu.bScharf, 0);

    // Every double gets its own value, so the record shows their order.
    int i = 0;
    // Values 0.5, 1.0, ... 14.0, so the last double, dZielHypEn, reads back as 14.
    for (double* d : Doubles(neu))
        *d = 0.5 * ++i;
    neu.lHypZeit = 77;
    neu.lZielHypZeit = -3;
    neu.bScharf = 1;
    neu.pkAustritt.SetzeXY(12.0, 13.0);
    std::string erwartet;
    {
        CXMemoryS kopf;
        neu.sSpule.Schreibe(kopf);
        neu.sArt.Schreibe(kopf);
        for (CXPunkt* p : {&neu.pkZiel, &neu.pkHinten, &neu.pkVorn, &neu.pkAustritt, &neu.pkEintritt, &neu.pkEintritt2})
            p->Schreibe(kopf);
        erwartet = kopf.Bytes();
    }
    for (int k = 1; k <= 28; ++k)
        erwartet += Dbl(0.5 * k);
    // After the doubles come lHypZeit, lZielHypZeit, and bScharf as a single byte.
    erwartet += Int(77) + Int(-3) + std::string(1, '\x01');
    const std::string bytes = Bytes(neu);
    EXPECT_EQ(bytes, erwartet);

    CXSprung gelesen;
    // Reading must consume exactly the written bytes, and the read record must write them again
    // unchanged.
    CXMemoryL ml(bytes);
    gelesen.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    EXPECT_EQ(Bytes(gelesen), bytes);
    EXPECT_EQ(gelesen.pkAustritt.dY, 13.0);
    EXPECT_EQ(gelesen.dZielHypEn, 14.0);
}

TEST_F(CXSprungTest, ShipReadBackOwnsItsRecordWithReferencePointsPlaced)
{
    j->dKapazitaet = 500.0;
    // Heading pi/2 puts the reference points on the y axis. With the baseline of 30 they return 15
    // above and below 5000.
    s->SetzeRichtung(gdPiHalbe);
    CXMemoryS ms;
    SchreibeObjekt(ms, s);
    CXMemoryL ml(ms.Bytes());
    CXObjekt* o = nullptr;
    LiesObjekt(ml, o);
    // Takes ownership of the object LiesObjekt allocated.
    std::unique_ptr<CXObjekt> halter(o);
    auto* kopie = dynamic_cast<CXAreaMbl*>(o);
    ASSERT_NE(kopie, nullptr);
    ASSERT_NE(kopie->pSprung, nullptr);
    // The read record points back to the copy, not to the original ship.
    EXPECT_EQ(kopie->pSprung->pMbl, kopie);
    EXPECT_EQ(kopie->pSprung->dKapazitaet, 500.0);
    EXPECT_NEAR(kopie->pSprung->pkVorn.dY, 5015.0, 1e-9);
    EXPECT_NEAR(kopie->pSprung->pkHinten.dY, 4985.0, 1e-9);
}

TEST_F(CXSprungTest, ReferencePointsSitOneRadiusBehindAndAheadAndStaleDataIsCleared)
{
    // Radius 10 at (100, 200) facing +x gives a rear point at 90, a front point at 110 and a
    // baseline of 20.
    s->SetzeRadius(10.0);
    s->SetzeOrtMitBild(CXPunkt(100.0, 200.0));
    s->SetzeRichtung(0.0);
    // Per-frame results the reset must clear. Energy, duration, search value and arming, set
    // below, must survive it.
    j->dFeldHintenX = j->dWeite = j->dHypVg = j->dTangente = 5.0;
    j->dEnergie = 40.0;
    j->lHypZeit = 9;
    j->dZielWert = 3.0;
    j->bScharf = 1;
    j->Zuruecksetzen();
    EXPECT_DOUBLE_EQ(j->pkHinten.dX, 90.0);
    EXPECT_DOUBLE_EQ(j->pkVorn.dX, 110.0);
    EXPECT_DOUBLE_EQ(j->pkHinten.dY, 200.0);
    EXPECT_DOUBLE_EQ(j->pkVorn.dY, 200.0);
    EXPECT_DOUBLE_EQ(j->dBasis, 20.0);
    for (double d : {j->dFeldHintenX, j->dWeite, j->dHypVg, j->dTangente})
        EXPECT_EQ(d, 0.0);
    EXPECT_EQ(j->dEnergie, 40.0);
    EXPECT_EQ(j->lHypZeit, 9);
    EXPECT_EQ(j->dZielWert, 3.0);
    EXPECT_EQ(j->bScharf, 1);
}

TEST_F(CXSprungTest, FieldSumsOnlyWhileArmedAndWithTheNearDistanceFloor)
{
    s->SetzeRichtung(0.0);
    // Rear point (2985, 5000), front point (3015, 5000).
    CXAreaGrv* nah = SprungKoerper(a.Zeiger(), CXPunkt(2985.0, 5001.0), 1e6);
    CXAreaGrv* fern = SprungKoerper(a.Zeiger(), CXPunkt(3015.0, 5100.0), 1e6);
    j->Zuruecksetzen();
    j->SammleGravitation(nah);
    // Collection adds nothing until bScharf is set.
    EXPECT_EQ(j->dFeldHintenY, 0.0) << "unarmed";
    j->bScharf = 1;
    j->SammleGravitation(nah);
    j->SammleGravitation(fern);
    const double GM = G() * 1e6;
    // The body 1 unit from the rear point pulls as if 1.5 away.
    EXPECT_NEAR(j->dFeldHintenY, GM / 2.25 + GM / (30.0 * 30.0 + 100.0 * 100.0) * 100.0 / std::hypot(30.0, 100.0),
                1e-12);
    // From the front point, nah lies 30 back and 1 up, and fern lies 100 straight up. Each adds GM
    // / d^2 times its direction component.
    EXPECT_NEAR(j->dFeldVornY, GM / (30.0 * 30.0 + 1.0) / std::hypot(30.0, 1.0) + GM / 1e4, 1e-12);
    EXPECT_NEAR(j->dFeldVornX, -GM / (30.0 * 30.0 + 1.0) * 30.0 / std::hypot(30.0, 1.0), 1e-12);
    EXPECT_NEAR(j->dFeldHintenX, GM / (30.0 * 30.0 + 1e4) * 30.0 / std::hypot(30.0, 100.0), 1e-12);
}

TEST_F(CXSprungTest, CoilChargesFromTheBatteryAndRaisesThePlantLevel)
{
    struct Fall
    {
        double dSpule;
        double dAkku;
        double dEnergieNach;
        double dLevelNach;
    };
    // Coil capacity 100, battery capacity 1000 at 40 %: a draw of
    // 0.25 x 400^2 / 1000 = 40, cut to what the coil can still take.
    const Fall faelle[] = {{0.0, 400.0, 40.0, 120.0},  {60.0, 400.0, 100.0, 120.0}, {80.0, 400.0, 100.0, 100.0},
                           {95.0, 400.0, 100.0, 7.0},  {60.0, 0.0, 60.0, 7.0},      {100.0, 400.0, 100.0, 7.0},
                           {-30.0, 400.0, 10.0, 120.0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.dSpule << " " << f.dAkku);
        CXAreaMblKraftWerk* k = KraftWerk(f.dAkku, 1000.0);
        j->dKapazitaet = 100.0;
        j->dEnergie = f.dSpule;
        j->Schritt();
        // Case 80 takes only 20 and the level reaches 100 instead of 120. Case 95 takes 5 and the
        // level stays 7. A full coil or an empty battery takes nothing. Case -30 still gains the
        // full 40.
        EXPECT_DOUBLE_EQ(j->dEnergie, f.dEnergieNach);
        EXPECT_DOUBLE_EQ(k->dEnLvl, f.dLevelNach);
        // With a lossless plant the battery loses exactly what the coil gained.
        EXPECT_DOUBLE_EQ(k->dLadung, f.dAkku - (f.dEnergieNach - f.dSpule));
        // Detach the plant before deleting it, so the next Schritt finds no plant.
        s->pKraftWerk = nullptr;
        delete k;
    }
    // No plant: nothing charges.
    j->dEnergie = 10.0;
    j->Schritt();
    EXPECT_EQ(j->dEnergie, 10.0);
}

TEST_F(CXSprungTest, CoilOfNoCapacityNeitherChargesNorDividesByZero)
{
    // With a battery capacity of 0 nothing is drawn and the coil stays empty.
    CXAreaMblKraftWerk* k = KraftWerk(400.0, 0.0);
    j->Schritt();
    EXPECT_EQ(j->dEnergie, 0.0) << "battery of no capacity";
    k->dAkkuKapazitaet = 1000.0;
    // A coil capacity of 0 under a usable field still yields a maximum range, but no range, no
    // speed and no readiness.
    j->dKapazitaet = 0.0;
    s->SetzeBetrag(kdTempo);
    s->SetzeRichtung(0.0);
    Rechne(kGrv);
    EXPECT_EQ(j->dEnergie, 0.0);
    EXPECT_GT(j->dWeiteMax, 0.0);
    EXPECT_EQ(j->dWeite, 0.0);
    EXPECT_EQ(j->dHypVg, 0.0);
    EXPECT_EQ(j->bSprungBereit, 0);
}

TEST_F(CXSprungTest, CurrentJumpFromTheFieldAlongTheHeading)
{
    s->SetzeBetrag(kdTempo);
    s->SetzeRichtung(0.0);
    j->dKapazitaet = 100.0;
    j->dEnergie = 50.0;
    const CXPunkt grv = kGrv;
    // A half-full coil with the gravitator behind and below: a complete step.
    Rechne(grv);
    ASSERT_EQ(j->bSprungBereit, 1);

    // Recomputed from the geometry: the gravitator lies behind and below.
    const double GM = G() * kdMasse;
    // Rear and front points for the ship's baseline of 30 on heading 0.
    const CXPunkt H(2985.0, 5000.0), V(3015.0, 5000.0);
    const double d1 = H.Abstand(grv), d2 = V.Abstand(grv);
    const double F1 = GM / (d1 * d1), F2 = GM / (d2 * d2);
    EXPECT_NEAR(j->dFeldDiff, F1 - F2, 1e-12);
    EXPECT_NEAR(j->dFeldMittel, 0.5 * (F1 + F2), 1e-12);
    const double w1 = -H.RichtungZu(grv), w2 = -V.RichtungZu(grv);
    // Both terms use the rear strength.
    const double grad = std::fabs(F1 * std::cos(w1) - F1 * std::cos(w2));
    EXPECT_NEAR(j->dGradient, grad, 1e-12);
    const double theta = std::atan2(grad, 30.0);
    EXPECT_NEAR(j->dTangente, theta, 1e-9);
    const double gw = 0.6 * 0.5 * (F1 + F2);
    const double sn = std::sin(2.0 * theta);
    // R is the range of a throw at speed kdTempo and angle theta under the pull gw.
    const double R = kdTempo * kdTempo * sn / gw;
    // Escape speed at the ship's own position.
    const double vFlucht = std::sqrt(2.0 * GM / CXPunkt(3000.0, 5000.0).Abstand(grv));
    EXPECT_NEAR(j->dFluchtVg, vFlucht, 1e-12);
    // The maximum range is R times vFlucht squared times the cube root of 3.
    EXPECT_NEAR(j->dWeiteMax, vFlucht * vFlucht * R * std::cbrt(3.0), 1e-9 * j->dWeiteMax);
    // The current range is half the maximum, scaled by the ship's speed over the escape speed.
    const double weite = 0.5 * j->dWeiteMax * kdTempo / vFlucht;
    EXPECT_NEAR(j->dWeite, weite, 1e-12 * weite);
    // The hyperspace speed inverts the throw formula for that range.
    const double hv = std::sqrt(weite * gw / sn);
    EXPECT_NEAR(j->dHypVg, hv, 1e-9 * hv);
    // Half the mass times the speed, not its square.
    EXPECT_DOUBLE_EQ(j->dHypEn, 0.5 * s->RelMasse() * j->dHypVg);
    // Duration is range over hyper speed, truncated, and must be at least 1.
    EXPECT_EQ(j->lHypZeit, static_cast<int>(j->dWeite / j->dHypVg));
    EXPECT_GT(j->lHypZeit, 0);
}

TEST_F(CXSprungTest, NoCurrentJumpWithoutAFieldThatFallsAlongTheHeading)
{
    s->SetzeBetrag(kdTempo);
    s->SetzeRichtung(0.0);
    j->dKapazitaet = 100.0;
    j->dEnergie = 50.0;
    j->lHypZeit = 33;
    struct Fall
    {
        const char* sName;
        CXPunkt grv;
        bool bDiff;
    };
    // Straight behind, the field is stronger at the rear, but both points
    // see it in one direction: with the rear strength in both terms the
    // gradient is 0.
    const Fall faelle[] = {{"ahead", CXPunkt(4000.0, 4000.0), false},
                           {"straight behind", CXPunkt(1000.0, 5000.0), true},
                           {"abeam", CXPunkt(3000.0, 4000.0), false}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.sName);
        // Rechne resets the record each time, so no field or step value carries into the next
        // case; only lHypZeit is kept.
        Rechne(f.grv);
        EXPECT_EQ(j->dFeldDiff > 0.0, f.bDiff);
        EXPECT_EQ(j->dGradient, 0.0);
        EXPECT_EQ(j->dWeite, 0.0);
        EXPECT_EQ(j->dHypVg, 0.0);
        EXPECT_EQ(j->bSprungBereit, 0);
        EXPECT_EQ(j->lHypZeit, 33) << "the last complete value stays";
        EXPECT_FALSE(j->Springe());
    }
    // The list is not cleared between cases, so one refusal per case adds up to three.
    EXPECT_EQ(Meldungen(kAbgelehnt), 3);
}

TEST_F(CXSprungTest, FarFromTheGravitatorAFlatThrowStillGetsTheEscapeSpeed)
{
    s->SetzeBetrag(kdTempo);
    s->SetzeRichtung(0.0);
    j->dKapazitaet = 100.0;
    j->dEnergie = 50.0;
    // Some 55 000 units off to the side: the field barely changes along the
    // heading, so the throw is flat (its sine is exactly 0) and has no range.
    const CXPunkt grv(2000.0, 60000.0);
    Rechne(grv);
    ASSERT_GT(j->dFeldDiff, 0.0);
    ASSERT_GT(j->dGradient, 0.0);
    ASSERT_EQ(SinExakt(2.0 * j->dTangente), 0.0);
    const double dist = CXPunkt(3000.0, 5000.0).Abstand(grv);
    // The expected escape speed is capped by the area's maximum speed.
    const double vFlucht = std::min(std::sqrt(2.0 * G() * kdMasse / dist), a->GibMaxGeschwindigkeit());
    EXPECT_GT(vFlucht, 0.0);
    EXPECT_NEAR(j->dFluchtVg, vFlucht, 1e-12 * vFlucht);
    // A sine of exactly 0 gives no maximum range rather than a division by zero.
    EXPECT_EQ(j->dWeiteMax, 0.0);
    EXPECT_EQ(j->dWeite, 0.0);
    EXPECT_EQ(j->dHypVg, 0.0);
    EXPECT_EQ(j->bSprungBereit, 0);
}

TEST_F(CXSprungTest, JumpIsRefusedUnlessTheLastStepComputedOne)
{
    s->SetzeBetrag(kdTempo);
    s->SetzeRichtung(0.0);
    j->dKapazitaet = 100.0;
    j->dEnergie = 50.0;
    struct Fall
    {
        const char* sName;
        void (*Verderbe)(CXSprung&);
    };
    // Each case starts from a complete step and spoils exactly one condition Springe checks.
    const Fall faelle[] = {
        {"unarmed", [](CXSprung& x) { x.bScharf = 0; }},
        {"no complete step", [](CXSprung& x) { x.bSprungBereit = 0; }},
        {"no range", [](CXSprung& x) { x.dWeite = 0.0; }},
        {"negative range", [](CXSprung& x) { x.dWeite = -4.0; }},
        {"no speed", [](CXSprung& x) { x.dHypVg = 0.0; }},
        {"no duration", [](CXSprung& x) { x.lHypZeit = 0; }},
        // No search result: entry and exit coincide, nothing to jump to.
        {"shortened to nothing", [](CXSprung& x) { x.pkEintritt.SetzePunkt(x.pkAustritt); }},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.sName);
        a.dienste.info.LoescheMeldungen();
        Rechne(kGrv);
        ASSERT_EQ(j->bSprungBereit, 1);
        // Entry and exit lie far apart, so only the spoiled field can cause the refusal.
        j->pkEintritt.SetzeXY(100.0, 100.0);
        j->pkAustritt.SetzeXY(1e6, 100.0);
        f.Verderbe(*j);
        // A refused jump must change no byte of the record and leave the ship in place, active and
        // at speed.
        const std::string vorher = Bytes(*j);
        EXPECT_FALSE(j->Springe());
        EXPECT_EQ(Meldungen(kAbgelehnt), 1);
        EXPECT_EQ(Bytes(*j), vorher);
        EXPECT_EQ(s->lEinflugWarten, 0);
        EXPECT_EQ(s->bAktiv, 1);
        EXPECT_EQ(s->Geschwindigkeit(), kdTempo);
        EXPECT_EQ(s->Ort().dX, 3000.0);
    }
}

TEST_F(CXSprungTest, FullJumpEmptiesTheCoilShortenedOneSpendsHalfMassTimesSpeed)
{
    s->SetzeBetrag(kdTempo);
    s->SetzeRichtung(0.0);
    j->dKapazitaet = 100.0;
    for (const bool bKurz : {false, true})
    {
        SCOPED_TRACE(bKurz);
        j->dEnergie = 50.0;
        s->lEinflugWarten = 0;
        s->bAktiv = s->bImBild = 1;
        s->SetzeOrtMitBild(CXPunkt(3000.0, 5000.0));
        s->SetzeRichtung(0.0);
        s->SetzeBetrag(kdTempo);
        Rechne(kGrv);
        ASSERT_EQ(j->bSprungBereit, 1);
        const double weite = j->dWeite;
        // The long case needs twice the computed range, more than is reachable. The short case
        // needs half of it.
        const double L = bKurz ? 0.5 * weite : 2.0 * weite;
        j->pkEintritt.SetzeXY(100.0, 100.0);
        j->pkAustritt.SetzeXY(100.0 + L, 100.0);
        const int lZeit = j->lHypZeit;
        // Springe replaces the preset points with the ship's position and the point dWeite ahead
        // along heading 0.
        ASSERT_TRUE(j->Springe());
        if (bKurz)
        {
            EXPECT_DOUBLE_EQ(j->dWeite, L);
            const double hv = std::sqrt(0.6 * j->dFeldMittel * L / std::sin(2.0 * j->dTangente));
            EXPECT_NEAR(j->dHypVg, hv, 1e-12 * hv);
            EXPECT_NEAR(j->dEnergie, 50.0 - 0.5 * s->RelMasse() * hv, 1e-9);
            EXPECT_EQ(j->lHypZeit, static_cast<int>(L / j->dHypVg));
        }
        else
        {
            // A full jump keeps the computed range and duration and empties the coil, even though
            // it was only half charged.
            EXPECT_EQ(j->dWeite, weite);
            EXPECT_EQ(j->dEnergie, 0.0);
            EXPECT_EQ(j->lHypZeit, lZeit);
        }
        // The ship waits lHypZeit frames, inactive and out of view, in hyperspace.
        EXPECT_EQ(s->lEinflugWarten, j->lHypZeit);
        EXPECT_EQ(s->bAktiv, 0);
        EXPECT_EQ(s->bImBild, 0);
        EXPECT_DOUBLE_EQ(j->pkEintritt.dX, 3000.0);
        EXPECT_DOUBLE_EQ(j->pkEintritt2.dY, 5000.0);
        EXPECT_DOUBLE_EQ(j->pkAustritt.dX, 3000.0 + j->dWeite);
        EXPECT_DOUBLE_EQ(j->pkAustritt.dY, 5000.0);
        EXPECT_TRUE(s->IstImHyperRaum());
    }
}

TEST_F(CXSprungTest, NewSpeedAfterTheJump)
{
    struct Fall
    {
        double u, v;
        double dTempo;
        double dRichtung;
    };
    // Slower than the escape speed: turned round; no escape speed or no
    // speed: at rest.
    const Fall faelle[] = {{4.0, 1.0, std::sqrt(0.25) * 3.0, 0.3 + gdPi},
                           {1.0, 4.0, std::sqrt(0.25) * 3.0, 0.3},
                           {2.0, 2.0, 0.0, 0.3},
                           {0.0, 3.0, 0.0, 0.3}};
    // In the first two rows, the smaller over the larger of u and v is 0.25 and their difference
    // is 3, giving 1.5. Only v < u adds pi to the heading.
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.u << " " << f.v);
        s->SetzeBetrag(f.v);
        s->SetzeRichtung(0.3);
        s->lEinflugWarten = 0;
        j->bScharf = 1;
        j->bSprungBereit = 1;
        j->dWeite = 100.0;
        j->dHypVg = 2.0;
        j->lHypZeit = 50;
        j->dFluchtVg = f.u;
        j->pkEintritt.SetzeXY(1.0, 1.0);
        j->pkAustritt.SetzeXY(1000.0, 1.0);
        ASSERT_TRUE(j->Springe());
        EXPECT_DOUBLE_EQ(s->Geschwindigkeit(), f.dTempo);
        EXPECT_DOUBLE_EQ(s->Richtung(), f.dRichtung);
        EXPECT_EQ(s->lEinflugWarten, 50);
    }
}

TEST_F(CXSprungTest, CoilChargeWeighsAsEnergyOverCSquared)
{
    s->BerechneMasse();
    const double m = s->dMasse;
    // Coil energy of 2 c^2 must add exactly 2 to the mass.
    j->dEnergie = 2.0 * a->GibCQuadrat();
    s->BerechneMasse();
    EXPECT_DOUBLE_EQ(s->dMasse, m + 2.0);
}

TEST_F(CXSprungTest, ComponentLineShowsTheCoilFill)
{
    KraftWerk(400.0, 1000.0);
    s->bSpielerMbl = 1;
    struct Fall
    {
        double dEnergie;
        double dKapazitaet;
        const char* sSprung;
    };
    // A coil of no capacity reads 0 %.
    for (const Fall& f : {Fall{25.0, 100.0, "Sp\f(222)(25)\f(0) "}, Fall{30.0, 0.0, "Sp\f(222)(0)\f(0) "}})
    {
        SCOPED_TRACE(f.dKapazitaet);
        // 25 of 100 reads 25 %. Energy over a capacity of 0 reads 0 instead of dividing.
        j->dEnergie = f.dEnergie;
        j->dKapazitaet = f.dKapazitaet;
        std::uint8_t gezeigt = 1, hervor = 0, a1 = 1, a2 = 1, a3 = 0, a5 = 0, a4 = 0, e = 0;
        const std::string text = s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e).Std();
        // Right after the battery string (charge 40 %).
        EXPECT_NE(text.find(std::string("(40)\f(0) ") + f.sSprung), std::string::npos) << text;
    }
    // With no record, the status line has no Sp part at all.
    delete s->pSprung;
    s->pSprung = nullptr;
    std::uint8_t gezeigt = 1, hervor = 0, a1 = 1, a2 = 1, a3 = 0, a5 = 0, a4 = 0, e = 0;
    EXPECT_EQ(s->ZeichneStatusText(gezeigt, hervor, a1, a2, a3, a5, a4, e).Std().find("Sp\f"), std::string::npos);
}
