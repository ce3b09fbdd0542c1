// The handler sets of the three target-picking modes: bearings and guide
// lines (8), trajectory previews (9) and the jump target (10).

#include "world/input/CXBefehle.h"

#include "foundation/CXInfo.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXLeitLinie.h"
#include "navigation/CXPeilMess.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXSprung.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/BefehleHilfe.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

using befehle::AktiveArea;

// World mode 8: choosing the bodies of a bearing or a guide line.
void CXBefehle::PeilMessungBefehle()
{
    // AuswahlBeginn returns a selection only when the active area and its store exist, so
    // AktiveArea below is not null; without a selection it has already run zoom and scroll, and
    // nothing else acts.
    CXAuswahl* wahl = AuswahlBeginn(147, "Ein Befehl ('PeilMessung') ist aktiv: SpielEnde nicht möglich.");
    if (!wahl)
        return;
    CXYphorinAreaObj* obj = AktiveArea(pWelt)->pObjekte;
    // Leaves the mode through the selection's guide-line or bearing leave, chosen by
    // bLeitLinienWahl, then returns the world to play.
    auto verlasse = [&]
    {
        wahl->bLeitLinienWahl != 0 ? wahl->WaehleLeitLinie(0) : wahl->WaehlePeilung(0);
        pWelt->lWeltModus = CXYphorinWelt::klModusSpiel;
    };
    const auto id = static_cast<std::int32_t>(obj->ulGewaehltId);
    // 8 is the pick: it counts only with the pointer shown and a body selected. Example: picking
    // body 5 stores it as the first id and moves to step 2; picking body 9 then stores the second
    // id, creates the guide line or bearing from 5 to 9 and leaves the mode.
    if (Aktiv(8))
    {
        Loesche(8);
        if (IstMausAktiv() && id != 0)
        {
            if (wahl->lPaarSchritt <= 1)
            {
                wahl->lErsteId = id;
                wahl->lPaarSchritt = 2;
            }
            else
            {
                wahl->lZweiteId = id;
                if (wahl->lErsteId != 0)
                {
                    CXMobGeo* erster = obj->FindeZielNachId(static_cast<std::uint32_t>(wahl->lErsteId));
                    CXMobGeo* zweiter = obj->FindeZielNachId(static_cast<std::uint32_t>(wahl->lZweiteId));
                    // The guide line needs both bodies to be found; the bearing is made even when
                    // one is missing, with kind 0 for it.
                    if (wahl->bLeitLinienWahl != 0)
                    {
                        if (erster && zweiter)
                            erster->ErzeugeLeitLinie(erster, zweiter, 0, CXLeitLinie::klDauernd, 1, 2);
                    }
                    else if (auto* peil = dynamic_cast<CXPeilMessung*>(obj->ErzeugePeilMessung()))
                    {
                        peil->bPeilAnzeige = 1;
                        peil->SchaltePeilung(wahl->lErsteId, erster ? erster->lArt : 0, wahl->lZweiteId,
                                             zweiter ? zweiter->lArt : 0);
                    }
                }
                verlasse();
            }
        }
    }
    // 10 removes; it and 14 are cleared even with the pointer hidden, and in that case the mode
    // stays.
    if (Aktiv(10))
    {
        Loesche(10);
        Loesche(14);
        if (IstMausAktiv())
        {
            // A body's guide line is removed first. Otherwise the first bearing with the body at
            // either end gives a partner, and EntfernePeilung is repeated until it fails, removing
            // every bearing between the two; bearings to other partners stay.
            CXMobGeo* koerper = id != 0 ? obj->FindeZielNachId(static_cast<std::uint32_t>(id)) : nullptr;
            if (koerper && koerper->pLeitLinie)
                koerper->LoescheLeitLinie();
            else if (auto* peil = id != 0 ? dynamic_cast<CXPeilMessung*>(obj->GibPeilMessung()) : nullptr)
            {
                std::int32_t partner = 0;
                for (const CXPeilMess* p : peil->lstPeilungen)
                    if (p && (p->lIdVon == id || p->lIdNach == id))
                    {
                        partner = p->lIdVon == id ? p->lIdNach : p->lIdVon;
                        break;
                    }
                if (partner != 0)
                    while (peil->EntfernePeilung(id, partner))
                    {
                    }
            }
            verlasse();
        }
    }
    ZoomBefehle();
    ScrollBefehle();
}

