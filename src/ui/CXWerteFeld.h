#pragma once
// The value field: one line with a name at the left edge and a value at the
// right edge.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

class CXWerteFeld : public CXRahmen
{
public:
    CXWerteFeld(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
                const CXString& sBezeichnung, const CXString& sWertText, const CXPunkt& pkOben, const double& dBreite,
                const double& dHoehe, CXBedienung* pBefehle, const std::uint8_t& bFest);
    ~CXWerteFeld() override = default;

    void SetzeVorgaben();
    void LegeTexte(const CXString& sBezeichnung, const CXString& sWertText, const double& dBreite,
                   CXBedienung* pBefehle);
    void Zeichne();
    void ZeichneHintergrund() { FuelleHintergrund(); }
    void ZeichneMitHintergrund();
    void SetzeFarbeUndZeichne(const unsigned char& ucFarbe);

    unsigned char lTextFarbe = 255;
    CXPunkt pkTextOben;
    CXPunkt pkTextUnten;
    CXString sBezeichnung;
    CXString sWertText;
};
