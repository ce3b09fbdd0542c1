// Orientation of a ship: setters with heading hold, the per-frame turn
// toward a target, the sector tests and the player's turning commands.

#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{

// a - b wrapped to (-pi, pi].
double Abweichung(const double& a, const double& b)
{
    // For example, if WinkelDifferenz gives 3pi/2, the deviation returned is −pi/2, so the sign
    // always names the shorter way round.
    double e = WinkelDifferenz(a, b);
    if (e > gdPi)
        e -= gdZweiPi;
    return e;
}

} // namespace

// While course hold is on (bKursHalten == 1), the target heading follows every direct heading
// change.
void CXAreaMbl::SetzeAusrichtung(const double& w)
{
    dWinkel = NormiereWinkel(w);
    if (bKursHalten == 1)
        dSollAusrichtung = dWinkel;
}

// The target heading is stored without normalising. Under course hold, it also becomes the actual
// heading, normalised.
void CXAreaMbl::SetzeSollAusrichtung(const double& w)
{
    dSollAusrichtung = w;
    if (bKursHalten == 1)
        dWinkel = NormiereWinkel(w);
}

// Returns true only on the frame in which a gradual turn reaches its target. Instant turns and
// headings already within 1e-6 of the target return false.
bool CXAreaMbl::DreheZu(const bool& bPausiert, const double& dZiel, const double& dFaktor, const bool& bAllmaehlich)
{
    // Not while the ship touches another body (its contact counter runs).
    if (bPausiert || lBeruehrZeit > 0)
        return false;
    if (!bAllmaehlich)
    {
        SetzeAusrichtung(NormiereWinkel(dZiel));
        return false;
    }
    const double e = Abweichung(dZiel, dWinkel);
    if (-1e-6 < e && e < 1e-6)
    {
        SetzeAusrichtung(dWinkel);
        return false;
    }
    // The step is the larger of one 300th of the error and the ship's turn rate times dFaktor. For
    // example, an error of 0.6 with dDrehDx = 0.01 and factor 1 steps 0.01.
    const double schritt = std::max(std::fabs(e) / 300.0, dDrehDx * dFaktor);
    double neu = e > 0.0 ? dWinkel + schritt : dWinkel - schritt;
    bool erreicht = false;
    const double e2 = Abweichung(dZiel, neu);
    // Snaps onto the target once less than one step remains, so the heading does not swing past it
    // from frame to frame.
    if (-schritt < e2 && e2 < schritt)
    {
        neu = dZiel;
        erreicht = true;
    }
    SetzeAusrichtung(NormiereWinkel(neu));
    return erreicht;
}

// t is the turn from the current heading to the new direction, with its sign flipped for a
// mirrored ship. bWeit widens w from pi/32 to pi/8, and bErweitert moves the sector edges through
// a and m. For example, with neither flag set, the left rear sector is pi/128 − pi <= t < −pi/2 −
// pi/32.
bool CXAreaMbl::PruefeSektorHinten(const bool& bGespiegelt, const double& dRichtungNeu, const bool& bLinks,
                                   const bool& bWeit, const bool& bErweitert, const bool& bGerade) const
{
    double t = Abweichung(dRichtungNeu, dWinkel);
    if (bGespiegelt)
        t = -t;
    const double w = bWeit ? gdPi / 8.0 : gdPi / 32.0;
    const double a = bErweitert ? -1.25 : 0.25;
    const double m = bErweitert ? 2.5 : 1.0;
    if (bGerade)
        return (gdPi - m * gdPi / 16.0 < t && t <= gdPi) || (-gdPi <= t && t < m * gdPi / 16.0 - gdPi);
    if (bLinks)
        return w * a - gdPi <= t && t < -gdPiHalbe - w * m;
    return gdPiHalbe + w * m < t && t <= gdPi - w * a;
}

bool CXAreaMbl::PruefeSektorVorne(const bool& bGespiegelt, const double& dRichtungNeu, const bool& bLinks,
                                  const bool& bWeit, const bool& bErweitert, const bool& bGerade) const
{
    double t = Abweichung(dRichtungNeu, dWinkel);
    if (bGespiegelt)
        t = -t;
    const double w = bWeit ? gdPi / 8.0 : gdPi / 32.0;
    const double a = bErweitert ? -1.25 : 0.25;
    const double m = bErweitert ? 2.5 : 1.0;
    if (bGerade)
        return (-m * gdPi / 16.0 < t && t <= 0.0) || (0.0 <= t && t < m * gdPi / 16.0);
    if (bLinks)
        return w * m - gdPiHalbe < t && t <= -w * a;
    return w * a <= t && t < gdPiHalbe - w * m;
}

// The energy is r² · (dDrehDx · m / 2) · rate / c². When less energy is available, dFaktor is cut
// to the available share, no exhaust is made and false is returned; the callers still turn by the
// reduced factor.
bool CXAreaMbl::RotationsEnergie(const bool& bMinus, const double& dRate, double& dFaktor)
{
    bBremsen = 0;
    const double m = bGekoppelt != 0 ? GesamtRuheMasse() : dMasse;
    const double E = dRadius * dRadius * (dDrehDx * 0.5 * m) * dRate / CQuadrat();
    FordereEnergie(E);
    const double verfuegbar = VerfuegbareEnergie(E);
    if (E > verfuegbar)
    {
        dFaktor = verfuegbar / E * dFaktor;
        return false;
    }
    ErzeugeDrehAbgas(bMinus, dRate);
    return true;
}

