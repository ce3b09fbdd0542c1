#pragma once
// Area command: destroys a cannon ball (effect particles have no id entry
// and are not found).

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndExodusKug : public CXaKmmnd
{
public:
    CXKmmndExodusKug();
    ~CXKmmndExodusKug() override;

    // Tag, kind 5002, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
