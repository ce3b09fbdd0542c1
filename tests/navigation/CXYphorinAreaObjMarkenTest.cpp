// The store's E-mark and Z-mark operations: the heaviest body by mode, the
// E-mark toggle, the Z-mark toggle and setting the Z-mark.

#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaGrv.h"
#include "support/KoerperArea.h"

#include <gtest/gtest.h>

namespace
{

class CXYphorinAreaObjMarkenTest : public ::testing::Test
{
protected:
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
    Grv(0, 50.0);
    CXYphorinAreaObj* o = a.Objekte();
    // The list holds the newest first, so schwer2 comes before schwer1.
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 0), schwer2) << "the first of equal masses";
    schwer2->bZeigen = 0;
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 1), schwer1);
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 2), nullptr);
    leicht->pMark->bMarkiert = 1;
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 2), leicht);
    EXPECT_EQ(o->FindeSchwerstes(1, 1, 3), nullptr);
    EXPECT_EQ(o->FindeSchwerstes(5, -1, 0), nullptr);
}

TEST_F(CXYphorinAreaObjMarkenTest, EMarkToggleSwitchesOnThenOff)
{
    Grv(1, 5.0);
    CXAreaGrv* schwer = Grv(1, 9.0);
    CXYphorinAreaObj* o = a.Objekte();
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
    EXPECT_EQ(o->SetzeZMark(1, -1), stern);
    EXPECT_EQ(stern->pMark->bZMark, 1);
    EXPECT_EQ(stern->pMark->bEMark, 1);
    EXPECT_EQ(o->GibMarks()->bZMark, 1);
    EXPECT_EQ(o->SetzeZMark(1, -1), nullptr);
    EXPECT_EQ(stern->pMark->bZMark, 0);
    EXPECT_EQ(o->GibZMarkId(), 0);
}
