#pragma once
// The click field: a square check box that shows a tick when ticked. A click
// on it flips the tick for this frame's drawing only; the caller keeps the
// real state and flips it itself.

#include "ui/CXRahmen.h"

class CXKlickFeld : public CXRahmen
{
public:
    CXKlickFeld(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bAngekreuzt,
                const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, CXBedienung* pBefehle,
                const std::uint8_t& bFest);
    ~CXKlickFeld() override = default;

    void Zeichne();

    std::uint8_t bAngekreuzt = 0;
    double dKastenBreite = 0.0, dKastenHoehe = 0.0;
    CXPunkt pkKastenOben;
    CXPunkt pkKastenUnten;
    unsigned char lHakenFarbe = 255;
};
