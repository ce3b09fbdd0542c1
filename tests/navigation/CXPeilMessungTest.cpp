// Bearing list and the store's bearing operations: toggling pairs, the
// maximum, removal, bearings to the nearest neighbours, the attracting ids of
// a preview, the record; circle searches and speeds by category.

#include "navigation/CXPeilMessung.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "navigation/CXPeilMess.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXNaheObjekte.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{

class CXPeilMessungTest : public ::testing::Test
{
protected:
    // The store builds the list and returns it through a base pointer; the fixture keeps it as the
    // concrete list.
    void SetUp() override { liste = static_cast<CXPeilMessung*>(a.Objekte()->ErzeugePeilMessung()); }

    CXAreaGrv* Grv(int typ, double x, double y)
    {
        // The body is asteroid-named, but its type is then set directly, so each test chooses the
        // type it needs.
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->lTyp = typ;
        g->SetzeRadius(5.0);
        g->SetzeOrt(CXPunkt(x, y));
        // The near-object record must exist before the tests write its neighbour slots.
        g->ErzeugeNaheObjekte();
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    static std::int32_t Id(const CXMobile* p) { return static_cast<std::int32_t>(p->Id()); }

    std::vector<std::pair<int, int>> Paare() const
    {
        std::vector<std::pair<int, int>> v;
        // Pairs come out in list order as (from, to).
        for (const CXPeilMess* p : liste->lstPeilungen)
            v.emplace_back(p->lIdVon, p->lIdNach);
        return v;
    }

    CXString LetzteMeldung() const
    {
        const auto& l = a.dienste.info.lstMeldungen;
        // The tests expect the newest message at the front; with no message the result is empty.
        return l.empty() ? CXString("") : *l.front();
    }

    KoerperArea a;
    CXPeilMessung* liste = nullptr;
};

} // namespace

TEST_F(CXPeilMessungTest, TheStoreMakesOneListThatKnowsIt)
{
    // A second request returns the same list, not a new one.
    EXPECT_EQ(a.Objekte()->ErzeugePeilMessung(), liste);
    EXPECT_EQ(liste->pRegister, a.Objekte());
    // The default maximum is 6 bearings, which AFullListRefusesEveryRequest relies on.
    EXPECT_EQ(liste->lMaxPeilungen, 6);
    // One toggle turns the display on from its default of 0.
    a.Objekte()->SchaltePeilAnzeige();
    EXPECT_EQ(liste->bPeilAnzeige, 1);
    // Deleting drops the whole list and clears the store's pointer.
    a.Objekte()->LoeschePeilMessung();
    EXPECT_EQ(a.Objekte()->pPeilMessung, nullptr);
    EXPECT_EQ(LetzteMeldung(), "OT: Alle Objekte in der PeilMessListe gelöscht!");
}

TEST_F(CXPeilMessungTest, ASecondRequestForAPairRemovesIt)
{
    // The toggle returns 1 both when it adds and when it removes a pair, and keeps the target kind
    // it was given.
    EXPECT_EQ(liste->SchaltePeilung(10, 1, 20, 2), 1);
    EXPECT_EQ(Paare(), (std::vector<std::pair<int, int>>{{10, 20}}));
    EXPECT_EQ(liste->lstPeilungen.front()->lArtNach, 2);
    EXPECT_EQ(liste->SchaltePeilung(10, 1, 20, 2), 1);
    EXPECT_TRUE(Paare().empty());
    EXPECT_EQ(LetzteMeldung(), "OT: PeilMessung gelöscht.");
    // The reverse pair (20, 10) matches (10, 20), so the second call removes it.
    liste->SchaltePeilung(10, 1, 20, 1);
    liste->SchaltePeilung(20, 1, 10, 1);
    EXPECT_TRUE(Paare().empty()) << "the reverse pair is the same bearing";
}

TEST_F(CXPeilMessungTest, AFullListRefusesEveryRequest)
{
    // Six pairs fill the list to its default maximum.
    for (int i = 1; i <= 6; ++i)
        liste->SchaltePeilung(i, 1, 100 + i, 1);
    EXPECT_EQ(liste->SchaltePeilung(7, 1, 107, 1), 0);
    EXPECT_EQ(LetzteMeldung(), "OT: Maximale Anzahl Peilungen erreicht.");
    // A full list refuses even a request that would remove an existing pair.
    EXPECT_EQ(liste->SchaltePeilung(1, 1, 101, 1), 0) << "removal is refused too";
    EXPECT_EQ(Paare().size(), 6u);
}

