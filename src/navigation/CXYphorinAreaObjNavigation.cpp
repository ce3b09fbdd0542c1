// The object store's navigation operations: E-mark and Z-mark records,
// properties handed to every marked body, circle searches, speeds by
// category, the path-proximity test and the get-or-create, toggle and delete
// operations of the bearing list and the trajectory-preview manager.

#include "foundation/CXInfo.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXDxf.h"
#include "navigation/CXGravFeld.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpGeoSys.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// Marks, searches and per-category updates over the gravitational bodies (lstGrv) and ships
// (lstMbl) share one mark cache, aMarkCache, which holds a category slot for each E-mark and one
// slot for the Z-mark. A mark operation clears the flags in the body lists first, then picks a
// body, then writes both the body's CXMark flags and the cache entry. The Z-mark state is also
// mirrored into pMarks. Messages go through the owner's services to the info object and are
// dropped when any link in that chain is null. The bearing list, the trajectory-preview manager
// and the gravity map are each created lazily, owned through a single pointer, and freed by their
// delete operation.
void Melde(const CXYphorinAreaObj* pObj, const char* sText)
{
    CXAreaDienste* d = pObj->pBesitzer != nullptr ? pObj->pBesitzer->GibDienste() : nullptr;
    if (CXInfo* pInfo = d != nullptr ? d->GibInfo() : nullptr)
        pInfo->Melde(CXString(sText));
}

// One world step even while paused, so the new marks are shown.
void FordereEinzelSchritt(const CXYphorinAreaObj* pObj)
{
    if (CXAreaDienste* d = pObj->pBesitzer != nullptr ? pObj->pBesitzer->GibDienste() : nullptr)
        d->FordereEinzelSchritt();
}

// The mark-cache slot of a category, -1 for none.
int EMarkPlatz(const int& lArt, const int& lTyp)
{
    // Kind 1 maps types 0 and 1 to their own slots, and types 2 and 3 share the gravitator slot.
    // Kind 2 maps every type to the ship slot. Examples: (1,3) gives klMarkeGravitator, (2,7)
    // gives klMarkeMbl, and (1,5) or (0,0) give -1.
    if (lArt == 1)
        switch (lTyp)
        {
        case 0: return CXYphorinAreaObj::klMarkeAsteroid;
        case 1: return CXYphorinAreaObj::klMarkePlanet;
        case 2:
        case 3: return CXYphorinAreaObj::klMarkeGravitator;
        default: return -1;
        }
    return lArt == 2 ? CXYphorinAreaObj::klMarkeMbl : -1;
}

// Type match with the gravitator rule: type 2 also takes type 3.
bool PasstGrv(const CXMobile* p, const int& lTyp)
{
    // A negative lTyp matches every type.
    return lTyp < 0 || p->Typ() == lTyp || (lTyp == 2 && p->Typ() == 3);
}

} // namespace

CXMobile* CXYphorinAreaObj::GibEMarkObjekt(const int& lArt, const int& lTyp) const
{
    const int platz = EMarkPlatz(lArt, lTyp);
    // When the category has no slot, the cache is not read and the result is null.
    return platz < 0 ? nullptr : aMarkCache[platz].pObjekt;
}

std::int32_t CXYphorinAreaObj::GibEMarkId(const int& lArt, const int& lTyp) const
{
    const int platz = EMarkPlatz(lArt, lTyp);
    // The result is 0 when there is no slot or the cached pointer is null, even if an id is
    // stored. The unsigned id is narrowed to 32-bit signed.
    return platz < 0 || aMarkCache[platz].pObjekt == nullptr ? 0 : static_cast<std::int32_t>(aMarkCache[platz].ulId);
}

// Unlike GibEMarkId, the stored id is returned without checking the object pointer.
std::int32_t CXYphorinAreaObj::GibZMarkId() const { return static_cast<std::int32_t>(aMarkCache[klMarkeZ].ulId); }

namespace
{

// Every body of the kind (1 gravitational bodies, 2 ships) in list order.
template <class Tun>
void FuerAlle(CXYphorinAreaObj& o, const int& lArt, Tun tun)
{
    // Any kind other than 1 or 2 visits no body.
    if (lArt == 1)
        for (CXAreaGrv* p : o.lstGrv)
            tun(p);
    else if (lArt == 2)
        for (CXAreaMbl* p : o.lstMbl)
            tun(p);
}

// A body counts as shown only when both its display flag and its in-picture flag are set.
bool IstGezeigt(const CXMobile* p) { return p->bZeigen != 0 && p->bImBild2 != 0; }

// Type match: exact for ships, the gravitator rule for bodies.
bool PasstKategorie(const CXMobile* p, const int& lArt, const int& lTyp)
{
    // For ships every negative lTyp is a wildcard. PasstTyp below accepts only -1.
    return lArt == 1 ? PasstGrv(p, lTyp) : (lTyp < 0 || p->Typ() == lTyp);
}

const char* const kZMarkTexte[] = {"ZMark(Asteroid) %s gesetzt.", "ZMark(Planet) %s gesetzt.",
                                   "ZMark(Gravitator) %s gesetzt.", "ZMark(MegaGrav) %s gesetzt."};

} // namespace

