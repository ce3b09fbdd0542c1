// The engine's per-frame step: power ramp, heat and cooling, propellant,
// exhaust energy paid through the power plant, and the push it gives the
// ship; and the one-time exhaust speed and mass-flow limits.

#include "ships/CXAreaMblTreibWerk.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "sound/CXKrachVrw.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kdStrahlung = 567030.0;
constexpr double kdTreibstoffKonstante = 0.026041267;

// Division that returns 0 for a zero divisor and for an infinite or NaN result, so zero masses,
// capacities or speeds below yield 0 instead of poisoning later sums.
double Teile(const double& a, const double& b)
{
    if (b == 0.0)
        return 0.0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

} // namespace

// One minus the root of the efficiency: dWirkgGrd 0.64 gives 1 - 0.8 = 0.2; a negative efficiency
// counts as 0 and gives 1.
double CXAreaMblTreibWerk::BerechneAbwaermeAnteil() const { return 1.0 - std::sqrt(std::max(dWirkgGrd, 0.0)); }

// Only while shown, each history gets one value per frame with length 305, which replaces the 11
// that BerechneAntrieb sets; a stopped engine records 0 for flow, exhaust speed and thrust but its
// true temperature and tank content.
void CXAreaMblTreibWerk::ZeichneVerlaufAuf(const bool& anzeigen, const bool& laeuft)
{
    if (!anzeigen)
        return;
    lVerlaufLaenge = 305;
    VerlaufNeu(pVerlaufAstmM, laeuft ? dAstmM : 0.0, lVerlaufLaenge);
    VerlaufNeu(pVerlaufAStromVg, laeuft ? dAStromVg : 0.0, lVerlaufLaenge);
    VerlaufNeu(pVerlaufTemperatur, dTemperatur, lVerlaufLaenge);
    // The peak temperature is tracked only while the history is shown.
    dTempSpitze = std::max(dTempSpitze, dTemperatur);
    VerlaufNeu(pVerlaufSchub, laeuft ? dSchub : 0.0, lVerlaufLaenge);
    VerlaufNeu(pVerlaufTTank, dInhalt, lVerlaufLaenge);
}

double CXAreaMblTreibWerk::UeberlastFaktor() const
{
    const CXAreaMblKraftWerk* pKw = pSchiff != nullptr ? pSchiff->FindeKraftWerk() : nullptr;
    // Full overload needs the plant's battery above half: x = 0.4 gives 1.5 + 0.05 / 0.15 * 0.5 ≈
    // 1.67; x = 0.25 gives 1.25; below 0.15 the formula falls under 1 and the clamp returns 1.
    if (pKw == nullptr || pSchiff->lAlarmStufe >= 2 || dLeistung < 1.0)
        return 1.0;
    const double x = pKw->LadeAnteil();
    double f = 0.0;
    if (x > 0.5)
        f = 2.0;
    else if (x > 0.35)
        f = 1.5 + (x - 0.35) / 0.15 * 0.5;
    else
        f = 1.0 + (x - 0.15) / 0.2 * 0.5;
    return std::clamp(f, 1.0, 2.0);
}

void CXAreaMblTreibWerk::NotStopp()
{
    // A set bTreibWerkStopp means a stop is pending, so repeated emergency frames ask only once.
    if (pSchiff == nullptr || pSchiff->bTreibWerkStopp != 0)
        return;
    pSchiff->SchalteTreibWerkAus();
    // Only the player's ship pauses the world: a screen-saver craft whose
    // engine stops must never freeze the screen.
    if (pSchiff->IstSpieler())
        pSchiff->PausiereWelt();
}

