// The entry through which commands, tasks and the ship's own parts reach
// the power plant and the engine: the serving plant, energy requests, the
// engine commands, the held mass, the ship's temperature and the gas scoop.

#include "ships/CXAreaMbl.h"

#include "definitions/CXAreaMblAbteilungen.h"
#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/commands/CXaKmmnds.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

// Walks up the coupling owners until one has a plant; returns nullptr when the chain ends, an
// owner points to itself, an owner is not a CXAreaMbl (the dynamic_cast gives nullptr) or 64 steps
// pass.
CXAreaMblKraftWerk* CXAreaMbl::FindeKraftWerk() const
{
    const CXAreaMbl* p = this;
    // A compound owner points to itself; the step limit guards against a
    // broken chain.
    for (int i = 0; p != nullptr && i < 64; ++i)
    {
        if (p->pKraftWerk != nullptr)
            return p->pKraftWerk;
        if (p->pKoppelHerr == nullptr || p->pKoppelHerr == p)
            return nullptr;
        p = dynamic_cast<const CXAreaMbl*>(p->pKoppelHerr);
    }
    return nullptr;
}

bool CXAreaMbl::IstTreibWerkAn() const { return pTreibWerk != nullptr && pTreibWerk->bLaeuft != 0; }

// Returns false without an engine and leaves the outputs untouched; otherwise copies running
// state, status text and its time.
bool CXAreaMbl::TreibWerkEtikett(bool& bLaeuft, CXString& sText, int& lTextZeit) const
{
    if (pTreibWerk == nullptr)
        return false;
    bLaeuft = pTreibWerk->bLaeuft != 0;
    sText = pTreibWerk->sStatusText;
    lTextZeit = pTreibWerk->lStatusTextZeit;
    return true;
}

void CXAreaMbl::StoppeTreibWerkKlaenge()
{
    if (pTreibWerk != nullptr)
        pTreibWerk->StoppeKlaenge();
}

// Turns always add up in dStossDrehung; the heading follows them, normalised, only while
// bStossDrehen is set.
void CXAreaMbl::NimmStossDrehung(const double& w)
{
    dStossDrehung += w;
    if (bStossDrehen != 0)
        dWinkel = NormiereWinkel(dStossDrehung);
}

// The demand adds to the plant found up the coupling chain; with no plant it is dropped.
void CXAreaMbl::FordereEnergie(const double& e)
{
    if (CXAreaMblKraftWerk* pKw = FindeKraftWerk())
        pKw->dZsZEn += e;
}

double CXAreaMbl::VerfuegbareEnergie(const double& e)
{
    CXAreaMblKraftWerk* pKw = FindeKraftWerk();
    return pKw != nullptr ? pKw->LiefereEnergie(e, true) : 0.0;
}

void CXAreaMbl::MeldeWaffenLast(const double& e)
{
    CXAreaMblKraftWerk* pKw = FindeKraftWerk();
    // The negated tests also turn away charge or half mark that are NaN.
    if (pKw == nullptr || !(pKw->dLadung > 0.015) || !(pKw->dHalbMarke > 0.0))
        return;
    const double r = std::clamp(e / pKw->dLadung, 1.0, 5.0);
    const double last = e / pKw->dHalbMarke + r;
    pKw->dLastFaktor = std::max(pKw->dLastFaktor, last);
}

// The argument is ignored.
void CXAreaMbl::FordereTreibWerkStopp(const int& /*lUnbenutzt*/) { SchalteTreibWerkAus(); }

// Braking is always cleared; the stop flag is set only once while the engine runs, and only that
// first request returns true.
bool CXAreaMbl::SchalteTreibWerkAus()
{
    bBremsen = 0;
    if (bTreibWerkStopp == 0 && IstTreibWerkAn())
    {
        bTreibWerkStopp = 1;
        return true;
    }
    return false;
}

void CXAreaMbl::SetzeSchubPromille(const int& lPromille)
{
    // The value 1003 leaves the engine unchanged.
    if (pTreibWerk == nullptr || lPromille == 1003)
        return;
    // A per mille outside 0..1000 is held at its bound.
    const int p = std::clamp(lPromille, 0, 1000);
    // Zero, and any negative value clamped to zero, switches the engine off instead of setting
    // zero thrust.
    if (p == 0)
    {
        SchalteTreibWerkAus();
        return;
    }
    pTreibWerk->SetzeSchub(p / 1000.0, true);
}

// Braking is always cleared, even if the start is put off or refused.
void CXAreaMbl::StarteTreibWerk(const int& lPromille)
{
    bBremsen = 0;
    if (bGekoppelt != 0 && pKoppelung == nullptr)
    {
        // The owner's compound is dissolved by the next couplings pass; the
        // engine starts one world tick later with its last setting.
        CXYphorinAreaObj* pObjekte = GibObjekte();
        if (pObjekte == nullptr)
            return;
        if (pKoppelHerr != nullptr)
            pObjekte->MeldePaarEreignis(pKoppelHerr->Id(), 0, 4);
        if (CXaKmmnds* k = pObjekte->GibKommandos(); k != nullptr)
        {
            const CXAreaDienste* d = GibDienste();
            // Without services the start is scheduled for tick 1.
            const std::uint32_t takt = (d != nullptr ? d->GibWeltTakt() : 0u) + 1u;
            k->FuegeStartTreibWerkMblHinzu(static_cast<std::int32_t>(takt), static_cast<std::int32_t>(Id()),
                                           CXString());
        }
        return;
    }
    // Starting needs a plant on this ship itself, not one up the chain, and an engine that is not
    // running; -1 is passed on unchanged, all else is clamped to 0..1000.
    if (pKraftWerk != nullptr && pTreibWerk != nullptr && pTreibWerk->bLaeuft == 0)
        pTreibWerk->Starte(lPromille == -1 ? -1 : std::clamp(lPromille, 0, 1000));
}

