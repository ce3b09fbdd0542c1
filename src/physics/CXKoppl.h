#pragma once
// Member record of a compound of coupled bodies.

#include "foundation/CXObjekt.h"

#include <cstdint>

class CXMobile;

// One member record.
class CXKoppl : public CXObjekt
{
public:
    CXKoppl();
    explicit CXKoppl(CXMobile* pMobil);

    CXMobile* pMobil = nullptr;
    std::int32_t lMitgliedId = 0;
};
