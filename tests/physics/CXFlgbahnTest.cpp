// Trajectory preview of one body: the body lookup by kind and type, the
// attractors from the neighbour list, the forecast (straight without a pull,
// bent toward an attractor's forecast, frozen for a held body, relative to
// the Z-marked body), the cases that write nothing, and the archive record.

#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXFlgbahn.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"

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
    // Collects copies of the forecast points in list order; any missing link in the chain (path
    // graphics, path, point list) yields an empty vector, so tests can expect an empty forecast
    // without dereferencing null.
    std::vector<CXPunkt> v;
    if (k->pGeoSpr != nullptr && k->pGeoSpr->pBahn != nullptr && k->pGeoSpr->pBahn->pListe != nullptr)
        for (const CXPunkt* p : *k->pGeoSpr->pBahn->pListe)
            v.push_back(*p);
    return v;
}

class CXFlgbahnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The area owns and deletes its physics object.
        // Rest masses pull; the bodies here never move near c.
        a.area.bRelMasse = 0;
        a.area.dG = 6.67259e-06;
        a.area.pPhysik = new CXSpielPhysik();
        a.area.pPhysik->VerbindeMitArea(a.Zeiger());
        // Every test below sets speeds of at most 3, and this checks that the area's maximum speed
        // lies well above them.
        ASSERT_GT(a->GibMaxGeschwindigkeit(), 10.0);
    }

    // A gravitational body in the store with markings (5 sub-steps per
    // forecast step), neighbour list and path graphics.
    CXAreaGrv* Koerper(double x, double y, double masse = 1.0, double radius = 5.0)
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), radius, 1.0);
        g->SetzeRadius(radius);
        g->SetzeMasse(masse);
        g->SetzeOrt(CXPunkt(x, y));
        g->ErzeugeMark();
        // Each forecast point lies 5 sub-steps after the previous one. With speed 2 and heading 0,
        // the points step 2 x 5 = 10 in x, and lArt holds the running sub-step count 0, 5, 10, ...
        g->pMark->lBahnPunkte = 5;
        g->ErzeugeNaheObjekte();
        // The body made its path graphics before it was placed; new ones start
        // from its place and markings.
        delete g->pGeoSpr;
        g->pGeoSpr = nullptr;
        g->ErzeugeGeoSpr();
        return g;
    }

    static void Zieher(CXMobile* k, const CXMobile* anzieher)
    {
        // Only the Gravitator slot is written. SammleAnzieher reads it back as an attractor id,
        // and Berechne refuses to run when no attractor was collected.
        k->pNaheObjekte->lPlatzId[CXNaheObjekte::Gravitator] = static_cast<std::int32_t>(anzieher->Id());
    }

    KoerperArea a;
};

// A fresh preview is on, takes no part in crossings, names no body (id 0), has a rest time of 0,
// accepts any kind (-1) and starts with an empty attractor list.
TEST_F(CXFlgbahnTest, Defaults)
{
    CXFlgbahn f;
    EXPECT_EQ(f.sKlassenName, "CXFlgbahn");
    EXPECT_EQ(f.bAn, 1);
    EXPECT_EQ(f.bKreuzung, 0);
    EXPECT_EQ(f.lMobId, 0);
    EXPECT_EQ(f.lRestZeit, 0);
    EXPECT_EQ(f.lKoerperArt, -1);
    EXPECT_TRUE(f.pAnzieher->empty());
}

TEST_F(CXFlgbahnTest, BodyLookupByKindAndType)
{
    CXAreaGrv* g = Koerper(100.0, 100.0);
    const auto id = static_cast<std::int32_t>(g->Id());
    struct Fall
    {
        int art;
        int typ;
        bool gefunden;
    };
    // -1 matches any kind or type. The asteroid is found under kind 1 only, and under its own type
    // but not under type + 1.
    for (const Fall& f : {Fall{-1, -1, true}, Fall{1, -1, true}, Fall{2, -1, false}, Fall{0, -1, false},
                          Fall{3, -1, false}, Fall{1, g->Typ(), true}, Fall{-1, g->Typ() + 1, false}})
    {
        SCOPED_TRACE(testing::Message() << "kind " << f.art << " type " << f.typ);
        EXPECT_EQ(CXFlgbahn::FindeKoerper(a.Objekte(), id, f.art, f.typ), f.gefunden ? g : nullptr);
    }
    // An id with no body, and a null store, both give nullptr rather than failing.
    EXPECT_EQ(CXFlgbahn::FindeKoerper(a.Objekte(), id + 1, -1, -1), nullptr);
    EXPECT_EQ(CXFlgbahn::FindeKoerper(nullptr, id, -1, -1), nullptr);
}

