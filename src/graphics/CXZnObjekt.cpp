/*
 * A display object holds one primitive: a type code from 1 to 15, two colours, a line style, a
 * font size, up to three points, a text, and a point list that is either borrowed or owned.
 * Zuruecksetzen clears an object so it can be used again, and the setters fill in one kind of
 * shape. Zeichne first swaps the default colour and style markers for the sub-layer's values.
 * ZeichnePixelPfad then picks a drawing call by lTyp: the ZnTextur builders when bModus is 0, or
 * the painter's pixel calls otherwise. Points that are freed go into a spare array of up to three,
 * which NeuerPunkt takes from before it allocates.
 */
#include "graphics/CXZnObjekt.h"

#include "foundation/CXPunkt.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZnEbene.h"
#include "graphics/ZnTexturPfad.h"

#include <algorithm>
#include <cmath>

namespace
{
// Indexed by type code 0 to 15; codes 6 and 7 share "Text", and 0, 12 and 15 have no name, so
// TypName returns an empty string for them just as for codes out of range.
const char* const gTypNamen[] = {"",
                                 "Pixel",
                                 "Kreis",
                                 "Bogen",
                                 "Linie",
                                 "PLinie",
                                 "Text",
                                 "Text",
                                 "RechtEck",
                                 "DreiEck",
                                 "GSDreiEck",
                                 "SechsEck",
                                 "",
                                 "EllipseBrennPunkt",
                                 "EllipseMittelPunkt",
                                 ""};
} // namespace

// ---------------------------------------------------------------- CXZnObjekt

CXZnObjekt::CXZnObjekt() { Zuruecksetzen(nullptr); }

// GibTeileFrei runs first so the object's points land in the spare array; the loop then deletes
// that array.
CXZnObjekt::~CXZnObjekt()
{
    GibTeileFrei();
    while (lFreiePunkte > 0)
        delete aFreiePunkte[--lFreiePunkte];
}

const char* CXZnObjekt::TypName(const int& lTypArg)
{
    if (lTypArg < 0 || lTypArg > 15)
        return "";
    return gTypNamen[lTypArg];
}

void CXZnObjekt::Zuruecksetzen(ZnPalette pPal)
{
    pPalette = pPal;
    lTyp = 0;
    // With a palette the colours start at 255 and 3, the same as the sub-layer defaults; without
    // one they are 0. The constructor passes null, so a new object starts with both colours at 0.
    ucFarbe1 = pPal ? 255 : 0;
    ucFarbe2 = pPal ? 3 : 0;
    ucStil = 0;
    ucSchrift = 9;
    lMuster1 = lMuster2 = lRadius = lEcken = lGroesse = lArt = 0;
    lPrio = 127;
    dWert1 = dWert2 = dWert3 = dWert4 = 0.0;
    sName.Empty();
    GibTeileFrei();
    bGezeichnet = 0;
}

// The text is deleted and the three points go to the spare array. pGeliehen is only cleared, while
// the owned list pEigen is handed to LoescheListeMitPunkten.
void CXZnObjekt::GibTeileFrei()
{
    delete pText;
    pText = nullptr;
    BehaltePunkt(pPunkt1);
    pPunkt1 = nullptr;
    BehaltePunkt(pPunkt2);
    pPunkt2 = nullptr;
    BehaltePunkt(pPunkt3);
    pPunkt3 = nullptr;
    pGeliehen = nullptr;
    LoescheListeMitPunkten(pEigen);
}

void CXZnObjekt::BehaltePunkt(CXPunkt* p)
{
    if (!p)
        return;
    // At most three points are kept, one for each point slot; a fourth is deleted.
    if (lFreiePunkte < 3)
        aFreiePunkte[lFreiePunkte++] = p;
    else
        delete p;
}

CXPunkt* CXZnObjekt::NeuerPunkt(const CXPkt& pos)
{
    if (lFreiePunkte == 0)
        return new CXPunkt(pos);
    // The point freed last is handed out first.
    CXPunkt* p = aFreiePunkte[--lFreiePunkte];
    // The position fields as the copy makes them, the attributes cleared.
    p->CXPkt::operator=(pos);
    p->LoescheAttribute();
    return p;
}

void CXZnObjekt::SetzeEllipse(const int& lArtArg, const CXPkt& punkt, const double& d1, const double& d2,
                              const double& d3, const double& d4, const int& lGanz1, const int& lGanz2)
{
    // Any lArt other than 1 gives the centre form (14). lRadius stores the mark count and lGroesse
    // the mark size, and colour 1 is forced to 255.
    lTyp = lArtArg == 1 ? 13 : 14;
    sName = TypName(lTyp);
    ucFarbe1 = 255;
    dWert1 = d1;
    dWert2 = d2;
    dWert3 = d3;
    dWert4 = d4;
    lRadius = lGanz1;
    lGroesse = lGanz2;
    BehaltePunkt(pPunkt1);
    pPunkt1 = NeuerPunkt(punkt);
}

