/*
 * Declares the notice element. Schreibe and Lies handle its fields in the order listed, after the
 * inherited window position.
 */
#pragma once
// The notice element: a left-aligned text box.

#include "ui/CXDialog.h"

class CXDialogHinweis : public CXDialog
{
public:
    CXDialogHinweis();
    ~CXDialogHinweis() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeBreite(const double& d) override { dBreite = d; }
    bool ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPosition, const double& dBreite) override;
    void Initialisiere() override;

    CXPunkt pkOrt;
    CXString sText;
    // ZeigeElement overwrites dBreite whenever a positive width is offered.
    double dBreite = 0.0, dHoehe = 0.0;
    std::int32_t lReserve1 = 0, lReserve2 = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t lSchrift = 9;
};
