// Markings of a body and the registry's defaults: defaults, archive record,
// switches, lengths, property codes, copying the defaults, marking with the
// limit, the Z-mark and handing the defaults over.

#include "navigation/CXMark.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "navigation/CXKmmndMarken.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSys.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXMobGeo.h"
#include "sound/CXKlangEintrag.h"
#include "sound/CXYpKrach.h"
#include "support/KlangDateien.h"
#include "support/TempOrdner.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <SFML/Audio/Sound.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace
{

// The bytes Schreibe produces, used to compare whole records at once.
std::string Record(CXMark& m)
{
    CXMemoryS s;
    m.Schreibe(s);
    return s.Bytes();
}

// Little-endian 4-byte encoding of a two's-complement int32, for example -7 gives F9 FF FF FF.
std::string I32(std::int32_t v)
{
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
    return b;
}

// The world's services with a ticker and a sound set only.
class Dienste : public CXAreaDienste
{
public:
    // Stub services: no random source or drawing, a fixed tick of 0, never paused, and only the
    // sound set and ticker that the fixture plugs in.
    CXZufall* GibZufall() const override { return nullptr; }
    CXZeichnen* GibZeichnen() const override { return nullptr; }
    CXKrachVrw* GibKrach() const override { return pKrach; }
    CXInfo* GibInfo() const override { return pInfo; }
    // Every lookup returns its default text, so the German warning can be compared literally.
    CXString Text(const CXString&, const CXString& sVorgabe) const override { return sVorgabe; }
    std::uint32_t GibWeltTakt() const override { return 0; }
    bool IstPausiert() const override { return false; }

    CXKrachVrw* pKrach = nullptr;
    CXInfo* pInfo = nullptr;
};

// Collects the text of every ticker line.
std::vector<std::string> Meldungen(const CXInfo& info)
{
    std::vector<std::string> v;
    for (const CXInfo::Zeile& z : info.GibZeilen(0.0, 0.0, false))
        v.push_back(z.sText.Std());
    return v;
}

TEST(CXMarkTest, FreshMarkingsHaveOnlyTrailDataAndTheExtraSwitchOn)
{
    CXMark m;
    EXPECT_EQ(m.sKlassenName, "CXMark");
    EXPECT_EQ(m.pKoerper, nullptr);
    std::string bytes(23, '\0');
    bytes[16] = 1; // bSpurDaten
    bytes[22] = 1; // bZusatzSchalter
    // After the 23 flag bytes come seven int32 values: limit 30, trail length 1000, interval 8,
    // mode 1, relative orbit length 25, orbit points 50 and target mode 0.
    EXPECT_EQ(Record(m), bytes + I32(30) + I32(1000) + I32(8) + I32(1) + I32(25) + I32(50) + I32(0));

    CXMarks d;
    EXPECT_EQ(d.sKlassenName, "CXMarks");
    EXPECT_EQ(d.pRegister, nullptr);
    // The registry's defaults start with exactly the same record as plain markings.
    EXPECT_EQ(Record(d), Record(m));
}

TEST(CXMarkTest, RecordWritesTheBytesInFieldOrderThenTheLimitFirst)
{
    CXMark m;
    std::uint8_t* felder[] = {
        &m.bMarkiert,     &m.bEMark,       &m.bZMark,           &m.bHervorgehoben,     &m.bAnzeige1,
        &m.bAnzeige2,     &m.bAnzeige3,    &m.bAnzeige4,        &m.bAnzeige5,          &m.bAnzeigen,
        &m.bSpur,         &m.bSpurArt1,    &m.bSpurArt2,        &m.bSpurArt3,          &m.bSpurArt4,
        &m.bGravRinge,    &m.bSpurDaten,   &m.bSystemerkennung, &m.bSystemerkennungAn, &m.bApsidenAchse,
        &m.bJahreszeiten, &m.bBahnEllipse, &m.bZusatzSchalter};
    std::string erwartet;
    for (int i = 0; i < 23; ++i)
    {
        *felder[i] = static_cast<std::uint8_t>(40 + i);
        // Each flag gets its own value 40+i, so any swap of two bytes would show in the record.
        erwartet += static_cast<char>(40 + i);
    }
    m.lSpurLaenge = 101;
    m.lSpurIntervall = 102;
    m.lSpurModus = 103;
    m.lRelativBahnLaenge = 104;
    m.lBahnPunkte = 105;
    m.lZielModus = 3;
    m.lMaxMarkierungen = -7;
    // The limit is written first even though it is set last, and the other six values follow in
    // field order.
    erwartet += I32(-7) + I32(101) + I32(102) + I32(103) + I32(104) + I32(105) + I32(3);
    ASSERT_EQ(Record(m), erwartet);

    CXMemoryL l(erwartet);
    CXMark gelesen;
    gelesen.Lies(l);
    EXPECT_FALSE(l.Failed());
    EXPECT_EQ(l.BytesLeft(), 0);
    // Reading back consumes exactly the record, and writing again reproduces it.
    EXPECT_EQ(Record(gelesen), erwartet);
}

TEST(CXMarkTest, LengthsMoveInStepsOfFiveAndStopAtTheirLimits)
{
    CXMark m;
    // The trail length moves in steps of 5 within 10 to 10000. A step past either end is clamped
    // to the end, so 9998 becomes 10000 and 12 becomes 10, not 7.
    m.lSpurLaenge = 9998;
    m.VerlaengereSpur();
    EXPECT_EQ(m.lSpurLaenge, 10000);
    m.VerlaengereSpur();
    EXPECT_EQ(m.lSpurLaenge, 10000);
    m.lSpurLaenge = 12;
    m.VerkuerzeSpur();
    EXPECT_EQ(m.lSpurLaenge, 10);
    m.VerkuerzeSpur();
    EXPECT_EQ(m.lSpurLaenge, 10);
    m.lSpurLaenge = 1000;
    m.VerlaengereSpur();
    EXPECT_EQ(m.lSpurLaenge, 1005);

    // Orbit points move in steps of 5 within 5 to 500, with the same clamping.
    m.lBahnPunkte = 497;
    m.ErhoeheBahnPunkte();
    EXPECT_EQ(m.lBahnPunkte, 500);
    m.ErhoeheBahnPunkte();
    EXPECT_EQ(m.lBahnPunkte, 500);
    m.lBahnPunkte = 8;
    m.VerringereBahnPunkte();
    EXPECT_EQ(m.lBahnPunkte, 5);
    m.VerringereBahnPunkte();
    EXPECT_EQ(m.lBahnPunkte, 5);

    // Values read from an archive at the ends of the int range.
    m.lSpurLaenge = std::numeric_limits<std::int32_t>::min();
    m.VerkuerzeSpur();
    EXPECT_EQ(m.lSpurLaenge, 10);
    m.lBahnPunkte = std::numeric_limits<std::int32_t>::max();
    m.ErhoeheBahnPunkte();
    EXPECT_EQ(m.lBahnPunkte, 500);
}

TEST(CXMarkTest, TrailLengthFromADistanceFitsOneOrbit)
{
    struct Fall
    {
        double dDistanz;
        double dFaktor;
        std::int32_t lIntervall;
        std::int32_t lLaenge;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // 100 gives the minimum length of 10 with interval 10. 300000 reaches the 10000 cap with
    // interval 30. A NaN distance gives interval 1 and length 0, and a factor of 0 gives the
    // largest int interval with the 10000 cap.
    const Fall faelle[] = {
        {100.0, 1.0, 10, 10},
        {300000.0, 1.0, 30, 10000},
        {3000.0, 2.0, 7, 214}, // n = 200: interval trunc(3000 / 400), length trunc(3000 / 14)
        {1.0e12, 1.0, 100000000, 10000},
        // Undefined inputs saturate instead of failing.
        {nan, 1.0, 1, 0},
        {300.0, 0.0, std::numeric_limits<std::int32_t>::max(), 10000},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.dDistanz);
        CXMark m;
        m.SetzeSpurLaengeAusDistanz(f.dDistanz, 12345.0, f.dFaktor);
        EXPECT_EQ(m.lSpurIntervall, f.lIntervall);
        EXPECT_EQ(m.lSpurLaenge, f.lLaenge);
    }
}

TEST(CXMarkTest, TogglesInvertAndSwitchOnWhatTheyNeed)
{
    using Schalter = std::uint8_t (CXMark::*)();
    struct Fall
    {
        const char* name;
        Schalter schalte;
        std::uint8_t CXMark::*feld;
        std::vector<std::uint8_t CXMark::*> mit;
    };
    // Each toggle returns the new state. Switching on also switches on every field listed with it,
    // for example SpurArt3 turns on both Spur and SpurArt2.
    const Fall faelle[] = {
        {"Spur", &CXMark::SchalteSpur, &CXMark::bSpur, {}},
        {"SpurArt1", &CXMark::SchalteSpurArt1, &CXMark::bSpurArt1, {&CXMark::bSpur}},
        {"SpurArt2", &CXMark::SchalteSpurArt2, &CXMark::bSpurArt2, {&CXMark::bSpur}},
        {"SpurArt3", &CXMark::SchalteSpurArt3, &CXMark::bSpurArt3, {&CXMark::bSpur, &CXMark::bSpurArt2}},
        {"SpurArt4", &CXMark::SchalteSpurArt4, &CXMark::bSpurArt4, {&CXMark::bSpur}},
        {"GravRinge", &CXMark::SchalteGravRinge, &CXMark::bGravRinge, {&CXMark::bSpur}},
        {"Systemerkennung", &CXMark::SchalteSystemerkennung, &CXMark::bSystemerkennungAn, {&CXMark::bSystemerkennung}},
        {"Jahreszeiten",
         &CXMark::SchalteJahreszeiten,
         &CXMark::bJahreszeiten,
         {&CXMark::bSystemerkennung, &CXMark::bSystemerkennungAn}},
        {"ApsidenAchse",
         &CXMark::SchalteApsidenAchse,
         &CXMark::bApsidenAchse,
         {&CXMark::bSystemerkennung, &CXMark::bSystemerkennungAn}},
        {"BahnEllipse",
         &CXMark::SchalteBahnEllipse,
         &CXMark::bBahnEllipse,
         {&CXMark::bSystemerkennung, &CXMark::bSystemerkennungAn}},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXMark m;
        const std::string vorher = Record(m);
        EXPECT_EQ((m.*f.schalte)(), 1);
        EXPECT_EQ(m.*f.feld, 1);
        for (auto feld : f.mit)
            EXPECT_EQ(m.*feld, 1);

        // Switching off leaves what was switched on with it.
        EXPECT_EQ((m.*f.schalte)(), 0);
        EXPECT_EQ(m.*f.feld, 0);
        for (auto feld : f.mit)
            EXPECT_EQ(m.*feld, 1);
        // After clearing the dependents, the record must equal fresh markings, so a toggle touches
        // no field outside its list.
        for (auto feld : f.mit)
            m.*feld = 0;
        EXPECT_EQ(Record(m), vorher);
    }
}

TEST(CXMarkTest, PlainSettersAndGetters)
{
    CXMark m;
    // Setting trail kind 1 on also turns the trail on, but setting it off leaves the trail on.
    m.SetzeSpurArt1(1);
    EXPECT_EQ(m.SpurArt1(), 1);
    EXPECT_EQ(m.Spur(), 1);
    m.SetzeSpurArt1(0);
    EXPECT_EQ(m.SpurArt1(), 0);
    EXPECT_EQ(m.Spur(), 1);

    m.SetzeAnzeige2(1);
    EXPECT_EQ(m.ZeigtAnzeigen(), 0) << "labels need the master switch";
    m.bAnzeigen = 1;
    EXPECT_EQ(m.ZeigtAnzeigen(), 1);
    m.SetzeAnzeige2(0);
    EXPECT_EQ(m.ZeigtAnzeigen(), 0) << "the master switch alone shows nothing";
    m.SetzeAnzeige5(1);
    EXPECT_EQ(m.ZeigtAnzeigen(), 1);
    // Clearing the label switches drops only the master switch; the individual labels keep their
    // state.
    m.LoescheAnzeigenSchalter();
    EXPECT_EQ(m.bAnzeigen, 0);
    EXPECT_EQ(m.Anzeige5(), 1);
}

// Each code applied to fresh markings: the record after it must equal fresh
// markings with the listed changes.
TEST(CXMarkTest, PropertyCodesChangeTheirFieldsOnly)
{
    struct Fall
    {
        int lCode;
        std::int32_t lWert;
        void (*erwartet)(CXMark&);
    };
    // Any non-zero value switches a field on, so -4 and 9 count as on. Codes 125 and 126 map to
    // labels 5 and 4 respectively. 134 and 136 set the orbit points and trail kind 2, while 135
    // and 137 set the trail length and trail kind 1.
    const Fall faelle[] = {
        {122, 1, [](CXMark& m) { m.bAnzeige1 = 1; }},
        {123, -4, [](CXMark& m) { m.bAnzeige2 = 1; }},
        {124, 1, [](CXMark& m) { m.bAnzeige3 = 1; }},
        {125, 1, [](CXMark& m) { m.bAnzeige5 = 1; }},
        {126, 1, [](CXMark& m) { m.bAnzeige4 = 1; }},
        {127, 9, [](CXMark& m) { m.bSpur = 1; }},
        {128, 1, [](CXMark& m) { m.bSpur = m.bSpurArt4 = 1; }},
        {131, 1, [](CXMark& m) { m.bSpur = m.bSpurArt1 = 1; }},
        {133, 1, [](CXMark& m) { m.bSpur = m.bSpurArt2 = 1; }},
        {134, 45, [](CXMark& m) { m.lBahnPunkte = 45, m.bSpur = m.bSpurArt2 = 1; }},
        {136, 55, [](CXMark& m) { m.lBahnPunkte = 55, m.bSpur = m.bSpurArt2 = 1; }},
        {135, 700, [](CXMark& m) { m.lSpurLaenge = 700, m.bSpur = m.bSpurArt1 = 1; }},
        {137, 1005, [](CXMark& m) { m.lSpurLaenge = 1005, m.bSpur = m.bSpurArt1 = 1; }},
        {151, 1, [](CXMark& m) { m.bGravRinge = 1; }},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lCode);
        CXMark m, soll;
        m.SetzeEigenschaft(f.lCode, f.lWert);
        f.erwartet(soll);
        EXPECT_EQ(Record(m), Record(soll));
    }
}