// Adds the same turn to the target heading of each living coupled member. The ship itself and
// members that lead a coupling of their own are skipped.
void CXAreaMbl::DreheKonvoi(const double& dDelta)
{
    bBremsen = 0;
    if (pKoppelung == nullptr || pKoppelung->pMitglieder == nullptr)
        return;
    for (CXKoppl* k : *pKoppelung->pMitglieder)
    {
        auto* s = k != nullptr ? dynamic_cast<CXAreaMbl*>(k->pMobil) : nullptr;
        if (s == nullptr || s == this || !s->IstLebendig() || s->bGekoppelt == 0 || s->pKoppelung != nullptr)
            continue;
        s->dSollAusrichtung += dDelta;
        if (s->bKursHalten == 1)
            s->dWinkel = NormiereWinkel(s->dSollAusrichtung);
    }
}

void CXAreaMbl::DreheMinus(const double& dRate)
{
    // A landed ship does not turn.
    if (lGelandetAufId != 0)
        return;
    double f = pArea != nullptr ? pArea->dDrehFaktor : 1.0;
    RotationsEnergie(true, dRate, f);
    const double delta = -(f * dDrehDx * dRate);
    SetzeAusrichtung(dWinkel + delta);
    // A coupled member without its own coupling only sets the display timer to 100; a coupled
    // leader passes the turn to its convoy.
    if (bGekoppelt != 0 && pKoppelung == nullptr)
        lAnzeigeZeit = 100;
    else if (bGekoppelt != 0)
        DreheKonvoi(delta);
}

void CXAreaMbl::DrehePlus(const double& dRate)
{
    if (lGelandetAufId != 0)
        return;
    double f = pArea != nullptr ? pArea->dDrehFaktor : 1.0;
    RotationsEnergie(false, dRate, f);
    const double delta = f * dDrehDx * dRate;
    SetzeAusrichtung(dWinkel + delta);
    if (bGekoppelt != 0 && pKoppelung == nullptr)
        lAnzeigeZeit = 100;
    else if (bGekoppelt != 0)
        DreheKonvoi(delta);
}

namespace
{

void Richte(CXAreaMbl& s, const double& w)
{
    s.bBremsen = 0;
    if (s.lGelandetAufId == 0)
        s.SetzeAusrichtung(NormiereWinkel(w));
}

} // namespace

bool CXAreaMbl::DreheInFlugrichtung()
{
    // Below the area's dSchnell speed (7.5 without an area), the ship does not turn.
    const double schwelle = pArea != nullptr ? pArea->dSchnell : 0.025 * 300.0;
    if (dGeschwindigkeit < schwelle)
        return false;
    const double d = WinkelDifferenzPi(dWinkel, dRichtung);
    // If the nose is within pi/8 of the flight direction, the ship turns against its course and
    // starts braking when the engine runs.
    if (std::fabs(d) < gdPi / 8.0)
    {
        RichteGegenKurs();
        bFolgeFlugrichtung = 0;
        if (bBremsen == 0 && pTreibWerk != nullptr && pTreibWerk->bLaeuft != 0)
            bBremsen = 1;
        return true;
    }
    // The side turn lands on the heading's normal first (skipped while
    // landed), then a sixteenth turn further back.
    if (d < 0.0)
    {
        RichteKursMinus90();
        SetzeWinkel(dWinkel - gdPi / 16.0, 1);
    }
    else
    {
        RichteKursPlus90();
        SetzeWinkel(dWinkel + gdPi / 16.0, 1);
    }
    return true;
}

// All eight helpers clear braking and leave a landed ship's heading unchanged.
void CXAreaMbl::RichteAufKurs() { Richte(*this, dRichtung); }
void CXAreaMbl::RichteGegenKurs() { Richte(*this, dRichtung + gdPi); }
void CXAreaMbl::RichteKursMinus90() { Richte(*this, dRichtung - gdPiHalbe); }
void CXAreaMbl::RichteKursPlus90() { Richte(*this, dRichtung + gdPiHalbe); }
void CXAreaMbl::RichteKursMinus45() { Richte(*this, dRichtung - gdPi / 4.0); }
void CXAreaMbl::RichteKursPlus45() { Richte(*this, dRichtung + gdPi / 4.0); }
void CXAreaMbl::DreheSollMinus45() { Richte(*this, dSollAusrichtung - gdPi / 4.0); }
void CXAreaMbl::DreheSollPlus45() { Richte(*this, dSollAusrichtung + gdPi / 4.0); }

void CXAreaMbl::DreheImVerbund(const std::uint8_t& bPausiert, const double& dZiel)
{
    // Makes a gradual turn at the plain rate and drops the result.
    DreheZu(bPausiert != 0, dZiel, 1.0, true);
}
