// The explosion task raises the explosion request of the body it names (the
// owner when the name finds nothing) and ends; a stored id whose body has
// gone leaves it armed.
#include "tasks/CXAfgb_Explosion.h"

#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

TEST(CXAfgb_ExplosionTest, RaisesTheRequestOfTheNamedBodyElseTheOwner)
{
    SchiffArea a;
    CXAreaMbl* s = a.Schiff("PINASSE", 1);
    ASSERT_NE(s, nullptr);
    auto* g = new CXAreaGrv(&a.area, "ASTEROID.NORMAL", 30.0, 0.0);
    g->SetzeName(CXString("FELS"));
    // An unnamed body: an empty name still finds nothing.
    auto* namenlos = new CXAreaGrv(&a.area, "ASTEROID.NORMAL", 30.0, 0.0);
    namenlos->SetzeName(CXString(""));
    struct Fall
    {
        const char* sObjekt;
        bool bBesitzer, bFels;
    };
    for (const Fall& f : {Fall{"", true, false}, Fall{"NIEMAND", true, false}, Fall{"FELS", false, true}})
    {
        SCOPED_TRACE(f.sObjekt);
        s->bEinschlagKlang = g->bEinschlagKlang = namenlos->bEinschlagKlang = 0;
        CXAfgb_Explosion t;
        t.sObjekt = f.sObjekt;
        t.FuehreAus(s);
        EXPECT_EQ(t.bAufgabeAktiv, 0);
        EXPECT_EQ(s->bEinschlagKlang, f.bBesitzer ? 1 : 0);
        EXPECT_EQ(g->bEinschlagKlang, f.bFels ? 1 : 0);
        EXPECT_EQ(namenlos->bEinschlagKlang, 0);
    }

    // A stored id that finds no body: nothing, and the task waits.
    s->bEinschlagKlang = 0;
    CXAfgb_Explosion t;
    t.lObjektId = g->Id() + 1000;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 1);
    EXPECT_EQ(s->bEinschlagKlang, 0);
}

} // namespace
