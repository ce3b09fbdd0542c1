/*
 * Keeps the list of bearings for one store and toggles, removes, finds, measures and draws them.
 * The list owns its CXPeilMess objects: SchaltePeilung creates them, and EntfernePeilung,
 * LoescheAlle and the destructor delete them. pRegister is the store every lookup, measurement and
 * panel goes through; without it the finding methods give empty results. A pair of ids counts as
 * one bearing in either order, so the same call adds or removes it. PeileNachbarn rebuilds the
 * whole list around one centre body from its nearest neighbours.
 */
#include "navigation/CXPeilMessung.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "navigation/CXPeilMess.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

CXPeilMessung::CXPeilMessung() { SetzeVorgaben(); }

// Clears the store link first, then deletes every owned bearing.
CXPeilMessung::~CXPeilMessung()
{
    pRegister = nullptr;
    LoescheAlle();
}

void CXPeilMessung::LoescheAlle()
{
    for (CXPeilMess* p : lstPeilungen)
        delete p;
    lstPeilungen.clear();
}

void CXPeilMessung::SetzeVorgaben()
{
    sKlassenName = "CXPeilMessung";
    pRegister = nullptr;
    // At most 6 bearings by default; Lies may replace the limit.
    lMaxPeilungen = 6;
    bPeilAnzeige = 0;
    bPeilDetails = 0;
}

void CXPeilMessung::Schreibe(CXBinOStream& ar)
{
    // Lies reads back in this same order: list, limit, then the two display bytes.
    SchreibeObjektListe(ar, lstPeilungen);
    ar.PutInt(lMaxPeilungen);
    ar.PutByte(bPeilAnzeige);
    ar.PutByte(bPeilDetails);
}

void CXPeilMessung::Lies(CXBinOStream& ar)
{
    LiesObjektListe(ar, lstPeilungen);
    ar.GetInt(lMaxPeilungen);
    ar.GetByte(bPeilAnzeige);
    ar.GetByte(bPeilDetails);
}

// Posts a ticker line through the store's area services; does nothing when any link is missing.
void CXPeilMessung::Melde(const char* sText) const
{
    const CXYphorinArea* pArea = pRegister != nullptr ? pRegister->pBesitzer : nullptr;
    CXAreaDienste* d = pArea != nullptr ? pArea->GibDienste() : nullptr;
    if (CXInfo* pInfo = d != nullptr ? d->GibInfo() : nullptr)
        pInfo->Melde(CXString(sText));
}

// Toggles the bearing between two bodies: removes an existing pair in either order, or adds a new
// one; returns 1 then, and 0 at the limit or when removal finds nothing. The limit check runs
// before the pair search.
std::uint8_t CXPeilMessung::SchaltePeilung(const std::int32_t& lVon, const std::int32_t& lArtVon,
                                           const std::int32_t& lNach, const std::int32_t& lArtNach)
{
    if (static_cast<std::int32_t>(lstPeilungen.size()) >= lMaxPeilungen)
    {
        Melde("OT: Maximale Anzahl Peilungen erreicht.");
        return 0;
    }
    const bool vorhanden =
        std::any_of(lstPeilungen.begin(), lstPeilungen.end(),
                    [&](const CXPeilMess* p) {
                        return (p->lIdVon == lVon && p->lIdNach == lNach) || (p->lIdVon == lNach && p->lIdNach == lVon);
                    });
    if (vorhanden)
    {
        Melde("OT: PeilMessung gelöscht.");
        return EntfernePeilung(lVon, lNach) ? 1 : 0;
    }
    lstPeilungen.push_back(new CXPeilMess(lVon, lArtVon, lNach, lArtNach));
    // One world step even while paused, so the new bearing is measured and
    // shown.
    const CXYphorinArea* pArea = pRegister != nullptr ? pRegister->pBesitzer : nullptr;
    if (CXAreaDienste* d = pArea != nullptr ? pArea->GibDienste() : nullptr)
        d->FordereEinzelSchritt();
    return 1;
}

