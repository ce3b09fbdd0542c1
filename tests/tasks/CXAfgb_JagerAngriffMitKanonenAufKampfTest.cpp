// Two craft on alert 3 fly the default combat program through their own
// steps: each waits for the other, then fires its two shots, and starts
// again; cannon balls leave their bays.
#include "tasks/CXAfgb_JagerAngriffMitKanonenAuf.h"

#include "physics/CXAreaKug.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "support/SchiffArea.h"
#include "tasks/CXAfgb_WartenAufFeind.h"
#include "tasks/CXAufgaben.h"
#include "world/store/CXYphorinAreaObj.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace
{

class CXAfgb_JagerAngriffMitKanonenAufKampfTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        a.area.bFrieden = 0;
        for (int partei : {1, 2})
        {
            CXAreaMbl* s = a.Schiff("AUFKLARER", partei);
            ASSERT_NE(s, nullptr);
            ASSERT_NE(s->pWaffen, nullptr);
            s->SetzeOrtMitBild(CXPunkt(partei == 1 ? 0.0 : 300.0, partei == 1 ? 0.0 : 120.0));
            s->dRadarRadius = 1000.0;
            s->dRadarReichweite = 1.0; // its radar runs at the full share
            s->lAlarmStufe = 3;
            s->pKraftWerk->dInhalt = s->pKraftWerk->dKapazitaet;
            s->pTreibWerk->dInhalt = s->pTreibWerk->dKapazitaet;
            schiffe.push_back(s);
        }
    }

    // The pair pass is not run here: each names the other as its enemy.
    void Sehen()
    {
        for (int i = 0; i < 2; ++i)
        {
            CXAreaMbl* s = schiffe[i];
            const CXAreaMbl* o = schiffe[1 - i];
            s->pNaheObjekte->SetzePlatz(CXNaheObjekte::Feind, static_cast<std::int32_t>(o->Id()),
                                        s->Ort().Abstand(o->Ort()), s->Ort().RichtungZu(o->Ort()));
        }
    }

    SchiffArea a;
    std::vector<CXAreaMbl*> schiffe;
};

TEST_F(CXAfgb_JagerAngriffMitKanonenAufKampfTest, CraftOnAlertFightEachOther)
{
    std::vector<int> schuesse(2, 0);
    std::vector<int> kugeln(2, 0);
    for (int f = 0; f < 1500; ++f)
    {
        Sehen();
        for (int i = 0; i < 2; ++i)
        {
            CXAreaMbl* s = schiffe[i];
            s->SetzeOrtMitBild(s->Ort());
            // The attack stands before the closing restart.
            const CXAfgb_JagerAngriffMitKanonenAuf* k = nullptr;
            if (s->pAufgabenGemerkt != nullptr && s->pAufgaben->Anzahl() >= 2)
                k = dynamic_cast<CXAfgb_JagerAngriffMitKanonenAuf*>(*std::prev(s->pAufgaben->lstAufgaben.end(), 2));
            const int vorher = k != nullptr ? k->lRestSchuesse : 0;
            s->Schritt(0);
            if (k != nullptr && k->lRestSchuesse < vorher)
                ++schuesse[i];
        }
        // Balls in flight, by their shooter.
        for (const CXAreaKug* b : a.Objekte()->lstKug)
            for (int i = 0; i < 2; ++i)
                if (b->lUrheberId == static_cast<std::int32_t>(schiffe[i]->Id()))
                    ++kugeln[i];
    }
    // The combat program took the place of the craft's own.
    for (CXAreaMbl* s : schiffe)
    {
        ASSERT_NE(s->pAufgabenGemerkt, nullptr);
        ASSERT_GE(s->pAufgaben->Anzahl(), 5);
        const auto* w = dynamic_cast<CXAfgb_WartenAufFeind*>(*std::next(s->pAufgaben->lstAufgaben.begin()));
        ASSERT_NE(w, nullptr);
        // Any enemy, confirmed at once, one frame of time-out.
        EXPECT_TRUE(w->sObjekt.IsEmpty());
        EXPECT_EQ(w->lStartZahl, 0);
        EXPECT_EQ(w->lStartFrist, 1);
    }
    // Each fired more than one round of two shots, and its balls flew.
    EXPECT_GT(schuesse[0], 2);
    EXPECT_GT(schuesse[1], 2);
    EXPECT_GT(kugeln[0], 0);
    EXPECT_GT(kugeln[1], 0);
}

} // namespace
