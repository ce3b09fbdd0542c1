#pragma once
// Deferred commands: a small persistent object that asks for one action once
// the world tick has reached its due tick. Area commands (CXaKmmnd) act on an
// object store, world commands (CXwKmmnd) on the world. Commands hold object
// ids, never pointers, and look their targets up when they run.

#include "foundation/CXObjekt.h"

#include <cstdint>

class CXBinOStream;
class CXYphorinAreaObj;
class CXYphorinWelt;

class CXKmmnd : public CXObjekt
{
public:
    // Tag "CXKmmnd", kind 1000, due at once.
    CXKmmnd();
    ~CXKmmnd() override;

    // Record: int32 kind code, int32 due tick; concrete classes append their
    // own fields after these.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // The action on an object store (area list) or on the world (world list).
    // The base does nothing.
    virtual void FuehreAusArea(CXYphorinAreaObj* pObjekte);
    virtual void FuehreAusWelt(CXYphorinWelt* pWelt);

    // Due when the due tick, compared as unsigned, is not above the tick.
    bool IstFaellig(std::uint32_t weltTakt) const { return static_cast<std::uint32_t>(lFaellig) <= weltTakt; }

    std::int32_t lArt = 1000;
    // World tick from which on the command may run; 0 means at once, and the
    // sweep sets it to 0 once the command ran (which marks it as done).
    std::int32_t lFaellig = 0;
};
