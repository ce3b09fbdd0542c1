#include "tasks/CXAfgb_WartenAufAkkuHalb.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufAkkuHalb::CXAfgb_WartenAufAkkuHalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufAkkuHalb::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufAkkuHalb";
    sKurzName = "WartenAufAkkuHalb";
    lAufgabenTyp = klTyp;
    lZeitLimit = lRestZeit = 0;
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufAkkuHalb::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutInt(lZeitLimit);
    ar.PutInt(lRestZeit);
}

void CXAfgb_WartenAufAkkuHalb::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetInt(lZeitLimit);
    ar.GetInt(lRestZeit);
}

CXString CXAfgb_WartenAufAkkuHalb::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("::%s(%d)", sObjekt.GetBuffer(), lRestZeit);
    return s;
}

void CXAfgb_WartenAufAkkuHalb::FuehreAus(CXMobile* pBesitzer)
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
    CXAreaMblKraftWerk* kw = s->FindeKraftWerk();
    if (kw == nullptr)
        return;
    if (kw->bAkkuVorhanden != 0 && kw->dLadung > kw->dHalbMarke)
    {
        lRestZeit = 0;
        bAufgabeAktiv = 0;
        return;
    }
    // A waiting frame: the time-out counts down, or the wait goes on for ever.
    ZaehleRest(lRestZeit);
}