// lModus 0 takes every living body, 1 takes shown bodies and 2 takes marked bodies; any other mode
// finds nothing. The type test is exact, so lTyp 2 does not reach type 3 here. Because the
// comparison is a strict greater-than, the first of equally heavy bodies in list order wins. The
// const_cast exists only because FuerAlle takes a non-const store.
CXMobile* CXYphorinAreaObj::FindeSchwerstes(const int& lArt, const int& lTyp, const int& lModus) const
{
    CXMobile* beste = nullptr;
    FuerAlle(const_cast<CXYphorinAreaObj&>(*this), lArt,
             [&](CXMobile* p)
             {
                 if (!p->IstLebendig() || (lTyp >= 0 && p->Typ() != lTyp))
                     return;
                 const bool nimmt = lModus == 0 || (lModus == 1 && IstGezeigt(p)) ||
                                    (lModus == 2 && p->pMark != nullptr && p->pMark->bMarkiert != 0);
                 if (nimmt && (beste == nullptr || p->dMasse > beste->dMasse))
                     beste = p;
             });
    return beste;
}

// The heaviest marked body is preferred. When no body is marked, the owner's marks are switched
// on, and the heaviest shown body is picked and marked. The result is null when no body is shown
// either.
CXMobile* CXYphorinAreaObj::WaehleSchwerstes(const int& lArt, const int& lTyp)
{
    if (CXMobile* p = FindeSchwerstes(lArt, lTyp, 2))
        return p;
    if (pBesitzer != nullptr)
        pBesitzer->SetzeMarkenAktiv(1);
    CXMobile* p = FindeSchwerstes(lArt, lTyp, 1);
    if (p != nullptr && p->pMark != nullptr)
        p->pMark->SetzeMarkiert(1, this);
    return p;
}

// E and Z flags are cleared only on living bodies that match the category. All four E-mark cache
// slots are reset whatever lArt and lTyp are, while the Z slot is left as it is.
void CXYphorinAreaObj::LoescheEMarks(const int& lArt, const int& lTyp)
{
    FuerAlle(*this, lArt,
             [&](CXMobile* p)
             {
                 if (!p->IstLebendig() || p->pMark == nullptr || !PasstKategorie(p, lArt, lTyp))
                     return;
                 p->pMark->bEMark = 0;
                 p->pMark->SetzeZMark(0);
             });
    for (int i : {klMarkeAsteroid, klMarkePlanet, klMarkeGravitator, klMarkeMbl})
        aMarkCache[i] = CXMarkCache{};
    if (pMarks != nullptr)
        pMarks->bEMark = 0;
}

namespace
{

// The category's body for a new mark: the player's ship's nearest neighbour
// of the category, else the heaviest marked (or shown) body.
CXMobile* WaehleMarke(CXYphorinAreaObj& o, const int& lArt, const int& lTyp)
{
    // lTyp -1 skips the neighbour lookup and goes straight to the heaviest body. For kind 1, type
    // 0 uses the asteroid slot, type 1 the planet slot and every other type the gravitator slot.
    // Kind 2 uses the ship slot.
    const CXAreaMbl* pSpieler = o.FindeSpielerMbl();
    if (lTyp != -1 && pSpieler != nullptr && pSpieler->pNaheObjekte != nullptr)
    {
        CXNaheObjekte::Platz platz = CXNaheObjekte::Mobil;
        if (lArt == 1)
            platz = lTyp == 0 ? CXNaheObjekte::Asteroid : lTyp == 1 ? CXNaheObjekte::Planet : CXNaheObjekte::Gravitator;
        const std::int32_t id = pSpieler->pNaheObjekte->GibId(platz);
        CXMobile* p = nullptr;
        // An id of 0 means the neighbour list has no entry. An id that no longer resolves to a
        // body also falls through to the heaviest choice.
        if (id != 0)
            p = lArt == 1 ? static_cast<CXMobile*>(o.FindeGrvNachId(static_cast<std::uint32_t>(id)))
                          : static_cast<CXMobile*>(o.FindeMblNachId(static_cast<std::uint32_t>(id)));
        if (p != nullptr)
            return p;
    }
    return o.WaehleSchwerstes(lArt, lTyp);
}

void GibEMark(CXYphorinAreaObj& o, CXMobile* p, const int& lArt, const int& lTyp)
{
    // If p is null or has no CXMark, nothing changes. When there is no slot (-1), the body's flag
    // is still set but the cache is left untouched.
    const int platz = EMarkPlatz(lArt, lTyp);
    if (p == nullptr || p->pMark == nullptr)
        return;
    p->pMark->bEMark = 1;
    if (platz >= 0)
        o.aMarkCache[platz] = CXMarkCache{p->Id(), p};
}

void GibZMark(CXYphorinAreaObj& o, CXMobile* p)
{
    // p must not be null. The Z cache slot is written even when the body has no CXMark.
    if (p->pMark != nullptr)
        p->pMark->SetzeZMark(1);
    o.aMarkCache[CXYphorinAreaObj::klMarkeZ] = CXMarkCache{p->Id(), p};
    if (o.pMarks != nullptr)
        o.pMarks->SetzeZMark(1);
}

} // namespace

