// The overview window of a play area: its place and scale, which screen points
// lie inside it, and what it adds to the display list (bodies as coloured
// points that follow the main view, the view rectangle, the legends).

#include "navigation/CXUbsFenster.h"

#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "ships/CXAreaMbl.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"
#include "world/field/CXYphorinArea.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class CXUbsFensterDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        z = std::make_unique<ZeichenArea>();
        // The area has no world, so it cannot build its overview: the window
        // is placed as the area's overview would be, a fifth of the
        // 1000 x 800 screen at the bottom left showing the whole field.
        u = new CXUbsFenster();
        u->SetzeGeometrie(z->a->pkFeldOrg, z->a->pkFeldGroesse, CXPunkt(16.0, 800.0 - 160.0 - 16.0),
                          CXPunkt(200.0, 160.0));
        u->dMassstab = 0.2;
        u->PasseAnsichtAn();
        u->bGezeigt = 1;
        u->pArea = z->a.Zeiger();
        u->lUebersichtWert = 8;
        u->bUebersichtOptionFenster = 0;
        u->bUebersichtOption = 1;
        z->a->pUebersicht = u;
    }

    CXAreaGrv* Planet(double x, double y)
    {
        auto* g = new CXAreaGrv(z->a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->lTyp = 1;
        g->SetzeRadius(5.0);
        g->SetzeOrt(CXPunkt(x, y));
        return g;
    }

    // The points the window added, with their size code and colour.
    struct Punkt
    {
        int x, y, lGroesse, cFarbe;
        bool operator==(const Punkt&) const = default;
    };
    std::vector<Punkt> Punkte() const
    {
        std::vector<Punkt> v;
        for (const CXZnObjekt* o : z->Objekte(20, 0, 1))
            v.push_back({Runde(o->pPunkt1->dX), Runde(o->pPunkt1->dY), o->lGroesse, o->ucFarbe1});
        return v;
    }

    std::vector<std::string> Texte() const
    {
        std::vector<std::string> v;
        for (const CXZnObjekt* o : z->Objekte(20, 0, 7))
            v.emplace_back(o->pText->GetBuffer());
        return v;
    }

    std::unique_ptr<ZeichenArea> z;
    CXUbsFenster* u = nullptr;
};

} // namespace

TEST_F(CXUbsFensterDisplayTest, ScreenPointsInsideTheWindowWhileVisible)
{
    // The window covers (16, 624) to (216, 784) on the screen.
    struct Fall
    {
        double x, y;
        bool bInnen;
    };
    for (const Fall& f : {Fall{17.0, 625.0, true}, Fall{16.0, 700.0, false}, Fall{216.0, 700.0, false},
                          Fall{100.0, 624.0, false}, Fall{100.0, 784.0, false}, Fall{215.9, 783.9, true}})
    {
        SCOPED_TRACE(std::to_string(f.x) + "," + std::to_string(f.y));
        EXPECT_EQ(u->EnthaeltPunkt(CXPkt(f.x, f.y)), f.bInnen);
    }
    u->bSichtbar = 0;
    EXPECT_FALSE(u->EnthaeltPunkt(CXPkt(100.0, 700.0))) << "only while visible";
}

TEST_F(CXUbsFensterDisplayTest, BodiesAreColouredPointsThatFollowTheMainView)
{
    CXAreaGrv* p = Planet(500.0, 400.0);
    Planet(1000.0, 400.0);
    CXAreaGrv* verborgen = Planet(300.0, 300.0);
    verborgen->bZeigen = 0;
    u->Zeichne();
    // The field centre lands on the window's centre; the other planet lies
    // on the window's edge and is left out; the hidden one is not drawn.
    ASSERT_EQ(Punkte().size(), 1u);
    EXPECT_EQ(Punkte()[0], (Punkt{116, 704, 102, 181}));
    EXPECT_EQ(z->Objekte(20, 0, 1)[0]->lPrio, static_cast<int>(p->Id())) << "the id is the priority";

    z->Leere();
    p->pMark->bEMark = 1;
    z->a.Objekte()->aMarkCache[CXYphorinAreaObj::klMarkeZ] = CXMarkCache{p->Id(), p};
    // The main view moves 100 to the right: the window keeps it centred, so
    // every body moves 100 x 0.2 pixels to the left.
    z->a->pkAnsichtMitte.SetzeXY(z->a->pkAnsichtMitte.dX + 100.0, z->a->pkAnsichtMitte.dY);
    u->Zeichne();
    // The planet on the edge has come into the window.
    EXPECT_EQ(Punkte(), (std::vector<Punkt>{{196, 704, 102, 181}, {96, 704, 202, 227}}));

    z->Leere();
    u->bZeigeObjekte = 0;
    u->Zeichne();
    EXPECT_TRUE(Punkte().empty());
}

