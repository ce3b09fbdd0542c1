// The ball pairs of the collision pass on a crowded field: every ball and
// particle comes out of the pass exactly as if each body and ship had met
// each live ball through its pair handler, one pair after the other in list
// order, with the same random draws.

#include "world/store/CXYphorinAreaObj.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

bool NimmtTeil(const CXMobile* p) { return p->IstLebendig() && p->lAlter > 255; }

// A field of four bodies of every kind (one of them fast), a ship and a
// crowd of particles and cannon balls around each of them: inside their
// reach, grazing, ignoring their emitter, endless, and far beyond the pull
// of a small body.
class Feld
{
public:
    Feld(const double& dDetail, const std::uint8_t& bGravitation)
    {
        a.RuesteAus();
        a.dienste.zufall.Fuelle();
        a->dDetail = dDetail;
        a->bGravitation = bGravitation;
        // A field wide enough for the pull's whole reach around each body.
        a->SetzeGeometrie(CXPunkt(-250000.0, -250000.0), CXPunkt(500000.0, 500000.0), CXPunkt(0.0, 0.0),
                          CXPunkt(1000.0, 800.0));

        struct Koerper
        {
            const char* name;
            double r, x, y, v;
        };
        const Koerper koerper[] = {{"ASTEROID.NORMAL", 20.0, 200.0, 400.0, 0.5},
                                   {"ASTEROID.NORMAL", 8.0, 3000.0, 3000.0, 40.0},
                                   {"PLANET.NORMAL", 40.0, 700.0, 300.0, 0.0},
                                   {"GRAVITATOR.NORMAL", 60.0, 1400.0, 600.0, 0.2},
                                   {"MEGAGRAV.NORMAL", 30.0, -900.0, -600.0, 0.0}};
        std::vector<CXMobile*> mitten;
        for (const Koerper& k : koerper)
        {
            auto* g = new CXAreaGrv(a.Zeiger(), CXString(k.name), k.r, 0.0);
            g->SetzeOrt(CXPunkt(k.x, k.y));
            g->SetzeRichtung(1.0);
            g->SetzeBetrag(k.v);
            g->SchrittGeo(0, 0);
            mitten.push_back(g);
        }
        auto* s = new CXAreaMbl(a.Zeiger(), 0, CXString("ZIELKREIS0"));
        s->lTyp = 1001;
        s->CXMobGeo::SetzeRadius(10.0);
        s->dMasse = s->dRelMasse = 1e3;
        s->SetzeOrt(CXPunkt(400.0, 900.0));
        s->SchrittGeo(0, 0);
        mitten.push_back(s);

        int j = 0;
        for (CXMobile* m : mitten)
            for (int i = 0; i < 60; ++i, ++j)
            {
                // Distances from inside the body to far beyond the reach of
                // an asteroid's pull at detail 0.5 (7500).
                const double faktor[] = {0.3, 0.8, 1.2, 1.6, 2.2, 3.0, 5.0, 12.0, 60.0, 400.0};
                const double abstand = faktor[i % 10] * (m->dRadius + 15.0);
                CXPunkt ort(m->pkOrg.dX, m->pkOrg.dY);
                ort.BewegePolar(i * 2.39996322972865332, abstand);
                const int typ = i % 13 == 5 ? 101 : 10000 + i % 9;
                const int leben = i % 7 == 3 ? -1 : 300;
                auto* k = new CXAreaKug(a.Zeiger(), typ, ort, 0.7 * j, 0.4 * (i % 6), leben);
                if (i % 11 == 4)
                {
                    k->lUrheberId = static_cast<std::int32_t>(m->Id());
                    k->lKugelAlter = 3;
                }
                k->SchrittGeo(0, 0);
            }
        // Particles just inside and just outside the reach of each pull that
        // has one, straight and slanted away from the body.
        for (CXMobile* m : mitten)
        {
            const double reichweite = m->lArt == CXMobGeo::klArtMbl        ? 15000.0
                                      : m->lTyp == CXAreaGrv::klAsteroid   ? 15000.0
                                      : m->lTyp == CXAreaGrv::klPlanet     ? 60000.0
                                      : m->lTyp == CXAreaGrv::klGravitator ? 180000.0
                                                                           : 0.0;
            for (const double anteil : {0.99, 1.01})
                for (const double winkel : {0.0, 0.3, gdPi / 4.0})
                {
                    CXPunkt ort(m->pkOrg.dX, m->pkOrg.dY);
                    ort.BewegePolar(winkel, anteil * dDetail * reichweite);
                    auto* k = new CXAreaKug(a.Zeiger(), 10001, ort, winkel, 0.5, 300);
                    k->SchrittGeo(0, 0);
                }
        }
    }

