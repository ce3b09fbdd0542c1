#pragma once
// What the dialog elements use of the world: the area services (display
// list, sounds, ticker, texts), the command table as the widgets see it, the
// pointer's visibility, the player's names and the computer identifier, the
// player profile's learning and answer flag, and the high-score service's
// name check. The world implements it; tests hand in their own.

#include "foundation/CXString.h"

class CXAreaDienste;
class CXBedienung;

class CXDialogWelt
{
public:
    virtual ~CXDialogWelt() = default;

    // The area services of the world; null without.
    virtual CXAreaDienste* GibDienste() = 0;
    // The player command table; null without.
    virtual CXBedienung* GibBedienung() = 0;
    // The world's cursor-visible flag, and making the cursor visible.
    virtual bool IstMausZeigerSichtbar() const = 0;
    virtual void ZeigeMausZeiger() = 0;
    virtual CXString GibSpielerName() const = 0;
    virtual CXString GibZweitName() const = 0;
    virtual CXString GibRechnerKennung() const = 0;
    // The player profile: a score for a skill category, the answer flag.
    virtual void LerneDazu(const int& lKategorie, const int& lWertung) = 0;
    virtual void SetzeAntwortFlag(const bool& bAn) = 0;
    // True when the high-score service reports the name as used by another
    // computer than the one with this identifier.
    virtual bool IstSpielerNameVergeben(const CXString& sName, const CXString& sKennung) = 0;

protected:
    CXDialogWelt() = default;
    CXDialogWelt(const CXDialogWelt&) = default;
    CXDialogWelt& operator=(const CXDialogWelt&) = default;
};
