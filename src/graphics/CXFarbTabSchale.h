#pragma once
// Colour ramp base: an ordered run of palette entries that turns a value
// 0..100 into a palette index (100 gives the first entry, 0 the last).

#include "graphics/CXPxlDrw.h"

#include <cstdint>

class CXFarbTabSchale
{
public:
    // lAnzahl entries {0, (0, 0, 0, 255)}, then filled with the palette's
    // entries of the given indices.
    CXFarbTabSchale(int anzahl, const std::uint8_t* indizes, const CXPalettenEintrag* palette);
    CXFarbTabSchale(const CXFarbTabSchale&) = delete;
    CXFarbTabSchale& operator=(const CXFarbTabSchale&) = delete;
    virtual ~CXFarbTabSchale();

    // Single lookup: the index byte of the entry for the value (percent, or a
    // fraction 0..1 when bruchteil is set), capped at lGrenze.
    std::uint8_t FarbeBeiProzent(const double& wert, const bool& bruchteil);
    // Pair lookup: first colour from the ramp's first half, second from the
    // second half at the same offset.
    void FarbPaarBeiProzent(const double& wert, const bool& bruchteil, std::uint8_t& erste, std::uint8_t& zweite);

    std::int32_t lPosition = 0;
    std::int32_t lAnzahl = 0;
    std::int32_t lLetztePosition = 0;
    std::int32_t lGrenze = 0; // highest entry a single lookup returns
    CXPalettenEintrag* tabEintraege = nullptr;
};
