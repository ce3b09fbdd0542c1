/*
 * Moves one body around another. Each frame FuehreAus turns the two names into ids in the owner's
 * store and then finds both bodies by id. It sets B's place from Z's place, dRadius and
 * dBahnWinkel. The record keeps the ids and the current angle, so a loaded task carries on from
 * where it stopped.
 */
#include "tasks/CXAfgb_Umkreisung.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/FlugHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_Umkreisung::CXAfgb_Umkreisung() { SetzeVorgaben(); }

void CXAfgb_Umkreisung::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Umkreisung";
    sKurzName = "Umkreisung";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    sZentrum.Empty();
    lObjektId = lZentrumId = 0;
    dRadius = dBahnWinkel = dBahnGeschwindigkeit = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_Umkreisung::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sZentrum.Schreibe(ar);
    // Lies reads the names, ids and doubles in this same order.
    ar.PutUInt(lObjektId).PutUInt(lZentrumId).PutDouble(dRadius).PutDouble(dBahnWinkel).PutDouble(dBahnGeschwindigkeit);
}

void CXAfgb_Umkreisung::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sZentrum.Lies(ar);
    ar.GetUInt(lObjektId).GetUInt(lZentrumId).GetDouble(dRadius).GetDouble(dBahnWinkel).GetDouble(dBahnGeschwindigkeit);
}

CXString CXAfgb_Umkreisung::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s(%s))", sObjekt.GetBuffer(), sZentrum.GetBuffer());
    return s;
}

void CXAfgb_Umkreisung::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
    if (pObjekte == nullptr)
        return;
    // 0 stands for a name that was not found; no stored id is 0.
    auto idVon = [pObjekte](const CXString& sName) -> std::uint32_t
    {
        const CXMobile* p = pObjekte->FindeObjektNachName(sName);
        return p != nullptr ? p->Id() : 0u;
    };
    // A name is looked up only while its id is 0. Once an id is stored it is used every frame.
    if (lObjektId == 0)
        lObjektId = idVon(sObjekt);
    if (lObjektId != 0 && lZentrumId == 0)
        lZentrumId = idVon(sZentrum);
    // Clearing the centre id here makes the test below end the task whenever the body itself is
    // unknown.
    if (lObjektId == 0)
        lZentrumId = 0;
    if (lObjektId == 0 || lZentrumId == 0)
    {
        BeendeStandard();
        return;
    }
    CXMobile* B = pObjekte->FindeObjektNachId(lObjektId);
    const CXMobile* Z = pObjekte->FindeObjektNachId(lZentrumId);
    // Bodies that are gone after their ids were stored leave the task armed and doing nothing.
    if (B == nullptr || Z == nullptr)
        return;
    CXPunkt P(Z->Ort());
    if (dBahnGeschwindigkeit != 0.0)
    {
        // B is placed at the angle from before this frame's step. Speed 2 and radius 100 add 0.02
        // to the angle each frame.
        P.BewegePolar(dBahnWinkel, dRadius);
        // A radius of 0 keeps the angle (and finite).
        if (dRadius != 0.0)
            dBahnWinkel += dBahnGeschwindigkeit / dRadius;
        B->SetzeOrt(P);
    }
    else
    {
        // The angle is taken relative to Z's heading, so B keeps the same place next to Z's nose
        // while it copies Z's heading and speed.
        P.BewegePolar(dBahnWinkel + Z->dRichtung, dRadius);
        B->dRichtung = Z->dRichtung;
        B->SetzeBetrag(Z->dGeschwindigkeit);
        B->SetzeOrt(P);
    }
}
