#pragma once
// Marks its object with its name label (property 122) and ends.

#include "tasks/ObjektAufgabe.h"

#include <cstdint>

class CXAfgb_MarkObjekt : public ObjektAufgabe
{
public:
    static constexpr int klTyp = 67;

    CXAfgb_MarkObjekt();

    void SetzeVorgaben();
    void FuehreAus(CXMobile* pBesitzer) override;

    std::int32_t lEigenschaft = -1;

protected:
    void SchreibeZusatz(CXBinOStream& ar) override;
    void LiesZusatz(CXBinOStream& ar) override;
};
