// The travel computer's reports in a running world: the turning point and
// the arrival each pause the world, sound and post their ticker line once,
// and only while the origin ship's engine runs.

#include "navigation/CXPeilMess.h"

#include "foundation/CXInfo.h"
#include "foundation/LoescheObjektListe.h"
#include "graphics/CXSfmlWindow.h"
#include "navigation/CXPeilMessung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "sound/CXKlangEintrag.h"
#include "sound/CXKrachVrw.h"
#include "support/KlangDateien.h"
#include "support/TempOrdner.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include <SFML/Audio/Sound.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class CXPeilMessReiseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LegeTonDateienAn("Klang/_XReise", {"Diing1", "SieHabenDasZielErreicht"}));
        welt = std::make_unique<CXYphorinWelt>(new CXSfmlWindow(1000, 800));
        welt->dTakt = 40.0;
        welt->SetzePause(false);
        // The world's effects: just the two sounds of the reports.
        auto* krach = new CXKrachVrw();
        for (const char* name : {"Diing1", "SieHabenDasZielErreicht"})
            krach->pNamen->push_back(new CXString(name));
        ASSERT_TRUE(krach->LadeKlaenge("/_XReise", false, 0));
        delete welt->pKrach;
        welt->pKrach = krach;
        welt->pInfo->LoescheMeldungen();

        area = dynamic_cast<CXYphorinArea*>(welt->pAktivesFeld);
        ASSERT_NE(area, nullptr);
        // An empty field that keeps its level: the start scene's bodies and
        // end conditions go.
        area->pObjekte->LoescheAlles(true);
        LoescheObjektListe(*area->pLevelFertig->pBedingungen);
        area->bMarken = 1;
        schiff = new CXAreaMbl(area, 1, CXString("PINASSE"));
        ziel = new CXAreaMbl(area, 1, CXString("PINASSE"));
        ASSERT_TRUE(schiff->IstLebendig());
        ASSERT_TRUE(ziel->IstLebendig());
        if (schiff->TreibWerk() == nullptr)
            schiff->pTreibWerk = new CXAreaMblTreibWerk();
        schiff->TreibWerk()->bLaeuft = 1;
        SetzeOrt(schiff, CXPunkt(500.0, 100.0));
        SetzeOrt(ziel, CXPunkt(1100.0, 800.0));

        auto* liste = static_cast<CXPeilMessung*>(area->pObjekte->ErzeugePeilMessung());
        liste->bPeilAnzeige = 1;
        peil = new CXPeilMess(static_cast<std::int32_t>(schiff->Id()), 2, static_cast<std::int32_t>(ziel->Id()), 2);
        liste->lstPeilungen.push_back(peil);
        // A planned trip along a corridor from (100, 100) to (900, 100): its
        // middle is (500, 100), q is 200, the arrival box 500 round the
        // target.
        peil->bReiseRechner = 1;
        peil->dReiseVg = 3.0;
        peil->pkStreckeAnfang = CXPunkt(100.0, 100.0);
        peil->pkStreckeEnde = CXPunkt(900.0, 100.0);
        peil->pkReiseStart = CXPunkt(50.0, 100.0);
        peil->pkReiseZiel = CXPunkt(1100.0, 800.0);
    }

    static void SetzeOrt(CXAreaMbl* s, const CXPunkt& p)
    {
        s->SetzeOrtMitBild(p);
        s->SetzeGeschwindigkeit(0.0);
    }

    // One world step; the ticker lines it posted, oldest first.
    std::vector<std::string> Schritt()
    {
        welt->pInfo->LoescheMeldungen();
        EXPECT_EQ(welt->Schritt(), 0);
        std::vector<std::string> z;
        for (auto it = welt->pInfo->lstMeldungen.rbegin(); it != welt->pInfo->lstMeldungen.rend(); ++it)
            z.emplace_back((*it)->GetBuffer());
        return z;
    }

    std::vector<std::string> Spielend() const
    {
        std::vector<std::string> namen;
        for (const auto& [name, p] : *welt->pKrach->pEintraege)
            if (static_cast<CXKlangEintrag*>(p)->pKlang->getStatus() == sf::Sound::Playing)
                namen.push_back(name.Std());
        return namen;
    }

    void StoppeKlaenge() { welt->pKrach->StoppeAlle(false, false); }

    TempOrdner ordner{true};
    std::unique_ptr<CXYphorinWelt> welt;
    CXYphorinArea* area = nullptr;
    CXAreaMbl* schiff = nullptr;
    CXAreaMbl* ziel = nullptr;
    CXPeilMess* peil = nullptr;
};

