// Fire of a compound's member ships: which members count, and firing all of
// them or only the n-th.
#include "physics/CXKoppelung.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

TEST(CXKoppelungFeuerTest, MembersWithTheirCountdownRunOutAreCountedFromOne)
{
    struct Fall
    {
        const char* was;
        bool mitPinasse;
        std::int32_t turmZeit;
        int n;
        bool feuert;
    };
    // The turret is the first member; a pinnace without a bay joins after it.
    const Fall faelle[] = {
        {"all", true, 0, 0, true},
        {"the first", true, 0, 1, true},
        {"the second has no bay", true, 0, 2, false},
        {"no second member", false, 0, 2, false},
        {"turret still counting: the pinnace is the first", true, 1, 1, false},
        {"turret still counting, all", true, 5, 0, false},
    };
    for (const Fall& f : faelle)
    {
        SchiffArea a;
        CXAreaMbl* herr = a.Schiff("AREAMOBIL1KTRD", 1);
        ASSERT_NE(herr, nullptr);
        ASSERT_NE(herr->pKoppelung, nullptr);
        auto* turm = dynamic_cast<CXAreaMbl*>(herr->pKoppelung->MitgliedNr(1));
        ASSERT_NE(turm, nullptr);
        ASSERT_NE(turm->pWaffen, nullptr);
        ASSERT_FALSE(turm->pWaffen->lWaffen.empty());
        if (f.mitPinasse)
        {
            CXAreaMbl* p = a.Schiff("PINASSE", 1);
            ASSERT_NE(p, nullptr);
            herr->KoppleAn(p, 1, 0, 1, 0, 0, 1.0);
            ASSERT_EQ(herr->pKoppelung->MitgliedNr(2), p) << f.was;
        }
        turm->lAnzeigeZeit = f.turmZeit;
        herr->pKoppelung->FeuereMitglieder(f.n);
        for (const CXWaffeKK* w : turm->pWaffen->lWaffen)
        {
            EXPECT_EQ(w->bFeuern, f.feuert ? 1 : 0) << f.was;
        }
        // The owner never fires through its compound.
        if (herr->pWaffen != nullptr)
        {
            for (const CXWaffeKK* w : herr->pWaffen->lWaffen)
                EXPECT_EQ(w->bFeuern, 0) << f.was;
        }
    }
}

} // namespace
