#pragma once
// The check-box element: a square box with its caption on the right; a click
// toggles the dialog variable that holds its value ("0" or "1").

#include "ui/CXDialog.h"

class CXDialogSchalter : public CXDialog
{
public:
    CXDialogSchalter();
    ~CXDialogSchalter() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeBreite(const double& d) override { dBreite = d; }
    bool ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPosition, const double& dBreite) override;
    void Initialisiere() override;

    CXPunkt pkOrt;
    CXString sText;
    CXString sName;
    CXString sWert;
    double dBreite = 0.0, dHoehe = 0.0;
    std::int32_t lZeigerArtAlt = 0;
    std::int32_t lReserve1 = 0, lReserve2 = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t lSchrift = 9;
};
