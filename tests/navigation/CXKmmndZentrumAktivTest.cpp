// The centre-mark command: queued by the area's command list with its due
// tick and body id, it gives that body the E-mark and the Z-mark.

#include "navigation/CXKmmndZentrumAktiv.h"

#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "support/KoerperArea.h"
#include "world/commands/CXaKmmnds.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

namespace
{

class CXKmmndZentrumAktivTest : public ::testing::Test
{
protected:
    // Every body made here sits at (300, 300) and gets its marking object, so the command can only
    // tell bodies apart by id.
    CXAreaGrv* Koerper()
    {
        auto* g = new CXAreaGrv(a.Zeiger(), CXString("PLANET.NORMAL"), 20.0, 1.0);
        g->SetzeOrt(CXPunkt(300.0, 300.0));
        g->ErzeugeMark();
        a.Objekte()->FuegeGrvHinzu(g);
        return g;
    }

    KoerperArea a;
};

TEST_F(CXKmmndZentrumAktivTest, QueuedWithItsTickAndBodyAndMarksThatBody)
{
    CXAreaGrv* g = Koerper();
    CXAreaGrv* andere = Koerper();
    CXaKmmnds* liste = a.Objekte()->pKommandos;
    ASSERT_NE(liste, nullptr);
    // FuegeZentrumAktivHinzu returns the list's new size, one more than before.
    const int vorher = static_cast<int>(liste->pListe->size());
    EXPECT_EQ(liste->FuegeZentrumAktivHinzu(600, static_cast<std::int32_t>(g->Id())), vorher + 1);
    auto* k = dynamic_cast<CXKmmndZentrumAktiv*>(liste->pListe->back());
    ASSERT_NE(k, nullptr);
    // 1002 is this command's kind code; the due tick and body id are kept exactly as given.
    EXPECT_EQ(k->lArt, 1002);
    EXPECT_EQ(k->lFaellig, 600);
    EXPECT_EQ(k->lId, static_cast<std::int32_t>(g->Id()));

    // Only the body with the stored id gets both marks; the second body at the same spot keeps its
    // Z-mark off.
    k->FuehreAusArea(a.Objekte());
    EXPECT_EQ(g->Mark()->bEMark, 1);
    EXPECT_EQ(g->Mark()->bZMark, 1);
    EXPECT_EQ(andere->Mark()->bZMark, 0);
}

TEST_F(CXKmmndZentrumAktivTest, UnknownBodyAndMissingListChangeNothing)
{
    CXAreaGrv* g = Koerper();
    CXKmmndZentrumAktiv k;
    // An id 100 past the only body's id matches no body, and a null store is passed as well;
    // neither run may set any mark.
    k.lId = static_cast<std::int32_t>(g->Id()) + 100;
    k.FuehreAusArea(a.Objekte());
    k.FuehreAusArea(nullptr);
    EXPECT_EQ(g->Mark()->bZMark, 0);
    EXPECT_EQ(g->Mark()->bEMark, 0);

    CXaKmmnds ohneListe;
    delete ohneListe.pListe;
    ohneListe.pListe = nullptr;
    // Without a list to append to, the call reports size 0.
    EXPECT_EQ(ohneListe.FuegeZentrumAktivHinzu(1, 1), 0);
}

} // namespace