// This is a toggle. If the category's cached holder still carries its E flag, the mark is cleared
// and null is returned. Otherwise a body is chosen anew. The Z-mark is cleared in both cases, and
// a single step is requested even when no body was found.
CXMobile* CXYphorinAreaObj::SchalteEMark(const int& lArt, const int& lTyp)
{
    const CXMobile* halter = GibEMarkObjekt(lArt, lTyp);
    const bool hatte = halter != nullptr && halter->pMark != nullptr && halter->pMark->bEMark != 0;
    LoescheZMark();
    LoescheEMarks(lArt, lTyp);
    if (hatte)
        return nullptr;
    CXMobile* p = WaehleMarke(*this, lArt, lTyp);
    GibEMark(*this, p, lArt, lTyp);
    FordereEinzelSchritt(this);
    return p;
}

// If the Z-mark already sits on the category's E-mark body, it is removed and null is returned.
// Otherwise any old Z-mark is cleared. With no E-mark body, the old Z pointer is returned after it
// has been cleared. The message text is picked by lTyp: lTyp 2 on a gravitational body yields
// "ZMark(Gravitator) …".
CXMobile* CXYphorinAreaObj::SchalteZMark(const int& lArt, const int& lTyp)
{
    CXMobile* E = GibEMarkObjekt(lArt, lTyp);
    CXMobile* Z = aMarkCache[klMarkeZ].pObjekt;
    if (Z != nullptr && Z == E)
    {
        LoescheZMark();
        return nullptr;
    }
    if (Z != nullptr)
        LoescheZMark();
    if (E == nullptr)
        return Z;
    GibZMark(*this, E);
    CXString t;
    if (E->lArt == CXMobGeo::klArtGrv)
        t.Format(lTyp >= 0 && lTyp <= 3 ? kZMarkTexte[lTyp] : "Ungültiger ZMark-GRAVO-Typus !", E->sName.GetBuffer());
    else if (E->lArt == CXMobGeo::klArtMbl)
        t.Format("ZMark(%s) gesetzt.", E->sName.GetBuffer());
    else
        t = "Ungültiger ZMark-AAMBL-Typ !";
    Melde(this, t.GetBuffer());
    return E;
}

// Whether this call switches off depends only on the current Z holder's flag, whatever its
// category. When it switches on, the chosen body gets both the E-mark and the Z-mark.
CXMobile* CXYphorinAreaObj::SetzeZMark(const int& lArt, const int& lTyp)
{
    const CXMobile* Z = aMarkCache[klMarkeZ].pObjekt;
    const bool hatte = Z != nullptr && Z->pMark != nullptr && Z->pMark->bZMark != 0;
    LoescheEMarks(lArt, lTyp);
    LoescheZMark();
    if (hatte)
        return nullptr;
    CXMobile* p = WaehleMarke(*this, lArt, lTyp);
    if (p != nullptr)
    {
        GibEMark(*this, p, lArt, lTyp);
        GibZMark(*this, p);
    }
    FordereEinzelSchritt(this);
    return p;
}

// The cache slot, the mirror in pMarks and the Z flag of every living body are all cleared,
// whatever their category.
void CXYphorinAreaObj::LoescheZMark()
{
    aMarkCache[klMarkeZ] = CXMarkCache{};
    if (pMarks != nullptr)
        pMarks->SetzeZMark(0);
    for (CXAreaGrv* p : lstGrv)
        if (p->IstLebendig() && p->pMark != nullptr)
            p->pMark->SetzeZMark(0);
    for (CXAreaMbl* p : lstMbl)
        if (p->IstLebendig() && p->pMark != nullptr)
            p->pMark->SetzeZMark(0);
}

