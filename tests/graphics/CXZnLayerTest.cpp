// Sub-layers of the display list: text width measurement and the cells of
// pixel sprites.

#include "foundation/Global.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXString.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXDrawSfmlFormen.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnObjekt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <string>
#include <vector>

TEST(CXZnLayerTest, UnclosedEscapeEndsTheWidthMeasurement)
{
    struct Fall
    {
        const char* szText;
        int lBreite;
    };
    // At 8 per character, an escape runs from \f to the next ')' and adds nothing. An escape with
    // no ')' ends the measurement. For example, "a)b\f(9)c" counts a, ), b and c, giving 32, and
    // "\fab)cd" counts only "cd", giving 16.
    const Fall faelle[] = {
        {"ab\f(12", 16},         {"\f(12)ab\f(3", 16}, {"\f", 0},       {"ab\f", 16},
        {"\f(1)\f(2)x\f(3)", 8}, {"a)b\f(9)c", 32},    {"\fab)cd", 16},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(CXZnLayer::TextBreite(CXString(f.szText), 8), f.lBreite) << f.szText;
}

TEST(CXZnLayerTest, PixelSpriteCells)
{
    struct Fall
    {
        int lCode;
        double dGroesse;
        int lBild, lX, lY, lKante;
        double dAnzeige;
    };
    // Cells lie on an 18-pixel grid with a side of 17 in picture 1; code 1004 uses picture 2 with
    // a side of 35. The shown size is the one asked for or a larger floor that depends on the
    // code. For example, code 11 shows 7.0 when asked for 4.0 but 9.0 when asked for 9.0.
    const Fall faelle[] = {
        {0, 0.0, 1, 0, 0, 17, 1.0},         {3, 5.0, 1, 36, 0, 17, 5.0},     {11, 4.0, 1, 54, 18, 17, 7.0},
        {11, 9.0, 1, 54, 18, 17, 9.0},      {101, 1.0, 1, 108, 36, 17, 7.0}, {200, 6.0, 1, 36, 54, 17, 17.0},
        {209, 20.0, 1, 108, 108, 17, 20.0}, {15, 0.5, 1, 0, 36, 17, 18.0},   {1004, 1.0, 2, 36, 36, 35, 8.0},
    };
    for (const Fall& f : faelle)
    {
        SCOPED_TRACE(f.lCode);
        // Outputs start at values none of the cases expect, so an output left unwritten fails its
        // check.
        int lBild = 0, lX = -1, lY = -1, lKante = 0;
        double dAnzeige = 0.0;
        ASSERT_TRUE(CXZnLayer::PixelSpriteZelle(f.lCode, f.dGroesse, lBild, lX, lY, lKante, dAnzeige));
        EXPECT_EQ(lBild, f.lBild);
        EXPECT_EQ(lX, f.lX);
        EXPECT_EQ(lY, f.lY);
        EXPECT_EQ(lKante, f.lKante);
        EXPECT_DOUBLE_EQ(dAnzeige, f.dAnzeige);
    }
}

namespace
{
// Every field of a display object that a builder or a drawing can set, as
// text, so that two objects can be compared in one line.
std::string Zustand(const CXZnObjekt& o)
{
    // Every numeric and boolean field goes through the same double formatter, so one lambda can
    // print all of them.
    std::string s;
    auto feld = [&](const char* name, double v) { s += std::string(name) + "=" + std::to_string(v) + " "; };
    feld("pal", o.pPalette != nullptr);
    feld("gez", o.bGezeichnet);
    feld("modus", o.bModus);
    feld("f1", o.ucFarbe1);
    feld("f2", o.ucFarbe2);
    feld("stil", o.ucStil);
    feld("schrift", o.ucSchrift);
    feld("typ", o.lTyp);
    feld("m1", o.lMuster1);
    feld("m2", o.lMuster2);
    feld("r", o.lRadius);
    feld("ecken", o.lEcken);
    feld("prio", o.lPrio);
    feld("gr", o.lGroesse);
    feld("art", o.lArt);
    feld("w1", o.dWert1);
    feld("w2", o.dWert2);
    feld("w3", o.dWert3);
    feld("w4", o.dWert4);
    s += "name=" + o.sName.Std() + " text=" + (o.pText ? "[" + o.pText->Std() + "]" : "-") + " ";
    // A missing point is written as "punkt=-", so an object with a point never matches one without
    // it.
    for (const CXPunkt* p : {o.pPunkt1, o.pPunkt2, o.pPunkt3})
    {
        if (!p)
        {
            s += "punkt=- ";
            continue;
        }
        for (double v : {p->dX, p->dY, p->dZ, static_cast<double>(p->lX), static_cast<double>(p->lY),
                         static_cast<double>(p->lZ), static_cast<double>(p->bGanz), static_cast<double>(p->lArt),
                         p->dMasse, p->dDrehung, p->dRadius, static_cast<double>(p->lReserve1),
                         static_cast<double>(p->lReserve2)})
            feld("p", v);
        s += "pname=" + p->sName.Std() + " ";
    }
    // Only whether the object has a point list is recorded, not its contents.
    feld("punkte", o.GibPunkte() != nullptr);
    return s;
}
}

// The objects of a thrown-away frame are used again by the next frame's
// builders: every field is then as on a fresh object, whatever the object
// was before and however its drawing changed it.
TEST(CXZnLayerTest, ReusedObjectsStartAsNewOnes)
{
    CXSfmlWindow fenster(200, 100);
    CXMalenSfml maler(&fenster, false);
    ZnPalette pal = fenster.GibPalette();
    const bool pixel = true;
    const int prio = 7;
    const CXPkt a(10.4, 20.6), b(50.0, 60.0), c(5.0, 90.0);

    // The primitives of the frame before: every kind of part and value.
    auto alterRahmen = [&](CXZnLayer& l)
    {
        // Each builder here gets non-default colours, styles, sizes and a text with escapes, so
        // any field left over from reuse would show in the comparison.
        l.FuegeTextHinzu(pixel, pal, prio, CXString("\f(12)Hallo\f(3)"), CXString("MM"), a, 13, 1, 2);
        l.FuegeEllipseHinzu(pixel, pal, prio, 1, a, 30.0, 20.0, 5.0, 0.5, 12, 3);
        l.FuegeRechtEckHinzu(pixel, pal, prio, a, b, 2, 9, 4, 2, 127);
        l.FuegeDreiEckHinzu(pixel, pal, prio, a, b, c, 1, 9);
        std::list<CXPunkt*>* pListe = new std::list<CXPunkt*>{new CXPunkt(a), new CXPunkt(b)};
        l.FuegePLinieAusListeHinzu(pixel, pal, prio, false, 2, pListe, 1, 2, 3);
        l.FuegeBogenHinzu(pixel, pal, prio, b, 12.0, 0.5, 2.0, 1, 2, 4);
        for (CXZnObjekt* o : l.Objekte)
        {
            // Drawing may change the object's own fields, so reuse must undo what the drawing did
            // as well as what the builder set.
            o->Zeichne(&maler, 10, 20, 5, 13);
            // Attributes of the stored points, which a fresh point has cleared.
            for (CXPunkt* p : {o->pPunkt1, o->pPunkt2, o->pPunkt3})
                if (p)
                {
                    p->SetzeMasse(3.0);
                    p->SetzeDrehung(1.0);
                    p->SetzeRadius(2.0);
                    p->SetzeArt(5);
                    p->sName = "alt";
                    p->lReserve1 = 9;
                }
        }
    };
    // The next frame's primitives, one of each builder that stores an object.
    auto neuerRahmen = [&](CXZnLayer& l)
    {
        l.FuegeLinieHinzu(pixel, pal, prio, b, a, 1, 2, 127);
        l.FuegePixelHinzu(pixel, pal, prio, 3, c, 6);
        l.FuegeKreisHinzu(pixel, pal, prio, a, 7.9, 1, 3, 0);
        l.FuegeGSDreiEckHinzu(pixel, pal, prio, b, 6.0, 2.0);
        l.FuegeSechsEckHinzu(pixel, pal, prio, c, 9.0, 4, 5);
        l.FuegeTextHinzu(pixel, pal, prio, CXString("x"), CXString("LU"), b, 9, 4, 3);
    };

    CXZnLayer gebraucht(100, 0, &maler);
    alterRahmen(gebraucht);
    // The pointers are copied before clearing, so the test can later check that the new frame's
    // objects come from this set.
    const std::vector<CXZnObjekt*> alte = gebraucht.Objekte;
    int zaehler = static_cast<int>(alte.size());
    // The counter starts at the object count and must end at 0, and the list itself must be empty.
    gebraucht.LoescheObjekte(&zaehler);
    EXPECT_EQ(zaehler, 0);
    EXPECT_TRUE(gebraucht.Objekte.empty());
    // This layer now builds the new frame from the spare objects the clear left in Vorrat.
    neuerRahmen(gebraucht);

    // A layer that has never held objects gives the reference state for every field.
    CXZnLayer frisch(100, 0, &maler);
    neuerRahmen(frisch);

    ASSERT_EQ(gebraucht.Objekte.size(), frisch.Objekte.size());
    for (std::size_t i = 0; i < frisch.Objekte.size(); ++i)
    {
        // Objects are compared position by position, so both layers must have built them in the
        // same order.
        EXPECT_EQ(Zustand(*gebraucht.Objekte[i]), Zustand(*frisch.Objekte[i])) << i;
        // No new object was made while old ones were spare.
        EXPECT_NE(std::find(alte.begin(), alte.end(), gebraucht.Objekte[i]), alte.end()) << i;
    }
    // Every spare object was taken before any new one would have been made.
    EXPECT_TRUE(gebraucht.Vorrat.empty());

    // Drawn, the reused objects put the same pixels as the fresh ones.
    CXDrawSfmlPoints* pPunkte = maler.pSammlung->GibPoints();
    // The shared points batch is emptied before each pass, so each pass collects only its own
    // vertices.
    pPunkte->Leere();
    for (CXZnObjekt* o : gebraucht.Objekte)
        o->Zeichne(&maler, 10, 20, 5, 13);
    const std::vector<sf::Vertex> ausGebraucht = pPunkte->aEcken;
    pPunkte->Leere();
    for (CXZnObjekt* o : frisch.Objekte)
        o->Zeichne(&maler, 10, 20, 5, 13);
    ASSERT_EQ(ausGebraucht.size(), pPunkte->aEcken.size());
    // A non-empty result keeps the pixel comparison from passing on two empty batches.
    EXPECT_FALSE(ausGebraucht.empty());
    for (std::size_t i = 0; i < ausGebraucht.size(); ++i)
        EXPECT_TRUE(ausGebraucht[i].position == pPunkte->aEcken[i].position &&
                    ausGebraucht[i].color == pPunkte->aEcken[i].color)
            << i;
}