TEST_F(CXFlgbahnTest, AttractorsAreTheNeighbourSlotsThatNameABody)
{
    CXAreaGrv* g = Koerper(100.0, 100.0);
    g->pNaheObjekte->lPlatzId[CXNaheObjekte::Gravitator] = 900001;
    g->pNaheObjekte->lPlatzId[CXNaheObjekte::Planet] = 255;
    g->pNaheObjekte->lPlatzId[CXNaheObjekte::Asteroid] = 900003;
    g->pNaheObjekte->lPlatzId[CXNaheObjekte::Mobil] = 900004;
    CXFlgbahn f;
    f.lMobId = static_cast<std::int32_t>(g->Id());
    f.SammleAnzieher(a.Objekte());
    // Slot value 255 is left out, while the others come back in slot order.
    EXPECT_EQ(*f.pAnzieher, (std::list<std::int32_t>{900001, 900003, 900004}));
    f.SammleAnzieher(a.Objekte());
    EXPECT_EQ(f.pAnzieher->size(), 6u) << "collecting appends";
    f.LeereAnzieher();
    EXPECT_TRUE(f.pAnzieher->empty());

    // A preview whose id names no body in the store collects nothing.
    CXFlgbahn fremd;
    fremd.lMobId = 12345;
    fremd.SammleAnzieher(a.Objekte());
    EXPECT_TRUE(fremd.pAnzieher->empty());
}

TEST_F(CXFlgbahnTest, NoPullGivesAStraightLine)
{
    CXAreaGrv* g = Koerper(100.0, 200.0);
    g->SetzeGeschwindigkeit(2.0);
    g->SetzeRichtung(0.0);
    // The attractor exists but has no forecast of its own, so it does not
    // pull.
    CXAreaGrv* anzieher = Koerper(400.0, 260.0, 1.0e9);
    // With its points cleared the heavy attractor has no forecast, so it adds no pull despite its
    // mass of 1e9.
    anzieher->pGeoSpr->pBahn->LoeschePunkte();
    Zieher(g, anzieher);
    CXFlgbahn f;
    f.lMobId = static_cast<std::int32_t>(g->Id());
    f.SammleAnzieher(a.Objekte());
    ASSERT_TRUE(f.Berechne(a.Objekte()));
    const std::vector<CXPunkt> p = Bahn(g);
    ASSERT_EQ(p.size(), 25u);
    for (std::size_t k = 0; k < p.size(); ++k)
    {
        SCOPED_TRACE(k);
        // Straight line: x_k = 100 + 2 x 5 x k, so for example k = 24 gives 340. dMasse carries
        // the speed 2 and dDrehung the heading 0 at every point.
        EXPECT_NEAR(p[k].dX, 100.0 + 2.0 * 5.0 * static_cast<double>(k), 1e-9);
        EXPECT_NEAR(p[k].dY, 200.0, 1e-9);
        EXPECT_EQ(p[k].lArt, static_cast<int>(5 * k));
        EXPECT_NEAR(p[k].dMasse, 2.0, 1e-12);
        EXPECT_NEAR(p[k].dDrehung, 0.0, 1e-12);
    }
    // Computing g's forecast writes only g's path; the attractor's stays empty.
    EXPECT_TRUE(Bahn(anzieher).empty());
}

