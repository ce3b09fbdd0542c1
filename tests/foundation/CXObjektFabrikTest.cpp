/*
 * Exercises the factory behind CXObjekt::CreateByName. A known name yields a fresh object of that
 * class in its default state, with sKlassenName set to the name; anything but an exact match of
 * the whole string yields null. Objects written with SchreibeObjekt and read back with LiesObjekt
 * through a CXMemoryL come back as the same class and rewrite to identical bytes. Tables passed to
 * RegistriereKlassen join the lookup and stay in it for later calls, and a name that is already
 * known keeps the creator it was first given. The caller owns every created object; here each is
 * freed by unique_ptr or delete.
 */
#include "foundation/CXObjekt.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXMapStringToPtr.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/CXYpPkListe.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Each name must give a non-null object carrying that name as its tag. The tag alone cannot prove
// the class, so the dynamic_casts below also check that the object really is of the named class
// and starts empty.
TEST(CXObjektFabrikTest, KnownNamesGiveObjectsTaggedWithThatName)
{
    for (const char* name : {"CXString", "CXMapStringToString", "CXPkt", "CXPunkt"})
    {
        std::unique_ptr<CXObjekt> obj(CXObjekt::CreateByName(name));
        ASSERT_NE(obj, nullptr) << name;
        EXPECT_EQ(obj->sKlassenName, name);
    }
    std::unique_ptr<CXObjekt> s(CXObjekt::CreateByName("CXString"));
    auto* str = dynamic_cast<CXString*>(s.get());
    ASSERT_NE(str, nullptr);
    EXPECT_TRUE(str->IsEmpty());
    std::unique_ptr<CXObjekt> m(CXObjekt::CreateByName("CXMapStringToString"));
    auto* map = dynamic_cast<CXMapStringToString*>(m.get());
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->IsEmpty());

    // A created point holds the default values: its record equals that of a
    // default-constructed one.
    std::unique_ptr<CXObjekt> p(CXObjekt::CreateByName("CXPunkt"));
    ASSERT_NE(dynamic_cast<CXPunkt*>(p.get()), nullptr);
    // The default-constructed point serves as the reference; its Schreibe output is what a
    // factory-made CXPunkt must reproduce byte for byte.
    CXPunkt standard;
    CXMemoryS erwartet, erhalten;
    standard.Schreibe(erwartet);
    p->Schreibe(erhalten);
    EXPECT_EQ(erhalten.Bytes(), erwartet.Bytes());
    std::unique_ptr<CXObjekt> k(CXObjekt::CreateByName("CXPkt"));
    // CXPunkt derives from CXPkt, so this cast is null only when the factory built a plain CXPkt
    // for "CXPkt" rather than the derived class.
    EXPECT_EQ(dynamic_cast<CXPunkt*>(k.get()), nullptr) << "a CXPkt, not a CXPunkt";
}

TEST(CXObjektFabrikTest, NamesMustMatchWholeAndExactly)
{
    // Covers other case, prefixes, suffixes, leading and trailing blanks and the empty string.
    // CXMapStringToPtr and CXObjekt are real classes whose names are not entries of the table, so
    // they give null too.
    for (const char* name : {"", "cxstring", "CXSTRING", "CXStr", "CXString ", " CXString", "CXStringX",
                             "CXMapStringToPtr", "CXObjekt", "CXMapStringTo", "CXPk", "cxpunkt", "CXPunkte"})
        EXPECT_EQ(CXObjekt::CreateByName(name), nullptr) << '"' << name << '"';
    // Nine characters with a NUL after "CXString": the lookup must compare the whole std::string
    // length, because matching only the text before the NUL would find CXString.
    EXPECT_EQ(CXObjekt::CreateByName(std::string("CXString\0", 9)), nullptr);
}

// The single entry gives the map's record content beyond that of an empty map, so a rewrite equal
// to the first record shows that both the entry and the tag survived the trip.
TEST(CXObjektFabrikTest, ObjectWrittenAndReadBackKeepsItsClass)
{
    CXMapStringToString quelle;
    quelle.SetAt("k", "v");
    CXMemoryS ms;
    SchreibeObjekt(ms, &quelle);
    CXMemoryL ml(ms.Bytes());
    CXObjekt* gelesen = nullptr;
    // LiesObjekt allocates the object named by the record's tag and hands it to the caller; it is
    // deleted at the end of the test.
    LiesObjekt(ml, gelesen);
    ASSERT_NE(gelesen, nullptr);
    EXPECT_EQ(gelesen->sKlassenName, quelle.sKlassenName);
    CXMemoryS zurueck;
    SchreibeObjekt(zurueck, gelesen);
    EXPECT_EQ(zurueck.Bytes(), ms.Bytes());
    delete gelesen;
}