TEST(CXMarkTest, PropertyCodesSwitchOffWithZero)
{
    struct Fall
    {
        int lCode;
        std::uint8_t CXMark::*feld;
    };
    const Fall faelle[] = {
        {122, &CXMark::bAnzeige1}, {123, &CXMark::bAnzeige2},  {124, &CXMark::bAnzeige3}, {125, &CXMark::bAnzeige5},
        {126, &CXMark::bAnzeige4}, {127, &CXMark::bSpur},      {128, &CXMark::bSpurArt4}, {131, &CXMark::bSpurArt1},
        {133, &CXMark::bSpurArt2}, {151, &CXMark::bGravRinge},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lCode);
        CXMark m;
        m.SetzeEigenschaft(f.lCode, 1);
        m.bSpur = 1;
        // The trail is forced on before zeroing, so the check shows which code turns it off again.
        m.SetzeEigenschaft(f.lCode, 0);
        EXPECT_EQ(m.*f.feld, 0);
        // Only the trail master switch's own code takes it down.
        EXPECT_EQ(m.bSpur, f.lCode == 127 ? 0 : 1);
    }
}

TEST(CXMarkTest, CodesWithoutAMeaningChangeNothing)
{
    CXMark m;
    m.bSpur = m.bAnzeige1 = m.bSystemerkennung = 1;
    m.lSpurLaenge = 333;
    const std::string vorher = Record(m);
    // None of these codes, including the negative of a valid code, changes the record, whether
    // given 1 or 0.
    for (int lCode : {0, 121, 129, 130, 132, 138, 142, 143, 144, 145, 150, 152, 207, -131})
    {
        SCOPED_TRACE(lCode);
        m.SetzeEigenschaft(lCode, 1);
        m.SetzeEigenschaft(lCode, 0);
        EXPECT_EQ(Record(m), vorher);
    }
}

