#pragma once
// Painter level Lin: lines with clipping, dash styles and run lists.

#include "graphics/CXPixel_Pix.h"

#include <vector>

// One row of a traced line: row y, first x and last x (inclusive).
struct CXLauf
{
    int lY;
    int lXAnfang;
    int lXEnde;
};
// The runs of a traced line, in the order the line produced them.
using Laufliste = std::vector<CXLauf>;

class CXPixel_Lin : public CXPixel_Pix
{
public:
    using CXPixel_Pix::CXPixel_Pix;

    // A line from (x1, y1) to (x2, y2) in colour farbe with dash style stil.
    // Without a run list it is clipped to the window and drawn (false when
    // nothing of it is visible); with a run list a solid line is recorded as
    // runs instead, unclipped. Dashed lines ignore the run list.
    bool ZeichneLinie(CXDrawSfmlDrawCollection* pSammlung, Laufliste* pLauf, const int& x1, const int& y1,
                      const int& x2, const int& y2, const int& farbe, const int& stil);

    // Clips a line of kind art (1 horizontal, 2 vertical, 3 flat, 4 steep) with
    // ordered ends and slope m to the rectangle links <= x <= breite-1,
    // oben <= y <= hoehe-1. True when a visible part remains.
    static bool KlippeLinie(const int& art, int& x1, int& y1, int& x2, int& y2, const double& m, const int& links,
                            const int& oben, const int& breite, const int& hoehe);

    // Dash length a and gap length b of a style (read as a signed byte).
    static void GibStrichMuster(const int& stil, int& a, int& b);

protected:
    void ZieheLinie(CXDrawSfmlDrawCollection* pSammlung, Laufliste* pLauf, int art, int x1, int y1, int x2, int y2,
                    int stil);
    void ZieheFlacheLinie(CXDrawSfmlDrawCollection* pSammlung, Laufliste* pLauf, int x1, int y1, int x2, int y2,
                          int stil);
    void ZieheSteileLinie(CXDrawSfmlDrawCollection* pSammlung, Laufliste* pLauf, int x1, int y1, int x2, int y2,
                          int stil);
};
