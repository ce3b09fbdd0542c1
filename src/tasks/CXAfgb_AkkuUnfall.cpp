/*
 * Handles the battery accident. Its damage step lowers the battery condition of the ship's power
 * plant, halves a charge below capacity and damages the ship, or lays the ship still when the
 * condition would fall to 0.01 or below. Its report plays two sounds and shows three lines with
 * the battery and ship conditions.
 */
#include "tasks/CXAfgb_AkkuUnfall.h"

#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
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

void CXAfgb_AkkuUnfall::SetzeVorgaben() { SetzeUnfallVorgaben("CXAfgb_AkkuUnfall", "AkkuUnfall", klTyp); }

void CXAfgb_AkkuUnfall::Schade(CXAreaMbl* s, const double& k)
{
    if (s == nullptr || s->pKraftWerk == nullptr)
        return;
    CXAreaMblKraftWerk* kw = s->pKraftWerk;
    // The factor is 1 - 0.75 k: with k 1 it is 0.25, and with k 0 it is 1.
    const double n = UnfallZustand(1.0 - 0.75 * k, kw->dAkkuZustand);
    if (n > 0.01)
    {
        // The qualified call uses CXAreaMblAkku's SetzeZustand directly, without virtual dispatch
        // to any version in CXAreaMblKraftWerk.
        kw->CXAreaMblAkku::SetzeZustand(n);
        if (kw->bAkkuVorhanden != 0 && kw->dLadung < kw->dAkkuKapazitaet)
            kw->dLadung *= 0.5;
        BeschaedigeSchiff(s, k);
    }
    else
        LegeSchiffStill(s);
}

void CXAfgb_AkkuUnfall::Melde(CXMobile* pBesitzer, CXMobile* pZiel, const CXAreaMbl* s)
{
    SpieleUnfallKlaenge(pZiel, {"ZerstorungMbl", "ExNachKlang"});
    ZeigeUnfallBericht(pZiel, UnfallKopf(pBesitzer, "00012", "Meldung von Brücke: "),
                       {"Spannungsspitzen in der Akkuanlage!", "Wir versuchen den Schaden zu beheben.",
                        "Akku's vorerst nur auf halber Leistung."},
                       UnfallStatus("Akku", AkkuZustand(s), pZiel->Zustand()));
}

// s must not be null.
bool CXAfgb_AkkuUnfall::HatTeil(const CXAreaMbl* s) const { return s->FindeKraftWerk() != nullptr; }

double CXAfgb_AkkuUnfall::TeilZustand(const CXAreaMbl* s) const { return AkkuZustand(s); }
