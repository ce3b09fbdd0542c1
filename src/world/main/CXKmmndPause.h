#pragma once
// Control command: toggles the pause of the world.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndPause : public CXaKmmnd
{
public:
    CXKmmndPause();
    ~CXKmmndPause() override;

    // Tag, kind 1000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;
};
