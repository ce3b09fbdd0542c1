/*
 * Keeps the ids of the bodies landed on a gravitational host, in order, and moves bodies on and
 * off it. Lande appends an id and holds the body on the host. Starte drops one entry, and
 * LasseAlleStarten clears the host id of each listed ship still in the store, then frees the list.
 * The list is made lazily, on the first landing or when reading, so a missing list and an empty
 * list are distinct states that the record keeps apart.
 */
#include "physics/CXLandung.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

CXLandung::CXLandung() { SetzeVorgaben(); }

CXLandung::~CXLandung() { LoescheListe(); }

void CXLandung::LoescheListe()
{
    delete pGelandet;
    pGelandet = nullptr;
}

void CXLandung::SetzeVorgaben()
{
    sKlassenName = "CXLandung";
    LoescheListe();
    pWirt = nullptr;
}

void CXLandung::Schreibe(CXBinOStream& ar)
{
    if (pGelandet == nullptr)
    {
        // -1 marks a missing list, so that reading does not turn it into an empty one.
        ar.PutInt(-1);
        return;
    }
    ar.PutInt(Anzahl());
    for (std::int32_t lId : *pGelandet)
        ar.PutInt(lId);
}

void CXLandung::Lies(CXBinOStream& ar)
{
    std::int32_t anzahl = 0;
    ar.GetInt(anzahl);
    LoescheListe();
    // A negative count, or one the stream's count check refuses for 4-byte entries, leaves no
    // list. The loop below stops once the stream fails, so the list may end up shorter than the
    // count.
    if (anzahl < 0 || !ar.CheckCount(anzahl, 4))
        return;
    pGelandet = new Ids();
    for (std::int32_t i = 0; i < anzahl && !ar.Failed(); ++i)
    {
        std::int32_t lId = 0;
        ar.GetInt(lId);
        pGelandet->push_back(lId);
    }
}

bool CXLandung::Lande(CXMobile* pMobil)
{
    if (pWirt == nullptr || pMobil == nullptr)
        return false;
    if (pGelandet == nullptr)
        pGelandet = new Ids();
    pGelandet->push_back(static_cast<std::int32_t>(pMobil->Id()));

    pMobil->lGelandetAufId = static_cast<std::int32_t>(pWirt->Id());
    pMobil->bAutoDreh = 0;
    pMobil->dRichtung = 0.0;
    pMobil->bBewegen = 0;
    pMobil->SchalteBahnSpurenAus();
    return true;
}

bool CXLandung::Starte(const std::uint32_t& ulId)
{
    if (pGelandet == nullptr)
        return false;
    // Only the first matching entry goes, so an id listed twice needs two take-offs.
    auto it = std::find(pGelandet->begin(), pGelandet->end(), static_cast<std::int32_t>(ulId));
    if (it == pGelandet->end())
        return false;
    pGelandet->erase(it);
    return true;
}

void CXLandung::LasseAlleStarten()
{
    if (pWirt == nullptr || pGelandet == nullptr)
        return;
    if (CXYphorinAreaObj* pObjekte = pWirt->GibObjekte())
    {
        for (std::int32_t lId : *pGelandet)
        {
            const auto ulId = static_cast<std::uint32_t>(lId);
            // Only ships are released. The ship is reached as a mover through
            // the lookup that tries the ship map first.
            if (pObjekte->FindeMblNachId(ulId) == nullptr)
                continue;
            if (auto* pMobil = static_cast<CXMobile*>(pObjekte->FindeZielNachId(ulId)))
                pMobil->lGelandetAufId = 0;
        }
    }
    // The list is freed whether or not each id was found, so ids of ships that are gone are
    // dropped here.
    LoescheListe();
}
