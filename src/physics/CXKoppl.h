#pragma once
// Member record of a compound of coupled bodies: the member and its place
// relative to the compound's base point and base angle.

#include "foundation/CXObjekt.h"

#include <cstdint>

class CXBinOStream;
class CXMobile;

class CXKoppl : public CXObjekt
{
public:
    CXKoppl();
    explicit CXKoppl(CXMobile* pMobil);

    // Record: int32 member id, doubles distance, direction, angle.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Not owned, not archived; re-linked by id.
    CXMobile* pMobil = nullptr;
    double dAbstand = 0.0;
    double dRichtung = 0.0;
    double dWinkelRel = 0.0;
    std::int32_t lMitgliedId = 0;
};
