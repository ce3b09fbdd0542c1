// The simulation passes of an area frame with real bodies: the order of
// pulls and moves, the age threshold of pairs, the pair events, the census
// and the removal of destroyed bodies.

#include "world/store/CXYphorinAreaObj.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXAreaKug.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Records the ejection sprays the store asks the world for.
class AusstossDienste : public KoerperDienste
{
public:
    // Keeps the pointer only and reports success. The clean-up pass takes the ball out of the list
    // in the same call, so the tests compare these pointers and never dereference them.
    bool Ausstoss(const CXMobile* pKoerper) override
    {
        vKoerper.push_back(pKoerper);
        return true;
    }
    // Bodies in the order the store asked for a spray; one entry per request.
    std::vector<const CXMobile*> vKoerper;
};

class CXYphorinAreaObjDurchgangTest : public ::testing::Test
{
protected:
    // Every test needs an active, shown area. The two relativity switches are cleared so the
    // expected speeds and masses below can be worked out from the plain numbers the tests set.
    CXYphorinAreaObjDurchgangTest()
    {
        a->bAktiv = 1;
        a->bGezeigt = 1;
        a->bRelativitaet = 0;
        a->bRelMasse = 0;
    }

    // Makes the gravity-impulse and near-object parts before setting type, radius, mass and place,
    // so pulls and neighbour records have somewhere to go. The relativity data is computed last,
    // from the final mass and place, at speed 0.
    CXAreaGrv* Koerper(double x, double y, double masse, int typ = CXAreaGrv::klAsteroid)
    {
        auto* p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        p->ErzeugeGravImp();
        p->ErzeugeNaheObjekte();
        p->lTyp = typ;
        p->SetzeRadius(5.0);
        p->SetzeMasse(masse);
        p->SetzeOrt(CXPunkt(x, y));
        p->BerechneRelativitaet(0.0);
        return p;
    }

    // Runs n whole area frames; each frame runs the store's passes in their fixed order.
    void Schritte(int n)
    {
        for (int i = 0; i < n; ++i)
            a->Schritt(0);
    }

    CXYphorinAreaObj* O() { return a.Objekte(); }

    KoerperArea a;
};

// Two equal bodies 200 apart on the x axis: each one pulls the other along the line joining them.
TEST_F(CXYphorinAreaObjDurchgangTest, PullsChangeVelocitiesBeforeTheMovePassMovesThem)
{
    CXAreaGrv* k1 = Koerper(400.0, 400.0, 1e7);
    CXAreaGrv* k2 = Koerper(600.0, 400.0, 1e7);
    // The first area frame has no collision pass.
    Schritte(1);
    // After one frame the speed is still exactly 0, which shows the pull comes from the collision
    // pass and not from the move pass.
    EXPECT_EQ(k1->dGeschwindigkeit, 0.0);
    Schritte(1);
    // G·1e7 / 200² is the speed one frame's pull adds to each body; k1 heads toward +x and k2
    // toward -x.
    const double dv = a->GravitationsKonstante() * 1e7 / (200.0 * 200.0);
    EXPECT_NEAR(k1->dGeschwindigkeit, dv, 1e-15);
    // The tight tolerance only holds if the pull is applied before the move, so the body moves by
    // dv in the frame that gave it dv, not one frame later.
    EXPECT_NEAR(k1->Ort().dX, 400.0 + dv, 1e-12) << "moved by the new speed in the same frame";
    EXPECT_NEAR(k2->Ort().dX, 600.0 - dv, 1e-12);
    // The pair pass also writes each body's nearest asteroid into its neighbour record.
    EXPECT_EQ(k1->pNaheObjekte->GibId(CXNaheObjekte::Asteroid), static_cast<std::int32_t>(k2->Id()));
}

TEST_F(CXYphorinAreaObjDurchgangTest, YoungBodiesTakeNoPartInPairsUntilTheirAgePasses255)
{
    CXAreaGrv* k1 = Koerper(400.0, 400.0, 1e7);
    CXAreaGrv* k2 = Koerper(600.0, 400.0, 1e7);
    // Worked through: frames 1 to 6 see ages 250 to 255, none of them above 255, so the pair is
    // skipped. k2 ends at 256 and frame 7 is the first to pair.
    k2->lAlter = 250;
    Schritte(6);
    EXPECT_EQ(k1->dGeschwindigkeit, 0.0);
    EXPECT_EQ(k2->dGeschwindigkeit, 0.0);
    EXPECT_EQ(k2->lAlter, 256u) << "a delayed body only ages";
    // No pull, so no move either: the body stays exactly where it was placed.
    EXPECT_DOUBLE_EQ(k2->Ort().dX, 600.0);
    Schritte(1);
    EXPECT_GT(k1->dGeschwindigkeit, 0.0);
    EXPECT_GT(k2->dGeschwindigkeit, 0.0);
}

