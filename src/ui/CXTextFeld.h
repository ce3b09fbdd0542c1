#pragma once
// The text widget: a frame with a background and one text placed left,
// centred or right inside the inner rectangle and centred vertically.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

class CXTextFeld : public CXRahmen
{
public:
    // Centred text ("<M>").
    CXTextFeld(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
               const CXString& sText, const CXPunkt& pkOben, const double& dBreite, const double& dHoehe,
               CXBedienung* pBefehle, const std::uint8_t& bFest);
    // Explicit alignment: "<L>", "<M>" or "<R>".
    CXTextFeld(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
               const CXString& sText, const CXPunkt& pkOben, const CXString& sAusrichtung, const double& dBreite,
               const double& dHoehe, CXBedienung* pBefehle, const std::uint8_t& bFest);
    ~CXTextFeld() override = default;

    void SetzeVorgaben();
    void SetzeText(const CXString& sText, const CXString& sAusrichtung, const double& dBreite, CXBedienung* pBefehle);
    void Zeichne();

    unsigned char lTextFarbe = 255;
    CXPunkt pkTextOben;
    CXPunkt pkTextUnten;
    CXString sText;
    CXString sAusrichtung;
};
