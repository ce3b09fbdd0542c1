#pragma once
// Control command: presses a player command as a deferred trigger (state 2);
// a locked command or a number outside 0 to 220 changes nothing.

#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndBefehl : public CXaKmmnd
{
public:
    CXKmmndBefehl();
    ~CXKmmndBefehl() override;

    // Tag, kind 1000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lNummer = -1;
};