// ---------------------------------------------------------------- copying

TEST(CXMarkTest, CopyingTheDefaultsTakesEverythingButTheOwnMarks)
{
    CXMarks d;
    d.bMarkiert = 1;
    d.bAnzeige1 = d.bAnzeige4 = 1;
    d.bAnzeigen = 1;
    d.bSpur = d.bSpurArt2 = d.bSpurArt3 = d.bGravRinge = 1;
    d.bSpurDaten = 0;
    d.bZusatzSchalter = 0;
    d.bEMark = d.bZMark = d.bHervorgehoben = 1;
    d.lSpurLaenge = 640;
    d.lSpurIntervall = 3;
    d.lSpurModus = 2;
    d.lRelativBahnLaenge = 77;
    d.lBahnPunkte = 120;
    d.lZielModus = 3;
    d.lMaxMarkierungen = 12;

    CXMark m;
    // The body's own E-mark, Z-mark and highlight are cleared rather than taken from the defaults,
    // which have all three on. Every other field is copied.
    m.bEMark = m.bZMark = m.bHervorgehoben = 1;
    m.KopiereWerte(&d);

    CXMark soll;
    soll.bMarkiert = 1;
    soll.bAnzeige1 = soll.bAnzeige4 = 1;
    soll.bAnzeigen = 1;
    soll.bSpur = soll.bSpurArt2 = soll.bSpurArt3 = soll.bGravRinge = 1;
    soll.bSpurDaten = 0;
    soll.bZusatzSchalter = 0;
    soll.lSpurLaenge = 640;
    soll.lSpurIntervall = 3;
    soll.lSpurModus = 2;
    soll.lRelativBahnLaenge = 77;
    soll.lBahnPunkte = 120;
    soll.lZielModus = 3;
    soll.lMaxMarkierungen = 12;
    EXPECT_EQ(Record(m), Record(soll));

    // A null source changes nothing.
    m.KopiereWerte(nullptr);
    // A null source leaves the record unchanged.
    EXPECT_EQ(Record(m), Record(soll));
}