// Only marked bodies are touched. Gravitational bodies come first, then ships.
void CXYphorinAreaObj::SetzeMarkEigenschaftAlle(const int& lCode, const int& lWert, const std::uint8_t&)
{
    for (CXAreaGrv* p : lstGrv)
        if (p->pMark != nullptr && p->pMark->bMarkiert != 0)
            p->pMark->SetzeEigenschaft(lCode, lWert);
    for (CXAreaMbl* p : lstMbl)
        if (p->pMark != nullptr && p->pMark->bMarkiert != 0)
            p->pMark->SetzeEigenschaft(lCode, lWert);
}

namespace
{

// First body of the category for which the test holds, or null.
template <class Test>
CXMobile* SucheKreis(CXYphorinAreaObj& o, const int& lArt, const int& lTyp, const bool& bInnen, Test test)
{
    // Kind -1 searches ships before gravitational bodies, so a matching ship is always returned
    // ahead of any body. Ships of type 1035 are skipped only in the inside search over all kinds.
    if (lArt == -1 || lArt == 2)
        for (CXAreaMbl* p : o.lstMbl)
        {
            // Ships in a jump are out of the area until they arrive.
            if (!p->IstLebendig() || p->IstImHyperRaum() || (bInnen && lArt == -1 && p->Typ() == 1035))
                continue;
            // The ship type filter applies only to kind 2. Kind -1 takes every type.
            if (lArt == 2 && lTyp >= 0 && p->Typ() != lTyp)
                continue;
            if (test(p))
                return p;
        }
    if (lArt == -1 || lArt == 1)
        for (CXAreaGrv* p : o.lstGrv)
        {
            if (!p->IstLebendig() || (lArt == 1 && !PasstGrv(p, lTyp)))
                continue;
            if (test(p))
                return p;
        }
    return nullptr;
}

} // namespace

// The circle test is inclusive: with radius 10, a body exactly 10 away is found. The first hit's
// id is stored through MerkeGefunden.
bool CXYphorinAreaObj::FindeObjektInnerhalb(const int& lArt, const int& lTyp, const double& dRadius, const CXPunkt& pk)
{
    if (lArt != -1 && lArt != 1 && lArt != 2)
        return false;
    CXMobile* p =
        SucheKreis(*this, lArt, lTyp, true, [&](const CXMobile* k) { return dRadius >= pk.Abstand(k->Ort()); });
    if (p == nullptr)
        return false;
    MerkeGefunden(klGefundenInnen, p->Id());
    return true;
}

// The test is inclusive here too, so with radius 10 a body at distance 10 counts as outside.
bool CXYphorinAreaObj::FindeObjektAusserhalb(const int& lArt, const int& lTyp, const double& dRadius, const CXPunkt& pk)
{
    if (lArt != -1 && lArt != 1 && lArt != 2)
        return false;
    CXMobile* p =
        SucheKreis(*this, lArt, lTyp, false, [&](const CXMobile* k) { return pk.Abstand(k->Ort()) >= dRadius; });
    if (p == nullptr)
        return false;
    MerkeGefunden(klGefundenInnen, p->Id());
    return true;
}

bool CXYphorinAreaObj::SetzeGeschwindigkeitTyp(const int& lKategorie, const double& dTempo)
{
    // Categories 0, 1 and 2 select gravitational bodies of that exact type, and 4 selects ships.
    // Category 3 and values outside 0..4 are rejected before anything is changed.
    if (lKategorie < 0 || lKategorie == 3 || lKategorie > 4)
        return false;
    bool geaendert = false;
    auto setze = [&](CXMobile* p)
    {
        p->SetzeBetrag(dTempo);
        // A negative speed also turns the direction by π. For example, dTempo -3 passes -3 to
        // SetzeBetrag and adds π to the heading.
        if (dTempo < 0.0)
            p->SetzeRichtung(p->Richtung() + gdPi);
        // A body brought to a stop shows an explosion on its next step.
        if (std::fabs(dTempo) < 1e-6)
            p->bEinschlagKlang = 1;
        geaendert = true;
    };
    if (lKategorie == 4)
    {
        // Ships in a jump keep their speed.
        for (CXAreaMbl* p : lstMbl)
            if (p->IstLebendig() && !p->IstImHyperRaum())
                setze(p);
    }
    else
        for (CXAreaGrv* p : lstGrv)
            if (p->IstLebendig() && p->Typ() == lKategorie)
                setze(p);
    // The result is false when no living body of the category exists.
    return geaendert;
}

