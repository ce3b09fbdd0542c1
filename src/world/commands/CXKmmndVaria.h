#pragma once
// Control command: zooms the play area by a factor.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndVaria : public CXaKmmnd
{
public:
    CXKmmndVaria();
    ~CXKmmndVaria() override;

    // Tag, kind 1000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    double dZoom = 1.0;
};