// Every class the factory knows so far. Each must come back tagged with the
// name it was made from, and a default object written as an owned object must
// read back as the same class with the same bytes.
const char* const gBekannt[] = {
    "CXString",
    "CXMapStringToString",
    "CXPkt",
    "CXPunkt",
    "CXPkListe",
    "CXZeit",
    "CXYpPkListe",
    "CXInfo",
    "CXKmmnd",
    "CXKmmnds",
    "CXwKmmnd",
    "CXwKmmnds",
    "CXaKmmnd",
    "CXaKmmnds",
    "CXLvlFtg",
    "CXLevelFertig",
    "CXYphorinObj",
    "CXYphorinAreaObj",
    "CXMobGeo",
    "CXMobile",
    "CXAreaKug",
    "CXAreaKugEigen",
    "CXAreaGrv",
    "CXAreaGrvForm",
    "CXAreaGrvEigen",
    "CXAreaGrvMtrie",
    "CXLandung",
    "CXKoppl",
    "CXAreaBoj",
    "CXKoppelung",
    "CXMobGravImp",
    "CXLevelDialog",
    "CXLevelDialogs",
    "CXOrdnerOptionen",
    "CXOrdner",
    "CXOrdnerListe",
    "CXSatzListe",
    "CXSatz",
    "CXAuszug",
    "CXDialog",
    "CXDialogFenster",
    "CXDialogHinweis",
    "CXDialogSchalter",
    "CXDialogFrage",
    "CXDialogLernen",
    "CXDialogOk",
    "CXDialogWenn",
    "CXEingaben",
    "CXEgbEstObjDtn",
    "CXEgbGravFeld",
    "CXEgbKrrObjDtn",
    "CXEgbMachAreaGravi",
    "CXEgbMachAreaMobil",
    "CXDialogVerw",
    "CXAreaMbl",
    "CXAreaMblKraftWerk",
    "CXAreaMblTank",
    "CXAreaMblAkku",
    "CXAreaMblTreibWerk",
    "CXAreaMblHulle",
    "CXAreaMblEigen",
    "CXSpielPhysik",
    "CXNaheObjekte",
    "CXFlgbahn",
    "CXGrvFlugbahn",
    "CXXploCo",
    "CXAnimCo",
    "CXAnimCoKugExplo",
    "CXAnimCoKugExploFI",
    "CXAnimCoKugExploFE",
    "CXAnimCoKugTrfrMbl",
    "CXAnimCoKugTrfrGrv",
    "CXKmmndAddAreaGrv",
    "CXKmmndNeueDatenGrv",
    "CXKmmndNeueForm1Grv",
    "CXKmmndNeueForm2Grv",
    "CXKmmndPosVekOriGrv",
    "CXKmmndZerstorungGrv",
    "CXKmmndKometenSchweif",
    "CXKmmndFusionGrv",
    "CXKmmndImplosionGrv",
    "CXKmmndExplosionGrv",
    "CXKmmndExodusGrv",
    "CXKmmndZustandGrv",
    "CXKmmndZustandNeuGrv",
    "CXKmmndGravEnergieGrv",
    "CXKmmndKollisionGrv",
    "CXKmmndTemperaturGrv",
    "CXKmmndSetTypusGrv",
    "CXKmmndCheckRelativGrv",
    "CXKmmndRegenGrv",
    "CXKmmndInRocheGrenzeGrv",
    "CXKmmndKometenSchweifGrv",
    "CXKmmndAddKKugel",
    "CXKmmndExodusKug",
    "CXKmmndExplosionXa",
    "CXKmmndExplosionXb",
    "CXKmmndStossEnergie",
    "CXKmmndStossExplosion",
    "CXKmmndKugelEinschlagMbl",
    "CXKmmndKugelEinschlagGrv",
    "CXKmmndMarken",
    "CXKmmndZentrumAktiv",
    "CXKmmndVaria",
    "CXKmmndPause",
    "CXKmmndBefehl",
    "CXKmmndSpielEnde",
    "CXKmmndSpielPause",
    "CXYphorinFeld",
    "CXYphorinSpielFeld",
    "CXYphorinArea",
    "CXElem",
    "CXElemente",
    "CXDefAreaGrv",
    "CXDefAreaMbl",
    "CXAreaMblAbteilungen",
    "CXSilo",
    "CXZustand",
    "CXAreaMblWaffen",
    "CXWaffeKK",
    "CXMark",
    "CXMarks",
    "CXYpPkDepot",
    "CXYpGeoSpr",
    "CXYpGeoSys",
    "CXPeilMess",
    "CXPeilMessung",
    "CXSpieler",
    "CXLeitLinie",
    "CXGravFeld",
    "CXGravDrk",
    "CXGravHli",
    "CXAufgaben",
    "CXAfgb",
    "CXAfgb_TestAuf",
    "CXAfgb_VonVorne",
    "CXAfgb_Marke",
    "CXAfgb_LevelFertig",
    "CXAfgb_GehZu",
    "CXAfgb_GehZuWenn",
    "CXAfgb_Wiederhole_B",
    "CXAfgb_Wiederhole_E",
    "CXAfgb_SolangeBis_B",
    "CXAfgb_SolangeBis_E",
    "CXAfgb_Warten",
    "CXAfgb_Befehl",
    "CXAfgb_Exodus",
    "CXAfgb_Exodusion",
    "CXAfgb_Zerstorung",
    "CXAfgb_WartenAufAkkuVoll",
    "CXAfgb_WartenAufAkkuHalb",
    "CXAfgb_WartenAufTreibWerkTankVoll",
    "CXAfgb_WartenAufTreibWerkTankHalb",
    "CXAfgb_WartenAufKraftWerkTankVoll",
    "CXAfgb_WartenAufKraftWerkTankHalb",
    "CXAfgb_WartenAufKollision",
    "CXAfgb_WartenAufImA1Radar",
    "CXAfgb_WartenAufAusserhalb",
    "CXAfgb_WartenAufInnerhalb",
    "CXAfgb_WartenAufObjekteInnerhalb",
    "CXAfgb_WartenAufKeineObjekteInnerhalb",
    "CXAfgb_WartenAufObjekteAusserhalb",
    "CXAfgb_WartenAufKKugTreffer",
    "CXAfgb_Dreh",
    "CXAfgb_BremsAuf",
    "CXAfgb_Feuer",
    "CXAfgb_TreibWerk",
    "CXAfgb_KraftWerk",
    "CXAfgb_WartenAufFeind",
    "CXAfgb_RaketeAngriffAuf",
    "CXAfgb_AnweisungAnMbl_PosVekRi",
    "CXAfgb_GehZumZiel",
    "CXAfgb_JagerAngriffMitKanonenAuf",
    "CXAfgb_JagerAngriffMitRaketeAuf",
    "CXAfgb_AusweichManover",
    "CXAfgb_GehInUmlaufBahn",
    "CXAfgb_KtrlUmlaufBahn",
    "CXAfgb_TreibWerkUnfall",
    "CXAfgb_TreibWerkTankUnfall",
    "CXAfgb_KraftWerkUnfall",
    "CXAfgb_KraftWerkTankUnfall",
    "CXAfgb_AkkuUnfall",
    "CXAfgb_WaffenUnfall",
    "CXAfgb_HulleUnfall",
    "CXAfgb_ZielKreis",
    "CXAfgb_ZielKreisFertig",
    "CXAfgb_Umkreisung",
    "CXAfgb_MachKrach",
    "CXAfgb_Explosion",
    "CXAfgb_ObjekteStoppenAuf",
    "CXAfgb_ObjekteTeleport",
    "CXAfgb_MarkObjekt",
    "CXAfgb_LeitLinie",
    "CXAfgb_Bonus",
    "CXAfgb_WartenAufKeineMunitionMehr",
    "CXUbsFenster",
    "CXAuswahl",
    "CXReiseDiag",
    "CXAfgb_WartenAufTastenKlick",
    "CXAfgb_WartenAufBefehl",
    "CXAfgb_WartenAufMarkierung",
    "CXAfgb_DialogStarten",
    "CXAfgb_WartenAufHandelMit",
    "CXAfgb_WartenAufMachAktiv",
    "CXAfgb_WartenAufMblZumBetanken",
    "CXKmmndAufgabeHandelMit",
};