void CXZnObjekt::SetzeText(const bool& bPixel, const CXString& sTxt, const CXPkt& pos, unsigned char ucGroesse,
                           unsigned char ucFarbe, unsigned char ucHgFarbe)
{
    // Style 127 is the default marker, so Zeichne later replaces it with the sub-layer's style.
    lTyp = bPixel ? 7 : 6;
    sName = TypName(lTyp);
    ucFarbe1 = ucFarbe;
    ucFarbe2 = ucHgFarbe;
    ucStil = 127;
    ucSchrift = ucGroesse;
    BehaltePunkt(pPunkt1);
    pPunkt1 = NeuerPunkt(pos);
    delete pText;
    pText = new CXString(sTxt);
}

bool CXZnObjekt::Zeichne(CXMalenSfml* pMaler, unsigned char ucD1, unsigned char ucD2, unsigned char ucDStil,
                         unsigned char ucDSchrift)
{
    // The markers are resolved in place and before the type check, so each marker is replaced at
    // most once; later draws reuse the resolved value. For example, ucFarbe1 1 with ucD1 40 stays
    // 40 from then on. Colour 2 has only the marker 2.
    if (ucFarbe1 == 1)
        ucFarbe1 = ucD1;
    else if (ucFarbe1 == 2)
        ucFarbe1 = ucD2;
    if (ucFarbe2 == 2)
        ucFarbe2 = ucD2;
    if (ucStil == 127)
        ucStil = ucDStil;
    if (ucSchrift == 127)
        ucSchrift = ucDSchrift;

    if (!pMaler || lTyp < 1 || lTyp > 15)
        return false;
    // For any valid type with a painter the result is true even when drawing fails; bGezeichnet
    // records whether it succeeded.
    if (ZeichnePixelPfad(pMaler))
        bGezeichnet = 1;
    return true;
}

