#pragma once
// Replaces the owner's guide line by one to its object and ends.

#include "tasks/ObjektAufgabe.h"

#include <cstdint>

class CXAfgb_LeitLinie : public ObjektAufgabe
{
public:
    static constexpr int klTyp = 68;

    CXAfgb_LeitLinie();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;

    std::int32_t lLinienOption = -1;
    std::int32_t lLinienDauer = -1;

protected:
    void SchreibeZusatz(CXBinOStream& ar) override;
    void LiesZusatz(CXBinOStream& ar) override;
};
