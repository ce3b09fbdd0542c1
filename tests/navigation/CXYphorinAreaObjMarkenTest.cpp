// The store's marking operations: the heaviest body by mode, stepping and
// toggling the marking, the E-mark toggle and stepping, the Z-mark toggle and
// setting the Z-mark, the orbit-observation reset and watching the marked.

#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSys.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace
{

class CXYphorinAreaObjMarkenTest : public ::testing::Test
{
protected:
    // Each body goes 10 to the right of the previous one on y = 100, is named K and gets an
    // unmarked mark before it joins the store.
    CXAreaGrv* Grv(int typ, double masse)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->lTyp = typ;
        g->SetzeRadius(5.0);
        g->SetzeMasse(masse);
        g->SetzeOrt(CXPunkt(100.0 + 10.0 * n++, 100.0));
        g->sName = "K";
        g->ErzeugeMark();
        g->pMark->bMarkiert = 0;
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    KoerperArea a;
    int n = 0;
};

} // namespace

TEST_F(CXYphorinAreaObjMarkenTest, HeaviestByMode)
{
    CXAreaGrv* leicht = Grv(1, 5.0);
    CXAreaGrv* schwer1 = Grv(1, 9.0);
    CXAreaGrv* schwer2 = Grv(1, 9.0);
    // This body is heavier but of type 0, so the type-1 searches never return it.
    Grv(0, 50.0);
    CXYphorinAreaObj* o = a.Objekte();
    // The list holds the newest first, so schwer2 comes before schwer1.
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 0), schwer2) << "the first of equal masses";
    schwer2->bZeigen = 0;
    // Mode 1 skips hidden bodies, so with schwer2 hidden the other body of mass 9 wins.
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 1), schwer1);
    // Mode 2 takes only marked bodies: it finds none until leicht is marked.
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 2), nullptr);
    leicht->pMark->bMarkiert = 1;
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 2), leicht);
    // Mode 3 finds nothing here, and neither does type 5.
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 3), nullptr);
    EXPECT_EQ(o->FindeSchwerstes(5, -1, 0), nullptr);
}

TEST_F(CXYphorinAreaObjMarkenTest, EMarkToggleSwitchesOnThenOff)
{
    Grv(1, 5.0);
    CXAreaGrv* schwer = Grv(1, 9.0);
    CXYphorinAreaObj* o = a.Objekte();
    // Switching on finds the heaviest type-1 body, marks it and gives it the E-mark. Switching
    // again clears the E-mark, and the id query then returns 0.
    EXPECT_EQ(o->SchalteEMark(1, 1), schwer);
    EXPECT_EQ(schwer->pMark->bEMark, 1);
    EXPECT_EQ(schwer->pMark->bMarkiert, 1) << "the heaviest shown body is marked on the way";
    EXPECT_EQ(o->GibEMarkId(1, 1), static_cast<std::int32_t>(schwer->Id()));
    EXPECT_EQ(o->SchalteEMark(1, 1), nullptr);
    EXPECT_EQ(schwer->pMark->bEMark, 0);
    EXPECT_EQ(o->GibEMarkId(1, 1), 0);
}

TEST_F(CXYphorinAreaObjMarkenTest, ZMarkFollowsTheEMarkHolder)
{
    CXAreaGrv* planet = Grv(1, 9.0);
    CXYphorinAreaObj* o = a.Objekte();
    EXPECT_EQ(o->SchalteZMark(1, 1), nullptr) << "no E-mark holder, no Z-mark";
    o->SchalteEMark(1, 1);
    // With the E-mark on the planet, the Z-mark goes to the same body, and the newest message at
    // the list front names it.
    EXPECT_EQ(o->SchalteZMark(1, 1), planet);
    EXPECT_EQ(o->GibZMarkId(), static_cast<std::int32_t>(planet->Id()));
    EXPECT_EQ(planet->pMark->bZMark, 1);
    EXPECT_EQ(*a.dienste.info.lstMeldungen.front(), "ZMark(Planet) K gesetzt.");
    EXPECT_EQ(o->SchalteZMark(1, 1), nullptr) << "the holder's Z-mark is taken away";
    EXPECT_EQ(o->GibZMarkId(), 0);
    EXPECT_EQ(planet->pMark->bZMark, 0);
}

TEST_F(CXYphorinAreaObjMarkenTest, SettingTheZMarkGivesBothMarksOrRemovesThem)
{
    Grv(2, 5.0);
    CXAreaGrv* stern = Grv(3, 90.0);
    CXYphorinAreaObj* o = a.Objekte();
    // With type -1 the heavier type-3 body wins over the type-2 one and gets both marks, and the
    // store's own marks record the Z-mark. A second call removes it.
    EXPECT_EQ(o->SetzeZMark(1, -1), stern);
    EXPECT_EQ(stern->pMark->bZMark, 1);
    EXPECT_EQ(stern->pMark->bEMark, 1);
    EXPECT_EQ(o->GibMarks()->bZMark, 1);
    EXPECT_EQ(o->SetzeZMark(1, -1), nullptr);
    EXPECT_EQ(stern->pMark->bZMark, 0);
    EXPECT_EQ(o->GibZMarkId(), 0);
}

