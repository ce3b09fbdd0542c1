#pragma once
// Moving body: the base of gravitational bodies, balls and ships.
//
// For now it carries only the compound links, the landing host, the party and
// the radar values that the object store reads; motion, relativity and the
// interaction parts grow on top of it.

#include "physics/CXMobGeo.h"

#include <cstdint>

class CXKoppelung;

class CXMobile : public CXMobGeo
{
public:
    CXMobile();
    CXMobile(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus);
    // Deletes an owned compound's records without touching its members.
    ~CXMobile() override;

    // Record: the body base's, then int32 party and int32 host id.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Not coupled, or the owner of its compound.
    bool IstSelbststaendig() const { return bGekoppelt == 0 || pKoppelHerr == this; }
    // Deletes the compound this body owns (its members are released first).
    void LoeseKoppelung();

    // The compound this body owns; only a compound's owner has one.
    CXKoppelung* pKoppelung = nullptr;
    // The owner of the compound this body belongs to; the owner points to
    // itself. Not owned.
    CXMobile* pKoppelHerr = nullptr;
    std::uint8_t bGekoppelt = 0;
    // Id of the body this one has landed on, 0 when free.
    std::int32_t lGelandetAufId = 0;
    std::int32_t lPartei = 0;
    // Current radar range (ships) and the radar factor it is scaled by.
    double dRadarReichweite = 0.0;
    double dRadarFaktor = 1.0;
    std::uint8_t bErfasst = 0;
};
