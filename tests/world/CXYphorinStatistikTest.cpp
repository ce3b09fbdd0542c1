// Frame statistics: reset, the overlay's frame timings, counts and sums as
// recorded text primitives, and the title lines of timed levels.

#include "foundation/CXZeit.h"
#include "physics/CXAnimCo.h"
#include "support/EingabeWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace
{
// Fixture around one EingabeWelt. SetUp sets 25 frames per second and a frame counter of 50, names
// the level "Lvl" and the product word "Yp", and turns the statistics switch on with pass timing
// off. By default the overlay is therefore drawn with sixteen lines and no timing block.
class CXYphorinStatistikTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The overlay appears only once the frame counter passes the rate (26 against 25 in the
        // visibility test), so 50 keeps it visible. The header's leading 2 is 50 frames at 25 per
        // second.
        glBilderProSekunde = 25;
        W().lBildZaehler = 50;
        W().sLevelName = "Lvl";
        W().sProduktWort = "Yp";
        t.area->bStatistik = 1;
        t.area->bZeitMessung = 0;
    }
    // glBilderProSekunde is a global, so it is put back to 0 here rather than carried into later
    // tests.
    void TearDown() override { glBilderProSekunde = 0; }

    CXYphorinWelt& W() { return t.welt; }
    CXYphorinStatistik& S() { return *t.statistik; }
    CXYphorinAreaObj& O() { return *t.area->pObjekte; }

    std::vector<std::string> Zeilen() const
    {
        std::vector<std::string> v;
        for (const auto& z : t.Texte(0))
            v.push_back(z.sText);
        return v;
    }
    // Draws one overlay into a fresh display list and returns its lines.
    std::vector<EingabeWelt::Text> Bild()
    {
        // Clearing first means each call counts only the overlay's own primitives. That is why the
        // Z line's object count is 2 by default: the header and the Loop line.
        W().pZeichnen->LoescheAlleObjekte();
        S().ZeichneUebersicht(t.area);
        return t.Texte(0);
    }
    // Returns the first line starting with the prefix; rfind at position 0 is a prefix test. A
    // missing prefix yields a "<missing ...>" text, so the comparison fails readably instead of
    // indexing past the end.
    static std::string Zeile(const std::vector<EingabeWelt::Text>& z, const std::string& anfang)
    {
        for (const auto& l : z)
            if (l.sText.rfind(anfang, 0) == 0)
                return l.sText;
        return "<missing " + anfang + ">";
    }

    EingabeWelt t;
};
} // namespace

TEST_F(CXYphorinStatistikTest, ConstructionAndResetClearTimesAndSetMinimaToTheLargestDouble)
{
    for (int i = 0; i < CXYphorinStatistik::klZeitenAnzahl; ++i)
    {
        EXPECT_NE(S().pUhr[i], nullptr);
        EXPECT_EQ(S().dMin[i], std::numeric_limits<double>::max());
        // Gives every slot nonzero times, sums and maxima and a minimum below the largest double,
        // so the reset has something to undo.
        S().dZeit[i] = S().dSumme[i] = S().dMax[i] = S().dMin[i] = 3.0;
    }
    S().lMaxObjekte = 12;
    t.area->dMinMittel = 0.25;
    // Besides clearing each timing slot, reset zeroes the world's frame counter and puts the
    // area's dMinMittel back to 1.0.
    S().SetzeZurueck();
    EXPECT_EQ(W().lBildZaehler, 0u);
    EXPECT_EQ(t.area->dMinMittel, 1.0);
    for (int i = 0; i < CXYphorinStatistik::klZeitenAnzahl; ++i)
    {
        EXPECT_EQ(S().dZeit[i], 0.0);
        EXPECT_EQ(S().dSumme[i], 0.0);
        EXPECT_EQ(S().dMax[i], 0.0);
        EXPECT_EQ(S().dMin[i], std::numeric_limits<double>::max());
    }
    // Running values live for the whole run.
    EXPECT_EQ(S().lMaxObjekte, 12);
}

