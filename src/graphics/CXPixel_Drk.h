#pragma once
// Painter level Drk: filled triangles and the small equilateral marker
// triangles.

#include "graphics/CXPixel_Lin.h"

// Edge stepping of the marker triangle and the hexagon: widens the figure by
// about 0.577 pixels per row.
struct CXKantenSchritt
{
    int c = -1;
    int t = 0;
    int p = 5;
    int g = 2;
    // Advances one row; true when the edges step outward on it.
    bool Schritt();
    // Advances n rows at once, exactly as n calls of Schritt would, and
    // returns how many of them stepped. The stepping repeats every 97 rows
    // (56 steps) after its first 8, so the cost does not grow with n.
    long long Vorspulen(long long n);
    // Advances over all rows before the one that makes the n-th step counted
    // from now (nothing when n <= 0); returns the rows advanced and sets
    // schritte to the steps among them (n - 1 when n >= 1).
    long long VorspulenVorSchritt(long long n, long long& schritte);
};

class CXPixel_Drk : public CXPixel_Lin
{
public:
    using CXPixel_Lin::CXPixel_Lin;

    // Filled triangle in colour farbe; false when two corners coincide or the
    // lower part of the triangle has fewer than two rows.
    bool FuelleDreiEck(CXDrawSfmlDrawCollection* pSammlung, const int& x0, const int& y0, const int& x1, const int& y1,
                       const int& x2, const int& y2, const int& farbe);
    // Equilateral marker triangle with its apex at spitze, groesse rows deep,
    // pointing by richtung (1 down from the apex, 2 left, 3 up, 4 right).
    // False for any other direction.
    bool ZeichneGSDreiEck(CXDrawSfmlDrawCollection* pSammlung, const CXPkt& spitze, const int& groesse,
                          const int& richtung, const int& farbe, const int& fuellung);

protected:
    // Span of a fill row from xa to xb (ordered, written back), clipped to the
    // window; false when nothing of it is visible.
    bool SetzeGeklippteSpanne(CXDrawSfmlDrawCollection* pSammlung, const int& y, int& xa, int& xb, const int& farbe);
    // The two edge pixels l and r of a figure row y that lies in the window:
    // each is drawn when its column is in the window, else moved to the
    // nearest window column, so that a fill between them stays inside.
    void SetzeRandPixel(CXDrawSfmlDrawCollection* pSammlung, long long& l, long long& r, int y, int farbe);
    void ZeichneGSDreiEckSenkrecht(CXDrawSfmlDrawCollection* pSammlung, int x, int y, int s, int richtung, int farbe,
                                   int fuellung);
    void ZeichneGSDreiEckWaagrecht(CXDrawSfmlDrawCollection* pSammlung, int x, int y, int s, int richtung, int farbe,
                                   int fuellung);
};