TEST_F(CXPeilMessungTest, RemovalTakesOnlyTheFirstMatch)
{
    liste->lstPeilungen.push_back(new CXPeilMess(1, 1, 2, 1));
    liste->lstPeilungen.push_back(new CXPeilMess(3, 1, 4, 1));
    liste->lstPeilungen.push_back(new CXPeilMess(2, 1, 1, 1));
    // Only the (1, 2) entry goes; the later (2, 1) entry stays, and a pair with no entry gives
    // false.
    EXPECT_TRUE(liste->EntfernePeilung(1, 2));
    EXPECT_EQ(Paare(), (std::vector<std::pair<int, int>>{{3, 4}, {2, 1}}));
    EXPECT_FALSE(liste->EntfernePeilung(5, 6));
}

TEST_F(CXPeilMessungTest, PlanetCentreWithoutAsteroidGetsGravitatorAndPlanet)
{
    CXAreaGrv* zentrum = Grv(1, 100, 100);
    CXAreaGrv* grav = Grv(2, 500, 500);
    CXAreaGrv* planet = Grv(1, 300, 100);
    // The centre's neighbour slots name the gravitator and the planet that become the bearing
    // targets.
    zentrum->pNaheObjekte->lPlatzId[CXNaheObjekte::Gravitator] = Id(grav);
    zentrum->pNaheObjekte->lPlatzId[CXNaheObjekte::Planet] = Id(planet);
    liste->SchaltePeilung(7, 1, 8, 1);
    // The planet mark points at the centre; the pending (7, 8) bearing is replaced by the
    // neighbour bearings, gravitator first.
    a.Objekte()->aMarkCache[CXYphorinAreaObj::klMarkePlanet] = CXMarkCache{zentrum->Id(), zentrum};
    EXPECT_TRUE(liste->PeileNachbarn(1, 1, 0));
    EXPECT_EQ(Paare(), (std::vector<std::pair<int, int>>{{Id(zentrum), Id(grav)}, {Id(zentrum), Id(planet)}}));

    // The Z-mark wins over the E-mark; a gravitator centre takes planet and
    // asteroid, and the gravitator only when the asteroid is missing.
    CXAreaGrv* asteroid = Grv(0, 900, 900);
    grav->pNaheObjekte->lPlatzId[CXNaheObjekte::Planet] = Id(planet);
    grav->pNaheObjekte->lPlatzId[CXNaheObjekte::Asteroid] = Id(asteroid);
    grav->pNaheObjekte->lPlatzId[CXNaheObjekte::Gravitator] = Id(zentrum);
    a.Objekte()->aMarkCache[CXYphorinAreaObj::klMarkeZ] = CXMarkCache{grav->Id(), grav};
    EXPECT_TRUE(liste->PeileNachbarn(1, 2, 0));
    EXPECT_EQ(Paare(), (std::vector<std::pair<int, int>>{{Id(grav), Id(planet)}, {Id(grav), Id(asteroid)}}));
    a.Objekte()->EntferneGrv(asteroid->Id());
    // The Z-mark is set again before the next call, which then finds the asteroid gone and uses
    // the gravitator slot.
    a.Objekte()->aMarkCache[CXYphorinAreaObj::klMarkeZ] = CXMarkCache{grav->Id(), grav};
    EXPECT_TRUE(liste->PeileNachbarn(1, 2, 0));
    EXPECT_EQ(Paare(), (std::vector<std::pair<int, int>>{{Id(grav), Id(planet)}, {Id(grav), Id(zentrum)}}));
}

TEST_F(CXPeilMessungTest, NoCentreMeansNoBearings)
{
    liste->SchaltePeilung(7, 1, 8, 1);
    // Without any mark there is no centre: the call fails and also empties the list, even with the
    // automatic switch set.
    EXPECT_FALSE(liste->PeileNachbarn(1, -1, 1));
    EXPECT_TRUE(Paare().empty());
    EXPECT_FALSE(liste->PeileNachbarn(2, -1, 0));
    // Asking for bearings by marks with none present posts a message and leaves the display off.
    a.Objekte()->SchaltePeilungMarken(1, 1, 0);
    EXPECT_EQ(LetzteMeldung(), "Peilung: Keine Marken gefunden.");
    EXPECT_EQ(liste->bPeilAnzeige, 0);
}

