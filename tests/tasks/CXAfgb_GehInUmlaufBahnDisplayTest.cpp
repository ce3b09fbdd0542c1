// The orbit entry's drawing on the display list: the converted path points,
// the orbit and aim circles and the target label of an approach frame.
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

TEST(CXAfgb_GehInUmlaufBahnDisplayTest, ApproachFrameDrawsPathCirclesAndLabels)
{
    BRAUCHT_ANZEIGE();
    sf::Context kontext;
    ZeichenDienste zd;
    zd.pFenster = std::make_unique<CXSfmlWindow>(800, 600);
    zd.pZeichnen = std::make_unique<CXZeichnen>(zd.pFenster.get(), false);
    SchiffArea a;
    a.area.pDienste = &zd;

    CXAreaMbl* s = a.Schiff("PINASSE", 1);
    ASSERT_NE(s, nullptr);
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
    }
    for (int i = 0; i < 25; ++i)
    {
        CXPunkt q(4000.0 - 0.5 * i, 0.0);
        q.dMasse = 0.5;
        q.dDrehung = gdPi;
        s->pGeoSpr->pBahn->HaengeKopieAn(q);
        p->pGeoSpr->pBahn->HaengeKopieAn(CXPunkt(0.0, 0.0));
    }
    const double mu = a.area.pPhysik->dGravKonstante * p->WirksameMasse();
    CXAfgb_GehInUmlaufBahn t;
    t.lZielId = static_cast<std::int32_t>(p->Id());
    t.dBahnGeschwindigkeit = std::sqrt(mu / 600.0);
    t.FuehreAus(s);
    ASSERT_EQ(t.bAufgabeAktiv, 1);

    std::vector<const CXZnObjekt*> kreise, texte;
    const CXZnEbene* e = zd.pZeichnen->FindeEbene(20, false);
    ASSERT_NE(e, nullptr);
    const CXZnLayer* l = e->FindeLayer(10001, false);
    ASSERT_NE(l, nullptr);
    for (const CXZnObjekt* o : l->Objekte)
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

} // namespace
