#pragma once
// Common base of the folder and record tree: a name, three integers and a
// flag.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXOrdnerOptionen : public CXObjekt
{
public:
    CXOrdnerOptionen();
    ~CXOrdnerOptionen() override = default;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXString sName;
    std::int32_t lOption1 = -1;
    std::int32_t lOption2 = -1;
    std::int32_t lOption3 = -1;
    std::uint8_t bOption = 0;
};
