// Trajectory-preview manager: switching by id with the ticker line, the
// display switch and default trails, the per-frame update (recompute, run
// out, lose the body or the attractors), the crossing check's selection and
// the archive record.

#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "support/AlleKlassen.h"
#include "support/KoerperArea.h"
#include "support/SprungSchiff.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace
{

// The forecast of a body, front first.
std::vector<CXPunkt> Bahn(const CXMobile* k)
{
    std::vector<CXPunkt> v;
    if (k->pGeoSpr != nullptr && k->pGeoSpr->pBahn != nullptr && k->pGeoSpr->pBahn->pListe != nullptr)
        for (const CXPunkt* p : *k->pGeoSpr->pBahn->pListe)
            v.push_back(*p);
    return v;
}

class CXGrvFlugbahnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The same area setup as in the forecast tests: rest masses, the same G, and the physics
        // bound to the area.
        a.area.bRelMasse = 0;
        a.area.dG = 6.67259e-06;
        a.area.pPhysik = new CXSpielPhysik();
        a.area.pPhysik->VerbindeMitArea(a.Zeiger());
    }

    CXAreaGrv* Koerper(double x, double y)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
        g->SetzeRadius(5.0);
        g->SetzeMasse(1.0);
        g->SetzeOrt(CXPunkt(x, y));
        // Speed 1 at the default heading 0. The Z-mark test relies on k1 and k2 both moving (1,
        // 0).
        g->SetzeGeschwindigkeit(1.0);
        g->ErzeugeMark();
        g->pMark->lBahnPunkte = 5;
        g->ErzeugeNaheObjekte();
        g->ErzeugeGeoSpr();
        return g;
    }

    // Two bodies that are each other's neighbour.
    void Paar()
    {
        k1 = Koerper(100.0, 100.0);
        k2 = Koerper(400.0, 300.0);
        // Each body's Planet slot names the other, so switching a preview on collects the partner
        // as its single attractor.
        k1->pNaheObjekte->lPlatzId[CXNaheObjekte::Planet] = Id(k2);
        k2->pNaheObjekte->lPlatzId[CXNaheObjekte::Planet] = Id(k1);
    }

    static std::int32_t Id(const CXMobile* k) { return static_cast<std::int32_t>(k->Id()); }

    CXString LetzteMeldung() const
    {
        // Takes the front entry of the info service's message list, or an empty string when there
        // is none.
        const auto& l = a.dienste.info.lstMeldungen;
        return l.empty() ? CXString("") : *l.front();
    }

    KoerperArea a;
    CXAreaGrv* k1 = nullptr;
    CXAreaGrv* k2 = nullptr;
};

// A default manager has no store, no previews, display off and no reference. Constructing it with
// a store only keeps that pointer.
TEST_F(CXGrvFlugbahnTest, Defaults)
{
    CXGrvFlugbahn m;
    EXPECT_EQ(m.sKlassenName, "CXGrvFlugbahn");
    EXPECT_EQ(m.pObjekte, nullptr);
    EXPECT_TRUE(m.pBahnen.empty());
    EXPECT_EQ(m.bAnzeige, 0);
    EXPECT_EQ(m.lReferenzId, 0);
    EXPECT_DOUBLE_EQ(m.pkReferenz.dX, 0.0);
    EXPECT_DOUBLE_EQ(m.pkReferenz2.dY, 0.0);
    CXGrvFlugbahn mitStore(a.Objekte());
    EXPECT_EQ(mitStore.pObjekte, a.Objekte());
}

TEST_F(CXGrvFlugbahnTest, SwitchingTwiceRemovesThePreview)
{
    Paar();
    CXGrvFlugbahn m(a.Objekte());
    // Arguments as the checks below read them: id, kind, crossing flag, display flag, rest time.
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k1), 1, 1, 0, 7));
    ASSERT_EQ(m.pBahnen.size(), 1u);
    const CXFlgbahn* f = m.pBahnen.front();
    EXPECT_EQ(f->lMobId, Id(k1));
    EXPECT_EQ(f->lKoerperArt, 1);
    EXPECT_EQ(f->bKreuzung, 1);
    EXPECT_EQ(f->lRestZeit, 7);
    EXPECT_EQ(*f->pAnzieher, (std::list<std::int32_t>{Id(k2)}));

    // Switching an id that already has a preview removes it and posts a message with the remaining
    // count, here 0.
    EXPECT_TRUE(m.SchalteFlugbahn(Id(k1), 1, 1, 0, 7));
    EXPECT_TRUE(m.pBahnen.empty());
    EXPECT_EQ(LetzteMeldung(), CXString("OT: Aus GravVorausListe gelöscht (akt.: 0)"));

    // An id with no body returns false and adds nothing.
    EXPECT_FALSE(m.SchalteFlugbahn(12345, -1, 0, 0, 0)) << "no body with that id";
    EXPECT_TRUE(m.pBahnen.empty());
}

