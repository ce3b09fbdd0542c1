#pragma once
// The OK button of a level dialog: a click finishes the dialog. It is drawn
// pressed while the dialog's "OKBUTTON" variable is not "TRUE".

#include "ui/CXDialog.h"

class CXDialogOk : public CXDialog
{
public:
    CXDialogOk();
    ~CXDialogOk() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeBreite(const double& d) override { dBreite = d; }
    bool ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPosition, const double& dBreite) override;
    void Initialisiere() override;

    CXPunkt pkOrt;
    double dBreite = 0.0, dHoehe = 0.0;
    std::int32_t lZeigerArtAlt = 0;
    std::int32_t lReserve1 = 0, lReserve2 = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t lSchrift = 9;
};
