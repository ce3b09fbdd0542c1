#pragma once
// Area command: a comet tail of a gravitational body.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndKometenSchweif : public CXaKmmnd
{
public:
    CXKmmndKometenSchweif();
    ~CXKmmndKometenSchweif() override;

    // Tag, kind 4006, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    double dIntensitaet = 0.0;
    double dRichtung = 0.0;
};