// Each listed name is created, written as an owned object and read back. The reader must not fail
// and must end exactly at the end of the record. The read object must carry the same tag, and
// writing it again must give the very same bytes, which also covers fields the tag check cannot
// see.
TEST(CXObjektFabrikTest, EveryEntryKeepsItsClassThroughAnArchive)
{
    for (const char* name : gBekannt)
    {
        // SCOPED_TRACE attaches the current name to every failure in this pass, so a failing class
        // can be told apart among many.
        SCOPED_TRACE(name);
        std::unique_ptr<CXObjekt> obj(CXObjekt::CreateByName(name));
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->sKlassenName, name);

        CXMemoryS ms;
        SchreibeObjekt(ms, obj.get());
        CXMemoryL ml(ms.Bytes());
        CXObjekt* gelesen = nullptr;
        LiesObjekt(ml, gelesen);
        // halter takes ownership at once, so the ASSERT below that leaves the test early still
        // frees the read object.
        std::unique_ptr<CXObjekt> halter(gelesen);
        // Together these show the reader consumed exactly the written record, running neither
        // short nor leaving trailing bytes.
        EXPECT_FALSE(ml.Failed());
        EXPECT_EQ(ml.BytesLeft(), 0);
        ASSERT_NE(gelesen, nullptr);
        EXPECT_EQ(gelesen->sKlassenName, name);
        CXMemoryS zurueck;
        SchreibeObjekt(zurueck, gelesen);
        EXPECT_EQ(zurueck.Bytes(), ms.Bytes());
    }
}

