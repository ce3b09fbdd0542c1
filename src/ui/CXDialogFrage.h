#pragma once
// The question element: a label and a text input; the typed text goes into
// the element's variable, and "^RETURN" finishes the dialog. A question for
// the player's name first checks the name with the high-score service.

#include "ui/CXDialog.h"

class CXDialogFrage : public CXDialog
{
public:
    // Names tried by the name check before it gives up.
    static constexpr int klMaxNamensVersuche = 100;

    CXDialogFrage();
    ~CXDialogFrage() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeBreite(const double& d) override { dBreite = d; }
    bool ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPosition, const double& dBreite) override;
    void Initialisiere() override;
    // True when the service reports the typed name as used by another computer.
    bool IstNameVergeben();

    CXPunkt pkOrt;
    CXString sFrage;
    CXString sName;
    CXString sAntwort;
    double dBreite = 0.0, dHoehe = 0.0;
    std::int32_t lMaxLaenge = 0;
    std::int32_t lZeigerArtAlt = 0;
    std::int32_t lReserve1 = 0, lReserve2 = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t lSchrift = 9;

private:
    void PruefeNamen(CXMapStringToString* pVariablen);
    void Warne() const;
};
