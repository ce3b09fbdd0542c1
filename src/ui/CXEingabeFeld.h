#pragma once
// The one-line text input: shows a text, takes the key typed in this frame
// while active, shows a flickering block cursor behind the text and, when
// asked, applies the key to a text that its caller keeps.

#include "foundation/CXString.h"
#include "ui/CXRahmen.h"

#include <cstdint>

// Drives the cursor's flicker: every active input drawn advances it by one.
extern std::uint32_t glCursorTakt;

class CXEingabeFeld : public CXRahmen
{
public:
    CXEingabeFeld(const CXPunkt& pkFenster, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bAktiv,
                  const CXPunkt& pkOben, const CXString& sText, const int& lMaxLaenge, const double& dBreite,
                  const double& dHoehe, CXBedienung* pBefehle, const std::uint8_t& bFest);
    ~CXEingabeFeld() override = default;

    void SetzeVorgaben();
    void UebernimmEingabe(const CXString& sText, const int& lMax, const double& dBreite, const double& dHoehe,
                          const std::uint8_t& bAktiv);
    void Zeichne();
    // The key typed in this frame (empty when inactive or nothing typed).
    CXString GibText() const { return sEingabe; }
    // Applies the key to the caller's text; 1 when the key was "^RETURN".
    std::uint8_t Bearbeite(CXString& sZiel, const int& lMax, const std::uint8_t& bNurWennUeber);

    CXBedienung* pBefehle = nullptr;
    int lMaxLaenge = 0;
    CXString sText;
    CXString sEingabe;
    double dFeldBreite = 0.0, dFeldHoehe = 0.0;
    std::uint8_t bAktiv = 0;
};
