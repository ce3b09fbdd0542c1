/*
 * Supplies the hull hooks of the accident base. Schade lowers the hull condition through
 * UnfallZustand, and Melde plays the impact sounds and shows the bridge text with the hull status.
 * HatTeil and TeilZustand let the base test for a hull and read its condition.
 */
#include "tasks/CXAfgb_HulleUnfall.h"

#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblHulle.h"
#include "tasks/UnfallHilfen.h"

CXAfgb_HulleUnfall::CXAfgb_HulleUnfall() { SetzeVorgaben(); }

void CXAfgb_HulleUnfall::SetzeVorgaben() { SetzeUnfallVorgaben("CXAfgb_HulleUnfall", "HulleUnfall", klTyp); }

void CXAfgb_HulleUnfall::Schade(CXAreaMbl* s, const double& k)
{
    if (s == nullptr || s->pHulle == nullptr)
        return;
    // The factor handed over with the current hull condition is 1 - 0.75k; for example, k = 0.4
    // gives 0.7.
    const double n = UnfallZustand(1.0 - 0.75 * k, s->pHulle->dZustand);
    // A result of 0.01 or less leaves the hull value untouched and lays the ship still instead of
    // storing a near-zero condition.
    if (n > 0.01)
    {
        s->pHulle->dZustand = n;
        BeschaedigeSchiff(s, k);
    }
    else
        LegeSchiffStill(s);
}

void CXAfgb_HulleUnfall::Melde(CXMobile*, CXMobile* pZiel, const CXAreaMbl* s)
{
    SpieleUnfallKlaenge(pZiel, {"EinschlagA1", "EinschlagGrv"});
    // A null ship or a missing hull reports 0 as the hull condition instead of reading through a
    // null pointer.
    const double h = s != nullptr && s->pHulle != nullptr ? s->pHulle->dZustand : 0.0;
    ZeigeUnfallBericht(pZiel, CXString("Meldung von Brücke:"),
                       {"Einschlag in der Aussenhülle!", "Die betroffenen Sektoren sind",
                        "gas- und strahlungsdicht abgeriegelt.", "Ein Aussenteam macht sich für eine EVA",
                        "bereit, wahrscheinlich müssen wir zur", "vollen Reparatur eine Werft aufsuchen.",
                        "Wir checken alle Systeme!"},
                       UnfallStatus("Hülle", h, pZiel->Zustand()));
}

// Both hooks expect a non-null ship, and TeilZustand also expects HatTeil to have returned true
// for it.
bool CXAfgb_HulleUnfall::HatTeil(const CXAreaMbl* s) const { return s->pHulle != nullptr; }

double CXAfgb_HulleUnfall::TeilZustand(const CXAreaMbl* s) const { return s->pHulle->dZustand; }
