#include "tasks/CXAfgb_WartenAufTastenKlick.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/field/CXAreaDienste.h"

#include <limits>

CXAfgb_WartenAufTastenKlick::CXAfgb_WartenAufTastenKlick() { SetzeVorgaben(); }

void CXAfgb_WartenAufTastenKlick::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufTastenKlick";
    sKurzName = "WartenAufTastenKlick";
    lAufgabenTyp = klTyp;
    lNummer = lAnzahl = lGezaehlt = lRestZeit = 0;
    sStatus.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufTastenKlick::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    for (std::int32_t l : {lNummer, lAnzahl, lGezaehlt, lRestZeit})
        ar.PutInt(l);
    sStatus.Schreibe(ar);
}

void CXAfgb_WartenAufTastenKlick::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    for (std::int32_t* l : {&lNummer, &lAnzahl, &lGezaehlt, &lRestZeit})
        ar.GetInt(*l);
    sStatus.Lies(ar);
}

CXString CXAfgb_WartenAufTastenKlick::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d::<%d>)", lNummer, lAnzahl);
    return s;
}

void CXAfgb_WartenAufTastenKlick::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    if (lLaufZaehler == 0)
    {
        if (CXAreaDienste* d = DiensteVon(pBesitzer))
            d->LoescheTasten();
    }
    ZaehleLauf();
    // A negative time-out from a record stops at the smallest int32.
    if (lRestZeit != 0 && lRestZeit != std::numeric_limits<std::int32_t>::min() && --lRestZeit == 0)
    {
        bAufgabeAktiv = 0;
        ZaehleLauf();
        MeldeMisserfolg(pBesitzer);
    }
    // Keys outside 0 to 100 count nothing.
    CXAreaDienste* d = DiensteVon(pBesitzer);
    lGezaehlt = d != nullptr && lNummer >= 0 && lNummer <= 100 ? d->TastenAnzahl(lNummer) : 0;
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
