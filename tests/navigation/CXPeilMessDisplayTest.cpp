// Bearing panels recorded in the display list: the text block of a single
// bearing, none for several, the stacked windows of the detail mode, the
// tick marks of a long bearing, the straight-approach double line and the
// framing of the view.

#include "navigation/CXPeilMess.h"

#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMessung.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "support/TestAnzeige.h"
#include "support/WidgetWelt.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <utility>

namespace
{

class CXPeilMessDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
        z->a->pPhysik = new CXSpielPhysik();
        z->a->SetzeGeometrie(CXPunkt(0, 0), CXPunkt(8000, 8000), CXPunkt(0, 0), CXPunkt(800, 600));
        liste = static_cast<CXPeilMessung*>(z->a.Objekte()->ErzeugePeilMessung());
        von = Grv(100.0, 300.0);
        von->ErzeugeMark();
        von->pMark->bAnzeige1 = 1;
        nach = Grv(400.0, 300.0);
        dritter = Grv(400.0, 500.0);
    }

    CXAreaGrv* Grv(double x, double y)
    {
        auto* g = new CXAreaGrv(z->a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        z->a.Objekte()->FuegeGrvHinzu(g);
        g->SetzeRadius(5.0);
        g->SetzeMasse(1.0e6);
        g->SetzeOrt(CXPunkt(x, y));
        return g;
    }

    static std::int32_t Id(const CXMobile* p) { return static_cast<std::int32_t>(p->Id()); }

    void Zeichne()
    {
        z->Leere();
        liste->Berechne();
        liste->ZeichneTafeln();
    }

    std::vector<const CXZnObjekt*> Peil(int typ) const { return z->Objekte(300, 20001, typ); }

    std::unique_ptr<ZeichenArea> z;
    CXPeilMessung* liste = nullptr;
    CXAreaGrv* von = nullptr;
    CXAreaGrv* nach = nullptr;
    CXAreaGrv* dritter = nullptr;
};

} // namespace

TEST_F(CXPeilMessDisplayTest, OneBearingShowsItsTextBlockSeveralShowNone)
{
    liste->SchaltePeilung(Id(von), 1, Id(nach), 1);
    Zeichne();
    const CXPeilMess* p = liste->lstPeilungen.front();
    EXPECT_EQ(p->bGezeichnet, 1);
    EXPECT_EQ(p->bBereichGezeigt, 1);
    const auto texte = Peil(7);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(*texte[0]->pText, p->sPeilText);
    ASSERT_EQ(p->lBahnTyp, 3) << "two bodies at rest";
    EXPECT_EQ(texte[0]->ucFarbe1, 209);
    EXPECT_TRUE(z->Objekte(20, 10001).empty()) << "no window";

    liste->SchaltePeilung(Id(von), 1, Id(dritter), 1);
    Zeichne();
    EXPECT_TRUE(Peil(7).empty());
}

TEST_F(CXPeilMessDisplayTest, DetailModeStacksAWindowPerDrawing)
{
    liste->bPeilDetails = 1;
    z->a.Objekte()->GibMarks()->bAnzeige1 = 1;
    liste->SchaltePeilung(Id(von), 1, Id(nach), 1);
    liste->SchaltePeilung(Id(von), 1, Id(dritter), 1);
    Zeichne();
    std::vector<std::string> titel;
    std::vector<double> hoehe;
    for (const CXZnObjekt* o : z->Objekte(20, 10001, 7))
        if (o->pText->Left(8) == "Peilung(")
        {
            titel.push_back(o->pText->GetBuffer());
            hoehe.push_back(o->pPunkt1->dY);
        }
    EXPECT_EQ(titel, (std::vector<std::string>{"Peilung(1)", "Peilung(2)", "Peilung(3)"}));
    ASSERT_EQ(hoehe.size(), 3u);
    EXPECT_DOUBLE_EQ(hoehe[1] - hoehe[0], 285.0) << "stacked down the right edge";
    EXPECT_DOUBLE_EQ(hoehe[2] - hoehe[1], 285.0);
    // Three drawings, each with its bearing line and four connector lines
    // from its window.
    EXPECT_EQ(Peil(4).size(), 15u);
}

