// Balls and effect particles: the per-type table, random types and
// lifetimes, registration with the store, ageing and the end of life, the
// cannon ball's change of type in flight, the per-frame appearance and the
// archive record.

#include "physics/CXAreaKug.h"

#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "physics/CXAreaKugEigen.h"
#include "physics/CXMobGravImp.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{

class CXAreaKugTest : public ::testing::Test
{
protected:
    // The ball constructor takes its densities from this element table: the type-table rows below
    // expect values from HoleDichte or multiples of dDichteMin.
    CXAreaKugTest() { a->pElemente = new CXElemente(a.Zeiger()); }

    // A ball in the middle of the field at rest; the store owns it once it
    // is registered.
    CXAreaKug* Kugel(int typ, int dauer, double v = 0.0)
    {
        // The last argument is the raw lifetime code. It is not a plain lifetime: per the
        // Lifetimes rows, -1 never expires, -2 fixes 19200, other negatives draw, and particles
        // draw below the given value.
        return new CXAreaKug(a.Zeiger(), typ, CXPunkt(500.0, 400.0), 0.0, v, dauer);
    }

    bool InListe(const CXAreaKug* k)
    {
        // Construction alone puts a valid ball into this list, so finding it here shows that it
        // registered itself.
        const auto& l = a.Objekte()->lstKug;
        return std::find(l.begin(), l.end(), k) != l.end();
    }
    // Only cannon balls get an entry in this id map, as the last check of the type-table test
    // expects.
    bool InKarte(const CXAreaKug* k) { return a.Objekte()->mapKug.count(k->lId) != 0; }

    KoerperArea a;
};

TEST_F(CXAreaKugTest, TypeTableSetsLooksMassAndStoreEntry)
{
    const CXElemente& e = *a->GibElemente();
    struct Fall
    {
        int typ;
        int ebene, layer;
        const char* name;
        const char* info1;
        const char* info2;
        int pixel;
        double treffer, radius, dichte;
    };
    const Fall faelle[] = {
        {101, 600, 4001, "Roter Drachen", "KKUGEL", "ROTE DRACHEN", 11, 5.0, 1.15, e.HoleDichte(22)},
        {102, 600, 4002, "Gelbe Teufel", "KKUGEL", "GELBE TEUFEL", 10, 3.0, 0.85, e.HoleDichte(41)},
        {103, 600, 4003, "Blaue Glüher", "KKUGEL", "BLAUE GLÜHER", 10, 2.0, 0.35, e.HoleDichte(74)},
        {10000, 700, 5000, "GravEnergie", "EKUGEL", "GRAVITATION", 5, 0.0005, 1.0, e.dDichteMin * 0.0001},
        {10001, 700, 5001, "KomentenSchweif", "EKUGEL", "KOMETEN", 7, 0.0005, 1.2, e.dDichteMin * 0.01},
        {10002, 700, 5002, "Kollision", "EKUGEL", "KOLLISION", 8, 0.0005, 1.4, e.dDichteMin * 0.1},
        {10003, 700, 5003, "Explosion", "EKUGEL", "EXPLOSION", 4, 0.0005, 1.5, e.dDichteMin},
        {10004, 700, 5004, "Verglühen", "EKUGEL", "GLUHEN", 6, 0.0005, 1.6, e.dDichteMin * 0.0005},
        {10005, 700, 5005, "AsteroidenTreffer", "EKUGEL", "TREFFER1", 3, 0.0005, 1.7, e.dDichteMin * 7.5},
        {10006, 700, 5006, "FliegerTreffer", "EKUGEL", "TREFFER2", 9, 0.0005, 1.8, e.dDichteMin * 5.0},
        {10007, 700, 5007, "ThermoEnergie", "EKUGEL", "THERMOENERGIE", 2, 0.0005, 1.1, e.dDichteMin * 0.005},
        {10008, 700, 5008, "Fusion", "EKUGEL", "FUSION", 11, 0.0005, 1.7, e.dDichteMin * 2.5},
    };
    // Every effect row's density is a multiple of dDichteMin. At zero they would all expect 0, and
    // so would every mass, so the comparison would prove little.
    ASSERT_GT(e.dDichteMin, 0.0);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.typ);
        CXAreaKug* k = Kugel(f.typ, -1);
        EXPECT_EQ(k->sKlassenName, "CXAreaKug");
        EXPECT_EQ(k->lArt, CXMobGeo::klArtKugel);
        EXPECT_EQ(k->sTypName, "KUGEL");
        EXPECT_EQ(k->Typ(), f.typ);
        EXPECT_EQ(k->lEbene, f.ebene);
        EXPECT_EQ(k->lLayer, f.layer);
        EXPECT_EQ(k->sName, f.name);
        EXPECT_EQ(k->sInfo1, f.info1);
        EXPECT_EQ(k->sInfo2, f.info2);
        EXPECT_EQ(k->lPixelCode, f.pixel);
        EXPECT_DOUBLE_EQ(k->dTrefferEffekt, f.treffer);
        EXPECT_DOUBLE_EQ(k->Radius(), f.radius);
        EXPECT_DOUBLE_EQ(k->dAnzeigeRadius, f.radius);
        // The factor is 4π/3, so the volume is that of a sphere with the type's radius. For type
        // 101, r = 1.15 gives about 6.37.
        EXPECT_DOUBLE_EQ(k->dVolumen, 4.1887902047863905 * f.radius * f.radius * f.radius);
        EXPECT_DOUBLE_EQ(k->dDichte, f.dichte);
        EXPECT_DOUBLE_EQ(k->dMasse, k->dVolumen * f.dichte);
        EXPECT_GT(k->RelMasse(), 0.0) << "relativity is computed at the start";
        ASSERT_NE(k->pEigen, nullptr);
        EXPECT_EQ(k->pEigen->pKugel, k);
        ASSERT_NE(k->pGravImp, nullptr);
        EXPECT_EQ(k->bZerstoert, 0);
        EXPECT_TRUE(InListe(k));
        EXPECT_EQ(InKarte(k), f.typ < CXAreaKug::klErsterEffektTyp) << "only cannon balls are looked up by id";
    }
}

