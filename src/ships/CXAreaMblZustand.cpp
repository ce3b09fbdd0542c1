// A ship's overall condition from its parts, repair and damage spread over
// the parts, and the engine accidents.

#include "ships/CXAreaMbl.h"

#include "world/field/CXAreaDienste.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXSilo.h"
#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"

#include <algorithm>
#include <cmath>

namespace
{

// What an engine accident of severity s does to the ship once its part took
// the blow: a part still above the floor takes the ship's condition down by
// a quarter of s, with the impact sound; a part at the floor disables the
// ship, counted unless an earlier blow of the same accident did.
void UnfallFolgen(CXAreaMbl& schiff, const double& s, const bool& bTeilIntakt, const bool& bZaehlen)
{
    if (bTeilIntakt)
    {
        const double z = schiff.Zustand();
        const double d = std::max((1.0 - 0.25 * s) * z, 0.01);
        schiff.Repariere(d - z);
        schiff.bEinschlagKlang = 1;
    }
    else if (bZaehlen)
        schiff.SetzeEntfernt(true);
    else
        schiff.bEntfernt = 1;
}

// Bounded add: a condition at the floor 0.01 is left alone.
void Addiere(double& zustand, const double& betrag)
{
    if (!(zustand > 0.01))
        return;
    zustand += betrag;
    if (zustand >= 1.0)
        zustand = 1.0;
    else if (zustand <= 0.01)
        zustand = 0.01;
}

} // namespace

double CXAreaMbl::BerechneZustand()
{
    double summe = 0.0;
    int n = 0;
    if (pAbteilungen != nullptr)
        summe += pAbteilungen->dZustand, ++n;
    if (pSilo != nullptr)
        summe += pSilo->dZustand, ++n;
    if (pTreibWerk != nullptr)
        summe += (pTreibWerk->dZustand + pTreibWerk->dTankZustand) / 2.0, ++n;
    if (pWaffen != nullptr)
        summe += pWaffen->dZustandMittel, ++n;
    if (pKraftWerk != nullptr)
        summe += pKraftWerk->dAkkuZustand, ++n;
    // A ship without any of the counted parts (read from the definition
    // file) counts as intact.
    double c = n > 0 ? summe / n : 1.0;
    if (pHulle != nullptr)
        c *= std::sqrt(std::max(pHulle->dZustand, 0.0));
    if (pKraftWerk != nullptr)
        c *= std::sqrt(std::max(pKraftWerk->dZustand, 0.0));
    CXMobGeo::SetzeZustand(c);
    return c;
}

double CXAreaMbl::SetzeZustandAlle(const double& dWert)
{
    if (dWert > 0.0)
    {
        if (pAbteilungen != nullptr)
            pAbteilungen->dZustand = std::clamp(dWert, 0.115, 1.0);
        if (pSilo != nullptr)
            pSilo->dZustand = dWert;
        if (pTreibWerk != nullptr)
        {
            pTreibWerk->SetzeZustand(dWert);
            pTreibWerk->CXAreaMblTank::SetzeZustand(dWert);
        }
        if (pWaffen != nullptr)
            pWaffen->SetzeZustand(dWert);
        if (pKraftWerk != nullptr)
            pKraftWerk->CXAreaMblAkku::SetzeZustand(dWert);
        if (pHulle != nullptr)
            pHulle->dZustand = dWert;
        if (pKraftWerk != nullptr)
            pKraftWerk->SetzeZustand(dWert);
    }
    return BerechneZustand();
}

