// Drawing of gravitational bodies: the core mark that shows the density,
// the gravitator's matter rings, the E-mark frame, a mega-gravitator's glow
// and the velocity arrow of the label, counted in the display list, so it
// needs the test display.

#include "definitions/CXElemente.h"
#include "foundation/CXPkListe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXKoppelung.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "world/store/CXYphorinAreaObj.h"
#include "ships/CXZustand.h"
#include "support/KoerperArea.h"
#include "support/TempOrdner.h"
#include "support/TestAnzeige.h"

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

class ZeichenDienste : public KoerperDienste
{
public:
    CXZeichnen* GibZeichnen() const override { return pZeichnen.get(); }
    bool SindAnzeigenAus() const override { return bAnzeigenAus; }

    bool bAnzeigenAus = false;
    std::unique_ptr<CXSfmlWindow> pFenster;
    std::unique_ptr<CXZeichnen> pZeichnen;
};

class CXAreaGrvZeichnenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        kontext = std::make_unique<sf::Context>();
        dienste.pFenster = std::make_unique<CXSfmlWindow>(800, 600);
        dienste.pZeichnen = std::make_unique<CXZeichnen>(dienste.pFenster.get(), false);
        dienste.zufall.Fuelle();
        a.area.pDienste = &dienste;
        a.RuesteAus();
    }

    // A marked body in the middle of the view, without labels.
    CXAreaGrv* Koerper(const char* name, double r)
    {
        auto* k = new CXAreaGrv(a.Zeiger(), CXString(name), r, 0.0);
        k->SetzeOrt(CXPunkt(500.0, 400.0));
        k->SchrittGeo(0, 0);
        k->pMark->bMarkiert = 1;
        k->pMark->bAnzeige1 = k->pMark->bAnzeige2 = k->pMark->bEMark = 0;
        return k;
    }
    int Gezeichnet(const std::function<void()>& f)
    {
        const int vorher = dienste.pZeichnen->lAnzahlObjekte;
        f();
        return dienste.pZeichnen->lAnzahlObjekte - vorher;
    }
    // Primitives the marking adds to the body's own drawing.
    int MarkeExtra(CXAreaGrv* k)
    {
        k->pMark->bMarkiert = 0;
        const int ohne = Gezeichnet([&] { k->Zeichne(0); });
        k->pMark->bMarkiert = 1;
        return Gezeichnet([&] { k->Zeichne(0); }) - ohne;
    }

    std::unique_ptr<sf::Context> kontext;
    ZeichenDienste dienste;
    TempOrdner ordner{true};
    KoerperArea a;
};

TEST_F(CXAreaGrvZeichnenTest, CoreMarkShowsTheDensityWithinItsLimits)
{
    struct Fall
    {
        double anteil;
        double radius;
        int anzahl;
    };
    // Circle, direction and centre pixel; a single pixel when the circle
    // would be 4 pixels or smaller; nothing at the density limits or for a
    // body of 15 or less with matter on.
    const Fall faelle[] = {{0.5, 100.0, 3}, {0.013, 100.0, 0}, {0.987, 100.0, 0}, {0.03, 100.0, 1}, {0.5, 15.0, 0}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(testing::Message() << f.anteil << " r " << f.radius);
        CXAreaGrv* k = Koerper("PLANET.NORMAL", f.radius);
        k->dDichteAnteil = f.anteil;
        EXPECT_EQ(MarkeExtra(k), f.anzahl);
        k->ZerstoereMitMarken(true);
    }
    a->bMaterie = 0;
    CXAreaGrv* klein = Koerper("PLANET.NORMAL", 15.0);
    klein->dDichteAnteil = 0.5;
    EXPECT_EQ(MarkeExtra(klein), 3);
}