TEST_F(CXAreaKugTest, UnknownTypeOrPlaceOutsideIsDestroyedAndNotStored)
{
    // Neither ball is stored, so nothing else frees it; unique_ptr owns it here.
    std::unique_ptr<CXAreaKug> unbekannt(Kugel(55, -1));
    EXPECT_EQ(unbekannt->bZerstoert, 1);
    EXPECT_EQ(unbekannt->bZeigen, 0);
    EXPECT_FALSE(InListe(unbekannt.get()));

    // x = -50 lies left of the field, so a known type is still rejected.
    std::unique_ptr<CXAreaKug> draussen(new CXAreaKug(a.Zeiger(), 101, CXPunkt(-50.0, 400.0), 0.0, 0.0, -1));
    EXPECT_EQ(draussen->bZerstoert, 1);
    EXPECT_EQ(draussen->bZeigen, 0);
    EXPECT_FALSE(InListe(draussen.get()));
}

TEST_F(CXAreaKugTest, TypeZeroDrawsParticleType)
{
    const struct
    {
        double v;
        int typ;
    } faelle[] = {{0.0, 10000}, {12.4, 10000}, {12.5, 10001}, {50.0, 10004}, {99.9, 10007}, {100.0, 10008}};
    for (const auto& f : faelle)
    {
        SCOPED_TRACE(f.v);
        a.dienste.Ziehungen({f.v, 0.0});
        CXAreaKug* k = Kugel(0, -1);
        EXPECT_EQ(k->Typ(), f.typ);
        EXPECT_TRUE(k->IstEffekt());
        EXPECT_FALSE(InKarte(k));
    }
}

