// The drawing-exchange export: the exact text of a small scene, the same
// file read back by an independent DXF reader, the writer's optional lines
// and edge flags, and a save folder that cannot take the file.

#include "navigation/CXDxf.h"

#include "foundation/CXPunkt.h"
#include "navigation/CXGravDrk.h"
#include "navigation/CXGravFeld.h"
#include "physics/CXAreaGrv.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace
{

// Reads a whole file as bytes; binary mode passes line ends through unchanged, which the
// carriage-return check relies on. A missing file gives an empty string.
std::string Lies(const std::string& pfad)
{
    std::ifstream f(pfad, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Builds a point whose dMasse carries the field value, which the triangles use as the height of
// that corner.
CXPunkt Pk(double x, double y, double wert)
{
    CXPunkt p(x, y);
    p.dMasse = wert;
    return p;
}

// Expected export of the SetUp scene. The y values come out as 800 - y (20 -> 780, 200 -> 600) and
// a field value v as height -v (0.5 -> -0.500). The fourth face corner repeats the third. The
// destroyed body is missing, and the gravitation cylinder sits at -dMax = -1.5.
const char* const kSzene = "  0\nSECTION\n  2\nENTITIES\n"
                           "  0\n3DFACE\n  8\nYphorin_GravFlache\n 62\n    2\n"
                           "  10\n10.000\n  20\n780.000\n  30\n-0.000\n"
                           "  11\n30.000\n  21\n780.000\n  31\n-0.500\n"
                           "  12\n10.000\n  22\n760.000\n  32\n-1.000\n"
                           "  13\n10.000\n  23\n760.000\n  33\n-1.000\n"
                           "  0\nLINE\n  8\nYphorin_GravLinien\n 62\n    5\n"
                           " 10\n20.000\n 20\n780.000\n 30\n-0.250\n 11\n10.000\n 21\n775.000\n 31\n-0.250\n"
                           "  0\nCIRCLE\n  8\nYphorin_Planet\n 62\n    42\n 39\n2.500\n"
                           " 10\n100.000\n 20\n600.000\n 30\n-0.000\n 40\n12.000\n"
                           "  0\nCIRCLE\n  8\nYphorin_Planet_Gravitation\n 62\n    1\n 39\n1.500\n"
                           " 10\n100.000\n 20\n600.000\n 30\n-1.500\n 40\n12.000\n"
                           "  0\nLINE\n  8\nYphorin_Planet_Gravitation\n 62\n    1\n 39\n5.000\n"
                           " 10\n100.000\n 20\n600.000\n 30\n-1.500\n 11\n150.000\n 21\n600.000\n 31\n-1.500\n"
                           "  0\nENDSEC\n  0\nEOF\n";

class CXDxfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The field exports the bodies of the store it belongs to, so it must point at the store
        // before any export.
        feld.pBesitzer = a.Objekte();
        // One triangle with its contour line at 0.25.
        auto* t = new CXGravDrk(Pk(10, 20, 0.0), Pk(30, 20, 0.5), Pk(10, 40, 1.0), 0);
        // The triangle is given its contour at level 0.25 before it is handed to the field.
        t->ErzeugeHoehenLinie(0.25, 0.5);
        feld.Dreiecke.push_back(t);
        // dMax of 1.5 sets the gravitation cylinder's height of -1.5 and its thickness of 1.5 in
        // kSzene.
        feld.dMax = 1.5;
        // A type-1 body is exported as a planet circle plus a gravitation circle and a velocity
        // line.
        Grv(1, 100.0, 200.0, 12.0, 2.5, 2.0);
        Grv(0, 300.0, 300.0, 5.0, 1.0, 0.0)->bZerstoert = 1; // not exported
    }

    // Creates a body, sets its type, size, density, place and speed with heading 0, adds it to the
    // store, and returns it so a caller can change it further.
    CXAreaGrv* Grv(int typ, double x, double y, double r, double dichte, double v)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), r, 1.0);
        g->lTyp = typ;
        g->SetzeRadius(r);
        g->dDichte = dichte;
        g->SetzeOrt(CXPunkt(x, y));
        g->dGeschwindigkeit = v;
        g->dRichtung = 0.0;
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    // Gives the text of the front message in the store's list, or an empty string when there is
    // none.
    std::string LetzteMeldung() const
    {
        const auto& l = a.dienste.info.lstMeldungen;
        return l.empty() ? std::string() : std::string(l.front()->GetBuffer());
    }

    // Members are built in declaration order, so the folder exists before the store and the field
    // and outlives them. The tests write to relative paths and count the entries of the current
    // folder.
    TempOrdner ordner{true};
    KoerperArea a;
    CXGravFeld feld;
};

} // namespace