TEST_F(CXYphorinStatistikTest, OverlayIsHiddenUntilItsConditionsHold)
{
    // Each case sets the frame counter, the display-off flag and both switches; gezeigt says
    // whether any text is drawn at all. Together they show the counter must exceed 25,
    // bAnzeigenAus hides everything, and either switch alone is enough.
    struct Fall
    {
        const char* name;
        unsigned bilder;
        bool aus;
        bool statistik, zeit;
        bool gezeigt;
    } const faelle[] = {
        {"shown", 26, false, true, false, true},
        {"first second", 25, false, true, false, false},
        {"displays off", 50, true, true, false, false},
        {"both switches off", 50, false, false, false, false},
        {"timing switch only", 50, false, false, true, true},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        W().lBildZaehler = f.bilder;
        W().bAnzeigenAus = f.aus;
        t.area->bStatistik = f.statistik;
        t.area->bZeitMessung = f.zeit;
        EXPECT_EQ(Bild().empty(), !f.gezeigt);
    }
}

TEST_F(CXYphorinStatistikTest, LayoutOfTheColumn)
{
    const auto z = Bild();
    const std::vector<std::string> anfaenge = {
        "2::[Lvl(Yp)]::BildSchirm: 1600/1200/1.00000(2T/1T) 25",
        "Loop(Pix(1))",
        "Z(",
        "B(",
        "E(  0.000 :  0.000 /  0.000) [ms].",
        "G(",
        "Objekte/Grav/Plan/Astr/Mobi(...)/Kugl(...)/Zkrs/Bojs/   Max      >>DarTyp= 1.",
        "      0/   0/   0/   0/   0(  0)/   0(  0)/   0/   0      0",
        "RandBedingung : 1(Abprallen)",
        "VerdichtFaktor:   1.000",
        "Stoss M/A/P/G :   0.850 /   0.500 /   0.750 /   0.950",
        "RelativitätsTh: EIN",
        "Radar: AUS",
        "LandungErlaubt: EIN",
        "Frieden: EIN",
        "Neutrale: EIN",
    };
    // Checked first, so the loop never indexes past the expected prefixes.
    ASSERT_EQ(z.size(), anfaenge.size());
    for (std::size_t i = 0; i < z.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(z[i].sText.rfind(anfaenge[i], 0), 0u) << z[i].sText;
        // Only the header uses colour 217; every other line uses colour 1.
        EXPECT_EQ(z[i].lFarbe, i == 0 ? 217 : 1);
        EXPECT_DOUBLE_EQ(z[i].dX, 8.0);
        if (i > 0)
        {
            // Lines step 16 down, except for a gap of 32 before RandBedingung at index 8.
            EXPECT_DOUBLE_EQ(z[i].dY - z[i - 1].dY, i == 8 ? 32.0 : 16.0);
        }
    }
    // First line left-top aligned at (8 W / 1600, 180 H / 1200).
    const CXPunkt oben = CXZnLayer::RichteTextAus(CXPunkt(8.0, 180.0), "LO", 0.0, 9.0);
    EXPECT_DOUBLE_EQ(z[0].dY, oben.dY);
}

TEST_F(CXYphorinStatistikTest, OverlayOfAnAreaOfAnotherKindStopsAfterTheStepTime)
{
    // With lAreaArt 1 the overlay ends after six lines, at the G step-time line, dropping the
    // census and switch lines.
    t.area->lAreaArt = 1;
    const auto z = Bild();
    ASSERT_EQ(z.size(), 6u);
    EXPECT_EQ(z.back().sText.rfind("G(", 0), 0u);
}

TEST_F(CXYphorinStatistikTest, HeaderShowsTheFrameRateEstimateAndTheInputColour)
{
    // At 24 frames per second the header shows the rate in brackets after the 25, and 100 frames
    // give the leading 4. The last-input flag turns the header colour from 217 to 222.
    glBilderProSekunde = 24;
    W().pBefehle->bLetzteEingabe = 1;
    W().lBildZaehler = 100;
    const auto z = Bild();
    EXPECT_EQ(z[0].sText, "4::[Lvl(Yp)]::BildSchirm: 1600/1200/1.00000(2T/1T) 25(24)");
    EXPECT_EQ(z[0].lFarbe, 222);
}