TEST_F(CXYphorinAreaObjDurchgangTest, PairEventsCoupleTakeOverHandBackAndDissolve)
{
    // Gravity off, so only the pair events move or join bodies.
    a->bGravitation = 0;
    CXAreaGrv* herr = Koerper(400.0, 400.0, 10.0);
    CXAreaGrv* glied = Koerper(440.0, 400.0, 10.0);
    CXAreaGrv* andere = Koerper(200.0, 200.0, 10.0);
    CXAreaGrv* g2 = Koerper(230.0, 200.0, 10.0);

    // 2: couple the partner in centre-of-mass mode.
    O()->MeldePaarEreignis(herr->Id(), glied->Id(), 2);
    // Two compounds are formed in the same frame. The pass handles every queued event and then
    // empties the list.
    O()->MeldePaarEreignis(andere->Id(), g2->Id(), 2);
    Schritte(1);
    EXPECT_TRUE(O()->lstPaarEreignisse.empty());
    ASSERT_NE(herr->pKoppelung, nullptr);
    EXPECT_EQ(herr->pKoppelung->Anzahl(), 2);
    EXPECT_EQ(herr->pKoppelung->bSchwerpunkt, 1);
    // Centre of mass of two mass-10 bodies at 400 and 440: (10·400 + 10·440) / 20 = 420. The
    // compound mass is the sum, 20.
    EXPECT_DOUBLE_EQ(herr->pKoppelung->pkZentrum.dX, 420.0);
    EXPECT_DOUBLE_EQ(herr->pKoppelung->dKoppelMasse, 20.0);

    // 3: the owner takes over the other compound's members.
    O()->MeldePaarEreignis(herr->Id(), andere->Id(), 3);
    // herr takes andere's two members on top of its own two, giving 4. It remembers andere's id so
    // that event 4 can later return them.
    Schritte(1);
    EXPECT_EQ(andere->pKoppelung, nullptr);
    EXPECT_EQ(herr->pKoppelung->lVorgaengerId, static_cast<std::int32_t>(andere->Id()));
    EXPECT_EQ(herr->pKoppelung->Anzahl(), 4);
    EXPECT_EQ(g2->pKoppelHerr, herr);

    // 4: they go back to the previous owner.
    O()->MeldePaarEreignis(herr->Id(), 0, 4);
    // Event 4 needs no partner id (0 here): the members go back to the owner named in
    // lVorgaengerId, and herr's own compound goes away as well.
    Schritte(1);
    EXPECT_EQ(herr->pKoppelung, nullptr);
    ASSERT_NE(andere->pKoppelung, nullptr);
    EXPECT_EQ(andere->pKoppelung->Anzahl(), 2);
    EXPECT_EQ(g2->pKoppelHerr, andere);
    EXPECT_EQ(herr->bGekoppelt, 0);

    // 0: scatter and dissolve.
    O()->MeldePaarEreignis(andere->Id(), 0, 0);
    // Event 0 breaks up andere's compound and pushes each member off at a speed drawn from 85 % to
    // 115 % of c·0.00025.
    Schritte(1);
    EXPECT_EQ(andere->pKoppelung, nullptr);
    EXPECT_EQ(g2->bGekoppelt, 0);
    const double v = a->dC * 0.00025;
    EXPECT_GE(g2->dGeschwindigkeit, 0.85 * v - 1e-12);
    EXPECT_LE(g2->dGeschwindigkeit, 1.15 * v + 1e-12);
    // The owner itself is not pushed away; it keeps speed 0.
    EXPECT_EQ(andere->dGeschwindigkeit, 0.0);
}

TEST_F(CXYphorinAreaObjDurchgangTest, CompoundOfOneDissolvesAtTheNextPass)
{
    CXAreaGrv* herr = Koerper(400.0, 400.0, 10.0);
    // A compound whose only member is its owner.
    herr->ErzeugeKoppelung();
    Schritte(1);
    // The first pass only queues a code 1 event for the compound of one; the pass after that
    // carries it out.
    ASSERT_EQ(O()->lstPaarEreignisse.size(), 1u);
    EXPECT_EQ(O()->lstPaarEreignisse.front().lCode, 1);
    Schritte(1);
    EXPECT_EQ(herr->pKoppelung, nullptr);
    EXPECT_EQ(herr->bGekoppelt, 0);
}

