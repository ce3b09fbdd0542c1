// Ship compartments: mass and volume from size, radius and factor, the nine
// shares, the factory state and the archive record.

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXZustand.h"
#include "support/ArchivBytes.h"
#include "world/field/AreaWerte.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// One set of fixed area values backs every catalogue built in these tests.
const FesteAreaWerte gStandard;

// Inner-build mass per unit of size for hull mass per size h, from the table
// densities of silicon, iron and aluminium.
double MasseJeGroesse(double h) { return h * 0.35 + 2.33 * 0.075 + 7.86 * 0.2 + 2.7 * 0.3; }

} // namespace

// Size 10, second value 2 and last value 14 give a volume of 7. The nine compartments split it 30,
// 15, 7, 9, 8, 7, 4, 7 and 13 percent, giving 2.1, 1.05, 0.49 and so on, and the shares add back
// to exactly 7.
TEST(CXAreaMblAbteilungenTest, WorkedExampleVolumeAndShares)
{
    CXElemente katalog(&gStandard);
    CXAreaMbl schiff;
    CXAreaMblAbteilungen ab;
    ab.Initialisiere(&schiff, 10.0, 2.0, &katalog, 0.0, 14.0);
    EXPECT_EQ(ab.pBesitzer, &schiff);
    ASSERT_NE(ab.pZustand, nullptr);
    EXPECT_EQ(ab.pZustand->dWert, 0.0);
    EXPECT_DOUBLE_EQ(ab.dVolumen, 7.0);
    EXPECT_EQ(ab.dZustand, 1.0);

    struct Fall
    {
        const char* name;
        double volumen;
    };
    const Fall erwartet[] = {{"KraftWerk", 2.1}, {"TreibWerk", 1.05}, {"Kommando", 0.49},
                             {"Ortung", 0.63},   {"Waffen", 0.56},    {"Schild", 0.49},
                             {"Lager", 0.28},    {"Hangar", 0.49},    {"Lebens", 0.91}};
    double summe = 0.0;
    for (int i = 0; i < CXAreaMblAbteilungen::klAnzahl; ++i)
    {
        const auto& a = ab.aAbteilungen[i];
        EXPECT_EQ(a.sName, erwartet[i].name) << i;
        EXPECT_NEAR(a.dVolumen, erwartet[i].volumen, 1e-12) << i;
        // Initialisiere leaves every compartment empty with factor 1. In the factory state the
        // factor is 0 instead.
        EXPECT_EQ(a.dInhalt, 0.0);
        EXPECT_EQ(a.dFaktor, 1.0);
        summe += a.dVolumen;
    }
    EXPECT_NEAR(summe, 7.0, 1e-12);
}

TEST(CXAreaMblAbteilungenTest, MassUsesHullAndTableDensitiesUnscaled)
{
    CXElemente katalog(&gStandard);
    // The catalogue's density factor must not reach the compartments.
    katalog.dDichteFaktor = 3.0;
    CXAreaMbl schiff;
    struct Fall
    {
        double a;
        double h;
    };
    // With h 0 the expected mass per size is 0.17475 + 1.572 + 0.81 = 2.55675. With h 1.5 it rises
    // by 0.525 to 3.08175, so size 24 gives a mass of 73.962. None of this is multiplied by the
    // catalogue's factor of 3.
    for (const Fall& f : {Fall{10.0, 0.0}, Fall{24.0, 1.5}, Fall{3.0, 40.0}})
    {
        CXAreaMblAbteilungen ab;
        ab.Initialisiere(&schiff, f.a, 1.0, &katalog, f.h, 20.0);
        EXPECT_NEAR(ab.dMasse, MasseJeGroesse(f.h) * f.a, 1e-9) << f.a;
        EXPECT_NEAR(ab.dMasseJeGroesse, MasseJeGroesse(f.h), 1e-12) << f.a;
        EXPECT_EQ(ab.dGroesse, f.a);
    }
}

TEST(CXAreaMblAbteilungenTest, VolumeGrowsWithSizeButNotInProportion)
{
    CXAreaMbl schiff;
    CXAreaMblAbteilungen klein;
    CXAreaMblAbteilungen gross;
    klein.Initialisiere(&schiff, 8.0, 1.5, nullptr, 0.0, 10.0);
    gross.Initialisiere(&schiff, 16.0, 1.5, nullptr, 0.0, 10.0);
    // Going from size 8 to 16 adds only 0.75, which is 1.5 times 8/16. The smaller volume is
    // already above 3 times 1.5.
    EXPECT_DOUBLE_EQ(gross.dVolumen - klein.dVolumen, 8.0 / 16.0 * 1.5);
    EXPECT_GT(klein.dVolumen, 3.0 * 1.5);
    // Without a catalogue only the hull share counts.
    EXPECT_EQ(klein.dMasse, 0.0);
}

