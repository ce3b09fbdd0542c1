// The element and goods catalogue: the built-in table, the accessors by list
// position, the constants derived from c and G, and the archive record.

#include "definitions/CXElem.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "support/ArchivBytes.h"
#include "world/field/AreaWerte.h"

#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{

double DoubleBei(const std::string& bytes, std::size_t pos)
{
    // memcpy reads the eight bytes in host byte order, without needing pos to be aligned.
    double d = 0.0;
    std::memcpy(&d, bytes.data() + pos, sizeof d);
    return d;
}

// Relative comparison for values published with five or six digits.
void ErwarteEtwa(double ist, double soll, double rel, const char* was)
{
    // The tolerance is relative to the expected value: 715561.47 with 5e-5 allows about ±35.8. An
    // expected 0 allows no difference at all.
    EXPECT_NEAR(ist, soll, std::fabs(soll) * rel) << was;
}

// One default area is shared by the tests below; the constants table further down holds the values
// derived for it.
const FesteAreaWerte gStandard;

TEST(CXElementeTest, BuiltInCatalogueHas110EntriesInTableOrder)
{
    CXElemente k(&gStandard);
    // Giving an owner fills in the built-in table at once and sets both factors to 1.
    ASSERT_EQ(k.Anzahl(), 110);
    EXPECT_EQ(k.pBesitzer, &gStandard);
    EXPECT_EQ(k.dSchmelzFaktor, 1.0);
    EXPECT_EQ(k.dDichteFaktor, 1.0);

    struct Zeile
    {
        int pos;
        int nummer;
        const char* symbol;
        const char* name;
        double atom, dichte, waerme, schmelz;
    };
    // The chosen rows are the first, the two with extra text bytes (\xE4) and the last two. The
    // final two sit at positions 108 and 109 but carry numbers 150 and 170.
    const Zeile zeilen[] = {
        {0, 0, "X", "Nix", 0, 0, 0, 0},
        {1, 1, "H", "WasserStoff", 1.008, 0.07, 14.3, -259.1},
        {26, 26, "Fe", "Eisen", 55.847, 7.86, 0.45, 1535},
        {42, 42, "Mo", "Molybd\xE4n", 95.94, 10.2, 0.25, 2610},
        {92, 92, "U", "Uran", 238.03, 18.95, 0.12, 1132},
        {94, 94, "PT", "ProTec", 122.9, 13.56, 0, 0},
        {105, 105, "Roter Drache (Milit\xE4r)", "KKUG1M", 0, 6.32, 0, 0},
        {108, 150, "Rakete Typ0 (Milit\xE4r)", "RAK0", 0, 1500, 0, 0},
        {109, 170, "Sonde Typ0 (Milit\xE4r)", "SND0", 0, 1500, 0, 0},
    };
    for (const Zeile& z : zeilen)
    {
        const CXElem* e = k.HoleElement(z.pos);
        ASSERT_NE(e, nullptr) << z.pos;
        EXPECT_EQ(e->lNummer, z.nummer) << z.pos;
        EXPECT_EQ(e->sSymbol, z.symbol) << z.pos;
        EXPECT_EQ(e->sName, z.name) << z.pos;
        EXPECT_EQ(e->dAtomMasse, z.atom) << z.pos;
        EXPECT_EQ(e->dDichte, z.dichte) << z.pos;
        EXPECT_EQ(e->dWaermeKapazitaet, z.waerme) << z.pos;
        EXPECT_EQ(e->dSchmelzPunkt, z.schmelz) << z.pos;
    }

    // Flags and the fields no built-in row sets.
    for (int i = 0; i < 110; ++i)
    {
        const CXElem* e = k.HoleElement(i);
        // bElement is 1 exactly for numbers 1 to 92; the catalogue's own rows above 92 and the
        // nothing row 0 have it at 0.
        const bool chemisch = e->lNummer >= 1 && e->lNummer <= 92;
        EXPECT_EQ(e->bElement, chemisch ? 1 : 0) << i;
        EXPECT_EQ(e->bMarke, 0) << i;
        EXPECT_EQ(e->dBestand, 0.0) << i;
        EXPECT_EQ(e->dFrei, 0.0) << i;
        EXPECT_EQ(e->dEinheitsVolumen, 0.0) << i;
        if (i < 108)
        {
            EXPECT_EQ(e->lNummer, i);
        }
    }
}