// A CXYpPkListe made by the factory has no screen list yet; its pointer starts null.
TEST(CXObjektFabrikTest, ScreenPointListIsMadeWithoutItsScreenList)
{
    std::unique_ptr<CXObjekt> obj(CXObjekt::CreateByName("CXYpPkListe"));
    auto* liste = dynamic_cast<CXYpPkListe*>(obj.get());
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(liste->pBildschirmListe, nullptr);
}

// Counts the calls to ZaehlendeZeichenkette, so the test can see that a lookup ran that creator
// and which registered line won.
int gErzeugt = 0;

// Creator for a table line: each call counts itself and returns a new CXString holding "gezaehlt",
// owned by the caller.
CXObjekt* ZaehlendeZeichenkette()
{
    ++gErzeugt;
    return new CXString("gezaehlt");
}

TEST(CXObjektFabrikTabelleTest, RegisteredTableLinesAreFoundByTheirExactName)
{
    // The probe name is checked as unknown first, so the success later can only come from the
    // registration below.
    EXPECT_EQ(CXObjekt::CreateByName("YpFabrikProbe"), nullptr) << "unknown before its table is registered";
    // Each line pairs a name with a creator; CXObjekt::Neu<CXPunkt> serves as a ready-made
    // creator. A line with a null name or a null creator is not registered.
    const CXObjekt::KlassenEintrag tabelle[] = {
        {"YpFabrikProbe", ZaehlendeZeichenkette},
        {"YpFabrikPunkt", CXObjekt::Neu<CXPunkt>},
        {nullptr, ZaehlendeZeichenkette}, // incomplete lines are left out
        {"YpFabrikLeer", nullptr},
    };
    CXObjekt::RegistriereKlassen(tabelle);
    // Cleared after registering, so the count reflects only the lookups below.
    gErzeugt = 0;
    std::unique_ptr<CXObjekt> probe(CXObjekt::CreateByName("YpFabrikProbe"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(gErzeugt, 1);
    // The returned object is the CXString from the counting creator, so its text must be
    // "gezaehlt".
    EXPECT_EQ(dynamic_cast<CXString*>(probe.get())->Std(), "gezaehlt");
    std::unique_ptr<CXObjekt> punkt(CXObjekt::CreateByName("YpFabrikPunkt"));
    EXPECT_NE(dynamic_cast<CXPunkt*>(punkt.get()), nullptr);
    // Its line had a null creator, so the name stays unknown.
    EXPECT_EQ(CXObjekt::CreateByName("YpFabrikLeer"), nullptr);
    // Registered names match only exactly, as table entries do: other case and a shorter prefix
    // both fail.
    EXPECT_EQ(CXObjekt::CreateByName("ypfabrikprobe"), nullptr);
    EXPECT_EQ(CXObjekt::CreateByName("YpFabrikProb"), nullptr);

    // A name registered again keeps its first line.
    const CXObjekt::KlassenEintrag zweite[] = {{"YpFabrikProbe", CXObjekt::Neu<CXPunkt>}};
    // Registers the same name again, this time with a creator for CXPunkt.
    CXObjekt::RegistriereKlassen(zweite);
    std::unique_ptr<CXObjekt> wieder(CXObjekt::CreateByName("YpFabrikProbe"));
    // Still a CXString, and the counter rose from 1 to 2: the lookup ran the first creator again,
    // not the second one.
    EXPECT_NE(dynamic_cast<CXString*>(wieder.get()), nullptr);
    EXPECT_EQ(gErzeugt, 2);
}

} // namespace
