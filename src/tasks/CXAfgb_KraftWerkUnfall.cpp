/*
 * Supplies the accident hooks for the power plant itself. Schade lowers the plant's condition and
 * takes a quarter of the strength from its fuel, and Melde plays a sound and shows the bridge text
 * under a header from UnfallKopf. HatTeil and TeilZustand use the plant found for the ship.
 */
#include "tasks/CXAfgb_KraftWerkUnfall.h"

#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "tasks/UnfallHilfen.h"

CXAfgb_KraftWerkUnfall::CXAfgb_KraftWerkUnfall() { SetzeVorgaben(); }

void CXAfgb_KraftWerkUnfall::SetzeVorgaben()
{
    SetzeUnfallVorgaben("CXAfgb_KraftWerkUnfall", "KraftWerkUnfall", klTyp);
}

void CXAfgb_KraftWerkUnfall::Schade(CXAreaMbl* s, const double& k)
{
    if (s == nullptr || s->pKraftWerk == nullptr)
        return;
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    const double n = UnfallZustand(1.0 - 0.75 * k, kw->dZustand);
    if (n > 0.01)
    {
        // Unlike the tank accident, this unqualified call sets the plant's own condition.
        kw->SetzeZustand(n);
        // Fuel shrinks by a quarter of the strength; for example, k = 0.4 keeps 90 %.
        kw->dInhalt *= 1.0 - 0.25 * k;
        BeschaedigeSchiff(s, k);
    }
    else
        LegeSchiffStill(s);
}

void CXAfgb_KraftWerkUnfall::Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s)
{
    SpieleUnfallKlaenge(pZiel, {"ZerstorungGrv"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00012", "Meldung von Brücke: "),
                       {"Leck im Kraftwerk!", "Wir haben etwas Kraftstoff verloren.",
                        "Der Schaden im Kraftwerk hält sich", "in Grenzen. Die Aufräumarbeiten laufen.",
                        "Es besteht keine weitere Bedrohung."},
                       UnfallStatus("KraftWerk", KraftWerkZustand(s), pZiel->Zustand()));
}

// Like the tank accident, this accepts a plant from FindeKraftWerk, while Schade needs pKraftWerk.
bool CXAfgb_KraftWerkUnfall::HatTeil(const CXAreaMbl* s) const { return s->FindeKraftWerk() != nullptr; }

double CXAfgb_KraftWerkUnfall::TeilZustand(const CXAreaMbl* s) const { return KraftWerkZustand(s); }
