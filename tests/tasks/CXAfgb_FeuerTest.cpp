// The fire task hands its weapon number and mode to the bay and ends in its
// first frame, also without a bay or an owner.
#include "tasks/CXAfgb_Feuer.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "support/SchiffArea.h"

#include <gtest/gtest.h>

namespace
{

class CXAfgb_FeuerTest : public ::testing::Test
{
protected:
    SchiffArea a;
};

TEST_F(CXAfgb_FeuerTest, RequestsFireAndEnds)
{
    CXAreaMbl* s = a.Schiff("AUFKLARER", 1);
    ASSERT_NE(s, nullptr);
    ASSERT_NE(s->pWaffen, nullptr);
    CXWaffeKK* w = s->pWaffen->lWaffen.front();
    CXAfgb_Feuer t;
    t.lWaffenNr = w->lWaffenNummer + 1;
    t.lModus = 1;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    EXPECT_EQ(w->bFeuern, 0);
    CXAfgb_Feuer alle;
    alle.lWaffenNr = 0;
    alle.lModus = 1;
    alle.FuehreAus(s);
    EXPECT_EQ(alle.bAufgabeAktiv, 0);
    EXPECT_EQ(w->bFeuern, 1);
}

TEST_F(CXAfgb_FeuerTest, EndsWithoutBayOrOwner)
{
    CXAreaMbl* s = a.Schiff("PINASSE", 1);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->pWaffen, nullptr);
    CXAfgb_Feuer t;
    t.FuehreAus(s);
    EXPECT_EQ(t.bAufgabeAktiv, 0);
    CXAfgb_Feuer u;
    u.FuehreAus(nullptr);
    EXPECT_EQ(u.bAufgabeAktiv, 0);
    EXPECT_EQ(u.lLaufZaehler, 1);
}

} // namespace