TEST(CXElementeTest, ColumnSumsMatchThePublishedTable)
{
    CXElemente k(&gStandard);
    long nummern = 0;
    double atom = 0, dichte = 0, waerme = 0, schmelz = 0;
    int symbolBytes = 0, nameBytes = 0;
    for (int i = 0; i < k.Anzahl(); ++i)
    {
        const CXElem* e = k.HoleElement(i);
        nummern += e->lNummer;
        atom += e->dAtomMasse;
        dichte += e->dDichte;
        waerme += e->dWaermeKapazitaet;
        schmelz += e->dSchmelzPunkt;
        symbolBytes += e->sSymbol.GetLength();
        nameBytes += e->sName.GetLength();
    }
    // Sums over the 110 rows of the published catalogue table (texts counted
    // in single-byte characters).
    EXPECT_EQ(nummern, 6098);
    // The sums act as a fingerprint of the whole table, so editing any value in a row changes at
    // least one of them. The number sum is 0 + 1 + … + 107 = 5778, plus 150 and 170, which gives
    // 6098.
    EXPECT_NEAR(atom, 10491.7788, 1e-8);
    EXPECT_NEAR(dichte, 3718.34, 1e-8);
    EXPECT_NEAR(waerme, 55.218, 1e-10);
    EXPECT_NEAR(schmelz, 91596.26, 1e-8);
    EXPECT_EQ(symbolBytes, 345);
    EXPECT_EQ(nameBytes, 716);
}

TEST(CXElementeTest, AccessorsApplyTheirFactors)
{
    CXElemente k(&gStandard);
    EXPECT_DOUBLE_EQ(k.HoleDichte(26), 7.86);
    // The melting point is returned plus 273 and then multiplied by the melting factor: 1535 gives
    // 1808, and with the factor 0.5 below, 904. The argument here is a list position that happens
    // to equal iron's number.
    EXPECT_DOUBLE_EQ(k.HoleSchmelzPunkt(26), 1808.0);
    EXPECT_DOUBLE_EQ(k.HoleWaermeKapazitaet(82), 0.13);
    EXPECT_DOUBLE_EQ(k.HoleAtomMasse(92), 238.03);
    EXPECT_EQ(k.HoleSymbol(53), "J");
    EXPECT_EQ(k.HoleSymbol(102), "Roter Drache (Zivil)");

    k.dDichteFaktor = 2.0;
    k.dSchmelzFaktor = 0.5;
    // The density is multiplied by the density factor: 7.86 × 2 = 15.72.
    EXPECT_DOUBLE_EQ(k.HoleDichte(26), 15.72);
    EXPECT_DOUBLE_EQ(k.HoleSchmelzPunkt(26), 904.0);
    // Readers of the entry itself see the raw density.
    EXPECT_DOUBLE_EQ(k.HoleElement(26)->dDichte, 7.86);
}

TEST(CXElementeTest, AccessorsCountPositionsNotNumbers)
{
    CXElemente k(&gStandard);
    // The rocket and the probe are not found under their numbers.
    EXPECT_EQ(k.HoleAtomMasse(150), 0.0);
    EXPECT_EQ(k.HoleDichte(170), 0.0);
    EXPECT_EQ(k.HoleElement(110), nullptr);
    EXPECT_EQ(k.HoleSchmelzPunkt(110), 0.0);
    EXPECT_TRUE(k.HoleSymbol(110).IsEmpty());
    ASSERT_NE(k.HoleElement(108), nullptr);
    EXPECT_EQ(k.HoleElement(108)->lNummer, 150);

    // A negative position stays at the first entry.
    EXPECT_EQ(k.HoleElement(-3), k.HoleElement(0));
    EXPECT_EQ(k.HoleSymbol(-3), "X");
    EXPECT_EQ(k.HoleElement(INT32_MIN), k.HoleElement(0));
    EXPECT_EQ(k.HoleElement(INT32_MAX), nullptr);
}