void CXAreaMblTreibWerk::Schritt()
{
    if (bTreibWerkVorhanden == 0 || pSchiff == nullptr)
        return;
    const bool r = bLaeuft != 0;
    if (r)
    {
        // Power climbs by one step per frame; a target below the current power is taken at once,
        // so lowering power is immediate.
        if (dLeistungSoll > dLeistung)
            dLeistung += dLeistungSchritt;
        // The sum of the steps may fall short of the target by rounding: a
        // gap that is tiny against the step counts as reached, so the ramp
        // ends after its stated frames.
        if (dLeistung > dLeistungSoll || dLeistungSoll - dLeistung <= 1e-6 * dLeistungSchritt)
            dLeistung = dLeistungSoll;
    }
    else
        dLeistungSchritt = dLeistung = 0.0;
    ZeichneVerlaufAuf(pSchiff->ZeigtVerlauf(), r);
    // Smoke puffs sit at the stern, 0.15 of the contracted nozzle length inside the display
    // radius, and the period n is drawn anew every frame (12 without a random source).
    if (bRauch != 0)
    {
        CXZufall* pZufall = pSchiff->Zufall();
        const int n = pZufall != nullptr ? pZufall->GanzZahl(12, 25) : 12;
        if (pSchiff->IstTaktPhase(static_cast<std::uint32_t>(std::max(n, 1)), 0))
        {
            const double s = dDuesenLaenge * pSchiff->dKontraktion;
            CXPunkt P(pSchiff->Ort());
            P.BewegePolar(pSchiff->dSollAusrichtung + gdPi, pSchiff->dAnzeigeRadius - 0.15 * s);
            ExplodiereAn(P, s, false);
        }
    }

    // BerechneSchub runs even when stopped, so a hot engine still cools; the push is applied only
    // when running and above 1e-6.
    double dv = BerechneSchub();
    if (!(r && dv > 1e-6))
        return;
    pSchiff->DreheInFlugrichtung();
    const double h0 = pSchiff->Richtung();
    const double richtung = pSchiff->dWinkel + pSchiff->dSchubWinkel;
    if (pSchiff->pGravImp != nullptr)
        pSchiff->pGravImp->GibImpulsPolar(dv, richtung);
    else
        pSchiff->AddiereGeschwindigkeit(dv * std::cos(richtung), dv * std::sin(richtung));
    // Braking ends when the push turned the motion to exactly the opposite direction within 1e-6:
    // braking is cleared and a stop is requested.
    if (pSchiff->bBremsen != 0 && pSchiff->Geschwindigkeit() > 0.0 &&
        std::fabs(std::fabs(WinkelDifferenzPi(h0, pSchiff->Richtung())) - gdPi) < 1e-6)
    {
        pSchiff->bBremsen = 0;
        pSchiff->FordereTreibWerkStopp(0);
    }
    // dBeschlMax is the maximum thrust per rest mass (0 for zero mass); dSchub is this frame's
    // thrust as mass times gained speed.
    const double M = pSchiff->GesamtRuheMasse();
    dBeschlMax = Teile(dSchubMax, M);
    dSchub = M * dv;
    // A landed ship lifts off only once the ramp has reached its target.
    if (pSchiff->lGelandetAufId != 0 && dLeistung == dLeistungSoll)
        pSchiff->HebeAb();
    CXAreaDienste* pDienste = pSchiff->GibDienste();
    CXKrachVrw* pKrach = pDienste != nullptr ? pDienste->GibKrach() : nullptr;
    if (bLaeuft != 0 && pSchiff->IstTaktPhase(4, 1) && pKrach != nullptr)
    {
        const double x = dLeistung * dFlammenStaerke;
        const double laut = InterpoliereLinear(x, 0.0, 15.0, 1.5, 100.0);
        const double ton = InterpoliereLinear(x, 0.0, 0.4, 1.5, 0.9);
        CXZufall* pZufall = pSchiff->Zufall();
        const double u = pZufall != nullptr ? pZufall->Naechster() : 50.0;
        // A draw below 30 also retunes the start sound, above 70 the stop sound; without a random
        // source, 50 retunes only the running sound.
        if (u < 30.0)
            pKrach->SetzeLautstaerkeUndTonhoehe("TreibWerkEin", laut, ton);
        pKrach->SetzeLautstaerkeUndTonhoehe("TreibWerkLauft", laut, ton);
        if (u > 70.0)
            pKrach->SetzeLautstaerkeUndTonhoehe("TreibWerkAus", laut, ton);
    }
}

