#pragma once
// An extract: a name, four integers and a flag, archived as an int32.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAuszug : public CXObjekt
{
public:
    CXAuszug() { sKlassenName = "CXAuszug"; }
    ~CXAuszug() override = default;

    void Schreibe(CXBinOStream& ar) override;
    // Any non-zero flag reads as 1.
    void Lies(CXBinOStream& ar) override;

    CXString sName;
    std::int32_t lAuszug1 = -1;
    std::int32_t lAuszug2 = -1;
    std::int32_t lAuszug3 = -1;
    std::int32_t lAuszug4 = -1;
    std::uint8_t bAuszug = 0;
};
