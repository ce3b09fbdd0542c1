/*
 * Covers the upper and lower dial gauges, CXWerteZeigerOb and CXWerteZeigerUn, together with the
 * text helpers of WerteZeiger. Each gauge lays out and draws into a WidgetWelt while it is being
 * built, so the checks read texts, lines and layout fields afterwards. Fall pairs a caption,
 * decimals, value, range and limits flag with the texts expected in drawing order. Zeiger picks
 * the pointer line out of the recorded lines.
 */
#include "support/WidgetWelt.h"
#include "ui/CXWerteZeigerOb.h"
#include "ui/CXWerteZeigerUn.h"
#include "ui/WerteZeiger.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
struct Fall
{
    const char* text;
    int nachkomma;
    double wert, min, max;
    std::uint8_t grenzen;
    std::vector<std::string> texte;
};

TEST(CXWerteZeigerTest, UpperGaugeCaptionsAndTexts)
{
    const Fall faelle[] = {
        {"#Vg:", 3, 0.25, 0.0, 1.0, 1, {"0.500", "0.250", "Vg"}},
        {"Geschwindigkeit", 2, 30.0, 0.0, 300.0, 0, {"Geschwindigkeit", "10.00%"}},
        {"Masse:", 1, 5.0, 0.0, 50.0, 0, {"Masse:10.0%"}},
        {"Masse:", 1, 5.0, -10.0, 0.0, 1, {"-10.0", "0.0", "Masse:5.0"}},
        {"X", 0, 5.0, 0.0, 10.0, 0, {"X50%"}},
    };
    // With the limits flag off, the value shows as a percent of the range: 30 of 300 is 10.00%, 5
    // of 50 is 10.0%, and 5 of 10 is 50%. With the flag on, the value is shown as it is with the
    // limit texts before it, and a '#' caption loses both the '#' and the colon.
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        CXWerteZeigerOb z(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 86.0, 67.0, CXString(f.text), f.wert, f.nachkomma,
                          f.min, f.max, f.grenzen, f.min, f.max, 0);
        EXPECT_EQ(w.Texte(), f.texte) << f.text;
    }
}

TEST(CXWerteZeigerTest, HashCaptionPlacesTextsInsideTheDial)
{
    WidgetWelt w;
    CXWerteZeigerOb z(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 86.0, 67.0, CXString("#Vg:"), 0.25, 3, 0.0, 1.0, 1, 0.0,
                      1.0, 0);
    // The '#' caption leaves the title empty.
    EXPECT_TRUE(z.sTitel.IsEmpty());
    // Limit row, then b: the centre lies R below (2b + h) + b.
    EXPECT_DOUBLE_EQ(z.pkMitte.dY, 15.0 + 3.0 + 43.0);
    const auto t = w.Objekte("Text");
    ASSERT_EQ(t.size(), 3u);
    // Value text 6b and label 10b above the centre; the display list keeps
    // top-aligned texts one glyph height below their anchor.
    EXPECT_DOUBLE_EQ(t[1]->pPunkt1->dY - 9.0, z.pkMitte.dY - 18.0);
    EXPECT_DOUBLE_EQ(t[2]->pPunkt1->dY - 9.0, z.pkMitte.dY - 30.0);
    EXPECT_EQ(t[1]->ucFarbe2, 248);
}

TEST(CXWerteZeigerTest, WidthIsEvenedAndHeightReserved)
{
    struct Breite
    {
        double ein, aus;
    } faelle[] = {{87.0, 88.0}, {86.5, 86.5}, {10.0, 86.0}, {101.9, 102.9}};
    // Widths below 86 rise to 86. Above that, widths whose whole part is odd grow by one (87 → 88,
    // 101.9 → 102.9), while 86.5 stays as it is.
    for (const Breite& f : faelle)
    {
        WidgetWelt w;
        CXWerteZeigerOb z(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), f.ein, 0.0, CXString("#Vg:"), 0.0, 0, 0.0, 1.0, 1,
                          0.0, 1.0, 0);
        EXPECT_DOUBLE_EQ(z.dZeigerBreite, f.aus) << f.ein;
        // dBreite follows the gauge width.
        EXPECT_DOUBLE_EQ(z.dBreite, f.aus);
    }
    WidgetWelt w;
    // Title row 3b + h, limit row 2b + h, 2b, value row 2b + h: R 43 + 18 + 15 + 6 + 15.
    CXWerteZeigerOb z(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 86.0, 0.0, CXString("Tempo"), 0.0, 0, 0.0, 1.0, 1, 0.0,
                      1.0, 0);
    EXPECT_DOUBLE_EQ(z.dZeigerHoehe, 43.0 + 18.0 + 15.0 + 6.0 + 15.0);
}

