#pragma once
// Shared form of the area waits: while the owner is active, the class's
// condition on the objects of category lKategorie (1 gravitational bodies,
// 2 ships; type filter lTypFilter, -1 any) around the owner's contracted
// radius must hold for lStartZahl + 1 frames in a row; then the task ends
// and the level-success flag is ANDed with the task's success flag.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXPunkt;
class CXYphorinAreaObj;

class BereichWarteAufgabe : public CXAfgb
{
public:
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    const CXString* GibStatusText() const override { return &sStatus; }
    // "(sObjekt)".
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    CXString sObjekt;
    CXString sStatus;
    std::uint8_t bBedingung = 0;
    std::int32_t lKategorie = -1;
    std::int32_t lTypFilter = -1;
    std::int32_t lStartZahl = 1;
    std::int32_t lRestZahl = 1;

protected:
    // The defaults every area wait shares, under its own class and short name.
    void SetzeBereichVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp);
    // Whether the condition holds this frame for the objects pObj (null when
    // the owner has no store) within or beyond r around pk.
    virtual bool GiltBedingung(CXMobile* pBesitzer, CXYphorinAreaObj* pObj, const double& r, const CXPunkt& pk) = 0;
};