double CXAreaMblTreibWerk::BerechneSchub()
{
    const double mc = dMasse * dWaermeKapazitaet;
    if (dTemperatur > 0.0)
    {
        const double A = dOberflaeche;
        // Radiation goes with T^4 over 0.77 of the surface and is turned into degrees by mass
        // times heat capacity, but never takes more than dKuehlAnteil of the temperature; the
        // temperature never falls below 0.
        const double d1 =
            std::min(Teile(std::pow(dTemperatur, 4.0) * 0.77 * A / kdStrahlung, mc), dKuehlAnteil * dTemperatur);
        dTemperatur = dTemperatur > d1 ? dTemperatur - d1 : 0.0;
        // When hotter than the ship, the other 0.23 of the radiation heats the ship; if that step
        // would use up the whole temperature, the ship takes mc * dT instead and the engine takes
        // the ship's temperature.
        const double dT = dTemperatur - pSchiff->dTemperatur;
        if (dT > 0.0)
        {
            const double Q = std::pow(dT, 4.0) * 0.23 * A / kdStrahlung;
            const double d2 = std::min(Teile(Q, mc), dKuehlAnteil * dTemperatur);
            if (dTemperatur > d2)
            {
                pSchiff->NimmWaermeAuf(Q);
                dTemperatur -= d2;
            }
            else
            {
                pSchiff->NimmWaermeAuf(mc * dT);
                dTemperatur = pSchiff->dTemperatur;
            }
        }
        if (dTemperatur > dTempMarke1)
            pSchiff->lUeberhitzt = 1;
    }
    if (bLaeuft == 0 || !(dLeistung > 0.0))
        return 0.0;
    const bool stoppGefordert = pSchiff->bTreibWerkStopp != 0;
    dEnBedarf = dEn = 0.0;
    // An engine without heat data (no melting point) never overheats.
    if (dTempMarke3 > 0.0 && dTemperatur > dTempMarke3)
    {
        NotStopp();
        return 0.0;
    }
    // Unless a stop is pending, the flow limit grows by dAstmMMin per frame while the last flow
    // exceeded it, up to dAstmMMax.
    if (!stoppGefordert && dAstmM > dAstmMGrenze)
        dAstmMGrenze = std::min(dAstmMGrenze + dAstmMMin, dAstmMMax);
    double q = dLeistung * dAstmMGrenze;
    if (pSchiff->lAlarmStufe > 2)
        q *= 0.5;
    const double v2 = dAStromVg * dAStromVg;
    // Kinetic energy of the flow at exhaust speed: q = 0.01 and dAStromVg = 100 give 0.01 * 0.5 *
    // 10000 = 50.
    dEnBedarf = q * 0.5 * v2;
    if (!(dEnBedarf > 0.0))
    {
        if (!stoppGefordert)
            dAstmMGrenze = dAstmM = 0.0;
        NotStopp();
        return 0.0;
    }
    const double f = bUeberlast != 0 ? UeberlastFaktor() : 1.0;
    dAstmM = f * q;
    // Entnehme returns what the tank gave; only the efficiency share of it counts as expelled
    // mass.
    const double t = Entnehme(dAstmM, 0.0);
    dAstmM = dWirkgGrd * t;
    const double E = dAstmM * 0.5 * v2;
    dEn = E;
    // The first frames of a start ramp take less than the smallest flow; the
    // engine stops for lack of propellant only when the tank gave nothing.
    if (!(t > 0.0))
    {
        NotStopp();
        return 0.0;
    }
    double x = 0.0;
    if (dTempMarke1 > 0.0 && dTemperatur > dTempMarke1)
        x = std::pow(dTemperatur / dTempMarke1, 0.25) * E - E;
    pSchiff->FordereEnergie(E + x);
    dEn = pSchiff->VerfuegbareEnergie(dEn + x);
    Kuehle(x);
    // dEn is what Kuehle left. With enough, a partial setting gives flame strength sqrt(power), so
    // 0.25 gives 0.5; short of energy, the flow shrinks to 2 * dEn / v^2, but not below dAstmMMin.
    if (dEn >= dEnBedarf)
    {
        if (dLeistung < 1.0)
            dFlammenStaerke = std::sqrt(dLeistung);
    }
    else
    {
        dAstmM = std::max(Teile(2.0 * dEn, v2), dAstmMMin);
        dFlammenStaerke = dAstmMMax > 0.0 ? std::sqrt(dAstmM / dAstmMMax) : 0.0;
    }
    dAstmMSumme += dAstmM;
    if (!(dAstmM > 0.0))
    {
        NotStopp();
        return 0.0;
    }
    const double M = pSchiff->GesamtRuheMasse();
    double dv = 0.0;
    // The exhaust mass at exhaust speed strikes the resting ship elastically, and the ship's
    // resulting speed is the gain; without a physics object the closed form 2mv / (m + M) is used:
    // m = 1, v = 100, M = 99 gives 2.
    if (CXSpielPhysik* pPhysik = pSchiff->Physik())
    {
        pPhysik->ElastischerStoss1D(dAStromVg, dAstmM, 0.0, M);
        dv = pPhysik->StossErgebnis2();
    }
    else
    {
        dv = Teile(2.0 * dAstmM * dAStromVg, dAstmM + M);
        if (std::fabs(dv) < 1e-9)
            dv = 0.0;
    }
    if (!std::isfinite(dv))
        dv = 0.0;
    const double g = pSchiff->SammleGas(pSchiff->Geschwindigkeit());
    if (g > 0.0)
    {
        // Collected gas lowers the gain while dGeschwindigkeitDelta is positive and raises it
        // otherwise; the result is floored at 0.
        dv = pSchiff->dGeschwindigkeitDelta > 0.0 ? dv - g : dv + g;
        if (!(dv > 0.0))
            dv = 0.0;
    }
    return dv;
}

