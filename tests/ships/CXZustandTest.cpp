#include "ships/CXZustand.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXZufall.h"
#include "definitions/CXElemente.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>

namespace
{

// A pool whose draws are all in the middle of their range.
struct MittlererPool : CXZufall
{
    MittlererPool() : CXZufall(1u) { pWerte = std::make_unique<std::deque<double>>(400, 50.0); }
};

// A damaged asteroid or planet asks for a gravity-energy discharge, a
// gravitator for an explosion, when its step counter is a multiple of
// trunc(25 c); below c = 0.04 nothing is asked.
TEST(CXZustandTest, DamagedBodiesAskForTheirDischargeOrExplosion)
{
    TempOrdner ordner(true);
    KoerperArea a;
    a.RuesteAus();
    a.dienste.zufall.Fuelle();
    struct Fall
    {
        const char* name;
        double c;
        unsigned takt;
        bool entladung, explosion;
    };
    const Fall faelle[] = {
        {"ASTEROID.NORMAL", 0.5, 24, true, false},   {"PLANET.NORMAL", 0.5, 36, true, false},
        {"GRAVITATOR.NORMAL", 0.5, 24, false, true}, {"GRAVITATOR.NORMAL", 0.5, 25, false, false},
        {"GRAVITATOR.NORMAL", 0.2, 5, false, true},  {"GRAVITATOR.NORMAL", 0.03, 6, false, false},
        {"MEGAGRAV.NORMAL", 0.5, 24, false, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.name << " " << f.c << " at " << f.takt);
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(f.name), 50.0, 0.0);
        k->bGravEnergie = k->bEinschlagKlang = 0;
        k->lTakt = f.takt;
        MittlererPool z;
        CXZustand zu;
        zu.Beschaedige(&z, f.c, 20.0, false, nullptr, k);
        EXPECT_EQ(k->bGravEnergie, f.entladung ? 1 : 0);
        EXPECT_EQ(k->bEinschlagKlang, f.explosion ? 1 : 0);
        k->ZerstoereMitMarken(true);
    }

    // A gravitator renews its marks through its display update every third
    // frame, and so asks for its explosion.
    auto* g = new CXAreaGrv(a.Zeiger(), CXString("GRAVITATOR.NORMAL"), 50.0, 0.0);
    g->bEinschlagKlang = 0;
    g->dAnzeigeRadius = 50.0;
    g->dZustandAnzeige = 0.5;
    g->lTakt = 48;
    g->pEigen->AktualisiereDarstellung();
    EXPECT_DOUBLE_EQ(g->pEigen->pZustand->dWert, 0.5);
    EXPECT_EQ(g->bEinschlagKlang, 1);
    EXPECT_EQ(g->bGravEnergie, 0);
}

TEST(CXZustandTest, MarkCountFollowsTheBandOfTheCondition)
{
    // Size 20: N = 10, N2 = 5, N3 = 3, N9 = 1.
    struct Fall
    {
        double c;
        int marken;
    };
    const Fall faelle[] = {{0.1, 20}, {0.2, 10}, {0.3, 7}, {0.4, 5}, {0.6, 4}, {0.8, 3}, {0.97, 1}, {0.985, 0}};
    for (const Fall& f : faelle)
    {
        MittlererPool z;
        CXZustand zu;
        zu.Beschaedige(&z, f.c, 20.0, false, nullptr, nullptr);
        EXPECT_DOUBLE_EQ(zu.dWert, f.c);
        EXPECT_EQ(zu.AnzahlMarken(), f.marken) << f.c;
    }
}

TEST(CXZustandTest, RenewingKeepsMarksAndRepairRemovesThem)
{
    MittlererPool z;
    CXZustand zu;
    zu.Beschaedige(&z, 0.3, 20.0, true, nullptr, nullptr);
    ASSERT_EQ(zu.AnzahlMarken(), 7);
    const CXPunkt* erste = zu.pMarken->pListe->back();
    const std::size_t uebrig = z.pWerte->size();
    zu.Beschaedige(&z, 0.3, 20.0, true, nullptr, nullptr);
    EXPECT_EQ(zu.AnzahlMarken(), 7);
    EXPECT_EQ(z.pWerte->size(), uebrig);
    EXPECT_EQ(zu.pMarken->pListe->back(), erste);
    // Heavy marks of the lowest band: kind 1, code 11, radius e / 15 times
    // 0.8..1.0, never below 1.5.
    zu.Beschaedige(&z, 0.1, 20.0, true, nullptr, nullptr);
    EXPECT_EQ(zu.AnzahlMarken(), 20);
    const CXPunkt* neu = zu.pMarken->pListe->front();
    EXPECT_EQ(neu->lArt, 1);
    EXPECT_DOUBLE_EQ(neu->dMasse, 11.0);
    EXPECT_DOUBLE_EQ(neu->dRadius, 1.5);
    zu.Beschaedige(&z, 0.99, 20.0, true, nullptr, nullptr);
    EXPECT_DOUBLE_EQ(zu.dWert, 1.0);
    EXPECT_EQ(zu.pMarken, nullptr);
}

TEST(CXZustandTest, RecordReadsBack)
{
    MittlererPool z;
    CXZustand zu;
    zu.Beschaedige(&z, 0.45, 12.0, false, nullptr, nullptr);
    CXMemoryS ms;
    zu.Schreibe(ms);
    CXZustand gelesen;
    CXMemoryL l(ms.Bytes());
    gelesen.Lies(l);
    ASSERT_FALSE(l.Failed());
    EXPECT_DOUBLE_EQ(gelesen.dWert, 0.45);
    EXPECT_EQ(gelesen.AnzahlMarken(), zu.AnzahlMarken());
}

} // namespace
