#pragma once
// Area command: sets a ship's condition (the same action as kind 3019).

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndZustandNeuMbl : public CXaKmmnd
{
public:
    CXKmmndZustandNeuMbl();
    ~CXKmmndZustandNeuMbl() override;

    // Tag, kind 3020, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    double dZustand = 0.0;
};
