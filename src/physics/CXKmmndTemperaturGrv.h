#pragma once
// Area command: sets the temperature pair of a gravitational body.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndTemperaturGrv : public CXaKmmnd
{
public:
    CXKmmndTemperaturGrv();
    ~CXKmmndTemperaturGrv() override;

    // Tag, kind 4015, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    std::int32_t lWert1 = 0;
    std::int32_t lWert2 = 0;
};