TEST_F(CXFlgbahnTest, AnAttractorsForecastBendsThePath)
{
    CXAreaGrv* g = Koerper(100.0, 200.0);
    g->SetzeGeschwindigkeit(2.0);
    g->SetzeRichtung(0.0);
    // A held heavy body below the path: its forecast is its position 25
    // times.
    CXAreaGrv* schwer = Koerper(300.0, 300.0, 2.0e7, 10.0);
    // Held, so its own forecast is its place repeated 25 times.
    schwer->bGefangen = 1;
    // g is given to the heavy body as an attractor only so that its Berechne has one and does not
    // refuse.
    Zieher(schwer, g);
    Zieher(g, schwer);
    CXFlgbahn fSchwer;
    fSchwer.lMobId = static_cast<std::int32_t>(schwer->Id());
    fSchwer.SammleAnzieher(a.Objekte());
    // The heavy body's forecast must exist before g's is computed, because an attractor without a
    // forecast does not pull (see NoPullGivesAStraightLine).
    ASSERT_TRUE(fSchwer.Berechne(a.Objekte()));

    CXFlgbahn f;
    f.lMobId = static_cast<std::int32_t>(g->Id());
    f.SammleAnzieher(a.Objekte());
    ASSERT_TRUE(f.Berechne(a.Objekte()));
    const std::vector<CXPunkt> p = Bahn(g);
    ASSERT_EQ(p.size(), 25u);
    // Every point after the start lies below the straight line (toward the
    // attractor), further with every step while the body approaches.
    for (std::size_t k = 1; k < 12; ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_GT(p[k].dY, p[k - 1].dY);
        // A heading strictly between 0 and pi/2 means moving in +x while drifting in +y, toward
        // the attractor at y = 300.
        EXPECT_GT(p[k].dDrehung, 0.0);
        EXPECT_LT(p[k].dDrehung, std::numbers::pi / 2.0);
    }
    EXPECT_GT(p[11].dMasse, 2.0) << "falling toward the attractor speeds up";

    // Coupled into one compound, the attractor no longer pulls.
    g->pKoppelHerr = schwer;
    schwer->pKoppelHerr = schwer;
    ASSERT_TRUE(f.Berechne(a.Objekte()));
    EXPECT_NEAR(Bahn(g).back().dY, 200.0, 1e-9);
    // The compound links are undone so that the fixture's bodies are not left marked as one
    // compound.
    g->pKoppelHerr = nullptr;
    schwer->pKoppelHerr = nullptr;
}

TEST_F(CXFlgbahnTest, AHeldBodyStaysWhereItIs)
{
    CXAreaGrv* g = Koerper(150.0, 250.0);
    g->SetzeGeschwindigkeit(3.0);
    // Held despite speed 3, so every point must stay at (150, 250).
    g->bGefangen = 1;
    // An attractor is supplied only so that Berechne does not refuse for lack of one.
    Zieher(g, Koerper(500.0, 500.0));
    CXFlgbahn f;
    f.lMobId = static_cast<std::int32_t>(g->Id());
    f.SammleAnzieher(a.Objekte());
    ASSERT_TRUE(f.Berechne(a.Objekte()));
    ASSERT_EQ(Bahn(g).size(), 25u);
    for (const CXPunkt& p : Bahn(g))
    {
        EXPECT_DOUBLE_EQ(p.dX, 150.0);
        EXPECT_DOUBLE_EQ(p.dY, 250.0);
    }
}

TEST_F(CXFlgbahnTest, SpeedAndHeadingRelativeToTheZMarkedBody)
{
    CXAreaGrv* g = Koerper(100.0, 200.0);
    g->SetzeGeschwindigkeit(2.0);
    g->SetzeRichtung(0.0);
    CXAreaGrv* z = Koerper(100.0, 600.0);
    z->SetzeGeschwindigkeit(2.0);
    // z moves with velocity (0, 2), which is what g's relative motion is measured against.
    z->SetzeRichtung(std::numbers::pi / 2.0);
    z->pMark->bZMark = 1;
    // The couplings pass records the Z-marked body, and Berechne looks that reference up
    // afterwards.
    a.Objekte()->KopplungsDurchgang();
    Zieher(g, z);
    CXFlgbahn f;
    f.lMobId = static_cast<std::int32_t>(g->Id());
    f.SammleAnzieher(a.Objekte());
    ASSERT_TRUE(f.Berechne(a.Objekte()));
    const std::vector<CXPunkt> p = Bahn(g);
    ASSERT_EQ(p.size(), 25u);
    EXPECT_NEAR(p[0].dMasse, 2.0, 1e-12) << "the start point keeps its own motion";
    // Own (2, 0) minus the reference's (0, 2): length 2 sqrt 2, heading -pi/4.
    for (std::size_t k = 1; k < p.size(); ++k)
    {
        SCOPED_TRACE(k);
        EXPECT_NEAR(p[k].dMasse, 2.0 * std::sqrt(2.0), 1e-9);
        // Headings are compared through cos and sin, so -pi/4 and 7pi/4 count as equal.
        EXPECT_NEAR(std::cos(p[k].dDrehung), std::cos(-std::numbers::pi / 4.0), 1e-9);
        EXPECT_NEAR(std::sin(p[k].dDrehung), std::sin(-std::numbers::pi / 4.0), 1e-9);
        EXPECT_NEAR(p[k].dY, 200.0, 1e-9) << "positions stay absolute";
    }

    // The Z-marked body's own forecast has no reference.
    Zieher(z, g);
    CXFlgbahn fz;
    fz.lMobId = static_cast<std::int32_t>(z->Id());
    fz.SammleAnzieher(a.Objekte());
    ASSERT_TRUE(fz.Berechne(a.Objekte()));
    // With no reference, z keeps its own speed 2; the 1e-6 tolerance leaves room for g's small
    // pull.
    EXPECT_NEAR(Bahn(z).back().dMasse, 2.0, 1e-6);
}

