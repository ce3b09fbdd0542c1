#pragma once
// The upper pointer gauge: the half dial lies above its centre, the minimum
// at the left, the maximum at the right, its rows above the dial.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

class CXWerteZeigerOb : public CXRahmen
{
public:
    CXWerteZeigerOb(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
                    const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, const CXString& sText,
                    const double& dWert, const int& lNachkomma, const double& dMinimum, const double& dMaximum,
                    const std::uint8_t& bGrenzen, const double& dUntereMarke, const double& dObereMarke,
                    const std::uint8_t& bFest);
    ~CXWerteZeigerOb() override = default;

    void Zuruecksetzen();
    void Zeichne(const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, const CXString& sText,
                 const double& dWert, const int& lNachkomma, const double& dMinimum, const double& dMaximum,
                 const std::uint8_t& bGrenzen, const double& dUntereMarke, const double& dObereMarke);
    // The pointer, used by both forms.
    void ZeichneZeiger(const CXPunkt& pkMitte, const double& dWinkel, const double& dRadius);
    // Angle of a value on this form's dial.
    static double Winkel(const double& d, const double& dMinimum, const double& dMaximum);

    CXString sTitel;
    CXPunkt pkMitte;
    double dZeigerBreite = 0.0, dZeigerHoehe = 0.0;
    double dWert = 0.0, dMinimum = 0.0, dMaximum = 0.0;
    double dUntereMarke = 0.0, dObereMarke = 0.0;
    int lNachkomma = 0;
    std::uint8_t bGrenzen = 1;
};