TEST_F(CXAreaGrvZeichnenTest, GravitatorShowsItsMatterRingsAndCoupledAsteroidsNoCore)
{
    CXAreaGrv* g = Koerper("GRAVITATOR.NORMAL", 150.0);
    ASSERT_GT(g->dRingRadius1, 0.0);
    g->dDichteAnteil = 0.5;
    EXPECT_EQ(MarkeExtra(g), 2 + 3);

    CXAreaGrv* k = Koerper("ASTEROID.NORMAL", 60.0);
    k->dDichteAnteil = 0.5;
    EXPECT_EQ(MarkeExtra(k), 3);
    k->bGekoppelt = 1;
    k->pKoppelHerr = k;
    EXPECT_EQ(MarkeExtra(k), 0);
    k->bGekoppelt = 0;
    k->pKoppelHerr = nullptr;
}

TEST_F(CXAreaGrvZeichnenTest, CoreCirclesTakeThePixelPath)
{
    struct Fall
    {
        const char* name;
        double radius;
        int farbe;
    };
    // Circle colours of the asteroid, planet and gravitator core marks; the
    // circle's radius is the density share of the drawn radius.
    const Fall faelle[] = {
        {"ASTEROID.NORMAL", 60.0, 253}, {"PLANET.NORMAL", 100.0, 255}, {"GRAVITATOR.NORMAL", 150.0, 249}};
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.name);
        CXAreaGrv* k = Koerper(f.name, f.radius);
        k->dDichteAnteil = 0.5;
        dienste.pZeichnen->LoescheAlleObjekte();
        k->Zeichne(0);
        const CXZnEbene* e = dienste.pZeichnen->FindeEbene(k->lEbene, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(k->lLayer, false) : nullptr;
        ASSERT_NE(l, nullptr);
        int kreise = 0;
        for (const CXZnObjekt* o : l->Objekte)
            if (o->lTyp == 2 && o->ucFarbe1 == f.farbe && o->lRadius == static_cast<int>(0.5 * k->dAnzeigeRadius))
            {
                EXPECT_EQ(o->bModus, 1);
                EXPECT_EQ(o->ucFarbe2, 3);
                ++kreise;
            }
        EXPECT_EQ(kreise, 1);
        k->ZerstoereMitMarken(true);
    }
}

TEST_F(CXAreaGrvZeichnenTest, CoupledBodyIsLabelledAtItsCompoundsCentre)
{
    // The place of the data text "Ra ..." in the display list.
    auto datenText = [&]() -> CXPunkt
    {
        CXPunkt pk(-1.0, -1.0);
        for (CXZnEbene* e : dienste.pZeichnen->Ebenen)
            for (CXZnLayer* l : e->Layer)
                for (CXZnObjekt* o : l->Objekte)
                    if (o->pText != nullptr && o->pText->Left(3) == "Ra ")
                        pk = *o->pPunkt1;
        return pk;
    };
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 50.0);
    const CXPunkt mitteWelt = k->Ort(), mitteBild = k->BildOrt();
    dienste.pZeichnen->LoescheAlleObjekte();
    k->ZeichneInfo(1, 0, 0, 1, 0);
    const CXPunkt frei = datenText();
    ASSERT_GE(frei.dX, 0.0);
    const CXPunkt freiAnker = k->InfoText(0, 0, 0, 1, 1, 1, 0, 0, 0, "", "");

    // The body stands elsewhere, its owner elsewhere again; the owner's
    // compound is centred where the body stood.
    k->SetzeOrt(CXPunkt(200.0, 150.0));
    k->SchrittGeo(0, 0);
    CXAreaGrv* herr = Koerper("ASTEROID.NORMAL", 10.0);
    herr->SetzeOrt(CXPunkt(700.0, 300.0));
    herr->SchrittGeo(0, 0);
    herr->pKoppelung = new CXKoppelung();
    herr->pKoppelung->pkZentrum = mitteWelt;
    herr->pKoppelung->pkZentrumBild = mitteBild;
    k->pKoppelHerr = herr;
    dienste.pZeichnen->LoescheAlleObjekte();
    k->ZeichneInfo(1, 0, 0, 1, 0);
    const CXPunkt gekoppelt = datenText();
    EXPECT_DOUBLE_EQ(gekoppelt.dX, frei.dX);
    EXPECT_DOUBLE_EQ(gekoppelt.dY, frei.dY);
    const CXPunkt anker = k->InfoText(0, 0, 0, 1, 1, 1, 0, 0, 0, "", "");
    EXPECT_DOUBLE_EQ(anker.dX, freiAnker.dX);
    EXPECT_DOUBLE_EQ(anker.dY, freiAnker.dY);
    k->pKoppelHerr = nullptr;
}

