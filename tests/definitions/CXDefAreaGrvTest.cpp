// Body-type definitions: defaults, the registry (first key wins, ownership),
// the 58 built-in types and the archive record.

#include "definitions/CXDefAreaGrv.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "support/ArchivBytes.h"
#include "world/field/AreaWerte.h"

#include <gtest/gtest.h>
#include <string>

namespace
{

// Shared by every ZaehlDef in this file, so a test that reads it first resets it to zero and then
// compares it with the number of definitions it handed over.
int gGeloescht = 0;

// Counts its deletions.
class ZaehlDef : public CXDefAreaGrv
{
public:
    explicit ZaehlDef(const char* name) { SetzeName(CXString(name)); }
    // One increment per destruction, so a count of 3 means three distinct objects were deleted,
    // not one object three times.
    ~ZaehlDef() override { ++gGeloescht; }
};

// Default area values shared by the fixture and several tests; being const, no test can change
// them under another.
const FesteAreaWerte gStandard;

// A registry filled with the built-in types of a default area.
class CXDefAreaGrvStandardTypenTest : public ::testing::Test
{
protected:
    // The catalogue is built on the same area that is passed to ErzeugeStandardTypen, so a
    // definition's density can be compared for equality with katalog's density fields.
    CXDefAreaGrvStandardTypenTest() : katalog(&gStandard) { registry.ErzeugeStandardTypen(katalog, gStandard); }
    // Clears the registry after each fixture test, so the 58 built-in definitions are released
    // before the next test builds its own.
    ~CXDefAreaGrvStandardTypenTest() override { registry.LoescheAlle(); }

