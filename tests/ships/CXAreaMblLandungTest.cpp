// A landed ship rides its host: through the area's own passes it keeps its
// distance from the host's centre and turns with the host's spin, and
// follows the host's motion, taking the compound it owns along; once
// released it flies on its own.
#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXKoppelung.h"
#include "physics/CXLandung.h"
#include "support/SchiffArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
class CXAreaMblLandungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a->bRelativitaet = 0;
        a->bRelMasse = 0;
        a->bGravitation = 0;
        a->bAktiv = 1;
        a.dienste.zufall.Fuelle();
        CXDefAreaMbl* d = a.NeueDefinition("LANDER");
        d->SetzeTyp(1020);
        a.Registriere(d);
        wirt = new CXAreaGrv(a.Zeiger(), CXString("PLANET.NORMAL"), 80.0, 0.0);
        ASSERT_TRUE(wirt->IstLebendig());
        wirt->SetzeOrt(CXPunkt(0.0, 0.0));
        wirt->bAutoDreh = 1;
        wirt->dDrehDx = 0.01;
        wirt->lAlter = 300;
        schiff = a.Schiff("LANDER");
        ASSERT_NE(schiff, nullptr);
        schiff->lAlter = 300;
        abstand = wirt->dRadius + schiff->dRadius;
        schiff->SetzeOrt(CXPunkt(abstand, 0.0));
        schiff->dLandeRichtung = 0.0;
        schiff->dLandeAbstand = abstand;
        ASSERT_TRUE(wirt->RegistriereLandung(schiff, false));
        ASSERT_EQ(schiff->lGelandetAufId, static_cast<std::int32_t>(wirt->Id()));
    }

    void Schritte(int n)
    {
        for (int i = 0; i < n; ++i)
            a->Schritt(0);
    }

    TempOrdner ordner{true};
    SchiffArea a;
    CXAreaGrv* wirt = nullptr;
    CXAreaMbl* schiff = nullptr;
    double abstand = 0.0;
};
} // namespace

TEST_F(CXAreaMblLandungTest, LandedShipTurnsWithItsSpinningHost)
{
    const double drehung = wirt->dDrehDx;
    Schritte(50);
    ASSERT_EQ(schiff->lGelandetAufId, static_cast<std::int32_t>(wirt->Id()));
    const double winkel = wirt->Ort().RichtungZu(schiff->Ort());
    EXPECT_NEAR(schiff->Ort().Abstand(wirt->Ort()), abstand, 1e-6);
    // Fifty frames of spin 0.01 carry it half a radian round.
    EXPECT_NEAR(WinkelDifferenzPi(winkel, 0.0), 50 * drehung, 1e-9);
    // It faces away from the host and moves at the host's rim speed.
    EXPECT_NEAR(schiff->Geschwindigkeit(), std::fabs(drehung) * abstand, 1e-9);
}

TEST_F(CXAreaMblLandungTest, LandedShipFollowsItsMovingHostAndFliesOnWhenReleased)
{
    wirt->dDrehDx = 0.0;
    wirt->SetzeRichtung(0.0);
    wirt->SetzeBetrag(2.0);
    Schritte(20);
    EXPECT_NEAR(schiff->Ort().dX - wirt->Ort().dX, abstand, 1e-6);
    EXPECT_NEAR(schiff->Ort().dY - wirt->Ort().dY, 0.0, 1e-6);
    EXPECT_GT(wirt->Ort().dX, 30.0);

    ASSERT_TRUE(wirt->RegistriereLandung(schiff, true));
    EXPECT_EQ(schiff->lGelandetAufId, 0);
    const CXPunkt frei = schiff->Ort();
    Schritte(10);
    // Released, it keeps the host's motion of its last frame on board.
    EXPECT_NEAR(schiff->Ort().dX - frei.dX, 20.0, 0.5);
}

TEST_F(CXAreaMblLandungTest, LandedOwnerTakesItsCompoundAlong)
{
    CXAreaMbl* glied = a.Schiff("LANDER");
    ASSERT_NE(glied, nullptr);
    glied->lAlter = 300;
    glied->SetzeOrt(CXPunkt(abstand + 3.0 * schiff->dRadius, 0.0));
    schiff->KoppleAn(glied, 1, 0, 0, 0, 0, 1.0);
    ASSERT_NE(schiff->pKoppelung, nullptr);
    ASSERT_EQ(glied->pKoppelHerr, schiff);
    const double v = 2.0;
    wirt->dDrehDx = 0.0;
    wirt->SetzeRichtung(0.0);
    wirt->SetzeBetrag(v);
    const CXPunkt versatz(glied->Ort().dX - schiff->Ort().dX, glied->Ort().dY - schiff->Ort().dY);
    Schritte(20);
    ASSERT_EQ(schiff->lGelandetAufId, static_cast<std::int32_t>(wirt->Id()));
    EXPECT_NEAR(schiff->Ort().dX - wirt->Ort().dX, abstand, 1e-6);
    EXPECT_GT(wirt->Ort().dX, 30.0);
    // The member keeps its place beside the owner, at most one frame of the
    // host's motion behind it.
    const double dx = glied->Ort().dX - schiff->Ort().dX - versatz.dX;
    const double dy = glied->Ort().dY - schiff->Ort().dY - versatz.dY;
    EXPECT_LE(std::hypot(dx, dy), v + 1e-6) << dx << " " << dy;
}