TEST(CXElementeTest, FactoryMadeCatalogueHasNoEntries)
{
    CXElemente k;
    EXPECT_EQ(k.sKlassenName, "CXElemente");
    EXPECT_EQ(k.pListe, nullptr);
    EXPECT_EQ(k.pBesitzer, nullptr);
    // A catalogue made without an owner has no list and zero factors, and every accessor gives
    // null, 0 or an empty text for any position.
    EXPECT_EQ(k.dDichteFaktor, 0.0);
    EXPECT_EQ(k.dMasseMin, 0.0);
    for (int i : {-1, 0, 1, 26})
    {
        EXPECT_EQ(k.HoleElement(i), nullptr) << i;
        EXPECT_EQ(k.HoleAtomMasse(i), 0.0) << i;
        EXPECT_EQ(k.HoleDichte(i), 0.0) << i;
        EXPECT_EQ(k.HoleWaermeKapazitaet(i), 0.0) << i;
        EXPECT_EQ(k.HoleSchmelzPunkt(i), 0.0) << i;
        EXPECT_TRUE(k.HoleSymbol(i).IsEmpty()) << i;
    }
}

TEST(CXElementeTest, AddedEntryGoesToTheEnd)
{
    CXElemente k;
    // Takes ten values, without the second flag. The new entry is appended and returned, with
    // bMarke and dFrei at 0.
    CXElem* p = k.FuegeHinzu(7, 1.0, 2.0, CXString("Q"), CXString("Quark"), 5.0, 0.5, 0.1, 10.0, 1);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(k.Anzahl(), 1);
    EXPECT_EQ(k.HoleElement(0), p);
    EXPECT_EQ(p->bMarke, 0);
    EXPECT_EQ(p->dFrei, 0.0);
    EXPECT_EQ(p->dBestand, 5.0);
    CXElem* q = k.FuegeHinzu(8, 0.0, 0.0, CXString("R"), CXString("Rest"), 0.0, 0.0, 0.0, 0.0, 0);
    EXPECT_EQ(k.HoleElement(1), q);
}

// Pairs a field's name, used in failure messages, with a pointer to the field and its expected
// value.
struct Konstante
{
    const char* name;
    double CXElemente::*feld;
    double wert;
};

// The 33 doubles in record order with the values published for c = 300 and
// G = 6.67259e-06.
const Konstante gKonstanten[] = {
    {"dSchmelzFaktor", &CXElemente::dSchmelzFaktor, 1.0},
    {"dDichteFaktor", &CXElemente::dDichteFaktor, 1.0},
    {"dDichteMin", &CXElemente::dDichteMin, 0.07},
    {"dDichteMax", &CXElemente::dDichteMax, 715561.47},
    {"dDichteMaxKlein", &CXElemente::dDichteMaxKlein, 7155614.7},
    {"dMaterieKoeffizient", &CXElemente::dMaterieKoeffizient, 1.9439e-06},
    {"dDichteSchrott", &CXElemente::dDichteSchrott, 0.62891},
    {"dDichteAsteroid", &CXElemente::dDichteAsteroid, 3.14456},
    {"dDichteAsteroidMax", &CXElemente::dDichteAsteroidMax, 15.7228},
    {"dDichtePlanetMin", &CXElemente::dDichtePlanetMin, 69.3375},
    {"dDichtePlanet", &CXElemente::dDichtePlanet, 346.687},
    {"dDichtePlanetMax", &CXElemente::dDichtePlanetMax, 1386.75},
    {"dDichteSternMin", &CXElemente::dDichteSternMin, 13102.3},
    {"dDichteGravitator", &CXElemente::dDichteGravitator, 26204.6},
    {"dDichteSternMax", &CXElemente::dDichteSternMax, 54593.0},
    {"dDichteMinX0001", &CXElemente::dDichteMinX0001, 7e-06},
    {"dDichteMinX001", &CXElemente::dDichteMinX001, 7e-04},
    {"dDichteMinX01", &CXElemente::dDichteMinX01, 7e-03},
    {"dDichteMinX1", &CXElemente::dDichteMinX1, 0.07},
    {"dDichteMinX0005", &CXElemente::dDichteMinX0005, 3.5e-05},
    {"dDichteMinX75", &CXElemente::dDichteMinX75, 0.525},
    {"dDichteMinX5", &CXElemente::dDichteMinX5, 0.35},
    {"dDichteMinX005", &CXElemente::dDichteMinX005, 3.5e-04},
    {"dDichteMinX25", &CXElemente::dDichteMinX25, 0.175},
    {"dDichteWolfram", &CXElemente::dDichteWolfram, 19.35},
    {"dDichteNiob", &CXElemente::dDichteNiob, 8.55},
    {"dDichteTitan", &CXElemente::dDichteTitan, 4.54},
    {"dDichteKomet025", &CXElemente::dDichteKomet025, 0.78614},
    {"dDichteKomet05", &CXElemente::dDichteKomet05, 1.57228},
    {"dRocheFaktor", &CXElemente::dRocheFaktor, 2.21705},
    {"dDichteKomet02", &CXElemente::dDichteKomet02, 0.62891},
    {"dDichteKomet03", &CXElemente::dDichteKomet03, 0.94337},
    {"dMasseMin", &CXElemente::dMasseMin, 0.98960},
};

