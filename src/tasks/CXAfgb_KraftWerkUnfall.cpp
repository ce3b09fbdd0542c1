#include "tasks/CXAfgb_KraftWerkUnfall.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/UnfallHilfen.h"

namespace
{

// The condition of the plant that serves the ship (its own, else its
// compound owner's); 0 without one.
double KraftWerkZustand(const CXAreaMbl* s)
{
    const CXAreaMblKraftWerk* kw = s != nullptr ? s->FindeKraftWerk() : nullptr;
    return kw != nullptr ? kw->dZustand : 0.0;
}

} // namespace

CXAfgb_KraftWerkUnfall::CXAfgb_KraftWerkUnfall() { SetzeVorgaben(); }

void CXAfgb_KraftWerkUnfall::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_KraftWerkUnfall";
    sKurzName = "KraftWerkUnfall";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    dStaerke = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_KraftWerkUnfall::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutDouble(dStaerke);
}

void CXAfgb_KraftWerkUnfall::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetDouble(dStaerke);
}

void CXAfgb_KraftWerkUnfall::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* pZiel = nullptr;
    if (!BeginneUnfall(this, pBesitzer, sObjekt, pZiel))
        return;
    const double k = UnfallStaerke(dStaerke);
    CXAreaMbl* s = AlsSchiff(pZiel);
    if (s != nullptr && s->pKraftWerk != nullptr)
    {
        CXAreaMblKraftWerk* kw = s->pKraftWerk;
        const double n = UnfallZustand(1.0 - 0.75 * k, kw->dZustand);
        if (n > 0.01)
        {
            kw->SetzeZustand(n);
            kw->dInhalt *= 1.0 - 0.25 * k;
            BeschaedigeSchiff(s, k);
        }
        else
            LegeSchiffStill(s);
    }
    SpieleUnfallKlaenge(pZiel, {"ZerstorungGrv"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00012", "Meldung von Brücke: "),
                       {"Leck im Kraftwerk!", "Wir haben etwas Kraftstoff verloren.",
                        "Der Schaden im Kraftwerk hält sich", "in Grenzen. Die Aufräumarbeiten laufen.",
                        "Es besteht keine weitere Bedrohung."},
                       UnfallStatus("KraftWerk", KraftWerkZustand(s), pZiel->Zustand()));
    BeendeStandard();
}

bool CXAfgb_KraftWerkUnfall::IstEingetreten(CXMobile* pBesitzer) const
{
    const CXAreaMbl* s = AlsSchiff(UnfallZiel(pBesitzer, sObjekt));
    return s != nullptr && s->FindeKraftWerk() != nullptr && KraftWerkZustand(s) <= 1.0 - UnfallStaerke(dStaerke);
}

CXString CXAfgb_KraftWerkUnfall::GibDetailText(CXMobile* pBesitzer, const bool&) const
{
    return CXString(IstEingetreten(pBesitzer) ? "(SCHADEN)" : "(Alles OK!)");
}