TEST_F(CXYphorinStatistikTest, FrameTimingsAverageOverTheFrameCounter)
{
    auto& s = S();
    t.area->dDetail = 1.0;
    // Each timing line reads average : minimum / maximum, where the average is the summed time
    // over the frame counter. First pass: 10 / 50 = 0.200, 5 / 50 = 0.100, 20 / 50 = 0.400.
    s.dZeit[CXYphorinStatistik::klZeichnen] = 10.0;
    s.dZeit[CXYphorinStatistik::klFeld] = 5.0;
    s.dZeit[CXYphorinStatistik::klSchritt] = 20.0;
    auto z = Bild();
    EXPECT_EQ(Zeile(z, "Z("), "Z(  0.200 : 10.000 / 10.000) [ms] :: Objekte =     2/    2 :: Anims =     0/    0.");
    EXPECT_EQ(Zeile(z, "B("), "B(  0.100 :  5.000 /  5.000) [ms] :: LoopBgr =      0(A:1.000)/    0.");
    EXPECT_EQ(Zeile(z, "G("), "G(  0.400 : 20.000 / 20.000) [ms].");

    // Second pass at counter 51. Z sums to 14 / 51 = 0.275 with minimum 4 and maximum 10, B to 10
    // / 51 = 0.196, and G to 51 / 51 = 1.000 with minimum 20 and maximum 31.
    W().lBildZaehler = 51;
    s.dZeit[CXYphorinStatistik::klZeichnen] = 4.0;
    s.dZeit[CXYphorinStatistik::klFeld] = 5.0;
    s.dZeit[CXYphorinStatistik::klSchritt] = 31.0;
    z = Bild();
    EXPECT_EQ(Zeile(z, "Z("), "Z(  0.275 :  4.000 / 10.000) [ms] :: Objekte =     2/    2 :: Anims =     0/    0.");
    EXPECT_EQ(Zeile(z, "B("), "B(  0.196 :  5.000 /  5.000) [ms] :: LoopBgr =      0(A:1.000)/    0.");
    EXPECT_EQ(Zeile(z, "G("), "G(  1.000 : 20.000 / 31.000) [ms].");
    // The input time is never stored.
    EXPECT_EQ(Zeile(z, "E("), "E(  0.000 :  0.000 /  0.000) [ms].");
}

TEST_F(CXYphorinStatistikTest, DisplayListCountAndItsRunningMaximum)
{
    W().pZeichnen->LoescheAlleObjekte();
    // Added without Bild, so the five pixels stay in the list the overlay is drawn into.
    for (int i = 0; i < 5; ++i)
        W().pZeichnen->FuegePixelHinzu(20, 0, 0, 1, CXPkt(i, i), 4);
    S().ZeichneUebersicht(t.area);
    auto z = t.Texte(0);
    // Counted when the line is built: the five pixels and the two lines above.
    EXPECT_EQ(Zeile(z, "Loop("), "Loop(Pix(6))");
    // substr(37) skips the fixed-width "Z(...) [ms] :: " part and starts at "Objekte".
    EXPECT_EQ(Zeile(z, "Z(").substr(37), "Objekte =     7/    7 :: Anims =     0/    0.");
    // Bild clears the list, so the current count falls back to 2 while the maximum keeps 7.
    z = Bild();
    EXPECT_EQ(Zeile(z, "Z(").substr(37), "Objekte =     2/    7 :: Anims =     0/    0.");
}

TEST_F(CXYphorinStatistikTest, EmitterCountAndItsRunningMaximum)
{
    auto* anims = dynamic_cast<CXAnimCo*>(O().pAnimCo);
    ASSERT_NE(anims, nullptr);
    for (int i = 0; i < 3; ++i)
        anims->FuegeKugTrfrGrvHinzu(1, 0, 2, 1, 4, CXPunkt(), CXPunkt(), 0.0, 0.1, 1.0, 20, 10007, 0.0, 0.0);
    ASSERT_EQ(anims->GibAnzahl(), 3);
    // substr(62) starts at "Anims", 25 characters past offset 37.
    EXPECT_EQ(Zeile(Bild(), "Z(").substr(62), "Anims =     3/    3.");
    anims->LoescheAlle();
    // After clearing and re-initialising, the current count is 0 while the running maximum stays
    // 3.
    anims->Init(&O());
    EXPECT_EQ(Zeile(Bild(), "Z(").substr(62), "Anims =     0/    3.");
}

