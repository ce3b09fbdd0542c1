#pragma once
// Landing list of a gravitational body: the ids of the bodies standing on it,
// in landing order.

#include "foundation/CXObjekt.h"

#include <cstdint>
#include <list>

class CXAreaGrv;
class CXMobile;

class CXLandung : public CXObjekt
{
public:
    CXLandung();
    CXLandung(const CXLandung&) = delete;
    CXLandung& operator=(const CXLandung&) = delete;
    ~CXLandung() override;

    // Appends the body's id and sets its host id to the host's id. False
    // without host or body.
    bool Lande(CXMobile* pMobil);
    // Takes one id off the list (a single take-off).
    void Starte(const std::uint32_t& ulId);
    // Every landed ship of the host's store gets host id 0; the list is
    // freed (the landing list itself stays with its host).
    void LasseAlleStarten();

    std::list<std::int32_t>* pGelandet = nullptr;
    CXAreaGrv* pWirt = nullptr;
};
