#pragma once
// Buoy: a body of kind 3 that stands still at a place for a limited time
// and shows a speech bubble with up to 25 text lines (types 100001 and
// 100003-100006) or a push marker with four vectors (type 100002). Buoys
// neither move nor take part in gravity or collisions.

#include "physics/CXMobGeo.h"

#include <cstdint>

class CXZeichnen;

class CXAreaBoj : public CXMobGeo
{
public:
    static constexpr int klZeilen = 25;
    static constexpr int klSprechblaseRund = 100001;
    static constexpr int klStoss = 100002;
    static constexpr int klSprechblaseGross = 100006;

    // Class factory: no area, kind 3, "BOJE", level 900, sub-layer 1000.
    CXAreaBoj();
    // CXAreaBojInWelt: a buoy of the area at the place, initialised and
    // registered with its store. A lifetime of 0 becomes 600 frames; a
    // negative one never runs out.
    CXAreaBoj(CXYphorinArea* area, const CXPunkt& pkOrt, const int& lTypNeu, const int& lLebensDauer);

    void SetzeVorgaben();
    // Record: the body's, the lifetimes, the push vectors (1, 3, 2, 4), the
    // two values, the line count, the 25 lines, the text size and metrics.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Moves the older buoys of the store to sub-layer 1001, sets the kind
    // of buoy by type and registers it.
    void Initialisiere();
    // Line i (0..24) becomes the text; other i change nothing.
    void SetzeTextZeile(const int& i, const CXString& sText);
    void SetzeTextMetrik();
    // Counts the lifetime down while the world runs; at 0 the buoy is
    // destroyed. Then the base step.
    virtual bool Schritt(const std::uint8_t& bPausiert);
    bool Zeichne(const std::uint8_t& bPausiert) override;

    double dBetrag1 = 0.0, dRichtung1 = 0.0;
    double dBetrag2 = 0.0, dRichtung2 = 0.0;
    double dBetrag3 = 0.0, dRichtung3 = 0.0;
    double dBetrag4 = 0.0, dRichtung4 = 0.0;
    std::int32_t lWert1 = 0;
    std::int32_t lWert2 = 0;
    std::int32_t lZeilen = 0;
    CXString sZeile[klZeilen];
    std::uint8_t cSchrift = 9;
    std::int32_t lEinheit = 7;
    std::int32_t lZeichenBreite = 8;
    std::int32_t lZeilenAbstand = 14;
    std::int32_t lRand = 9;
    std::int32_t lLebensdauer = 0;
    std::int32_t lLebensdauerStart = 0;

private:
    bool ZeichneStoss(CXZeichnen* pZ);
    bool ZeichneSprechblase(CXZeichnen* pZ);
};