std::uint8_t CXYphorinAreaObj::PruefeBahnNaehen(const int& lModus, const std::uint8_t& bFlagge)
{
    // grenze and modus are locals passed by address, and one copy of modus serves every pair.
    const int grenze = pMarks != nullptr ? pMarks->lBahnPunkte : 0;
    auto zeigt = [](const CXAreaGrv* p)
    {
        const CXMark* m = p->pMark;
        return p->pGeoSpr != nullptr && m != nullptr && m->bMarkiert != 0 && m->bSpur != 0 && m->bSpurArt2 != 0;
    };
    std::uint8_t ergebnis = 0;
    int modus = lModus;
    // Each unordered pair of track-showing bodies is tested once, because b starts after a. Three
    // such bodies give three calls, and each pair is checked by its first body's pGeoSpr. The
    // result is 1 if any call reports proximity.
    for (auto a = lstGrv.begin(); a != lstGrv.end(); ++a)
    {
        if (!zeigt(*a))
            continue;
        for (auto b = std::next(a); b != lstGrv.end(); ++b)
            if (zeigt(*b) && (*a)->pGeoSpr->PruefeBahnNaehe(&bFlagge, *a, *b, &modus, &grenze, pBesitzer))
                ergebnis = 1;
    }
    return ergebnis;
}

namespace
{

// The bodies of a category walk: kind 1 the gravitational bodies, kind 2 the
// ships, forwards (direction 1) or backwards (0); anything else is empty.
std::vector<CXMobile*> Folge(CXYphorinAreaObj& o, const int& lArt, const std::uint8_t& bRichtung)
{
    std::vector<CXMobile*> v;
    // A direction above 1 yields an empty walk.
    if (bRichtung > 1)
        return v;
    FuerAlle(o, lArt, [&](CXMobile* p) { v.push_back(p); });
    if (bRichtung == 0)
        std::reverse(v.begin(), v.end());
    return v;
}

bool PasstTyp(const CXMobile* p, const int& lArt, const int& lTyp)
{
    return lArt == 1 ? PasstGrv(p, lTyp) : (lTyp == -1 || p->Typ() == lTyp);
}

// A body is markable only when it is living, shown and IstErfasst holds.
bool Markierbar(const CXMobile* p) { return p->IstLebendig() && IstGezeigt(p) && p->IstErfasst(); }

// The caller must ensure pMark is not null.
void Entmarke(CXMobile* p)
{
    p->pMark->SetzeMarkiert(0, nullptr);
    p->pMark->bEMark = 0;
    p->pMark->SetzeZMark(0);
}

const char* const kEMarkTexte[] = {"EMark(Asteroid) %s gesetzt.", "EMark(Planet) %s gesetzt.",
                                   "EMark(Gravitator) %s gesetzt.", "EMark(MegaGrav) %s gesetzt."};

} // namespace

// Mode 2 sets or clears the marked flag of every markable body to bWert. Mode 1 marks the first
// unmarked markable body after a marked one. Mode 0 does the same but also unmarks every body it
// passes, which moves the mark. Example for mode 0 with A, B, C where B is marked: A and B are
// unmarked and C is marked and returned. If C were the marked one instead, all three end up
// unmarked and null is returned.
CXMobile* CXYphorinAreaObj::MarkiereNaechstes(const std::uint8_t& bRichtung, const int& lArt, const int& lTyp,
                                              const int& lModus, const std::uint8_t& bWert)
{
    // Without an owner, the marks count as already active.
    const std::uint8_t bMarkenVorher = pBesitzer != nullptr ? pBesitzer->SindMarkenAktiv() : 1;
    if (pBesitzer != nullptr)
        pBesitzer->bAuffrischen = 1;
    const std::vector<CXMobile*> folge = Folge(*this, lArt, bRichtung);
    CXMobile* pErgebnis = nullptr;
    bool bMarkierteVorbei = false;
    bool bGesehen = false;
    for (CXMobile* p : folge)
    {
        if (!p->IstLebendig() || p->pMark == nullptr || !PasstTyp(p, lArt, lTyp))
            continue;
        // A matching body that cannot be marked always loses its mark flags, in every mode.
        if (!Markierbar(p))
        {
            Entmarke(p);
            continue;
        }
        bGesehen = true;
        if (lModus == 2)
        {
            p->pMark->SetzeMarkiert(bWert, this);
            if (bWert == 0)
            {
                p->pMark->bEMark = 0;
                p->pMark->SetzeZMark(0);
            }
            continue;
        }
        if (bMarkierteVorbei && p->pMark->bMarkiert == 0)
        {
            p->pMark->SetzeMarkiert(1, this);
            pErgebnis = p;
            break;
        }
        if (p->pMark->bMarkiert != 0)
            bMarkierteVorbei = true;
        if (lModus == 0)
            Entmarke(p);
    }
    // The walk restarts at the start only when no marked body was passed. If the last marked body
    // had no markable body after it, nothing is marked.
    if ((lModus == 0 || lModus == 1) && bGesehen && pErgebnis == nullptr && !bMarkierteVorbei)
        for (CXMobile* p : folge)
            if (p->IstLebendig() && p->pMark != nullptr && PasstTyp(p, lArt, lTyp) && Markierbar(p))
            {
                p->pMark->SetzeMarkiert(1, this);
                pErgebnis = p;
                break;
            }
    // The owner's marks are switched on only when they were off before the call.
    if ((lModus == 2 || pErgebnis != nullptr) && bMarkenVorher == 0 && pBesitzer != nullptr)
        pBesitzer->SetzeMarkenAktiv(1);
    return pErgebnis;
}