bool CXPeilMessung::EntfernePeilung(const std::int32_t& lVon, const std::int32_t& lNach)
{
    for (auto it = lstPeilungen.begin(); it != lstPeilungen.end(); ++it)
    {
        const CXPeilMess* p = *it;
        if ((p->lIdVon == lVon && p->lIdNach == lNach) || (p->lIdVon == lNach && p->lIdNach == lVon))
        {
            delete p;
            lstPeilungen.erase(it);
            return true;
        }
    }
    return false;
}

// Looks up by kind, 1 in the gravitation store and 2 among ships, any other kind giving null; when
// lTyp is 0 or more the body must have that type.
CXMobile* CXPeilMessung::FindeKoerper(const std::int32_t& lId, const std::int32_t& lArt, const std::int32_t& lTyp) const
{
    if (pRegister == nullptr)
        return nullptr;
    CXMobile* p = nullptr;
    if (lArt == 1)
        p = pRegister->FindeGrvNachId(static_cast<std::uint32_t>(lId));
    else if (lArt == 2)
        p = pRegister->FindeMblNachId(static_cast<std::uint32_t>(lId));
    if (p == nullptr)
        return nullptr;
    return lTyp <= -1 || p->Typ() == lTyp ? p : nullptr;
}

// Replaces all bearings with ones from a centre body to its nearest neighbours and returns true
// when at least one was made. The centre is the Z mark, else the category's mark, else with
// bAutomatisch a holder chosen by SchalteEMark.
bool CXPeilMessung::PeileNachbarn(const std::int32_t& lArt, const std::int32_t& lTyp, const std::uint8_t& bAutomatisch)
{
    if (pRegister == nullptr)
        return false;
    LoescheAlle();
    int platz = -1;
    // lTyp 0 uses the asteroid slot, 1 the planet slot, 2 and 3 the gravitator slot; ships use the
    // ship slot; anything else fails.
    if (lArt == 1 && lTyp >= 0 && lTyp <= 3)
        platz = lTyp == 0   ? CXYphorinAreaObj::klMarkeAsteroid
                : lTyp == 1 ? CXYphorinAreaObj::klMarkePlanet
                            : CXYphorinAreaObj::klMarkeGravitator;
    else if (lArt == 2)
        platz = CXYphorinAreaObj::klMarkeMbl;
    else
        return false;
    std::int32_t zentrumId = static_cast<std::int32_t>(pRegister->aMarkCache[CXYphorinAreaObj::klMarkeZ].ulId);
    if (zentrumId == 0)
        zentrumId = static_cast<std::int32_t>(pRegister->aMarkCache[platz].ulId);
    // On demand the category's E-mark toggle chooses a holder (asteroids,
    // planets and gravitators; ships with type 2).
    const bool bWaehlbar = (lArt == 1 && lTyp >= 0 && lTyp <= 2) || (lArt == 2 && lTyp == 2);
    if (zentrumId == 0 && bAutomatisch != 0 && bWaehlbar)
        if (const CXMobile* pGewaehlt = pRegister->SchalteEMark(lArt, lTyp))
            zentrumId = static_cast<std::int32_t>(pGewaehlt->Id());
    if (zentrumId == 0)
        return false;
    const CXMobile* pZentrum = FindeKoerper(zentrumId, lArt, lTyp);
    if (pZentrum == nullptr || pZentrum->pNaheObjekte == nullptr)
        return false;
    const CXNaheObjekte* N = pZentrum->pNaheObjekte;
    bool gemacht = false;
    // A bearing to the neighbour in the slot when it exists; true when made.
    auto peile = [&](CXNaheObjekte::Platz p)
    {
        const std::int32_t id = N->GibId(p);
        // Only the Mobil slot holds ships; every other slot is looked up in the gravitation store.
        const std::int32_t art = p == CXNaheObjekte::Mobil ? 2 : 1;
        if (id == 0 || FindeKoerper(id, art, -1) == nullptr)
            return false;
        SchaltePeilung(zentrumId, lArt, id, art);
        gemacht = true;
        return true;
    };
    // Ships bear on every slot; asteroids and planets take the other kind only when the first is
    // missing. Otherwise: planet, then asteroid when its slot is set, and the gravitator only when
    // neither gave a bearing, e.g. a set asteroid slot whose body is gone counts as not found even
    // after a planet bearing.
    if (lArt == 2)
    {
        peile(CXNaheObjekte::Gravitator);
        peile(CXNaheObjekte::Planet);
        peile(CXNaheObjekte::Asteroid);
        peile(CXNaheObjekte::Mobil);
    }
    else if (lTyp == 0)
    {
        peile(CXNaheObjekte::Gravitator);
        if (!peile(CXNaheObjekte::Planet))
            peile(CXNaheObjekte::Asteroid);
    }
    else if (lTyp == 1)
    {
        peile(CXNaheObjekte::Gravitator);
        if (!peile(CXNaheObjekte::Asteroid))
            peile(CXNaheObjekte::Planet);
    }
    else
    {
        const bool planet = peile(CXNaheObjekte::Planet);
        const bool gefunden = N->GibId(CXNaheObjekte::Asteroid) != 0 ? peile(CXNaheObjekte::Asteroid) : planet;
        if (!gefunden)
            peile(CXNaheObjekte::Gravitator);
    }
    return gemacht;
}

