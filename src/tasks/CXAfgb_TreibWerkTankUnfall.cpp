#include "tasks/CXAfgb_TreibWerkTankUnfall.h"

#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "tasks/UnfallHilfen.h"

CXAfgb_TreibWerkTankUnfall::CXAfgb_TreibWerkTankUnfall() { SetzeVorgaben(); }

void CXAfgb_TreibWerkTankUnfall::SetzeVorgaben()
{
    SetzeUnfallVorgaben("CXAfgb_TreibWerkTankUnfall", "TreibWerkTankUnfall", klTyp);
}

void CXAfgb_TreibWerkTankUnfall::Schade(CXAreaMbl* s, const double& k)
{
    if (s == nullptr || s->pTreibWerk == nullptr)
        return;
    s->TreibWerkTankUnfall(k);
    // The second blow always strikes; a ship the first has disabled is not
    // counted again.
    s->TreibWerkUnfall(0.05 * k, s->bEntfernt == 0);
}

void CXAfgb_TreibWerkTankUnfall::Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s)
{
    SpieleUnfallKlaenge(pZiel, {"EinschlagMbl"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00101", "Meldung von Brücke: "),
                       {"Explosion in den Treibstoffzuleitungen, ", "wir haben jede Menge Treibstoff verloren!",
                        "Auch das Treibwerk ist beschädigt.", "Reparaturtrupps sind unterwegs."},
                       UnfallStatus("TwTanks", TreibWerkMittel(s), pZiel->Zustand()));
}

bool CXAfgb_TreibWerkTankUnfall::HatTeil(const CXAreaMbl* s) const { return s->pTreibWerk != nullptr; }

// The report shows the engine's mean; the status test looks at the tank.
double CXAfgb_TreibWerkTankUnfall::TeilZustand(const CXAreaMbl* s) const { return s->pTreibWerk->dTankZustand; }