// Needs an owner with services. If any living body of the category is marked, every markable one
// is unmarked; otherwise all are marked. Only a negative lTyp acts as a type wildcard here.
void CXYphorinAreaObj::SchalteMarkierungAlle(const int& lArt, const int& lTyp)
{
    if (pBesitzer == nullptr || pBesitzer->GibDienste() == nullptr)
        return;
    bool bEiner = false;
    FuerAlle(*this, lArt,
             [&](CXMobile* p)
             {
                 if (p->IstLebendig() && p->pMark != nullptr && p->pMark->bMarkiert != 0 &&
                     (lTyp < 0 || p->Typ() == lTyp))
                     bEiner = true;
             });
    if (bEiner)
    {
        MarkiereNaechstes(1, lArt, lTyp, 2, 0);
        return;
    }
    pBesitzer->SetzeMarkenAktiv(1);
    MarkiereNaechstes(1, lArt, lTyp, 2, 1);
}

// Walks forward over the marked bodies of the category and clears their E and Z flags. The next
// visible marked body after the visible E holder gets the E-mark. Example: with visible A (the E
// holder), B and C, the mark moves to B and C is not touched. If the holder is the last visible
// body, the E-mark is simply cleared and null is returned.
CXMobile* CXYphorinAreaObj::SetzeEMarkNaechstes(const int& lArt, const int& lTyp)
{
    CXMobile* pHalter = nullptr;
    CXMobile* pNeu = nullptr;
    bool bMarkierteGesehen = false;
    auto kandidat = [&](const CXMobile* p)
    { return p->IstLebendig() && p->pMark != nullptr && p->pMark->bMarkiert != 0 && PasstTyp(p, lArt, lTyp); };
    for (CXMobile* p : Folge(*this, lArt, 1))
    {
        if (!kandidat(p))
            continue;
        bMarkierteGesehen = true;
        const bool bSichtbar = IstGezeigt(p) && p->IstErfasst();
        if (bSichtbar && pHalter != nullptr)
        {
            pNeu = p;
            break;
        }
        if (bSichtbar && p->pMark->bEMark != 0)
            pHalter = p;
        p->pMark->bEMark = 0;
        p->pMark->SetzeZMark(0);
    }
    // With no marked body at all, WaehleSchwerstes marks the heaviest one, so the following walk
    // can find it.
    if (lArt == 1 && !bMarkierteGesehen)
        WaehleSchwerstes(lArt, lTyp);
    // When no visible holder was found, the first visible marked body takes the mark.
    if (pHalter == nullptr)
        for (CXMobile* p : Folge(*this, lArt, 1))
            if (kandidat(p) && IstGezeigt(p) && p->IstErfasst())
            {
                pNeu = p;
                break;
            }
    if (pNeu == nullptr)
        return nullptr;
    GibEMark(*this, pNeu, lArt, lTyp);
    CXString t;
    if (lArt == 1)
        t.Format(lTyp >= 0 && lTyp <= 3 ? kEMarkTexte[lTyp] : "Ungültiger EMark-GRAVO-Typus !",
                 pNeu->sName.GetBuffer());
    else if (lArt == 2)
        t.Format("EMark(%s) gesetzt.", pNeu->sName.GetBuffer());
    else
        t = "Ungültiger EMark-AAMBL-Typ !";
    Melde(this, t.GetBuffer());
    if (pBesitzer != nullptr && pBesitzer->SindMarkenAktiv() == 0)
        pBesitzer->SetzeMarkenAktiv(1);
    return pNeu;
}

void CXYphorinAreaObj::SetzeBahnbeobachtungenZurueck()
{
    for (CXAreaGrv* p : lstGrv)
    {
        p->bBahnBeobachtung = 0;
        // The geo-system reset runs only when the body's geo system really is a CXYpGeoSys.
        if (auto* s = p->pEigen != nullptr ? dynamic_cast<CXYpGeoSys*>(p->pEigen->pGeoSys) : nullptr)
            s->SetzeZurueck();
    }
}

