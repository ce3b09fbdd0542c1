/*
 * Tests the condition task's comparison and its sampling by code. Vergleiche compares a sampled
 * value v with a threshold t under an operator string and writes a caption. Pruefe samples a value
 * from the owner or a named ship of the store, tests it against up to two operator and threshold
 * pairs, and fills one caption per pair. The ship fixture reads sampled values back by parsing the
 * first caption, which Wert fills with a >= comparison that holds for any finite value. Codes
 * without a value beep once and sample 0, and signal codes read flags that are set on the owner's
 * task list by task type.
 */
#include "tasks/CXAfgb_TestAuf.h"

#include "platform/Piepser.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_GehZuWenn.h"
#include "tasks/CXAfgb_SolangeBis_B.h"
#include "tasks/CXAufgaben.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace
{

// One Vergleiche case: operator, sampled value, threshold, expected result and expected caption.
struct VergleichsFall
{
    const char* szOp;
    double v;
    double t;
    bool erwartet;
    const char* szText;
};

TEST(CXAfgb_TestAufTest, EveryOperatorComparesAndWritesItsCaption)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // TRUE, an empty operator, == and a lowercase true all hold and leave the caption empty,
    // whatever the values are. != is written as <> and = as ==, and values show one decimal place.
    // With NaN, <> holds and = fails, as IEEE comparisons behave.
    const VergleichsFall faelle[] = {
        {"TRUE", 5.0, 1.0, true, ""},
        {"<", 1.5, 2.0, true, "(1.5<2.0)"},
        {"<", 2.0, 2.0, false, "(2.0<2.0)"},
        {">", 1.5, 0.5, true, "(1.5>0.5)"},
        {">", 0.5, 0.5, false, "(0.5>0.5)"},
        {"<>", 1.0, 2.0, true, "(1.0<>2.0)"},
        {"!=", 2.0, 2.0, false, "(2.0<>2.0)"},
        {"<>", nan, 2.0, true, "(nan<>2.0)"},
        {"<=", 2.0, 2.0, true, "(2.0<=2.0)"},
        {">=", 1.9, 2.0, false, "(1.9>=2.0)"},
        {"=", 1.0, 1.0, true, "(1.0==1.0)"},
        {"=", nan, nan, false, "(nan==nan)"},
        {"", 0.0, 1.0, true, ""},
        {"==", 0.0, 1.0, true, ""},
        {"true", 0.0, 1.0, true, ""},
    };
    for (const VergleichsFall& f : faelle)
    {
        SCOPED_TRACE(f.szOp);
        CXString text;
        EXPECT_EQ(CXAfgb_TestAuf::Vergleiche(f.szOp, f.v, f.t, text), f.erwartet);
        EXPECT_EQ(text.Std(), f.szText);
    }
}

// Fixture with one ship named Alpha, built from a registered definition LEER of type 1020; it has
// no power plant unless KraftWerkEinbauen adds one.
class CXAfgb_TestAufSchiffTest : public ::testing::Test
{
protected:
    SchiffArea a;
    CXAreaMbl* schiff = nullptr;

