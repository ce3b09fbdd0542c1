// Jump drives and hyperspace in the simulation passes of real area frames:
// reference points each frame, the pull of gravitators summed in the pair
// pass, the search in the ship's step, and a ship in hyperspace that is
// neither stepped, paired, counted nor removed until it returns.

#include "world/store/CXYphorinAreaObj.h"

#include "physics/CXSpielPhysik.h"
#include "support/SchiffArea.h"
#include "support/SprungSchiff.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

class CXYphorinAreaObjHyperRaumTest : public ::testing::Test
{
protected:
    CXYphorinAreaObjHyperRaumTest()
    {
        a->bAktiv = 1;
        a->bGezeigt = 1;
        a->bRelativitaet = 0;
        a->bRelMasse = 0;
        // Room for the gravitators and targets; the view stays 1000 x 800.
        a->SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(4.0e6, 4.0e6), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        s = SprungSchiff(a.Zeiger(), CXPunkt(1000.0, 1000.0));
        j = s->pSprung;
    }

    void Schritte(int n, std::uint8_t bPausiert = 0)
    {
        for (int i = 0; i < n; ++i)
            a->Schritt(bPausiert);
    }

    // The ship as Springe leaves it: in hyperspace for n frames, armed,
    // bound for the exit point.
    void ImHyperRaum(int n)
    {
        j->bScharf = 1;
        j->pkAustritt.SetzeXY(6000.0, 7000.0);
        s->lEinflugWarten = n;
        s->bAktiv = 0;
        s->bImBild = 0;
        s->SetzeBetrag(3.0);
        s->SetzeRichtung(0.0);
    }

    CXYphorinAreaObj* O() { return a.Objekte(); }

    SchiffArea a;
    CXAreaMbl* s = nullptr;
    CXSprung* j = nullptr;
};

} // namespace

TEST_F(CXYphorinAreaObjHyperRaumTest, PairPassSumsThePullOfGravitatorsOnly)
{
    struct Fall
    {
        int lTyp;
        bool bSumme;
    };
    for (const Fall& f : {Fall{CXAreaGrv::klGravitator, true}, Fall{CXAreaGrv::klMegaGravitator, false},
                          Fall{CXAreaGrv::klPlanet, false}})
    {
        SCOPED_TRACE(f.lTyp);
        CXAreaGrv* g = SprungKoerper(a.Zeiger(), CXPunkt(1000.0, 1400.0), 1e9, f.lTyp);
        ASSERT_TRUE(j->SetzeZiel(CXPunkt(9000.0, 9000.0)));
        Schritte(1);
        const CXPunkt vorher = s->Ort();
        Schritte(1);
        // The sums of this frame, at the reference points placed round the
        // ship where the frame found it.
        EXPECT_NEAR(j->pkHinten.Abstand(vorher), 15.0, 1e-9);
        EXPECT_NEAR(j->pkVorn.Abstand(vorher), 15.0, 1e-9);
        const double GM = a->pPhysik->dGravKonstante * g->RelMasse();
        const double d = j->pkHinten.Abstand(g->Ort());
        if (f.bSumme)
            EXPECT_NEAR(std::hypot(j->dFeldHintenX, j->dFeldHintenY), GM / (d * d), 1e-9 * GM / (d * d));
        else
            EXPECT_EQ(std::hypot(j->dFeldHintenX, j->dFeldHintenY), 0.0);
        g->SetzeZerstoert(true);
        Schritte(1);
    }
}

TEST_F(CXYphorinAreaObjHyperRaumTest, ShipStepRunsTheSearchOnlyWhileTheWorldRuns)
{
    SprungKoerper(a.Zeiger(), CXPunkt(5000.0, 5000.0), 1e10);
    ASSERT_TRUE(j->SetzeZiel(CXPunkt(15000.0, 5000.0)));
    Schritte(1, 1);
    EXPECT_EQ(j->dZielWert, -1.0) << "paused: no step";
    Schritte(2);
    EXPECT_GT(j->dZielWert, 0.0) << "the pair pass recorded the nearest gravitator";
    EXPECT_EQ(a.dienste.info.lstMeldungen.size(), 1u);
}