TEST_F(CXYphorinAreaObjDurchgangTest, CensusCountsAndRemovesDestroyedBodies)
{
    // Gravity off, so the mass-1 bodies stay where they are and the counts alone are under test.
    a->bGravitation = 0;
    Koerper(100.0, 100.0, 1.0, CXAreaGrv::klAsteroid);
    CXAreaGrv* weg = Koerper(150.0, 100.0, 1.0, CXAreaGrv::klAsteroid);
    CXAreaGrv* entfernt = Koerper(200.0, 100.0, 1.0, CXAreaGrv::klPlanet);
    Koerper(300.0, 100.0, 1.0, CXAreaGrv::klGravitator);
    Koerper(400.0, 100.0, 1.0, CXAreaGrv::klMegaGravitator);
    Koerper(500.0, 100.0, 1.0, CXAreaGrv::klMegaGravitator);
    Schritte(1);
    EXPECT_EQ(O()->lAnzahlAsteroiden, 2);
    EXPECT_EQ(O()->lAnzahlPlaneten, 1);
    EXPECT_EQ(O()->lAnzahlGravitatoren, 1);
    EXPECT_EQ(O()->lAnzahlMegaGrav, 2);
    EXPECT_EQ(O()->lAnzahlGrv, 6);
    EXPECT_EQ(O()->lAnzahlLebendig, 6);
    // With the radar switch off every body counts as detected, so every
    // appeared body is drawn and counted by its type.
    EXPECT_EQ(O()->lGezeichnetGravitatoren, 1);
    EXPECT_EQ(O()->lGezeichnetMegaGrav, 2);
    EXPECT_EQ(O()->lGezeichnetPlaneten, 1);
    EXPECT_EQ(O()->lGezeichnetAsteroiden, 2);
    EXPECT_EQ(O()->lAnzahlGezeichnet, 6);
    // Six bodies of mass 1 each: the mass sum in slot 2 is 6.
    EXPECT_DOUBLE_EQ(O()->dStatistik[2], 6.0);

    // The ids are saved before the step because the bodies are deleted during it, and only a
    // lookup by id is safe afterwards.
    const std::uint32_t idWeg = weg->Id();
    const std::uint32_t idEntfernt = entfernt->Id();
    weg->SetzeZerstoert(true);
    entfernt->SetzeEntfernt(true);
    Schritte(1);
    EXPECT_EQ(O()->FindeGrvNachId(idWeg), nullptr);
    // The removed planet breaks up in its own step of the move pass (too
    // light for fragments) and the clean-up pass deletes it with the other.
    EXPECT_EQ(O()->FindeGrvNachId(idEntfernt), nullptr);
    // Six bodies minus the destroyed asteroid and the removed planet leave 4; the asteroid count
    // drops from 2 to 1 and the planet count from 1 to 0.
    EXPECT_EQ(O()->lstGrv.size(), 4u);
    EXPECT_EQ(O()->lAnzahlAsteroiden, 1);
    EXPECT_EQ(O()->lAnzahlPlaneten, 0);
    EXPECT_DOUBLE_EQ(O()->dStatistik[2], 4.0) << "only live bodies count for the masses";
}

TEST_F(CXYphorinAreaObjDurchgangTest, GravityProbeSumsLiveOldBodies)
{
    CXAreaGrv* k = Koerper(500.0, 400.0, 1e8);
    CXAreaGrv* jung = Koerper(300.0, 400.0, 1e8);
    jung->lAlter = 100;
    CXPunkt ergebnis;
    // Probe 200 straight below k along +y. jung, aged 100, is left out; if it counted it would add
    // G·1e8/80000 from its distance of √(200² + 200²) ≈ 282.8.
    O()->GravitationAm(ergebnis, CXPunkt(500.0, 600.0), true, 5.0);
    EXPECT_NEAR(ergebnis.dMasse, a->GravitationsKonstante() * 1e8 / (200.0 * 200.0), 1e-12);
    EXPECT_NEAR(ergebnis.dDrehung, gdPiDreiHalbe, 1e-12);
    // A minimum distance below 15 becomes 15.
    O()->GravitationAm(ergebnis, CXPunkt(500.0, 401.0), true, 1.0);
    // The probe is only 1 unit away, but the pull is worked out at 15.
    EXPECT_NEAR(ergebnis.dMasse, a->GravitationsKonstante() * 1e8 / (15.0 * 15.0), 1e-12);
    k->SetzeEntfernt(true);
    O()->GravitationAm(ergebnis, CXPunkt(500.0, 600.0), true, 5.0);
    // With k removed and jung too young, no body is left to sum, so the result is exactly 0.
    EXPECT_EQ(ergebnis.dMasse, 0.0);
}