TEST_F(CXAreaGrvZeichnenTest, EMarkFrameHasEightLines)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 100.0);
    k->dDichteAnteil = 0.5;
    const int ohne = Gezeichnet([&] { k->Zeichne(0); });
    k->pMark->bEMark = 1;
    EXPECT_EQ(Gezeichnet([&] { k->Zeichne(0); }) - ohne, 8);
    k->pMark->bZMark = 1;
    EXPECT_EQ(Gezeichnet([&] { k->Zeichne(0); }) - ohne, 8);
}

TEST_F(CXAreaGrvZeichnenTest, DamageMarksOfTheConditionPartOnlyOnAWornBody)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 100.0);
    const int ohne = Gezeichnet([&] { k->Zeichne(0); });
    ASSERT_NE(k->pEigen, nullptr);
    CXZustand* z = k->pEigen->pZustand;
    ASSERT_NE(z, nullptr);
    delete z->pMarken;
    z->pMarken = new CXPkListe(0);
    if (z->pMarken->pListe == nullptr)
        z->pMarken->pListe = new CXPkListe::Punkte;
    for (double x : {-20.0, 0.0, 20.0})
    {
        auto* p = new CXPunkt(x, 10.0);
        p->dMasse = 4.0;
        p->dRadius = 3.0;
        z->pMarken->pListe->push_front(p);
    }
    z->dWert = 1.0;
    EXPECT_EQ(Gezeichnet([&] { k->Zeichne(0); }), ohne) << "an intact part shows no marks";
    z->dWert = 0.3;
    EXPECT_GT(Gezeichnet([&] { k->Zeichne(0); }), ohne);
}

TEST_F(CXAreaGrvZeichnenTest, GlowOfMassiveBodies)
{
    CXAreaGrv* m = Koerper("MEGAGRAV.NORMAL", 200.0);
    EXPECT_EQ(Gezeichnet([&] { m->ZeichneKoerperEffekte(0); }), 6);
    a->dMassstab = 0.01;
    m->SchrittGeo(0, 0);
    EXPECT_EQ(Gezeichnet([&] { m->ZeichneKoerperEffekte(0); }), 1);
}

TEST_F(CXAreaGrvZeichnenTest, LabelArrowOnlyForMovingBodies)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 50.0);
    k->bAktiv = 0;
    EXPECT_EQ(Gezeichnet([&] { k->InfoText(0, 0, 0, 0, 1, 1, 0, 0, 0, "", ""); }), 0);
    EXPECT_EQ(Gezeichnet([&] { k->InfoText(0, 0, 0, 1, 1, 0, 0, 0, 0, "", ""); }), 0);
    k->SetzeBetrag(0.0005);
    EXPECT_EQ(Gezeichnet([&] { k->InfoText(0, 0, 0, 1, 1, 0, 0, 0, 0, "", ""); }), 0);
    k->SetzeBetrag(3.0);
    // Shaft, pixel, circle, line to the tip, at least one tick, three head
    // lines.
    EXPECT_GE(Gezeichnet([&] { k->InfoText(0, 0, 0, 1, 1, 0, 0, 0, 0, "", ""); }), 8);
    k->bAktiv = 1;
    k->SetzeBetrag(0.0);
    // The cross, then the two-line text.
    EXPECT_EQ(Gezeichnet([&] { k->InfoText(0, 0, 0, 1, 1, 0, 0, 0, 0, "", ""); }), 2);
    EXPECT_EQ(Gezeichnet([&] { k->InfoText(0, 0, 0, 1, 1, 1, 0, 0, 0, "", ""); }), 3);
}

