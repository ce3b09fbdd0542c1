#pragma once
// One drawn outline of a body: a point list in body coordinates (relative to
// the body's centre, unscaled) with its display-list placement. The body
// places it every step at its screen position, angle and scale, and draws
// the placed points every frame; hit tests ask for the outline in world
// coordinates.

#include "foundation/CXObjekt.h"
#include "foundation/CXPkt.h"

#include <cstdint>

class CXPkListe;
class CXYphorinArea;

class CXMobPkL : public CXObjekt
{
public:
    // Class factory: no lists, priority 127, level and sub-layer -1.
    CXMobPkL();
    // Takes ownership of pListe; the placed list starts as a copy of it.
    CXMobPkL(CXPkListe* pListe, const int& lPrio, const int& lEbeneNeu, const int& lLayerNeu,
             const std::uint8_t& cFarbeNeu, const std::uint8_t& cFarbe2Neu);
    CXMobPkL(const CXMobPkL&) = delete;
    CXMobPkL& operator=(const CXMobPkL&) = delete;
    ~CXMobPkL() override;

    // Record: the three lists as owned objects, int32 priority, level,
    // sub-layer, bytes colour-refresh flag, colour, colour 2.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Screen placement: the source scaled, turned and shifted to pk. False
    // without a source. Drops the world-space copy.
    bool Platziere(const CXPkt& pk, const double& dWinkel, const double& dMassstab);
    // The source turned about the origin and shifted to pk, not scaled; the
    // part keeps owning the list. Null without a source.
    CXPkListe* Transformiere(const CXPkt& pk, const double& dWinkel);
    // Draws the placed points: a single circle for a one-point source with
    // an unnamed point, else a poly-line. False without a source.
    bool Zeichne(CXYphorinArea* pArea, const CXPkt& pk, const double& dWinkel, const double& dMassstab);

    CXPkListe* pQuelle = nullptr;
    CXPkListe* pTransformiert = nullptr;
    CXPkListe* pPlatziert = nullptr;
    std::int32_t lPrioritaet = 127;
    std::uint8_t cFarbe = 1;
    std::uint8_t cFarbe2 = 2;
    std::int32_t lEbene = -1;
    std::int32_t lLayer = -1;
    std::uint8_t bFarbeNeu = 1;
};