TEST(CXMarkTest, LabelMasterSwitchFollowsTheDefaultsShowingLabels)
{
    CXMarks d;
    d.bAnzeige2 = 1;
    d.bAnzeigen = 0;
    CXMark m;
    m.bAnzeigen = 1;
    // The label master switch is copied only while the defaults both have it on and show a label.
    // Here the defaults show label 2 with the master off, so the master ends off.
    m.KopiereWerte(&d);
    EXPECT_EQ(m.bAnzeige2, 1);
    EXPECT_EQ(m.bAnzeigen, 0);

    // The master switch without any label does not carry over either.
    CXMarks leer;
    leer.bAnzeigen = 1;
    // These defaults have every label off, so label 2 is cleared too and the master stays off even
    // though the defaults have it on.
    m.KopiereWerte(&leer);
    EXPECT_EQ(m.bAnzeigen, 0);
}

TEST(CXMarkTest, OnlyGravitationalBodiesKeepTheOrbitSwitches)
{
    CXMarks d;
    d.bSystemerkennung = d.bSystemerkennungAn = d.bApsidenAchse = d.bJahreszeiten = d.bBahnEllipse = 1;

    struct Fall
    {
        int lArt;
        std::uint8_t bErwartet;
    };
    // For a gravity body the five orbit switches are copied on; for mobile bodies and buoys they
    // end off.
    for (const Fall& f : {Fall{CXMobGeo::klArtGrv, 1}, Fall{CXMobGeo::klArtMbl, 0}, Fall{CXMobGeo::klArtBoj, 0}})
    {
        SCOPED_TRACE(f.lArt);
        CXMobGeo koerper;
        koerper.lArt = f.lArt;
        CXMark m;
        m.pKoerper = &koerper;
        m.KopiereWerte(&d);
        for (std::uint8_t b :
             {m.bSystemerkennung, m.bSystemerkennungAn, m.bApsidenAchse, m.bJahreszeiten, m.bBahnEllipse})
            EXPECT_EQ(b, f.bErwartet);
    }
    // Without an owner the switches are copied as they are.
    CXMark ohne;
    ohne.KopiereWerte(&d);
    EXPECT_EQ(ohne.bBahnEllipse, 1);
}

