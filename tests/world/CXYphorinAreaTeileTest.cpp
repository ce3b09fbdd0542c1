// The play area's own parts: the physics formula object, the element
// catalogue, the object store with its registries and the explosion
// controller, through a rebuild and the archive record.

#include "world/field/CXYphorinArea.h"

#include "definitions/CXDefAreaGrv.h"
#include "definitions/CXDefAreaMbl.h"
#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "graphics/CXSfmlWindow.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXKoppelung.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ui/CXEingaben.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

namespace
{

// Fixture building a full world on a 1000 x 800 window; SetUp takes the world's active field as
// the area, and its fatal assertion skips the test body when that field is not a CXYphorinArea.
struct CXYphorinAreaTeileTest : ::testing::Test
{
    // Destroyed with the fixture after each test, so every test starts from a newly built world.
    std::unique_ptr<CXYphorinWelt> welt;
    CXYphorinArea* area = nullptr;

    void SetUp() override
    {
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
        area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        ASSERT_NE(area, nullptr);
    }
};

// The parts exist once the world is built; the test checks their back links and that the getters
// hand out the stored pointers rather than new objects.
TEST_F(CXYphorinAreaTeileTest, AreaMakesItsPhysicsCatalogueAndStore)
{
    CXSpielPhysik* physik = area->GibPhysik();
    ASSERT_NE(physik, nullptr);
    // GibPhysik must return the very pointer held in pPhysik, and the physics takes G and the
    // second constant over from the area unchanged.
    EXPECT_EQ(physik, area->pPhysik);
    EXPECT_EQ(physik->pArea, area);
    EXPECT_EQ(physik->dGravKonstante, area->dG);
    EXPECT_EQ(physik->dKonstante2, area->dPhysikKonstante2);

    CXElemente* katalog = area->GibElemente();
    ASSERT_NE(katalog, nullptr);
    EXPECT_EQ(katalog->Anzahl(), 110);
    // The catalogue counts 110 elements and names the area as its owner.
    EXPECT_EQ(katalog->pBesitzer, area);

    CXYphorinAreaObj* obj = area->pObjekte;
    ASSERT_NE(obj, nullptr);
    // The store holds both definition registries and the marks; the gravitator registry must find
    // the sun entry by its full dotted name, and the mobile registry holds 43 definitions.
    ASSERT_NE(obj->GibDefGrv(), nullptr);
    EXPECT_NE(obj->GibDefGrv()->Finde(CXString("GRAVITATOR.BS_SONNE")), nullptr);
    ASSERT_NE(obj->GibDefMbl(), nullptr);
    EXPECT_EQ(obj->GibDefMbl()->pDefinitionen.size(), 43u);
    ASSERT_NE(obj->GibMarks(), nullptr);
}

TEST_F(CXYphorinAreaTeileTest, CatalogueReadsTheAreasValuesWhenItRecomputes)
{
    // The three getters return the area's fields as they are, with no conversion.
    EXPECT_EQ(area->LichtGeschwindigkeit(), area->dC);
    EXPECT_EQ(area->GravitationsKonstante(), area->dG);
    EXPECT_EQ(area->MaxGeschwindigkeit(), area->dMaxTempo);

    CXElemente* katalog = area->GibElemente();
    const double vorher = katalog->dDichteAsteroid;
    // Halving c from its default 300 to 150 must quarter the density, since (150 / 300)^2 = 1/4;
    // the catalogue picks up the new dC when BerechneKonstanten is called next.
    area->dC = 150.0;
    katalog->BerechneKonstanten();
    // The asteroid density goes with the square of c.
    EXPECT_NEAR(katalog->dDichteAsteroid, vorher / 4.0, vorher * 1e-12);
}

// Rebuilds the reference speed: mass = lowest density x 4/3 pi x 90^3, v = sqrt(2 G mass / 90).
// The four entries are v, v / 6, v and 3 v, each within a relative 1e-12 of v.
TEST_F(CXYphorinAreaTeileTest, ReferenceEscapeSpeedIsThatOfASphereOfRadius90AtTheLowestDensity)
{
    const double dMasse = area->GibElemente()->dDichteMin * 4.0 / 3.0 * std::numbers::pi * 90.0 * 90.0 * 90.0;
    const double v = std::sqrt(2.0 * area->dG * dMasse / 90.0);
    // With v at 0 every tolerance below would be 0 as well, so the reference must be positive for
    // the checks to mean anything.
    ASSERT_GT(v, 0.0);
    EXPECT_NEAR(area->dFluchtTempo[0], v, v * 1e-12);
    EXPECT_NEAR(area->dFluchtTempo[1], v / 6.0, v * 1e-12);
    EXPECT_NEAR(area->dFluchtTempo[2], v, v * 1e-12);
    EXPECT_NEAR(area->dFluchtTempo[3], 3.0 * v, v * 1e-12);
}

// SetzeZurueck refills the same objects in place: every part keeps its address, the registries
// come back to 58 gravitator and 43 mobile definitions, and pending pair events are dropped.
TEST_F(CXYphorinAreaTeileTest, RebuildKeepsEveryPart)
{
    CXSpielPhysik* physik = area->pPhysik;
    CXElemente* katalog = area->pElemente;
    CXYphorinAreaObj* obj = area->pObjekte;
    CXDefAreaGrv* grv = obj->GibDefGrv();
    CXDefAreaMbl* mbl = obj->GibDefMbl();
    // Leaves one pair event behind so the reset can be seen to clear lstPaarEreignisse.
    obj->MeldePaarEreignis(1u, 2u, 3);

    area->SetzeZurueck();
    EXPECT_EQ(area->pPhysik, physik);
    EXPECT_EQ(area->pElemente, katalog);
    EXPECT_EQ(katalog->Anzahl(), 110);
    ASSERT_EQ(area->pObjekte, obj);
    EXPECT_EQ(obj->GibDefGrv(), grv);
    EXPECT_EQ(grv->Anzahl(), 58);
    EXPECT_EQ(obj->GibDefMbl(), mbl);
    EXPECT_EQ(mbl->pDefinitionen.size(), 43u);
    EXPECT_NE(obj->GibMarks(), nullptr);
    EXPECT_TRUE(obj->lstPaarEreignisse.empty());

    // Asking for the parts again makes nothing new.
    area->ErzeugeTeile();
    EXPECT_EQ(area->pPhysik, physik);
    EXPECT_EQ(area->pElemente, katalog);
    EXPECT_EQ(area->pObjekte, obj);
}

// Writes the whole area, reads it into a worldless area and writes that again; the second record
// must match the first byte for byte.
TEST_F(CXYphorinAreaTeileTest, RecordCarriesPhysicsCatalogueAndStoreBackIntoANewArea)
{
    // Marker values in the physics and in element 3's stock, checked after reading.
    area->pPhysik->dV1X = 4.5;
    area->pElemente->HoleElement(3)->dBestand = 17.0;
    // Craft the opening scene could not place wait for the clean-up pass to
    // take them out; after it every body in the record is alive.
    area->pObjekte->AufraeumDurchgang(false, true);
    CXMemoryS aus;
    area->Schreibe(aus);

    CXYphorinArea gelesen;
    // A G unlike the source's shows whether the physics takes G from the record or from the area's
    // earlier value.
    gelesen.dG = 2.0 * area->dG;
    CXMemoryL ein(aus.Bytes());
    // Lies must consume the record exactly: no failure flag and no bytes left over.
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);