TEST_F(CXYphorinAreaObjDurchgangTest, DestroyedMarkedBodyLeavesATrailThatLosesAPointEverySixthFrame)
{
    a->bGravitation = 0;
    // Trail kind 1 switched on in the default markings; without this no faded trail is kept at
    // all.
    O()->GibMarks()->bSpurArt1 = 1;
    CXAreaGrv* k = Koerper(100.0, 100.0, 1.0);
    CXAreaGrv* ohneSpur = Koerper(100.0, 300.0, 1.0);
    for (CXAreaGrv* p : {k, ohneSpur})
    {
        p->SetzeGeschwindigkeit(3.0);
        p->SetzeRichtung(0.0);
        p->pMark->bMarkiert = 1;
        // Interval 1: a trail point each frame, so 20 frames at speed 3 give at least 15 points.
        p->pMark->lSpurIntervall = 1;
    }
    k->pMark->bSpurArt1 = 1;
    // Both bodies are marked and moving, but only k has trail kind 1 switched on in its own
    // marking.
    ohneSpur->pMark->bSpurArt1 = 0;
    Schritte(20);
    CXYpGeoSpr* g = k->pGeoSpr;
    ASSERT_NE(g, nullptr);
    const int lVorher = g->pSpur->Anzahl();
    ASSERT_GE(lVorher, 15) << "the post-move pass records a point every frame";

    k->SetzeZerstoert(true);
    ohneSpur->SetzeZerstoert(true);
    Schritte(1);
    ASSERT_TRUE(O()->lstGrv.empty());
    ASSERT_EQ(O()->lstSpuren.size(), 1u) << "only the body with its own trail on leaves one";
    EXPECT_EQ(O()->lstSpuren.front(), g);
    EXPECT_EQ(g->bKoerperLebt, 0);
    // The trail outlives its body: it moves to lstSpuren and loses its body pointer.
    EXPECT_EQ(g->pKoerper, nullptr);

    // From here each frame whose number is a multiple of 6 drops the oldest
    // point; a trail down to one point is deleted in such a frame.
    int n = g->pSpur->Anzahl();
    // Point 0 is the newest point; it has to survive the trimming.
    const CXPunkt neuester = g->pSpur->HolePunkt(0);
    int lSechste = 0;
    for (int i = 0; i < 30; ++i)
    {
        Schritte(1);
        ASSERT_EQ(O()->lstSpuren.size(), 1u);
        if (a->ulBildZaehler % 6 == 0)
        {
            --n;
            ++lSechste;
        }
        ASSERT_EQ(g->pSpur->Anzahl(), n) << "frame " << a->ulBildZaehler;
    }
    // Any 30 frame numbers in a row contain exactly 5 multiples of 6.
    EXPECT_EQ(lSechste, 5);
    EXPECT_DOUBLE_EQ(g->pSpur->HolePunkt(0).dX, neuester.dX) << "the oldest points go first";

    // n points need at most 6·n frames to shrink to one, and at most 6 more to reach the frame
    // that deletes it; the loop stops early once the list is empty.
    for (int i = 0; i < 6 * (n + 1) && !O()->lstSpuren.empty(); ++i)
        Schritte(1);
    EXPECT_TRUE(O()->lstSpuren.empty());
}

TEST_F(CXYphorinAreaObjDurchgangTest, FadingTrailsWaitWhileTheDefaultTrailKindIsOff)
{
    a->bGravitation = 0;
    O()->GibMarks()->bSpurArt1 = 1;
    CXAreaGrv* k = Koerper(100.0, 100.0, 1.0);
    k->SetzeGeschwindigkeit(3.0);
    k->pMark->bMarkiert = 1;
    k->pMark->bSpurArt1 = 1;
    k->pMark->lSpurIntervall = 1;
    Schritte(10);
    k->SetzeZerstoert(true);
    Schritte(1);
    ASSERT_EQ(O()->lstSpuren.size(), 1u);
    // lstSpuren holds the base type, so the point count needs the cast.
    const int n = dynamic_cast<CXYpGeoSpr*>(O()->lstSpuren.front())->pSpur->Anzahl();
    O()->GibMarks()->bSpurArt1 = 0;
    // Twelve frames cover two multiples of 6, yet the count has to stay unchanged.
    Schritte(12);
    EXPECT_EQ(dynamic_cast<CXYpGeoSpr*>(O()->lstSpuren.front())->pSpur->Anzahl(), n);
}