// ---------------------------------------------------------------- in a registry

class CXMarkRegisterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        area.pDienste = &dienste;
        {
            // The effect set decodes its files when built; the folder may go.
            TempOrdner ordner(true);
            // The sound set decodes its files when it is built, so it outlives the temporary
            // folder that scope removes.
            ASSERT_TRUE(LegeTonDateienAn("Klang/_XKrach", {"SoundLaden1", "Warnung"}));
            krach = std::make_unique<CXYpKrach>();
        }
        ASSERT_NE(krach->Eintrag("Warnung"), nullptr);
        // Stopping every sound first lets WarnungSpielt report only what the test itself started.
        krach->StoppeAlle(false, false);
        dienste.pKrach = krach.get();
        dienste.pInfo = &info;
        area.pObjekte = new CXYphorinAreaObj(&area);
        obj = area.pObjekte;
        ASSERT_NE(obj->GibMarks(), nullptr);
    }

    // True while the warning sound plays.
    bool WarnungSpielt() const { return krach->Eintrag("Warnung")->pKlang->getStatus() == sf::Sound::Playing; }

    Dienste dienste;
    std::unique_ptr<CXYpKrach> krach;
    CXInfo info;
    CXYphorinArea area;
    CXYphorinAreaObj* obj = nullptr;
};

