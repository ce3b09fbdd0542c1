#pragma once
// Landing list of a gravitational body: the ids of the bodies (ships) that
// have landed on it, in landing order. The host makes it on the first landing
// and owns it; when the host leaves the store or merges, every landed body is
// released at once.

#include "foundation/CXObjekt.h"

#include <cstdint>
#include <list>

class CXAreaGrv;
class CXBinOStream;
class CXMobile;

class CXLandung : public CXObjekt
{
public:
    using Ids = std::list<std::int32_t>;

    // Class factory: no host, no list.
    CXLandung();
    CXLandung(const CXLandung&) = delete;
    CXLandung& operator=(const CXLandung&) = delete;
    // Deletes the entries and the list.
    ~CXLandung() override;

    // Class name, no list (a held one is freed), no host.
    void SetzeVorgaben();

    // Record: the number of ids, or -1 without a list, then one int32 per id.
    // The reader leaves the list out for a negative count and otherwise makes
    // a list (possibly empty) of the ids that follow, replacing a held one.
    // The host is not archived.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // Registers a landing: appends the body's id (again when it is there
    // already) and holds the body on the host: host id set, no self-turning,
    // heading 0, no motion of its own, own trail and predicted path off.
    // False, and nothing changes, without host or body.
    bool Lande(CXMobile* pMobil);
    // Takes the first entry with the id off the list (one take-off); the
    // host releases the body itself. False when the id is not listed.
    bool Starte(const std::uint32_t& ulId);
    // Every listed id that is a ship of the host's store gets host id 0; ids
    // of ships that are gone are dropped. The list is freed, the landing list
    // itself stays with its host. Nothing without host or list.
    void LasseAlleStarten();

    // Entries held, 0 without a list.
    int Anzahl() const { return pGelandet ? static_cast<int>(pGelandet->size()) : 0; }

    Ids* pGelandet = nullptr;
    // The host; not owned, not archived (the host sets it after reading
    // its own record).
    CXAreaGrv* pWirt = nullptr;

private:
    void LoescheListe();
};
