// The orbit entry's drawing on the display list: the converted path points,
// the orbit and aim circles and the target label of an approach frame, and
// no approach display at all without usable preview trails.
#include "tasks/CXAfgb_GehInUmlaufBahn.h"

#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "support/TestAnzeige.h"
#include "support/ZeichenArea.h"

#include <gtest/gtest.h>

#include <SFML/Window/Context.hpp>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

// A ship 4000 units from a planet, heading for it, and the task for an
// orbit of radius 600 run for one frame. The ship's preview trail holds
// lSchiff points, the planet's lZiel (0: no trail at all).
struct Anflug
{
    sf::Context kontext;
    ZeichenDienste zd;
    SchiffArea a;
    CXAfgb_GehInUmlaufBahn t;
    CXAreaMbl* s = nullptr;

    Anflug(const int& lSchiff, const int& lZiel)
    {
        zd.pFenster = std::make_unique<CXSfmlWindow>(800, 600);
        zd.pZeichnen = std::make_unique<CXZeichnen>(zd.pFenster.get(), false);
        a.area.pDienste = &zd;

        s = a.Schiff("PINASSE", 1);
        if (s == nullptr)
            return;
        auto* p = new CXAreaGrv(a.Zeiger(), CXString("ASTEROID.NORMAL"), 20.0, 1.0);
        p->SetzeRadius(20.0);
        p->SetzeMasse(3.0e7);
        p->dRelMasse = 3.0e7;
        p->SetzeOrt(CXPunkt(0.0, 0.0));
        a.Objekte()->FuegeGrvHinzu(p);
        s->SetzeOrt(CXPunkt(4000.0, 0.0));
        s->dGeschwindigkeit = 0.5;
        s->dRichtung = gdPi;
        for (CXMobile* k : {static_cast<CXMobile*>(s), static_cast<CXMobile*>(p)})
        {
            if (k->pGeoSpr == nullptr)
                k->pGeoSpr = new CXYpGeoSpr();
            if (k->pGeoSpr->pBahn == nullptr)
                k->pGeoSpr->pBahn = new CXYpPkDepot(25, 0, 0, nullptr);
            // Bodies come with a forecast of their own; start from none.
            k->pGeoSpr->pBahn->LoeschePunkte();
        }
        for (int i = 0; i < lSchiff; ++i)
        {
            CXPunkt q(4000.0 - 0.5 * i, 0.0);
            q.dMasse = 0.5;
            q.dDrehung = gdPi;
            s->pGeoSpr->pBahn->HaengeKopieAn(q);
        }
        for (int i = 0; i < lZiel; ++i)
            p->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(0.0, 0.0));
        const double mu = a.area.pPhysik->dGravKonstante * p->WirksameMasse();
        t.lZielId = static_cast<std::int32_t>(p->Id());
        t.dBahnGeschwindigkeit = std::sqrt(mu / 600.0);
        t.FuehreAus(s);
    }

    // What the task drew on its level and sub-layer.
    std::vector<const CXZnObjekt*> Objekte() const
    {
        std::vector<const CXZnObjekt*> v;
        const CXZnEbene* e = zd.pZeichnen->FindeEbene(20, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(10001, false) : nullptr;
        if (l != nullptr)
            v.assign(l->Objekte.begin(), l->Objekte.end());
        return v;
    }
};

TEST(CXAfgb_GehInUmlaufBahnDisplayTest, ApproachFrameDrawsPathCirclesAndLabels)
{
    BRAUCHT_ANZEIGE();
    Anflug f(25, 25);
    ASSERT_NE(f.s, nullptr);
    ASSERT_EQ(f.t.bAufgabeAktiv, 1);

    std::vector<const CXZnObjekt*> kreise, texte;
    for (const CXZnObjekt* o : f.Objekte())
        (o->lTyp == 2 ? kreise : texte).push_back(o);
    int bahn = 0, ziel = 0, orbit = 0;
    for (const CXZnObjekt* o : kreise)
    {
        bahn += o->ucFarbe1 == 242 && o->ucFarbe2 == 242;
        ziel += o->ucFarbe1 == 193 && o->ucFarbe2 == 193;
        orbit += o->ucFarbe1 == 222 && o->ucFarbe2 == 3;
    }
    EXPECT_EQ(bahn, 25);
    EXPECT_EQ(ziel, 25);
    EXPECT_EQ(orbit, 1);
    bool zielText = false;
    for (const CXZnObjekt* o : texte)
        if (o->pText != nullptr && o->pText->Left(1) == CXString("#"))
            zielText = o->ucFarbe1 == 193;
    EXPECT_TRUE(zielText);
}

TEST(CXAfgb_GehInUmlaufBahnDisplayTest, WithoutPathCopiesTheApproachDrawsNothing)
{
    BRAUCHT_ANZEIGE();
    struct Fall
    {
        const char* name;
        int lSchiff, lZiel;
    };
    // The same approach frame as above, whose steering reaches the crossing
    // analysis; only the preview trails are missing or of unequal length.
    for (const Fall& fall : {Fall{"no trails", 0, 0}, Fall{"unequal trails", 25, 24}})
    {
        SCOPED_TRACE(fall.name);
        Anflug f(fall.lSchiff, fall.lZiel);
        ASSERT_NE(f.s, nullptr);
        EXPECT_EQ(f.t.bAufgabeAktiv, 1);
        EXPECT_EQ(f.t.lSchrittZaehler, 1);
        EXPECT_TRUE(f.Objekte().empty()) << f.Objekte().size() << " items drawn";
    }
}

} // namespace