TEST_F(CXUbsFensterDisplayTest, AsteroidsShowTheirCaptureCountAndEMarkInTheirColour)
{
    CXAreaGrv* g = Planet(500.0, 400.0);
    g->lTyp = 0;
    ASSERT_NE(g->pEigen, nullptr);
    struct Fall
    {
        std::int32_t lEinfang;
        std::uint8_t bEMark;
        int cFarbe;
    };
    const Fall faelle[] = {{0, 0, 232}, {1, 0, 197}, {5, 0, 197}, {-1, 0, 232}, {0, 1, 237}, {3, 1, 237}};
    for (const Fall& f : faelle)
    {
        g->pEigen->lEinfangZaehler = f.lEinfang;
        g->pMark->bEMark = f.bEMark;
        z->Leere();
        u->Zeichne();
        ASSERT_EQ(Punkte().size(), 1u);
        EXPECT_EQ(Punkte()[0], (Punkt{116, 704, 101, f.cFarbe})) << f.lEinfang << " " << int(f.bEMark);
    }
}

TEST_F(CXUbsFensterDisplayTest, TargetCirclesShowWhileNotDoneInTheColourOfTheirState)
{
    auto* k = new CXAreaMbl(z->a.Zeiger(), 1, CXString("ZIELKREIS80"));
    ASSERT_EQ(k->Typ(), CXAreaMbl::klTypZielKreis);
    k->SetzeOrt(CXPunkt(500.0, 400.0));
    struct Fall
    {
        std::uint8_t bAktiv, bFertig, bZeigen;
        int cFarbe; // -1: not drawn
    };
    // A circle that is not done shows even while hidden; a done one only
    // while shown and detected like any ship.
    const Fall faelle[] = {{1, 0, 0, 185}, {0, 0, 0, 177}, {0, 1, 0, -1}, {0, 1, 1, 253}, {1, 1, 1, 185}};
    for (const Fall& f : faelle)
    {
        k->bAktiv = f.bAktiv;
        k->bWerft = f.bFertig;
        k->bZeigen = f.bZeigen;
        k->bErfasst = 1;
        z->Leere();
        u->Zeichne();
        SCOPED_TRACE(::testing::Message() << int(f.bAktiv) << int(f.bFertig) << int(f.bZeigen));
        if (f.cFarbe < 0)
        {
            EXPECT_TRUE(Punkte().empty());
            continue;
        }
        ASSERT_EQ(Punkte().size(), 1u);
        EXPECT_EQ(Punkte()[0], (Punkt{116, 704, 100, f.cFarbe}));
    }
}

TEST_F(CXUbsFensterDisplayTest, LegendsNameBothScalesAndMarkAWholeFieldView)
{
    z->a->pkAnsichtOrg.SetzeXY(0.0, 0.0);
    z->a->pkAnsichtGroesse.SetzeXY(1000.0, 800.0);
    u->Zeichne();
    EXPECT_EQ(Texte(), (std::vector<std::string>{"A=1:1.00(A)", "Ü=1:5.0000(A)"}));

    z->Leere();
    z->a->pkAnsichtGroesse.SetzeXY(500.0, 400.0);
    u->Zeichne();
    EXPECT_EQ(Texte(), (std::vector<std::string>{"A=1:1.00", "Ü=1:5.0000(A)"}));
}

TEST_F(CXUbsFensterDisplayTest, ViewRectangleIsClampedOnePixelOutsideTheWindow)
{
    // A main view larger than the field.
    z->a->pkAnsichtOrg.SetzeXY(-1000.0, -1000.0);
    z->a->pkAnsichtGroesse.SetzeXY(3000.0, 3000.0);
    u->Zeichne();
    // The frame's lines are drawn on the same level; the view rectangle is
    // the one in its colour.
    const CXZnObjekt* o = nullptr;
    for (const CXZnObjekt* k : z->Objekte(900, 0))
        if (k->ucFarbe1 == 185 && k->pPunkt2 != nullptr)
            o = k;
    ASSERT_NE(o, nullptr);
    EXPECT_DOUBLE_EQ(o->pPunkt1->dX, 15.0);
    EXPECT_DOUBLE_EQ(o->pPunkt1->dY, 623.0);
    EXPECT_DOUBLE_EQ(o->pPunkt2->dX, 217.0);
    EXPECT_DOUBLE_EQ(o->pPunkt2->dY, 785.0);
    EXPECT_EQ(o->ucFarbe1, 185);
}
