/*
 * Supplies the accident hooks for the plant's tank. Schade lowers the tank-cell condition and
 * drains fuel, and Melde plays a sound and shows the bridge text under a header from UnfallKopf.
 * HatTeil and TeilZustand use the plant found for the ship.
 */
#include "tasks/CXAfgb_KraftWerkTankUnfall.h"

#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "tasks/UnfallHilfen.h"

CXAfgb_KraftWerkTankUnfall::CXAfgb_KraftWerkTankUnfall() { SetzeVorgaben(); }

void CXAfgb_KraftWerkTankUnfall::SetzeVorgaben()
{
    SetzeUnfallVorgaben("CXAfgb_KraftWerkTankUnfall", "KraftWerkTankUnfall", klTyp);
}

void CXAfgb_KraftWerkTankUnfall::Schade(CXAreaMbl* s, const double& k)
{
    if (s == nullptr || s->pKraftWerk == nullptr)
        return;
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    // The tank condition is handed over with the factor 1 - 0.75k; for example, k = 0.2 gives
    // 0.85.
    const double n = UnfallZustand(1.0 - 0.75 * k, kw->dTankZustand);
    if (n > 0.01)
    {
        // The qualified call sets the tank part's condition, not the plant's own.
        kw->CXAreaMblTank::SetzeZustand(n);
        // Fuel shrinks by the full strength, so k = 0.3 keeps 70 % of the content.
        kw->dInhalt *= 1.0 - k;
        BeschaedigeSchiff(s, k);
    }
    else
        LegeSchiffStill(s);
}

void CXAfgb_KraftWerkTankUnfall::Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s)
{
    SpieleUnfallKlaenge(pZiel, {"ExplosionGrv"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00012", "Meldung von Brücke: "),
                       {"Kraftstoffleitungen zerstört! Eine", "Menge Kraftstoff ist verloren ge-",
                        "gangen. Fast alle Kraftwerktankzellen", "sind schwer beschädigt. Die Reparatur-",
                        "arbeiten werden einige Zeit dauern.", "Im Moment besteht keine akute Gefahr."},
                       UnfallStatus("KwTank", KraftWerkZustand(s), pZiel->Zustand()));
}

// HatTeil accepts any plant FindeKraftWerk returns, while Schade acts only through pKraftWerk. A
// ship whose plant is found only this way gets the report but no damage.
bool CXAfgb_KraftWerkTankUnfall::HatTeil(const CXAreaMbl* s) const { return s->FindeKraftWerk() != nullptr; }

// The status follows the plant that serves the ship, not its tank.
double CXAfgb_KraftWerkTankUnfall::TeilZustand(const CXAreaMbl* s) const { return KraftWerkZustand(s); }
