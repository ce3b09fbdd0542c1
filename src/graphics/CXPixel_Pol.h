#pragma once
// Painter level Pol: poly-lines of point lists, joined by kind (open line,
// fan, strip, triangles, boxes, quadrilaterals, star, segments, circles).

#include "graphics/CXPixel_Eli.h"

#include <list>

class CXPixel_Pol : public CXPixel_Eli
{
public:
    using CXPixel_Eli::CXPixel_Eli;

    // Entry of the display objects: the filled form of the kind, or the
    // outline for fill 3 and the kinds 0, 6 and 7. False without a list.
    bool ZeichnePLinieGefuellt(CXDrawSfmlDrawCollection* pSammlung, const int& art, const std::list<CXPunkt*>* pListe,
                               const int& farbe, const int& fuellung, const int& stil);
    // Outline form; false without a list, for an empty list and for kinds
    // outside 0 .. 8. Otherwise the result of the last drawing call, true
    // when nothing needed drawing.
    bool ZeichnePLinie(CXDrawSfmlDrawCollection* pSammlung, const int& art, const std::list<CXPunkt*>* pListe,
                       const int& farbe, const int& stil);
};
