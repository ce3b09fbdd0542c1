#pragma once
// Trajectory preview of one body: forecasts its path for the next 24 steps
// under the pull of the bodies near it and writes the 25 points into the
// point list of the body's path graphics.

#include "foundation/CXObjekt.h"

#include <cstdint>
#include <list>

class CXBinOStream;
class CXMobile;
class CXYphorinAreaObj;

class CXFlgbahn : public CXObjekt
{
public:
    static constexpr int klSchritte = 24;
    // Ids up to this one name no body.
    static constexpr std::int32_t klKeinKoerper = 255;

    CXFlgbahn();
    CXFlgbahn(const CXFlgbahn&) = delete;
    CXFlgbahn& operator=(const CXFlgbahn&) = delete;
    ~CXFlgbahn() override;

    // Record: byte bAn, byte bKreuzung, int32 lKoerperArt, lMobId, lRestZeit,
    // int32 number of attractors, the ids.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void SetzeVorgaben();
    void LeereAnzieher();
    // Appends the neighbour-list ids (gravitator, planet, asteroid, ship
    // slot) of the previewed body that name a body.
    void SammleAnzieher(CXYphorinAreaObj* pObjekte);
    // Writes the forecast; true when one was written.
    bool Berechne(CXYphorinAreaObj* pObjekte);

    // Body lookup by kind: -1 gravitational bodies then ships, 1 gravitational
    // bodies only, 2 ships only, other kinds nothing. A type of -1 accepts
    // every type.
    static CXMobile* FindeKoerper(CXYphorinAreaObj* pObjekte, const std::int32_t& lId, const int& lArt,
                                  const int& lTyp);

    // Owned.
    std::list<std::int32_t>* pAnzieher = nullptr;
    std::uint8_t bAn = 1;
    std::uint8_t bKreuzung = 0;
    std::int32_t lMobId = 0;
    // Remaining frames; 0 = unlimited.
    std::int32_t lRestZeit = 0;
    std::int32_t lKoerperArt = -1;
};