    CXElemente katalog;
    CXDefAreaGrv registry;
};

TEST(CXDefAreaGrvTest, FactoryMadeDefinitionHasTheDefaults)
{
    CXDefAreaGrv d;
    // Checks every default a new definition gets. dDrehDx 1111.1 is the value the later tests
    // treat as the spin left at its default, and dZustand starts at 1.0.
    EXPECT_EQ(d.sKlassenName, "CXDefAreaGrv");
    EXPECT_EQ(d.pBesitzer, nullptr);
    EXPECT_EQ(d.sName, "DEFGRV0");
    EXPECT_TRUE(d.sBild.IsEmpty());
    EXPECT_EQ(d.sInfo1, "DEFGRV1");
    EXPECT_EQ(d.sInfo2, "DEFGRV2");
    EXPECT_EQ(d.lTyp, -1);
    EXPECT_EQ(d.lEbene, -1);
    EXPECT_EQ(d.lLayer, -1);
    EXPECT_EQ(d.lEcken, -1);
    EXPECT_EQ(d.lModRegen, -1);
    EXPECT_EQ(d.lGeoWoherMax, 1000);
    EXPECT_EQ(d.lGeoWoherZeit, 8);
    EXPECT_EQ(d.dDrehDx, 1111.1);
    EXPECT_EQ(d.dRadius, 0.0);
    EXPECT_EQ(d.dGamma, 0.0);
    EXPECT_EQ(d.dTrefferEffekt, 0.0);
    EXPECT_EQ(d.dZustand, 1.0);
    EXPECT_EQ(d.pAnhang, nullptr);
    EXPECT_EQ(d.Anzahl(), 0);
}

TEST(CXDefAreaGrvTest, FirstRegistrationOfAKeyWinsAndAllAreDeleted)
{
    // The counter is file-wide, so it is reset here before this test counts deletions.
    gGeloescht = 0;
    {
        CXDefAreaGrv registry;
        auto* erste = new ZaehlDef("ASTEROID.TYP015");
        auto* zweite = new ZaehlDef("ASTEROID.TYP015");
        auto* andere = new ZaehlDef("PLANET.TYP040");
        // Two objects share one key. Both go into the list, but only the first goes into the map,
        // and the null registration adds nothing: 3 list entries and 2 map keys.
        registry.Registriere(erste);
        registry.Registriere(zweite);
        registry.Registriere(andere);
        registry.Registriere(nullptr);
        ASSERT_EQ(registry.Anzahl(), 3);
        // The duplicate still sits in the list at index 1, yet Finde returns the first object, so
        // a later registration never replaces a key in the map.
        EXPECT_EQ(registry.lstDefinitionen[1], zweite);
        EXPECT_EQ(registry.Finde(CXString("ASTEROID.TYP015")), erste);
        EXPECT_EQ(registry.Finde(CXString("PLANET.TYP040")), andere);
        EXPECT_EQ(registry.mapNamen.GetCount(), 2);

        // LoescheAlle deletes all three list entries, including the duplicate the map never held,
        // then empties both the list and the map.
        registry.LoescheAlle();
        EXPECT_EQ(gGeloescht, 3);
        EXPECT_EQ(registry.Anzahl(), 0);
        EXPECT_EQ(registry.Finde(CXString("ASTEROID.TYP015")), nullptr);
        EXPECT_TRUE(registry.mapNamen.IsEmpty());

        // Whatever is still registered goes with the registry.
        registry.Registriere(new ZaehlDef("X"));
    }
    // Three deletions come from LoescheAlle and one from the registry's destructor, which deletes
    // the definition registered after the clear: 3 + 1 = 4.
    EXPECT_EQ(gGeloescht, 4);
}

TEST_F(CXDefAreaGrvStandardTypenTest, FiftyEightTypesInTableOrder)
{
    // Both the list and the map hold 58 entries, so no built-in key is repeated.
    ASSERT_EQ(registry.Anzahl(), 58);
    EXPECT_EQ(registry.mapNamen.GetCount(), 58);
    EXPECT_EQ(registry.lstDefinitionen[0]->sName, "MEGAGRAV.KSL037");
    EXPECT_EQ(registry.lstDefinitionen[21]->sName, "GRAVITATOR.YSONNE");
    EXPECT_EQ(registry.lstDefinitionen[28]->sName, "PLANET.BS_ERDE");
    EXPECT_EQ(registry.lstDefinitionen[57]->sName, "ASTEROID.BS_PLUTANER");
    // Checks each built-in type against the fields the table leaves uniform, and checks that each
    // one carries the registry's owner pointer.
    for (CXDefAreaGrv* d : registry.lstDefinitionen)
    {
        // Finde returns the very object in the list for each name, which confirms again that the
        // map holds one entry per row.
        EXPECT_EQ(registry.Finde(d->sName), d) << d->sName.GetBuffer();
        EXPECT_EQ(d->lEbene, 400);
        EXPECT_EQ(d->lEcken, -1);
        EXPECT_EQ(d->lModRegen, -1);
        EXPECT_EQ(d->dZustand, 1.0);
        EXPECT_EQ(d->pBesitzer, registry.pBesitzer);
        EXPECT_EQ(d->Anzahl(), 0);
    }
}

TEST_F(CXDefAreaGrvStandardTypenTest, ColumnSumsMatchThePublishedTable)
{
    // Sums each column over all 58 rows, so a changed value in any single row changes at least one
    // total.
    long typ = 0, layer = 0, spurLaenge = 0, spurIntervall = 0;
    double drehung = 0, radius = 0, dichteZahl = 0, treffer = 0;
    int mitDrehung = 0, textBytes = 0;
    int dichteKatalog[4] = {0, 0, 0, 0};
    for (CXDefAreaGrv* d : registry.lstDefinitionen)
    {
        typ += d->lTyp;
        layer += d->lLayer;
        spurLaenge += d->lGeoWoherMax;
        spurIntervall += d->lGeoWoherZeit;
        // Rows still at the default spin of 1111.1 are left out of the sum: 58 rows minus 55 with
        // a spin leaves 3 at the default.
        if (d->dDrehDx < 1111.1)
        {
            drehung += d->dDrehDx;
            ++mitDrehung;
        }
        // The big sun's radius is computed from the area (see
        // BigSunRadiusIsTheSmallestOfThreeBounds), so it is kept out of the sum of fixed radii.
        if (d->sName != "GRAVITATOR.YSONNE")
            radius += d->dRadius;
        treffer += d->dTrefferEffekt;
        textBytes += d->sName.GetLength() + d->sBild.GetLength() + d->sInfo1.GetLength() + d->sInfo2.GetLength();
        // A density equal to one of the four catalogue densities is counted by kind. Every other
        // density is a fixed number and is added to dichteZahl. Here 4 + 8 + 4 + 6 = 22 rows use
        // catalogue densities and 36 use fixed ones.
        if (d->dGamma == katalog.dDichteSchrott)
            ++dichteKatalog[0];
        else if (d->dGamma == katalog.dDichteAsteroid)
            ++dichteKatalog[1];
        else if (d->dGamma == katalog.dDichtePlanet)
            ++dichteKatalog[2];
        else if (d->dGamma == katalog.dDichteGravitator)
            ++dichteKatalog[3];
        else
            dichteZahl += d->dGamma;
    }
    // Sums over the 58 rows of the published table of built-in body types.
    EXPECT_EQ(typ, 52);
    EXPECT_EQ(layer, 61338);
    EXPECT_EQ(spurLaenge, 29950);
    EXPECT_EQ(spurIntervall, 1132);
    EXPECT_EQ(mitDrehung, 55);
    EXPECT_NEAR(drehung, 0.1593598775, 1e-12);
    EXPECT_NEAR(radius, 2567.1, 1e-9);
    EXPECT_NEAR(dichteZahl, 705393.6, 1e-7);
    EXPECT_EQ(treffer, 8.0);
    // The four string columns summed separately: names 908, pictures 270, first info 756, second
    // info 804, for a total of 2738.
    EXPECT_EQ(textBytes, 908 + 270 + 756 + 804);
    EXPECT_EQ(dichteKatalog[0], 4);
    EXPECT_EQ(dichteKatalog[1], 8);
    EXPECT_EQ(dichteKatalog[2], 4);
    EXPECT_EQ(dichteKatalog[3], 6);
}

TEST_F(CXDefAreaGrvStandardTypenTest, SpotRows)
{
    // Spot checks of single rows, looked up by exact key.
    const CXDefAreaGrv* erde = registry.Finde(CXString("PLANET.BS_ERDE"));
    ASSERT_NE(erde, nullptr);
    EXPECT_EQ(erde->lTyp, 1);
    EXPECT_EQ(erde->lLayer, 1101);
    EXPECT_EQ(erde->dRadius, 26.0);
    EXPECT_EQ(erde->dGamma, 27.6);
    EXPECT_EQ(erde->lGeoWoherMax, 250);
    EXPECT_EQ(erde->lGeoWoherZeit, 8);
    // A spin of 0.0 is a fixed spin of zero. It differs from the 1111.1 default that PLANET.YMARS
    // keeps.
    EXPECT_EQ(erde->dDrehDx, 0.0);
    EXPECT_EQ(erde->dTrefferEffekt, 0.0);
    EXPECT_TRUE(erde->sBild.IsEmpty());
    EXPECT_EQ(erde->sInfo1, "YphErde");
    EXPECT_EQ(erde->sInfo2, "YphSolSystem");

    const CXDefAreaGrv* schrott = registry.Finde(CXString("ASTEROID.SCHROTT1"));
    ASSERT_NE(schrott, nullptr);
    EXPECT_EQ(schrott->dTrefferEffekt, 2.0);
    // The scrap body takes its density from the catalogue, not from a fixed number.
    EXPECT_EQ(schrott->dGamma, katalog.dDichteSchrott);
    EXPECT_EQ(schrott->dDrehDx, 0.004);
    EXPECT_EQ(schrott->sBild, "KSchrott1");
    EXPECT_EQ(schrott->sInfo2, "Bitte wiederverwenden!");

    // Random spin: the default stays.
    const CXDefAreaGrv* mars = registry.Finde(CXString("PLANET.YMARS"));
    ASSERT_NE(mars, nullptr);
    EXPECT_EQ(mars->dDrehDx, 1111.1);
    EXPECT_EQ(mars->dGamma, 39.33);

    // The one planet type with the asteroid density.
    EXPECT_EQ(registry.Finde(CXString("PLANET.TYP120"))->dGamma, katalog.dDichteAsteroid);
    EXPECT_EQ(registry.Finde(CXString("PLANET.TYP240"))->dGamma, katalog.dDichtePlanet);
    // A ring with an asteroid key is a planet-type body.
    EXPECT_EQ(registry.Finde(CXString("ASTEROID.BS_SRING"))->lTyp, 1);
    EXPECT_EQ(registry.Finde(CXString("MEGAGRAV.KSL022"))->dGamma, katalog.dDichteGravitator);

    // Keys are exact.
    EXPECT_EQ(registry.Finde(CXString("planet.bs_erde")), nullptr);
    EXPECT_EQ(registry.Finde(CXString("PLANET.BS_ERDE ")), nullptr);
}

TEST(CXDefAreaGrvTest, BigSunRadiusIsTheSmallestOfThreeBounds)
{
    // Every case uses the same catalogue built from gStandard. Only the area passed to
    // ErzeugeStandardTypen changes, so only the sun's radius moves while its density stays the
    // gravitator density.
    const CXElemente katalog(&gStandard);
    struct Fall
    {
        FesteAreaWerte area;
        double radius;
    };
    // The area is built with 300.0 as its first value, and its dMaxTempo is lowered to 200.0. This
    // brings the speed-limit term down to 273.07, below the other two bounds.
    FesteAreaWerte langsam(300.0, FesteAreaWerte::kdG);
    langsam.dMaxTempo = 200.0;
    // The expected radius is the smallest of the three bounds. For the default area it is min(300,
    // 350.54, 409.60) = 300.
    const Fall faelle[] = {
        // Both terms above 300 (350.54 and 409.60).
        {gStandard, 300.0},
        // The square-root term is the smallest.
        {FesteAreaWerte(100.0, FesteAreaWerte::kdG), 116.84747893443544},
        // The speed-limit term is the smallest.
        {langsam, 273.0666666666667},
    };
    for (const Fall& f : faelle)
    {
        // A fresh registry for each case, cleared at the end of the loop body.
        CXDefAreaGrv registry;
        registry.ErzeugeStandardTypen(katalog, f.area);
        const CXDefAreaGrv* sonne = registry.Finde(CXString("GRAVITATOR.YSONNE"));
        ASSERT_NE(sonne, nullptr);
        EXPECT_NEAR(sonne->dRadius, f.radius, 1e-9);
        EXPECT_EQ(sonne->dGamma, katalog.dDichteGravitator);
        registry.LoescheAlle();
    }
}

TEST(CXDefAreaGrvTest, TypesKeepTheDensitiesOfTheirCreation)
{
    FesteAreaWerte area;
    // The catalogue holds the address of area, so reassigning area and then calling
    // BerechneKonstanten gives the catalogue new densities.
    CXElemente katalog(&area);
    CXDefAreaGrv registry;
    registry.ErzeugeStandardTypen(katalog, area);
    const double asteroid = katalog.dDichteAsteroid;
    area = FesteAreaWerte(100.0, FesteAreaWerte::kdG);
    katalog.BerechneKonstanten();
    ASSERT_NE(katalog.dDichteAsteroid, asteroid);
    // The definition kept the density value it was given at creation. Recomputing the catalogue
    // does not reach back into definitions that already exist.
    EXPECT_EQ(registry.Finde(CXString("ASTEROID.TYP015"))->dGamma, asteroid);
    registry.LoescheAlle();
}

TEST(CXDefAreaGrvTest, RecordLayout)
{
    CXDefAreaGrv d;
    // Every field gets a distinct value, so the position of each field in the record can be read
    // from the expected bytes.
    d.SetzeTyp(2);
    d.SetzeEbene(400);
    d.SetzeLayer(1201);
    d.SetzeSpurLaenge(10);
    d.SetzeSpurIntervall(100);
    d.SetzeDrehung(0.5);
    d.SetzeRadius(60.0);
    d.SetzeDichte(705000.0);
    d.SetzeTrefferEffekt(2.0);
    d.SetzeName(CXString("GRAVITATOR.BS_SONNE"));
    d.SetzeBild(CXString("Sonne0"));
    d.SetzeInfo1(CXString("YphSonne"));
    d.SetzeInfo2(CXString("YphSolSystem"));
    CXMemoryS ms;
    d.Schreibe(ms);

    CXMemoryS soll;
    // Expected order of the record: typ, ebene and layer, then ecken and modregen still at -1,
    // then track length and interval as 32-bit ints. After these come spin, radius, density, hit
    // effect and dZustand (default 1.0) as doubles, then the four strings.
    for (std::int32_t v : {2, 400, 1201, -1, -1, 10, 100})
        soll.PutInt(v);
    for (double v : {0.5, 60.0, 705000.0, 2.0, 1.0})
        soll.PutDouble(v);
    const std::string texte = Str("GRAVITATOR.BS_SONNE") + Str("Sonne0") + Str("YphSonne") + Str("YphSolSystem");
    // No attachment, no registered definitions.
    EXPECT_EQ(ms.Bytes(), soll.Bytes() + texte + Int(0) + Int(0));
}

TEST_F(CXDefAreaGrvStandardTypenTest, RecordRoundTripRebuildsTheMap)
{
    CXMemoryS ms;
    // Writes the registry's own record, followed by its 58 registered definitions.
    registry.Schreibe(ms);

    CXDefAreaGrv gelesen;
    CXMemoryL ml(ms.Bytes());
    // Reading consumes exactly the bytes that were written, with no failure and nothing left over.
    gelesen.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    EXPECT_EQ(ml.BytesLeft(), 0);
    ASSERT_EQ(gelesen.Anzahl(), 58);
    for (int i = 0; i < 58; ++i)
    {
        const CXDefAreaGrv* a = registry.lstDefinitionen[i];
        const CXDefAreaGrv* b = gelesen.lstDefinitionen[i];
        // Finde on the read registry returns the read object, so the name map is rebuilt while
        // reading and is not copied from the source.
        EXPECT_EQ(gelesen.Finde(a->sName), b);
        EXPECT_EQ(a->lTyp, b->lTyp);
        EXPECT_EQ(a->lLayer, b->lLayer);
        EXPECT_EQ(a->dRadius, b->dRadius);
        EXPECT_EQ(a->dGamma, b->dGamma);
        EXPECT_EQ(a->dDrehDx, b->dDrehDx);
        EXPECT_EQ(a->lGeoWoherZeit, b->lGeoWoherZeit);
        EXPECT_EQ(a->sBild, b->sBild);
        EXPECT_EQ(a->sInfo1, b->sInfo1);
        EXPECT_EQ(a->sInfo2, b->sInfo2);
    }
    // The registry's own fields are read back too.
    EXPECT_EQ(gelesen.sName, "DEFGRV0");
    // The read registry owns the 58 definitions it created and deletes them here.
    gelesen.LoescheAlle();
}

TEST(CXDefAreaGrvTest, DamagedRecordsStopTheReading)
{
    // A default record is written once only to supply a valid head for the damaged streams below.
    CXDefAreaGrv kopf;
    CXMemoryS kopfBytes;
    kopf.Schreibe(kopfBytes);
    // The head of a record: everything before the attachment flag.
    const std::string ohneListe = kopfBytes.Bytes().substr(0, kopfBytes.Bytes().size() - 8);

    struct Fall
    {
        const char* was;
        std::string bytes;
    };
    // Each repetition is a head, no attachment, a count of 1 and a CXDefAreaGrv tag, which opens
    // one more nested definition. The chain goes 5000 levels deep.
    std::string tief;
    for (int i = 0; i < 5000; ++i)
        tief += ohneListe + Int(0) + Int(1) + Int(1) + Str("CXDefAreaGrv");
    // Each case breaks the stream in a different place. They are a count of a million with no
    // bytes behind it, an unknown class tag, the tag of a class that is not a definition, an
    // attachment flag followed by an unknown tag, nesting 5000 deep, and a record cut off after 30
    // bytes.
    const Fall faelle[] = {
        {"count beyond the bytes", ohneListe + Int(0) + Int(1000000)},
        {"unknown tag", ohneListe + Int(0) + Int(1) + Int(1) + Str("CXUnbekannt") + std::string(200, '\0')},
        {"not a definition", ohneListe + Int(0) + Int(1) + Int(1) + Str("CXString") + Str("x")},
        {"unknown attachment", ohneListe + Int(1) + Str("CXUnbekannt") + Int(0)},
        {"nested too deep", tief},
        {"cut short", kopfBytes.Bytes().substr(0, 30)},
    };
    for (const Fall& f : faelle)
    {
        CXDefAreaGrv gelesen;
        CXMemoryL ml(f.bytes);
        gelesen.Lies(ml);
        // In every case the reader marks the stream failed and keeps no partial definitions and no
        // attachment.
        EXPECT_TRUE(ml.Failed()) << f.was;
        EXPECT_EQ(gelesen.Anzahl(), 0) << f.was;
        EXPECT_EQ(gelesen.pAnhang, nullptr) << f.was;
    }
}

TEST(CXDefAreaGrvTest, ReadDefinitionsAreAddedAfterThoseRegistered)
{
    CXDefAreaGrv quelle;
    auto* a = new CXDefAreaGrv();
    a->SetzeName(CXString("A"));
    a->SetzeRadius(5.0);
    quelle.Registriere(a);
    CXMemoryS ms;
    quelle.Schreibe(ms);

    CXDefAreaGrv ziel;
    auto* frueher = new CXDefAreaGrv();
    frueher->SetzeName(CXString("A"));
    // The target already holds a definition named "A" before reading.
    ziel.Registriere(frueher);
    CXMemoryL ml(ms.Bytes());
    ziel.Lies(ml);
    EXPECT_FALSE(ml.Failed());
    // Reading appends the read definition behind the one already registered, so the list grows to
    // 2.
    ASSERT_EQ(ziel.Anzahl(), 2);
    EXPECT_EQ(ziel.lstDefinitionen[0], frueher);
    EXPECT_EQ(ziel.lstDefinitionen[1]->dRadius, 5.0);
    // The earlier registration keeps the key.
    EXPECT_EQ(ziel.Finde(CXString("A")), frueher);
    quelle.LoescheAlle();
    ziel.LoescheAlle();
}

} // namespace
