#pragma once
// Guide line from one body to another: a narrow band between the two rims,
// circles on both rims, a small circle on the band and the centre distance
// beside it. Lives a number of frames, or permanently; owned by its body.

#include "foundation/CXObjekt.h"

#include <cstdint>

class CXYphorinArea;

class CXLeitLinie : public CXObjekt
{
public:
    static constexpr int klAus = -1;
    static constexpr int klDauernd = -2;

    CXLeitLinie();
    ~CXLeitLinie() override;

    // Record: int32 ids, bytes colours, int32 line option and lifetime.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    // Counts the lifetime down and draws; 1 when both bodies were found and
    // apart.
    std::uint8_t Zeichne(CXYphorinArea* pFeld);

    std::int32_t lVonId = 0;
    std::int32_t lNachId = 0;
    std::uint8_t bLinienFarbe = 83;
    std::uint8_t bFuellFarbe = 83;
    std::int32_t lLinienArt = -1;
    std::int32_t lRestDauer = klAus;
};
