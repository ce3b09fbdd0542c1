// Jump target search: for a candidate speed, the circle round the reference
// gravitator on which a circular orbit has that speed, a tangent from the
// target to it with the entry points on it, and a test ratio of the throw
// over the target distance; the candidate speed walks up in fractions of c
// until the ratio falls into (0.95, 1].

#include "navigation/CXSprung.h"

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/CXMobile.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// The area's gravity laws, through its physics formulas when it has them.
struct Schwere
{
    const CXSpielPhysik* pPhysik = nullptr;
    double G = 0.0;

    double Betrag(const double& M, const double& r) const
    {
        if (pPhysik != nullptr)
            return pPhysik->GravBeschleunigungBetrag(M, r);
        const double b = std::fabs(r);
        return G * M / (b * b);
    }
    double Beschleunigung(const double& M, const double& r) const
    {
        if (pPhysik != nullptr)
            return pPhysik->GravBeschleunigung(M, r);
        return G * M / (r * r);
    }
};

CXPunkt Bewegt(const CXPunkt& p, const double& w, const double& d)
{
    CXPunkt q;
    q.SetzePunkt(p);
    q.BewegePolar(w, d);
    return q;
}
} // namespace

void CXSprung::BerechneSprungDaten()
{
    const double qAlt = dZielWert;
    dZielTangente = dZielFeld = dZielVg = dZielWeite = dZielHypVg = 0.0;
    lZielHypZeit = 0;
    dZielWert = -1.0;
    lSuchSchritte = 0;
    if (bScharf != 1 || pMbl == nullptr || !(pkZiel.dX > 0.0) || !(pkZiel.dY > 0.0))
        return;
    const CXMobile* pGrv = FindeReferenz();
    if (pGrv == nullptr)
        return;

    const CXYphorinArea* pArea = pMbl->pArea;
    Schwere schwere;
    schwere.pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    schwere.G = pArea != nullptr ? pArea->GravitationsKonstante() : 0.0;
    const double c = pArea != nullptr ? pArea->dC : CXYphorinArea::kdC;
    const CXPunkt& Z = pkZiel;
    const CXPunkt& G = pGrv->Ort();
    const double W = dBasis;
    const double D = G.Abstand(Z);
    const double s0 = 3.0 * std::sqrt(D / c);
    double f = s0 / c;
    double schritt = (c - s0) / 15.0 / c;

    while (f < 0.9 && dZielWert < 0.0)
    {
        // A fraction that creeps toward a limit below 0.9 with an ever
        // smaller step would never end; the bound ends it without a result.
        if (lSuchSchritte >= klMaxSuchSchritte)
            break;
        ++lSuchSchritte;
        CXPunkt P0, P2, P3, P4, P5;
        for (CXPunkt* p : {&P0, &P2, &P3, &P4, &P5})
            p->SetzePunkt(Z);
        const double v = f * c;
        const double v2 = v * gdWurzel2;
        const double u = std::max(pMbl->Geschwindigkeit(), v2);
        const double M = pGrv->RelMasse();
        // At v = 0 no circular orbit exists: the circle is unbounded.
        const double rv = v > 0.0 ? schwere.Betrag(M, v) : std::numeric_limits<double>::infinity();
        dBahnRadius = rv;
        if (D <= rv)
        {
            bScharf = 0;
            break;
        }
        const double t = std::sqrt(D * D - rv * rv);
        const double alpha = WinkelVonVektor(rv, t);
        const double beta = Z.RichtungZu(G);
        const double t1 = t - 2.0 * rv * SinExakt(alpha);
        P2 = Bewegt(Z, beta - alpha, t1);
        P3 = Bewegt(Z, beta - alpha, t1 - W);
        P4 = Bewegt(Z, beta - alpha, t1 - 0.5 * W);
        P5 = Bewegt(Z, beta + alpha, t1 - 0.5 * W);

        const double dA = G.Abstand(P2);
        double dB = G.Abstand(P3);
        if (!(dB > dA))
        {
            // The baseline is turned outward, away from the gravitator.
            const double phi = G.RichtungZu(P3);
            dB = dA + 0.0001 * W;
            P3 = Bewegt(G, phi, dB);
            P0 = Bewegt(P2, P2.RichtungZu(P3), t1);
        }

        const double gA = schwere.Beschleunigung(M, dA);
        const double gB = schwere.Beschleunigung(M, dB);
        const double delta = gA - gB;
        if (delta > 0.0)
        {
            const double gm = 0.5 * (gA + gB);
            const double g = 0.6 * gm;
            const double theta = WinkelVonVektor(delta, W);
            const double s = SinExakt(2.0 * theta);
            const double nenner = dFaktor * u * u * s / g;
            // A flat or vertical throw (s = 0) gives no data for this step.
            if (s > 0.0 && g > 0.0 && nenner > 0.0)
            {
                const double R1 = std::sqrt(g * D / s);
                const double q = std::sqrt(D / nenner);
                const double verhaeltnis = q / v2;
                if (verhaeltnis > 0.95 && verhaeltnis <= 1.0)
                {
                    pkAustritt.SetzePunkt(P0);
                    pkEintritt.SetzePunkt(P4);
                    pkEintritt2.SetzePunkt(P5);
                    dZielTangente = theta;
                    dZielFeld = gm;
                    dZielVg = v2;
                    dZielWert = q;
                    dZielWeite = D;
                    dZielHypVg = R1;
                    lZielHypZeit = R1 > 0.0 ? GanzTeil(D / R1) : 0;
                    dZielHypEn = 0.5 * pMbl->RelMasse() * R1;
                }
                else if (verhaeltnis <= 0.95)
                {
                    f -= schritt;
                    schritt *= 0.25;
                }
            }
        }
        if (dZielWert < 0.0)
        {
            for (CXPunkt* p : {&pkAustritt, &pkEintritt, &pkEintritt2})
                p->SetzePunkt(gpkUngesetzt);
            f += schritt;
        }
    }

    if (bScharf == 1)
    {
        if (dZielWert >= 0.0 && qAlt < 0.0)
            pMbl->Melde("OT: Sprungdatenberechnung fertig!");
        else if (dZielWert < 0.0 && qAlt >= 0.0)
            pMbl->Melde("OT: Sprungdatenberechnung erfolglos!");
    }
    else
        pMbl->Melde("OT: Ungültiges Sprungziel!");
}
