#pragma once
// World command: sets the pause and empties the display list.

#include "world/commands/CXwKmmnd.h"

#include <cstdint>

class CXKmmndSpielPause : public CXwKmmnd
{
public:
    CXKmmndSpielPause();
    ~CXKmmndSpielPause() override;

    // Tag, kind 1000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusWelt(CXYphorinWelt* pWelt) override;

    std::uint8_t bPause = 0;
};
