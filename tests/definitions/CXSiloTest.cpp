// Silo: storing and taking goods against the limits, the running totals, the
// refusal message and the archive record.

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "definitions/CXSilo.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXString.h"
#include "world/field/AreaWerte.h"

#include <gtest/gtest.h>
#include <cmath>
#include <string>
#include <vector>

namespace
{

// Area values handed to every catalogue built in these tests; all tests share this one const
// object.
const FesteAreaWerte gStandard;

// Owner that keeps each text the silo reports through Melde, so tests can count refusals and
// compare their wording.
class Schiff : public SiloEigner
{
public:
    void Melde(const CXString& sText) override { meldungen.push_back(sText.Std()); }
    std::vector<std::string> meldungen;
};

// A silo with the built-in catalogue at density factor 1.
class CXSiloKatalogTest : public ::testing::Test
{
protected:
    // Each test gets a fresh catalogue. With the density factor at 1.0, the masses the tests
    // expect come straight from the entries: one unit of entry 102 weighs 2.41, of entry 26 weighs
    // 7.86 and of entry 14 weighs 2.33.
    CXSiloKatalogTest()
    {
        silo.pKatalog = new CXElemente(&gStandard);
        silo.pKatalog->dDichteFaktor = 1.0;
        silo.pEigner = &schiff;
    }

    // Stock booked on catalogue entry i; only valid for positions the catalogue holds.
    double Bestand(int i) const { return silo.pKatalog->HoleElement(i)->dBestand; }

    Schiff schiff;
    CXSilo silo;
};

} // namespace

TEST(CXSiloTest, FactoryDefaults)
{
    CXSilo s;
    EXPECT_EQ(s.sKlassenName, "CXSilo");
    EXPECT_EQ(s.pKatalog, nullptr);
    EXPECT_EQ(s.pEigner, nullptr);
    EXPECT_EQ(s.dMengeMax, 50000.0);
    EXPECT_EQ(s.dMasseMax, 500000.0);
    EXPECT_EQ(s.dVolumenMax, 5000000.0);
    EXPECT_EQ(s.dMenge, 0.0);
    EXPECT_EQ(s.dMasse, 0.0);
    EXPECT_EQ(s.dZustand, 1.0);
}

TEST_F(CXSiloKatalogTest, StoringBooksStockAmountAndMass)
{
    // Lagere returns the amount it could not store, so 0 means everything went in; the volume
    // stays 0 because entry 102 adds no volume here.
    EXPECT_EQ(silo.Lagere(102, 1.0), 0.0);
    EXPECT_DOUBLE_EQ(silo.dMasse, 2.41);
    EXPECT_EQ(silo.dMenge, 1.0);
    EXPECT_EQ(Bestand(102), 1.0);
    EXPECT_EQ(silo.dVolumen, 0.0);
    EXPECT_TRUE(schiff.meldungen.empty());
}

TEST_F(CXSiloKatalogTest, MassLimitIsStrict)
{
    silo.dMasse = 100.0;
    // The limit is 100 + 15.72 = 115.72. Storing two units would reach it exactly, and that is
    // refused as a whole: the full 2 comes back and one message is sent.
    silo.dMasseMax = 100.0 + 7.86 * 2.0;
    EXPECT_EQ(silo.Lagere(26, 2.0), 2.0);
    EXPECT_EQ(silo.dMasse, 100.0);
    EXPECT_EQ(silo.dMenge, 0.0);
    EXPECT_EQ(Bestand(26), 0.0);
    ASSERT_EQ(schiff.meldungen.size(), 1u);
    EXPECT_EQ(schiff.meldungen[0], "SI an K: Kein Lagerplatz mehr frei!");
    // Just below the limit fits.
    EXPECT_EQ(silo.Lagere(26, 1.9), 0.0);
    EXPECT_DOUBLE_EQ(Bestand(26), 1.9);
}

