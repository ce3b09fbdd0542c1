#pragma once
// A display object: one primitive of one frame (pixel mark, circle, arc,
// line, poly-line, text, rectangle, triangle, equilateral triangle, hexagon,
// ellipse) with its colours, style, font size, points and measures. It lives
// from its builder to the end of the frame and draws itself through the
// painter.

#include "foundation/CXString.h"

#include <list>

class CXMalenSfml;
class CXPkt;
class CXPunkt;
struct CXPalettenEintrag;

// The active palette: 256 entries, entry 0 first.
using ZnPalette = const CXPalettenEintrag*;

class CXZnObjekt
{
public:
    CXZnObjekt();
    CXZnObjekt(const CXZnObjekt&) = delete;
    CXZnObjekt& operator=(const CXZnObjekt&) = delete;
    virtual ~CXZnObjekt();

    // Type 0, colours (255, 3) with a palette, (0, 0) without; style 0, font
    // size 9, priority 127, every other value 0; frees the parts.
    void Zuruecksetzen(ZnPalette pPal);
    // Deletes the text, lets the points go (kept for reuse by NeuerPunkt),
    // forgets the borrowed list and deletes the own list with its points.
    void GibTeileFrei();
    // A point at pos with its attributes cleared, as new CXPunkt(pos) would
    // make it; a point this object let go before is reused, so that a
    // display object used again frame after frame makes no allocation.
    CXPunkt* NeuerPunkt(const CXPkt& pos);
    // Ellipse by focal point (lArt 1, type 13) or by centre (type 14).
    void SetzeEllipse(const int& lArt, const CXPkt& punkt, const double& d1, const double& d2, const double& d3,
                      const double& d4, const int& lGanz1, const int& lGanz2);
    // Text object at the (already aligned) position, type 7 on the pixel
    // path, else 6. The text keeps its colour escapes.
    void SetzeText(const bool& bModus, const CXString& sTxt, const CXPkt& pos, unsigned char ucGroesse,
                   unsigned char ucFarbe, unsigned char ucHgFarbe);
    // Resolves the default markers with the sub-layer's defaults (written
    // back), then draws. False without painter or for an unknown type.
    bool Zeichne(CXMalenSfml* pMaler, unsigned char ucD1, unsigned char ucD2, unsigned char ucDStil,
                 unsigned char ucDSchrift);

    // The points drawn by a poly-line: the borrowed list, else the own list.
    const std::list<CXPunkt*>* GibPunkte() const { return pGeliehen ? pGeliehen : pEigen; }

    ZnPalette pPalette = nullptr;
    unsigned char bGezeichnet = 0;
    unsigned char bModus = 1;
    unsigned char ucFarbe1 = 0;
    unsigned char ucFarbe2 = 0;
    unsigned char ucStil = 0;
    unsigned char ucSchrift = 9;
    int lTyp = 0;
    int lMuster1 = 0;
    int lMuster2 = 0;
    int lRadius = 0;
    int lEcken = 0;
    int lPrio = 127;
    int lGroesse = 0;
    int lArt = 0;
    double dWert1 = 0.0;
    double dWert2 = 0.0;
    double dWert3 = 0.0;
    double dWert4 = 0.0;
    CXString sName;
    CXString* pText = nullptr;
    CXPunkt* pPunkt1 = nullptr;
    CXPunkt* pPunkt2 = nullptr;
    CXPunkt* pPunkt3 = nullptr;
    const std::list<CXPunkt*>* pGeliehen = nullptr;
    std::list<CXPunkt*>* pEigen = nullptr;

    // Type names, indexed by type (0 unused).
    static const char* TypName(const int& lTyp);

private:
    bool ZeichnePixelPfad(CXMalenSfml* pMaler);
    // Keeps a point that the object lets go for NeuerPunkt (deletes it when
    // there is no room).
    void BehaltePunkt(CXPunkt* p);

    CXPunkt* aFreiePunkte[3] = {nullptr, nullptr, nullptr};
    int lFreiePunkte = 0;
};
