#include "tasks/CXAfgb_WartenAufBefehl.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/field/CXAreaDienste.h"

#include <limits>

CXAfgb_WartenAufBefehl::CXAfgb_WartenAufBefehl() { SetzeVorgaben(); }

void CXAfgb_WartenAufBefehl::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufBefehl";
    sKurzName = "WartenAufBefehl";
    lAufgabenTyp = klTyp;
    lBefehlNr = lAnzahl = lGezaehlt = lRestZeit = 0;
    sStatus.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufBefehl::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    for (std::int32_t l : {lBefehlNr, lAnzahl, lGezaehlt, lRestZeit})
        ar.PutInt(l);
    sStatus.Schreibe(ar);
}

void CXAfgb_WartenAufBefehl::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    for (std::int32_t* l : {&lBefehlNr, &lAnzahl, &lGezaehlt, &lRestZeit})
        ar.GetInt(*l);
    sStatus.Lies(ar);
}

CXString CXAfgb_WartenAufBefehl::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d::<%d>)", lBefehlNr, lAnzahl);
    return s;
}

void CXAfgb_WartenAufBefehl::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    if (lLaufZaehler == 0)
    {
        if (CXAreaDienste* d = DiensteVon(pBesitzer))
            d->SetzeBefehlsAnzahl(lBefehlNr, 0);
    }
    ZaehleLauf();
    // A negative time-out from a record stops at the smallest int32.
    if (lRestZeit != 0 && lRestZeit != std::numeric_limits<std::int32_t>::min() && --lRestZeit == 0)
    {
        bAufgabeAktiv = 0;
        ZaehleLauf();
        MeldeMisserfolg(pBesitzer);
    }
    CXAreaDienste* d = DiensteVon(pBesitzer);
    lGezaehlt = d != nullptr ? d->BefehlsAnzahl(lBefehlNr) : 0;
    if (lGezaehlt < lAnzahl)
    {
        sStatus = ZaehlerText(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(lAnzahl) - static_cast<std::uint32_t>(lGezaehlt)),
            pBesitzer->sName);
        if (lRestZeit != 0)
        {
            CXString z;
            z.Format("\nRestZeit= %d", lRestZeit);
            sStatus += z;
        }
    }
    else
        BeendeStandard();
}
