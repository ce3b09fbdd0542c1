// Sounds of gravitational bodies: heard from the player's ship when there is
// one, else from the field's centre; the volume falls off with the distance
// to that listener over the field's diagonal.
#include "physics/CXAreaGrv.h"

#include "ships/CXAreaMbl.h"
#include "sound/CXKlangEintrag.h"
#include "sound/CXYpKrach.h"
#include "support/KlangDateien.h"
#include "support/SchiffArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{

class KlangDienste : public KoerperDienste
{
public:
    CXKrachVrw* GibKrach() const override { return pKrach; }
    CXKrachVrw* pKrach = nullptr;
};

class CXAreaGrvKlangTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        {
            // The sound set decodes its files when built; the folder may go.
            TempOrdner ordner(true);
            ASSERT_TRUE(LegeTonDateienAn("Klang/_XKrach", {"SoundLaden1", "ZerstorungGrv"}));
            krach = std::make_unique<CXYpKrach>();
        }
        ASSERT_NE(krach->Eintrag("ZerstorungGrv"), nullptr);
        krach->StoppeAlle(false, false);
        dienste.pKrach = krach.get();
        // f = 0.5 + 50 % of 1.0 = 1.0.
        dienste.Ziehungen({50.0});
        // A field of 1000 x 800: centre (500, 400), diagonal sqrt(1640000).
        a->SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0), CXPunkt(0.0, 0.0), CXPunkt(1000.0, 800.0));
        a->SetzeAnsichtZurueck();
        a->pDienste = &dienste;
    }

    CXAreaMbl* Schiff(double x, double y, bool bSpieler)
    {
        CXAreaMbl* s = a.Schiff("PINASSE");
        s->SetzeOrt(CXPunkt(x, y));
        s->bSpielerMbl = bSpieler ? 1 : 0;
        return s;
    }

    double Lautstaerke() const { return krach->Eintrag("ZerstorungGrv")->dLautstaerke; }

    SchiffArea a;
    KlangDienste dienste;
    std::unique_ptr<CXYpKrach> krach;
};

TEST_F(CXAreaGrvKlangTest, PlayersShipListensElseTheFieldCentre)
{
    // An asteroid breaking up under the player's ship is heard at its full
    // base volume of 20; another ship nearer the field's centre is no
    // listener.
    Schiff(500.0, 400.0, false);
    Schiff(100.0, 100.0, true);
    auto* k = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 10.0, 0.0);
    k->SetzeOrt(CXPunkt(100.0, 100.0));
    ASSERT_EQ(k->lTyp, CXAreaGrv::klAsteroid);
    k->KlangZerstoerungGrv();
    EXPECT_NEAR(Lautstaerke(), 20.0, 1e-9);

    // 300 units off the player's ship.
    k->SetzeOrt(CXPunkt(400.0, 100.0));
    k->KlangZerstoerungGrv();
    EXPECT_NEAR(Lautstaerke(), std::pow(1.0 - 300.0 / std::sqrt(1640000.0), 4.0) * 20.0, 1e-9);

    // Without a player's ship the field's centre (500, 400) listens: 500
    // units off.
    for (CXAreaMbl* s : a.Objekte()->lstMbl)
        s->bSpielerMbl = 0;
    k->SetzeOrt(CXPunkt(100.0, 100.0));
    k->KlangZerstoerungGrv();
    EXPECT_NEAR(Lautstaerke(), std::pow(1.0 - 500.0 / std::sqrt(1640000.0), 4.0) * 20.0, 1e-9);
}

} // namespace
