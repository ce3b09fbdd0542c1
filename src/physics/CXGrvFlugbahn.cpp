/*
 * Keeps one trajectory preview per previewed body and drives them frame by frame. A call to
 * SchalteFlugbahn toggles a body's preview: it creates the preview, or deletes it if one exists.
 * Aktualisiere first recomputes the preview of the Z-marked reference body, then each other
 * preview, dropping those whose body is gone, whose time ran out or whose forecast failed.
 * PruefeBahnKreuzungen then compares the shown paths pairwise. The list owns its previews, and
 * Loesche is the single place that unlinks and frees one.
 */
#include "physics/CXGrvFlugbahn.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "foundation/CXString.h"
#include "foundation/LoescheObjektListe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSpr.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXMobile.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cstdio>

namespace
{

// Switches off the path display (trail kind 2) of a body whose preview went.
void PfadAnzeigeAus(CXMobile* p)
{
    if (p != nullptr && p->pMark != nullptr)
        p->pMark->bSpurArt2 = 0;
}

} // namespace

CXGrvFlugbahn::CXGrvFlugbahn()
{
    // SetzeVorgaben also clears the store link, so a store passed to the other constructor must be
    // set after this call.
    sKlassenName = "CXGrvFlugbahn";
    SetzeVorgaben();
}

CXGrvFlugbahn::CXGrvFlugbahn(CXYphorinAreaObj* pObj) : CXGrvFlugbahn()
{
    LoescheObjektListe(pBahnen);
    pObjekte = pObj;
}

// Frees every preview still in the list; the bodies they name are not touched.
CXGrvFlugbahn::~CXGrvFlugbahn() { LoescheObjektListe(pBahnen); }

void CXGrvFlugbahn::SetzeVorgaben()
{
    sKlassenName = "CXGrvFlugbahn";
    pObjekte = nullptr;
    bAnzeige = 0;
    lReferenzId = 0;
    pkReferenz = CXPunkt(0.0, 0.0);
    pkReferenz2 = CXPunkt(0.0, 0.0);
}

void CXGrvFlugbahn::Schreibe(CXBinOStream& ar)
{
    // The field order must match Lies exactly; the store link is not written and must be set again
    // after loading.
    SchreibeObjektListe(ar, pBahnen);
    ar.PutByte(bAnzeige);
    ar.PutInt(lReferenzId);
    pkReferenz.Schreibe(ar);
    pkReferenz2.Schreibe(ar);
}

void CXGrvFlugbahn::Lies(CXBinOStream& ar)
{
    // Old previews are freed first, so loading into a used manager neither leaks them nor adds
    // them on top of the existing ones.
    LoescheObjektListe(pBahnen);
    LiesObjektListe(ar, pBahnen);
    ar.GetByte(bAnzeige);
    ar.GetInt(lReferenzId);
    pkReferenz.Lies(ar);
    pkReferenz2.Lies(ar);
}

std::list<CXFlgbahn*>::iterator CXGrvFlugbahn::Loesche(std::list<CXFlgbahn*>::iterator it)
{
    CXFlgbahn* p = *it;
    // The preview is unlinked before it is freed, and the returned next position lets callers keep
    // walking the list.
    it = pBahnen.erase(it);
    delete p;
    return it;
}

bool CXGrvFlugbahn::Entferne(const std::int32_t& lId)
{
    bool bGefunden = false;
    // Removes every match, not only the first, so duplicate previews of one id all go in one call.
    for (auto it = pBahnen.begin(); it != pBahnen.end();)
    {
        if ((*it)->lMobId == lId)
        {
            it = Loesche(it);
            bGefunden = true;
        }
        else
            ++it;
    }
    return bGefunden;
}

bool CXGrvFlugbahn::SchalteFlugbahn(const std::int32_t& lId, const int& lArt, const std::uint8_t& bKreuzung,
                                    const std::uint8_t& bAnzeigeNeu, const std::int32_t& lZeit)
{
    // Toggle rule: calling twice with id 7 first creates a preview and then deletes it, reporting
    // the new list size.
    if (Entferne(lId))
    {
        CXYphorinArea* pArea = pObjekte != nullptr ? pObjekte->pBesitzer : nullptr;
        CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
        if (CXInfo* pInfo = pDienste != nullptr ? pDienste->GibInfo() : nullptr)
        {
            char text[80];
            std::snprintf(text, sizeof text, "OT: Aus GravVorausListe gelöscht (akt.: %d)",
                          static_cast<int>(pBahnen.size()));
            pInfo->Melde(CXString(text));
        }
        return true;
    }

    auto* pNeu = new CXFlgbahn();
    pNeu->lMobId = lId;
    pNeu->lKoerperArt = lArt;
    // Neighbours are collected before the body is confirmed to exist; if it is missing, the whole
    // preview is freed again below.
    pNeu->SammleAnzieher(pObjekte);
    pNeu->bKreuzung = bKreuzung;
    pNeu->lRestZeit = lZeit;
    CXMobile* pKoerper = pObjekte != nullptr ? pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (pKoerper == nullptr)
    {
        delete pNeu;
        return false;
    }
    pBahnen.push_back(pNeu);

    if (bAnzeigeNeu != 0)
    {
        // Only bodies of kind 1 or 2 get marked; the display flag and trail defaults apply to
        // every kind.
        if (pKoerper->pMark != nullptr && (lArt == 1 || lArt == 2))
            pKoerper->pMark->SetzeMarkiert(1, pObjekte);
        bAnzeige = 1;
        CXMarks* pVorgaben = pObjekte->GibMarks();
        // If any of the three trail switches in the store defaults is off, all three are turned on
        // and copied to this body.
        if (pVorgaben != nullptr && (pVorgaben->bSpur == 0 || pVorgaben->bSpurArt1 == 0 || pVorgaben->bSpurArt2 == 0))
        {
            pVorgaben->bSpur = 1;
            pVorgaben->bSpurArt1 = 1;
            pVorgaben->bSpurArt2 = 1;
            pVorgaben->UebertrageAufKoerper(pKoerper);
        }
    }
    return true;
}

