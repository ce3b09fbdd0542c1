#pragma once
// The window element of a level dialog: draws the dialog's window each
// frame, keeps it where the player dragged it, and finishes the dialog on a
// click of the second mouse button.

#include "ui/CXDialog.h"

class CXDialogFenster : public CXDialog
{
public:
    CXDialogFenster();
    ~CXDialogFenster() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void SetzeBreite(const double& d) override { dBreite = d; }
    void SetzeHoehe(const double& d) override { dHoehe = d; }
    CXPunkt GibPosition() const override { return pkOrt; }
    double GibBreite() const override { return dBreite; }
    double GibHoehe() const override { return dHoehe; }
    double GibKopfHoehe() const override { return dKopfHoehe; }
    bool Bewerte(CXMapStringToString* pVariablen) override;
    void Initialisiere() override;

    CXPunkt pkOrt;
    CXString sTitel;
    double dBreite = 0.0;
    double dHoehe = 0.0;
    double dKopfHoehe = 0.0;
    std::int32_t lZustand = 0;
    std::int32_t lReserve = 0;
    std::int32_t lMusterAbstand = 0;
    std::int32_t lMusterArt = 0;
    std::uint8_t bSchliessFeld = 0;
    std::uint8_t bSofortZeichnen = 1;
    std::uint8_t bFest = 0;
    std::uint8_t bGezogen = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t bReserve = 1;
    std::uint8_t lSchrift = 13;
};
