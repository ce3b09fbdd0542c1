#pragma once
// The window or panel widget: a frame with an optional title bar, a line
// under the title, an optional close box and a content rectangle that its
// caller fills.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

class CXFenster : public CXRahmen
{
public:
    CXFenster(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bSchliessFeld,
              const std::uint8_t& bZeichnen, const CXPunkt& pkOben, const CXString& sTitel, const double& dBreite,
              const double& dHoehe, CXBedienung* pBefehle, const std::uint8_t& bFest, const double& dKopfHoehe,
              const int& lMusterAbstand, const int& lMusterArt, const std::uint8_t& bGezogen);
    ~CXFenster() override = default;

    void SetzeVorgaben();
    void Lege(const double& dBreite, const double& dHoehe, CXBedienung* pBefehle, const double& dKopfHoehe);
    std::uint8_t PruefeSchliessFeld(CXBedienung* pBefehle);
    void Zeichne();
    CXPunkt GibInhaltsEcke() const { return pkInhaltOben; }
    double GibInhaltsBreite() const { return dInhaltsBreite; }

    unsigned char lTitelFarbe = 0;
    CXPunkt pkInhaltOben, pkInhaltUnten;
    CXPunkt pkSchliessOben, pkSchliessUnten;
    CXString sTitel;
    double dKopfHoehe = 0.0;
    double dInhaltsBreite = 0.0, dInhaltsHoehe = 0.0;
    std::uint8_t bSchliessFeld = 0;
    std::uint8_t bUeberSchliessFeld = 0;
};
