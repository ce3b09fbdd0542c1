/*
 * FuehreAus clears the owner's signal for type 26 every frame. It then drops a stale enemy id and
 * counts down the time-out. It finds an enemy by sObjekt, or else through FeindIdVon. After that
 * it counts the frames in a row for which IstInReichweite holds. The end writes signal values 1, 1
 * and the enemy id. Aktiviere reloads only lFrist, so lZahl goes on from where it was.
 */
#include "tasks/CXAfgb_WartenAufFeind.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufFeind::CXAfgb_WartenAufFeind() { SetzeVorgaben(); }

void CXAfgb_WartenAufFeind::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufFeind";
    sKurzName = "WartenAufFeind";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    sObjekt2.Empty();
    lFeindId = 0;
    lStartZahl = 1;
    lZahl = 1;
    lStartFrist = 0;
    lFrist = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufFeind::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sObjekt2.Schreibe(ar);
    // lFrist is written before lStartFrist, and Lies reads them in the same order.
    ar.PutInt(lFeindId).PutInt(lStartZahl).PutInt(lZahl).PutInt(lFrist).PutInt(lStartFrist);
}

void CXAfgb_WartenAufFeind::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sObjekt2.Lies(ar);
    ar.GetInt(lFeindId).GetInt(lStartZahl).GetInt(lZahl).GetInt(lFrist).GetInt(lStartFrist);
}

CXString CXAfgb_WartenAufFeind::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d)", lFeindId);
    return s;
}

bool CXAfgb_WartenAufFeind::IstInReichweite(const CXMobile* pBesitzer, const CXMobile* pFeind)
{
    if (pBesitzer == nullptr || pFeind == nullptr)
        return false;
    // The default party, which the store gives ships created without one of
    // the parties 0-4, is the area's player party.
    const std::int32_t lStandardPartei = pBesitzer->pArea != nullptr ? pBesitzer->pArea->lNeutrale : 0;
    // An owner in the default party ignores distance: the enemy counts as in range when it is
    // detected and hostile.
    if (pBesitzer->lPartei == lStandardPartei)
        return pFeind->IstErfasst() && pBesitzer->IstFeindlichZu(pFeind);
    // For other owners there are three reaches. With a radar reach R of 100, any body within 100
    // is in range, a ship with its engine on within 2450, and a visible body within 700.
    const double d = pBesitzer->Ort().Abstand(pFeind->Ort());
    const double R = pBesitzer->RadarReichweite();
    if (d < R)
        return true;
    const auto* pSchiff = dynamic_cast<const CXAreaMbl*>(pFeind);
    if (pSchiff != nullptr && pSchiff->IstTreibWerkAn() && d < 24.5 * R)
        return true;
    // A body counts as visible if it has a radar of its own or is of kind Grv and type 1.
    const bool bSichtbar = pFeind->dRadarReichweite > 0.0 || (pFeind->lArt == CXMobGeo::klArtGrv && pFeind->lTyp == 1);
    return bSichtbar && d < 7.0 * R;
}

void CXAfgb_WartenAufFeind::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
    // An id whose body has gone is cleared every frame, before anything else uses it.
    if (pObjekte == nullptr || pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lFeindId)) == nullptr)
        lFeindId = 0;

    const bool bFrieden = pBesitzer->pArea != nullptr && pBesitzer->pArea->bFrieden != 0;
    // With lStartFrist at 0 there is no time-out. Reaching 0, or peace in the area, ends the task
    // with whatever id is held, 0 included.
    if (lFrist != 0)
    {
        --lFrist;
        if (lFrist == 0 || bFrieden)
        {
            SetzeSignalVon(pBesitzer, klTyp, 1, 1, lFeindId);
            BeendeStandard();
            return;
        }
    }
    // This test comes after the time-out, so the time-out still runs down without a store.
    if (pObjekte == nullptr)
        return;
    if (lFeindId == 0)
    {
        const CXMobile* p = sObjekt.GetLength() > 0 ? pObjekte->FindeObjektNachName(sObjekt) : nullptr;
        lFeindId = p != nullptr ? static_cast<std::int32_t>(p->Id()) : 0;
        if (lFeindId == 0)
            lFeindId = FeindIdVon(pBesitzer);
    }
    const CXMobile* pFeind = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lFeindId));
    // A lost enemy clears the id so the next frame searches again; the confirmation count is kept.
    if (pFeind == nullptr)
    {
        lFeindId = 0;
        return;
    }
    // Any frame out of range, or with an inactive owner, starts the count again.
    if (pBesitzer->bAktiv != 1 || !IstInReichweite(pBesitzer, pFeind))
    {
        lZahl = lStartZahl;
        return;
    }
    // With lStartZahl 2, the first frames take lZahl from 2 to 1 and then to 0, and the third
    // frame in range ends the task.
    if (static_cast<std::uint32_t>(lZahl) >= 1u)
    {
        --lZahl;
        return;
    }
    SetzeSignalVon(pBesitzer, klTyp, 1, 1, lFeindId);
    BeendeStandard();
}
