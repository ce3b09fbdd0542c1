// Spawners of the object store: the ball throttle, balls with their effect
// factor, bodies with start delay and placement, the name markers and the
// occupancy test.

#include "world/store/CXYphorinAreaObj.h"

#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

namespace
{

class CXYphorinAreaObjErzeugeTest : public ::testing::Test
{
protected:
    CXYphorinAreaObj* O() { return a.Objekte(); }

    // Fills the ball list with n cannon balls (not throttled).
    void Kugeln(int n)
    {
        for (int i = 0; i < n; ++i)
            O()->ErzeugeKug(CXPunkt(500.0, 400.0), 0.0, 0.0, 1.0, 100, 101, 0, 0.0, 0.0, 0.0, 0.0);
    }

    KoerperArea a;
};

struct Drossel
{
    int neu; // balls already made this frame
    int lebendig; // balls in the list
    double v; // the pool's next value
    bool erlaubt;
    int neuDanach;
};

TEST_F(CXYphorinAreaObjErzeugeTest, ThrottleKeepsTheFrameAndTheLiveCountWithinBounds)
{
    const Drossel faelle[] = {
        {120, 0, 80.0, true, 121}, {120, 0, 50.0, false, 120}, {160, 0, 86.0, false, 160}, {240, 0, 97.0, true, 241},
        {0, 2400, 0.0, true, 1},   {0, 2401, 24.0, false, 1},  {0, 2401, 25.0, true, 1},   {0, 3300, 49.0, false, 1},
        {0, 3700, 75.0, true, 1},  {0, 4801, 99.0, false, 1},
    };
    int lebendig = 0;
    for (const Drossel& f : faelle)
    {
        SCOPED_TRACE(f.lebendig);
        if (f.lebendig > lebendig)
            Kugeln(f.lebendig - lebendig), lebendig = f.lebendig;
        ASSERT_EQ(static_cast<int>(O()->lstKug.size()), f.lebendig) << "tables run in rising order";
        O()->lKugelnNeu = f.neu;
        a.dienste.Ziehungen({f.v});
        EXPECT_EQ(O()->DarfKugErzeugen(), f.erlaubt);
        EXPECT_EQ(O()->lKugelnNeu, f.neuDanach);
    }
}

TEST_F(CXYphorinAreaObjErzeugeTest, BallSumsItsVelocitiesAndWeakensByTheEffectFactor)
{
    CXAreaKug* k = O()->ErzeugeKug(CXPunkt(500.0, 400.0), 0.0, 3.0, 0.5, 100, 101, 77, gdPiHalbe, 4.0, 0.0, 0.0);
    ASSERT_NE(k, nullptr);
    EXPECT_DOUBLE_EQ(k->dGeschwindigkeit, 5.0);
    EXPECT_NEAR(k->dRichtung, std::atan2(4.0, 3.0), 1e-12);
    EXPECT_EQ(k->lUrheberId, 77);
    EXPECT_DOUBLE_EQ(k->Zustand(), 0.5);

    // A throttled particle: the 121st of a frame with a low pool value.
    O()->lKugelnNeu = 120;
    a.dienste.Ziehungen({10.0});
    EXPECT_EQ(O()->ErzeugeKug(CXPunkt(500.0, 400.0), 0.0, 1.0, 1.0, 100, 10005, 0, 0.0, 0.0, 0.0, 0.0), nullptr);
}

TEST_F(CXYphorinAreaObjErzeugeTest, BodyIsPlacedRelativeToTheCentreAndDelayed)
{
    CXAreaGrv* p = O()->ErzeugeGrv(CXString("ASTEROID.NORMAL"), CXString("Fels"), true, CXPunkt(10.0, -20.0), 1.0, 2.0,
                                   0.01, 5.0, 1.0, 0, -3);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->sName, CXString("Fels"));
    EXPECT_DOUBLE_EQ(p->Ort().dX, a->pkFeldMitte.dX + 10.0);
    EXPECT_DOUBLE_EQ(p->Ort().dY, a->pkFeldMitte.dY - 20.0);
    EXPECT_EQ(p->lAlter + 3, p->Id());
    EXPECT_EQ(p->bErschienen, 0);
    EXPECT_DOUBLE_EQ(p->dGeschwindigkeit, 2.0);
    EXPECT_DOUBLE_EQ(p->dDrehDx, 0.01);
}

