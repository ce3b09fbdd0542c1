#pragma once
// Area command: gives a ship an empty task program when it has none. The
// target name and the four values are kept in the record only.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXKmmndAufgabeMachJagdAuf : public CXaKmmnd
{
public:
    CXKmmndAufgabeMachJagdAuf();
    ~CXKmmndAufgabeMachJagdAuf() override;

    // Tag, kind 3010, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    CXString sZiel;
    std::int32_t lWert1 = 0;
    std::int32_t lWert2 = 0;
    std::int32_t lWert3 = 0;
    std::int32_t lWert4 = 0;
};