// The window and its rows take the world's command table: the pointer over a
// row highlights the window and the row's label and clears command 11; a
// click on the close box clears command 8.
TEST_F(CXPeilMessDisplayTest, DetailWindowReactsToThePointer)
{
    FakeBedienung b;
    z->dienste.pBefehle = &b;
    liste->bPeilDetails = 1;
    z->a.Objekte()->GibMarks()->bAnzeige1 = 1;
    liste->SchaltePeilung(Id(von), 1, Id(nach), 1);
    // The window stands at (800 - 243, 3), 240 wide, border 3, title 21
    // high: the rows start at y 33, 18 apart, "Distanz:" is the fourth.
    b.Setze(600, 33 + 3 * 18 + 9, 4);
    b.befehle[11] = 1;
    Zeichne();
    const auto rechtecke = z->Objekte(20, 10001, 8);
    ASSERT_FALSE(rechtecke.empty());
    EXPECT_EQ(rechtecke[0]->ucFarbe1, 11);
    EXPECT_EQ(rechtecke[0]->ucFarbe2, 9);
    EXPECT_EQ(b.befehle[11], 0);
    int farbe = -1;
    for (const CXZnObjekt* o : z->Objekte(20, 10001, 7))
        if (*o->pText == "Distanz:")
            farbe = o->ucFarbe1;
    EXPECT_EQ(farbe, 227);

    // Pointer away: the window in its normal colours.
    b.Setze(10, 500, 4);
    Zeichne();
    EXPECT_EQ(z->Objekte(20, 10001, 8)[0]->ucFarbe1, 9);

    // A click on the close box, the title's last 21 pixels.
    b.Setze(800 - 3 - 3 - 10, 3 + 3 + 10, 8);
    b.befehle[8] = 1;
    Zeichne();
    EXPECT_EQ(b.befehle[8], 0);
}

TEST_F(CXPeilMessDisplayTest, LongBearingGetsAlternatingTickMarks)
{
    nach->SetzeOrt(CXPunkt(3200.0, 300.0));
    z->a->SetzeGeometrie(CXPunkt(0, 0), CXPunkt(8000, 8000), CXPunkt(0, 0), CXPunkt(800, 600));
    liste->SchaltePeilung(Id(von), 1, Id(nach), 1);
    liste->lstPeilungen.front()->bBereichGezeigt = 1;
    Zeichne();
    const CXPeilMess* p = liste->lstPeilungen.front();
    EXPECT_EQ(p->lStriche, 62);
    std::vector<double> laengen;
    for (const CXZnObjekt* o : Peil(4))
        if (o->ucStil == 0 && std::fabs(o->pPunkt1->dX - o->pPunkt2->dX) < 1e-9)
            laengen.push_back(o->pPunkt1->Abstand(*o->pPunkt2));
    ASSERT_EQ(laengen.size(), 61u);
    EXPECT_DOUBLE_EQ(laengen[0], 8.0);
    EXPECT_DOUBLE_EQ(laengen[1], 16.0);
    EXPECT_DOUBLE_EQ(laengen[60], 8.0);
}

TEST_F(CXPeilMessDisplayTest, StraightApproachIsADoubleLine)
{
    von->dGeschwindigkeit = 2.0;
    von->dRichtung = 0.0;
    liste->SchaltePeilung(Id(von), 1, Id(nach), 1);
    Zeichne();
    const CXPeilMess* p = liste->lstPeilungen.front();
    ASSERT_EQ(p->bDirektAnflug, 1);
    int doppel = 0;
    for (const CXZnObjekt* o : Peil(4))
        doppel += o->ucFarbe1 == 97 ? 1 : 0;
    EXPECT_EQ(doppel, 2);
}