using Zeilen = std::vector<std::string>;

} // namespace

TEST_F(CXPeilMessReiseTest, TurningPointAndArrivalAreReportedOnceEach)
{
    // At the corridor's middle: the turning point pauses the world.
    EXPECT_EQ(Schritt(), Zeilen{"Umkehrpunkt erreicht!"});
    EXPECT_EQ(welt->bPause, 1);
    EXPECT_EQ(peil->bUmkehrpunktGemeldet, 1);
    EXPECT_EQ(peil->bZielGemeldet, 0);
    EXPECT_EQ(Spielend(), Zeilen{"Diing1"});

    // Running on at the same place repeats nothing.
    StoppeKlaenge();
    welt->SetzePause(false);
    EXPECT_EQ(Schritt(), Zeilen{});
    EXPECT_EQ(welt->bPause, 0);
    EXPECT_EQ(Spielend(), Zeilen{});

    // Within 2.5 q = 500 of the target on both axes: the arrival.
    SetzeOrt(schiff, CXPunkt(700.0, 400.0));
    EXPECT_EQ(Schritt(), Zeilen{"Sie haben das Ziel erreicht!"});
    EXPECT_EQ(welt->bPause, 1);
    EXPECT_EQ(peil->bZielGemeldet, 1);
    EXPECT_EQ(Spielend(), (Zeilen{"Diing1", "SieHabenDasZielErreicht"}));

    // Back at the middle and at the target again: both stay reported.
    StoppeKlaenge();
    welt->SetzePause(false);
    SetzeOrt(schiff, CXPunkt(500.0, 100.0));
    EXPECT_EQ(Schritt(), Zeilen{});
    SetzeOrt(schiff, CXPunkt(700.0, 400.0));
    EXPECT_EQ(Schritt(), Zeilen{});
    EXPECT_EQ(welt->bPause, 0);
    EXPECT_EQ(Spielend(), Zeilen{});
}

TEST_F(CXPeilMessReiseTest, BothReportsCanComeInOneFrame)
{
    // The target stands beside the corridor's middle.
    SetzeOrt(ziel, CXPunkt(700.0, 300.0));
    EXPECT_EQ(Schritt(), (Zeilen{"Umkehrpunkt erreicht!", "Sie haben das Ziel erreicht!"}));
    EXPECT_EQ(peil->bUmkehrpunktGemeldet, 1);
    EXPECT_EQ(peil->bZielGemeldet, 1);
    EXPECT_EQ(welt->bPause, 1);
}

TEST_F(CXPeilMessReiseTest, NothingIsReportedWithoutARunningEngineOrAPlan)
{
    // Just outside the box of half-width q round the middle.
    SetzeOrt(schiff, CXPunkt(710.0, 100.0));
    EXPECT_EQ(Schritt(), Zeilen{});
    SetzeOrt(schiff, CXPunkt(500.0, 100.0));
    schiff->TreibWerk()->bLaeuft = 0;
    EXPECT_EQ(Schritt(), Zeilen{});
    EXPECT_EQ(peil->bUmkehrpunktGemeldet, 0);
    EXPECT_EQ(welt->bPause, 0);
    // A bearing without a plan draws and reports nothing.
    schiff->TreibWerk()->bLaeuft = 1;
    peil->dReiseVg = 0.0;
    EXPECT_EQ(Schritt(), Zeilen{});
    EXPECT_EQ(peil->bUmkehrpunktGemeldet, 0);
    // Once the engine runs with a plan, the report comes.
    peil->dReiseVg = 3.0;
    EXPECT_EQ(Schritt(), Zeilen{"Umkehrpunkt erreicht!"});
    EXPECT_EQ(welt->bPause, 1);
}
