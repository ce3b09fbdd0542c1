#pragma once
// The overview window: a small map of a play area in the lower left corner of
// the screen. It is a field of its own (screen rectangle, view and scale)
// that shows the whole area's field shifted so that the area's current view
// sits in its middle, with the view as a rectangle, every body and ship as a
// coloured point, optionally the player's ship as an arrow, and two scale
// legends.

#include "world/field/CXYphorinFeld.h"

#include <cstdint>

class CXYphorinArea;

class CXUbsFenster : public CXYphorinFeld
{
public:
    CXUbsFenster();
    // Through the field constructor; then Init.
    CXUbsFenster(CXYphorinWelt* pWelt, const std::uint8_t& bZeigen, const double& dMassstab, const CXPunkt& pkOrg,
                 const CXPunkt& pkGroesse, const CXPunkt& pkBildOrg, const CXPunkt& pkBildGroesse);
    ~CXUbsFenster() override;

    // Record: the field's record, int32 lUebersichtWert, then the six bytes
    // bSichtbar to bZeigeSpielerMbl.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void Init() override;

    // Strictly inside the window's screen rectangle, and only while visible.
    bool EnthaeltPunkt(const CXPkt& pk) const;
    // The window's picture into the display list of the area's world.
    void Zeichne();

    // The area shown; not owned, not stored.
    CXYphorinArea* pArea = nullptr;
    std::int32_t lUebersichtWert = 0;
    std::uint8_t bSichtbar = 1;
    std::uint8_t bZeigeKoerper = 1;
    std::uint8_t bZeigeMbl = 1;
    std::uint8_t bUebersichtOptionFenster = 1;
    std::uint8_t bZeigeObjekte = 1;
    std::uint8_t bZeigeSpielerMbl = 0;

private:
    // Field point to the window's screen, shifted by the centring offset.
    CXPunkt Bild(const CXPkt& pk, const CXPunkt& d) const;
};
