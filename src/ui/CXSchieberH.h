#pragma once
// The slider: a horizontal or vertical bar whose filled part shows a value
// between a minimum and a maximum, with an optional label line and the limits
// written under it. A display only: it does not react to the mouse.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

class CXSchieberH : public CXRahmen
{
public:
    CXSchieberH(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bAktiv,
                const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, const CXString& sBeschriftung,
                const double& dBeschriftungsRaum, const double& dWert, const int& lNachkomma, const double& dMinimum,
                const double& dMaximum, const std::uint8_t& bFest);
    ~CXSchieberH() override = default;

    void SetzeVorgaben();
    void Lege(const std::uint8_t& bAktiv, const CXString& sBeschriftung, const double& dBeschriftungsRaum,
              const double& dWert, const int& lNachkomma, const double& dMinimum, const double& dMaximum);
    void Zeichne();
    // Length of the filled part along the bar.
    double GibFuellLaenge() const;

    CXString sBeschriftung;
    double dLaenge = 0.0;
    double dQuer = 0.0;
    double dBeschriftungsRaum = 0.0;
    double dBeschriftungsHoehe = 0.0;
    double dWerteHoehe = 0.0;
    double dBalkenDicke = 0.0;
    double dWert = 0.0, dMinimum = 0.0, dMaximum = 0.0;
    int lNachkommaStellen = 0;
    std::uint8_t bWaagrecht = 1;
    std::uint8_t bAktiv = 0;
};
