/*
 * Checks the CXAufgaben builder methods. A whole firing program built through them must come out
 * as the expected task types, in order, with one number per task. Single builders must bound their
 * arguments. The first test gives the program an owner ship; the second uses a bare program with
 * no owner, where the power builder cannot take a random value.
 */
#include "tasks/CXAufgaben.h"

#include "support/SchiffArea.h"
#include "tasks/CXAfgb_Dreh.h"
#include "tasks/CXAfgb_Feuer.h"
#include "tasks/CXAfgb_GehZumZiel.h"
#include "tasks/CXAfgb_KraftWerk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

TEST(CXAufgabenBauTest, FiringSceneProgramHasItsTwelveTasksInOrder)
{
    SchiffArea a;
    CXDefAreaMbl* d = a.NeueDefinition("LEER");
    d->SetzeTyp(1020);
    a.Registriere(d);
    CXAreaMbl* s = a.Schiff("LEER");
    ASSERT_NE(s, nullptr);
    s->SetzeName("Schuetze");
    CXAufgaben* p = s->HoleAufgaben();
    p->FuegeGehZuWennHinzu("00", 1012, "=", 1.0, "TRUE", 0.0, CXString());
    p->FuegeKraftWerkHinzu(500);
    p->FuegeWartenAufAkkuVollHinzu("Schuetze", 30);
    p->FuegeMarkeHinzu("00");
    p->FuegeKraftWerkHinzu(0);
    p->FuegeDrehNachCodeHinzu(1016, s);
    p->FuegeFeuerHinzu(0, 3);
    p->FuegeWartenHinzu(10);
    p->FuegeDrehNachCodeHinzu(1016, s);
    p->FuegeFeuerHinzu(0, 3);
    p->FuegeWartenHinzu(10);
    p->FuegeVonVorneHinzu();
    std::vector<int> typen;
    for (CXAfgb* t : p->lstAufgaben)
        typen.push_back(t->lAufgabenTyp);
    // Read back per builder: jump-if 5, power 36, wait for full battery 13, label 2, turn by code
    // 20, fire 32, wait 10, restart 1; lNummernZaehler counts one number for each of the 12 tasks
    // added.
    EXPECT_EQ(typen, (std::vector<int>{5, 36, 13, 2, 36, 20, 32, 10, 20, 32, 10, 1}));
    EXPECT_EQ(p->lNummernZaehler, 12);
    EXPECT_EQ(static_cast<CXAfgb_KraftWerk*>(*std::next(p->lstAufgaben.begin()))->lPromille, 500);
}

TEST(CXAufgabenBauTest, FireAndFlightBuildersClampTheirValues)
{
    CXAufgaben p;
    // A negative weapon number is raised to 0 and mode 0 becomes 1, while weapon 2 with mode 3 is
    // kept as given.
    p.FuegeFeuerHinzu(-3, 0);
    p.FuegeFeuerHinzu(2, 3);
    auto* f1 = static_cast<CXAfgb_Feuer*>(p.lstAufgaben.front());
    auto* f2 = static_cast<CXAfgb_Feuer*>(p.lstAufgaben.back());
    EXPECT_EQ(f1->lWaffenNr, 0);
    EXPECT_EQ(f1->lModus, 1);
    EXPECT_EQ(f2->lWaffenNr, 2);
    EXPECT_EQ(f2->lModus, 3);
    // Each row holds the two speed arguments and the top speed expected: 5 and 2 give 5, 2 and 5
    // give 5, yet a second argument of 0 gives 0.
    const double faelle[][3] = {{5.0, 2.0, 5.0}, {5.0, 0.0, 0.0}, {2.0, 5.0, 5.0}};
    for (const auto& f : faelle)
    {
        p.FuegeGehZumZielHinzu("Ziel", 10.0, f[0], f[1], 100);
        auto* g = static_cast<CXAfgb_GehZumZiel*>(p.lstAufgaben.back());
        EXPECT_EQ(g->dHoechstGeschwindigkeit, f[2]);
        EXPECT_EQ(g->lRestZeit, 100);
    }
    // Code 1001 is ZUFALL in the keyword table; with no owner the builder stores 0 instead.
    p.FuegeKraftWerkHinzu(1001);
    EXPECT_EQ(static_cast<CXAfgb_KraftWerk*>(p.lstAufgaben.back())->lPromille, 0) << "random needs an owner";
}

} // namespace