// Worked rows: cannon ball -10 draws between 5 (draw 0) and 10 (draw 100), and -11 at 50 gives 7.
// Code 0 becomes 1, and a positive code is kept. Particle 10003 with 200 gives 50 at draw 0 and
// 200 at draw 100. Age -2 marks a ball that never expires.
TEST_F(CXAreaKugTest, Lifetimes)
{
    const struct
    {
        int typ;
        int dauer;
        double v; // the lifetime draw
        int lebensdauer;
        int alter;
    } faelle[] = {
        {101, -1, 0.0, -1, -2},      {10003, -1, 0.0, -1, -2}, {101, -2, 0.0, 19200, 0}, {101, -10, 0.0, 5, 0},
        {101, -10, 100.0, 10, 0},    {101, -11, 50.0, 7, 0},   {101, 0, 0.0, 1, 0},      {101, 250, 0.0, 250, 0},
        {10003, 1, 0.0, 0, 0},       {10003, 1, 100.0, 1, 0},  {10003, 76, 0.0, 57, 0},  {10003, 100, 0.0, 50, 0},
        {10003, 100, 100.0, 100, 0}, {10003, 133, 0.0, 66, 0}, {10003, 200, 0.0, 50, 0}, {10003, 200, 100.0, 200, 0},
        {10003, 0, 0.0, 0, 0},
    };
    for (const auto& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.typ << " " << f.dauer << " " << f.v);
        a.dienste.Ziehungen({f.v, 0.0});
        CXAreaKug* k = Kugel(f.typ, f.dauer);
        EXPECT_EQ(k->lLebensdauer, f.lebensdauer);
        EXPECT_EQ(k->lKugelAlter, f.alter);
    }
}

TEST_F(CXAreaKugTest, ExtremeNegativeLifetimeStaysInRange)
{
    // The draw of 100 takes the top of the range. Per the message, that is twice 2^30, which
    // exceeds int and is held at INT32_MAX. Draw 0 gives the bottom, 2^30.
    a.dienste.Ziehungen({100.0});
    CXAreaKug* k = Kugel(101, INT32_MIN);
    EXPECT_EQ(k->lLebensdauer, INT32_MAX) << "2 x 2^30 saturates";
    a.dienste.Ziehungen({0.0});
    k = Kugel(101, INT32_MIN);
    EXPECT_EQ(k->lLebensdauer, 1073741824);
}

TEST_F(CXAreaKugTest, ParticleWithNoLifeLeftIsDestroyedInFirstStep)
{
    a.dienste.Ziehungen({0.0, 0.0});
    // Per the lifetime rows, particle code 1 with draw 0 yields lifetime 0. The first step ages
    // the ball to 1, which is past its life, so it is destroyed at once.
    CXAreaKug* k = Kugel(10002, 1);
    ASSERT_EQ(k->lLebensdauer, 0);
    k->Schritt(0);
    EXPECT_EQ(k->lKugelAlter, 1);
    EXPECT_EQ(k->bZerstoert, 1);
    EXPECT_EQ(k->bZeigen, 0);
}

TEST_F(CXAreaKugTest, CannonBallChangesTypeInFlightAndExpires)
{
    // Lifetime 100 makes the ages below read as percent of life. The type switches to 102 at 71
    // and to 103 at 86.
    CXAreaKug* k = Kugel(101, 100);
    int ab102 = -1;
    int ab103 = -1;
    for (int i = 1; i <= 99; ++i)
    {
        k->Schritt(0);
        ASSERT_EQ(k->lKugelAlter, i);
        ASSERT_EQ(k->bZerstoert, 0) << "alive at age " << i;
        // Only the first age of each type is recorded, and the layer must follow the type at that
        // moment.
        if (k->Typ() == 102 && ab102 < 0)
        {
            ab102 = i;
            EXPECT_EQ(k->lLayer, 4002);
        }
        if (k->Typ() == 103 && ab103 < 0)
        {
            ab103 = i;
            EXPECT_EQ(k->lLayer, 4003);
        }
    }
    EXPECT_EQ(ab102, 71);
    EXPECT_EQ(ab103, 86);
    EXPECT_EQ(k->sName, "Roter Drachen") << "the names stay those of the birth type";
    EXPECT_EQ(k->cFarbe, 251) << "an old type 103 ball glows out";
    // The hundredth step reaches the lifetime, so the ball ends here and is no longer shown.
    k->Schritt(0);
    EXPECT_EQ(k->bZerstoert, 1);
    EXPECT_EQ(k->bZeigen, 0);
}