// Pays this frame's waste heat, then a smoothed cooling share of it; whatever cooling leaves
// uncovered heats the engine.
void CXAreaMblTreibWerk::Kuehle(const double& zusatz)
{
    if (dAbwaermeAnteil <= 0.0 && dTemperatur <= 0.0)
        return;
    CXAreaMblKraftWerk* B = pSchiff != nullptr ? pSchiff->FindeKraftWerk() : nullptr;
    const int alarm = pSchiff != nullptr ? pSchiff->lAlarmStufe : 0;
    // Pays an amount of waste heat: from a battery above its half mark, else
    // the overload share from the battery and the rest from the exhaust.
    // The overload share taken from the battery is no longer owed.
    auto bezahle = [&](double& betrag)
    {
        if (B != nullptr && alarm < 2 && B->dLadung > betrag && B->bAkkuVorhanden != 0 && B->dLadung > B->dHalbMarke)
        {
            B->EntnehmeEnergie(betrag);
            return;
        }
        const double o = UeberlastFaktor() - 1.0;
        if (o > 0.0)
        {
            // The overload share comes from the battery divided by its efficiency, and the rest
            // from dEn: factor 1.5 and amount 10 take 5 from each.
            const double p = betrag * o;
            if (B != nullptr && B->bAkkuVorhanden != 0 && B->dLadung > 0.0)
                B->dLadung =
                    B->dLadung > p && B->dAkkuWirkgGrd > 0.0 ? std::max(0.0, B->dLadung - p / B->dAkkuWirkgGrd) : 0.0;
            betrag -= p;
        }
        dEn = std::max(dEn - betrag, 0.0);
    };
    dWrmEn = dEn * dAbwaermeAnteil + zusatz;
    bezahle(dWrmEn);
    const double T = dTemperatur;
    double e = 0.0;
    // The cooling share rises from 0 to 0.1 up to mark 1, from 0.1 to 0.6 up to mark 2 and from
    // 0.6 to 1 up to mark 3: halfway between marks 1 and 2 gives 0.35.
    if (T < dTempMarke1)
        e = 0.1 * Teile(T, dTempMarke1);
    else if (T < dTempMarke2)
        e = 0.1 + 0.5 * Teile(T - dTempMarke1, dTempMarke2 - dTempMarke1);
    else
        e = 0.6 + 0.4 * Teile(T - dTempMarke2, dTempMarke3 - dTempMarke2);
    e = std::min(e, 1.0);
    // Averaging with last frame's value makes cooling lag behind sudden heat.
    dKhlEn = (dWrmEn * e + dKhlEn) * 0.5;
    // Taken before bezahle can cut dKhlEn by its overload share.
    const double ungekuehlt = dWrmEn - dKhlEn;
    bezahle(dKhlEn);
    if (ungekuehlt > 0.0)
        dTemperatur += Teile(ungekuehlt, dMasse * dWaermeKapazitaet);
}

