#pragma once
// Area command: puts a gravitational body into contact.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndKollisionGrv : public CXaKmmnd
{
public:
    CXKmmndKollisionGrv();
    ~CXKmmndKollisionGrv() override;

    // Tag, kind 4014, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