TEST_F(CXYphorinAreaObjDurchgangTest, DestroyedCannonBallsThatWereShownLeaveAnEjectionSpray)
{
    AusstossDienste dienste;
    // Sends the spray requests to the recorder for this test only.
    a->pDienste = &dienste;
    a->bGravitation = 0;
    auto* gesehen = new CXAreaKug(a.Zeiger(), 101, CXPunkt(300.0, 300.0), 0.0, 0.0, 500);
    auto* ungesehen = new CXAreaKug(a.Zeiger(), 102, CXPunkt(400.0, 300.0), 0.0, 0.0, 500);
    auto* draussen = new CXAreaKug(a.Zeiger(), 103, CXPunkt(450.0, 300.0), 0.0, 0.0, 500);
    // Type 10001, while the other balls use types 101 to 103.
    auto* partikel = new CXAreaKug(a.Zeiger(), 10001, CXPunkt(500.0, 300.0), 0.0, 0.0, 500);
    auto* lebend = new CXAreaKug(a.Zeiger(), 101, CXPunkt(600.0, 300.0), 0.0, 0.0, 500);
    // Lives one frame: its own step ends it and hides it.
    auto* abgelaufen = new CXAreaKug(a.Zeiger(), 101, CXPunkt(700.0, 300.0), 0.0, 0.0, 1);
    // Never appeared, so it is not shown in the view.
    ungesehen->bErschienen = 0;
    // Single move passes, up to 5 of them, until the one-frame ball has ended itself. It ends
    // destroyed and hidden but has appeared, so it fails the "shown" test.
    for (int i = 0; i < 5 && abgelaufen->bZerstoert == 0; ++i)
        O()->BewegungsDurchgang(false);
    ASSERT_NE(abgelaufen->bZerstoert, 0);
    ASSERT_EQ(abgelaufen->bZeigen, 0);
    ASSERT_NE(abgelaufen->bErschienen, 0);
    // Hit where the view does not reach.
    draussen->bImBild = 0;
    for (CXAreaKug* k : {gesehen, ungesehen, draussen, partikel})
        k->SetzeZerstoert(true);
    // Of the five destroyed balls, only gesehen is appeared, shown and in the view, so it is the
    // only one reported.
    O()->AufraeumDurchgang(false, true);
    ASSERT_EQ(dienste.vKoerper.size(), 1u) << "only the ball destroyed while shown in the view";
    EXPECT_EQ(dienste.vKoerper[0], gesehen);
    ASSERT_EQ(O()->lstKug.size(), 1u) << "all five destroyed balls are gone";
    EXPECT_EQ(O()->lstKug.front(), lebend);
    // dienste is a local of this test and is gone before the fixture's area is destroyed, so the
    // area gets its own services back here.
    a->pDienste = &a.dienste;
}

TEST_F(CXYphorinAreaObjDurchgangTest, DrawnCountsOnlyBodiesInTheView)
{
    a->bGravitation = 0;
    // Scaling the field moves its origin left of -1000, so the two far bodies lie inside the field
    // and are not destroyed by the border check, while the view does not reach them.
    ASSERT_NE(a->SkaliereFeld(4.0), 0);
    ASSERT_LT(a->pkFeldOrg.dX, -1000.0);
    Koerper(500.0, 400.0, 1.0, CXAreaGrv::klPlanet);
    Koerper(-1000.0, 400.0, 1.0, CXAreaGrv::klPlanet);
    Koerper(-1000.0, -800.0, 1.0, CXAreaGrv::klGravitator);
    Schritte(1);
    EXPECT_EQ(O()->lAnzahlGrv, 3) << "every live body counts";
    EXPECT_EQ(O()->lAnzahlPlaneten, 2);
    EXPECT_EQ(O()->lAnzahlGezeichnet, 1) << "only the body in the view is drawn";
    EXPECT_EQ(O()->lGezeichnetPlaneten, 1);
    EXPECT_EQ(O()->lGezeichnetGravitatoren, 0);
}

