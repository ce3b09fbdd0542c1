#pragma once
// The button bar: a bevelled bar with a centred caption. It reports no click
// of its own; the caller tests the mouse on it after building it.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

class CXBalken : public CXRahmen
{
public:
    CXBalken(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bGewaehlt,
             const CXPunkt& pkOben, const CXString& sTitel, const double& dBreite, const double& dHoehe,
             CXBedienung* pBefehle, const std::uint8_t& bFest);
    ~CXBalken() override = default;

    void Zeichne();

    CXString sTitel;
    double dBalkenBreite = 0.0, dBalkenHoehe = 0.0;
    std::uint8_t bGewaehlt = 0;
};