    ASSERT_NE(gelesen.pPhysik, nullptr);
    // Each part read back points to the new area, not to the one that was written.
    EXPECT_EQ(gelesen.pPhysik->pArea, &gelesen);
    EXPECT_EQ(gelesen.pPhysik->dV1X, 4.5);
    // G comes from the field record just read.
    EXPECT_EQ(gelesen.pPhysik->dGravKonstante, area->dG);
    ASSERT_NE(gelesen.pElemente, nullptr);
    EXPECT_EQ(gelesen.pElemente->pBesitzer, &gelesen);
    EXPECT_EQ(gelesen.pElemente->Anzahl(), 110);
    EXPECT_EQ(gelesen.pElemente->HoleElement(3)->dBestand, 17.0);
    ASSERT_NE(gelesen.pObjekte, nullptr);
    EXPECT_EQ(gelesen.pObjekte->pBesitzer, &gelesen);
    ASSERT_NE(gelesen.pObjekte->GibDefGrv(), nullptr);
    EXPECT_EQ(gelesen.pObjekte->GibDefGrv()->Anzahl(), 58);
    EXPECT_EQ(gelesen.pObjekte->GibDefGrv()->pBesitzer, gelesen.pObjekte);
    ASSERT_NE(gelesen.pObjekte->GibMarks(), nullptr);
    EXPECT_EQ(gelesen.pObjekte->GibMarks()->pRegister, gelesen.pObjekte);