// The owner of a compound whose owner object is a CXAreaMbl sums the compartment masses of all its
// members; a member without its own compound returns 0.
double CXAreaMbl::AbteilungsMasse() const
{
    // A free ship, and the player's ship holding an object in its tractor
    // beam, carry their own compartments.
    if (bGekoppelt == 0 || (IstSpieler() && pKoppelung != nullptr && pKoppelung->bTraktor != 0))
        return pAbteilungen != nullptr ? pAbteilungen->dMasse : 0.0;
    if (pKoppelung != nullptr && pKoppelung->pMitglieder != nullptr && dynamic_cast<CXAreaMbl*>(pKoppelung->pBesitzer))
    {
        double summe = 0.0;
        for (const CXKoppl* k : *pKoppelung->pMitglieder)
            if (const auto* s = k != nullptr ? dynamic_cast<const CXAreaMbl*>(k->pMobil) : nullptr;
                s != nullptr && s->pAbteilungen != nullptr)
                summe += s->pAbteilungen->dMasse;
        return summe;
    }
    return 0.0;
}

namespace
{

// Converts to an unsigned display value: 0 for NaN and anything not above 0, capped at the largest
// 32-bit value.
std::uint32_t Anzeige(const double& d)
{
    if (!(d > 0.0))
        return 0u;
    return d >= 4294967295.0 ? 4294967295u : static_cast<std::uint32_t>(d);
}

} // namespace

// Heat raises the temperature by e over the heat capacity factor times mass; a zero capacity or a
// non-finite quotient adds nothing, and the display numbers are refreshed in any case.
void CXAreaMbl::NimmWaermeAuf(const double& e)
{
    const double wk = dWaermeFaktor * dMasse;
    if (wk != 0.0 && std::isfinite(e / wk))
        dTemperatur += e / wk;
    AendereTemperatur(0.0);
}

void CXAreaMbl::AendereTemperatur(const double& d)
{
    if (std::isfinite(d))
        dTemperatur += d;
    // A negative temperature is mirrored to its positive value.
    if (dTemperatur < 0.0)
        dTemperatur = -dTemperatur;
    // The body's two display numbers shown in the label as "Tmp(%d/%d)".
    lTmp1 = static_cast<std::int32_t>(Anzeige(dTemperatur));
    // A temperature of 400 gives 400 and sqrt(400) * 0.25 = 5.
    lTmp2 = static_cast<std::int32_t>(Anzeige(std::sqrt(dTemperatur) * 0.25));
}

double CXAreaMbl::SammleGas(const double& v)
{
    const CXElemente* pKatalog = Katalog();
    // Scooping gives 0 for target circles, without area or catalogue, with a speed not above the
    // area's d01C, or with a non-positive matter coefficient.
    if (lTyp == klTypZielKreis || pArea == nullptr || !(v > pArea->d01C) || pKatalog == nullptr ||
        !(pKatalog->dMaterieKoeffizient > 0.0))
        return 0.0;
    const double vmax = pArea->GibMaxGeschwindigkeit();
    const double k = dKontraktion > 0.0 ? dKontraktion : 1.0;
    // The two square roots make m grow linearly with v; v = 4, vmax = 8, coefficient 1, radius 2
    // and k = 1 give 0.25 * 2 * pi / 4, about 0.785.
    const double m =
        std::sqrt(v) / vmax * pKatalog->dMaterieKoeffizient * (dRadius * 0.25 * 3.141592653589793 * std::sqrt(v)) / k;
    double ergebnis = 0.0;
    if (CXSpielPhysik* pPhysik = Physik())
    {
        // The scooped mass at speed v hits the ship at rest in a one-dimensional elastic
        // collision; the second result is returned.
        pPhysik->ElastischerStoss1D(v, m, 0.0, dMasse);
        ergebnis = pPhysik->StossErgebnis2();
    }
    if (!std::isfinite(ergebnis) || ergebnis >= DBL_MAX)
        ergebnis = 0.0;
    // The faster the scoop, the likelier its exhaust.
    if (CXZufall* pZufall = Zufall())
        if (pZufall->Naechster() < 0.4 * v)
            ErzeugeAbgas();
    // The mass goes to parts whose lStoff is 1: halved when engine and plant both qualify, whole
    // to either one alone, and nowhere when neither does.
    if (pTreibWerk != nullptr)
    {
        CXAreaMblKraftWerk* pKw = FindeKraftWerk();
        if (pTreibWerk->lStoff == 1)
        {
            if (pKw != nullptr && pKw->lStoff == 1)
            {
                pTreibWerk->Fuelle(m / 2.0, true);
                pKw->Fuelle(m / 2.0, true);
            }
            else
                pTreibWerk->Fuelle(m, true);
        }
        else if (pKw != nullptr && pKw->lStoff == 1)
            pKw->Fuelle(m, true);
    }
    return ergebnis;
}
