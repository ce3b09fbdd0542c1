#pragma once
// A window that draws value curves: one pixel column per value from the right
// edge leftwards, on a grid of vertical lines, with a legend line per curve.

#include "ui/CXFenster.h"

#include <list>

class CXDiagramm : public CXFenster
{
public:
    // The values stay the caller's; a null element ends the curve. Without
    // a value list nothing is laid out or drawn.
    CXDiagramm(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bSchliessFeld,
               const std::uint8_t& bZeichnen, const CXPunkt& pkOben, const CXString& sTitel, const double& dVollWert,
               const double& dKurvenHoehe, const CXString& sKurvenName, std::list<double*>* pWerte,
               const int& lWerteZahl, const unsigned char& lKurvenFarbe, const int& lPunktGroesse,
               const int& lMarkenAbstand, CXBedienung* pBefehle, const std::uint8_t& bFest);
    ~CXDiagramm() override = default;

    void SetzeVorgaben();
    void Lege(CXBedienung* pBefehle);
    void Zeichne();
    // A further curve on the diagram already built.
    void ZeichneKurve(const double& dVollWert, const CXString& sKurvenName, std::list<double*>* pWerte,
                      const unsigned char& lKurvenFarbe, const int& lPunktGroesse);
    void ZeichneWerte();
    void ZeichneLegende();

    std::list<double*>* pWerte = nullptr;
    CXString sKurvenName;
    CXPunkt pkLegende;
    double dVollWert = 0.0;
    double dKurvenHoehe = 0.0;
    double dDiagrammKopf = 0.0;
    int lWerteZahl = 0;
    int lPunktGroesse = 0;
    int lMarkenAbstand = 1;
    int lKurvenZahl = 0;
    unsigned char lKurvenFarbe = 0;

private:
    // The curve's pixels with its columns counted from x = dRechts.
    void ZeichnePunkte(const double& dRechts);
    bool IstMarke(const int& i) const { return i == 0 || i == lWerteZahl || i % lMarkenAbstand == 0; }
};