TEST_F(CXYphorinStatistikTest, PointerLineNamesTheFieldPointInsideTheField)
{
    CXMausImSpiel& m = *W().pBefehle->GibMaus();
    // Mouse coordinates appear only while the pointer is in the field and not over the overview.
    // Without a command object the Loop line carries no pixel count either.
    m.bImFeld = 1;
    m.pkFeld.SetzeGanzXY(12, -34);
    EXPECT_EQ(Zeile(Bild(), "Loop("), "Loop(Pix(1) Maus[X(12)Y(-34)])");
    m.bUeberUebersicht = 1;
    EXPECT_EQ(Zeile(Bild(), "Loop("), "Loop(Pix(1))");
    W().pBefehle = nullptr;
    EXPECT_EQ(Zeile(Bild(), "Loop("), "Loop()");
}

TEST_F(CXYphorinStatistikTest, EffectThrottleAndDetailFactor)
{
    // LoopBgr shows lEffektSperre, then dDetail after "A:", then a maximum that starts at 0: -3
    // leaves it at 0, and 6 raises it to 6.
    O().lEffektSperre = -3;
    t.area->dDetail = 0.75;
    EXPECT_EQ(Zeile(Bild(), "B(").substr(37), "LoopBgr =     -3(A:0.750)/    0.");
    O().lEffektSperre = 6;
    EXPECT_EQ(Zeile(Bild(), "B(").substr(37), "LoopBgr =      6(A:0.750)/    6.");
}

TEST_F(CXYphorinStatistikTest, MassAndMomentumLinesOnlyWithAMass)
{
    double* v = O().dStatistik;
    const double werte[8] = {0.5, 2500000.0, 1250000.0, 2500000.0, 3000.0, 4000.0, 12000.0, 0.25};
    std::copy(std::begin(werte), std::end(werte), v);
    auto z = Bild();
    ASSERT_EQ(z.size(), 19u);
    EXPECT_EQ(z[6].sText, "StartMasse(2500T / 0.500)");
    EXPECT_EQ(z[7].sText, "AreaMasse:(1250T / 2500T / 0.500)");
    // Momentum components 3000 and 4000 give magnitude 5000, printed 5.0T, with direction
    // atan2(4000, 3000) = 0.9273. Bvg and Dvg are 5000 and 12000 over the rest mass 1250000, which
    // print as 0.0.
    EXPECT_EQ(z[8].sText, "Impuls(Ri)/Bvg/DIp/Dvg/MxA(5.0T(0.9273) / 0.0 / 12.0T / 0.0 / 0.250000(0.250)).");
    EXPECT_EQ(z[9].sText.rfind("Objekte/Grav", 0), 0u);

    // Lowering slot 7 changes only the first MxA figure; the bracketed 0.250 is its running
    // maximum.
    v[7] = 0.125;
    EXPECT_EQ(Zeile(Bild(), "Impuls"),
              "Impuls(Ri)/Bvg/DIp/Dvg/MxA(5.0T(0.9273) / 0.0 / 12.0T / 0.0 / 0.125000(0.250)).");

    // With area mass 0 the three mass lines go, leaving 16 lines with the census right after G.
    v[3] = 0.0;
    z = Bild();
    EXPECT_EQ(z.size(), 16u);
    EXPECT_EQ(z[5].sText.rfind("G(", 0), 0u);
    EXPECT_EQ(z[6].sText.rfind("Objekte/Grav", 0), 0u);
}

TEST_F(CXYphorinStatistikTest, MassLinesSurviveAZeroRestMass)
{
    double* v = O().dStatistik;
    v[2] = 0.0; // rest mass
    v[3] = 10.0;
    v[6] = 7.0; // divided by the rest mass
    const auto z = Bild();
    // Rest mass 0 over area mass 10 prints 0.000, and Dvg divides 7 by the zero rest mass, giving
    // inf. Small values such as 10 and 7 print without the T suffix.
    EXPECT_EQ(Zeile(z, "AreaMasse"), "AreaMasse:(0 / 10 / 0.000)");
    EXPECT_NE(Zeile(z, "Impuls").find("/ 7.0 / inf /"), std::string::npos) << Zeile(z, "Impuls");
}