bool CXGrvFlugbahn::Erneuere(CXFlgbahn* pBahn)
{
    // The attractors are cleared and collected again on each call because neighbour lists change
    // from frame to frame.
    pBahn->LeereAnzieher();
    pBahn->SammleAnzieher(pObjekte);
    return pBahn->Berechne(pObjekte);
}

void CXGrvFlugbahn::Aktualisiere()
{
    if (pObjekte == nullptr)
        return;
    // The Z-marked body the couplings pass kept this frame.
    CXMobile* pReferenz = pObjekte->aMarkCache[CXYphorinAreaObj::klMarkeZ].pObjekt;
    if (pReferenz != nullptr)
    {
        lReferenzId = static_cast<std::int32_t>(pReferenz->Id());
        pkReferenz = CXPunkt(pReferenz->Ort().dX, pReferenz->Ort().dY);
        pkReferenz2 = pkReferenz;
        // The reference body's own forecast first: the others are given
        // relative to it.
        for (auto it = pBahnen.begin(); it != pBahnen.end();)
        {
            // The reference preview is dropped when its body has no mark or its forecast fails;
            // the other previews are still handled.
            if ((*it)->lMobId == lReferenzId && (pReferenz->pMark == nullptr || !Erneuere(*it)))
                it = Loesche(it);
            else
                ++it;
        }
    }
    else
        lReferenzId = 0;

    for (auto it = pBahnen.begin(); it != pBahnen.end();)
    {
        CXFlgbahn* pBahn = *it;
        CXMobile* pKoerper = CXFlgbahn::FindeKoerper(pObjekte, pBahn->lMobId, -1, -1);
        if (pKoerper == nullptr)
        {
            it = Loesche(it);
            continue;
        }
        // A count of 0 or below is never decremented, so it stays unlimited. From 3 the preview
        // survives two frames (2, 1) and is removed on the third.
        if (pBahn->lRestZeit > 0 && --pBahn->lRestZeit == 0)
        {
            it = Loesche(it);
            PfadAnzeigeAus(pKoerper);
            continue;
        }
        if (!Erneuere(pBahn))
        {
            it = Loesche(it);
            PfadAnzeigeAus(pKoerper);
            continue;
        }
        // Relative paths are only drawn when there is a reference body and the previewed body has
        // a geo sprite.
        if (pReferenz != nullptr && pKoerper->pGeoSpr != nullptr)
            pKoerper->pGeoSpr->AktualisiereRelativBahn(pReferenz, pkReferenz);
        ++it;
    }
}

bool CXGrvFlugbahn::PruefeBahnKreuzungen(void* pDaten, int& lErgebnis)
{
    if (pObjekte == nullptr)
        return false;
    const CXMarks* pVorgaben = pObjekte->GibMarks();
    // Without mark defaults the point count is 0, and this value is passed to every pair check.
    const int n = pVorgaben != nullptr ? pVorgaben->lBahnPunkte : 0;
    // A path counts as shown only when the body is marked, its trail is on and trail kind 2 is on.
    auto zeigtBahn = [](const CXMobile* p)
    {
        return p != nullptr && p->pMark != nullptr && p->pMark->bMarkiert != 0 && p->pMark->bSpur != 0 &&
               p->pMark->bSpurArt2 != 0;
    };
    bool bGefunden = false;
    for (auto itA = pBahnen.begin(); itA != pBahnen.end(); ++itA)
    {
        if ((*itA)->bKreuzung == 0)
            continue;
        CXMobile* pA = CXFlgbahn::FindeKoerper(pObjekte, (*itA)->lMobId, -1, -1);
        if (!zeigtBahn(pA) || pA->pGeoSpr == nullptr)
            continue;
        // Starting after itA checks each unordered pair once: three flagged previews A, B, C give
        // AB, AC, BC.
        for (auto itB = std::next(itA); itB != pBahnen.end(); ++itB)
        {
            if ((*itB)->bKreuzung == 0)
                continue;
            CXMobile* pB = CXFlgbahn::FindeKoerper(pObjekte, (*itB)->lMobId, -1, -1);
            if (!zeigtBahn(pB))
                continue;
            if (pA->pGeoSpr->PruefeBahnNaehe(static_cast<const std::uint8_t*>(pDaten), pA, pB, &lErgebnis, &n,
                                             pA->pArea))
                bGefunden = true;
        }
    }
    // The result is true when any pair came close; lErgebnis is shared by all the pair checks.
    return bGefunden;
}
