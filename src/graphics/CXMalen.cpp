/*
 * Fills a table of sqrt(1024² − i²) for i 1..1023 once per painter and points pWurzelTabelle at
 * it.
 */
#include "graphics/CXMalen.h"

#include <cmath>

CXMalen::CXMalen(CXSfmlWindow* pZielFenster) : CXPixel_Txt(pZielFenster)
{
    BaueWurzelTabelle();
    pWurzelTabelle = Wurzeltabelle;
}

CXMalen::~CXMalen() = default;

void CXMalen::BaueWurzelTabelle()
{
    dBasisRadius = 1024.0;
    const double q = std::pow(1024.0, 2.0);
    for (int i = 1; i <= 1023; ++i)
    {
        const double di = static_cast<double>(i);
        Wurzeltabelle[i - 1] = std::sqrt(q - di * di);
    }
    // Entry 1023 stands for i = 1024, where the root is 0.
    Wurzeltabelle[1023] = 0.0;
}