TEST_F(CXAreaKugTest, PausedStepKeepsAgeAndNeverExpiringBallLives)
{
    CXAreaKug* k = Kugel(101, 3);
    // Argument 1 pauses the step: neither age nor lifetime moves, even past the lifetime of 3.
    for (int i = 0; i < 10; ++i)
        k->Schritt(1);
    EXPECT_EQ(k->lKugelAlter, 0);
    EXPECT_EQ(k->lLebensdauer, 3);
    EXPECT_EQ(k->bZerstoert, 0);

    CXAreaKug* ewig = Kugel(102, -1);
    // Age -2 stays fixed, so a ball with code -1 never reaches a lifetime.
    for (int i = 0; i < 500; ++i)
        ewig->Schritt(0);
    EXPECT_EQ(ewig->lKugelAlter, -2);
    EXPECT_EQ(ewig->bZerstoert, 0);
}

TEST_F(CXAreaKugTest, StepMovesLiveBall)
{
    // Direction 0 with speed 2 must change x after one unpaused step.
    CXAreaKug* k = Kugel(101, 50, 2.0);
    const double x = k->Ort().dX;
    k->Schritt(0);
    EXPECT_NE(k->Ort().dX, x);
}

TEST_F(CXAreaKugTest, ParticleAppearance)
{
    const struct
    {
        int typ;
        int alter; // of 100
        double zustand;
        double massstab;
        int pixel;
        // Per the rows, greater age, a lower condition and a small zoom each fade a particle. For
        // type 10000, age 70 or condition 0.66 gives colour 120, while age 86, condition 0.3 or
        // zoom 0.02 gives pixel 1 and colour 251. Type 10008 fades later, at age 91 or condition
        // 0.5.
        int farbe; // -1: unchanged
    } faelle[] = {
        {10000, 10, 1.0, 1.0, 5, -1},  {10000, 70, 1.0, 1.0, 5, 120},  {10000, 10, 0.66, 1.0, 5, 120},
        {10000, 86, 1.0, 1.0, 1, 251}, {10000, 10, 0.3, 1.0, 1, 251},  {10000, 10, 1.0, 0.02, 1, 251},
        {10001, 86, 1.0, 1.0, 1, 249}, {10001, 75, 1.0, 1.0, 7, 109},  {10002, 86, 1.0, 1.0, 1, 253},
        {10003, 75, 1.0, 1.0, 4, 92},  {10004, 75, 1.0, 1.0, 6, 133},  {10005, 86, 1.0, 1.0, 1, 253},
        {10005, 75, 1.0, 1.0, 3, 128}, {10006, 75, 1.0, 1.0, 9, 69},   {10007, 75, 1.0, 1.0, 2, 113},
        {10007, 86, 1.0, 1.0, 1, 249}, {10008, 86, 1.0, 1.0, 11, -1},  {10008, 91, 1.0, 1.0, 1, 251},
        {10008, 10, 0.5, 1.0, 11, 96}, {10008, 10, 0.66, 1.0, 11, -1}, {10008, 10, 1.0, 0.02, 1, 251},
    };
    for (const auto& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.typ << " " << f.alter << " " << f.zustand << " " << f.massstab);
        a->dMassstab = f.massstab;
        // The first draw of 100 takes the full lifetime code, so this ball gets lifetime 100. The
        // next lines set lifetime and age directly anyway.
        a.dienste.Ziehungen({100.0, 0.0});
        CXAreaKug* k = Kugel(f.typ, 100);
        k->lLebensdauer = 100;
        k->lKugelAlter = f.alter;
        k->dZustand = f.zustand;
        // Pixel 0 and colour 7 are reset first, so a row with -1 shows that AktualisiereFarbe left
        // the colour alone.
        k->lPixelCode = 0;
        k->cFarbe = 7;
        k->pEigen->AktualisiereFarbe();
        EXPECT_EQ(k->lPixelCode, f.pixel);
        EXPECT_EQ(k->cFarbe, f.farbe < 0 ? 7 : f.farbe);
    }
}

