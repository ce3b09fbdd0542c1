#pragma once
// Pairwise-interaction handler of a moving body. A body computes relativity
// only while it has one.
//
// For now: the owner link only; gravity, contact and impulses grow on top.

#include "foundation/CXObjekt.h"

class CXMobile;

class CXMobGravImp : public CXObjekt
{
public:
    CXMobGravImp();
    explicit CXMobGravImp(CXMobile* pBesitzerNeu);

    void SetzeVorgaben();

    CXMobile* pBesitzer = nullptr; // not owned, not archived
};