TEST_F(CXYphorinAreaObjHyperRaumTest, ShipInHyperspaceWaitsOutsideEveryPass)
{
    CXAreaGrv* g = SprungKoerper(a.Zeiger(), CXPunkt(1000.0, 1100.0), 1e9);
    Schritte(2);
    EXPECT_EQ(O()->lAnzahlMbl, 1);
    ImHyperRaum(3);
    j->pkHinten.SetzeXY(-5.0, -5.0);
    g->dGeschwindigkeit = 0.0;
    Schritte(1);
    EXPECT_EQ(s->lEinflugWarten, 2);
    EXPECT_EQ(s->Ort().dX, 1000.0) << "not stepped";
    EXPECT_EQ(j->pkHinten.dX, -5.0) << "reference points not reset";
    EXPECT_EQ(g->dGeschwindigkeit, 0.0) << "no pull between the body and the ship";
    EXPECT_EQ(O()->lAnzahlMbl, 0) << "not counted";
    // A destroyed ship stays in the store until it has returned.
    s->SetzeZerstoert(true);
    Schritte(1);
    EXPECT_NE(O()->FindeMblNachId(s->Id()), nullptr);
    s->SetzeZerstoert(false);
    // Paused frames do not count down.
    Schritte(3, 1);
    EXPECT_EQ(s->lEinflugWarten, 1);
    Schritte(1);
    EXPECT_EQ(s->lEinflugWarten, 0);
    EXPECT_EQ(j->bScharf, 0);
    EXPECT_EQ(s->bAktiv, 1);
    EXPECT_EQ(s->bImBild, 1);
    EXPECT_EQ(s->Ort().dX, 6000.0);
    EXPECT_EQ(s->Ort().dY, 7000.0);
    Schritte(1);
    EXPECT_EQ(O()->lAnzahlMbl, 1);
    EXPECT_NEAR(s->Ort().dX, 6003.0, 1e-3) << "stepped again";
}

TEST_F(CXYphorinAreaObjHyperRaumTest, DisarmedJumpStillBringsTheShipBackWhereItLeft)
{
    Schritte(2);
    ImHyperRaum(2);
    j->bScharf = 0;
    Schritte(2);
    EXPECT_FALSE(s->IstImHyperRaum());
    EXPECT_EQ(s->bAktiv, 1);
    EXPECT_EQ(s->bImBild, 1);
    EXPECT_EQ(s->Ort().dX, 1000.0);
}

TEST_F(CXYphorinAreaObjHyperRaumTest, JumpCarriesTheShipAlongItsHeadingThroughHyperspace)
{
    // A gravitator behind and below the ship gives a field that falls
    // along its heading; light enough that its step keeps it a gravitator
    // (a mega-gravitator adds nothing to the sums).
    s->SetzeOrtMitBild(CXPunkt(3000.0, 5000.0));
    s->SetzeBetrag(60.0);
    s->SetzeRichtung(0.0);
    SprungKoerper(a.Zeiger(), CXPunkt(2850.0, 4850.0), 1e9);
    j->dKapazitaet = 100.0;
    j->dEnergie = 50.0;
    ASSERT_TRUE(j->SetzeZiel(CXPunkt(20000.0, 20000.0)));
    Schritte(2);
    ASSERT_EQ(j->bScharf, 1);
    ASSERT_EQ(j->bSprungBereit, 1);
    const CXPunkt start = s->Ort();
    const double h = s->Richtung();
    ASSERT_TRUE(j->Springe());
    const int n = s->lEinflugWarten;
    ASSERT_GT(n, 0);
    EXPECT_NEAR(j->pkAustritt.Abstand(start), j->dWeite, 1e-9 * j->dWeite);
    EXPECT_NEAR(start.RichtungZu(j->pkAustritt), h, 1e-9);
    const CXPunkt ziel = j->pkAustritt;
    Schritte(n - 1);
    EXPECT_TRUE(s->IstImHyperRaum());
    EXPECT_EQ(s->Ort().dX, start.dX);
    Schritte(1);
    EXPECT_FALSE(s->IstImHyperRaum());
    EXPECT_EQ(s->Ort().dX, ziel.dX);
    EXPECT_EQ(s->Ort().dY, ziel.dY);
    EXPECT_EQ(j->bScharf, 0);
    EXPECT_EQ(j->dEnergie, 0.0) << "a full jump empties the coil";
}