void CXAreaMblTreibWerk::BerechneAntrieb()
{
    // Without a power plant all limits stay 0, so a started engine stops in BerechneSchub for lack
    // of energy need.
    dLeistungSoll = dFlammenStaerke = dAstmMMin = dAstmMMax = 0.0;
    CXAreaMblKraftWerk* pKw = pSchiff != nullptr ? pSchiff->FindeKraftWerk() : nullptr;
    if (pKw != nullptr)
    {
        const double k = std::min(pKw->dWaermeKapazitaet, dWaermeKapazitaet);
        const CXElemente* pKatalog = pSchiff->Katalog();
        const double a = pKatalog != nullptr ? pKatalog->HoleAtomMasse(lStoff) : 0.0;
        // The exhaust speed varies inversely with the atomic mass and is capped at the area's
        // speed limit; an unknown element gives 0.
        const double v = a > 0.0 ? std::sqrt(dKennwertVmax / (a * a) * kdTreibstoffKonstante) : 0.0;
        const double c = pSchiff->pArea != nullptr ? pSchiff->pArea->dC : CXYphorinArea::kdC;
        dAStromVg = std::min(v, c);
        const double u = std::sqrt(std::max((dMasse + pKw->dMasse) * 0.5, 0.0));
        // Grows with the fourth root of the mean mass of engine and plant and with the root of the
        // smaller heat capacity.
        const double f = std::sqrt(std::max(u * k, 0.0)) * 0.05 * dAusstossFaktor;
        dAbgabeMax = std::min(dAbgabeMax, 2.0 * f);
        // Plant efficiency less a tenth of both losses: 0.9 and 0.9 give 0.98 * 0.9 = 0.882.
        const double g = (1.0 - ((1.0 - dWirkgGrd) + (1.0 - pKw->dWirkgGrd)) * 0.1) * pKw->dWirkgGrd;
        // The flow whose exhaust energy dMaxEnLvl can pay, 2E / v^2, times g.
        const double mmax = Teile(2.0 * pKw->dMaxEnLvl, dAStromVg * dAStromVg) * g;
        dAstmMMax = std::min({mmax, 0.5 * dAbgabeMax, f});
        if (pSchiff->lTyp == CXAreaMbl::klTypRakete)
            dAstmMMax *= 5.0;
        // The smallest flow is 1/2000 of the largest, which is also the ramp step of dAstmMGrenze.
        dAstmMMin = 0.0005 * dAstmMMax;
        // Tank matching (switched off in every scene) caps the tank that
        // lasts relatively longer.
        const CXYphorinArea* pArea = pSchiff->pArea;
        if (pArea != nullptr && pArea->bTankAbgleich != 0 && pKw->lStoff != lStoff && dAstmMMax > 0.0 &&
            pKw->dMaxKrfMa > 0.0 && pKw->dInhalt > 0.0)
        {
            // An engine tank lasting 1.5 times as long (r = 1.5) is scaled by 1/1.5; ratios within
            // 6% change nothing.
            const double r = (dInhalt / (1.2 * dAstmMMax)) / (pKw->dInhalt / pKw->dMaxKrfMa);
            if (std::fabs(r - 1.0) > 0.06)
            {
                if (r > 1.0)
                    Skaliere("TreibWerk", 1.0 / r);
                else
                    pKw->Skaliere("KraftWerk", r);
            }
        }
    }
    lFlammenZaehler = 0;
    // The flame counter restarts and ErzeugeVerlaeufe runs with length 11.
    lVerlaufLaenge = 11;
    ErzeugeVerlaeufe();
}
