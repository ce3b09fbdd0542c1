// The teleport behind the waits that find an object, run through the real
// area step: the inside wait, and the category waits inside and outside the
// owner through the store's circle searches, leave the found body in the
// found-inside slot, the teleport of the next frame throws it into the
// middle of the area once, and a slot nobody takes is cleared after its
// frame.
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAfgb.h"
#include "tasks/CXAfgb_ObjekteTeleport.h"
#include "tasks/CXAfgb_WartenAufInnerhalb.h"
#include "tasks/CXAfgb_WartenAufObjekteAusserhalb.h"
#include "tasks/CXAfgb_WartenAufObjekteInnerhalb.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include "support/LeereWelt.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

constexpr int kInnen = CXYphorinAreaObj::klGefundenInnen;

class CXAfgb_ObjekteTeleportAreaTest : public LeereWeltTest
{
protected:
    void SetUp() override
    {
        LeereWeltTest::SetUp();
        if (HasFatalFailure())
            return;
        NeuerBesitzer();
    }

    // An empty area without pulls and a resting ship near its corner, whose
    // program runs the waits.
    void NeuerBesitzer()
    {
        area->SetzeZurueck();
        area->bGravitation = 0;
        besitzer = new CXAreaMbl(area, 1, CXString("PINASSE"));
        ASSERT_TRUE(besitzer->IstLebendig());
        besitzer->SetzeName(CXString("Tor"));
        besitzer->SetzeOrt(Ort(0.1, 0.1));
    }

    CXYphorinAreaObj* O() { return area->pObjekte; }

    // The point at the fractions fx, fy of the play area.
    CXPunkt Ort(double fx, double fy) const
    {
        return CXPunkt(area->pkFeldOrg.dX + fx * area->pkFeldGroesse.dX,
                       area->pkFeldOrg.dY + fy * area->pkFeldGroesse.dY);
    }

    // A resting asteroid at the point. Its age counter is held below the
    // pair pass's threshold, so it touches nothing while the test runs.
    CXAreaGrv* Asteroid(const CXPunkt& pk, const char* szName)
    {
        auto* g = new CXAreaGrv(area, CXString("ASTEROID.NORMAL"), 3.0, 1.0);
        g->sName = szName;
        g->lTyp = CXAreaGrv::klAsteroid;
        g->SetzeOrt(pk);
        g->SetzeBetrag(0.0);
        g->lAlter = 0;
        return g;
    }

    // True when the point lies in the middle 60 % of the area on both axes.
    bool InDerMitte(const CXPunkt& pk) const
    {
        const double fx = (pk.dX - area->pkFeldOrg.dX) / area->pkFeldGroesse.dX;
        const double fy = (pk.dY - area->pkFeldOrg.dY) / area->pkFeldGroesse.dY;
        return fx >= 0.2 - 1e-9 && fx <= 0.8 + 1e-9 && fy >= 0.2 - 1e-9 && fy <= 0.8 + 1e-9;
    }

    CXAreaMbl* besitzer = nullptr;
};

struct Kette
{
    const char* name;
    // Builds the wait for the asteroid "Fels" on the owner's program.
    std::function<CXAfgb*()> warte;
    // Where the asteroid waits to be found: this fraction of the area's
    // width to the right of the owner.
    double fx;
};

