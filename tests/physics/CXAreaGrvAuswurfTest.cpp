// Ejection, shedding and matter rings of gravitational bodies: the ejected
// asteroid, the ejector's recoil and mass, the triggers of a regenerating
// gravitator, shedding of a body that spins too fast, and the rings of
// energy balls around planets and gravitators.

#include "physics/CXAreaGrv.h"

#include "definitions/CXElemente.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXAreaKug.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"
#include "support/XploAufnahme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
class CXAreaGrvAuswurfTest : public ::testing::Test
{
protected:
    CXAreaGrvAuswurfTest()
    {
        a.RuesteAus();
        a->bRelativitaet = 0;
        a->bRelMasse = 0;
        // The effects only record what they would spawn.
        a->pXploCo = xplo = new AufnahmeXploCo(a.Zeiger());
        a.dienste.zufall.Fuelle();
    }

    CXAreaGrv* Koerper(const char* name, double x, double y, double r, double rho)
    {
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(name), r, rho);
        k->SetzeOrt(CXPunkt(x, y));
        k->dDrehDx = 0.0;
        return k;
    }

    // Bodies whose name ends in the ejection mark "(AW<tick>)".
    std::vector<CXAreaGrv*> Ausgeworfene()
    {
        std::vector<CXAreaGrv*> v;
        for (CXAreaGrv* k : a.Objekte()->lstGrv)
        {
            const std::string n = k->sName.GetBuffer();
            if (n.find("(AW") != std::string::npos && n.back() == ')')
                v.push_back(k);
        }
        return v;
    }

    static double Px(const CXAreaGrv* k) { return k->dMasse * k->dGeschwindigkeit * CosExakt(k->dRichtung); }
    static double Py(const CXAreaGrv* k) { return k->dMasse * k->dGeschwindigkeit * SinExakt(k->dRichtung); }

    TempOrdner ordner{true};
    KoerperArea a;
    AufnahmeXploCo* xplo = nullptr;
};
} // namespace

TEST_F(CXAreaGrvAuswurfTest, EjectedAsteroidTakesItsMassAndMomentumFromTheEjector)
{
    const CXElemente& kat = *a->pElemente;
    for (const double drehung : {0.0, 0.004})
    {
        SCOPED_TRACE(drehung);
        a.Objekte()->LoescheAlles(true);
        CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 500.0, 400.0, 120.0, kat.dDichteGravitator);
        g->SetzeName(CXString("Sol"));
        g->SetzeRichtung(0.3);
        g->SetzeBetrag(1.5);
        g->dDrehDx = drehung;
        g->lTakt = 77;
        g->BerechneRelativitaet(0.0);
        const double masse = g->dMasse;
        const double px = Px(g), py = Py(g);
        const double m = 1e-4 * masse;

        ASSERT_TRUE(g->WirfAus(g, nullptr, m, CXAreaGrv::kdZufall));
        const std::vector<CXAreaGrv*> neu = Ausgeworfene();
        ASSERT_EQ(neu.size(), 1u);
        const CXAreaGrv* n = neu.front();
        EXPECT_EQ(n->sName, "Sol(AW77)");
        EXPECT_EQ(n->lTyp, CXAreaGrv::klAsteroid);
        EXPECT_LE(n->dDichte, kat.dDichteAsteroidMax * (1.0 + 1e-12));
        EXPECT_GT(n->dRadius, 1.5);
        EXPECT_EQ(n->lUrheberId, static_cast<std::int32_t>(g->Id()));
        // Mass moves, it is not made: what the new body has, the ejector
        // lost; the recoil keeps the momentum.
        EXPECT_NEAR(g->dMasse + n->dMasse, masse, 1e-9 * masse);
        EXPECT_NEAR(Px(g) + Px(n), px, 1e-9 * masse);
        EXPECT_NEAR(Py(g) + Py(n), py, 1e-9 * masse);
        // The new body starts outside the ejector.
        EXPECT_GT(n->Ort().Abstand(g->Ort()), g->dRadius);
        if (drehung != 0.0)
        {
            EXPECT_NE(n->dDrehDx, 0.0);
        }
        // A body that has ejected once ejects no more.
        EXPECT_EQ(g->pEigen->lAuswurfZaehler, 1);
        EXPECT_FALSE(g->WirfAus(g, nullptr, m, CXAreaGrv::kdZufall));
        EXPECT_EQ(Ausgeworfene().size(), 1u);
    }
}

TEST_F(CXAreaGrvAuswurfTest, WithoutEffectStoreOrSwitchNothingIsEjected)
{
    const CXElemente& kat = *a->pElemente;
    CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 500.0, 400.0, 120.0, kat.dDichteGravitator);
    const double masse = g->dMasse;
    a->bAuswurf = 0;
    g->LoeseAuswurfAus();
    EXPECT_TRUE(Ausgeworfene().empty());
    a->bAuswurf = 1;
    a->pXploCo = nullptr;
    g->LoeseAuswurfAus();
    EXPECT_TRUE(Ausgeworfene().empty());
    EXPECT_DOUBLE_EQ(g->dMasse, masse);
    a->pXploCo = xplo;
    // Without a neighbour the gravitator ejects a tiny share of its mass.
    g->LoeseAuswurfAus();
    ASSERT_EQ(Ausgeworfene().size(), 1u);
    EXPECT_LE(Ausgeworfene().front()->dMasse, 1e-10 * masse * (1.0 + 1e-9));
}