// The pointer is the only line drawn with style 0.
const CXZnObjekt* Zeiger(const WidgetWelt& w)
{
    // Finds the first line whose two colours are both 253, and the test then checks that its style
    // is 0.
    for (CXZnObjekt* o : w.Objekte("Linie"))
        if (o->ucFarbe1 == o->ucFarbe2 && o->ucFarbe1 == 253)
            return o;
    return nullptr;
}

TEST(CXWerteZeigerTest, PointerDirection)
{
    struct Richtung
    {
        bool oben;
        double wert;
        double dx, dy; // unit direction
    } faelle[] = {{true, 0.0, -1, 0}, {true, 50.0, 0, -1}, {true, 100.0, 1, 0},
                  {false, 0.0, 1, 0}, {false, 50.0, 0, 1}, {false, 100.0, -1, 0}};
    // The upper gauge sweeps from left at the minimum, through up at the middle, to right at the
    // maximum. The lower gauge runs from right through down to left.
    for (const Richtung& f : faelle)
    {
        WidgetWelt w;
        CXPunkt m;
        if (f.oben)
            m = CXWerteZeigerOb(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 86.0, 0.0, CXString("A:"), f.wert, 0, 0.0,
                                100.0, 1, 10.0, 90.0, 0)
                    .pkMitte;
        else
            m = CXWerteZeigerUn(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 86.0, 0.0, CXString("A:"), f.wert, 0, 0.0,
                                100.0, 1, 10.0, 90.0, 0)
                    .pkMitte;
        const CXZnObjekt* z = Zeiger(w);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->ucStil, 0);
        EXPECT_DOUBLE_EQ(z->pPunkt1->dX, m.dX);
        // The tip lies 46 from the centre, within half a pixel.
        EXPECT_NEAR(z->pPunkt2->dX - m.dX, 46.0 * f.dx, 0.5) << f.oben << " " << f.wert;
        EXPECT_NEAR(z->pPunkt2->dY - m.dY, 46.0 * f.dy, 0.5) << f.oben << " " << f.wert;
    }
}

TEST(CXWerteZeigerTest, EmptyRangeDrawsNoPointer)
{
    WidgetWelt w;
    CXWerteZeigerOb z(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 86.0, 0.0, CXString("A:"), 3.0, 0, 3.0, 3.0, 1, 3.0,
                      3.0, 0);
    // A minimum equal to the maximum gives no angle to draw, so no pointer appears and every line
    // stays finite.
    EXPECT_EQ(Zeiger(w), nullptr);
    for (CXZnObjekt* o : w.Objekte("Linie"))
        EXPECT_TRUE(std::isfinite(o->pPunkt2->dX));
}

TEST(CXWerteZeigerTest, LowerGaugeRowsFormOneBox)
{
    WidgetWelt w;
    CXWerteZeigerUn z(w.Groesse(), &w, 9, 0, CXPunkt(0.0, 0.0), 86.0, 67.0, CXString("#Ak:"), 40.0, 1, 0.0, 100.0, 1,
                      0.0, 100.0, 0);
    // Like the upper gauge, the lower gauge with a '#' caption shows the middle of the range, then
    // the value, then the bare label.
    EXPECT_EQ(w.Texte(), (std::vector<std::string>{"50.0", "40.0", "Ak"}));
    // Row line at T and closing line at T + 2b + h, both across the width.
    std::vector<double> zeilen;
    for (CXZnObjekt* o : w.Objekte("Linie"))
        if (o->pPunkt1->dX == 0.0 && o->pPunkt2->dX == 86.0 && o->pPunkt1->dY == o->pPunkt2->dY && o->ucFarbe1 == 248)
            zeilen.push_back(o->pPunkt1->dY);
    // T is the centre plus the radius of 43 and a gap of 3, and the first line at y 3 tops the
    // box.
    const double T = z.pkMitte.dY + 43.0 + 3.0;
    EXPECT_EQ(zeilen, (std::vector<double>{3.0, T, T + 15.0}));
}
}

// Limit and value texts carry exactly the decimals asked for, many as well;
// a negative count gives none.
TEST(CXWerteZeigerTest, NumberTextsCarryTheDecimalsAskedFor)
{
    struct Fall
    {
        int nachkomma;
        const char* grenze;
        const char* wert;
    };
    const Fall faelle[] = {
        {2, "0.50", "25.00%"},
        {12, "0.500000000000", "25.000000000000%"},
        {15, "0.500000000000000", "25.000000000000000%"},
        {-3, "0", "25%"},
    };
    const ZeigerBeschriftung z = LiesZeigerBeschriftung(CXString("Tempo"));
    for (const Fall& f : faelle)
    {
        // 0.25 of 1.0 is the 25 in the value text.
        EXPECT_EQ(ZeigerGrenzText(0.5, f.nachkomma), CXString(f.grenze)) << f.nachkomma;
        EXPECT_EQ(ZeigerWertText(z, 0.25, 1.0, f.nachkomma), CXString(f.wert)) << f.nachkomma;
    }
}
