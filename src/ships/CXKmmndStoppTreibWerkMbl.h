#pragma once
// Area command: asks a ship's engine to stop. The ship is found by id and,
// when a name is stored, by that name instead.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXMobile;

class CXKmmndStoppTreibWerkMbl : public CXaKmmnd
{
public:
    CXKmmndStoppTreibWerkMbl();
    ~CXKmmndStoppTreibWerkMbl() override;

    // Tag, kind 3005, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    // The ship of the id (when not 0), replaced by the object the name finds
    // (when the name is not empty; a name that finds nothing leaves none).
    static CXMobile* FindeNachIdUndName(CXYphorinAreaObj* pObjekte, const std::int32_t& lId, const CXString& sName);

    std::int32_t lId = 0;
    CXString sName;
};
