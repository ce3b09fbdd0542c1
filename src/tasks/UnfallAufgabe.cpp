/*
 * Base of the accident tasks. FuehreAus finds the target, hits it with the clamped strength
 * through the class's Schade, lets Melde report and then ends the task. IstEingetreten checks the
 * hit part afterwards.
 */
#include "tasks/UnfallAufgabe.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/UnfallHilfen.h"

void UnfallAufgabe::SetzeUnfallVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp)
{
    sKlassenName = szKlasse;
    sKurzName = szKurz;
    lAufgabenTyp = lTyp;
    sObjekt.Empty();
    dStaerke = 0.0;
    bAufgabeAktiv = 1;
}

void UnfallAufgabe::Schreibe(CXBinOStream& ar)
{
    // Schreibe and Lies must keep the same field order, or a record reads back shifted.
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    SchreibeZusatz(ar);
    ar.PutDouble(dStaerke);
}

void UnfallAufgabe::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    LiesZusatz(ar);
    ar.GetDouble(dStaerke);
}

void UnfallAufgabe::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* pZiel = nullptr;
    if (!BeginneUnfall(this, pBesitzer, sObjekt, pZiel))
        return;
    CXAreaMbl* s = AlsSchiff(pZiel);
    Schade(s, UnfallStaerke(dStaerke));
    Melde(pBesitzer, pZiel, s);
    BeendeStandard();
}

bool UnfallAufgabe::IstEingetreten(CXMobile* pBesitzer) const
{
    const CXAreaMbl* s = AlsSchiff(UnfallZiel(pBesitzer, sObjekt));
    // With strength 0.3 the accident counts once the part is at 0.7 or below.
    return s != nullptr && HatTeil(s) && TeilZustand(s) <= 1.0 - UnfallStaerke(dStaerke);
}

CXString UnfallAufgabe::GibDetailText(CXMobile* pBesitzer, const bool&) const
{
    return CXString(IstEingetreten(pBesitzer) ? "(SCHADEN)" : "(Alles OK!)");
}