// Appends the other end of every bearing touching lId whose two bodies exist with a mark and a geo
// sprite, skipping ids already present, and returns the number added. Present means in the
// preview's attractor list when it has one, else in liste itself.
std::int32_t CXPeilMessung::SammleZiele(const std::int32_t& lId, std::list<std::int32_t>& liste,
                                        const CXFlgbahn* pVorschau)
{
    if (pRegister == nullptr)
        return 0;
    std::int32_t n = 0;
    auto finde = [this](std::int32_t id) { return pRegister->FindeObjektNachId(static_cast<std::uint32_t>(id)); };
    auto hatBeides = [](const CXMobile* p) { return p != nullptr && p->pMark != nullptr && p->pGeoSpr != nullptr; };
    const std::list<std::int32_t>& vorhanden =
        pVorschau != nullptr && pVorschau->pAnzieher != nullptr ? *pVorschau->pAnzieher : liste;
    for (const CXPeilMess* p : lstPeilungen)
    {
        if (!hatBeides(finde(p->lIdVon)) || !hatBeides(finde(p->lIdNach)))
            continue;
        std::int32_t anderer = 0;
        if (p->lIdVon == lId)
            anderer = p->lIdNach;
        else if (p->lIdNach == lId)
            anderer = p->lIdVon;
        else
            continue;
        if (std::find(vorhanden.begin(), vorhanden.end(), anderer) != vorhanden.end())
            continue;
        liste.push_back(anderer);
        ++n;
    }
    return n;
}

// Recomputes each bearing against the store in list order; results are not checked here.
void CXPeilMessung::Berechne()
{
    for (CXPeilMess* p : lstPeilungen)
        p->Berechne(pRegister);
}

// Numbers panels across the pass and shares one window position, (-1, -1) putting the first window
// top right. After each bearing, later bearings with the same origin follow with the next number
// and a wider ring.
void CXPeilMessung::ZeichneTafeln()
{
    CXPunkt pkTafel(-1.0, -1.0);
    int nummer = 0;
    const bool mehrere = lstPeilungen.size() > 1;
    for (auto it = lstPeilungen.begin(); it != lstPeilungen.end(); ++it)
    {
        ++nummer;
        int ring = 1;
        (*it)->ZeichneTafel(pRegister, pkTafel, nummer, ring, mehrere);
        for (auto jt = std::next(it); jt != lstPeilungen.end(); ++jt)
            if ((*jt)->lIdVon == (*it)->lIdVon)
            {
                ++nummer;
                ++ring;
                (*jt)->ZeichneTafel(pRegister, pkTafel, nummer, ring, mehrere);
            }
    }
}