namespace
{
// The marked flags of bodies, in the order given.
std::vector<int> Markiert(std::initializer_list<const CXAreaGrv*> k)
{
    std::vector<int> v;
    for (const CXAreaGrv* g : k)
        v.push_back(g->pMark->bMarkiert);
    return v;
}
} // namespace

TEST_F(CXYphorinAreaObjMarkenTest, SteppingASingleMarkingMovesItAndWrapsAround)
{
    // The store lists the newest first: A, B, C in list order.
    CXAreaGrv* C = Grv(0, 1.0);
    CXAreaGrv* B = Grv(0, 1.0);
    CXAreaGrv* A = Grv(0, 1.0);
    CXYphorinAreaObj* o = a.Objekte();
    B->pMark->bMarkiert = 1;
    B->pMark->bEMark = 1;
    struct Zug
    {
        CXAreaGrv* pErgebnis;
        std::vector<int> markiert;
    };
    // With B marked, each step moves the single marking on: to C, then past the end to nothing
    // (returning nullptr), then round to A and on to B.
    const Zug zuege[] = {{C, {0, 0, 1}}, {nullptr, {0, 0, 0}}, {A, {1, 0, 0}}, {B, {0, 1, 0}}};
    for (const Zug& z : zuege)
    {
        EXPECT_EQ(o->MarkiereNaechstes(1, 1, 0, 0, 0), z.pErgebnis);
        EXPECT_EQ(Markiert({A, B, C}), z.markiert);
    }
    EXPECT_EQ(A->pMark->bEMark, 0) << "passing unmarks and takes the E-mark";
    EXPECT_EQ(a->bAuffrischen, 1) << "the couplings pass recounts the markings";

    // Backwards from B the next is A.
    EXPECT_EQ(o->MarkiereNaechstes(0, 1, 0, 0, 0), A);
    EXPECT_EQ(Markiert({A, B, C}), (std::vector<int>{1, 0, 0}));
}

TEST_F(CXYphorinAreaObjMarkenTest, AddingKeepsTheMarkedAndUndetectedBodiesAreUnmarked)
{
    CXAreaGrv* C = Grv(0, 1.0);
    CXAreaGrv* B = Grv(0, 1.0);
    CXAreaGrv* A = Grv(0, 1.0);
    CXAreaGrv* blind = Grv(0, 1.0);
    blind->pMark->bMarkiert = 1;
    blind->SetzeErfasst(0);
    A->pMark->bMarkiert = 1;
    C->pMark->bMarkiert = 1;
    // A fourth argument of 1 adds instead of moving: A and C stay marked and B, the unmarked one,
    // is added. blind is marked but undetected, so it loses its marking.
    EXPECT_EQ(a.Objekte()->MarkiereNaechstes(1, 1, 0, 1, 0), B);
    EXPECT_EQ(Markiert({blind, A, B, C}), (std::vector<int>{0, 1, 1, 1}));
}