TEST_F(CXDxfTest, SmallSceneGivesTheExactText)
{
    // The writer does not create the save folder itself, as the failure test shows, so each export
    // test creates it first.
    std::filesystem::create_directory("Save");
    ASSERT_TRUE(feld.SchreibeDxf());
    EXPECT_EQ(Lies("Save/Yphorin.dxf"), kSzene);
    EXPECT_EQ(LetzteMeldung(), "Gravitations-Dxf-Datei <./Save/Yphorin.dxf> geschrieben.");
    // A second export replaces the file; nothing else is left in the folder.
    feld.dMax = 0.0;
    ASSERT_TRUE(feld.SchreibeDxf());
    const std::string zweite = Lies("Save/Yphorin.dxf");
    EXPECT_EQ(zweite.find("_Gravitation"), std::string::npos);
    EXPECT_NE(zweite.find("  8\nYphorin_Planet\n 62\n    42\n 39\n5.000\n"), std::string::npos);
    // A single entry in the folder shows that the second export overwrote the file in place and
    // left no extra or temporary file.
    int dateien = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("Save"))
        ++dateien;
    EXPECT_EQ(dateien, 1);
}

TEST_F(CXDxfTest, AnIndependentReaderSeesTheEntities)
{
    // The cross-check needs python3 with the ezdxf package; without them the test is skipped
    // rather than failed.
    if (std::system("/usr/bin/python3 -c 'import ezdxf' >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3-ezdxf is not installed (scripts/setup.sh installs it)";
    std::filesystem::create_directory("Save");
    ASSERT_TRUE(feld.SchreibeDxf());
    // The script reads the file with ezdxf's recovering reader and checks entity order, layers,
    // colours, coordinates and thicknesses, exiting with 1 and a FAILED line at the first
    // mismatch.
    std::ofstream("pruefe.py") << R"(import sys, ezdxf
from ezdxf import recover
doc, auditor = recover.readfile(sys.argv[1])
e = list(doc.modelspace())
def ok(c, t):
    if not c:
        print("FAILED:", t); sys.exit(1)
ok([x.dxftype() for x in e] == ["3DFACE", "LINE", "CIRCLE", "CIRCLE", "LINE"], [x.dxftype() for x in e])
ok([x.dxf.layer for x in e] == ["Yphorin_GravFlache", "Yphorin_GravLinien", "Yphorin_Planet",
   "Yphorin_Planet_Gravitation", "Yphorin_Planet_Gravitation"], "layers")
ok([x.dxf.color for x in e] == [2, 5, 42, 1, 1], "colours")
f = e[0]
ok([tuple(f.dxf.get(k)) for k in ("vtx0", "vtx1", "vtx2", "vtx3")] ==
   [(10, 780, 0), (30, 780, -0.5), (10, 760, -1), (10, 760, -1)], "face")
ok(tuple(e[1].dxf.start) == (20, 780, -0.25) and tuple(e[1].dxf.end) == (10, 775, -0.25), "contour")
ok(e[1].dxf.thickness == 0, "contour thickness")
ok(tuple(e[2].dxf.center) == (100, 600, 0) and e[2].dxf.radius == 12 and e[2].dxf.thickness == 2.5, "body")
ok(tuple(e[3].dxf.center) == (100, 600, -1.5) and e[3].dxf.radius == 12 and e[3].dxf.thickness == 1.5, "cylinder")
ok(tuple(e[4].dxf.end) == (150, 600, -1.5) and e[4].dxf.thickness == 5, "velocity")
print("ok")
)";
    // Output goes to a file so that a failing check can print the script's message through Lies.
    const int rc = std::system("/usr/bin/python3 pruefe.py Save/Yphorin.dxf > ausgabe.txt 2>&1");
    EXPECT_EQ(rc, 0) << Lies("ausgabe.txt");
}

TEST_F(CXDxfTest, UnwritableFolderReportsFailureAndLeavesNoFile)
{
    // No save folder at all, then a plain file where the folder should be.
    EXPECT_FALSE(feld.SchreibeDxf());
    // Even a failed export names the path it tried.
    EXPECT_EQ(LetzteMeldung(), "Gravitations-Dxf-Datei <./Save/Yphorin.dxf> konnte nicht geschrieben werden.");
    // A failed export must not create the save folder.
    EXPECT_FALSE(std::filesystem::exists("Save"));
    // A plain file named Save now stands where the folder is expected.
    std::ofstream("Save") << "x";
    EXPECT_FALSE(feld.SchreibeDxf());
    // The blocking file is left untouched.
    EXPECT_EQ(Lies("Save"), "x");
    int eintraege = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator("."))
        ++eintraege;
    // Only the blocking file remains, so the failed export left nothing behind in the current
    // folder.
    EXPECT_EQ(eintraege, 1);
}