TEST_F(CXYphorinAreaObjDurchgangTest, CleanUpComparesTheForecastsOfMarkedBodiesShowingTrailsAndPaths)
{
    a->bGravitation = 0;
    CXAreaGrv* A = Koerper(100.0, 100.0, 1.0);
    CXAreaGrv* B = Koerper(100.0, 300.0, 1.0);
    CXAreaGrv* Z = Koerper(600.0, 600.0, 1.0);
    // Two radius-5 bodies: R = 10, so the forecast points below are 5, 8 and 900 apart.
    const double R = A->Radius() + B->Radius();
    for (CXAreaGrv* p : {A, B})
    {
        p->pMark->bMarkiert = p->pMark->bSpur = p->pMark->bSpurArt2 = 1;
        ASSERT_NE(p->pGeoSpr, nullptr);
        p->pGeoSpr->pBahn->LoeschePunkte();
        p->pGeoSpr->pRelBahn->LoeschePunkte();
    }
    // The absolute forecasts pass twice within 0.9 R (10 + 20 points), the
    // ones relative to the Z-marked body once (10 points).
    for (double abstand : {0.5 * R, 0.8 * R, 90.0 * R})
    {
        // Each loop appends one point to each forecast, so point i of A is compared with point i
        // of B.
        A->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(0.0, 0.0));
        B->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(abstand, 0.0));
    }
    for (double abstand : {0.5 * R, 90.0 * R})
    {
        A->pGeoSpr->pRelBahn->HaengeKopieAn(CXPunkt(0.0, 0.0));
        B->pGeoSpr->pRelBahn->HaengeKopieAn(CXPunkt(abstand, 0.0));
    }
    // The store's path preview; its display switch is one of the cases.
    auto* vorschau = dynamic_cast<CXGrvFlugbahn*>(O()->ErzeugeGrvFlugbahn());
    ASSERT_NE(vorschau, nullptr);
    CXMarks& d = *O()->GibMarks();
    struct Fall
    {
        const char* name;
        std::uint8_t marken, spur, spurArt2, zMark, vorschauAn;
        int warnung;
    };
    // Warnings appear only with marks on, the default trail and trail kind 2 both on, and the
    // preview off.
    const Fall faelle[] = {
        {"absolute forecasts", 1, 1, 1, 0, 0, 30},
        {"relative to the Z-marked body", 1, 1, 1, 1, 0, 10},
        {"the previews check when they are on", 1, 1, 1, 0, 1, 0},
        {"marks switched off", 0, 1, 1, 0, 0, 0},
        {"defaults without trails", 1, 0, 1, 0, 0, 0},
        {"defaults without paths", 1, 1, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        a->bMarken = f.marken;
        d.bSpur = f.spur;
        d.bSpurArt2 = f.spurArt2;
        // Set directly: taking the Z-mark away would empty the relative paths.
        Z->pMark->bZMark = f.zMark;
        vorschau->bAnzeige = f.vorschauAn;
        // Reset on every case so that a warning from an earlier case cannot carry over.
        A->lKollisionsWarnung = B->lKollisionsWarnung = 0;
        // The couplings pass finds the Z-marked body.
        O()->KopplungsDurchgang();
        O()->AufraeumDurchgang(false, true);
        EXPECT_EQ(A->lKollisionsWarnung, f.warnung);
        EXPECT_EQ(B->lKollisionsWarnung, f.warnung);
        // Z is not marked and has no forecast, so it is never compared.
        EXPECT_EQ(Z->lKollisionsWarnung, 0);
    }
}

} // namespace

