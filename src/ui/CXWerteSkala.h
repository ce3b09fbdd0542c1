#pragma once
// The value scale: a vertical bar from a minimum (bottom) to a maximum (top)
// with ticks, a lower and an upper mark, a marker at the value with the value
// as text, an optional caption and optional limit labels.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

class CXWerteSkala : public CXRahmen
{
public:
    CXWerteSkala(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
                 const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, const CXString& sSeite,
                 const CXString& sTitel, const double& dWert, const int& lNachkomma, const double& dMinimum,
                 const double& dMaximum, const std::uint8_t& bGrenzen, const double& dUntereMarke,
                 const double& dObereMarke, const std::uint8_t& bFest);
    ~CXWerteSkala() override = default;

    void Zuruecksetzen();
    void ZeichneSkala(const CXPunkt& pkOben, const double& dHoehe, const CXString& sSeite, const CXString& sTitel,
                      const double& dWert, const int& lNachkomma, const double& dMinimum, const double& dMaximum,
                      const std::uint8_t& bGrenzen, const double& dUntereMarke, const double& dObereMarke);
    void ZeichneWertMarke(const double& dWert);
    // Intervals between the ticks for a value: 2 to 10, always even.
    static int TeilStriche(const double& dWert);

    CXString sSeite;
    CXString sTitel;
    CXPunkt pkUnten, pkOben;
    double dSkalaBreite = 0.0, dSkalaHoehe = 0.0;
    double dLaenge = 0.0;
    double dWert = 0.0, dMinimum = 0.0, dMaximum = 0.0;
    double dUntereMarke = 0.0;
    double dObereMarke = 0.0;
    int lNachkomma = 0;
    std::uint8_t bGrenzen = 0;

private:
    // Height above the lower end for a value; 0 for an empty range.
    double Hoehe(const double& d) const;
    // A horizontal line centred on the bar at y.
    void Strich(const double& y, const double& dHalb, const unsigned char& ucFarbe);
};
