/*
 * Queues a position-and-velocity command for a named ship and ends in the frame it does so.
 * FuehreAus looks up the reference object and the ship by name once and keeps their ids in
 * lObjektId and lSchiffId, so later frames find them by id. lModus then picks the target position:
 * 1 puts it on the ship's rim facing the reference object, 2 draws it inside the middle part of a
 * field, and any other value keeps the stored pkOrt.
 */
#include "tasks/CXAfgb_AnweisungAnMbl_PosVekRi.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "physics/CXMobile.h"
#include "ships/CXKmmndPosVekMbl.h"
#include "tasks/FlugHilfen.h"
#include "world/field/CXYphorinArea.h"
#include "world/commands/CXaKmmnds.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{

// Returns 0 when no object has the name, which FuehreAus treats as not yet found.
std::int32_t IdVonName(CXYphorinAreaObj* pObjekte, const CXString& sName)
{
    const CXMobile* p = pObjekte->FindeObjektNachName(sName);
    return p != nullptr ? static_cast<std::int32_t>(p->Id()) : 0;
}

} // namespace

CXAfgb_AnweisungAnMbl_PosVekRi::CXAfgb_AnweisungAnMbl_PosVekRi() { SetzeVorgaben(); }

// Called by the constructor; both ids start at 0, so the first FuehreAus resolves them by name.
void CXAfgb_AnweisungAnMbl_PosVekRi::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_AnweisungAnMbl_PosVekRi";
    sKurzName = "AnweisungMbl_PosVekRi";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    sSchiff.Empty();
    lSchiffId = 0;
    pkOrt = CXPunkt(0.0, 0.0);
    dRichtung = 0.0;
    dGeschwindigkeit = 0.0;
    lModus = 0;
    lZeitpunkt = 0;
    bAufgabeAktiv = 1;
}

// The field order here must match Lies exactly, after the base class's part.
void CXAfgb_AnweisungAnMbl_PosVekRi::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutInt(lObjektId);
    sSchiff.Schreibe(ar);
    ar.PutInt(lSchiffId);
    pkOrt.Schreibe(ar);
    ar.PutDouble(dRichtung).PutDouble(dGeschwindigkeit).PutInt(lModus).PutInt(lZeitpunkt);
}

void CXAfgb_AnweisungAnMbl_PosVekRi::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetInt(lObjektId);
    sSchiff.Lies(ar);
    ar.GetInt(lSchiffId);
    pkOrt.Lies(ar);
    ar.GetDouble(dRichtung).GetDouble(dGeschwindigkeit).GetInt(lModus).GetInt(lZeitpunkt);
}

// Shows only the ship's name, not its id or target.
CXString CXAfgb_AnweisungAnMbl_PosVekRi::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sSchiff.GetBuffer());
    return s;
}

void CXAfgb_AnweisungAnMbl_PosVekRi::FuehreAus(CXMobile* pBesitzer)
{
    // Without an owner the task neither signals nor ends, so it is tried again next frame.
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
    if (pObjekte == nullptr)
        return;
    // An id is resolved only while it is still 0; once found it is kept, so the object is followed
    // by id from then on.
    if (lObjektId == 0)
        lObjektId = IdVonName(pObjekte, sObjekt);
    if (lSchiffId == 0)
        lSchiffId = IdVonName(pObjekte, sSchiff);
    // If either name is still unresolved the task returns without ending, so the lookup is
    // repeated next frame.
    if (lObjektId == 0 || lSchiffId == 0)
        return;
    const CXMobile* pBezug = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lObjektId));
    const CXMobile* pSchiff = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lSchiffId));
    // A known ship id whose object is absent also leaves the task pending.
    if (pSchiff == nullptr)
        return;
    if (lModus == 1)
    {
        // Without the reference object the stored position stays.
        if (pBezug != nullptr)
        {
            // Mode 1 starts at the ship's centre and moves one ship radius toward the reference
            // object; radius 5 with the object due east gives a point 5 units east of the ship.
            pkOrt = pSchiff->Ort();
            pkOrt.BewegePolar(pSchiff->Ort().RichtungZu(pBezug->Ort()), pSchiff->dRadius);
        }
    }
    else if (lModus == 2)
    {
        // The reference object's area, else the owner's.
        const CXYphorinArea* pFeld = pBezug != nullptr && pBezug->pArea != nullptr ? pBezug->pArea : pBesitzer->pArea;
        CXZufall* z = ZufallVon(pBesitzer);
        if (pFeld != nullptr && z != nullptr)
        {
            // Each coordinate is a percentage of the field size clamped to 15..85, so a draw of 3
            // becomes 15 and 97 becomes 85, keeping the point at least 15 percent of the field
            // from each edge.
            const int nx = std::clamp(z->NaechsterGanz(), 15, 85);
            const int ny = std::clamp(z->NaechsterGanz(), 15, 85);
            pkOrt = CXPunkt(pFeld->pkFeldOrg.dX + nx * pFeld->pkFeldGroesse.dX / 100.0,
                            pFeld->pkFeldOrg.dY + ny * pFeld->pkFeldGroesse.dY / 100.0);
        }
    }
    // The ship is placed by a position-and-velocity command due at the
    // stored tick.
    if (CXaKmmnds* pListe = pObjekte->GibKommandos(); pListe != nullptr && pListe->pListe != nullptr)
    {
        // Without a command list no command is queued, yet the task still ends below.
        auto* k = new CXKmmndPosVekMbl();
        k->Init(lZeitpunkt);
        k->lId = lSchiffId;
        k->pkOrt = pkOrt;
        k->dRichtung = dRichtung;
        k->dTempo = dGeschwindigkeit;
        pListe->pListe->push_back(k);
    }
    // A target speed within 1e-6 of zero sets the owner's impact-sound flag.
    if (std::fabs(dGeschwindigkeit) < 1e-6)
        pBesitzer->bEinschlagKlang = 1;
    BeendeStandard();
}