TEST_F(CXDxfTest, WriterOptionalLinesAndEdgeFlags)
{
    std::filesystem::create_directory("Save");
    // The writer is used directly here, without a field.
    CXDxf dxf;
    // Entities before the start are dropped.
    dxf.Linie(CXString("L"), CXString(), CXString(), 0.0, CXPunkt(), CXPunkt());
    // Beginne returns the path ./Save/<name>.dxf. A second call while a file is open keeps the
    // first name, so the second line expects probe, not anders.
    EXPECT_EQ(std::string(dxf.Beginne(CXString("probe")).GetBuffer()), "./Save/probe.dxf");
    EXPECT_EQ(std::string(dxf.Beginne(CXString("anders")).GetBuffer()), "./Save/probe.dxf");
    CXPunkt m(1.0, 2.0);
    m.dRadius = 7.0;
    // An empty layer falls back to YPHORIN, and the line type is written as group 6.
    dxf.Kreis(CXString(), CXString("DASHED"), CXString(), -0.5, m, 0.0);
    // Five faces are written with different edge codes. The expected flags 3, 15 and 5 show that
    // two of the five codes write no group 70.
    for (int code : {9, 1111, 65, 10, 0})
        dxf.Flaeche3D(CXString("F"), CXString(), m, m, m, m, code);
    ASSERT_TRUE(dxf.Beende());
    const std::string text = Lies("Save/probe.dxf");
    EXPECT_NE(text.find("  0\nCIRCLE\n  8\nYPHORIN\n  6\n    DASHED\n 39\n-0.500\n 10\n1.000\n 20\n2.000\n 30\n"
                        "0.000\n 40\n7.000\n"),
              std::string::npos)
        << text;
    // The line given before Beginne must not appear in the file.
    EXPECT_EQ(text.find("LINE"), std::string::npos);
    std::string flags;
    // Collects the value line after each group-70 tag, up to its newline, joined with semicolons.
    for (size_t p = text.find(" 70\n"); p != std::string::npos; p = text.find(" 70\n", p + 1))
        flags += text.substr(p + 4, text.find('\n', p + 4) - p - 4) + ";";
    EXPECT_EQ(flags, "    3;    15;    5;");
    // Lines must end in a bare newline, with no carriage return.
    EXPECT_EQ(text.find("\r"), std::string::npos);
}
