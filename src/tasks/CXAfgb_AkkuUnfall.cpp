#include "tasks/CXAfgb_AkkuUnfall.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/UnfallHilfen.h"

namespace
{

// The mean condition of the battery cells of the plant that serves the ship;
// 0 without one.
double AkkuZustand(const CXAreaMbl* s)
{
    const CXAreaMblKraftWerk* kw = s != nullptr ? s->FindeKraftWerk() : nullptr;
    return kw != nullptr ? kw->dAkkuZustand : 0.0;
}

} // namespace

CXAfgb_AkkuUnfall::CXAfgb_AkkuUnfall() { SetzeVorgaben(); }

void CXAfgb_AkkuUnfall::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_AkkuUnfall";
    sKurzName = "AkkuUnfall";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    dStaerke = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_AkkuUnfall::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutDouble(dStaerke);
}

void CXAfgb_AkkuUnfall::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetDouble(dStaerke);
}

void CXAfgb_AkkuUnfall::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* pZiel = nullptr;
    if (!BeginneUnfall(this, pBesitzer, sObjekt, pZiel))
        return;
    const double k = UnfallStaerke(dStaerke);
    CXAreaMbl* s = AlsSchiff(pZiel);
    if (s != nullptr && s->pKraftWerk != nullptr)
    {
        CXAreaMblKraftWerk* kw = s->pKraftWerk;
        const double n = UnfallZustand(1.0 - 0.75 * k, kw->dAkkuZustand);
        if (n > 0.01)
        {
            kw->CXAreaMblAkku::SetzeZustand(n);
            if (kw->bAkkuVorhanden != 0 && kw->dLadung < kw->dAkkuKapazitaet)
                kw->dLadung *= 0.5;
            BeschaedigeSchiff(s, k);
        }
        else
            LegeSchiffStill(s);
    }
    SpieleUnfallKlaenge(pZiel, {"ZerstorungMbl", "ExNachKlang"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00012", "Meldung von Brücke: "),
                       {"Spannungsspitzen in der Akkuanlage!", "Wir versuchen den Schaden zu beheben.",
                        "Akku's vorerst nur auf halber Leistung."},
                       UnfallStatus("Akku", AkkuZustand(s), pZiel->Zustand()));
    BeendeStandard();
}

bool CXAfgb_AkkuUnfall::IstEingetreten(CXMobile* pBesitzer) const
{
    const CXAreaMbl* s = AlsSchiff(UnfallZiel(pBesitzer, sObjekt));
    return s != nullptr && s->FindeKraftWerk() != nullptr && AkkuZustand(s) <= 1.0 - UnfallStaerke(dStaerke);
}

CXString CXAfgb_AkkuUnfall::GibDetailText(CXMobile* pBesitzer, const bool&) const
{
    return CXString(IstEingetreten(pBesitzer) ? "(SCHADEN)" : "(Alles OK!)");
}