// The preview manager is deleted and built anew on each call. The player's ship is the first ship
// with bSpielerMbl set. A body counts as pulling when G·m/d² exceeds dFluchtTempo[0]/10000.
// Example: G=1, m=400 and d=10 give 4, against 20000/10000=2, so the body is taken. Without a
// player ship nothing counts as pulling.
bool CXYphorinAreaObj::UeberwacheMarkierte()
{
    LoescheGrvFlugbahn();
    auto* f = static_cast<CXGrvFlugbahn*>(ErzeugeGrvFlugbahn());
    const std::uint8_t bAnzeige = pMarks != nullptr ? pMarks->bSpurArt3 : 0;
    CXAreaMbl* pSpieler = nullptr;
    for (CXAreaMbl* p : lstMbl)
        if (p->bSpielerMbl != 0)
        {
            pSpieler = p;
            break;
        }
    const double G = pBesitzer != nullptr ? pBesitzer->GravitationsKonstante() : 0.0;
    const double dReichweite = pSpieler != nullptr && pBesitzer != nullptr ? pBesitzer->dFluchtTempo[0] / 10000.0 : 0.0;
    auto zieht = [&](const CXMobile* p)
    {
        if (pSpieler == nullptr)
            return false;
        const double d2 = p->Ort().Abstand(pSpieler->Ort()) * p->Ort().Abstand(pSpieler->Ort());
        return d2 > 0.0 && G * p->dMasse / d2 > dReichweite;
    };
    // Bodies coupled to another and not independent are left out.
    auto nichtHerr = [](const CXMobile* p) { return p->bGekoppelt != 0 && !p->IstSelbststaendig(); };
    int n = 0;
    for (CXAreaGrv* p : lstGrv)
    {
        if (!p->IstLebendig() || nichtHerr(p))
            continue;
        const bool bMarkiert = p->pMark != nullptr && p->pMark->bMarkiert != 0;
        // Types 2 and above are always taken. Other bodies are taken when they pull, or when they
        // are shown and are either marked or of type 1.
        const bool bNimm = p->Typ() >= 2 || zieht(p) || (IstGezeigt(p) && (bMarkiert || p->Typ() >= 1));
        // Only additions that SchalteFlugbahn reports as accepted are counted.
        if (bNimm && f->SchalteFlugbahn(static_cast<std::int32_t>(p->Id()), 1, bAnzeige, 0, 0))
            ++n;
    }
    for (CXAreaMbl* p : lstMbl)
    {
        if (!p->IstLebendig() || nichtHerr(p) || p == pSpieler)
            continue;
        const bool bMarkiert = p->pMark != nullptr && p->pMark->bMarkiert != 0;
        if ((zieht(p) || (IstGezeigt(p) && p->Typ() != 1034 && bMarkiert)) &&
            f->SchalteFlugbahn(static_cast<std::int32_t>(p->Id()), 2, bAnzeige, 0, 0))
            ++n;
    }
    // If nothing was added, false is returned and the new empty manager stays.
    if (n == 0)
        return false;
    // The player's ship is added last, and only when other bodies were added. The display is
    // switched on only when a player ship is present.
    if (pSpieler != nullptr && !nichtHerr(pSpieler))
    {
        if (f->SchalteFlugbahn(static_cast<std::int32_t>(pSpieler->Id()), 2, bAnzeige, 0, 0))
            ++n;
        f->bAnzeige = 1;
    }
    CXString t;
    t.Format("OT: Gravitationflugbahnüberwachung: %d Objekte hinzugefügt!", n);
    Melde(this, t.GetBuffer());
    return true;
}

CXObjekt* CXYphorinAreaObj::ErzeugePeilMessung()
{
    // Repeated calls return the same object until LoeschePeilMessung frees it.
    if (pPeilMessung == nullptr)
    {
        auto* p = new CXPeilMessung();
        p->pRegister = this;
        pPeilMessung = p;
    }
    return pPeilMessung;
}

void CXYphorinAreaObj::SchaltePeilungMarken(const int& lArt, const int& lTyp, const std::uint8_t& bAutomatisch)
{
    auto* p = static_cast<CXPeilMessung*>(ErzeugePeilMessung());
    // When the display is already on, the call only switches it off and does not measure again.
    if (p->bPeilAnzeige != 0)
    {
        p->bPeilAnzeige = 0;
        return;
    }
    // The display is switched on only when PeileNachbarn reports success.
    if (p->PeileNachbarn(lArt, lTyp, bAutomatisch))
        p->bPeilAnzeige = 1;
    else
        Melde(this, "Peilung: Keine Marken gefunden.");
}

void CXYphorinAreaObj::SchaltePeilAnzeige()
{
    // Nothing happens when no bearing list has been created yet.
    if (auto* p = dynamic_cast<CXPeilMessung*>(pPeilMessung))
        p->bPeilAnzeige = p->bPeilAnzeige != 0 ? 0 : 1;
}

void CXYphorinAreaObj::LoeschePeilMessung()
{
    // Does nothing, and reports nothing, when no list exists.
    if (pPeilMessung == nullptr)
        return;
    delete pPeilMessung;
    pPeilMessung = nullptr;
    Melde(this, "OT: Alle Objekte in der PeilMessListe gelöscht!");
}

