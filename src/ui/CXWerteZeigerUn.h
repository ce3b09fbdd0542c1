#pragma once
// The lower pointer gauge: the half dial lies below its centre, the minimum
// at the right, the maximum at the left, its rows under the dial.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

class CXWerteZeigerUn : public CXRahmen
{
public:
    CXWerteZeigerUn(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
                    const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, const CXString& sText,
                    const double& dWert, const int& lNachkomma, const double& dMinimum, const double& dMaximum,
                    const std::uint8_t& bGrenzen, const double& dUntereMarke, const double& dObereMarke,
                    const std::uint8_t& bFest);
    ~CXWerteZeigerUn() override = default;

    void Zuruecksetzen();
    void Zeichne(const CXPunkt& pkOben, const double& dBreite, const double& dHoehe, const CXString& sText,
                 const double& dWert, const int& lNachkomma, const double& dMinimum, const double& dMaximum,
                 const std::uint8_t& bGrenzen, const double& dUntereMarke, const double& dObereMarke);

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
