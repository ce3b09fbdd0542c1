// The general flag byte of bodies in a running area: a target circle's done
// mark, set by the finish task, clears the clean-up pass's event flags 14
// and 15 while missing, lets the level conditions 33 and 62 end the level
// and decides whether an undetected circle is drawn; a shipyard that hands
// its visitor back is opened again by the couplings pass.
#include "definitions/CXDefAreaMbl.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "physics/CXKoppelung.h"
#include "profile/CXSpieler.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAfgb_ZielKreisFertig.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXYphorinArea.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXLevelFertig.h"
#include "world/store/CXYphorinAreaObj.h"

#include "support/LeereWelt.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

class CXYphorinAreaObjSignalTest : public LeereWeltTest
{
protected:
    void SetUp() override
    {
        // The opening scene's bodies and conditions are not looked at.
        LeereWeltTest::SetUp();
        if (HasFatalFailure())
            return;
        O()->bEreignis[4] = 1;
    }

    CXYphorinAreaObj* O() { return area->pObjekte; }

    // A target circle of that name, switched on, in the middle of the field.
    CXAreaMbl* Kreis(const char* szName, double dx = 0.0)
    {
        auto* s = new CXAreaMbl(area, 1, CXString("ZIELKREIS80"));
        EXPECT_TRUE(s->IstLebendig());
        EXPECT_EQ(s->Typ(), CXAreaMbl::klTypZielKreis);
        s->SetzeName(CXString(szName));
        s->SetzeOrt(CXPunkt(area->pkFeldMitte.dX + dx, area->pkFeldMitte.dY));
        return s;
    }

    // A ship of a fresh definition of that type.
    CXAreaMbl* Schiff(int lTyp)
    {
        const std::string sDef = "SIGNAL" + std::to_string(lTyp);
        if (O()->GibDefMbl()->Finde(CXString(sDef.c_str())) == nullptr)
        {
            auto* d = new CXDefAreaMbl(O());
            d->SetzeName(CXString(sDef.c_str()));
            d->SetzeTyp(lTyp);
            O()->GibDefMbl()->Registriere(d);
        }
        auto* s = new CXAreaMbl(area, 1, CXString(sDef.c_str()));
        s->SetzeOrt(area->pkFeldMitte);
        return s;
    }

    // Event flags n (1 to 32) as the clean-up pass left them.
    int Flagge(int n) { return O()->bEreignis[n - 1]; }

    // The elements a target circle drew on its own sub-layer.
    std::size_t KreisTeile(const CXAreaMbl* s) const
    {
        const CXZnEbene* e = welt->pZeichnen->FindeEbene(s->lEbene, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(2000, false) : nullptr;
        return l != nullptr ? l->Objekte.size() : 0;
    }

};

} // namespace

TEST_F(CXYphorinAreaObjSignalTest, CensusClearsFlags14And15ForCirclesNotDone)
{
    struct Fall
    {
        const char* name;
        std::uint8_t fertig;
        int f14, f15;
    };
    const Fall faelle[] = {
        {"__Tor__", 0, 0, 0},  {"__Tor__", 1, 1, 1}, {"Tor", 0, 0, 1},  {"__Tor", 0, 0, 1},
        {"Tor__", 0, 0, 1},    {"__", 0, 0, 0},      {"_Tor_", 0, 0, 1}, {"Tor", 1, 1, 1},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        area->SetzeZurueck();
        CXAreaMbl* k = Kreis(f.name);
        k->bWerft = f.fertig;
        area->Schritt(0);
        EXPECT_EQ(Flagge(14), f.f14);
        EXPECT_EQ(Flagge(15), f.f15);
    }
    // One circle not done is enough; with none at all both flags are clear.
    area->SetzeZurueck();
    Kreis("__A__")->bWerft = 1;
    Kreis("__B__", 300.0);
    area->Schritt(0);
    EXPECT_EQ(Flagge(14), 0);
    EXPECT_EQ(Flagge(15), 0);
    area->SetzeZurueck();
    area->Schritt(0);
    EXPECT_EQ(Flagge(14), 0);
    EXPECT_EQ(Flagge(15), 0);
}

