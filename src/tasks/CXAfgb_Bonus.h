#pragma once
// Sets (lWert < 0: to -lWert) or raises the player's bonus counter and ends.

#include "tasks/ObjektAufgabe.h"

#include <cstdint>

class CXAfgb_Bonus : public ObjektAufgabe
{
public:
    static constexpr int klTyp = 69;

    CXAfgb_Bonus();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;

    std::int32_t lWert = -1;

protected:
    void SchreibeZusatz(CXBinOStream& ar) override;
    void LiesZusatz(CXBinOStream& ar) override;
};