TEST_F(CXSiloKatalogTest, VolumeLimitRefusesEntriesWithAUnitVolume)
{
    // With a unit volume of 10 and a maximum of 25, two units reach 20 and fit. One more unit
    // would make 30, so it is refused and returned.
    silo.pKatalog->HoleElement(14)->dEinheitsVolumen = 10.0;
    silo.dVolumenMax = 25.0;
    EXPECT_EQ(silo.Lagere(14, 2.0), 0.0);
    EXPECT_EQ(silo.dVolumen, 20.0);
    EXPECT_EQ(silo.Lagere(14, 1.0), 1.0);
    EXPECT_EQ(silo.dVolumen, 20.0);
    EXPECT_EQ(schiff.meldungen.size(), 1u);
    // Taking brings the volume back.
    EXPECT_EQ(silo.Entnimm(14, 2.0), 2.0);
    EXPECT_EQ(silo.dVolumen, 0.0);
}

TEST_F(CXSiloKatalogTest, NumbersBeyondTheCatalogueCountOnlyInTheAmount)
{
    silo.Lagere(26, 1.0);
    const double masse = silo.dMasse;
    // Position 170 has no catalogue entry, so the unit raises dMenge but adds no mass, and taking
    // it back lowers dMenge again.
    EXPECT_EQ(silo.Lagere(170, 1.0), 0.0);
    EXPECT_EQ(silo.dMenge, 2.0);
    EXPECT_EQ(silo.dMasse, masse);
    EXPECT_EQ(silo.Entnimm(170, 1.0), 1.0);
    EXPECT_EQ(silo.dMenge, 1.0);
    EXPECT_EQ(silo.dMasse, masse);
    // A negative position finds no entry either.
    EXPECT_EQ(silo.Lagere(-1, 1.0), 0.0);
    EXPECT_EQ(silo.pKatalog->HoleElement(0)->dBestand, 0.0);
}

TEST_F(CXSiloKatalogTest, TakingMoreThanTheStockGivesTheStockAndLowersMassByIt)
{
    silo.Lagere(26, 3.0);
    silo.Lagere(14, 7.0);
    ASSERT_EQ(silo.dMenge, 10.0);
    const double masse = silo.dMasse;
    // Asking for 5 when the entry holds 3 yields the 3 in stock. dMenge and dMasse drop by exactly
    // that amount, which leaves only entry 14's 7 × 2.33.
    EXPECT_EQ(silo.Entnimm(26, 5.0), 3.0);
    EXPECT_EQ(Bestand(26), 0.0);
    EXPECT_EQ(silo.dMenge, 7.0);
    EXPECT_NEAR(silo.dMasse, masse - 3.0 * 7.86, 1e-9);
    EXPECT_NEAR(silo.dMasse, 7.0 * 2.33, 1e-9);
    EXPECT_EQ(Bestand(14), 7.0);
}

TEST_F(CXSiloKatalogTest, TakingMoreThanTheTotalTakesNothing)
{
    silo.Lagere(26, 3.0);
    silo.Lagere(14, 7.0);
    const double masse = silo.dMasse;
    // 11 exceeds the silo's total of 10, so nothing is taken, not even the 7 that entry 14 holds.
    EXPECT_EQ(silo.Entnimm(14, 11.0), 0.0);
    EXPECT_EQ(silo.dMenge, 10.0);
    EXPECT_EQ(silo.dMasse, masse);
    EXPECT_EQ(Bestand(14), 7.0);
}

TEST_F(CXSiloKatalogTest, NegativeAndInvalidAmountsChangeNothing)
{
    silo.Lagere(26, 3.0);
    const double masse = silo.dMasse;
    for (double menge : {-1.0, std::nan("")})
    {
        // For a negative or NaN amount, Lagere hands the amount back as unstored and Entnimm takes
        // 0. No total changes and no refusal message is sent.
        const double zurueck = silo.Lagere(26, menge);
        // NaN never equals itself, so that case is matched by both values being NaN.
        EXPECT_TRUE(zurueck == menge || (std::isnan(menge) && std::isnan(zurueck)));
        EXPECT_EQ(silo.Entnimm(26, menge), 0.0);
        EXPECT_EQ(silo.dMenge, 3.0);
        EXPECT_EQ(silo.dMasse, masse);
        EXPECT_EQ(Bestand(26), 3.0);
    }
    EXPECT_TRUE(schiff.meldungen.empty());
}