    void SetUp() override
    {
        CXDefAreaMbl* d = a.NeueDefinition("LEER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        schiff = a.Schiff("LEER");
        ASSERT_NE(schiff, nullptr);
        schiff->SetzeName("Alpha");
    }

    // Installs a plant with two cells of radius 5 and a battery of four cells of radius 3, with
    // the cells placed 5 units apart along x.
    void KraftWerkEinbauen()
    {
        auto zellen = [](int n, double r)
        {
            auto* p = new TeilPunkte;
            for (int i = 0; i < n; ++i)
            {
                auto* z = new CXPunkt(i * 5.0, 0.0);
                z->dRadius = r;
                p->push_back(z);
            }
            return p;
        };
        schiff->pKraftWerk =
            new CXAreaMblKraftWerk(schiff, 1, 12.5, 20.0, 10.0, 10.0, false, 100, zellen(2, 5.0), CXString("KraftWerk"),
                                   nullptr, 3.0, 0.0, 2.0, zellen(4, 3.0), CXString("Akku"), nullptr, 100);
    }

    // substr(1) drops the caption's opening parenthesis and stod stops at the operator, so a
    // caption of (3.0>=...) yields 3.0; the threshold -1e300 lets >= hold for any finite sample.
    double Wert(int code, const char* objekt = "")
    {
        CXAfgb_TestAuf t;
        // ">=" 0 always holds for a value and writes it into the caption.
        t.Pruefe(schiff, code, ">=", -1.0e300, "TRUE", 0.0, objekt);
        return std::stod(t.sText1.Std().substr(1));
    }
};

TEST_F(CXAfgb_TestAufSchiffTest, SpeedBetweenTwoThresholdsJoinsBothCaptions)
{
    schiff->SetzeGeschwindigkeit(1.5);
    CXAfgb_TestAuf t;
    // With two thresholds, both captions are joined with && inside an outer pair of parentheses.
    EXPECT_TRUE(t.Pruefe(schiff, 1005, "<", 2.0, ">", 0.5, CXString()));
    EXPECT_EQ(t.BedingungsText(), "((1.5<2.0)&&(1.5>0.5))");
    schiff->SetzeGeschwindigkeit(2.5);
    EXPECT_FALSE(t.Pruefe(schiff, 1005, "<", 2.0, ">", 0.5, CXString()));
    // With sText2 emptied, BedingungsText shows the first caption alone, without the && wrapper.
    t.sText2.Empty();
    EXPECT_EQ(t.BedingungsText(), "(2.5<2.0)");
}

TEST_F(CXAfgb_TestAufSchiffTest, CodesWithoutAValueBeepAndSampleZero)
{
    // Each of these codes samples no value: it beeps exactly once and yields 0, so = 0 holds.
    for (int code : {1002, 1003, 1034, 1035, 1036, 1000, 1049, 0, -1})
    {
        SCOPED_TRACE(code);
        const long vorher = NachrichtenPiepZaehler();
        CXAfgb_TestAuf t;
        EXPECT_TRUE(t.Pruefe(schiff, code, "=", 0.0, "TRUE", 0.0, CXString()));
        EXPECT_EQ(NachrichtenPiepZaehler(), vorher + 1);
    }
    const long vorher = NachrichtenPiepZaehler();
    // 1005 is the speed code used throughout.
    Wert(1005);
    EXPECT_EQ(NachrichtenPiepZaehler(), vorher) << "a known code does not beep";
}

TEST_F(CXAfgb_TestAufSchiffTest, PlantCodesReadTheShipsBatteryAndTank)
{
    // Without a plant, code 1012 reads 0.
    EXPECT_EQ(Wert(1012), 0.0) << "no plant";
    KraftWerkEinbauen();
    CXAreaMblKraftWerk* k = schiff->pKraftWerk;
    k->dLadung = k->dAkkuKapazitaet;
    EXPECT_EQ(Wert(1012), k->IstVoll() ? 1.0 : 0.0);
    EXPECT_EQ(Wert(1008), 1.0);
    k->dLadung = 0.0;
    EXPECT_EQ(Wert(1008), 0.0);
    EXPECT_EQ(Wert(1012), 0.0);
    // At 60 % fill 1009 reads 1 and 1013 reads 0; at 90 % fill 1013 turns to 1, so the two codes
    // switch at different fills.
    k->dInhalt = 0.6 * k->dKapazitaet;
    EXPECT_EQ(Wert(1009), 1.0);
    EXPECT_EQ(Wert(1013), 0.0);
    k->dInhalt = 0.9 * k->dKapazitaet;
    EXPECT_EQ(Wert(1013), 1.0);
    EXPECT_EQ(Wert(1006), 1.0) << "no engine runs";
    EXPECT_EQ(Wert(1007), 0.0);
}

TEST_F(CXAfgb_TestAufSchiffTest, NamedSubjectMustBeAShipOfTheStore)
{
    schiff->SetzeGeschwindigkeit(3.0);
    EXPECT_EQ(Wert(1005, "Alpha"), 3.0);
    EXPECT_EQ(Wert(1005, "Niemand"), 0.0);
    CXAfgb_TestAuf t;
    // An unknown name samples 0, so = 0 holds, and the name is kept in sPruefName.
    EXPECT_TRUE(t.Pruefe(schiff, 1005, "=", 0.0, "TRUE", 0.0, "Niemand"));
    EXPECT_EQ(t.sPruefName, "Niemand");
    // With a null owner even the random code 1001 samples 0, which fails > 0.5.
    EXPECT_FALSE(t.Pruefe(nullptr, 1001, ">", 0.5, "TRUE", 0.0, CXString())) << "no owner samples 0";
}

TEST_F(CXAfgb_TestAufSchiffTest, WaitForEnemySignalIsReadByKindOfTheSamplingTask)
{
    CXAufgaben* p = schiff->HoleAufgaben();
    CXAfgb_SolangeBis_B solange;
    CXAfgb_GehZuWenn wenn;
    auto gilt = [this](CXAfgb_TestAuf& t) { return t.Pruefe(schiff, 1022, "=", 1.0, "TRUE", 0.0, CXString()); };
    // Signal type 26 is set on the owner's task list with its flag on and its value 0.
    p->SetzeSignal(26, true, 0);
    EXPECT_TRUE(gilt(solange));
    EXPECT_FALSE(gilt(wenn)) << "the jump reads the value";
    // With the flag off and the value 2, the results swap: the loop's sample fails and the jump's
    // sample holds.
    p->SetzeSignal(26, false, 2);
    EXPECT_FALSE(gilt(solange));
    EXPECT_TRUE(gilt(wenn));
    p->SetzeSignal(26, false, -1);
    EXPECT_TRUE(gilt(wenn)) << "the value is compared as unsigned";
    p->SetzeSignal(26, false, 1);
    EXPECT_FALSE(gilt(wenn));
}

TEST_F(CXAfgb_TestAufSchiffTest, SignalCodesReadTheirTaskTypes)
{
    // Each signal code reads 0 until the signal of its task type is switched on.
    const std::pair<int, int> faelle[] = {{1020, 24}, {1021, 25}, {1023, 28}, {1024, 29}, {1025, 30}, {1026, 31}};
    for (auto [code, typ] : faelle)
    {
        SCOPED_TRACE(code);
        EXPECT_EQ(Wert(code), 0.0);
        schiff->HoleAufgaben()->SetzeSignal(typ, true, 0);
        EXPECT_EQ(Wert(code), 1.0);
    }
}

TEST_F(CXAfgb_TestAufSchiffTest, RandomCodeDrawsFromTheOwnersPool)
{
    // Pool values run from 0 to 100.
    a.dienste.Ziehungen({30.0, 70.0});
    // Draws of 30 and 70 read as 0.3 and 0.7, so code 1001 scales the pool draw by 1/100.
    EXPECT_EQ(Wert(1001), 0.3);
    EXPECT_EQ(Wert(1001), 0.7);
}

TEST_F(CXAfgb_TestAufSchiffTest, FieldLoopReadsTheSubjectsAreaFrameCounter)
{
    // The world tick stands still while paused; the area's frame counter is
    // what the code reads, as an unsigned number.
    a.dienste.ulWeltTakt = 5;
    // 4000000000 lies above the signed 32-bit range and still reads back as a positive value.
    const std::uint32_t faelle[] = {0u, 77u, 4000000000u};
    for (std::uint32_t n : faelle)
    {
        a->ulBildZaehler = n;
        EXPECT_EQ(Wert(1004), static_cast<double>(n));
        EXPECT_EQ(Wert(1004, "Alpha"), static_cast<double>(n)) << "a named ship of the area";
    }
}

TEST_F(CXAfgb_TestAufSchiffTest, ConditionConstructorSamplesOnceForTheCaptions)
{
    schiff->SetzeGeschwindigkeit(1.0);
    // The constructor samples once when the task is built, which fills sText1 and the label that
    // GibDetailText shows in angle brackets.
    CXAfgb_GehZuWenn g(schiff, "L", 1005, "<", 2.0, "TRUE", 0.0, CXString());
    EXPECT_EQ(g.sText1, "(1.0<2.0)");
    EXPECT_EQ(g.sMarke, "L");
    EXPECT_EQ(g.GibDetailText(schiff, false), "AKTV:<L>[(1.0<2.0)]");
}

} // namespace