// World mode 9: choosing the bodies of a trajectory preview.
void CXBefehle::FlugBahnBefehle()
{
    CXAuswahl* wahl = AuswahlBeginn(138, "Ein Befehl ('GravitationFlugBahn') ist aktiv: SpielEnde nicht möglich.");
    if (!wahl)
        return;
    CXYphorinAreaObj* obj = AktiveArea(pWelt)->pObjekte;
    const auto id = obj->ulGewaehltId;
    // A pick adds a preview only while lVorschauWahl is above 0 and the body passes
    // IstSelbststaendig; the mode stays open for more picks. lVorschauWahl grows by 1 when the
    // path list is non-empty after SchalteFlugbahn and shrinks by 1 otherwise, so starting from 1
    // an empty result stops further picks.
    if (Aktiv(8))
    {
        Loesche(8);
        if (id != 0 && wahl->lVorschauWahl > 0)
        {
            wahl->lErsteId = static_cast<std::int32_t>(id);
            const CXMobile* p = obj->FindeObjektNachId(id);
            if (p && p->IstSelbststaendig())
                if (auto* bahn = dynamic_cast<CXGrvFlugbahn*>(obj->ErzeugeGrvFlugbahn()))
                {
                    bahn->SchalteFlugbahn(static_cast<std::int32_t>(id), p->lArt, 0, 1, 0);
                    wahl->lVorschauWahl += bahn->pBahnen.empty() ? -1 : 1;
                }
        }
    }
    // Unlike mode 8, 10 leaves the mode without the pointer check, removing the selected body's
    // path when a body is selected.
    if (Aktiv(10))
    {
        Loesche(10);
        Loesche(14);
        if (id != 0)
            if (auto* bahn = dynamic_cast<CXGrvFlugbahn*>(obj->pFlugbahn))
                bahn->Entferne(static_cast<std::int32_t>(id));
        wahl->WaehleGravBahn(0);
        pWelt->lWeltModus = CXYphorinWelt::klModusSpiel;
    }
    ZoomBefehle();
    ScrollBefehle();
}

// World mode 10: choosing the target of a jump.
void CXBefehle::SprungZielBefehle()
{
    CXAuswahl* wahl = AuswahlBeginn(184, "Ein Befehl ('HyperSprungZiel') ist aktiv: SpielEnde nicht möglich.");
    if (!wahl)
        return;
    CXYphorinAreaObj* obj = AktiveArea(pWelt)->pObjekte;
    auto verlasse = [&]
    {
        wahl->WaehleSprungZiel(0);
        pWelt->lWeltModus = CXYphorinWelt::klModusSpiel;
    };
    if (Aktiv(8))
    {
        Loesche(8);
        // A picked point inside the field arms the player's jump toward it;
        // its value is recomputed, and one step lets the ship see it.
        CXAreaMbl* schiff = obj->FindeSpielerMbl();
        if (schiff && schiff->pSprung && schiff->pSprung->SetzeZiel(wahl->pkSprungZiel))
            pWelt->lSchritte = 1;
        // The mode is left after a pick whether or not the target was accepted.
        verlasse();
    }
    if (Aktiv(10))
    {
        Loesche(10);
        Loesche(14);
        // Only the first player's ship that has a jump is disarmed.
        for (CXAreaMbl* s : obj->lstMbl)
            if (s && s->bSpielerMbl && s->pSprung)
            {
                s->pSprung->bScharf = 0;
                pWelt->lSchritte = 1;
                break;
            }
        verlasse();
    }
    ZoomBefehle();
    ScrollBefehle();
}

// What the three selection modes share before their clicks: their toggle,
// 31 or 14 leave the mode; the end of the game is refused. The selection,
// or null when there is no area or store (then nothing acts).
CXAuswahl* CXBefehle::AuswahlBeginn(const int& lSchalter, const char* szAbgelehnt)
{
    if (!pWelt || !pWelt->pAktivesFeld)
        return nullptr;
    CXYphorinWelt& welt = *pWelt;
    CXYphorinArea* area = AktiveArea(pWelt);
    if (!area || !area->pObjekte)
        return nullptr;
    auto* wahl = dynamic_cast<CXAuswahl*>(area->pObjekte->GibAuswahl());
    // Only lSchalter is cleared here; 31 and 14 stay set and age out. The leave is chosen from
    // lSchalter: 138 the trajectory, 184 the jump target, otherwise the guide line or the bearing.
    if (Aktiv(lSchalter) || Aktiv(31) || Aktiv(14))
    {
        if (wahl)
        {
            if (lSchalter == 138)
                wahl->WaehleGravBahn(0);
            else if (lSchalter == 184)
                wahl->WaehleSprungZiel(0);
            else if (wahl->bLeitLinienWahl != 0)
                wahl->WaehleLeitLinie(0);
            else
                wahl->WaehlePeilung(0);
        }
        // Without the selection's leave (no player's ship for the jump
        // target, no input handler) the world still returns to play.
        welt.lWeltModus = CXYphorinWelt::klModusSpiel;
        Loesche(lSchalter);
    }
    // 32 asks to end the game; here it is refused with the mode's message and cleared.
    if (Aktiv(32))
    {
        if (welt.pInfo)
            welt.pInfo->Melde(szAbgelehnt);
        Loesche(32);
    }
    if (!wahl)
    {
        ZoomBefehle();
        ScrollBefehle();
    }
    return wahl;
}