TEST_F(CXAreaGrvAuswurfTest, ShedsOnlyWhenSpinningTooFastForItsSize)
{
    const CXElemente& kat = *a->pElemente;
    const double vmax = a->GibMaxGeschwindigkeit();
    struct Fall
    {
        double randTempo; // spin times radius
        int sperre;
        bool abwurf;
    };
    for (const Fall& f : {Fall{0.5 * vmax, 0, false}, Fall{1.2 * vmax, 3, false}, Fall{1.2 * vmax, 0, true}})
    {
        SCOPED_TRACE(testing::Message() << f.randTempo << " " << f.sperre);
        a.Objekte()->LoescheAlles(true);
        a.Objekte()->lEffektSperre = f.sperre;
        CXAreaGrv* p = Koerper("PLANET.NORMAL", 500.0, 400.0, 100.0, kat.dDichtePlanet);
        ASSERT_GT(p->dRadiusKontrahiert, 0.0);
        p->dDrehDx = f.randTempo / p->dRadiusKontrahiert;
        p->SetzeZustand(-0.6);
        const double masse = p->dMasse;
        EXPECT_EQ(p->pMtrie->WirfMaterieAb(0.0), f.abwurf);
        EXPECT_EQ(Ausgeworfene().size(), f.abwurf ? 1u : 0u);
        double summe = p->dMasse;
        for (const CXAreaGrv* n : Ausgeworfene())
            summe += n->dMasse;
        EXPECT_NEAR(summe, masse, 1e-9 * masse);
        // A held-back shedding comes as soon as the throttle is down.
        EXPECT_EQ(p->bRegenSofort, f.sperre > 0 ? 1 : 0);
    }
}

TEST_F(CXAreaGrvAuswurfTest, MatterRingsCountTheirBallsByKindAndNeedTheCaptureSwitch)
{
    const CXElemente& kat = *a->pElemente;
    struct Fall
    {
        const char* name;
        double dichte;
        int mindest;
    };
    // A pool draw of 0 gives the smallest ring count a + 0 x b: the kind's
    // minimum takes over for small bodies.
    const Fall faelle[] = {{"PLANET.NORMAL", kat.dDichtePlanet, 7}, {"GRAVITATOR.NORMAL", kat.dDichteGravitator, 19}};
    for (const Fall& f : faelle)
        for (const std::uint8_t einfang : {std::uint8_t{0}, std::uint8_t{1}})
        {
            SCOPED_TRACE(testing::Message() << f.name << " " << int(einfang));
            a.Objekte()->LoescheAlles(true);
            a->bEinfang = einfang;
            CXAreaGrv* k = Koerper(f.name, 500.0, 400.0, 20.0, f.dichte);
            ASSERT_GT(k->dRingRadius1, 0.0);
            const double Ri = k->dRingRadius1, Ro = k->dRingRadius2;
            a.dienste.Ziehungen({0.0});
            k->pMtrie->ErzeugeMaterieRinge(true);
            if (einfang == 0)
            {
                EXPECT_TRUE(a.Objekte()->lstKug.empty());
                continue;
            }
            const int a0 = GanzTeil(std::min(Ri * gdZweiPi / 180.0, 47.0));
            const int n = std::max(a0, f.mindest);
            const int m = GanzTeil(Ro / Ri * n);
            EXPECT_EQ(static_cast<int>(a.Objekte()->lstKug.size()), n + m);
            for (const CXAreaKug* b : a.Objekte()->lstKug)
            {
                const double d = b->Ort().Abstand(k->Ort());
                EXPECT_GE(d, 0.75 * Ro - 1e-6);
                EXPECT_LE(d, std::max(1.15 * Ri, Ro) + 1e-6);
                // Ring balls live until they are hit.
                EXPECT_EQ(b->lLebensdauer, -1);
            }
        }
}

TEST_F(CXAreaGrvAuswurfTest, BodyEjectedOutOfTheFieldCountsAsMadeAndItsRemovalFreesTheEjector)
{
    // A gravitator near the right edge throws outward: the new body is
    // placed beyond the field and destroyed at birth, yet it was made.
    const CXElemente& kat = *a->pElemente;
    CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 960.0, 400.0, 60.0, kat.dDichteGravitator);
    g->BerechneRelativitaet(0.0);
    const double masse = g->dMasse;
    const double m = 1e-6 * masse;

    ASSERT_TRUE(g->WirfAus(g, nullptr, m, 0.0));
    const std::vector<CXAreaGrv*> neu = Ausgeworfene();
    ASSERT_EQ(neu.size(), 1u);
    const CXAreaGrv* n = neu.front();
    EXPECT_NE(n->bZerstoert, 0);
    EXPECT_NEAR(g->dMasse, masse - n->dMasse, 1e-12 * masse);
    EXPECT_LT(g->dMasse, masse);
    EXPECT_EQ(n->lUrheberId, static_cast<std::int32_t>(g->Id()));
    ASSERT_NE(n->pEigen, nullptr);
    EXPECT_EQ(n->pEigen->lAuswurfZaehler, 1);
    EXPECT_EQ(g->pEigen->lAuswurfZaehler, 1);

    // The clean-up pass removes the body and lowers the ejector's counter,
    // so the next ejection, into the field, goes ahead.
    a.Objekte()->AufraeumDurchgang(false, true);
    EXPECT_TRUE(Ausgeworfene().empty());
    EXPECT_EQ(g->pEigen->lAuswurfZaehler, 0);
    EXPECT_TRUE(g->WirfAus(g, nullptr, m, gdPi));
    ASSERT_EQ(Ausgeworfene().size(), 1u);
    EXPECT_EQ(Ausgeworfene().front()->bZerstoert, 0);
}
