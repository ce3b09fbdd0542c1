// Buoys: kinds by type, lifetimes and their countdown, text lines, the
// layering of older buoys and the archive record.

#include "physics/CXAreaBoj.h"

#include "foundation/CXBinOStream.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

namespace
{

class CXAreaBojTest : public ::testing::Test
{
protected:
    // Each buoy is made at (300, 200) and registers with the area, which the lookup by id
    // confirms; the tests never free it.
    CXAreaBoj* Boje(int typ, int dauer) { return new CXAreaBoj(a.Zeiger(), CXPunkt(300.0, 200.0), typ, dauer); }

    KoerperArea a;
};

TEST_F(CXAreaBojTest, TypeGivesKindTextSizeAndLifetime)
{
    struct Fall
    {
        int typ, dauer;
        const char* name;
        int schrift, einheit, zeilenAbstand, lebensdauer;
    };
    // A lifetime of 0 becomes 600 for types 100002 and 100004 but stays 0 for 100007; negative
    // values are kept as given, and `lLebensdauerStart` always holds the value passed in.
    const Fall faelle[] = {
        {100001, 50, "BOJ_SPRECHBLASE", 13, 9, 18, 50},
        {100002, 0, "BOJ_STOSS", 9, 7, 14, 600},
        {100003, 200, "BOJ_SPRECHBLASE", 9, 7, 14, 200},
        {100004, 0, "BOJ_SPRECHBLASE", 13, 9, 18, 600},
        {100005, -1, "BOJ_SPRECHBLASE", 25, 28, 25, -1},
        {100006, 5, "BOJ_SPRECHBLASE", 40, 40, 40, 5},
        {100007, 0, "BOJE", 9, 7, 14, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.typ);
        CXAreaBoj* b = Boje(f.typ, f.dauer);
        EXPECT_EQ(b->sTypName.Std(), f.name);
        EXPECT_EQ(b->cSchrift, f.schrift);
        EXPECT_EQ(b->lEinheit, f.einheit);
        EXPECT_EQ(b->lZeilenAbstand, f.zeilenAbstand);
        EXPECT_EQ(b->lLebensdauer, f.lebensdauer);
        EXPECT_EQ(b->lLebensdauerStart, f.dauer);
        EXPECT_EQ(b->lArt, CXMobGeo::klArtBoj);
        EXPECT_EQ(a.Objekte()->FindeBojNachId(b->Id()), b);
        EXPECT_DOUBLE_EQ(b->Ort().dX, 300.0);
    }
}

TEST_F(CXAreaBojTest, NewestBuoyStaysOnTopLayer)
{
    CXAreaBoj* alt = Boje(100003, 10);
    // A new buoy takes layer 1000 and pushes the older one down to 1001.
    EXPECT_EQ(alt->lLayer, 1000);
    CXAreaBoj* neu = Boje(100003, 10);
    EXPECT_EQ(alt->lLayer, 1001);
    EXPECT_EQ(neu->lLayer, 1000);
}

TEST_F(CXAreaBojTest, LifetimeRunsDownToDestruction)
{
    CXAreaBoj* b = Boje(100003, 3);
    // Each `Schritt` counts the lifetime down by one, and reaching 0 sets `bZerstoert`.
    for (int i = 0; i < 2; ++i)
        b->Schritt(0);
    EXPECT_EQ(b->lLebensdauer, 1);
    EXPECT_EQ(b->bZerstoert, 0);
    b->Schritt(0);
    EXPECT_EQ(b->lLebensdauer, 0);
    EXPECT_EQ(b->bZerstoert, 1);

    // A negative lifetime never counts down, even over 1000 steps.
    CXAreaBoj* ewig = Boje(100003, -5);
    for (int i = 0; i < 1000; ++i)
        ewig->Schritt(0);
    EXPECT_EQ(ewig->lLebensdauer, -5);
    EXPECT_EQ(ewig->bZerstoert, 0);
}

TEST_F(CXAreaBojTest, TextLinesRaiseTheCount)
{
    CXAreaBoj* b = Boje(100004, 10);
    b->SetzeTextZeile(3, "Bogie");
    EXPECT_EQ(b->lZeilen, 4);
    EXPECT_TRUE(b->sZeile[0].IsEmpty());
    EXPECT_EQ(b->sZeile[3].Std(), "Bogie");
    b->SetzeTextZeile(1, "eins");
    EXPECT_EQ(b->lZeilen, 4);
    // Indices 25 and -1 are out of range and ignored, while 24 is the last valid line.
    b->SetzeTextZeile(25, "zu weit");
    b->SetzeTextZeile(-1, "davor");
    EXPECT_EQ(b->lZeilen, 4);
    b->SetzeTextZeile(24, "letzte");
    EXPECT_EQ(b->lZeilen, 25);
}

TEST_F(CXAreaBojTest, RecordRoundTrip)
{
    CXAreaBoj* b = Boje(100005, 40);
    b->SetzeTextZeile(0, "Zeile");
    b->dBetrag3 = 2.5;
    CXMemoryS ms;
    b->Schreibe(ms);
    CXMemoryL ml(ms.Bytes());
    // The copy is built by the default constructor, yet after `Lies` it has the font size 25 and
    // unit 28 of type 100005.
    CXAreaBoj kopie;
    kopie.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    EXPECT_EQ(kopie.lLebensdauer, 40);
    EXPECT_EQ(kopie.lZeilen, 1);
    EXPECT_EQ(kopie.sZeile[0].Std(), "Zeile");
    EXPECT_DOUBLE_EQ(kopie.dBetrag3, 2.5);
    EXPECT_EQ(kopie.cSchrift, 25);
    EXPECT_EQ(kopie.lEinheit, 28);
}

} // namespace