TEST_F(CXYphorinStatistikTest, CensusLineWithRunningMaxima)
{
    auto& o = O();
    o.lAnzahlLebendig = 120;
    o.lAnzahlGravitatoren = 2;
    o.lAnzahlPlaneten = 9;
    o.lAnzahlAsteroiden = 80;
    o.lAnzahlKoppelMbl = 1;
    o.lAnzahlMbl = 4;
    o.lAnzahlKug = 20;
    o.lKugelnNeu = 6;
    o.lAnzahlZielKreise = 3;
    o.lAnzahlBoj = 5;
    t.area->lTempoEinheit = 2;
    auto z = Bild();
    // DarTyp echoes lTempoEinheit. The Mobi and Kugl brackets hold lAnzahlMbl and lKugelnNeu.
    EXPECT_EQ(Zeile(z, "Objekte/"), "Objekte/Grav/Plan/Astr/Mobi(...)/Kugl(...)/Zkrs/Bojs/   Max      >>DarTyp= 2.");
    // The four-space prefix finds the count row, the only line starting that way.
    EXPECT_EQ(Zeile(z, "    "), "    120/   2/   9/  80/   1(  4)/  20(  6)/   3/   5    120");
    o.lAnzahlLebendig = 100;
    o.lKugelnNeu = 0;
    // Max keeps 120 after the live count falls to 100. The Kugl bracket still reads 6 after
    // lKugelnNeu drops to 0.
    EXPECT_EQ(Zeile(Bild(), "    "), "    100/   2/   9/  80/   1(  4)/  20(  6)/   3/   5    120");
}

TEST_F(CXYphorinStatistikTest, PassTimingLinesWithTheIdleColour)
{
    t.area->bZeitMessung = 1;
    auto& o = O();
    o.dZeitKollision = 1.5;
    o.dZeitBewegung = 0.25;
    o.dZeitAufraeumen = 2.0;
    for (int i = 0; i < 5; ++i)
        o.dAbschnittZeit[i] = i + 0.5;
    struct Fall
    {
        int leerlauf;
        int farbe;
    } const faelle[] = {{-1, 217}, {0, 222}, {3, 222}, {4, 227}, {19, 227}, {20, 1}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.leerlauf);
        t.area->lLetzterLeerlauf = f.leerlauf;
        const auto z = Bild();
        // Pass timing adds two lines at indices 8 and 9, pushing RandBedingung to index 10. Both
        // the timing block and RandBedingung start after a gap of 32.
        ASSERT_EQ(z.size(), 18u);
        EXPECT_EQ(z[8].sText, "LoopG/B/Z)         :   1.500/   0.250/   2.000  >> " + std::to_string(f.leerlauf));
        EXPECT_EQ(z[8].lFarbe, f.farbe);
        EXPECT_DOUBLE_EQ(z[8].dY - z[7].dY, 32.0);
        EXPECT_EQ(z[9].sText, "LoopG:GrvGrv/GrvMbl/GrvKug/MblMbl/MblKug):   0.500/   1.500/   2.500/   3.500/   4.500");
        EXPECT_DOUBLE_EQ(z[10].dY - z[9].dY, 32.0);
    }
}