    // Compound membership comes back with the re-linking the couplings pass
    // does after loading.
    for (CXAreaMbl* s : gelesen.pObjekte->lstMbl)
        if (s->pKoppelung != nullptr && s->pKoppelHerr == nullptr)
            s->pKoppelung->VerknuepfeNachLaden();
    // The same pass for the gravitators; only coupling heads, those without a pKoppelHerr, call
    // the re-link.
    for (CXAreaGrv* g : gelesen.pObjekte->lstGrv)
        if (g->pKoppelung != nullptr && g->pKoppelHerr == nullptr)
            g->pKoppelung->VerknuepfeNachLaden();

    CXMemoryS zurueck;
    gelesen.Schreibe(zurueck);
    // Any field that Lies leaves out, or that Schreibe writes differently after reading, makes
    // this equality fail.
    EXPECT_EQ(zurueck.Bytes(), aus.Bytes());
}

// The controller's entry sits just before the input handler in the area record, written as int32 0
// when absent; both layouts must read to their end.
TEST_F(CXYphorinAreaTeileTest, RecordCarriesTheExplosionControllerAndStillReadsOneWithout)
{
    CXXploCo* xplo = area->pXploCo;
    ASSERT_NE(xplo, nullptr);
    // The area's values with c = 300: 0.3, 0.9, 3.3, their differences and
    // the gaps to the speed limit.
    const double werte[9] = {0.3, 0.9, 3.3, 0.6, 3.0, 2.4, 299.9999997 - 3.3, 299.9999997 - 0.9, 299.9999997 - 0.3};
    // Pointers to the nine double members, in the order of werte, let one loop check each field
    // and name its index on failure.
    double CXXploCo::*const felder[9] = {&CXXploCo::dV1,    &CXXploCo::dV2,    &CXXploCo::dV3,
                                         &CXXploCo::dV2V1,  &CXXploCo::dV3V1,  &CXXploCo::dV3V2,
                                         &CXXploCo::dMaxV3, &CXXploCo::dMaxV2, &CXXploCo::dMaxV1};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(xplo->*felder[i], werte[i], 1e-9) << i;
    // Two values changed from the computed ones, so the read-back shows the record and not a
    // recomputation.
    xplo->dV2 = 1.25;
    xplo->dMaxV1 = 7.5;
    area->pObjekte->AufraeumDurchgang(false, true);
    CXMemoryS mit;
    area->Schreibe(mit);
    // The same area written before the controller was recorded: int32 0 in
    // its place, just before the input handler.
    area->pXploCo = nullptr;
    CXMemoryS ohne;
    area->Schreibe(ohne);
    area->pXploCo = xplo;

    // Each object written on its own gives the exact bytes expected inside the area record.
    CXMemoryS eintrag, eingaben;
    SchreibeObjekt(eintrag, xplo);
    SchreibeObjekt(eingaben, area->pEingaben);
    ASSERT_EQ(eintrag.Bytes().size(), 4u + 4u + 8u + 72u) << "flag, tag and nine doubles";
    const std::string& alt = ohne.Bytes();
    // The placeholder lies 4 bytes before the input handler's bytes at the record's end: for a
    // record of N bytes and a handler of M bytes it starts at N - M - 4.
    const std::size_t stelle = alt.size() - eingaben.Bytes().size() - 4;
    ASSERT_EQ(alt.substr(stelle, 4), std::string(4, '\0'));
    // The new record equals the old one with those 4 zero bytes replaced by the controller's
    // 88-byte entry.
    EXPECT_EQ(mit.Bytes(), alt.substr(0, stelle) + eintrag.Bytes() + eingaben.Bytes());

    CXYphorinArea gelesen;
    CXMemoryL ein(mit.Bytes());
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(ein.BytesLeft(), 0);
    ASSERT_NE(gelesen.pXploCo, nullptr);
    // The read controller is a new object of its class, owned by the new area, with all nine
    // fields equal to the written ones.
    EXPECT_EQ(gelesen.pXploCo->sKlassenName, "CXXploCo");
    EXPECT_EQ(gelesen.pXploCo->pBesitzer, &gelesen);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(gelesen.pXploCo->*felder[i], xplo->*felder[i]) << i;
    ASSERT_NE(gelesen.pEingaben, nullptr) << "the input handler after it is read as well";

    // An old record reads to its end and leaves the area without a
    // controller, or with the one it had.
    CXYphorinArea altGelesen;
    CXMemoryL altEin(alt);
    altGelesen.Lies(altEin);
    EXPECT_FALSE(altEin.Failed());
    EXPECT_EQ(altEin.BytesLeft(), 0);
    EXPECT_EQ(altGelesen.pXploCo, nullptr);
    EXPECT_NE(altGelesen.pEingaben, nullptr);
    // Reading an old record into an area that already has a controller keeps that same object and
    // its values.
    CXYphorinArea behaelt;
    auto* eigener = new CXXploCo();
    eigener->dV2 = 1.25;
    behaelt.pXploCo = eigener;
    CXMemoryL nochmal(alt);
    behaelt.Lies(nochmal);
    EXPECT_FALSE(nochmal.Failed());
    EXPECT_EQ(behaelt.pXploCo, eigener);
    EXPECT_EQ(eigener->dV2, 1.25);
}

