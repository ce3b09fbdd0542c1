// The power plant's per-frame regulator, its delivery of energy, heat and
// cooling, and the history recording.

#include "ships/CXAreaMblKraftWerk.h"

#include "foundation/Mathe.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// The play field's radiation constant.
constexpr double kdStrahlung = 567030.0;

// a / b, 0 when b is 0 (or the quotient is not finite).
double Teile(const double& a, const double& b)
{
    // A zero divisor or a non-finite quotient gives 0, so the regulator's ratios stay finite.
    if (b == 0.0)
        return 0.0;
    const double q = a / b;
    return std::isfinite(q) ? q : 0.0;
}

// Cooling share of a temperature between the three marks.
double KuehlAnteilBei(const double& T, const double& T1, const double& T2, const double& T3)
{
    // Linear pieces: 0 to 0.1 up to T1, 0.1 to 0.6 up to T2, 0.6 to 1.0 up to T3, capped at 1
    // above. Example with marks 290, 430 and 790: T 360 gives 0.1 + 0.5 * 70 / 140 = 0.35.
    double e = 0.0;
    if (T < T1)
        e = 0.1 * Teile(T, T1);
    else if (T < T2)
        e = 0.1 + 0.5 * Teile(T - T1, T2 - T1);
    else
        e = 0.6 + 0.4 * Teile(T - T2, T3 - T2);
    return std::min(e, 1.0);
}

} // namespace

unsigned int CXAreaMblKraftWerk::LeistungPromille() const
{
    // Example: dKrfMa 2.5 of dMaxKrfMa 10 gives 250; results above 4e9 are capped so they fit an
    // unsigned int.
    const double p = Teile(dKrfMa * 1000.0, dMaxKrfMa);
    return p > 0.0 ? static_cast<unsigned int>(std::min(p, 4.0e9)) : 0u;
}

void CXAreaMblKraftWerk::ZeichneVerlaufAuf(const bool& anzeigen)
{
    if (!anzeigen)
        return;
    // A shown history uses 305 entries; the constructor's 11 holds until the first recording.
    lVerlaufLaenge = 305;
    VerlaufNeu(pVerlaufKrfMa, dKrfMa, lVerlaufLaenge);
    // The largest rate and the peak temperature are raised to the recorded values only while their
    // history exists.
    if (pVerlaufKrfMa != nullptr)
        dMaxKrfMa = std::max(dMaxKrfMa, dKrfMa);
    VerlaufNeu(pVerlaufTemperatur, dTemperatur, lVerlaufLaenge);
    if (pVerlaufTemperatur != nullptr)
        dTempSpitze = std::max(dTempSpitze, dTemperatur);
    VerlaufNeu(pVerlaufEnLvl, dEnLvl, lVerlaufLaenge);
    VerlaufNeu(pVerlaufZsZEn, dZsZEnMittel, lVerlaufLaenge);
    VerlaufNeu(pVerlaufBtbEn, dBtbEn, lVerlaufLaenge);
    VerlaufNeu(pVerlaufKTank, dInhalt, lVerlaufLaenge);
    VerlaufNeu(pVerlaufAkku, dLadung, lVerlaufLaenge);
}

