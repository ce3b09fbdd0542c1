// The travel diagram of a ship: its geometry from the window, bounded series
// whose newest sample follows once full, the maxima, the value lines, no
// sampling in a paused step, the record read back, and the highlight under
// the world's pointer.

#include "navigation/CXReiseDiag.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"
#include "support/TafelArea.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

class CXReiseDiagTest : public ::testing::Test
{
protected:
    CXReiseDiagTest()
    {
        a.area.pDienste = &dienste;
        // The diagram takes its width from the last point, the 900 x 800 screen.
        a.area.SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0), CXPunkt(0.0, 0.0), CXPunkt(900.0, 800.0));
        // The diagram reaches its area through the ship, so the ship needs the area before any
        // diagram is built.
        schiff.pArea = a.Zeiger();
    }

    static std::vector<double> Werte(const std::list<double*>* r)
    {
        // An absent series reads as an empty vector.
        std::vector<double> v;
        if (r != nullptr)
            for (const double* d : *r)
                v.push_back(*d);
        return v;
    }

    KoerperArea a;
    KoerperDienste dienste;
    CXAreaMbl schiff;
};

} // namespace

TEST_F(CXReiseDiagTest, GeometryComesFromTheWindow)
{
    CXReiseDiag d(&schiff);
    EXPECT_EQ(d.pMbl, &schiff);
    // 900 / 8 = 112.5, cut to 112 * 8 = 896.
    EXPECT_EQ(d.lProbenMax, 896) << "the width cut down to a multiple of 8";
    EXPECT_DOUBLE_EQ(d.pkUrsprung.dX, 2.0);
    EXPECT_DOUBLE_EQ(d.pkUrsprung.dY, 60.0);
    EXPECT_DOUBLE_EQ(d.dHoehe, 200.0);
    EXPECT_EQ(d.sTitel, "ReiseDiagramm");
    EXPECT_EQ(d.sVorsatz, "^L");

    // A diagram without a ship has no samples and a default height of 300.
    CXReiseDiag leer(nullptr);
    EXPECT_EQ(leer.lProbenMax, 0);
    EXPECT_DOUBLE_EQ(leer.dHoehe, 300.0);
}

TEST_F(CXReiseDiagTest, FullSeriesKeepTheirFirstSamplesAndOnlyTheNewestFollows)
{
    CXReiseDiag d(&schiff);
    // At most three samples: the first two stay and the third slot is overwritten by each newer
    // sample, so speeds 1, 5, 2, 3, 4 leave 1, 5, 4.
    d.lProbenMax = 3;
    const double vg[] = {1.0, 5.0, 2.0, 3.0, 4.0};
    for (double v : vg)
    {
        schiff.dGeschwindigkeit = v;
        schiff.dGeschwindigkeitDelta = -v;
        schiff.dWegStrecke += v;
        d.Zeichne(nullptr);
    }
    EXPECT_EQ(Werte(d.pReihe[1]), (std::vector<double>{1.0, 5.0, 4.0}));
    // The distance series samples the running sum 1, 6, 8, 11, 15 and so keeps 1, 6, 15.
    EXPECT_EQ(Werte(d.pReihe[0]), (std::vector<double>{1.0, 6.0, 15.0}));
    EXPECT_DOUBLE_EQ(d.dMax[1], 5.0);
    EXPECT_DOUBLE_EQ(d.dMax[2], 0.0) << "only falling speeds: the largest change stays 0";
    EXPECT_EQ(d.pReihe[3], nullptr) << "a ship without an engine has no thrust series";
    ASSERT_NE(d.pReihe[5], nullptr);

    // The value lines show the oldest sample; the speed line adds the
    // current speed as a whole percentage of c (300).
    schiff.dGeschwindigkeit = 100.0;
    // 100 / 300 = 0.333, shown as 33 %.
    EXPECT_EQ(d.WerteZeile(1, &schiff), "^LVg   = 1.000  (33 %)");
    EXPECT_EQ(d.WerteZeile(0, &schiff), "^LWeg  = 1.0");
    EXPECT_EQ(d.WerteZeile(2, &schiff), "^LA    = -1.00000");
    EXPECT_EQ(d.WerteZeile(3, &schiff), "^LSchub= 0") << "an absent series reads 0";
}

TEST_F(CXReiseDiagTest, APausedStepDrawsWithoutSampling)
{
    CXReiseDiag d(&schiff);
    schiff.dGeschwindigkeit = 2.0;
    // The first draw samples 2; draws in a paused step add nothing, and the first draw after the
    // pause samples 3.
    d.Zeichne(nullptr);
    a->bSchrittPausiert = 1;
    schiff.dGeschwindigkeit = 3.0;
    d.Zeichne(nullptr);
    d.Zeichne(nullptr);
    EXPECT_EQ(Werte(d.pReihe[1]), (std::vector<double>{2.0}));
    a->bSchrittPausiert = 0;
    d.Zeichne(nullptr);
    EXPECT_EQ(Werte(d.pReihe[1]), (std::vector<double>{2.0, 3.0}));
}

TEST_F(CXReiseDiagTest, RecordReadsBack)
{
    CXReiseDiag d(&schiff);
    schiff.dGeschwindigkeit = 2.5;
    schiff.dMasse = 40.0;
    // Probe samples without drawing; the record must bring back both samples, the maxima, the
    // title and the width taken from the window.
    d.Probe(nullptr);
    schiff.dGeschwindigkeit = 3.5;
    d.Probe(nullptr);
    CXMemoryS aus;
    d.Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXReiseDiag r;
    r.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(r.lProbenMax, 896);
    EXPECT_EQ(r.sTitel, "ReiseDiagramm");
    EXPECT_DOUBLE_EQ(r.dMax[1], 3.5);
    EXPECT_EQ(Werte(r.pReihe[1]), (std::vector<double>{2.5, 3.5}));
    // The mass series holds 40 for each of the two samples.
    EXPECT_EQ(Werte(r.pReihe[4]), (std::vector<double>{40.0, 40.0}));
    EXPECT_EQ(r.pReihe[3], nullptr) << "a count of 0 leaves the series absent";
}

TEST(CXReiseDiagBedienungTest, TheDiagramHighlightsUnderTheWorldsPointer)
{
    // Window colours: outline 9 and fill 11, swapped while the pointer of an
    // active mouse is over the window.
    struct Fall
    {
        const char* name;
        bool bAktiv;
        bool bInnen;
        int rand, fuellung;
    };
    const Fall faelle[] = {
        {"pointer over the diagram", true, true, 11, 9},
        {"pointer elsewhere", true, false, 9, 11},
        {"inactive mouse over the diagram", false, true, 9, 11},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        TafelArea a;
        CXAreaMbl schiff;
        schiff.pArea = a.Zeiger();
        CXReiseDiag d(&schiff);
        a.tafel.bedienung.bAktiv = f.bAktiv;
        if (f.bInnen)
            a.tafel.bedienung.Setze(static_cast<int>(d.pkUrsprung.dX) + 40, static_cast<int>(d.pkUrsprung.dY) + 40);
        d.Zeichne(nullptr);
        const std::vector<CXZnObjekt*> rechtecke = a.Objekte("RechtEck");
        ASSERT_FALSE(rechtecke.empty());
        // The first rectangle drawn is the window.
        EXPECT_EQ(rechtecke.front()->ucFarbe1, f.rand);
        EXPECT_EQ(rechtecke.front()->ucFarbe2, f.fuellung);
    }
}