TEST_F(CXFlgbahnTest, CasesThatWriteNoForecast)
{
    CXAreaGrv* g = Koerper(100.0, 200.0);
    CXAreaGrv* anzieher = Koerper(300.0, 200.0);
    Zieher(g, anzieher);
    // Three dummy points fill the path, so any write by a refused Berechne would show in the
    // count.
    g->pGeoSpr->pBahn->LoeschePunkte();
    for (int i = 0; i < 3; ++i)
        g->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(1.0, 1.0));

    CXFlgbahn ohneAnzieher;
    ohneAnzieher.lMobId = static_cast<std::int32_t>(g->Id());
    // No attractors collected: refused.
    EXPECT_FALSE(ohneAnzieher.Berechne(a.Objekte()));
    CXFlgbahn ohneId;
    ohneId.pAnzieher->push_back(static_cast<std::int32_t>(anzieher->Id()));
    // Id 0 names no body: refused even with an attractor.
    EXPECT_FALSE(ohneId.Berechne(a.Objekte()));

    CXFlgbahn f;
    f.lMobId = static_cast<std::int32_t>(g->Id());
    f.SammleAnzieher(a.Objekte());
    // Each refusal (null store, destroyed body, no path graphics) returns false before the path is
    // touched.
    EXPECT_FALSE(f.Berechne(nullptr));
    g->bZerstoert = 1;
    EXPECT_FALSE(f.Berechne(a.Objekte()));
    g->bZerstoert = 0;
    CXYpGeoSpr* spur = g->pGeoSpr;
    g->pGeoSpr = nullptr;
    EXPECT_FALSE(f.Berechne(a.Objekte()));
    g->pGeoSpr = spur;
    EXPECT_EQ(spur->pBahn->Anzahl(), 3) << "a refused forecast leaves the list alone";
    EXPECT_TRUE(f.Berechne(a.Objekte()));
    // A successful run replaces the 3 dummy points rather than appending to them: 25, not 28.
    EXPECT_EQ(spur->pBahn->Anzahl(), 25);
}

TEST_F(CXFlgbahnTest, ArchiveRecord)
{
    CXFlgbahn f;
    f.bAn = 0;
    f.bKreuzung = 1;
    f.lKoerperArt = 2;
    f.lMobId = 700001;
    f.lRestZeit = 9;
    *f.pAnzieher = {700002, 700003};
    CXMemoryS aus;
    f.Schreibe(aus);
    // Two flag bytes (bAn, bKreuzung), then six int32 values: kind, id, rest time, attractor count
    // 2 and the two attractor ids, which is 2 + 24 = 26 bytes.
    EXPECT_EQ(aus.Bytes().size(), 2u + 6u * 4u);
    CXMemoryL ar(aus.Bytes());
    // Preset to a value neither flag holds, so each check proves GetByte wrote it.
    std::uint8_t b = 9;
    std::int32_t l = 0;
    ar.GetByte(b);
    EXPECT_EQ(b, 0);
    ar.GetByte(b);
    EXPECT_EQ(b, 1);
    for (std::int32_t erwartet : {2, 700001, 9, 2, 700002, 700003})
    {
        ar.GetInt(l);
        EXPECT_EQ(l, erwartet);
    }
    EXPECT_FALSE(ar.Failed());

    CXMemoryL ein(aus.Bytes());
    CXFlgbahn gelesen;
    // The stale entry 1 must be replaced, not kept: the expected list holds only the two archived
    // ids.
    gelesen.pAnzieher->push_back(1);
    gelesen.Lies(ein);
    EXPECT_FALSE(ein.Failed());
    EXPECT_EQ(gelesen.bAn, 0);
    EXPECT_EQ(gelesen.bKreuzung, 1);
    EXPECT_EQ(gelesen.lKoerperArt, 2);
    EXPECT_EQ(gelesen.lMobId, 700001);
    EXPECT_EQ(gelesen.lRestZeit, 9);
    EXPECT_EQ(*gelesen.pAnzieher, (std::list<std::int32_t>{700002, 700003}));
}

} // namespace