TEST_F(CXGrvFlugbahnTest, RemovingDeletesEveryPreviewOfTheId)
{
    Paar();
    CXGrvFlugbahn m(a.Objekte());
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k1), -1, 0, 0, 0));
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k2), -1, 0, 0, 0));
    // Entferne reports true only when it deleted something, so a second call for the same id gives
    // false, and k2's preview is untouched.
    EXPECT_TRUE(m.Entferne(Id(k1)));
    EXPECT_FALSE(m.Entferne(Id(k1)));
    ASSERT_EQ(m.pBahnen.size(), 1u);
    EXPECT_EQ(m.pBahnen.front()->lMobId, Id(k2));
}

TEST_F(CXGrvFlugbahnTest, DisplayMarksTheBodyAndSwitchesTheDefaultTrailsOn)
{
    Paar();
    CXMarks* vorgaben = a.Objekte()->GibMarks();
    ASSERT_NE(vorgaben, nullptr);
    vorgaben->bSpur = 0;
    vorgaben->bSpurArt1 = 0;
    vorgaben->bSpurArt2 = 0;
    CXGrvFlugbahn m(a.Objekte());
    // The display flag sets bAnzeige, marks the body, turns the three default trail flags of the
    // store's marks on and hands bSpurArt2 to the body.
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k1), 1, 0, 1, 0));
    EXPECT_EQ(m.bAnzeige, 1);
    EXPECT_EQ(k1->pMark->bMarkiert, 1);
    EXPECT_EQ(vorgaben->bSpur, 1);
    EXPECT_EQ(vorgaben->bSpurArt1, 1);
    EXPECT_EQ(vorgaben->bSpurArt2, 1);
    EXPECT_EQ(k1->pMark->bSpurArt2, 1) << "handed to the body";

    // Kind -1 shows the preview without marking the body.
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k2), -1, 0, 1, 0));
    EXPECT_EQ(k2->pMark->bMarkiert, 0);
}

TEST_F(CXGrvFlugbahnTest, APreviewWithTimeThreeGoesOnItsThirdUpdate)
{
    Paar();
    CXGrvFlugbahn m(a.Objekte());
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k1), -1, 0, 0, 3));
    // Set by hand so that the reset on the final update can be observed.
    k1->pMark->bSpurArt2 = 1;
    for (int runde = 1; runde <= 2; ++runde)
    {
        SCOPED_TRACE(runde);
        // The path is cleared before each update, so 25 points afterwards prove a fresh
        // computation.
        k1->pGeoSpr->pBahn->LoeschePunkte();
        m.Aktualisiere();
        ASSERT_EQ(m.pBahnen.size(), 1u);
        // Each update counts the rest time down by one, 3 to 2 and then 2 to 1. The update that
        // reaches 0 removes the preview without recomputing and switches the body's path display
        // off.
        EXPECT_EQ(m.pBahnen.front()->lRestZeit, 3 - runde);
        EXPECT_EQ(Bahn(k1).size(), 25u) << "recomputed";
        // The attractor list stays at one entry, so it is emptied before each collection rather
        // than appended to.
        EXPECT_EQ(m.pBahnen.front()->pAnzieher->size(), 1u) << "attractors collected afresh";
    }
    k1->pGeoSpr->pBahn->LoeschePunkte();
    m.Aktualisiere();
    EXPECT_TRUE(m.pBahnen.empty());
    EXPECT_TRUE(Bahn(k1).empty()) << "not recomputed on the last update";
    EXPECT_EQ(k1->pMark->bSpurArt2, 0) << "path display switched off";
}

