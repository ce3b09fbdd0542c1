#include "tasks/CXAfgb_WartenAufTreibWerkTankHalb.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufTreibWerkTankHalb::CXAfgb_WartenAufTreibWerkTankHalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufTreibWerkTankHalb::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufTreibWerkTankHalb";
    sKurzName = "WartenAufTreibWerkTankHalb";
    lAufgabenTyp = klTyp;
    lZeitLimit = lRestZeit = 0;
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufTreibWerkTankHalb::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutInt(lZeitLimit);
    ar.PutInt(lRestZeit);
}

void CXAfgb_WartenAufTreibWerkTankHalb::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetInt(lZeitLimit);
    ar.GetInt(lRestZeit);
}

CXString CXAfgb_WartenAufTreibWerkTankHalb::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("::%s(%d)", sObjekt.GetBuffer(), lRestZeit);
    return s;
}

void CXAfgb_WartenAufTreibWerkTankHalb::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    CXAreaMbl* s = AlsSchiff(pObj != nullptr ? pObj->FindeObjektNachName(sObjekt) : nullptr);
    if (s == nullptr)
        s = AlsSchiff(pBesitzer);
    if (s == nullptr)
        return;
    CXAreaMblTreibWerk* tw = s->TreibWerk();
    if (tw == nullptr)
        return;
    if (tw->dInhalt > 0.5 * tw->dKapazitaet)
    {
        lRestZeit = 0;
        bAufgabeAktiv = 0;
        return;
    }
    // A waiting frame: the time-out counts down, or the wait goes on for ever.
    ZaehleRest(lRestZeit);
}
