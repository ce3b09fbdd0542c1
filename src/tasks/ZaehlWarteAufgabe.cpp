/*
 * Base of the counting waits. Each run clears the owner's own signal, counts the run and counts
 * down an optional time-out. It then compares the services' counter of the class's number with
 * lAnzahl, refreshing the status text until the target is met.
 */
#include "tasks/ZaehlWarteAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/field/CXAreaDienste.h"

#include <limits>

void ZaehlWarteAufgabe::SetzeZaehlVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp)
{
    sKlassenName = szKlasse;
    sKurzName = szKurz;
    lAufgabenTyp = lTyp;
    lAnzahl = lGezaehlt = lRestZeit = 0;
    sStatus.Empty();
    bAufgabeAktiv = 1;
}

void ZaehlWarteAufgabe::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    // The class's number is stored first, and Lies reads in the same order.
    for (std::int32_t l : {GibNummer(), lAnzahl, lGezaehlt, lRestZeit})
        ar.PutInt(l);
    sStatus.Schreibe(ar);
}

void ZaehlWarteAufgabe::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    for (std::int32_t* l : {&Nummer(), &lAnzahl, &lGezaehlt, &lRestZeit})
        ar.GetInt(*l);
    sStatus.Lies(ar);
}

CXString ZaehlWarteAufgabe::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d::<%d>)", GibNummer(), lAnzahl);
    return s;
}

void ZaehlWarteAufgabe::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    if (lLaufZaehler == 0)
    {
        if (CXAreaDienste* d = DiensteVon(pBesitzer))
            LoescheZaehler(d);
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
    lGezaehlt = d != nullptr ? Zaehler(d) : 0;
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
