#pragma once
// Control command: copies the default markings to every body and ship.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndMarken : public CXaKmmnd
{
public:
    CXKmmndMarken();
    ~CXKmmndMarken() override;

    // Tag, kind 1000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;
};
