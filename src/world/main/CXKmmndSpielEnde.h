#pragma once
// World command: ends the program with the world step that runs it.

#include "world/commands/CXwKmmnd.h"

#include <cstdint>

class CXKmmndSpielEnde : public CXwKmmnd
{
public:
    CXKmmndSpielEnde();
    ~CXKmmndSpielEnde() override;

    // Tag, kind 1000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusWelt(CXYphorinWelt* pWelt) override;
};