TEST_F(CXPeilMessDisplayTest, TravelComputerLineStartsWhereTheTargetWasDrawn)
{
    liste->SchaltePeilung(Id(von), 1, Id(nach), 1);
    CXPeilMess* p = liste->lstPeilungen.front();
    ASSERT_TRUE(p->Berechne(z->a.Objekte()));
    // Drawn at (400, 300) at the start of the frame, then moved by the step.
    nach->SetzeOrtMitBild(CXPunkt(400.0, 300.0));
    nach->SetzeOrt(CXPunkt(440.0, 300.0));
    p->bBereichGezeigt = 1;
    p->bReiseRechner = 1;
    p->dReiseVg = 1.0;
    p->pkReiseStart.SetzeXY(100.0, 300.0);
    p->pkReiseZiel.SetzeXY(700.0, 500.0);
    p->pkReiseHilf1.SetzeXY(300.0, 400.0);
    p->pkReiseHilf2.SetzeXY(500.0, 400.0);
    p->pkStreckeAnfang.SetzeXY(200.0, 350.0);
    p->pkStreckeEnde.SetzeXY(600.0, 450.0);
    z->Leere();
    CXPunkt tafel(-1.0, -1.0);
    p->ZeichneTafel(z->a.Objekte(), tafel, 1, 1, false);
    const CXZnObjekt* linie = nullptr;
    for (const CXZnObjekt* o : Peil(4))
        if (o->ucFarbe1 == 1 && o->ucFarbe2 == 1)
            linie = o;
    ASSERT_NE(linie, nullptr) << "the line (1, 1) to the travel target";
    EXPECT_DOUBLE_EQ(linie->pPunkt1->dX, 400.0);
    EXPECT_DOUBLE_EQ(linie->pPunkt1->dY, 300.0);
    EXPECT_DOUBLE_EQ(linie->pPunkt2->dX, 700.0);
    EXPECT_DOUBLE_EQ(linie->pPunkt2->dY, 500.0);
}

// The corridor and the two wedges are filled triangles: every polygon is a
// triangle list (kind 3) of whole triples in the sub-layer's dash style, and
// the rasterised corridor is solid in its colour.
TEST_F(CXPeilMessDisplayTest, TravelComputerCorridorAndWedgesAreFilledTriangles)
{
    liste->SchaltePeilung(Id(von), 1, Id(nach), 1);
    CXPeilMess* p = liste->lstPeilungen.front();
    p->dReiseVg = 1.0;
    p->pkReiseStart.SetzeXY(100.0, 300.0);
    p->pkReiseZiel.SetzeXY(700.0, 500.0);
    // Both helper points together: no circle around them.
    p->pkReiseHilf1.SetzeXY(400.0, 150.0);
    p->pkReiseHilf2.SetzeXY(400.0, 150.0);
    p->pkStreckeAnfang.SetzeXY(200.0, 350.0);
    p->pkStreckeEnde.SetzeXY(600.0, 450.0);
    z->Leere();
    ASSERT_TRUE(p->ZeichneReiseRechner(z->a.Objekte()));

    struct Polygon
    {
        int farbe;
        std::size_t punkte;
    };
    const Polygon erwartet[] = {{8, 6}, {45, 3}, {25, 6}, {11, 6}, {6, 6}, {17, 6}, {34, 3}};
    const auto polygone = z->Objekte(10, 102, 5);
    ASSERT_EQ(polygone.size(), std::size(erwartet));
    for (std::size_t i = 0; i < std::size(erwartet); ++i)
    {
        const CXZnObjekt* o = polygone[i];
        EXPECT_EQ(o->lArt, 3) << i;
        EXPECT_EQ(o->ucFarbe1, erwartet[i].farbe) << i;
        EXPECT_EQ(o->ucFarbe2, erwartet[i].farbe) << i;
        EXPECT_EQ(o->ucStil, 127) << i;
        ASSERT_NE(o->GibPunkte(), nullptr);
        EXPECT_EQ(o->GibPunkte()->size(), erwartet[i].punkte) << i;
    }

    // Inside the corridor (R = 25 around the segment), 20 past its start
    // and 12 off its axis on either side, clear of the turning circle and
    // the route lines.
    ASSERT_TRUE(z->dienste.pZeichnen->RastereAlleEbenen());
    std::map<std::pair<int, int>, sf::Color> bild;
    for (const sf::Vertex& e : z->dienste.pZeichnen->pMalen->pSammlung->GibPoints()->aEcken)
        bild[{static_cast<int>(e.position.x - 0.5f), static_cast<int>(e.position.y - 0.5f)}] = e.color;
    const sf::Color korridor = z->dienste.pFenster->GibPalette()[8].GibFarbe();
    const double al = p->pkReiseStart.RichtungZu(p->pkReiseZiel);
    for (const double seite : {-12.0, 12.0})
    {
        CXPunkt innen(200.0, 350.0);
        innen.BewegePolar(al, 20.0);
        innen.BewegePolar(al + gdPiHalbe, seite);
        const auto it = bild.find({GanzTeil(innen.dX), GanzTeil(innen.dY)});
        ASSERT_NE(it, bild.end()) << seite;
        EXPECT_EQ(it->second, korridor) << seite;
    }
}