TEST_F(CXAfgb_TestAufSchiffTest, FlagCodesReadTheSubjectsFlags)
{
    // 1018: target circle done; 1019: in orbit. The named subject is read,
    // not the owner.
    CXAreaMbl* b = a.Schiff("LEER");
    ASSERT_NE(b, nullptr);
    b->SetzeName("Beta");
    // Member pointers let one loop set and clear each flag on either ship.
    const std::pair<int, std::uint8_t CXAreaMbl::*> faelle[] = {{1018, &CXAreaMbl::bWerft},
                                                                {1019, &CXAreaMbl::bImUmlauf}};
    for (auto [code, flagge] : faelle)
    {
        SCOPED_TRACE(code);
        const long vorher = NachrichtenPiepZaehler();
        EXPECT_EQ(Wert(code), 0.0);
        schiff->*flagge = 1;
        EXPECT_EQ(Wert(code), 1.0);
        EXPECT_EQ(Wert(code, "Beta"), 0.0);
        b->*flagge = 1;
        schiff->*flagge = 0;
        EXPECT_EQ(Wert(code, "Beta"), 1.0);
        // Both ships end each round with the flag cleared, so the next code starts from 0.
        b->*flagge = 0;
        EXPECT_EQ(NachrichtenPiepZaehler(), vorher) << "a known code does not beep";
    }
}