TEST_F(CXGrvFlugbahnTest, UnlimitedPreviewStaysUntilItsBodyOrAttractorsGo)
{
    Paar();
    CXAreaGrv* einsam = Koerper(700.0, 500.0);
    einsam->pMark->bSpurArt2 = 1;
    CXGrvFlugbahn m(a.Objekte());
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k1), -1, 0, 0, 0));
    ASSERT_TRUE(m.SchalteFlugbahn(Id(einsam), -1, 0, 0, 0));
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k2), -1, 0, 0, 0));
    // Rest time 0 is never counted down. The body without neighbours collects no attractor and its
    // preview is dropped at the first update.
    for (int runde = 0; runde < 4; ++runde)
        m.Aktualisiere();
    // The body without neighbours has nothing to forecast and went at once.
    ASSERT_EQ(m.pBahnen.size(), 2u);
    EXPECT_EQ(einsam->pMark->bSpurArt2, 0);
    EXPECT_EQ(m.pBahnen.front()->lRestZeit, 0);

    // k2 leaves the store. Its preview is dropped; k1's keeps k2's id as an attractor that no
    // longer pulls, so k1 runs straight along heading 0 and ends at y = 100.
    ASSERT_TRUE(a.Objekte()->EntferneGrv(k2->Id()));
    m.Aktualisiere();
    // k2's preview lost its body; k1's keeps its attractor id, which no
    // longer pulls.
    ASSERT_EQ(m.pBahnen.size(), 1u);
    EXPECT_EQ(m.pBahnen.front()->lMobId, Id(k1));
    EXPECT_DOUBLE_EQ(Bahn(k1).back().dY, 100.0);

    // With the slot cleared, k1 collects no attractor and its preview goes as well.
    k1->pNaheObjekte->lPlatzId[CXNaheObjekte::Planet] = 0;
    m.Aktualisiere();
    EXPECT_TRUE(m.pBahnen.empty());
}

TEST_F(CXGrvFlugbahnTest, TheZMarkedBodyBecomesTheReference)
{
    Paar();
    CXGrvFlugbahn m(a.Objekte());
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k1), -1, 0, 0, 0));
    m.Aktualisiere();
    // Without a Z-marked body the reference id stays 0.
    EXPECT_EQ(m.lReferenzId, 0);

    k2->pMark->bZMark = 1;
    a.Objekte()->KopplungsDurchgang();
    m.Aktualisiere();
    EXPECT_EQ(m.lReferenzId, Id(k2));
    // Both reference points take k2's place (400, 300); only one coordinate of each is checked.
    EXPECT_DOUBLE_EQ(m.pkReferenz.dX, 400.0);
    EXPECT_DOUBLE_EQ(m.pkReferenz2.dY, 300.0);
    ASSERT_EQ(Bahn(k1).size(), 25u);
    // k1 and k2 both move with speed 1 along heading 0: at rest relative
    // to each other.
    EXPECT_NEAR(Bahn(k1).back().dMasse, 0.0, 1e-3);

    k2->pMark->bZMark = 0;
    a.Objekte()->KopplungsDurchgang();
    m.Aktualisiere();
    // Unmarking and a new couplings pass clear the reference back to 0.
    EXPECT_EQ(m.lReferenzId, 0);
}