TEST_F(CXAfgb_ObjekteTeleportAreaTest, EachWaitHandsItsFoundBodyToTheTeleportOnce)
{
    const Kette ketten[] = {
        {"inside wait",
         []() -> CXAfgb*
         {
             auto* w = new CXAfgb_WartenAufInnerhalb();
             w->sObjekt = "Fels";
             return w;
         },
         0.0},
        {"objects inside",
         []() -> CXAfgb*
         {
             auto* w = new CXAfgb_WartenAufObjekteInnerhalb();
             w->lKategorie = 1;
             w->lTypFilter = CXAreaGrv::klAsteroid;
             return w;
         },
         0.0},
        {"objects outside",
         []() -> CXAfgb*
         {
             auto* w = new CXAfgb_WartenAufObjekteAusserhalb();
             w->lKategorie = 1;
             w->lTypFilter = CXAreaGrv::klAsteroid;
             return w;
         },
         0.3},
    };
    for (const Kette& k : ketten)
    {
        SCOPED_TRACE(k.name);
        NeuerBesitzer();
        ASSERT_TRUE(O()->lstGrv.empty());
        ASSERT_EQ(O()->ulInnenId, 0u);
        const CXPunkt start(besitzer->Ort().dX + k.fx * area->pkFeldGroesse.dX, besitzer->Ort().dY);
        CXAreaGrv* fels = Asteroid(start, "Fels");
        CXAufgaben* prog = besitzer->HoleAufgaben();
        CXAfgb* warte = k.warte();
        prog->HaengeAn(warte);
        auto* erste = new CXAfgb_ObjekteTeleport();
        auto* zweite = new CXAfgb_ObjekteTeleport();
        prog->HaengeAn(erste);
        prog->HaengeAn(zweite);

        // The wait ends on the second frame in a row with its condition and
        // leaves the asteroid in the slot.
        int n = 0;
        while (warte->bAufgabeAktiv != 0 && n < 10)
        {
            area->Schritt(0);
            ++n;
        }
        ASSERT_EQ(warte->bAufgabeAktiv, 0);
        EXPECT_EQ(O()->GibGefunden(kInnen), fels);
        EXPECT_EQ(erste->bAufgabeAktiv, 1);
        EXPECT_EQ(fels->Ort().Abstand(start), 0.0);

        // The next frame's teleport takes it and empties the slot.
        area->Schritt(0);
        EXPECT_EQ(erste->bAufgabeAktiv, 0);
        EXPECT_EQ(O()->ulInnenId, 0u);
        EXPECT_GT(fels->Ort().Abstand(start), 100.0);
        EXPECT_TRUE(InDerMitte(fels->Ort())) << fels->Ort().dX << ", " << fels->Ort().dY;
        const CXPunkt geworfen = fels->Ort();

        // Nothing is left for the second teleport, which waits.
        for (int i = 0; i < 5; ++i)
            area->Schritt(0);
        EXPECT_EQ(zweite->bAufgabeAktiv, 1);
        EXPECT_EQ(fels->Ort().Abstand(geworfen), 0.0);
    }
}

TEST_F(CXAfgb_ObjekteTeleportAreaTest, ASlotNobodyTakesIsClearedAfterItsFrame)
{
    CXAreaGrv* fels = Asteroid(besitzer->Ort(), "Fels");
    auto* w = new CXAfgb_WartenAufInnerhalb();
    w->sObjekt = "Fels";
    besitzer->HoleAufgaben()->HaengeAn(w);
    int n = 0;
    while (w->bAufgabeAktiv != 0 && n < 10)
    {
        area->Schritt(0);
        ++n;
    }
    ASSERT_EQ(w->bAufgabeAktiv, 0);
    EXPECT_EQ(O()->ulInnenId, fels->Id());
    EXPECT_EQ(O()->lInnenRest, 1);
    // Readable through the frame after the wait...
    area->Schritt(0);
    EXPECT_EQ(O()->GibGefunden(kInnen), fels);
    EXPECT_EQ(O()->lInnenRest, 0);
    // ...and gone after the one after that, so a later teleport waits.
    area->Schritt(0);
    EXPECT_EQ(O()->ulInnenId, 0u);
    EXPECT_EQ(O()->GibGefunden(kInnen), nullptr);
    auto* t = new CXAfgb_ObjekteTeleport();
    besitzer->HoleAufgaben()->HaengeAn(t);
    for (int i = 0; i < 3; ++i)
        area->Schritt(0);
    EXPECT_EQ(t->bAufgabeAktiv, 1);
    EXPECT_EQ(fels->Ort().Abstand(besitzer->Ort()), 0.0);
}

} // namespace