TEST(CXElementeTest, DerivedConstantsOfADefaultArea)
{
    CXElemente k(&gStandard);
    for (const Konstante& c : gKonstanten)
        ErwarteEtwa(k.*c.feld, c.wert, 5e-5, c.name);
}

TEST(CXElementeTest, RecordEndsWithThe33DoublesInFieldOrder)
{
    CXElemente k(&gStandard);
    CXMemoryS ms;
    k.Schreibe(ms);
    const std::string& b = ms.Bytes();
    ASSERT_GE(b.size(), 33u * 8u);
    // The 33 doubles take the last 264 bytes, so their start is found from the end whatever the
    // entries before them occupy.
    const std::size_t start = b.size() - 33 * 8;
    for (std::size_t i = 0; i < 33; ++i)
        ErwarteEtwa(DoubleBei(b, start + 8 * i), gKonstanten[i].wert, 5e-5, gKonstanten[i].name);
}

TEST(CXElementeTest, ConstantsFollowTheAreaAtTheTimeOfTheCall)
{
    FesteAreaWerte area;
    CXElemente k(&area);
    // The area is replaced after construction, and the catalogue sees the change only when its
    // constants are computed again.
    area = FesteAreaWerte(100.0, FesteAreaWerte::kdG);
    // Nothing changes until the constants are computed again.
    ErwarteEtwa(k.dDichteAsteroid, 3.14456, 1e-5, "before");

    k.BerechneKonstanten();
    // With c cut from 300 to 100, the asteroid density drops by (100/300)² to 3.14456 / 9 ≈
    // 0.349395. dDichteMax drops by a third, to 715561.47 / 3 ≈ 238520.49.
    EXPECT_NEAR(k.dDichteAsteroid, 0.349395, 1e-6);
    EXPECT_NEAR(k.dDichteMax, 238520.49, 1e-2);
    // Constants stored ahead of their bases use the new bases.
    EXPECT_DOUBLE_EQ(k.dDichteSchrott, 0.2 * k.dDichteAsteroid);
    EXPECT_DOUBLE_EQ(k.dDichteKomet02, 0.2 * k.dDichteAsteroid);
    EXPECT_DOUBLE_EQ(k.dDichteAsteroidMax, 5.0 * k.dDichteAsteroid);
    // At c = 300 the same formula gives 300^0.25 × 0.07 × 6.67259e-06 ≈ 1.9439e-06.
    EXPECT_NEAR(k.dMaterieKoeffizient, std::pow(100.0, 0.25) * 0.07 * 6.67259e-06, 1e-18);

    // The interstellar coefficient keeps its own G; the densities use the area's.
    area = FesteAreaWerte(300.0, 2.0 * FesteAreaWerte::kdG);
    k.BerechneKonstanten();
    ErwarteEtwa(k.dDichteMax, 715561.47 / 2.0, 1e-6, "dDichteMax");
    // Doubling the area's G halves dDichteMax but leaves this coefficient at its default-area
    // value.
    ErwarteEtwa(k.dMaterieKoeffizient, 1.9439e-06, 1e-4, "dMaterieKoeffizient");
}

TEST(CXElementeTest, DensityFactorScalesTheMinimumButNotTheMaterials)
{
    CXElemente k(&gStandard);
    k.dDichteFaktor = 0.5;
    k.BerechneKonstanten();
    // The density factor scales the minimum density and everything derived from it: 0.07 × 0.5 =
    // 0.035, X75 is 7.5 times that, and dMasseMin halves too. The three material densities stay
    // fixed.
    EXPECT_DOUBLE_EQ(k.dDichteMin, 0.035);
    EXPECT_DOUBLE_EQ(k.dDichteMinX75, 0.035 * 7.5);
    EXPECT_NEAR(k.dMasseMin, 0.98960 / 2.0, 1e-5);
    EXPECT_EQ(k.dDichteWolfram, 19.35);
    EXPECT_EQ(k.dDichteNiob, 8.55);
    EXPECT_EQ(k.dDichteTitan, 4.54);
}

