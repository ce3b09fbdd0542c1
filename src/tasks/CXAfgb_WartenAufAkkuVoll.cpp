#include "tasks/CXAfgb_WartenAufAkkuVoll.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufAkkuVoll::CXAfgb_WartenAufAkkuVoll() { SetzeVorgaben(); }

void CXAfgb_WartenAufAkkuVoll::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufAkkuVoll";
    sKurzName = "WartenAufAkkuVoll";
    lAufgabenTyp = klTyp;
    lZeitLimit = lRestZeit = 0;
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufAkkuVoll::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutInt(lZeitLimit);
    ar.PutInt(lRestZeit);
}

void CXAfgb_WartenAufAkkuVoll::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetInt(lZeitLimit);
    ar.GetInt(lRestZeit);
}

CXString CXAfgb_WartenAufAkkuVoll::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("::%s(%d)", sObjekt.GetBuffer(), lRestZeit);
    return s;
}

void CXAfgb_WartenAufAkkuVoll::FuehreAus(CXMobile* pBesitzer)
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
    if (kw->bAkkuVorhanden != 0 && kw->dLadung >= 0.97 * kw->dAkkuKapazitaet)
    {
        lRestZeit = 0;
        bAufgabeAktiv = 0;
        return;
    }
    // A waiting frame: the time-out counts down, or the wait goes on for ever.
    ZaehleRest(lRestZeit);
}