double CXAreaMbl::Repariere(const double& xEin)
{
    if (xEin == 0.0 || std::isnan(xEin))
        return 0.0;
    double x = xEin;
    const auto* pHerr = dynamic_cast<const CXAreaMbl*>(pKoppelHerr);
    const bool werft = pHerr != nullptr && pHerr->lTyp == klTypWerft;
    if (werft)
        // The shipyard works sixteen times as fast, on damage too; only
        // repairs are capped.
        x = std::min(0.002, 16.0 * x);
    const double c = BerechneZustand();
    double S = x, P = x;
    const bool laeuft = IstTreibWerkAn();
    if (!werft && pTreibWerk != nullptr && !laeuft && pKraftWerk != nullptr)
    {
        const double q = ((pTreibWerk->dZustand + pTreibWerk->dTankZustand) / 2.0 + pKraftWerk->dZustand +
                          pKraftWerk->dAkkuZustand) /
                         3.0;
        // A parked ship with worn power parts takes a quarter on its
        // structure and up to fifteen times the amount on its power parts,
        // repairs (capped) and damage alike.
        if (q < 0.67)
        {
            S = 0.25 * x;
            P = std::min(0.0002, (1.0 - q) * 15.0 * x);
        }
    }
    if (c >= 1.0)
    {
        if (S > 0.0)
            S = P = 0.0;
    }
    else if (laeuft)
        P = 0.0;
    else if (!werft)
    {
        if (c >= 0.75)
        {
            S *= InterpoliereLinear(c, 0.75, 0.5, 1.0, 0.1);
            P *= InterpoliereLinear(c, 0.75, 0.25, 1.0, 0.1);
        }
        else if (c > 0.67)
            S *= 4.0, P *= 1.875;
        else if (c > 0.5)
            S *= 2.0, P *= 1.5;
    }
    const bool materie = IstMaterie();
    if (pHulle != nullptr)
    {
        if (materie)
            Addiere(pHulle->dZustand, S);
        else
            pHulle->dZustand = 1.0;
    }
    if (pAbteilungen != nullptr)
    {
        if (materie)
            Addiere(pAbteilungen->dZustand, S);
        else
            pAbteilungen->dZustand = 1.0;
    }
    if (pKraftWerk != nullptr)
    {
        if (materie)
            Addiere(pKraftWerk->dZustand, P);
        else
            pKraftWerk->dZustand = 1.0;
        pKraftWerk->CXAreaMblAkku::AendereZustand(P);
    }
    if (pTreibWerk != nullptr)
        pTreibWerk->AendereZustand(P);
    if (pWaffen != nullptr)
    {
        Addiere(pWaffen->dZustandBucht, S);
        if (pWaffen->dZustandBucht < 0.015)
        {
            if (pWaffen->dZustandBucht > 0.0)
                pWaffen->dZustandBucht = 0.0;
            pWaffen->bEntfernen = 1;
            pWaffen->MeldeZerstoerung();
        }
        if (materie)
        {
            // A cannon worn below 0.015 fails, as when its condition is set.
            int p = 0;
            for (auto it = pWaffen->lWaffen.begin(); it != pWaffen->lWaffen.end();)
            {
                CXWaffeKK* w = *it++;
                Addiere(w->dZustand, S);
                if (w->dZustand < 0.015)
                    pWaffen->MeldeWaffenAusfall(w, p);
                else
                    ++p;
            }
        }
        pWaffen->BerechneZustand();
    }
    if (pSilo != nullptr)
    {
        if (materie)
            Addiere(pSilo->dZustand, S);
        else
            pSilo->dZustand = 1.0;
    }
    return BerechneZustand();
}

double CXAreaMbl::Zustand() const
{
    const double eigen = dZustand;
    if (pKoppelung == nullptr || bGekoppelt == 0 || pKoppelung->pMitglieder == nullptr)
        return eigen;
    double summe = 0.0;
    int n = 0;
    for (const CXKoppl* k : *pKoppelung->pMitglieder)
    {
        const CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr || m == this || (m->bGekoppelt != 0 && m->pKoppelung != nullptr))
            continue;
        summe += m->Zustand();
        ++n;
    }
    const double mittel = n > 0 ? summe / n : 0.0;
    return (mittel + eigen) / 2.0;
}

void CXAreaMbl::TreibWerkUnfall(const double& dSchwere, const bool& bZaehlen)
{
    if (pTreibWerk == nullptr)
        return;
    const double s = std::clamp(dSchwere, 0.0, 1.0);
    const double e = std::max((1.0 - 0.75 * s) * pTreibWerk->dZustand, 0.01);
    // Set through the engine, so that its nozzles carry the new condition.
    if (e > 0.01)
        pTreibWerk->SetzeZustand(e);
    UnfallFolgen(*this, s, e > 0.01, bZaehlen);
}

void CXAreaMbl::TreibWerkTankUnfall(const double& dSchwere, const bool& bZaehlen)
{
    if (pTreibWerk == nullptr)
        return;
    const double s = std::clamp(dSchwere, 0.0, 1.0);
    const double e = std::max((1.0 - 0.75 * s) * pTreibWerk->dTankZustand, 0.01);
    if (e > 0.01)
    {
        pTreibWerk->CXAreaMblTank::SetzeZustand(e);
        pTreibWerk->dInhalt *= 1.0 - s;
    }
    UnfallFolgen(*this, s, e > 0.01, bZaehlen);
}

void CXAreaMbl::AddiereBonusPunkte(const CXMobGeo* pKoerper, const int& lPunkte)
{
    if (CXAreaDienste* d = pKoerper != nullptr ? pKoerper->GibDienste() : nullptr)
        d->AddiereBonus(lPunkte);
}