TEST_F(CXPeilMessungTest, AutomaticRequestLetsTheEMarkToggleChooseTheCentre)
{
    CXAreaGrv* leicht = Grv(1, 100, 100);
    CXAreaGrv* schwer = Grv(1, 300, 100);
    CXAreaGrv* grav = Grv(2, 500, 500);
    for (CXAreaGrv* g : {leicht, schwer, grav})
    {
        g->ErzeugeMark();
        // Each body gets a mark and both show switches so the automatic choice can consider it.
        g->bZeigen = g->bImBild2 = 1;
    }
    leicht->SetzeMasse(10.0);
    schwer->SetzeMasse(1000.0);
    // The heavier planet's slots decide the targets: gravitator first, then asteroid.
    schwer->pNaheObjekte->lPlatzId[CXNaheObjekte::Gravitator] = Id(grav);
    schwer->pNaheObjekte->lPlatzId[CXNaheObjekte::Asteroid] = Id(leicht);

    // Without the switch there is no centre; with it the heaviest shown
    // planet takes the E-mark and becomes the centre.
    EXPECT_FALSE(liste->PeileNachbarn(1, 1, 0));
    // A call without the switch sets no E-mark.
    EXPECT_EQ(a.Objekte()->GibEMarkId(1, 1), 0);
    EXPECT_TRUE(liste->PeileNachbarn(1, 1, 1));
    // The planet of mass 1000 outweighs the one of 10; the gravitator is shown but has type 2, not
    // the requested type 1.
    EXPECT_EQ(a.Objekte()->GibEMarkId(1, 1), Id(schwer));
    EXPECT_EQ(Paare(), (std::vector<std::pair<int, int>>{{Id(schwer), Id(grav)}, {Id(schwer), Id(leicht)}}));

    // Types outside asteroid, planet and gravitator choose nothing.
    a.Objekte()->LoescheEMarks(1, 3);
    EXPECT_FALSE(liste->PeileNachbarn(1, 3, 1));
    EXPECT_EQ(a.Objekte()->GibEMarkId(1, 3), 0);
}

TEST_F(CXPeilMessungTest, CollectsEachBearingPartnerOnce)
{
    CXAreaGrv* k = Grv(1, 0, 0);
    CXAreaGrv* b1 = Grv(1, 10, 0);
    CXAreaGrv* b2 = Grv(1, 20, 0);
    for (CXAreaGrv* g : {k, b1, b2})
    {
        g->ErzeugeMark();
        g->ErzeugeGeoSpr();
    }
    liste->SchaltePeilung(Id(k), 1, Id(b1), 1);
    liste->SchaltePeilung(Id(b2), 1, Id(k), 1);
    CXFlgbahn vorschau;
    vorschau.pAnzieher->push_back(Id(b1));
    // Pairs with k on either end count, (k, b1) and (b2, k); b1 is already listed, so only b2 is
    // added and the call returns 1.
    EXPECT_EQ(liste->SammleZiele(Id(k), *vorschau.pAnzieher, &vorschau), 1);
    EXPECT_EQ(*vorschau.pAnzieher, (std::list<std::int32_t>{Id(b1), Id(b2)}));
}

TEST_F(CXPeilMessungTest, APreviewAddsItsBodysBearingPartnersAfterItsNeighbours)
{
    CXAreaGrv* k = Grv(1, 0, 0);
    CXAreaGrv* b1 = Grv(1, 10, 0);
    CXAreaGrv* b2 = Grv(1, 20, 0);
    for (CXAreaGrv* g : {k, b1, b2})
    {
        g->ErzeugeMark();
        g->ErzeugeGeoSpr();
    }
    // The neighbour slot gives b1 first; the bearing partners then add only b2, as b1 is already
    // collected.
    k->pNaheObjekte->lPlatzId[CXNaheObjekte::Gravitator] = Id(b1);
    liste->SchaltePeilung(Id(k), 1, Id(b1), 1);
    liste->SchaltePeilung(Id(b2), 1, Id(k), 1);
    CXFlgbahn vorschau;
    vorschau.lMobId = Id(k);
    vorschau.lKoerperArt = 1;
    vorschau.SammleAnzieher(a.Objekte());
    EXPECT_EQ(*vorschau.pAnzieher, (std::list<std::int32_t>{Id(b1), Id(b2)}));
}