TEST_F(CXYphorinAreaObjMarkenTest, MarkingAWholeCategoryTogglesItAndLeavesOthers)
{
    CXAreaGrv* ast1 = Grv(0, 1.0);
    CXAreaGrv* ast2 = Grv(0, 1.0);
    CXAreaGrv* planet = Grv(1, 1.0);
    a->SetzeMarkenAktiv(0);
    CXYphorinAreaObj* o = a.Objekte();
    // With no asteroid marked, every type-0 body gets marked, the planet is untouched and marks
    // become active.
    o->SchalteMarkierungAlle(1, 0);
    EXPECT_EQ(Markiert({ast1, ast2, planet}), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(a->SindMarkenAktiv(), 1);
    ast2->pMark->bMarkiert = 0;
    o->SchalteMarkierungAlle(1, 0);
    EXPECT_EQ(Markiert({ast1, ast2, planet}), (std::vector<int>{0, 0, 0})) << "one marked: all go";
}

TEST_F(CXYphorinAreaObjMarkenTest, NextEMarkStartsAtTheHeaviestAndRunsThroughTheMarked)
{
    CXAreaGrv* leicht = Grv(1, 5.0);
    CXAreaGrv* schwer = Grv(1, 9.0);
    a->SetzeMarkenAktiv(0);
    CXYphorinAreaObj* o = a.Objekte();
    // No planet marked: the heaviest shown one is marked and takes the E-mark.
    EXPECT_EQ(o->SetzeEMarkNaechstes(1, 1), schwer);
    EXPECT_EQ(schwer->pMark->bMarkiert, 1);
    EXPECT_EQ(schwer->pMark->bEMark, 1);
    EXPECT_EQ(o->GibEMarkId(1, 1), static_cast<std::int32_t>(schwer->Id()));
    EXPECT_EQ(*a.dienste.info.lstMeldungen.front(), "EMark(Planet) K gesetzt.");
    EXPECT_EQ(a->SindMarkenAktiv(), 1);

    leicht->pMark->bMarkiert = 1;
    EXPECT_EQ(o->SetzeEMarkNaechstes(1, 1), leicht) << "list order: schwer, then leicht";
    EXPECT_EQ(schwer->pMark->bEMark, 0);
    EXPECT_EQ(leicht->pMark->bEMark, 1);
    EXPECT_EQ(o->SetzeEMarkNaechstes(1, 1), nullptr) << "past the last candidate the E-mark is gone";
    EXPECT_EQ(leicht->pMark->bEMark, 0);
    // After the empty step the cycle starts again at the heaviest body.
    EXPECT_EQ(o->SetzeEMarkNaechstes(1, 1), schwer);

    // Any type (-1) finds the holder's successor, but names no category.
    EXPECT_EQ(o->SetzeEMarkNaechstes(1, -1), leicht);
    EXPECT_EQ(*a.dienste.info.lstMeldungen.front(), "Ungültiger EMark-GRAVO-Typus !");
}

TEST_F(CXYphorinAreaObjMarkenTest, OrbitObservationsAreReset)
{
    CXAreaGrv* g = Grv(1, 9.0);
    g->bBahnBeobachtung = 1;
    auto* s = new CXYpGeoSys(g->pEigen, g);
    g->pEigen->pGeoSys = s;
    s->lUmlaeufe = 3;
    s->bBahnFest = 1;
    // This second body has the flag set but no observation attached.
    Grv(1, 9.0)->bBahnBeobachtung = 1;
    // The reset clears each body's flag, as well as the year count and fixed orbit of the attached
    // observation.
    a.Objekte()->SetzeBahnbeobachtungenZurueck();
    for (const CXAreaGrv* k : a.Objekte()->lstGrv)
        EXPECT_EQ(k->bBahnBeobachtung, 0);
    EXPECT_EQ(s->lUmlaeufe, 0);
    EXPECT_EQ(s->bBahnFest, 0);
}

TEST_F(CXYphorinAreaObjMarkenTest, WatchingWithoutAPlayersShipTakesGravitatorsShownPlanetsAndMarkedBodies)
{
    CXAreaGrv* grav = Grv(2, 9.0);
    grav->bZeigen = 0;
    CXAreaGrv* planet = Grv(1, 9.0);
    CXAreaGrv* verborgen = Grv(1, 9.0);
    verborgen->bZeigen = 0;
    CXAreaGrv* ast = Grv(0, 1.0);
    CXAreaGrv* markiert = Grv(0, 1.0);
    markiert->pMark->bMarkiert = 1;
    CXYphorinAreaObj* o = a.Objekte();
    // bSpurArt3 is set on the store's marks before watching starts.
    o->GibMarks()->bSpurArt3 = 1;
    // Without a player's ship, the gravitator is watched even when hidden, the planet only when
    // shown and the asteroid only when marked: three of the five bodies.
    ASSERT_TRUE(o->UeberwacheMarkierte());
    auto* f = dynamic_cast<CXGrvFlugbahn*>(o->pFlugbahn);
    ASSERT_NE(f, nullptr);
    std::vector<std::int32_t> ids;
    for (const CXFlgbahn* b : f->pBahnen)
        ids.push_back(b->lMobId);
    std::sort(ids.begin(), ids.end());
    std::vector<std::int32_t> erwartet;
    for (const CXAreaGrv* k : {grav, planet, markiert})
        erwartet.push_back(static_cast<std::int32_t>(k->Id()));
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(ids, erwartet);
    EXPECT_EQ(f->bAnzeige, 0) << "only the player's ship switches the display on";
    EXPECT_EQ(*a.dienste.info.lstMeldungen.front(), "OT: Gravitationflugbahnüberwachung: 3 Objekte hinzugefügt!");
    (void)ast;

    // Nothing worth watching: false, and the old manager is gone.
    for (CXAreaGrv* k : o->lstGrv)
        k->SetzeZerstoert(true);
    // With every body destroyed nothing qualifies, yet the store still has a manager, now with no
    // paths.
    EXPECT_FALSE(o->UeberwacheMarkierte());
    ASSERT_NE(o->pFlugbahn, nullptr);
    EXPECT_TRUE(dynamic_cast<CXGrvFlugbahn*>(o->pFlugbahn)->pBahnen.empty());
}
