#pragma once
// Area command: a gravitational body leaves the play area: its markings
// go off and it is marked destroyed.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndExodusGrv : public CXaKmmnd
{
public:
    CXKmmndExodusGrv();
    ~CXKmmndExodusGrv() override;

    // Tag, kind 4010, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
};