TEST_F(CXPeilMessungTest, RecordReadsBack)
{
    // Different kinds on each end, the detail switch and a maximum other than 6 make each field
    // show in the record.
    liste->SchaltePeilung(1, 1, 2, 2);
    liste->SchaltePeilung(3, 2, 4, 1);
    liste->bPeilDetails = 1;
    liste->lMaxPeilungen = 4;
    CXMemoryS aus;
    liste->Schreibe(aus);
    CXMemoryL ein(aus.Bytes());
    CXPeilMessung gelesen;
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    ASSERT_EQ(gelesen.lstPeilungen.size(), 2u);
    EXPECT_EQ(gelesen.lstPeilungen.back()->lIdVon, 3);
    EXPECT_EQ(gelesen.lMaxPeilungen, 4);
    EXPECT_EQ(gelesen.bPeilDetails, 1);
    CXMemoryS wieder;
    gelesen.Schreibe(wieder);
    // Writing the read list again must give the same bytes.
    EXPECT_EQ(wieder.Bytes(), aus.Bytes());
}

TEST_F(CXPeilMessungTest, CircleSearchesCountTheRimOnBothSides)
{
    // The body lies exactly 30 to the right of (100, 100), on the rim of a circle of radius 30.
    CXAreaGrv* g = Grv(0, 130, 100);
    CXYphorinAreaObj* o = a.Objekte();
    constexpr int innen = CXYphorinAreaObj::klGefundenInnen;
    // A found body goes into the found-inside slot with one frame left.
    EXPECT_TRUE(o->FindeObjektInnerhalb(1, 0, 30.0, CXPunkt(100, 100)));
    EXPECT_EQ(o->GibGefunden(innen), g);
    EXPECT_EQ(o->ulInnenId, g->Id());
    EXPECT_EQ(o->lInnenRest, 1);
    o->LeereGefunden(innen);
    // The outside search with the same radius also finds the body, so the rim counts for both
    // searches.
    EXPECT_TRUE(o->FindeObjektAusserhalb(-1, -1, 30.0, CXPunkt(100, 100)));
    EXPECT_EQ(o->GibGefunden(innen), g);
    EXPECT_EQ(o->ulAussenId, 0u) << "the outside search fills the same slot";
    // Just inside the rim, at 29.9, the body is missed.
    EXPECT_FALSE(o->FindeObjektInnerhalb(1, 0, 29.9, CXPunkt(100, 100)));
    EXPECT_FALSE(o->FindeObjektInnerhalb(1, 1, 30.0, CXPunkt(100, 100))) << "wrong type";
    EXPECT_FALSE(o->FindeObjektInnerhalb(3, -1, 30.0, CXPunkt(100, 100)));
    EXPECT_EQ(o->GibGefunden(innen), g) << "a failed search keeps the last body";
    // Removing the body also clears the found slot.
    o->EntferneGrv(g->Id());
    EXPECT_EQ(o->GibGefunden(innen), nullptr) << "a removed body is not found";
}

TEST_F(CXPeilMessungTest, SpeedByCategoryTurnsForNegativeSpeeds)
{
    CXAreaGrv* asteroid = Grv(0, 10, 10);
    CXAreaGrv* planet = Grv(1, 20, 10);
    asteroid->SetzeRichtung(0.5);
    planet->SetzeBetrag(7.0);
    // A negative speed for type 0 is stored as its size with the heading turned by pi, giving 2 at
    // 0.5 + pi; the type-1 planet keeps its 7.
    EXPECT_TRUE(a.Objekte()->SetzeGeschwindigkeitTyp(0, -2.0));
    EXPECT_EQ(asteroid->Geschwindigkeit(), 2.0);
    EXPECT_DOUBLE_EQ(asteroid->Richtung(), 0.5 + gdPi);
    EXPECT_EQ(planet->Geschwindigkeit(), 7.0);
    // Types 3 and 4 change nothing here and return false.
    EXPECT_FALSE(a.Objekte()->SetzeGeschwindigkeitTyp(3, 1.0));
    EXPECT_FALSE(a.Objekte()->SetzeGeschwindigkeitTyp(4, 1.0)) << "no ships";
}
