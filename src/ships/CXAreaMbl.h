#pragma once
// Ship (kind 2, types 1001-1035).
//
// For now: identity, party, the player's-ship flag, the power plant and
// registration with the area's store. Definitions, parts, step and drawing
// grow on top of it.

#include "physics/CXMobile.h"

#include <cstdint>

class CXAreaMblKraftWerk;

class CXAreaMbl : public CXMobile
{
public:
    static constexpr int klTypRadar = 1019;
    static constexpr int klTypZielKreis = 1035;

    // Class factory: no area, kind 2, type name "AREAMOBIL".
    CXAreaMbl();
    // CXAreaMblInWelt: a ship of the area, registered with its store.
    CXAreaMbl(CXYphorinArea* area, const int& lParteiNeu, const CXString& sTypNameNeu);
    // Deletes its power plant.
    ~CXAreaMbl() override;

    // Record: the moving body's, then byte player's ship.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // The ship's power plant, else that of its compound owner (walking the
    // owners while they are ships); null when there is none.
    CXAreaMblKraftWerk* FindeKraftWerk() const;

    std::uint8_t bSpielerMbl = 0;
    CXAreaMblKraftWerk* pKraftWerk = nullptr;

protected:
    bool IstSpielerSchiff() const override { return bSpielerMbl != 0; }
};