TEST_F(CXMarkRegisterTest, TheStoreOwnsDefaultsThatKnowIt)
{
    EXPECT_EQ(obj->GibMarks()->sKlassenName, "CXMarks");
    EXPECT_EQ(obj->GibMarks()->pRegister, obj);
    EXPECT_EQ(obj->GibMarks()->pKoerper, nullptr);
}

TEST_F(CXMarkRegisterTest, MarkingSwitchesTheFieldOnAndTakesTheTrailSwitchesFromTheDefaults)
{
    CXMarks& d = *obj->GibMarks();
    d.bSpur = 1;
    d.bSpurArt1 = 0;
    d.bSpurArt2 = 1;
    area.bMarken = 0;

    CXMark m;
    m.bSpurArt1 = 1;
    // Marking with a registry copies the trail switches from the defaults, overwriting kind 1 with
    // 0, and switches the field's markings on.
    EXPECT_EQ(m.SetzeMarkiert(1, obj), 1);
    EXPECT_EQ(m.bMarkiert, 1);
    EXPECT_EQ(m.bSpur, 1);
    EXPECT_EQ(m.bSpurArt1, 0);
    EXPECT_EQ(m.bSpurArt2, 1);
    EXPECT_EQ(area.SindMarkenAktiv(), 1);
    // Switching the field's markings on marks the defaults and their name
    // label.
    EXPECT_EQ(d.bMarkiert, 1);
    EXPECT_EQ(d.bAnzeige1, 1);
    // The counters are still zero, so the limit is not reached and neither a message nor the sound
    // appears.
    EXPECT_TRUE(Meldungen(info).empty());
    EXPECT_FALSE(WarnungSpielt());
}

TEST_F(CXMarkRegisterTest, UnmarkingOrMarkingWithoutARegistryTouchesNothingElse)
{
    area.bMarken = 0;
    obj->GibMarks()->bSpur = 1;
    CXMark m;
    // Without a registry nothing is copied, so the trail stays off. Unmarking with a registry
    // neither copies nor switches the field on.
    EXPECT_EQ(m.SetzeMarkiert(1, nullptr), 1);
    EXPECT_EQ(m.bSpur, 0);
    EXPECT_EQ(m.SetzeMarkiert(0, obj), 0);
    EXPECT_EQ(m.bSpur, 0);
    EXPECT_EQ(area.SindMarkenAktiv(), 0);
}

