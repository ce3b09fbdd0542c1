#pragma once
// Sets the engine thrust of the owner (or the ship named sObjekt) from lCode
// and ends once the setting is in force; 0 stops the engine, 1003 leaves the
// thrust.

#include "tasks/CXAfgb.h"

#include <cstdint>

class CXAfgb_TreibWerk : public CXAfgb
{
public:
    static constexpr int klTyp = 33;

    CXAfgb_TreibWerk();

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Erledige() override { BeendeStandard(); }
    void Aktiviere() override { bAufgabeAktiv = 1; }
    void FuehreAus(CXMobile* pBesitzer) override;
    CXString GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const override;

    std::int32_t lCode = -1;
    std::int32_t lPromille = 0;
    std::int32_t lVorgabe = 500;
    CXString sObjekt;
};