// An asteroid meets a gravitator, neither with a matter part: the merge
// removes both. The asteroid takes part in no later pair of that pass, so a
// body further back in the list gets no pull from it.
TEST_F(CXYphorinAreaObjDurchgangTest, BodyRemovedByAPairTakesPartInNoLaterPair)
{
    a.RuesteAus();
    a.dienste.zufall.Fuelle();
    // Builds a named body at y = 400 with no spin and speed vx along +x, then deletes its matter
    // part so the merge cannot take a matter path.
    auto koerper = [&](const char* name, double r, double dichte, double x, double vx)
    {
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(name), r, dichte);
        k->SetzeOrt(CXPunkt(x, 400.0));
        k->dDrehDx = 0.0;
        k->SetzeBetrag(vx);
        k->SetzeRichtung(0.0);
        k->BerechneRelativitaet(0.0);
        delete k->pMtrie;
        k->pMtrie = nullptr;
        return k;
    };
    const CXElemente& kat = *a->pElemente;
    CXAreaGrv* fern = koerper("ASTEROID.NORMAL", 5.0, kat.dDichteAsteroid, 480.5, 0.0);
    // fern is moved far down so it touches nothing; it stays last in the list.
    fern->SetzeOrt(CXPunkt(480.5, 800.0));
    // Centres 559.5 - 480.5 = 79 apart against radii 60 + 20 = 80: asteroid and gravitator already
    // overlap by 1.
    CXAreaGrv* gravitator = koerper("GRAVITATOR.NORMAL", 60.0, kat.dDichteGravitator, 559.5, 0.0);
    CXAreaGrv* asteroid = koerper("ASTEROID.NORMAL", 20.0, kat.dDichteAsteroid, 480.5, 1.0);
    // The asteroid, made last, stands first, so its pair with the gravitator is handled before any
    // pair that includes fern.
    ASSERT_EQ(O()->lstGrv.front(), asteroid);
    ASSERT_EQ(O()->lstGrv.back(), fern);
    bool vereint = false;
    for (int i = 0; i < 8 && !vereint; ++i)
    {
        O()->KopplungsDurchgang();
        // fern's motion is saved before the collision pass so that any pull it receives in that
        // pass shows up as a change.
        const double v0 = fern->dGeschwindigkeit;
        const double r0 = fern->dRichtung;
        O()->KollisionsDurchgang();
        if (!asteroid->IstLebendig() && !gravitator->IstLebendig())
        {
            vereint = true;
            EXPECT_EQ(fern->dGeschwindigkeit, v0);
            EXPECT_EQ(fern->dRichtung, r0);
        }
        else
            O()->BewegungsDurchgang(false);
    }
    EXPECT_TRUE(vereint);
}

// An ejected body that is destroyed lets the body it came from eject again:
// the clean-up pass lowers that body's offspring counter by one, not below
// 0, and only for a destroyed body that has a count and names its source.
TEST_F(CXYphorinAreaObjDurchgangTest, DestroyedOffspringLowersItsSourcesCounter)
{
    struct Fall
    {
        int quelleVorher, kindZaehler;
        bool mitQuelle;
        int quelleNachher;
    };
    // Cases in order: lowered by one; lowered by one, not by the child's count of 2; held at 0;
    // child without a count; child naming no source.
    const Fall faelle[] = {{1, 1, true, 0}, {3, 2, true, 2}, {0, 1, true, 0}, {1, 0, true, 1}, {1, 1, false, 1}};
    for (const Fall& f : faelle)
    {
        // Traces as source-before·100 + child-count·10 + has-source, e.g. 321.
        SCOPED_TRACE(f.quelleVorher * 100 + f.kindZaehler * 10 + (f.mitQuelle ? 1 : 0));
        CXAreaGrv* quelle = Koerper(100.0, 100.0, 10.0);
        CXAreaGrv* kind = Koerper(300.0, 100.0, 1.0);
        ASSERT_NE(quelle->pEigen, nullptr);
        ASSERT_NE(kind->pEigen, nullptr);
        quelle->pEigen->lAuswurfZaehler = f.quelleVorher;
        kind->pEigen->lAuswurfZaehler = f.kindZaehler;
        kind->lUrheberId = f.mitQuelle ? static_cast<std::int32_t>(quelle->Id()) : 0;
        const std::uint32_t id = kind->Id();
        kind->SetzeZerstoert(true);
        O()->AufraeumDurchgang(false, true);
        EXPECT_EQ(O()->FindeGrvNachId(id), nullptr);
        EXPECT_EQ(quelle->pEigen->lAuswurfZaehler, f.quelleNachher);
        // Empties the store so the next case starts from fresh bodies.
        O()->LoescheAlles(false);
    }
}

