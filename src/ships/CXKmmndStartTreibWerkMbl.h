#pragma once
// Area command: starts a ship's engine with its last power setting. The
// ship is the one of the stored id, replaced by the object of the stored
// name when a name is given (a launched rocket is known only by its name).

#include "foundation/CXString.h"
#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXAreaMbl;

class CXKmmndStartTreibWerkMbl : public CXaKmmnd
{
public:
    CXKmmndStartTreibWerkMbl();
    ~CXKmmndStartTreibWerkMbl() override;

    // Tag, kind 3004, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    // The ship by id, then by name; null when the name finds nothing or
    // finds an object that is not a ship.
    static CXAreaMbl* FindeSchiff(const CXYphorinAreaObj* pObjekte, const std::int32_t& lId, const CXString& sName);

    std::int32_t lSchiffId = 0;
    CXString sSchiffName;
};
