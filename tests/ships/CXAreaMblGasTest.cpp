// The gas scoop of a fast ship: exhaust particles at its bow, the likelier
// the faster it flies.

#include "ships/CXAreaMbl.h"

#include "physics/CXAreaKug.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{
int Abgas(SchiffArea& a)
{
    int n = 0;
    for (CXAreaKug* k : a.Objekte()->lstKug)
        if (k != nullptr && (k->lTyp == 10000 || k->lTyp == 10007))
            ++n;
    return n;
}
}

TEST(CXAreaMblGasTest, ExhaustWhenTheDrawIsBelowTheShareOfTheSpeed)
{
    struct Fall
    {
        double v;
        double zug;
        bool bAbgas;
    };
    // The draw (0 to 100) is compared with 0.4 v.
    for (const Fall& f : {Fall{40.0, 15.9, true}, Fall{40.0, 16.0, false}, Fall{100.0, 39.0, true}})
    {
        SCOPED_TRACE("v " + std::to_string(f.v) + ", draw " + std::to_string(f.zug));
        SchiffArea a;
        a->dDetail = 1.0;
        CXAreaMbl* s = a.Schiff("AUFKLARER", 1);
        ASSERT_NE(s, nullptr);
        ASSERT_GT(f.v, a->d01C);
        s->SetzeRichtung(0.3);
        s->SetzeGeschwindigkeit(f.v);
        a.dienste.Ziehungen({f.zug, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0});
        s->SammleGas(f.v);
        if (f.bAbgas)
            EXPECT_GE(Abgas(a), 2);
        else
            EXPECT_EQ(Abgas(a), 0);
    }
}