TEST_F(CXAreaKugTest, CannonBallColourFollowsZoom)
{
    const struct
    {
        double massstab;
        int farbe;
    } faelle[] = {{0.02, 249}, {0.025, 251}, {0.09, 251}, {0.1, 7}, {1.0, 7}};
    for (const auto& f : faelle)
    {
        SCOPED_TRACE(f.massstab);
        a->dMassstab = f.massstab;
        CXAreaKug* k = Kugel(102, 100);
        k->cFarbe = 7;
        k->pEigen->AktualisiereFarbe();
        EXPECT_EQ(k->cFarbe, f.farbe);
        EXPECT_EQ(k->Typ(), 102);
        EXPECT_EQ(k->lPixelCode, 10);
    }
}

TEST_F(CXAreaKugTest, FastBallShowsSpeedColourOnly)
{
    const struct
    {
        int alter;
        int farbe;
    } faelle[] = {{10, 177}, {75, 169}, {95, 237}};
    for (const auto& f : faelle)
    {
        SCOPED_TRACE(f.alter);
        // At 0.9 of light speed only the pixel and a colour chosen by age change. Ages 75 and 95
        // would change a stepped ball's type, but the appearance update alone does not.
        CXAreaKug* k = Kugel(101, 100, 0.9 * a->LichtGeschwindigkeit());
        k->lKugelAlter = f.alter;
        k->pEigen->AktualisiereFarbe();
        EXPECT_EQ(k->lPixelCode, 1);
        EXPECT_EQ(k->cFarbe, f.farbe);
        EXPECT_EQ(k->Typ(), 101) << "no change of type in this frame";
    }
}

TEST_F(CXAreaKugTest, RecordRoundTrip)
{
    // The draw of 100 gives lifetime 100, which the copy must carry.
    a.dienste.Ziehungen({100.0, 0.0});
    CXAreaKug* k = Kugel(10005, 100, 3.0);
    k->lKugelAlter = 12;
    k->lUrheberId = 33;

    CXMemoryS aus;
    k->Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXAreaKug kopie;
    // A default-built ball has no appearance part; Lies creates one and binds it back to the copy.
    EXPECT_EQ(kopie.pEigen, nullptr);
    kopie.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    // Zero bytes left shows that reading consumed exactly what Schreibe wrote.
    EXPECT_EQ(ein.BytesLeft(), 0);
    ASSERT_NE(kopie.pEigen, nullptr);
    EXPECT_EQ(kopie.pEigen->sKlassenName, "CXAreaKugEigen");
    EXPECT_EQ(kopie.pEigen->pKugel, &kopie);
    EXPECT_EQ(kopie.lLebensdauer, k->lLebensdauer);
    EXPECT_EQ(kopie.lKugelAlter, 12);
    EXPECT_DOUBLE_EQ(kopie.dDichte, k->dDichte);
    EXPECT_EQ(kopie.Typ(), 10005);
    EXPECT_EQ(kopie.lUrheberId, 33);
    EXPECT_DOUBLE_EQ(kopie.Geschwindigkeit(), 3.0);

    // A ball without an appearance part must also round-trip, and stays without one. Its defaults
    // are layer 600/4001 and condition 1.0.
    CXAreaKug ohne;
    CXMemoryS leer;
    ohne.Schreibe(leer);
    CXMemoryL zurueck(leer.Bytes());
    CXAreaKug gelesen;
    gelesen.Lies(zurueck);
    EXPECT_FALSE(zurueck.Failed());
    EXPECT_EQ(zurueck.BytesLeft(), 0);
    EXPECT_EQ(gelesen.pEigen, nullptr);
    EXPECT_EQ(ohne.lEbene, 600);
    EXPECT_EQ(ohne.lLayer, 4001);
    EXPECT_DOUBLE_EQ(ohne.Zustand(), 1.0);
}

} // namespace