TEST_F(CXMarkRegisterTest, MarkingBeyondTheLimitWarnsAndStillMarks)
{
    struct Fall
    {
        std::int32_t lMbl;
        std::int32_t lGrv;
        bool bWarnung;
    };
    // The two event counters are added against the default limit of 30: 20+10 passes, while 20+11
    // and 0+31 warn. The int-max case warns as well.
    for (const Fall& f : {Fall{20, 10, false}, Fall{20, 11, true}, Fall{0, 31, true},
                          Fall{std::numeric_limits<std::int32_t>::max(), 1, true}})
    {
        // The trace adds the counters as doubles, so the int-max case does not overflow.
        SCOPED_TRACE(f.lMbl + 0.0 + f.lGrv);
        info.LoescheMeldungen();
        krach->StoppeAlle(false, false);
        obj->lEreignisZaehler[0] = f.lMbl;
        obj->lEreignisZaehler[1] = f.lGrv;
        CXMark m;
        EXPECT_EQ(m.SetzeMarkiert(1, obj), 1);
        EXPECT_EQ(m.bMarkiert, 1);
        // Past the limit the ticker gets the message and the warning sound plays, yet the body is
        // still marked.
        if (f.bWarnung)
            EXPECT_EQ(Meldungen(info), std::vector<std::string>{"Maximale Anzahl von Makierungen erreicht!"});
        else
            EXPECT_TRUE(Meldungen(info).empty());
        EXPECT_EQ(WarnungSpielt(), f.bWarnung);
    }
}

TEST_F(CXMarkRegisterTest, LimitWarningWithoutSoundsOrTickerStillMarks)
{
    // Marking still succeeds with no services at all, and with services that have neither sound
    // nor ticker.
    area.pDienste = nullptr;
    obj->lEreignisZaehler[1] = 40;
    CXMark m;
    EXPECT_EQ(m.SetzeMarkiert(1, obj), 1);
    dienste.pKrach = nullptr;
    dienste.pInfo = nullptr;
    area.pDienste = &dienste;
    CXMark n;
    EXPECT_EQ(n.SetzeMarkiert(1, obj), 1);
}

TEST_F(CXMarkRegisterTest, CopyingWithObservationOffDropsTheBodysObservedOrbit)
{
    CXAreaGrv* koerper = new CXAreaGrv(&area, CXString("PLANET.NORMAL"), 30.0, 1.0);
    ASSERT_NE(koerper->pEigen, nullptr);
    koerper->pEigen->pGeoSys = new CXYpGeoSys(koerper->pEigen, koerper);
    CXMarks d;
    CXMark m;
    m.pKoerper = koerper;
    d.bSystemerkennung = 1;
    // While observation is on, the body's orbit system is kept; copying with it off leaves pGeoSys
    // null.
    m.KopiereWerte(&d);
    EXPECT_NE(koerper->pEigen->pGeoSys, nullptr);
    d.bSystemerkennung = 0;
    m.KopiereWerte(&d);
    EXPECT_EQ(koerper->pEigen->pGeoSys, nullptr);
}

TEST_F(CXMarkRegisterTest, ZMarkOfABodyDrivesTheFieldsFreeView)
{
    // The body joins the store as it is made; the store deletes it.
    CXAreaGrv* koerper = new CXAreaGrv(&area, CXString("PLANET.NORMAL"), 30.0, 1.0);
    // Registration happens inside the body's constructor, so it can be found by id at once.
    ASSERT_EQ(obj->FindeGrvNachId(koerper->Id()), koerper);
    CXMark m;
    m.pKoerper = koerper;
    // A Z-mark on an owned body sets the field's free scrolling to match, on or off.
    m.SetzeZMark(1);
    EXPECT_EQ(m.bZMark, 1);
    EXPECT_EQ(area.bFreiScrollen, 1);
    m.SetzeZMark(0);
    EXPECT_EQ(m.bZMark, 0);
    EXPECT_EQ(area.bFreiScrollen, 0);

    // Markings without an owner (the defaults) keep only the flag.
    area.bFreiScrollen = 1;
    // The defaults have no owner body, so changing their Z-mark leaves free scrolling untouched.
    obj->GibMarks()->SetzeZMark(0);
    EXPECT_EQ(area.bFreiScrollen, 1);
    obj->GibMarks()->SetzeZMark(1);
    EXPECT_EQ(obj->GibMarks()->bZMark, 1);
    EXPECT_EQ(area.bFreiScrollen, 1);
}

