#pragma once
// Area command: sets whether a gravitational body is inside the Roche limit
// and counts or resets its Roche counter.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndInRocheGrenzeGrv : public CXaKmmnd
{
public:
    CXKmmndInRocheGrenzeGrv();
    ~CXKmmndInRocheGrenzeGrv() override;

    // Tag, kind 4019, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    std::uint8_t bInnen = 0;
    std::uint8_t bZaehlen = 0;
};
