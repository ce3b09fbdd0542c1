#pragma once
// Painter level Malen: the square-root table used by circles and axis-aligned
// ellipses instead of per-row square roots.

#include "font/CXPixel_Txt.h"

class CXMalen : public CXPixel_Txt
{
public:
    explicit CXMalen(CXSfmlWindow* pZielFenster = nullptr);
    ~CXMalen() override;

    // Wurzeltabelle[j] = sqrt(1024^2 - (j+1)^2) for j = 0 .. 1022, [1023] = 0.
    void BaueWurzelTabelle();

    double dBasisRadius = 1024.0;
    double Wurzeltabelle[1024];
};
