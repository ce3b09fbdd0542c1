/*
 * Gives the shared accident frame its engine-specific steps. Schade does the damage, Melde plays
 * the sound and shows the report, and HatTeil with TeilZustand tell the frame whether the ship has
 * an engine and what state it is in.
 */
#include "tasks/CXAfgb_TreibWerkUnfall.h"

#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/UnfallHilfen.h"

CXAfgb_TreibWerkUnfall::CXAfgb_TreibWerkUnfall() { SetzeVorgaben(); }

void CXAfgb_TreibWerkUnfall::SetzeVorgaben()
{
    SetzeUnfallVorgaben("CXAfgb_TreibWerkUnfall", "TreibWerkUnfall", klTyp);
}

void CXAfgb_TreibWerkUnfall::Schade(CXAreaMbl* s, const double& k)
{
    // A target that is not a ship, or has no engine, takes no damage.
    if (s == nullptr || s->pTreibWerk == nullptr)
        return;
    // The tank blow is 0.15 of the strength: k = 0.4 gives 0.06.
    s->TreibWerkUnfall(k);
    // The second blow always strikes; a ship the first has disabled is not
    // counted again.
    s->TreibWerkTankUnfall(0.15 * k, s->bEntfernt == 0);
}

void CXAfgb_TreibWerkUnfall::Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s)
{
    SpieleUnfallKlaenge(pZiel, {"EinschlagGrv"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00101", "Meldung von Brücke: "),
                       {"Explosion im Treibwerk! Wir haben", "eine Menge Treibstoff verloren.",
                        "Der Schaden im Treibwerk ist enorm.", "Reparaturtrupps sind unterwegs."},
                       UnfallStatus("TreibWerk", TreibWerkMittel(s), pZiel->Zustand()));
}

// s must not be null here or in TeilZustand; neither method tests it.
bool CXAfgb_TreibWerkUnfall::HatTeil(const CXAreaMbl* s) const { return s->pTreibWerk != nullptr; }

// The status is the same engine mean that the report shows.
double CXAfgb_TreibWerkUnfall::TeilZustand(const CXAreaMbl* s) const { return TreibWerkMittel(s); }