TEST(CXElementeTest, ScalingRewritesTheCometDensities)
{
    CXElemente k(&gStandard);
    const double komet[4] = {k.dDichteKomet025, k.dDichteKomet05, k.dDichteKomet02, k.dDichteKomet03};
    k.dRocheFaktor = 9.0;
    k.SetzeSkalierung(2.0);
    // Each comet density is doubled, and dRocheFaktor goes back to 2.21705 from the 9 set above.
    EXPECT_DOUBLE_EQ(k.dDichteKomet025, 2.0 * komet[0]);
    EXPECT_DOUBLE_EQ(k.dDichteKomet05, 2.0 * komet[1]);
    EXPECT_DOUBLE_EQ(k.dDichteKomet02, 2.0 * komet[2]);
    EXPECT_DOUBLE_EQ(k.dDichteKomet03, 2.0 * komet[3]);
    EXPECT_EQ(k.dRocheFaktor, 2.21705);
    k.SetzeSkalierung(1.0);
    // Setting the scale back to 1 restores the exact original values, so scaling starts from fixed
    // bases and does not pile up.
    EXPECT_EQ(k.dDichteKomet025, komet[0]);
    EXPECT_EQ(k.dDichteKomet05, komet[1]);
    EXPECT_EQ(k.dDichteKomet02, komet[2]);
    EXPECT_EQ(k.dDichteKomet03, komet[3]);
}

TEST(CXElementeTest, SecondFillKeepsEntriesAndStocksAndResetsFactors)
{
    CXElemente k(&gStandard);
    CXElem* eisen = k.HoleElement(26);
    eisen->dBestand = 42.0;
    k.dDichteFaktor = 3.0;
    k.dSchmelzFaktor = 3.0;
    k.ErzeugeKatalog(&gStandard);
    EXPECT_EQ(k.Anzahl(), 110);
    // A second fill keeps the same entry objects and their stocks. It resets both factors to 1 and
    // recomputes dDichteMin to 0.07.
    EXPECT_EQ(k.HoleElement(26), eisen);
    EXPECT_EQ(eisen->dBestand, 42.0);
    EXPECT_EQ(k.dDichteFaktor, 1.0);
    EXPECT_EQ(k.dSchmelzFaktor, 1.0);
    EXPECT_DOUBLE_EQ(k.dDichteMin, 0.07);
}

TEST(CXElementeTest, RecordRoundTrip)
{
    CXElemente k(&gStandard);
    k.HoleElement(26)->dBestand = 42.0;
    CXMemoryS ms;
    k.Schreibe(ms);
    // Count, then per entry the flag 1 and the tag.
    EXPECT_EQ(ms.Bytes().substr(0, 4), Int(110));
    // The tag is written as the flag 1, the length 6 and the six characters "CXElem".
    EXPECT_EQ(ms.Bytes().substr(4, 14), Int(1) + Int(6) + "CXElem");

    CXElemente gelesen;
    // Entries present before are replaced, not kept.
    gelesen.FuegeHinzu(1, 1, 1, CXString("a"), CXString("b"), 0, 0, 0, 0, 0);
    // The entry added before reading must be gone: exactly the 110 written entries are expected.
    CXMemoryL ml(ms.Bytes());
    gelesen.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    ASSERT_EQ(gelesen.Anzahl(), 110);
    for (int i = 0; i < 110; ++i)
    {
        const CXElem* a = k.HoleElement(i);
        const CXElem* b = gelesen.HoleElement(i);
        EXPECT_EQ(a->lNummer, b->lNummer) << i;
        EXPECT_EQ(a->sSymbol, b->sSymbol) << i;
        EXPECT_EQ(a->sName, b->sName) << i;
        EXPECT_EQ(a->dDichte, b->dDichte) << i;
        EXPECT_EQ(a->dBestand, b->dBestand) << i;
        EXPECT_EQ(a->bElement, b->bElement) << i;
    }
    for (const Konstante& c : gKonstanten)
        EXPECT_EQ(gelesen.*c.feld, k.*c.feld) << c.name;
    // The owner is not stored in the record, so the catalogue read back has none.
    EXPECT_EQ(gelesen.pBesitzer, nullptr);
}