// With several bearings in detail mode each window is tied to its bearing by
// a connector that leaves the bearing's marker point on the side whose
// rightward horizontal does not cut the bearing line.
TEST(CXPeilMessVerbinderTest, ConnectorLeavesOnTheSideThatDoesNotCutTheBearingLine)
{
    BRAUCHT_ANZEIGE();
    auto bewegt = [](const CXPunkt& p, double w, double l)
    {
        CXPunkt q(p.dX, p.dY);
        q.BewegePolar(w, l);
        return q;
    };
    struct Fall
    {
        const char* szName;
        double x, y;
    };
    const Fall faelle[] = {
        {"up-right", 3400.0, 1000.0},
        {"down-right", 3400.0, 5000.0},
        {"up-left", 600.0, 1000.0},
        {"down-left", 600.0, 5000.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        ZeichenArea z;
        z.a->pPhysik = new CXSpielPhysik();
        z.a->SetzeGeometrie(CXPunkt(0, 0), CXPunkt(8000, 8000), CXPunkt(0, 0), CXPunkt(800, 600));
        auto* liste = static_cast<CXPeilMessung*>(z.a.Objekte()->ErzeugePeilMessung());
        auto grv = [&](double x, double y)
        {
            auto* g = new CXAreaGrv(z.a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
            z.a.Objekte()->FuegeGrvHinzu(g);
            g->SetzeRadius(5.0);
            g->SetzeMasse(1.0e6);
            g->SetzeOrt(CXPunkt(x, y));
            return static_cast<std::int32_t>(g->Id());
        };
        const std::int32_t von = grv(2000.0, 3000.0), nach = grv(f.x, f.y);
        const std::int32_t von2 = grv(7000.0, 7000.0), nach2 = grv(7500.0, 7000.0);
        liste->bPeilDetails = 1;
        z.a.Objekte()->GibMarks()->bAnzeige1 = 1;
        liste->SchaltePeilung(von, 1, nach, 1);
        liste->SchaltePeilung(von2, 1, nach2, 1);
        for (CXPeilMess* p : liste->lstPeilungen)
            p->bBereichGezeigt = 1;
        z.a->dMassstab = 0.1;
        z.Leere();
        liste->Berechne();
        liste->ZeichneTafeln();
        const CXPeilMess* p = liste->lstPeilungen.front();
        // The first window's connector: four lines (236, 236) with pattern 2,
        // the last from the anchor to the marker point.
        std::vector<const CXZnObjekt*> kette;
        for (const CXZnObjekt* o : z.Objekte(300, 20001, 4))
            if (o->ucFarbe1 == 236 && o->ucFarbe2 == 236 && o->ucStil == 2)
                kette.push_back(o);
        ASSERT_EQ(kette.size(), 4u);
        const CXPunkt sM(*kette[3]->pPunkt2);
        const CXPunkt anker(*kette[3]->pPunkt1);
        const double d = p->dRichtung;
        const CXPunkt sA = z.a->FeldZuBildschirmPunkt(p->pkVon);
        const CXPunkt weit = bewegt(z.a->FeldZuBildschirmPunkt(p->pkNach), d, 800000.0);
        const CXPunkt Eplus = bewegt(sM, d + gdPiHalbe, 36.0), Eminus = bewegt(sM, d - gdPiHalbe, 36.0);
        const CXPunkt& erwartet =
            SchneidenSichStrecken(Eplus, CXPunkt(Eplus.dX + 800.0, Eplus.dY), 1, sA, weit) ? Eminus : Eplus;
        EXPECT_NEAR(anker.dX, erwartet.dX, 1e-6);
        EXPECT_NEAR(anker.dY, erwartet.dY, 1e-6);
        EXPECT_FALSE(SchneidenSichStrecken(anker, CXPunkt(anker.dX + 800.0, anker.dY), 1, sA, weit));
    }
}
