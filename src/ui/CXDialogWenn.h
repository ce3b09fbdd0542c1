#pragma once
// The condition element: compares a dialog variable with a text. All
// comparisons are of texts, not numbers.

#include "ui/CXDialog.h"

class CXDialogWenn : public CXDialog
{
public:
    CXDialogWenn();
    ~CXDialogWenn() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    bool IstBedingung() const override { return true; }
    // The condition's truth; false without variables.
    bool Bewerte(CXMapStringToString* pVariablen) override;
    void Initialisiere() override;

    CXString sName;
    CXString sOperator;
    CXString sWert;
};
