#pragma once
// Painter level Rek: rectangles, solid, framed, patterned or dashed.

#include "graphics/CXPixel_Drk.h"

class CXPixel_Rek : public CXPixel_Drk
{
public:
    using CXPixel_Drk::CXPixel_Drk;

    // Rectangle with corners (x1, y1) and (x2, y2), frame farbe, fill fuellung
    // (equal to farbe: one solid block; 3: frame only), fill pattern of spacing
    // musterabstand (0 = none) and code musterart, dashed frame for stil != 0.
    // False when nothing of it is drawn.
    bool ZeichneRechtEck(CXDrawSfmlDrawCollection* pSammlung, const int& x1, const int& y1, const int& x2,
                         const int& y2, const int& farbe, const int& fuellung, const int& musterabstand,
                         const int& musterart, const int& stil);

    // Pattern test of one pixel at offset (dx, dy) from the pattern origin.
    static bool PruefeMuster(const int& musterart, const int& dx, const int& dy, const int& abstand);

protected:
    void ZeichneRechtEckMitFuellung(CXDrawSfmlDrawCollection* pSammlung, int xs, int ys, int xe, int ye, int farbe,
                                    int fuellung, int abstand, int art);
    bool ZeichneRechtEckGestrichelt(CXDrawSfmlDrawCollection* pSammlung, int x1, int y1, int x2, int y2, int farbe,
                                    int fuellung, int abstand, int art, int stil);
};
