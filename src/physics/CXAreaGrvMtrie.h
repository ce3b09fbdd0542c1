#pragma once
// Matter part of a gravitational body: the ring radii and matter rings, the
// density after a contact, merging another body into the owner, swallowing
// a ship and shedding matter. It
// keeps no state beyond its owner; its record is empty.

#include "foundation/CXObjekt.h"

class CXAreaGrv;
class CXMobile;

class CXAreaGrvMtrie : public CXObjekt
{
public:
    CXAreaGrvMtrie();
    CXAreaGrvMtrie(const CXAreaGrvMtrie&) = delete;
    CXAreaGrvMtrie& operator=(const CXAreaGrvMtrie&) = delete;
    ~CXAreaGrvMtrie() override;

    // Inner and outer ring radius from the owner's density and radius (the
    // Roche distance scaled by the ring reference densities); without bZwang
    // nothing when the outer radius is set already.
    void BerechneRinge(const bool& bZwang);
    // Density drift after a contact; true when the change is large enough
    // for an impact effect.
    bool AktualisiereDichte();
    // Merges pAnderer with the owner: the heavier (or the mega-gravitator)
    // takes the other's mass and angular momentum, the other vanishes.
    void Verschmelze(CXAreaGrv* pAnderer);
    // The owner swallows a ship: its mass and spin go to the owner.
    void Schlucke(CXMobile* pSchiff);
    // Lays one or two rings of energy balls around a planet or gravitator
    // between its ring radii (capture and gravity switches on); bDrehsinn
    // is the balls' sense of revolution as the group spawner takes it.
    void ErzeugeMaterieRinge(const bool& bDrehsinn);
    // Sheds matter as an ejected body when the owner spins or moves faster
    // than the speed limit allows (dMenge 0: the part decides the amount).
    // True when matter was shed or the owner thinned out and dissolved.
    bool WirfMaterieAb(const double& dMenge);

    CXAreaGrv* pKoerper = nullptr; // not owned, not archived
};