TEST_F(CXAreaGrvZeichnenTest, MotionLabelHonoursTheTextHidingSwitch)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 50.0);
    EXPECT_EQ(Gezeichnet([&] { k->ZeichneBewegungsText(""); }), 1);
    dienste.bAnzeigenAus = true;
    EXPECT_EQ(Gezeichnet([&] { k->ZeichneBewegungsText(""); }), 0);
}

// The label sits at the bottom centre of the screen: half the view's width
// and 14 above its bottom in pixels, whatever the zoom.
TEST_F(CXAreaGrvZeichnenTest, MotionLabelStaysAtTheBottomCentreOfTheScreenAtAnyZoom)
{
    CXAreaGrv* k = Koerper("PLANET.NORMAL", 50.0);
    a->SetzeGeometrie(CXPunkt(0.0, 0.0), CXPunkt(4000.0, 3000.0), CXPunkt(0.0, 0.0), CXPunkt(1200.0, 900.0));
    for (const double zoom : {1.0, 2.0, 0.5})
    {
        a->Zoome(zoom);
        ASSERT_DOUBLE_EQ(a->GibMassstab(), zoom);
        dienste.pZeichnen->LoescheAlleObjekte();
        k->ZeichneBewegungsText("");
        const CXZnEbene* e = dienste.pZeichnen->FindeEbene(20, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(107, false) : nullptr;
        ASSERT_NE(l, nullptr);
        ASSERT_EQ(l->Objekte.size(), 1u);
        const CXZnObjekt* o = l->Objekte.front();
        ASSERT_NE(o->pText, nullptr);
        const CXPunkt erwartet =
            CXZnLayer::RichteTextAus(CXPunkt(600.0, 886.0), "MM", CXZnLayer::TextBreite(*o->pText, 8), 9.0);
        EXPECT_DOUBLE_EQ(o->pPunkt1->dX, erwartet.dX) << zoom;
        EXPECT_DOUBLE_EQ(o->pPunkt1->dY, erwartet.dY) << zoom;
    }
}

// The lightning's count draws GanzZahl(k, k) first, then GanzZahl(-1, 2):
// with k = 5 and the draws 0 and 99 that is 5 + 0, one segment less for a
// length of 80, so 4 lines (the other order would give 9 - 1, so 7).
TEST_F(CXAreaGrvZeichnenTest, LightningCountDrawsItsTwoPartsInOrder)
{
    CXAreaGrv* m = Koerper("MEGAGRAV.NORMAL", 200.0);
    a->dDetail = 1.0;
    m->lAnzeigeZeit = 0;
    ASSERT_GT(m->dBildMassstab * a->GibMassstab(), 0.5);
    // The two flicker styles, the lightning's chance, the two count parts,
    // then the direction, the colour and the bends.
    dienste.Ziehungen({50.0, 50.0, 0.0, 0.0, 99.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0, 50.0});
    dienste.pZeichnen->LoescheAlleObjekte();
    m->ZeichneKoerperEffekte(1);
    const CXZnEbene* e = dienste.pZeichnen->FindeEbene(400, false);
    const CXZnLayer* l = e != nullptr ? e->FindeLayer(1301, false) : nullptr;
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Objekte.size(), 4u);
}

TEST_F(CXAreaGrvZeichnenTest, LightningThrowsSparksOnlyWhileTheDisplayCountdownRuns)
{
    a->pXploCo = new CXXploCo(a.Zeiger());
    CXAreaGrv* m = Koerper("MEGAGRAV.NORMAL", 200.0);
    const auto funken = [&](int lAnzeigeZeit)
    {
        const std::size_t vorher = a.Objekte()->lstKug.size();
        // Lightning comes with about every other frame of the glow.
        for (int i = 0; i < 40; ++i)
        {
            m->lAnzeigeZeit = lAnzeigeZeit;
            m->ZeichneKoerperEffekte(1);
        }
        return a.Objekte()->lstKug.size() - vorher;
    };
    EXPECT_EQ(funken(0), 0u);
    EXPECT_GT(funken(3), 0u);
    // Without the explosion controller the flash is only drawn.
    delete a->pXploCo;
    a->pXploCo = nullptr;
    EXPECT_EQ(funken(3), 0u);
}

} // namespace