TEST_F(CXMarkRegisterTest, HandingOverSwitchesTheFieldOnWhenTrailsOrObservationAreOn)
{
    CXMarks& d = *obj->GibMarks();
    using Feld = std::uint8_t CXMark::*;
    struct Fall
    {
        const char* name;
        Feld feld;
        std::uint8_t bErwartet;
    };
    // Any trail switch except kind 3, the grav rings, or observation switches the field's markings
    // on when the defaults are handed to all bodies. Kind 3 or the name label alone does not.
    const Fall faelle[] = {
        {"keins", nullptr, 0},
        {"Spur", &CXMark::bSpur, 1},
        {"SpurArt1", &CXMark::bSpurArt1, 1},
        {"SpurArt2", &CXMark::bSpurArt2, 1},
        {"SpurArt3", &CXMark::bSpurArt3, 0},
        {"SpurArt4", &CXMark::bSpurArt4, 1},
        {"GravRinge", &CXMark::bGravRinge, 1},
        {"Systemerkennung", &CXMark::bSystemerkennung, 1},
        {"Anzeige1", &CXMark::bAnzeige1, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        // The defaults are reset before each case, so only the one listed field is on.
        d.SetzeVorgaben();
        if (f.feld != nullptr)
            d.*f.feld = 1;
        area.bMarken = 0;
        d.UebertrageAufKoerper(nullptr);
        EXPECT_EQ(area.SindMarkenAktiv(), f.bErwartet);
    }

    // For a single body the switch stays as it is; an on switch stays on.
    d.SetzeVorgaben();
    d.bSpur = 1;
    area.bMarken = 0;
    CXMobGeo koerper;
    // Handing over to a single body never switches the field on, and handing over to all never
    // switches it off.
    d.UebertrageAufKoerper(&koerper);
    EXPECT_EQ(area.SindMarkenAktiv(), 0);
    area.bMarken = 1;
    d.bSpur = 0;
    d.UebertrageAufKoerper(nullptr);
    EXPECT_EQ(area.SindMarkenAktiv(), 1);
}

TEST_F(CXMarkRegisterTest, HandingOverToAllSetsEveryPreviewsCrossingSwitchFromTrailKind3)
{
    CXMarks& d = *obj->GibMarks();
    auto* vorschau = dynamic_cast<CXGrvFlugbahn*>(obj->ErzeugeGrvFlugbahn());
    ASSERT_NE(vorschau, nullptr);
    // One preview starts with crossings off and the other with crossings on, so each pass shows
    // the switch being set in both directions.
    for (std::uint8_t b : {0, 1})
    {
        auto* p = new CXFlgbahn();
        p->bKreuzung = b;
        vorschau->pBahnen.push_back(p);
    }
    // The area command that hands the defaults to every body.
    CXKmmndMarken kommando;
    // The sequence 1, 0, 1 shows the crossing switch follows trail kind 3 each time, both on and
    // off.
    for (std::uint8_t art3 : {1, 0, 1})
    {
        d.bSpurArt3 = art3;
        kommando.FuehreAusArea(obj);
        for (const CXFlgbahn* p : vorschau->pBahnen)
            EXPECT_EQ(p->bKreuzung, art3);
    }
    // Handing them to one body leaves the previews alone.
    d.bSpurArt3 = 0;
    CXMobGeo koerper;
    // The previews keep the last value, 1, after handing over to one body.
    d.UebertrageAufKoerper(&koerper);
    for (const CXFlgbahn* p : vorschau->pBahnen)
        EXPECT_EQ(p->bKreuzung, 1);
}

TEST(CXMarksTest, HandingOverWithoutARegistryOrFieldDoesNothing)
{
    CXMarks d;
    d.bSpur = 1;
    // Neither a missing registry nor a registry without a field marks the defaults or their name
    // label.
    d.UebertrageAufKoerper(nullptr);
    CXYphorinAreaObj ohneArea;
    d.pRegister = &ohneArea;
    d.UebertrageAufKoerper(nullptr);
    EXPECT_EQ(d.bMarkiert, 0);
    EXPECT_EQ(d.bAnzeige1, 0);
}

} // namespace