TEST(CXElementeTest, DamagedRecordsStopTheReading)
{
    CXElemente k(&gStandard);
    CXMemoryS ms;
    k.Schreibe(ms);
    const std::string ganz = ms.Bytes();

    // Cut short inside the entries: the complete entries stay, the constants
    // are not touched.
    {
        CXElemente gelesen;
        gelesen.dRocheFaktor = 7.0;
        // The 180 bytes after the count hold the first entry whole, 14 bytes of flag and tag plus
        // 74 of body. They end partway into the second.
        CXMemoryL ml(ganz.substr(0, 4 + 3 * 60));
        gelesen.Lies(ml);
        EXPECT_TRUE(ml.Failed());
        EXPECT_LT(gelesen.Anzahl(), 110);
        for (int i = 0; i < gelesen.Anzahl(); ++i)
            EXPECT_EQ(gelesen.HoleElement(i)->lNummer, i);
        // The constants follow the entries in the record and are left untouched when reading stops
        // early.
        EXPECT_EQ(gelesen.dRocheFaktor, 7.0);
    }
    // Cut short inside the doubles.
    {
        CXElemente gelesen;
        gelesen.dRocheFaktor = 7.0;
        // Five bytes short means the last double is incomplete. All 110 entries are kept, and none
        // of the 33 constants is taken over, since dRocheFaktor stays 7.
        CXMemoryL ml(ganz.substr(0, ganz.size() - 5));
        gelesen.Lies(ml);
        EXPECT_TRUE(ml.Failed());
        EXPECT_EQ(gelesen.Anzahl(), 110);
        EXPECT_EQ(gelesen.dRocheFaktor, 7.0);
    }
    // A count that the bytes cannot hold.
    {
        CXElemente gelesen;
        // A count of 2147483647 followed by a single int must fail and leave the catalogue empty.
        CXMemoryL ml(Int(0x7fffffff) + Int(1));
        gelesen.Lies(ml);
        EXPECT_TRUE(ml.Failed());
        EXPECT_EQ(gelesen.Anzahl(), 0);
    }
    // A tag that names no entry class.
    {
        CXElemente gelesen;
        // The count is 2, the flag 1, and the tag has length 8 with the name "CXUnbek.". The zero
        // padding is there so that running out of bytes is not what makes the read fail.
        CXMemoryL ml(Int(2) + Int(1) + Int(8) + "CXUnbek." + std::string(300, '\0'));
        gelesen.Lies(ml);
        EXPECT_TRUE(ml.Failed());
        EXPECT_EQ(gelesen.Anzahl(), 0);
    }
    // A known class that is not an entry.
    {
        CXElemente gelesen;
        // CXString is a known tag but not an entry type, so reading fails and nothing is added.
        CXMemoryL ml(Int(1) + Int(1) + Int(8) + "CXString" + Int(0) + std::string(300, '\0'));
        gelesen.Lies(ml);
        EXPECT_TRUE(ml.Failed());
        EXPECT_EQ(gelesen.Anzahl(), 0);
    }
}

TEST(CXElementeTest, AbsentEntriesInARecordAreSkipped)
{
    CXMemoryS ms;
    ms.PutInt(2);
    // A presence flag of 0 marks an absent entry, which the reader skips. The count of 2 therefore
    // yields one entry.
    ms.PutInt(0);
    CXElem e(5, 10.81, 2.34, CXString("B"), CXString("Bor"), 0, 0, 1.03, 2080, 1, 0);
    // Writes the presence flag, the tag and the entry body, the same form as the entries in a
    // catalogue record.
    SchreibeObjekt(ms, &e);
    for (int i = 0; i < 33; ++i)
        ms.PutDouble(i + 1.0);

    CXElemente gelesen;
    CXMemoryL ml(ms.Bytes());
    gelesen.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    ASSERT_EQ(gelesen.Anzahl(), 1);
    EXPECT_EQ(gelesen.HoleElement(0)->sName, "Bor");
    EXPECT_EQ(gelesen.dSchmelzFaktor, 1.0);
    // The 33 doubles are read in order, so the first, dSchmelzFaktor, gets 1 and the last,
    // dMasseMin, gets 33.
    EXPECT_EQ(gelesen.dMasseMin, 33.0);
}

} // namespace