// A ship is drawn only while it is present, in the view: one that is
// detected and has appeared but lies outside the view is not drawn (its
// drawing's launch hold stays) and does not count as drawn, also when it
// owns a compound.
TEST(CXYphorinAreaObjAufraeumTest, ShipOutsideTheViewIsNeitherDrawnNorCountedAsDrawn)
{
    struct Fall
    {
        std::uint8_t imBild;
        int startNachher;
        int gezeichnet;
    };
    // In view, the drawing's launch hold counts down from 100 to 99 and the ship counts as drawn;
    // out of view both stay as they are.
    const Fall faelle[] = {{1, 99, 1}, {0, 100, 0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(static_cast<int>(f.imBild));
        SchiffArea a;
        a->bAktiv = 1;
        a->bGezeigt = 1;
        CXAreaMbl* s = a.Schiff("PINASSE", 1);
        ASSERT_NE(s, nullptr);
        s->SetzeErfasst(1);
        s->bErschienen = 1;
        s->bZeigen = 1;
        s->bImBild = f.imBild;
        s->lStartZeit = 100;
        // The compound counts in both cases, which shows that counting compounds does not depend
        // on the view.
        ASSERT_TRUE(s->ErzeugeKoppelung());
        a.Objekte()->AufraeumDurchgang(false, true);
        EXPECT_EQ(a.Objekte()->lAnzahlKoppelMbl, 1);
        EXPECT_EQ(s->lStartZeit, f.startNachher);
        EXPECT_EQ(a.Objekte()->lAnzahlGezeichnet, f.gezeichnet);
    }
}

// Handing taken-over members back (pair event 4) places them at once from
// their records around the partner: m 40 along q's facing.
TEST_F(CXYphorinAreaObjDurchgangTest, HandedBackMembersStandAtTheirRecordedPlaces)
{
    a.RuesteAus();
    a.dienste.zufall.Fuelle();
    auto grv = [&](double x, double y)
    {
        auto* k = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, a->pElemente->dDichteAsteroid);
        k->SetzeOrt(CXPunkt(x, y));
        // Angle 0 faces along +x, so m's recorded place 40 along the facing is (q.x + 40, q.y).
        k->dWinkel = 0.0;
        return k;
    };
    CXAreaGrv* q = grv(300.0, 300.0);
    CXAreaGrv* m = grv(340.0, 300.0);
    CXAreaGrv* p = grv(600.0, 500.0);
    q->KoppleAn(m, 0, 0, 0, 0, 0, 1.0);
    ASSERT_NE(q->pKoppelung, nullptr);

    // Event 3: p takes over q's compound, and m is placed around p.
    O()->MeldePaarEreignis(p->Id(), q->Id(), 3);
    O()->KopplungsDurchgang();
    ASSERT_NE(p->pKoppelung, nullptr);
    ASSERT_EQ(q->pKoppelung, nullptr);
    ASSERT_GT(std::fabs(m->Ort().dX - (q->Ort().dX + 40.0)), 1.0) << "m stands with p now";

    O()->MeldePaarEreignis(p->Id(), 0, 4);
    // The couplings pass alone, with no move pass, puts m back to within 1e-9 of its recorded
    // place.
    O()->KopplungsDurchgang();
    ASSERT_NE(q->pKoppelung, nullptr);
    EXPECT_EQ(p->pKoppelung, nullptr);
    EXPECT_EQ(m->pKoppelHerr, q);
    EXPECT_NEAR(m->Ort().dX, q->Ort().dX + 40.0, 1e-9);
    EXPECT_NEAR(m->Ort().dY, q->Ort().dY, 1e-9);
    // The returned compound's mass is worked out again as the sum of its members' masses.
    EXPECT_DOUBLE_EQ(q->pKoppelung->dKoppelMasse, q->dMasse + m->dMasse);
}

// The all-marked flags of the ships and of the bodies are cleared only by an
// unmarked object that has appeared and is shown in the view.
TEST(CXYphorinAreaObjMarkenFlaggenTest, OnlyUnmarkedObjectsInTheViewClearTheAllMarkedFlags)
{
    SchiffArea a;
    CXAreaMbl* s = a.Schiff("PINASSE", 1);
    ASSERT_NE(s, nullptr);
    s->ErzeugeMark();
    auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    ASSERT_NE(s->pMark, nullptr);
    ASSERT_NE(g->pMark, nullptr);
    // Both objects unmarked and appeared, so only their view flags decide the result.
    s->pMark->bMarkiert = g->pMark->bMarkiert = 0;
    s->bErschienen = g->bErschienen = 1;
    struct Fall
    {
        const char* szName;
        std::uint8_t bSchiffImBild, bKoerperImBild;
        std::uint8_t bAlleMbl, bAlleGrv;
    };
    const Fall faelle[] = {
        {"both in the view", 1, 1, 0, 0},
        {"the ship outside", 0, 1, 1, 0},
        {"the body outside", 1, 0, 0, 1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.szName);
        s->bImBild = f.bSchiffImBild;
        g->bImBild = f.bKoerperImBild;
        // The couplings pass works out both all-marked flags from the current view flags.
        a.Objekte()->KopplungsDurchgang();
        EXPECT_EQ(a.Objekte()->bAlleMblMarkiert, f.bAlleMbl);
        EXPECT_EQ(a.Objekte()->bAlleGrvMarkiert, f.bAlleGrv);
    }
}
