#include "tasks/CXAfgb_KraftWerkTankUnfall.h"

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

CXAfgb_KraftWerkTankUnfall::CXAfgb_KraftWerkTankUnfall() { SetzeVorgaben(); }

void CXAfgb_KraftWerkTankUnfall::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_KraftWerkTankUnfall";
    sKurzName = "KraftWerkTankUnfall";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    dStaerke = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_KraftWerkTankUnfall::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    ar.PutDouble(dStaerke);
}

void CXAfgb_KraftWerkTankUnfall::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    ar.GetDouble(dStaerke);
}

void CXAfgb_KraftWerkTankUnfall::FuehreAus(CXMobile* pBesitzer)
{
    CXMobile* pZiel = nullptr;
    if (!BeginneUnfall(this, pBesitzer, sObjekt, pZiel))
        return;
    const double k = UnfallStaerke(dStaerke);
    CXAreaMbl* s = AlsSchiff(pZiel);
    if (s != nullptr && s->pKraftWerk != nullptr)
    {
        CXAreaMblKraftWerk* kw = s->pKraftWerk;
        const double n = UnfallZustand(1.0 - 0.75 * k, kw->dTankZustand);
        if (n > 0.01)
        {
            kw->CXAreaMblTank::SetzeZustand(n);
            kw->dInhalt *= 1.0 - k;
            BeschaedigeSchiff(s, k);
        }
        else
            LegeSchiffStill(s);
    }
    SpieleUnfallKlaenge(pZiel, {"ExplosionGrv"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00012", "Meldung von Brücke: "),
                       {"Kraftstoffleitungen zerstört! Eine", "Menge Kraftstoff ist verloren ge-",
                        "gangen. Fast alle Kraftwerktankzellen", "sind schwer beschädigt. Die Reparatur-",
                        "arbeiten werden einige Zeit dauern.", "Im Moment besteht keine akute Gefahr."},
                       UnfallStatus("KwTank", KraftWerkZustand(s), pZiel->Zustand()));
    BeendeStandard();
}

bool CXAfgb_KraftWerkTankUnfall::IstEingetreten(CXMobile* pBesitzer) const
{
    const CXAreaMbl* s = AlsSchiff(UnfallZiel(pBesitzer, sObjekt));
    return s != nullptr && s->FindeKraftWerk() != nullptr && KraftWerkZustand(s) <= 1.0 - UnfallStaerke(dStaerke);
}

CXString CXAfgb_KraftWerkTankUnfall::GibDetailText(CXMobile* pBesitzer, const bool&) const
{
    return CXString(IstEingetreten(pBesitzer) ? "(SCHADEN)" : "(Alles OK!)");
}