TEST_F(CXYphorinAreaObjSignalTest, FinishTasksEndTheLevelThroughConditions62And33)
{
    welt->lLevel = 3;
    welt->lRestZeit = 5000;
    welt->pSpieler->lLetztePunkte = 100;
    CXAreaMbl* a = Kreis("__Eins__");
    CXAreaMbl* b = Kreis("Zwei", 300.0);
    fertig->FuegeBedingungHinzu(62);
    // Each circle's own program marks the other done once it runs.
    auto fertigMit = [](CXAreaMbl* s, const char* szZiel)
    {
        auto* t = new CXAfgb_ZielKreisFertig();
        t->sObjekt = szZiel;
        t->bAufgabeAktiv = 0;
        s->HoleAufgaben()->HaengeAn(t);
        return t;
    };
    CXAfgb_ZielKreisFertig* ta = fertigMit(b, "__Eins__");
    CXAfgb_ZielKreisFertig* tb = fertigMit(a, "Zwei");

    for (int i = 0; i < 3; ++i)
    {
        area->Schritt(0);
        EXPECT_FALSE(fertig->PruefeFertig(false));
    }
    EXPECT_EQ(fertig->bFertig, 0);
    EXPECT_EQ(Flagge(15), 0);

    ta->Aktiviere();
    for (int i = 0; i < 3 && a->bWerft == 0; ++i)
        area->Schritt(0);
    ASSERT_EQ(a->bWerft, 1) << "the finish task marks the named circle done";
    area->Schritt(0);
    EXPECT_EQ(Flagge(15), 1);
    EXPECT_EQ(Flagge(14), 0) << "the unnamed circle is not done yet";
    EXPECT_FALSE(fertig->PruefeFertig(false));
    EXPECT_EQ(fertig->bFertig, 1) << "condition 62 ends the level";

    // Condition 33 waits for every circle.
    fertig->SetzeZurueck();
    fertig->FuegeBedingungHinzu(33);
    area->Schritt(0);
    EXPECT_FALSE(fertig->PruefeFertig(false));
    EXPECT_EQ(fertig->bFertig, 0);
    tb->Aktiviere();
    for (int i = 0; i < 3 && b->bWerft == 0; ++i)
        area->Schritt(0);
    ASSERT_EQ(b->bWerft, 1);
    area->Schritt(0);
    EXPECT_EQ(Flagge(14), 1);
    EXPECT_FALSE(fertig->PruefeFertig(false));
    EXPECT_EQ(fertig->bFertig, 1) << "condition 33 ends the level";
}

TEST_F(CXYphorinAreaObjSignalTest, UndetectedCircleIsDrawnOnlyWhileNotDone)
{
    CXAreaMbl* k = Kreis("Tor");
    area->Schritt(0);
    struct Fall
    {
        std::uint8_t erfasst, fertig, erschienen;
        bool gezeichnet;
    };
    const Fall faelle[] = {
        {1, 0, 1, true}, {1, 1, 1, true}, {0, 0, 1, true}, {0, 1, 1, false}, {0, 0, 0, false},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(::testing::Message() << "detected " << int(f.erfasst) << " done " << int(f.fertig)
                                          << " appeared " << int(f.erschienen));
        welt->pZeichnen->LoescheAlleObjekte();
        k->bErfasst = f.erfasst;
        k->bWerft = f.fertig;
        k->bErschienen = f.erschienen;
        O()->AufraeumDurchgang(false, true);
        EXPECT_EQ(KreisTeile(k) > 0, f.gezeichnet);
    }
}

TEST_F(CXYphorinAreaObjSignalTest, HandingBackReopensTheShipyardOnly)
{
    CXAreaMbl* werft = Schiff(CXAreaMbl::klTypWerft);
    CXAreaMbl* anderes = Schiff(1001);
    CXAreaMbl* vorgaenger = Schiff(1001);
    ASSERT_EQ(werft->bWerft, 1) << "a new shipyard is open";
    werft->bWerft = 0;
    // The shipyard holds a compound taken over from the previous owner.
    werft->ErzeugeKoppelung();
    ASSERT_NE(werft->pKoppelung, nullptr);
    werft->pKoppelung->lVorgaengerId = static_cast<std::int32_t>(vorgaenger->Id());
    O()->MeldePaarEreignis(werft->Id(), 0, 4);
    O()->MeldePaarEreignis(anderes->Id(), 0, 4);
    area->Schritt(0);
    EXPECT_EQ(werft->bWerft, 1);
    EXPECT_EQ(werft->pKoppelung, nullptr);
    EXPECT_EQ(anderes->bWerft, 0) << "only a shipyard is opened";

    // Without a compound the shipyard is opened all the same.
    werft->bWerft = 0;
    O()->MeldePaarEreignis(werft->Id(), 0, 4);
    area->Schritt(0);
    EXPECT_EQ(werft->bWerft, 1);
}