TEST(CXSiloTest, WithoutCatalogueNothingIsStoredOrTaken)
{
    Schiff schiff;
    CXSilo s;
    s.pEigner = &schiff;
    // Without a catalogue the whole amount comes back, and Entnimm takes nothing even while dMenge
    // claims 5.
    EXPECT_EQ(s.Lagere(26, 4.0), 4.0);
    EXPECT_EQ(s.dMenge, 0.0);
    s.dMenge = 5.0;
    EXPECT_EQ(s.Entnimm(26, 1.0), 0.0);
    EXPECT_EQ(s.dMenge, 5.0);
}

TEST(CXSiloTest, SilosShareNoStock)
{
    CXSilo a;
    CXSilo b;
    a.pKatalog = new CXElemente(&gStandard);
    b.pKatalog = new CXElemente(&gStandard);
    EXPECT_EQ(a.Lagere(26, 2.0), 0.0);
    EXPECT_EQ(a.pKatalog->HoleElement(26)->dBestand, 2.0);
    EXPECT_EQ(b.pKatalog->HoleElement(26)->dBestand, 0.0);
    // Each silo books stock only in its own catalogue, so b has nothing of entry 26 to give.
    EXPECT_EQ(b.Entnimm(26, 1.0), 0.0);
}

TEST(CXSiloTest, RecordReadsBackIntoANewSilo)
{
    CXSilo s;
    s.pKatalog = new CXElemente(&gStandard);
    s.Lagere(26, 2.0);
    s.dZustand = 0.75;
    s.dEigenMasse = 12.0;
    CXMemoryS ms;
    s.Schreibe(ms);

    CXSilo gelesen;
    // Reads from the bytes Schreibe produced; the read must use up every byte and leave the stream
    // without failure.
    CXMemoryL ml(ms.Bytes());
    gelesen.Lies(ml);
    ASSERT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    ASSERT_NE(gelesen.pKatalog, nullptr);
    EXPECT_EQ(gelesen.pKatalog->HoleElement(26)->dBestand, 2.0);
    EXPECT_EQ(gelesen.dMenge, 2.0);
    EXPECT_EQ(gelesen.dMasse, s.dMasse);
    EXPECT_EQ(gelesen.dZustand, 0.75);
    EXPECT_EQ(gelesen.dEigenMasse, 12.0);
    CXMemoryS nochmal;
    gelesen.Schreibe(nochmal);
    // Writing the read silo again must give the same bytes, so every field in the record survives
    // the round trip.
    EXPECT_EQ(nochmal.Bytes(), ms.Bytes());

    // Without a catalogue: flag 0 and the eight doubles.
    CXSilo leer;
    CXMemoryS ml2;
    leer.Schreibe(ml2);
    // 4 + 8 × 8 = 68 bytes.
    EXPECT_EQ(ml2.Bytes().size(), 4u + 8 * 8);
}

TEST(CXSiloTest, CutRecordFailsTheStream)
{
    CXSilo s;
    s.pKatalog = new CXElemente(&gStandard);
    CXMemoryS ms;
    s.Schreibe(ms);
    const std::string bytes = ms.Bytes();
    // Cuts at 0, 97, 194 … bytes, starting with empty input and always short of the full record,
    // so each read runs out of data and must mark the stream as failed.
    for (std::size_t n = 0; n < bytes.size(); n += 97)
    {
        CXSilo gelesen;
        CXMemoryL ml(bytes.substr(0, n));
        gelesen.Lies(ml);
        EXPECT_TRUE(ml.Failed()) << n;
    }
}
