/*
 * Checks the global constants against exact expected values. Text constants are checked by
 * content, length and class tag, number constants bit for bit, and the preset points field by
 * field. Each table row pairs a printable name with a reference to the constant, so a failing row
 * names its constant. The one writable preset name is formatted, read back and emptied again, so
 * it ends the test as empty as it started.
 */
#include "foundation/Konstanten.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

TEST(KonstantenTest, Texts)
{
    struct Fall
    {
        const char* name;
        // A reference, not a copy: each check reads the global itself, so what it sees depends on
        // that global having been built before the test runs.
        const CXString& wert;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"gsOrdnerSave", gsOrdnerSave, "./Save"},
        {"gsOrdnerFonts", gsOrdnerFonts, "./Fonts"},
        {"gsOrdnerKlang", gsOrdnerKlang, "./Klang"},
        {"gsOrdnerTexturen", gsOrdnerTexturen, "./Texturen"},
        {"gsOrdnerFilmUndBild", gsOrdnerFilmUndBild, "./FilmUndBild"},
        {"gsOrdnerIni", gsOrdnerIni, "./Ini"},
        {"gsOrdnerLvl", gsOrdnerLvl, "./Lvl"},
        {"gsOrdnerPrf", gsOrdnerPrf, "./Prf"},
        {"gsOrdnerTxt", gsOrdnerTxt, "./Txt"},
        {"gsKuerzelYp3", gsKuerzelYp3, "yp3"},
        {"gsKuerzelLvl", gsKuerzelLvl, "lvl"},
        {"gsSprache", gsSprache, "de"},
        // Built from gsOrdnerSave, so it only holds the text when that was
        // built first.
        {"gsOrdnerSave2", gsOrdnerSave2, "./Save"},
        {"gsAreaMobil", gsAreaMobil, "AREAMOBIL"},
        {"gsLeer1", gsLeer1, ""},
        {"gsHgBildSpec", gsHgBildSpec, "_HgBild_.png|255,255,255,255,128,128,255"},
        {"gsVgBildSpec", gsVgBildSpec, "_VgBild_.png|255,255,255,255,192,192,192"},
    };
    for (const Fall& f : faelle)
    {
        EXPECT_EQ(f.wert.Std(), f.erwartet) << f.name;
        // The length is checked apart from the content, so a stored length that disagrees with the
        // text fails even when Std() reads right; "./Save" must give 6.
        EXPECT_EQ(f.wert.GetLength(), static_cast<int>(std::string(f.erwartet).size())) << f.name;
        EXPECT_EQ(f.wert.sKlassenName, "CXString") << f.name;
    }
}

TEST(KonstantenTest, PresetLevelNameStartsEmptyAndIsWritable)
{
    // gsLeer2 must start empty, and is emptied again below so the test leaves it as it found it.
    EXPECT_TRUE(gsLeer2.IsEmpty());
    // Printf-style formatting: "%d" with 3 must yield "YphorinLevel_3".
    gsLeer2.Format("YphorinLevel_%d", 3);
    EXPECT_EQ(gsLeer2.Std(), "YphorinLevel_3");
    gsLeer2.Empty();
    EXPECT_TRUE(gsLeer2.IsEmpty());
}

TEST(KonstantenTest, NumbersAreExact)
{
    struct Fall
    {
        const char* name;
        double wert;
        double erwartet;
    };
    const Fall faelle[] = {
        {"gdWurzel2", gdWurzel2, 1.4142135623730951},
        // The reciprocal of the stored root, one unit in the last place below
        // the root of one half.
        {"gdEinsDurchWurzel2", gdEinsDurchWurzel2, 0.7071067811865475},
        {"gdKubikWurzel3", gdKubikWurzel3, 1.4422495703074083},
        {"gd300Quadrat", gd300Quadrat, 90000.0},
        {"gdKugelVolumen", gdKugelVolumen, 14.137166941154067},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(f.wert, f.erwartet) << f.name;
    // The stored reciprocal sits one unit in the last place from sqrt(0.5), so this inequality
    // shows that the exact stored constant is used rather than a recomputed root.
    EXPECT_NE(gdEinsDurchWurzel2, std::sqrt(0.5));
    // The volume is 3.375 (1.5 cubed) times 4.18879..., the value of 4π/3, so it must equal this
    // product bit for bit.
    EXPECT_EQ(gdKugelVolumen, 3.375 * 4.1887902047863905);
}

TEST(KonstantenTest, Points)
{
    struct Fall
    {
        const char* name;
        const CXPkt& pkt;
        const char* tag;
        double wert;
    };
    // Null means 0 and unset means -1 on both x and y, for the plain and the extended point alike;
    // z stays 0 in every case.
    const Fall faelle[] = {
        {"gpkPktNull", gpkPktNull, "CXPkt", 0.0},
        {"gpkPktUngesetzt", gpkPktUngesetzt, "CXPkt", -1.0},
        {"gpkNull", gpkNull, "CXPunkt", 0.0},
        {"gpkUngesetzt", gpkUngesetzt, "CXPunkt", -1.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.pkt.sKlassenName, f.tag);
        EXPECT_EQ(f.pkt.dX, f.wert);
        EXPECT_EQ(f.pkt.dY, f.wert);
        EXPECT_EQ(f.pkt.dZ, 0.0);
        // The integer copies must equal the truncated doubles: 0 for null and -1 for unset.
        EXPECT_EQ(f.pkt.lX, static_cast<int>(f.wert));
        EXPECT_EQ(f.pkt.lY, static_cast<int>(f.wert));
        EXPECT_EQ(f.pkt.lZ, 0);
        EXPECT_EQ(f.pkt.bGanz, 0);
    }
    // Only the CXPunkt constants carry these extra fields, so they are checked apart, through
    // pointers to the two globals.
    for (const CXPunkt* p : {&gpkNull, &gpkUngesetzt})
    {
        EXPECT_TRUE(p->sName.IsEmpty());
        EXPECT_EQ(p->lArt, 0);
        EXPECT_EQ(p->dMasse, 0.0);
        EXPECT_EQ(p->dDrehung, 0.0);
        EXPECT_EQ(p->dRadius, 0.0);
        EXPECT_EQ(p->lReserve1, 0);
        EXPECT_EQ(p->lReserve2, 0);
    }
}

} // namespace