// The reference is the Z-mark entry the couplings pass kept: the last marked
// gravitational body of the list, then ships that are not in hyperspace.
TEST_F(CXGrvFlugbahnTest, TheReferenceIsTheZMarkTheCouplingsPassKept)
{
    struct Fall
    {
        const char* sName;
        bool bZweiKoerper; // two marked bodies, else a marked ship in hyperspace
    };
    for (const Fall& fall : {Fall{"two marked bodies", true}, Fall{"marked ship in hyperspace", false}})
    {
        SCOPED_TRACE(fall.sName);
        KoerperArea b;
        b.area.bRelMasse = 0;
        b.area.dG = 6.67259e-06;
        b.area.pPhysik = new CXSpielPhysik();
        b.area.pPhysik->VerbindeMitArea(b.Zeiger());
        // Same body setup as Koerper, plus an explicit heading.
        auto koerper = [&b](double x, double y, double richtung)
        {
            auto* g = new CXAreaGrv(b.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
            g->SetzeRadius(5.0);
            g->SetzeMasse(1.0);
            g->SetzeOrt(CXPunkt(x, y));
            g->SetzeGeschwindigkeit(1.0);
            g->SetzeRichtung(richtung);
            g->ErzeugeMark();
            g->pMark->lBahnPunkte = 5;
            g->ErzeugeNaheObjekte();
            g->ErzeugeGeoSpr();
            return g;
        };
        // The previewed body moves along heading 0 at speed 1, its neighbour
        // with it; the body made before the neighbour and the ship move
        // across. New bodies go to the front of the list, so the pass meets
        // the neighbour first and the crossing body last.
        CXAreaGrv* g = koerper(100.0, 100.0, 0.0);
        // The crossing body exists only in the two-body case and is made before the neighbour, so
        // it ends up behind it in the list.
        CXMobile* letzter = fall.bZweiKoerper ? koerper(700.0, 500.0, std::numbers::pi / 2.0) : nullptr;
        CXAreaGrv* nachbar = koerper(400.0, 300.0, 0.0);
        g->pNaheObjekte->lPlatzId[CXNaheObjekte::Planet] = Id(nachbar);
        if (fall.bZweiKoerper)
        {
            nachbar->pMark->bZMark = 1;
            letzter->pMark->bZMark = 1;
        }
        else
        {
            // The ship, moving (0, 3), would give a relative speed of |(1, -3)| = sqrt 10, about
            // 3.16. Expecting 1 shows it is skipped, and the neighbour, moving alongside, would
            // give 0.
            CXAreaMbl* s = SprungSchiff(b.Zeiger(), CXPunkt(600.0, 600.0));
            ASSERT_NE(s->pMark, nullptr);
            s->pMark->bZMark = 1;
            s->SetzeBetrag(3.0);
            s->SetzeRichtung(std::numbers::pi / 2.0);
            s->lEinflugWarten = 5;
        }
        b.Objekte()->KopplungsDurchgang();
        const std::int32_t lErwartet = letzter != nullptr ? Id(letzter) : 0;
        EXPECT_EQ(b.Objekte()->GibZMarkId(), lErwartet);

        CXGrvFlugbahn m(b.Objekte());
        ASSERT_TRUE(m.SchalteFlugbahn(Id(g), -1, 0, 0, 0));
        m.Aktualisiere();
        EXPECT_EQ(m.lReferenzId, lErwartet);
        const std::vector<CXPunkt> p = Bahn(g);
        ASSERT_EQ(p.size(), 25u);
        // Relative to a body moving (0, 1): (1, -1), length sqrt 2; without a
        // reference the own speed 1.
        const double dErwartet = letzter != nullptr ? std::sqrt(2.0) : 1.0;
        for (std::size_t k = 1; k < p.size(); ++k)
            EXPECT_NEAR(p[k].dMasse, dErwartet, 1e-3) << k;
    }
}

TEST_F(CXGrvFlugbahnTest, CrossingCheckSkipsPreviewsThatDoNotTakePart)
{
    Paar();
    CXGrvFlugbahn m(a.Objekte());
    int ergebnis = 0;
    // With no previews the check reports nothing.
    EXPECT_FALSE(m.PruefeBahnKreuzungen(nullptr, ergebnis));
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k1), -1, 1, 0, 0));
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k2), -1, 0, 0, 0));
    m.Aktualisiere();
    // Only k1's preview takes part (crossing flag 1, k2's is 0); the check still reports nothing
    // and leaves the result at 0.
    EXPECT_FALSE(m.PruefeBahnKreuzungen(nullptr, ergebnis));
    EXPECT_EQ(ergebnis, 0);
}

TEST_F(CXGrvFlugbahnTest, ArchiveRoundTrip)
{
    // Registers the known classes before the archive is read back.
    KenneAlleKlassen();
    Paar();
    CXGrvFlugbahn m(a.Objekte());
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k1), 2, 1, 0, 5));
    ASSERT_TRUE(m.SchalteFlugbahn(Id(k2), -1, 0, 0, 0));
    m.bAnzeige = 1;
    m.lReferenzId = 777;
    m.pkReferenz = CXPunkt(3.0, 4.0);
    m.pkReferenz2 = CXPunkt(5.0, 6.0);
    CXMemoryS aus;
    m.Schreibe(aus);

    CXMemoryL ein(aus.Bytes());
    std::int32_t anzahl = 0;
    // The record starts with the int32 count of previews, here 2.
    ein.GetInt(anzahl);
    EXPECT_EQ(anzahl, 2);

    CXMemoryL ein2(aus.Bytes());
    CXGrvFlugbahn gelesen;
    gelesen.Lies(ein2);
    EXPECT_FALSE(ein2.Failed());
    ASSERT_EQ(gelesen.pBahnen.size(), 2u);
    // Reading restores the previews in their original order with their fields, plus the display
    // flag and both reference points.
    EXPECT_EQ(gelesen.pBahnen.front()->lMobId, Id(k1));
    EXPECT_EQ(gelesen.pBahnen.front()->lKoerperArt, 2);
    EXPECT_EQ(gelesen.pBahnen.front()->lRestZeit, 5);
    EXPECT_EQ(gelesen.pBahnen.back()->lMobId, Id(k2));
    EXPECT_EQ(gelesen.bAnzeige, 1);
    EXPECT_EQ(gelesen.lReferenzId, 777);
    EXPECT_DOUBLE_EQ(gelesen.pkReferenz.dX, 3.0);
    EXPECT_DOUBLE_EQ(gelesen.pkReferenz2.dY, 6.0);
}

} // namespace