// Each new ship's engine takes its overload flag from the world's switch and value.
TEST_F(CXYphorinAreaTeileTest, NewEnginesTakeTheWorldsOverloadSwitch)
{
    struct Fall
    {
        std::uint8_t schalter, wert, ueberlast;
    };
    // Rows are switch, value, expected: switch 0 gives 1 for both values, switch 2 gives 1 for
    // value 0, and switch 1 passes the value through.
    const Fall faelle[] = {{0, 0, 1}, {0, 1, 1}, {2, 0, 1}, {1, 0, 0}, {1, 1, 1}};
    int n = 0;
    for (const Fall& f : faelle)
    {
        welt->bUeberlastSchalter = f.schalter;
        welt->bUeberlastWert = f.wert;
        // n numbers the ships: Pinasse1 at (100, 300) up to Pinasse5 at (500, 300), each under its
        // own name.
        const CXString name("Pinasse" + std::to_string(++n));
        CXAreaMbl* s =
            area->pObjekte->ErzeugeMbl(1, CXString("PINASSE"), name, false, CXPunkt(100.0 * n, 300.0), 0.0, 0.0, 0);
        ASSERT_NE(s, nullptr);
        ASSERT_NE(s->pTreibWerk, nullptr);
        EXPECT_EQ(s->pTreibWerk->bUeberlast, f.ueberlast) << int(f.schalter) << "/" << int(f.wert);
    }
}

// A default-built area has no world, and ErzeugeTeile then leaves all three parts null.
TEST(CXYphorinAreaTeileOhneWeltTest, AreaWithoutAWorldMakesNoParts)
{
    CXYphorinArea area;
    area.ErzeugeTeile();
    EXPECT_EQ(area.pPhysik, nullptr);
    EXPECT_EQ(area.pElemente, nullptr);
    EXPECT_EQ(area.pObjekte, nullptr);
}

} // namespace
