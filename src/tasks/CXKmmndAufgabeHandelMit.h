#pragma once
// Area command: gives a ship the trade loop: trade with the partner (at most
// 300 per service), wait, and from the start.

#include "foundation/CXString.h"
#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndAufgabeHandelMit : public CXaKmmnd
{
public:
    static constexpr std::int32_t klArtCode = 3009;
    // The most one service hands over.
    static constexpr int klMenge = 300;

    CXKmmndAufgabeHandelMit();
    ~CXKmmndAufgabeHandelMit() override;

    // Tag, kind 3009, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    // A ship id of 0 or a ship that is not there changes nothing.
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lId = 0;
    CXString sPartner;
    std::int32_t lWarenCode = 0;
    std::int32_t lWarten = 0;
};