CXObjekt* CXYphorinAreaObj::ErzeugeGrvFlugbahn()
{
    // Created once, then shared until LoescheGrvFlugbahn deletes it.
    if (pFlugbahn == nullptr)
        pFlugbahn = new CXGrvFlugbahn(this);
    return pFlugbahn;
}

void CXYphorinAreaObj::SchalteGrvFlugbahnAnzeige()
{
    if (auto* p = dynamic_cast<CXGrvFlugbahn*>(pFlugbahn))
        p->bAnzeige = p->bAnzeige != 0 ? 0 : 1;
}

void CXYphorinAreaObj::LoescheGrvFlugbahn()
{
    if (pFlugbahn == nullptr)
        return;
    delete pFlugbahn;
    pFlugbahn = nullptr;
    Melde(this, "OT: Alle Objekte in der GravVorausListe gelöscht!");
}

CXObjekt* CXYphorinAreaObj::ErzeugeGravFeld()
{
    // On first creation the map is set up, shown as points and computed once, with its owner set
    // before that first computation.
    if (pGravFeld == nullptr)
    {
        auto* p = new CXGravFeld();
        p->Init();
        p->pBesitzer = this;
        p->bZeigePunkte = 1;
        pGravFeld = p;
        p->Berechne();
    }
    else if (auto* p = dynamic_cast<CXGravFeld*>(pGravFeld); p != nullptr && p->pBesitzer == nullptr)
        p->pBesitzer = this; // a map read from a record
    return pGravFeld;
}

void CXYphorinAreaObj::SchreibeKoerperDxf(CXDxf& writer, const double& dBezug, const double& dFeldMax)
{
    for (const CXAreaGrv* g : lstGrv)
    {
        if (g == nullptr || !g->IstLebendig())
            continue;
        CXString sLayer, sFarbe;
        switch (g->Typ())
        {
        // Each type gets its own layer and colour string, and unknown types fall to the default
        // pair.
        case 0: sLayer = "Yphorin_Asteroid", sFarbe = "4"; break;
        case 1: sLayer = "Yphorin_Planet", sFarbe = "42"; break;
        case 2: sLayer = "Yphorin_Gravitator", sFarbe = "2"; break;
        case 3: sLayer = "Yphorin_MegaGrav", sFarbe = "7"; break;
        default: sLayer = "Yphorin_Asterio", sFarbe = "3"; break;
        }
        const CXPunkt& o = g->Ort();
        CXPunkt P;
        // Y is mirrored about dBezug and Z is negated. With dBezug 1000, y 200 becomes 800.
        P.SetzeXYZ(o.dX, dBezug - o.dY, -o.dZ);
        writer.Kreis(sLayer, CXString(), sFarbe, g->Dichte(), P, g->Radius());
        // When a field size is given, a second circle is drawn on the layer name plus
        // "_Gravitation", lowered in Z by dFeldMax. The motion line after it then lands on that
        // layer at the lowered point.
        if (dFeldMax > 0.0)
        {
            sLayer += CXString("_Gravitation");
            sFarbe = "1";
            P.dZ -= dFeldMax;
            writer.Kreis(sLayer, CXString(), sFarbe, dFeldMax, P, g->Radius());
        }
        // The image of the position plus 25 frames of motion.
        CXPunkt E(P);
        E.dX += 25.0 * g->dGeschwindigkeit * CosExakt(g->dRichtung);
        // Y is subtracted because the drawing's Y axis is mirrored. Example: speed 2 at direction
        // 0 moves the end point 50 along X.
        E.dY -= 25.0 * g->dGeschwindigkeit * SinExakt(g->dRichtung);
        writer.Linie(sLayer, CXString(), sFarbe, 5.0, P, E);
    }
}

void CXYphorinAreaObj::BerechneGravFeldImTakt()
{
    auto* p = dynamic_cast<CXGravFeld*>(pGravFeld);
    if (p == nullptr || pBesitzer == nullptr || pBesitzer->IstGravFeldAnzeige() == 0)
        return;
    // An interval below 1 is treated as 1, which means every frame. With interval 5 the map is
    // recomputed on frames 0, 5, 10 and so on.
    const std::uint32_t intervall = static_cast<std::uint32_t>(std::max(p->lIntervall, 1));
    if (pBesitzer->ulBildZaehler % intervall == 0)
        p->Berechne();
}

void CXYphorinAreaObj::ZeichneGravFeld()
{
    auto* p = dynamic_cast<CXGravFeld*>(pGravFeld);
    if (p == nullptr || pBesitzer == nullptr || pBesitzer->IstGravFeldAnzeige() == 0)
        return;
    // If both display styles are off, points are switched on so that the map is still drawn.
    if (p->bZeigePunkte == 0 && p->bHoehenLinien == 0)
        p->bZeigePunkte = 1;
    p->Zeichne();
}