TEST_F(CXYphorinStatistikTest, SwitchLines)
{
    auto& a = *t.area;
    a.bRelativitaet = 0;
    a.bRadar = 1;
    a.bLandungErlaubt = 2; // only 1 counts as on
    a.bFrieden = 0;
    a.lRandModus = 5;
    a.SetzeRandBedingungText();
    a.dVerdichtFaktor = 2.5;
    struct Fall
    {
        int neutrale;
        const char* text;
    } const faelle[] = {{-2, "Neutrale: AUS"}, {-1, "Neutrale: EIN"}, {0, "Neutrale: EIN"}};
    for (const Fall& f : faelle)
    {
        a.lNeutrale = f.neutrale;
        const auto z = Bild();
        EXPECT_EQ(Zeile(z, "RandBedingung"), "RandBedingung : 5(Unendlich)");
        EXPECT_EQ(Zeile(z, "VerdichtFaktor"), "VerdichtFaktor:   2.500");
        EXPECT_EQ(Zeile(z, "Relativ"), "RelativitätsTh: AUS");
        EXPECT_EQ(Zeile(z, "Radar"), "Radar: EIN");
        EXPECT_EQ(Zeile(z, "Landung"), "LandungErlaubt: AUS");
        EXPECT_EQ(Zeile(z, "Frieden"), "Frieden: AUS");
        EXPECT_EQ(z.back().sText, f.text);
    }
}

TEST_F(CXYphorinStatistikTest, TitleLinesFollowTheRemainingTime)
{
    const std::string gross = "Yphorin®, Asteroiden, Planeten, Gravitatoren, Mbl's.";
    const std::string macht = "Yphorin® und die Macht der Gravitation.";
    struct Fall
    {
        int rest;
        std::string oben;
        int obenFarbe;
        std::string unten;
        int untenFarbe;
    };
    // Below 600 only "L7(rest)" is drawn, in 177; 600 to 1199 give only the number, in 169. From
    // 1200 to 1499 the long title in 177 sits above "L7(rest)" in 255, and 1500 to 1799 keep that
    // title with the number in 185. From 1800 up the title becomes the gravitation line in 169.
    const std::vector<Fall> faelle = {
        {0, "", 0, "L7(0)", 177},
        {599, "", 0, "L7(599)", 177},
        {600, "", 0, "600", 169},
        {1199, "", 0, "1199", 169},
        {1200, gross, 177, "L7(1200)", 255},
        {1499, gross, 177, "L7(1499)", 255},
        {1500, gross, 177, "1500", 185},
        {1799, gross, 177, "1799", 185},
        {1800, macht, 169, "1800", 185},
        {2400, macht, 169, "2400", 185},
        // Compared as unsigned: a negative rest is a huge one.
        {-1, macht, 169, "-1", 185},
    };
    W().lZeitLimit = 2400;
    W().sAktuellerLevel = "L7";
    W().bAnzeigenAus = 1; // the title lines do not depend on it
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.rest);
        W().pZeichnen->LoescheAlleObjekte();
        W().lRestZeit = f.rest;
        S().ZeichneTitel();
        const auto z = t.Texte(0);
        ASSERT_EQ(z.size(), f.oben.empty() ? 1u : 2u);
        const auto& unten = z.back();
        EXPECT_EQ(unten.sText, f.unten);
        EXPECT_EQ(unten.lFarbe, f.untenFarbe);
        const CXPunkt u =
            CXZnLayer::RichteTextAus(CXPunkt(1591.0, 1191.0), "RU", CXZnLayer::TextBreite(CXString(f.unten), 8), 9.0);
        EXPECT_DOUBLE_EQ(unten.dX, u.dX);
        EXPECT_DOUBLE_EQ(unten.dY, u.dY);
        if (!f.oben.empty())
        {
            // Built as a CXString, the type TextBreite takes, and compared through Std().
            CXString erwartet(f.oben.c_str());
            EXPECT_EQ(z[0].sText, erwartet.Std());
            EXPECT_EQ(z[0].lFarbe, f.obenFarbe);
            const CXPunkt o =
                CXZnLayer::RichteTextAus(CXPunkt(800.0, 9.0), "MO", CXZnLayer::TextBreite(erwartet, 8), 9.0);
            EXPECT_DOUBLE_EQ(z[0].dX, o.dX);
        }
    }
}

TEST_F(CXYphorinStatistikTest, NoTitleLinesWithoutATimeLimit)
{
    // A zero time limit suppresses both title lines even though time remains.
    W().lZeitLimit = 0;
    W().lRestZeit = 100;
    W().pZeichnen->LoescheAlleObjekte();
    S().ZeichneTitel();
    EXPECT_TRUE(t.Texte(0).empty());
}