TEST_F(CXYphorinAreaObjErzeugeTest, GroupSpreadsItsBodiesOverTheRestOfTheTurn)
{
    struct Fall
    {
        double start;
        double winkel[4];
    };
    const Fall faelle[] = {{0.0, {0.0, gdPiHalbe, gdPi, gdPiDreiHalbe}},
                           {gdPi, {gdPi, 1.25 * gdPi, gdPiDreiHalbe, 1.75 * gdPi}}};
    const CXPunkt mitte(500.0, 400.0);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.start);
        O()->LoescheAlles(true);
        // Fixed distance 100 and speed 1, headings outward (mode 1001).
        EXPECT_TRUE(O()->ErzeugeGruppe(CXString("ASTEROID."), CXString(".NORMAL"), CXString(), 4, f.start, 100.0, 100.0,
                                       1.0, 1.0, 1001.0, 0.0, mitte, nullptr, 0.0, 0.0, 0.0, 0.0, nullptr, true));
        ASSERT_EQ(O()->lstGrv.size(), 4u);
        int i = 0;
        // The newest body stands first in the list.
        for (auto it = O()->lstGrv.rbegin(); it != O()->lstGrv.rend(); ++it, ++i)
        {
            const CXAreaGrv* p = *it;
            CXString name;
            name.Format("NORMAL%d", i + 1);
            EXPECT_EQ(p->sName, name);
            EXPECT_NEAR(mitte.RichtungZu(p->Ort()), f.winkel[i], 1e-6);
            EXPECT_NEAR(mitte.Abstand(p->Ort()), 100.0, 1e-9);
            EXPECT_NEAR(p->dRichtung, f.winkel[i], 1e-6);
            EXPECT_DOUBLE_EQ(p->dGeschwindigkeit, 1.0);
        }
    }
}

TEST_F(CXYphorinAreaObjErzeugeTest, GroupInOrbitMovesWithItsCentre)
{
    const CXPunkt mitte(500.0, 400.0);
    auto* sonne = new CXAreaGrv(a.Zeiger(), CXString("PLANET.NORMAL"), 5.0, 1.0);
    sonne->SetzeOrt(mitte);
    const double M = 1e9;
    // The member names build on a built-in body name, so every member lives.
    ASSERT_TRUE(O()->ErzeugeGruppe(CXString("ASTEROID."), CXString(".NORMAL"), CXString(), 2, 0.0, 150.0, 150.0, -1.0,
                                   -1.0, 0.0, 0.0, mitte, sonne, M, 0.5, 0.0, 0.0, &mitte, true));
    ASSERT_EQ(O()->lstGrv.size(), 3u);
    const double v = std::sqrt(a->GravitationsKonstante() * M / 150.0);
    // New bodies go to the front: the first member sits just before the centre.
    ASSERT_EQ(O()->lstGrv.back(), sonne);
    const CXAreaGrv* erster = *std::next(O()->lstGrv.rbegin());
    // At angle 0 the orbit runs along +y; the centre adds 0.5 along +x.
    EXPECT_NEAR(erster->Ort().dX, 650.0, 1e-9);
    EXPECT_NEAR(erster->dGeschwindigkeit, std::hypot(0.5, v), 1e-9);
    EXPECT_NEAR(erster->dRichtung, std::atan2(v, 0.5), 1e-9);
}