void CXAreaMblKraftWerk::StrahleWaermeAb()
{
    if (!(dTemperatur > 0.0) || pSchiff == nullptr)
        return;
    // Two losses, each capped at dKuehlAnteil times the temperature: radiation with T^4 weighted
    // 0.83, then with the fourth power of the difference to the ship weighted 0.17, which the ship
    // absorbs.
    const double mc = dMasse * dWaermeKapazitaet;
    const double T4 = std::pow(dTemperatur, 4.0);
    const double d1 = std::min(Teile(T4 * 0.83 * dOberflaeche / kdStrahlung, mc), dKuehlAnteil * dTemperatur);
    dTemperatur = dTemperatur > d1 ? dTemperatur - d1 : 0.0;
    const double dT = dTemperatur - pSchiff->dTemperatur;
    if (dT > 0.0)
    {
        const double Q = std::pow(dT, 4.0) * 0.17 * dOberflaeche / kdStrahlung;
        const double d2 = std::min(Teile(Q, mc), dKuehlAnteil * dTemperatur);
        // When the second loss would reach the ship's temperature, the plant hands over mc * dT
        // instead and settles at the ship's temperature.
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
    // Above the first mark the ship is flagged overheated; this method never clears the flag.
    if (dTemperatur > dTempMarke1)
        pSchiff->lUeberhitzt = 1;
}

double CXAreaMblKraftWerk::LiefereEnergie(const double& menge, const bool& drosseln)
{
    if (!(menge > 0.0))
        return 0.0;
    const double K = dEnAusMa;
    const double M = dMaxKrfMa;
    // A request is capped at twice one frame's energy at the largest rate, 2 K M.
    double c = std::min(menge, 2.0 * K * M);
    const double T = dTemperatur;
    if (drosseln && T > dTempMarke1)
    {
        // Derating factor: 1 at the first mark falling to 0.5 at the second, then 0.5 to 0.2 at
        // the third, lower beyond it and floored at 0. With marks 290, 430 and 790, T 360 gives
        // 0.75.
        const double f = T <= dTempMarke2 ? 0.5 + 0.5 * Teile(T - dTempMarke2, dTempMarke1 - dTempMarke2)
                                          : 0.2 + 0.3 * Teile(T - dTempMarke3, dTempMarke2 - dTempMarke3);
        c *= std::max(f, 0.0);
    }
    // This frame's production dRstEn is used first; only the shortfall can come from the battery.
    if (dRstEn > c)
    {
        dRstEn -= c;
        return c;
    }
    double erhalten = dRstEn;
    dRstEn = 0.0;
    if (c > erhalten)
    {
        // r is the battery share over the load factor, times the open part of the request; at
        // 0.015 or below neither the rate is raised nor the battery tapped.
        const double r = Teile(LadeAnteil(), dLastFaktor) * ((c - erhalten) / c);
        if (r > 0.015)
        {
            double p = 0.0;
            // The shortfall raises the standard rate for the next frame: linear above r 0.5,
            // squared above 0.25, cubed below. Example M 10, r 0.3: 0.025 * 10 * 0.09 = 0.0225.
            if (r > 0.5)
                p = dSenkRateUnten * M * r;
            else if (r > 0.25)
                p = dSenkRateOben * M * r * r;
            else
                p = dSenkRateOben * M * r * r * r;
            if (p > 0.0)
            {
                dStdKrfMa += p;
                const double b = EntnehmeEnergie(c - erhalten);
                if (b > 0.0)
                {
                    bAkkuGenutzt = 1;
                    erhalten += b;
                }
            }
        }
    }
    // Receiving under 97.5% of the capped request drops the recharge demand and its mean to what
    // arrived.
    if (erhalten < 0.975 * c && dZsZEn > 0.0)
        dZsZEn = dZsZEnMittel = erhalten;
    return erhalten;
}

void CXAreaMblKraftWerk::Kuehle()
{
    // Returns only when both the waste share and the temperature are not positive.
    if (dAbwaermeAnteil <= 0.0 && dTemperatur <= 0.0)
        return;
    // Waste heat is a share of the remaining production and is withdrawn from it; cooling energy
    // is the mean of last frame's value and the waste (at most what remains) times the share by
    // temperature, also withdrawn; the uncooled part heats the plant by mass times heat capacity.
    dWrmEn = dAbwaermeAnteil * dRstEn;
    LiefereEnergie(dWrmEn, false);
    const double e = KuehlAnteilBei(dTemperatur, dTempMarke1, dTempMarke2, dTempMarke3);
    dKhlEn = (std::min(dWrmEn, dRstEn) * e + dKhlEn) * 0.5;
    const double ungekuehlt = dWrmEn - dKhlEn;
    LiefereEnergie(dKhlEn, false);
    if (ungekuehlt > 0.0)
        dTemperatur += Teile(ungekuehlt, dWaermeKapazitaet * dMasse);
    if (pSchiff == nullptr || !pSchiff->IstSpieler())
        return;
    // The scarce-cooling flag is kept only for the player's ship.
    if (dKhlEn > dRstEn)
        bKuehlungKnapp = 1;
    else
        bKuehlungKnapp = 0;
}

void CXAreaMblKraftWerk::Regle()
{
    if (pSchiff == nullptr)
        return;
    const double K = dEnAusMa;
    const double M = dMaxKrfMa;
    const bool spieler = pSchiff->IstSpieler();
    const int alarm = pSchiff->lAlarmStufe;
    CXAreaMblTreibWerk* pTw = pSchiff->pTreibWerk;
    const bool twLaeuft = pTw != nullptr && pTw->bLaeuft != 0;

    // 1-2: heat and history.
    StrahleWaermeAb();
    // History is recorded before this frame changes the values.
    ZeichneVerlaufAuf(pSchiff->ZeigtVerlauf());

    // 3: last frame's surplus into the battery, the rest heats the plant.
    const double U = dRstEn;
    // Last frame's leftover production is the surplus; a battery takes at most K M of it up to its
    // capacity, and without a battery that capped part counts as absorbed, so only the excess over
    // K M heats.
    dUeberschuss = U;
    dRstEn = 0.0;
    double rest = 0.0;
    if (U > 0.0)
    {
        const double c = std::min(U, K * M);
        double absorbiert = 0.0;
        if (bAkkuVorhanden != 0)
        {
            if (dLadung < dAkkuKapazitaet)
            {
                const double neu = dLadung + c;
                dLadung = std::min(neu, dAkkuKapazitaet);
                absorbiert = c - (neu - dLadung);
            }
        }
        else
            absorbiert = c;
        rest = U - absorbiert;
        if (rest > 0.0)
        {
            // Example: rest 75 with heat capacity times mass 300 adds 0.25 degrees, and divisor
            // 100 requests an ejection every 100th frame; a huge rest caps the divisor within int
            // range.
            dTemperatur += Teile(rest, dWaermeKapazitaet * dMasse);
            const int teiler = GanzTeil(rest) > 2000000000 ? 2000000025 : GanzTeil(rest) + 25;
            if (pSchiff->lTakt % static_cast<unsigned>(teiler) == 0)
                pSchiff->bAusstossAnforderung = 1;
        }
    }

    // 4: self-discharge.
    EntladeSelbst();

    // 5: demand of the frame.
    double g = dBtbEn + dNennLeistung + dZsZEn;
    // g sums operating, nominal and recharge demand.
    const double f = LadeAnteil();
    double h = 0.0;
    // The emptier the battery, the larger the recharge request; an empty one
    // asks for the largest (the smoothing below caps what is burnt for it).
    // A battery that is gone, or one without capacity, asks for none.
    if (f < 0.99 && !twLaeuft && bAkkuVorhanden != 0 && dAkkuKapazitaet > 0.0)
    {
        // Example: capacity 1e6 at half charge asks 1e6 / 10000 / 0.5 = 200, and alarm level 2
        // doubles that to 400.
        h = f > 0.0 ? dAkkuKapazitaet / 10000.0 / f : std::numeric_limits<double>::max();
        if (alarm > 0)
            h *= 1.0 + 0.5 * alarm;
        if (!std::isfinite(h))
            h = std::numeric_limits<double>::max();
        dZsZEn += h;
        g += h;
    }

    // 6: new fuel rate.
    double L = dStdKrfMa;
    const double LF = dLastFaktor;
    // After a surplus the rate falls by a gain that grows as L nears M (at L = M it is the
    // lowering rate itself), doubled for a battery above half, again for recharge or nominal
    // demand, scaled by the load factor, at most 0.5.
    if (rest > 0.0)
    {
        double gewinn = (L > dNrmKrfMa ? dSenkRateOben : dSenkRateUnten) * Teile(M, 2.0 * M - L);
        if (bAkkuVorhanden != 0 && dLadung > dHalbMarke)
            gewinn *= 2.0;
        if (dZsZEn > 0.0 || dNennLeistung > 0.0)
            gewinn *= 2.0;
        if (LF > 0.0)
            gewinn *= LF;
        gewinn = std::min(gewinn, 0.5);
        L = (1.0 - gewinn) * L;
    }
    else
    {
        // Without surplus the rate rises: above dNrmKrfMa by dHebRateOben, otherwise after lifting
        // L to a quarter of the demand rate g / K (at most dNrmKrfMa) and to a load-factor floor,
        // by dHebRateUnten.
        double gewinn = 0.0;
        if (L > dNrmKrfMa)
            gewinn = dHebRateOben;
        else
        {
            if (g > 0.0)
                L = std::max(0.25 * std::min(Teile(g, K), dNrmKrfMa), L);
            if (LF > 1.0)
                L = std::max(LF * 0.025 * dNrmKrfMa, L);
            gewinn = dHebRateUnten;
        }
        // w shrinks as L nears M and is 0 at M. Example: gain 0.015, LF 1, L 2, M 10 gives 0.015 *
        // 8 / 12 = 0.01.
        double w = std::fabs(L - M) <= 1e-6 ? 0.0 : gewinn * LF * Teile(M - L, M + L);
        if (w != 0.0)
        {
            const double S = dEnLvl;
            const double D = dBtbEn;
            // A missing or at most half-full battery scales w by (0.5 - f) * 5; fuller ones
            // compare production S with demand g and operating demand D and mostly lower or damp
            // the change.
            if (bAkkuVorhanden == 0 || dLadung <= dHalbMarke)
                w = (0.5 - f) * 5.0 * w;
            else if (dLadung <= 0.85 * (dAkkuKapazitaet - Teile(dAkkuVerlust, dAkkuWirkgGrd)))
            {
                if (S > 1.15 * g)
                    w = (f - 0.5) * -5.0 * w;
                else if (S > D && 1.15 * D > g)
                    w = -w;
                else if (dUeberschuss > h)
                    w = -0.1 * w;
                else
                    w = 0.1 * w;
            }
            else
            {
                if (S > 1.15 * g)
                    w = (f - 0.5) * -10.0 * w;
                else if (S > D && 1.15 * D > g)
                    w = -w;
                else if (dUeberschuss > 0.0)
                    w = -0.1 * w;
                else if (S < 0.85 * D)
                    w = 2.0 * w;
                else if (S < 0.93 * D)
                {
                }
                else if (S < 0.97 * D)
                    w = 0.1 * w;
                else
                    w = 0.01 * w;
            }
        }
        // Only a rise is doubled for extra demand and scaled by the load factor; an alarm above 1
        // multiplies either direction.
        if (w > 0.0 && (dZsZEn > 0.0 || dNennLeistung > 0.0))
            w *= 2.0;
        if (w > 0.0)
            w *= LF;
        if (alarm > 1)
            w *= alarm;
        L = (1.0 + w) * L;
    }

    // 7: limits.
    dStdKrfMa = std::min(std::max(L, dMinKrfMa), M);
    // The rate was clamped just before, with M winning when dMinKrfMa exceeds it; the surplus is
    // cleared once used.
    dUeberschuss = 0.0;

    // 8: burn.
    if (dInhalt > dMinKrfMa)
    {
        double extra = 0.0;
        if (dZsZEn > 0.0)
        {
            // Recharge demand is smoothed with last frame's mean and capped at 102.5% of last
            // production, and its fuel equivalent is burnt on top; without demand the mean decays
            // by 0.75 a frame.
            const double m = std::min((dZsZEnMittel + dZsZEn) * 0.5, 1.025 * dEnLvl);
            if (m > 0.0)
            {
                extra = Teile(m, K);
                dZsZEnMittel = m;
                dZsZEn = dNennLeistung;
            }
            else
                dZsZEn = m;
        }
        else
        {
            dZsZEnMittel *= 0.75;
            dZsZEn = dNennLeistung;
        }
        bAkkuGenutzt = 0;
        double B = std::min(dStdKrfMa + extra, M);
        // A rate still below the lowest taps the engine's tank of the same fuel, and the player is
        // told once.
        if (B < dMinKrfMa && pTw != nullptr && pTw->lStoff == lStoff)
        {
            B = pTw->Entnehme(dKrfMa, 0.0);
            if (spieler && bReserveGemeldet == 0)
            {
                bReserveGemeldet = 1;
                pSchiff->Melde(pSchiff->Text("00014"));
                pSchiff->Melde(pSchiff->Text("00015"));
            }
        }
        // Only the efficiency share of the fuel taken becomes the rate; the frame's production is
        // K times it.
        dKrfMa = Entnehme(B, 0.0) * dWirkgGrd;
        if (dKrfMa > dMinKrfMa)
        {
            dKrfMaSumme += dKrfMa;
            if (spieler)
            {
                const double anteil = FuellAnteil();
                // Under 3% fill the first warning fires once; under five largest burns of fuel the
                // second; each rearms when its condition no longer holds.
                if (anteil < 0.03)
                {
                    if (bTankWarnung1 == 0)
                    {
                        pSchiff->Melde(pSchiff->Text("00023"));
                        pSchiff->SpieleKlang("Achtung", true);
                        bTankWarnung1 = 1;
                        pSchiff->PausiereWelt();
                    }
                    if (dInhalt < 5.0 * M)
                    {
                        if (bTankWarnung2 == 0)
                        {
                            pSchiff->Melde(pSchiff->Text("00024"));
                            pSchiff->SpieleKlang("Achtung", true);
                            bTankWarnung2 = 1;
                            pSchiff->PausiereWelt();
                        }
                    }
                    else
                        bTankWarnung2 = 0;
                }
                else
                    bTankWarnung1 = bTankWarnung2 = 0;
            }
            dRstEn = dEnLvl = K * dKrfMa;
            // Cooling runs before delivery, so waste heat and cooling come out of production
            // first.
            Kuehle();
            dBtbEn = pSchiff->AbteilungsMasse();
            if (dBtbEn > 0.0)
            {
                dZsZEn += dBtbEn;
                const double erhalten = LiefereEnergie(dBtbEn, true);
                // Receiving 95% or less marks supply as scarce and lowers operating demand to what
                // arrived; recovery plays a sound once.
                if (erhalten <= 0.95 * dBtbEn)
                {
                    if (spieler)
                        bVersorgungKnapp = 1;
                    dBtbEn = erhalten;
                }
                else if (spieler && bVersorgungKnapp == 1)
                {
                    pSchiff->SpieleKlang("Diing3", true);
                    bVersorgungKnapp = 0;
                }
            }
        }
        else
        {
            // A burn at or below the lowest rate empties the tank.
            dInhalt = 0.0;
            dKrfMa = 0.0;
        }
    }
    else
    {
        // 9: the tank is empty.
        if (spieler)
        {
            pSchiff->Melde(pSchiff->Text("00020"));
            // The removed-flag setter also raises the store's removal
            // counter, which counts the level's empty plant tanks.
            pSchiff->SetzeEntfernt(true);
        }
        dKrfMa = 0.0;
    }

    // 10: the load factor falls back.
    dLastFaktor = dLastFaktor > 1.0 ? 0.93 * dLastFaktor : 1.0;
}
