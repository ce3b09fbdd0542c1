#pragma once
// The rectangular frame under every widget: place and size on screen, font
// metrics, background colours and fill pattern, and what the mouse does to
// it in this frame (hover, inner hover, action, drag). Widgets are built,
// read and deleted within one frame; a caller that keeps a dragged panel
// where it was left passes the moved top-left corner and the drag flag back
// in next frame.

#include "foundation/CXPunkt.h"

#include <cstdint>

class CXAreaDienste;
class CXBedienung;
class CXZeichnen;

// Minimum height for n border steps: n × 3 plus the glyph height (13 for
// font 13, 9 for any other code).
double GibHoeheFuerSchrift(const int& lSchrift, const int& n);

class CXRahmen
{
public:
    // The plain frame: defaults, layout and mouse test, then the background
    // when bFuellen is 1.
    CXRahmen(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
             const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, CXBedienung* pBefehle,
             const std::uint8_t& bFest, const std::uint8_t& bFuellen, const int& lMusterAbstand, const int& lMusterArt,
             const std::uint8_t& bGezogen);
    // The frame with two colours A and B: outline B and fill A normally,
    // swapped while highlighted.
    CXRahmen(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const unsigned char& ucFarbeA,
             const unsigned char& ucFarbeB, const CXPunkt& pkOben, const double& dBreite, const double& dHoehe,
             CXBedienung* pBefehle, const std::uint8_t& bFest, const std::uint8_t& bFuellen, const int& lMusterAbstand,
             const int& lMusterArt, const std::uint8_t& bGezogen);
    CXRahmen(const CXRahmen&) = delete;
    CXRahmen& operator=(const CXRahmen&) = delete;
    virtual ~CXRahmen();

    void SetzeVorgaben();
    void Lege(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
              const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, CXBedienung* pBefehle,
              const std::uint8_t& bFest, const int& lMusterAbstand, const int& lMusterArt,
              const std::uint8_t& bGezogen);
    // Hover and drag test; returns bMausUeber.
    std::uint8_t PruefeMaus(CXBedienung* pBefehle);
    // Inner-rectangle test; returns bMausInnen.
    std::uint8_t PruefeMausInnen(CXBedienung* pBefehle);
    // The background rectangle.
    void FuelleHintergrund();

    std::uint8_t IstMausInnen() const { return bMausInnen; }
    int GibMausEreignis() const { return lMausEreignis; }
    CXPunkt GibObenLinks() const { return pkObenLinks; }
    CXPunkt GibUntenRechts() const { return pkUntenRechts; }
    double GibHoehe() const { return dHoehe; }
    double GibRand() const { return dRand; }

    void SetzeBreite(const double& d);
    void SetzeHoehe(const double& d);
    void SetzeUntenRechts(const CXPunkt& pk);

    // The world's display list, or null.
    CXZeichnen* GibZeichnen() const;
    // The mouse test runs: a command table with an active mouse.
    static bool HatMaus(const CXBedienung* pBefehle);
    // The mouse test runs and the pointer lies strictly between the whole
    // pixels of the corners a (top left) and b (bottom right).
    static bool IstZeigerZwischen(const CXBedienung* pBefehle, const CXPunkt& a, const CXPunkt& b);

    CXAreaDienste* pWelt = nullptr;
    std::uint8_t lSchrift = 9;
    std::uint8_t bHervorgehoben = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t bMausInnen = 0;
    std::uint8_t bFest = 0;
    std::uint8_t bGezogen = 0;
    int lMausEreignis = 0;
    unsigned char lRandFarbe = 0, lFuellFarbe = 0;
    unsigned char lRandFarbeUeber = 0, lFuellFarbeUeber = 0;
    unsigned char lRandFarbeNormal = 0, lFuellFarbeNormal = 0;
    int lMusterAbstand = 0;
    int lMusterArt = 0;
    int lZeichenHoehe = 9;
    int lZeichenBreite = 7;
    int lZeichenSchritt = 8;
    int lMausDX = 0, lMausDY = 0, lMausRad = 0;
    CXPunkt pkFenster;
    CXPunkt pkObenLinks;
    CXPunkt pkUntenRechts;
    CXPunkt pkInnenObenLinks;
    CXPunkt pkInnenUntenRechts;
    double dBreite = 0.0, dHoehe = 0.0;
    double dRand = 0.0;
    double dInnenBreite = 0.0, dInnenHoehe = 0.0;

private:
    void Verschiebe(const int& dx, const int& dy);
};