TEST_F(CXYphorinAreaObjErzeugeTest, NameMarkersAreConsumedInTheirFixedOrder)
{
    auto* p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    p->ErzeugeMark();
    p->SetzeName(CXString("alt"));
    EXPECT_EQ(O()->SetzeNameMitMarken(p, CXString("+*Vesta")), CXString("Vesta"));
    EXPECT_EQ(p->sName, CXString("Vesta"));
    EXPECT_EQ(p->pMark->bMarkiert, 1);
    EXPECT_EQ(p->pMark->bSpurArt2, 1) << "the later marker wins";
    EXPECT_EQ(a->bMarken, 1);

    EXPECT_EQ(O()->SetzeNameMitMarken(p, CXString("*+Ceres")), CXString("+Ceres"));
    EXPECT_EQ(p->sName, CXString("+Ceres"));

    EXPECT_EQ(O()->SetzeNameMitMarken(p, CXString("-")), CXString(""));
    EXPECT_EQ(p->pMark->bMarkiert, 0);
    EXPECT_EQ(p->pMark->bSpur, 0);
    EXPECT_EQ(p->sName, CXString("+Ceres")) << "an empty rest keeps the name";

    EXPECT_EQ(O()->SetzeNameMitMarken(p, CXString("'Zentrum")), CXString("Zentrum"));
    EXPECT_EQ(p->pMark->bEMark, 1);
    EXPECT_EQ(p->pMark->bZMark, 1);
}

// "#" and "~" switch the markings' orbit observation on, "~" also the drawn
// orbit with apsides, seasons and ellipse, both on the defaults too; "-"
// switches the observation off again and leaves the further switches. The
// body's own due flag is not a marking.
TEST_F(CXYphorinAreaObjErzeugeTest, ObservationMarkersSwitchTheMarkingsOrbitObservation)
{
    struct Fall
    {
        const char* text;
        std::uint8_t beob, an, vorgabeBeob, vorgabeAn;
    };
    const Fall faelle[] = {{"#Hash", 1, 0, 1, 0}, {"~Tilde", 1, 1, 1, 1}, {"-", 0, 1, 1, 1}};
    auto* p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    p->ErzeugeMark();
    CXMarks* vorgaben = O()->GibMarks();
    ASSERT_NE(vorgaben, nullptr);
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.text);
        p->bBahnBeobachtung = 0;
        O()->SetzeNameMitMarken(p, CXString(f.text));
        EXPECT_EQ(p->pMark->bSystemerkennung, f.beob);
        EXPECT_EQ(p->pMark->bSystemerkennungAn, f.an);
        EXPECT_EQ(p->pMark->bApsidenAchse, f.an);
        EXPECT_EQ(p->pMark->bJahreszeiten, f.an);
        EXPECT_EQ(p->pMark->bBahnEllipse, f.an);
        EXPECT_EQ(vorgaben->bSystemerkennung, f.vorgabeBeob);
        EXPECT_EQ(vorgaben->bSystemerkennungAn, f.vorgabeAn);
        EXPECT_EQ(p->bBahnBeobachtung, 0);
    }
}

TEST_F(CXYphorinAreaObjErzeugeTest, PlaceIsTakenOnlyByAnOverlap)
{
    auto* p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 5.0, 1.0);
    p->SetzeRadius(10.0);
    p->SetzeOrt(CXPunkt(500.0, 400.0));
    EXPECT_FALSE(O()->IstPlatzBelegt(CXPunkt(530.0, 400.0), 20.0, nullptr)) << "touching is free";
    EXPECT_TRUE(O()->IstPlatzBelegt(CXPunkt(529.0, 400.0), 20.0, nullptr));
    EXPECT_FALSE(O()->IstPlatzBelegt(CXPunkt(529.0, 400.0), 20.0, p));
    p->lBeruehrZeit = 3;
    EXPECT_FALSE(O()->IstPlatzBelegt(CXPunkt(529.0, 400.0), 20.0, nullptr)) << "contact cool-down";
    p->lBeruehrZeit = 0;
    p->SetzeEntfernt(true);
    EXPECT_FALSE(O()->IstPlatzBelegt(CXPunkt(529.0, 400.0), 20.0, nullptr));
}

} // namespace