TEST(CXAreaMblAbteilungenTest, FactoryMadeObjectIsEmpty)
{
    // A default-built object has its class name, no owner and no condition object. Its condition
    // is 1, and every size, mass, volume and compartment value is 0 or empty.
    CXAreaMblAbteilungen ab;
    EXPECT_EQ(ab.sKlassenName, "CXAreaMblAbteilungen");
    EXPECT_EQ(ab.pBesitzer, nullptr);
    EXPECT_EQ(ab.pZustand, nullptr);
    EXPECT_EQ(ab.dZustand, 1.0);
    EXPECT_EQ(ab.dGroesse, 0.0);
    EXPECT_EQ(ab.dMasse, 0.0);
    EXPECT_EQ(ab.dMasseJeGroesse, 0.0);
    EXPECT_EQ(ab.dVolumen, 0.0);
    for (const auto& a : ab.aAbteilungen)
    {
        EXPECT_TRUE(a.sName.IsEmpty());
        EXPECT_EQ(a.dVolumen, 0.0);
        EXPECT_EQ(a.dFaktor, 0.0);
    }
}

TEST(CXAreaMblAbteilungenTest, ZeroSizeGivesNoMassPerSize)
{
    CXAreaMbl schiff;
    CXElemente katalog(&gStandard);
    CXAreaMblAbteilungen ab;
    // Size 0 with a catalogue and h 2 still gives volume 3. Mass and mass per size are both 0, not
    // the 3.25675 per size that h 2 gives for a nonzero size.
    ab.Initialisiere(&schiff, 0.0, 1.0, &katalog, 2.0, 10.0);
    EXPECT_EQ(ab.dMasse, 0.0);
    EXPECT_EQ(ab.dMasseJeGroesse, 0.0);
    EXPECT_DOUBLE_EQ(ab.dVolumen, 3.0);
}

TEST(CXAreaMblAbteilungenTest, RecordLayoutAndReadBack)
{
    CXAreaMbl schiff;
    CXAreaMblAbteilungen ab;
    ab.Initialisiere(&schiff, 10.0, 2.0, nullptr, 0.0, 14.0);
    ab.pZustand->dWert = 0.5;
    ab.dZustand = 0.4;
    ab.aAbteilungen[6].dInhalt = 12.5;
    ab.aAbteilungen[6].dFaktor = 0.25;

    CXMemoryS ms;
    ab.Schreibe(ms);
    // The record opens with the condition object, written as 1, its class name and its fields
    // holding 0.5. Then come size 10, two 0.0 values, condition 0.4 and volume 7. Last, each of
    // the nine compartments adds its name, volume, content and factor, in array order.
    std::string erwartet = Int(1) + Str("CXZustand") + Int(0) + Dbl(0.5) + Int(0);
    erwartet += Dbl(10.0) + Dbl(0.0) + Dbl(0.0) + Dbl(0.4) + Dbl(7.0);
    for (int i = 0; i < CXAreaMblAbteilungen::klAnzahl; ++i)
    {
        const auto& a = ab.aAbteilungen[i];
        erwartet += Str(a.sName.Std()) + Dbl(a.dVolumen) + Dbl(a.dInhalt) + Dbl(a.dFaktor);
    }
    EXPECT_EQ(ms.Bytes(), erwartet);

    CXAreaMblAbteilungen gelesen;
    CXMemoryL ml(ms.Bytes());
    gelesen.Lies(ml);
    ASSERT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    ASSERT_NE(gelesen.pZustand, nullptr);
    EXPECT_EQ(gelesen.pZustand->dWert, 0.5);
    // The owner is not in the record, so reading leaves it null. Writing the read object again
    // reproduces the same bytes.
    EXPECT_EQ(gelesen.pBesitzer, nullptr);
    EXPECT_EQ(gelesen.dZustand, 0.4);
    EXPECT_EQ(gelesen.aAbteilungen[6].sName, "Lager");
    EXPECT_EQ(gelesen.aAbteilungen[6].dInhalt, 12.5);
    EXPECT_EQ(gelesen.aAbteilungen[6].dFaktor, 0.25);
    EXPECT_DOUBLE_EQ(gelesen.aAbteilungen[8].dVolumen, 0.91);
    CXMemoryS nochmal;
    gelesen.Schreibe(nochmal);
    EXPECT_EQ(nochmal.Bytes(), ms.Bytes());
}

// An unknown class name for the condition object fails the stream. The condition object stays null
// and the condition keeps its default of 1.
TEST(CXAreaMblAbteilungenTest, UnknownConditionClassFailsTheStream)
{
    CXAreaMblAbteilungen ab;
    std::string bytes = Int(1) + Str("CXUnbekannt") + Int(0) + Dbl(0.5) + Int(0);
    CXMemoryL ml(bytes);
    ab.Lies(ml);
    EXPECT_TRUE(ml.Failed());
    EXPECT_EQ(ab.pZustand, nullptr);
    EXPECT_EQ(ab.dZustand, 1.0);
}
