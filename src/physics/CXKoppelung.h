#pragma once
// Compound of coupled bodies: an owner and its member records (the owner's
// own record first).
//
// For now only membership: starting a compound, adding members, dissolving
// it. Rigid carrying, centre of mass and the archive record grow on top.

#include "foundation/CXObjekt.h"
#include "physics/CXKoppl.h"

#include <cstdint>
#include <list>

class CXMobile;

class CXKoppelung : public CXObjekt
{
public:
    CXKoppelung();
    CXKoppelung(const CXKoppelung&) = delete;
    CXKoppelung& operator=(const CXKoppelung&) = delete;
    ~CXKoppelung() override;

    // Starts the compound with its owner as first member (null does nothing).
    void Beginne(CXMobile* pHerr);
    // Adds a member: coupled flag set, its owner pointer to the compound's
    // owner.
    void FuegeHinzu(CXMobile* pMitglied);
    // Clears each member's coupled flag and owner and deletes the records.
    void Aufloesen();
    // Blows the compound apart; for now the members are only released.
    void SprengeAuseinander();

    CXMobile* pBesitzer = nullptr;
    std::list<CXKoppl*>* pMitglieder = nullptr;
};