bool CXZnObjekt::ZeichnePixelPfad(CXMalenSfml* pMaler)
{
    CXDrawSfmlDrawCollection* pS = pMaler->pSammlung;
    const int f1 = ucFarbe1;
    const int f2 = ucFarbe2;
    const int stil = ucStil;
    const bool bTextur = bModus == 0;
    // Every type but the poly-line carries point 1; a missing point draws nothing.
    if (lTyp != 5 && !pPunkt1)
        return false;
    static const CXPunkt kLeer;
    const CXPunkt& p1 = pPunkt1 ? *pPunkt1 : kLeer;

    switch (lTyp)
    {
    case 1: return pMaler->SetzeMarke(pS, lGroesse, p1.lX, p1.lY, f1);
    case 2:
    {
        if (bTextur)
            return ZnTextur::FormKreis(pMaler, pS, f1, f2, stil, p1, lRadius);
        // Small radii become marks: r below 1 gives size 1, r 1 gives 4, r 2 gives 10, r 3 gives
        // mark 11 at the point. Colour 2 equal to 3 draws an outline only; otherwise a non-zero
        // style fills in f2 and then dashes the rim in f1.
        const int r = lRadius;
        if (r < 1)
            return pMaler->SetzeMarke(pS, 1, p1.lX, p1.lY, f1);
        if (r == 1)
            return pMaler->SetzeMarke(pS, 4, p1.lX, p1.lY, f1);
        if (r == 2)
            return pMaler->SetzeMarke(pS, 10, p1.lX, p1.lY, f1);
        if (r == 3)
            return pMaler->SetzeMarkeAnPunkt(pS, 11, p1, f1);
        if (f2 == 3)
            return stil == 0 ? pMaler->ZeichneKreis(pS, p1, r, f1)
                             : pMaler->ZeichneKreisGestrichelt(pS, p1, r, f1, stil);
        if (stil == 0)
            return pMaler->ZeichneKreisGefuellt(pS, p1, r, f1, f2);
        return pMaler->ZeichneKreisGefuellt(pS, p1, r, f2, f2) && pMaler->ZeichneKreisGestrichelt(pS, p1, r, f1, stil);
    }
    case 3:
        // When dWert4 is below 1.015 the arc becomes a single 1-pixel mark; otherwise dWert4,
        // dWert1 and dWert3 are passed on, and the style selects the dotted call.
        if (dWert4 < 1.015)
            return pMaler->SetzeMarke(pS, 1, p1.lX, p1.lY, f1);
        if (stil != 0)
            return pMaler->ZeichneBogenGepunktet(pS, p1, dWert4, dWert1, dWert3, f1, stil);
        return pMaler->ZeichneBogen(pS, p1, dWert4, dWert1, dWert3, f1);
    case 4:
        if (!pPunkt2)
            return false;
        if (bTextur)
        {
            // The textured line needs both a window and a collection, and goes into the collection
            // as an RGBA colour.
            if (!pMaler->GibFenster() || !pS)
                return false;
            return pS->FuegeLinieHinzu(pMaler->GibRGBA(f1), stil, p1, *pPunkt2);
        }
        return pMaler->ZeichneLinie(pS, nullptr, p1.lX, p1.lY, pPunkt2->lX, pPunkt2->lY, f1, stil);
    case 5:
    {
        const std::list<CXPunkt*>* pListe = GibPunkte();
        if (!pListe)
            return false;
        if (bTextur)
            return ZnTextur::FormPLinie(pMaler, pS, f1, f2, stil, nullptr, 1, lArt,
                                        const_cast<std::list<CXPunkt*>*>(pListe));
        return pMaler->ZeichnePLinieGefuellt(pS, lArt, pListe, f1, f2, stil);
    }
    case 6:
    case 7:
        if (!pText)
            return false;
        // Only type 6 uses the textured builder; type 7 always goes through ZeichneText, even when
        // bModus is 0.
        if (lTyp == 6 && bTextur)
            return ZnTextur::FormText(pMaler, pS, f1, ucSchrift, *pText, p1);
        return pMaler->ZeichneText(pS, *pText, p1.lX, p1.lY, ucSchrift, ucFarbe1, ucFarbe2);
    case 8:
        if (!pPunkt2)
            return false;
        if (bTextur)
            return ZnTextur::FormRechtEck(pMaler, pS, f1, f2, lMuster1, lMuster2, stil, p1, *pPunkt2);
        return pMaler->ZeichneRechtEck(pS, p1.lX, p1.lY, pPunkt2->lX, pPunkt2->lY, f1, f2, lMuster1, lMuster2, stil);
    case 9:
    {
        if (!pPunkt2 || !pPunkt3)
            return false;
        const CXPunkt& p2 = *pPunkt2;
        const CXPunkt& p3 = *pPunkt3;
        if (bTextur)
            return ZnTextur::FormDreiEck(pMaler, pS, f1, f2, stil, p1, p2, p3);
        bool bErgebnis = false;
        // The fill is drawn only when f2 is above 3, and the edges only when the colours differ.
        // With f1 = f2 = 5 the triangle is filled without edges, and the result is true when any
        // call succeeded.
        if (f2 > 3)
            bErgebnis = pMaler->FuelleDreiEck(pS, p1.lX, p1.lY, p2.lX, p2.lY, p3.lX, p3.lY, f2);
        if (f1 != f2)
        {
            bErgebnis |= pMaler->ZeichneLinie(pS, nullptr, p1.lX, p1.lY, p2.lX, p2.lY, f1, stil);
            bErgebnis |= pMaler->ZeichneLinie(pS, nullptr, p2.lX, p2.lY, p3.lX, p3.lY, f1, stil);
            bErgebnis |= pMaler->ZeichneLinie(pS, nullptr, p3.lX, p3.lY, p1.lX, p1.lY, f1, stil);
        }
        return bErgebnis;
    }
    case 10:
        if (bTextur)
            return ZnTextur::FormGSDreiEck(pMaler, pS, f1, f2, stil, p1, dWert1, dWert4, 0);
        // The size and direction are cut to whole numbers for the pixel call.
        return pMaler->ZeichneGSDreiEck(pS, p1, GanzTeil(dWert1), GanzTeil(dWert4), f1, f2);
    case 11:
        if (bTextur)
            return ZnTextur::FormSechsEck(pMaler, pS, f1, f2, stil, p1, dWert1);
        return pMaler->ZeichneSechsEck(pS, p1.lX, p1.lY, GanzTeil(dWert1), f1, f2);
    case 12:
        // Regular polygons exist on the textured path only.
        if (bTextur)
            return ZnTextur::FormVieleck(pMaler, pS, f1, f2, stil, p1, static_cast<float>(dWert1), lEcken,
                                         static_cast<float>(dWert4));
        return false;
    case 13: return pMaler->ZeichneEllipseBrennPunkt(pS, p1, dWert1, dWert2, dWert3, dWert4, lRadius, lGroesse, f1);
    case 14: return pMaler->ZeichneEllipseMittelPunkt(pS, p1, dWert1, dWert2, dWert3, dWert4, lRadius, lGroesse, f1);
    case 15:
    {
        const int r1 = GanzTeil(dWert1);
        const int r2 = GanzTeil(dWert2);
        if (bTextur)
            return ZnTextur::FormEllipse(pMaler, pS, f1, f2, stil, p1, r1, r2);
        if (stil != 0)
            return pMaler->ZeichneAchsenEllipseGestrichelt(pS, p1, r1, r2, f1, stil);
        if (f2 == 3)
            return pMaler->ZeichneAchsenEllipse(pS, p1, r1, r2, f1);
        const double x = p1.lX;
        const double y = p1.lY;
        const double w = pMaler->GibBreite();
        const double h = pMaler->GibHoehe();
        // d is the distance from the centre to the farthest window corner. For an 800 x 600 window
        // with the centre at 400,300, d is 500; with r1 = r2 = 600 the test fails and nothing is
        // drawn.
        const double d = std::hypot(std::max(x, w - x), std::max(y, h - y));
        if (d > std::min(r1, r2))
            return pMaler->ZieheAchsenEllipseFlaeche(pS, p1.lX, p1.lY, r1, r2, f1, f2);
        // The ellipse encloses the window: nothing of its area shows.
        return true;
    }
    default: return false;
    }
}
