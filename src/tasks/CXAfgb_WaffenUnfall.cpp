/*
 * Gives the shared accident frame its weapons-specific steps. It adds lWaffenNr to the record
 * through SchreibeZusatz and LiesZusatz. Schade damages the weapons bay and the ship, or lays the
 * ship still, and Melde plays two sounds and shows the report.
 */
#include "tasks/CXAfgb_WaffenUnfall.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/UnfallHilfen.h"

CXAfgb_WaffenUnfall::CXAfgb_WaffenUnfall() { SetzeVorgaben(); }

void CXAfgb_WaffenUnfall::SetzeVorgaben()
{
    SetzeUnfallVorgaben("CXAfgb_WaffenUnfall", "WaffenUnfall", klTyp);
    lWaffenNr = -1;
}

// The extra record is lWaffenNr alone; LiesZusatz reads it back the same way.
void CXAfgb_WaffenUnfall::SchreibeZusatz(CXBinOStream& ar) { ar.PutInt(lWaffenNr); }

void CXAfgb_WaffenUnfall::LiesZusatz(CXBinOStream& ar) { ar.GetInt(lWaffenNr); }

void CXAfgb_WaffenUnfall::Schade(CXAreaMbl* s, const double& k)
{
    if (s == nullptr || s->pWaffen == nullptr)
        return;
    // n is the weapons' condition after the accident, from 0.75 - k and their current mean. At or
    // below 0.01 the ship is laid still instead of damaged.
    const double n = UnfallZustand(0.75 - k, s->pWaffen->dZustandMittel);
    if (n > 0.01)
    {
        if (lWaffenNr == 0)
            s->pWaffen->SetzeZustand(n);
        BeschaedigeSchiff(s, k);
    }
    else
        LegeSchiffStill(s);
}

void CXAfgb_WaffenUnfall::Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s)
{
    SpieleUnfallKlaenge(pZiel, {"ImplosionGrv", "ExNachKlang"});
    // A null ship, or one without weapons, reports a condition of 0.
    const double w = s != nullptr && s->pWaffen != nullptr ? s->pWaffen->dZustandMittel : 0.0;
    ZeigeUnfallBericht(
        pZiel, UnfallKopf(pBesitzer, "00201", "Meldung von Brücke(WAFFEN): "),
        {"Alle Waffen sind ausgefallen!", "Wir tun was wir können .. aber", "das wird einige Zeit dauern."},
        UnfallStatus("Waffen", w, pZiel->Zustand()));
}

// s must not be null here or in TeilZustand.
bool CXAfgb_WaffenUnfall::HatTeil(const CXAreaMbl* s) const { return s->pWaffen != nullptr; }

double CXAfgb_WaffenUnfall::TeilZustand(const CXAreaMbl* s) const { return s->pWaffen->dZustandMittel; }