    // The pair handlers met one pair after the other in the pass's order;
    // the bodies of this field never touch each other. As in the pass, the
    // bodies hold their velocities as x and y while they meet each other.
    void PaarweiseEinzeln()
    {
        CXYphorinAreaObj* o = a.Objekte();
        o->bXYModus = true;
        for (auto itA = o->lstGrv.begin(); itA != o->lstGrv.end(); ++itA)
        {
            if (!NimmtTeil(*itA))
            {
                (*itA)->bRelativNeu = 1;
                continue;
            }
            for (auto itB = std::next(itA); itB != o->lstGrv.end(); ++itB)
            {
                if (NimmtTeil(*itB))
                {
                    EXPECT_LE((*itA)->pGravImp->Wechselwirkung(*itB), 0);
                }
            }
        }
        o->SchliesseAlleXY();
        o->bXYModus = false;
        for (CXAreaGrv* g : o->lstGrv)
        {
            if (!NimmtTeil(g))
                continue;
            for (CXAreaMbl* s : o->lstMbl)
                if (NimmtTeil(s))
                {
                    EXPECT_LE(g->pGravImp->Wechselwirkung(s), 0);
                }
        }
        for (CXAreaGrv* g : o->lstGrv)
            if (NimmtTeil(g))
                for (CXAreaKug* k : o->lstKug)
                    if (k->IstLebendig())
                        g->pGravImp->Wechselwirkung(k);
        for (CXAreaMbl* s : o->lstMbl)
            if (NimmtTeil(s))
                for (CXAreaKug* k : o->lstKug)
                    if (k->IstLebendig())
                        s->pGravImp->Wechselwirkung(k);
    }

    CXYphorinAreaObj* O() { return a.Objekte(); }

    KoerperArea a;
};

void VergleicheKoerper(const CXMobile& x, const CXMobile& y)
{
    SCOPED_TRACE(testing::Message() << "object " << x.Id());
    EXPECT_EQ(x.dGeschwindigkeit, y.dGeschwindigkeit);
    EXPECT_EQ(x.dRichtung, y.dRichtung);
    EXPECT_EQ(x.dDrehDx, y.dDrehDx);
    EXPECT_EQ(x.dEinschlag, y.dEinschlag);
    EXPECT_EQ(x.dEmpfindlichkeit, y.dEmpfindlichkeit);
    EXPECT_EQ(x.bNahe, y.bNahe);
    EXPECT_EQ(x.bGravEnergie, y.bGravEnergie);
    EXPECT_EQ(x.bZerstoert, y.bZerstoert);
    EXPECT_EQ(x.cFarbe, y.cFarbe);
    EXPECT_EQ(x.pTrefferListe != nullptr ? x.pTrefferListe->size() : 0u,
              y.pTrefferListe != nullptr ? y.pTrefferListe->size() : 0u);
}

class CXYphorinAreaObjKugelPaareTest : public ::testing::Test
{
protected:
    TempOrdner ordner{true};
};

TEST_F(CXYphorinAreaObjKugelPaareTest, PassMeetsEveryBallAsThePairHandlersDoOneByOne)
{
    struct Fall
    {
        double detail;
        std::uint8_t gravitation;
    };
    int zerstoert = 0, gefaerbt = 0, gezogen = 0, neuesLeben = 0;
    for (const Fall& f : {Fall{0.5, 1}, Fall{1.0, 1}, Fall{1.0, 0}})
    {
        SCOPED_TRACE(testing::Message() << "detail " << f.detail << " gravity " << int(f.gravitation));
        Feld durchgang(f.detail, f.gravitation);
        Feld einzeln(f.detail, f.gravitation);
        ASSERT_EQ(durchgang.O()->lstKug.size(), einzeln.O()->lstKug.size());
        struct Zustand
        {
            double v;
            std::uint8_t farbe;
            std::int32_t leben;
        };
        std::vector<Zustand> vorher;
        for (const CXAreaKug* k : einzeln.O()->lstKug)
            vorher.push_back({k->dGeschwindigkeit, k->cFarbe, k->lLebensdauer});

        for (int takt = 0; takt < 3; ++takt)
        {
            durchgang.O()->KollisionsDurchgang();
            einzeln.PaarweiseEinzeln();
        }

        auto g1 = durchgang.O()->lstGrv.begin();
        for (const CXAreaGrv* g : einzeln.O()->lstGrv)
            VergleicheKoerper(**g1++, *g);
        auto s1 = durchgang.O()->lstMbl.begin();
        for (const CXAreaMbl* s : einzeln.O()->lstMbl)
            VergleicheKoerper(**s1++, *s);
        auto k1 = durchgang.O()->lstKug.begin();
        auto z = vorher.begin();
        for (const CXAreaKug* k : einzeln.O()->lstKug)
        {
            const CXAreaKug& x = **k1++;
            VergleicheKoerper(x, *k);
            EXPECT_EQ(x.lLebensdauer, k->lLebensdauer);
            EXPECT_EQ(x.lKugelAlter, k->lKugelAlter);
            zerstoert += k->bZerstoert;
            gefaerbt += k->cFarbe != z->farbe ? 1 : 0;
            gezogen += k->dGeschwindigkeit != z->v ? 1 : 0;
            neuesLeben += k->bZerstoert == 0 && k->lLebensdauer != z->leben ? 1 : 0;
            ++z;
        }
        // Both took the same draws from the pool.
        EXPECT_EQ(*durchgang.a.dienste.zufall.pWerte, *einzeln.a.dienste.zufall.pWerte);
    }
    // The crowd does meet the bodies: balls end, graze, bounce or change
    // their lifetime, and move faster or slower.
    EXPECT_GT(zerstoert, 0);
    EXPECT_GT(gefaerbt, 0);
    EXPECT_GT(gezogen, 0);
    EXPECT_GT(neuesLeben, 0);
}

} // namespace
