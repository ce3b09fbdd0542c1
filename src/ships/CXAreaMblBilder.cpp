// Two pictures beside the ship's outline: the landing legs of a ship that
// stands on a body, and the beam between a ship and a body it holds or
// pulls.

#include "ships/CXAreaMbl.h"

#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <cmath>

namespace
{
constexpr int klEbene = 20;
constexpr int klLayer = 10001;

// Returns a copy of p moved d along angle w; p itself is left unchanged.
CXPunkt Polar(const CXPkt& p, const double& w, const double& d)
{
    CXPunkt q(p.dX, p.dY);
    q.BewegePolar(w, d);
    return q;
}
} // namespace

void CXAreaMbl::ZeichneLandeBeine()
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr || pArea == nullptr || pKraftWerk == nullptr || pTreibWerk == nullptr)
        return;
    const double s = dBildMassstab * pArea->GibMassstab();
    const double r = dRadius;
    CXPunkt C;
    // The legs start at the plant's first cell, or at the default point when the plant has no
    // cells.
    if (pKraftWerk->pZellen != nullptr && !pKraftWerk->pZellen->empty() && pKraftWerk->pZellen->front() != nullptr)
        C = CXPunkt(pKraftWerk->pZellen->front()->dX, pKraftWerk->pZellen->front()->dY);
    CXPunkt B1, B2;
    // Without two nozzles, the hips sit half a radius from C at ±135 degrees.
    double w1 = -3.0 * gdPi / 4.0, w2 = 3.0 * gdPi / 4.0;
    const TeilPunkte* pDuesen = pTreibWerk->pDuesen;
    // With at least two nozzles, the first and last nozzles are the hips, and each leg follows the
    // direction from C to its hip.
    if (pDuesen != nullptr && pDuesen->size() >= 2 && pDuesen->front() != nullptr && pDuesen->back() != nullptr)
    {
        B1 = CXPunkt(pDuesen->front()->dX, pDuesen->front()->dY);
        B2 = CXPunkt(pDuesen->back()->dX, pDuesen->back()->dY);
        w1 = C.RichtungZu(B1);
        w2 = C.RichtungZu(B2);
    }
    else
    {
        B1 = Polar(C, w1, r / 2.0);
        B2 = Polar(C, w2, r / 2.0);
    }
    // Each knee lies a quarter radius beyond its hip along the leg's angle, and each foot lies a
    // full radius from its knee at angle π, in the unrotated field frame.
    const CXPunkt K1 = Polar(B1, w1, r / 4.0), K2 = Polar(B2, w2, r / 4.0);
    const CXPunkt E1 = Polar(K1, gdPi, r), E2 = Polar(K2, gdPi, r);
    CXPunkt pk[7] = {C, B1, K1, E1, B2, K2, E2};
    for (CXPunkt& p : pk)
    {
        // The points are built relative to the ship at rest, so they must be rotated by dWinkel
        // around pkOrg before being mapped to the screen.
        p.DreheRelativ(dWinkel, pkOrg);
        pArea->FeldZuBildschirm(p);
    }
    // The line width is a tenth of the radius at screen scale; for example, r=40 and s=0.5 gives
    // 2.
    const int w = GanzTeil(r * 0.1 * s);
    const int prio = static_cast<int>(lId);
    const int linien[6][2] = {{0, 1}, {1, 2}, {2, 3}, {0, 4}, {4, 5}, {5, 6}};
    for (const auto& l : linien)
        pZ->FuegeDoppelLinieHinzu(klEbene, klLayer, prio, pk[l[0]], pk[l[1]], w, 217, 0, 127);
    for (int i = 0; i < 7; ++i)
    {
        // The centre and both feet get full-width discs, and the hips and knees get discs half
        // that width.
        const bool bFuss = i == 0 || i == 3 || i == 6;
        pZ->FuegeKreisHinzuMitModus(true, klEbene, klLayer, prio, pk[i], bFuss ? w : w / 2, 177, 217, 127);
    }
}

void CXAreaMbl::ZeichneTraktorStrahl(const CXMobile* pHalter, const CXMobile* pAnderer)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr || pArea == nullptr || pHalter == nullptr || pAnderer == nullptr)
        return;
    const double z = pArea->GibMassstab();
    const CXPunkt H = pArea->FeldZuBildschirmPunkt(pHalter->pkOrg);
    const CXPunkt O = pArea->FeldZuBildschirmPunkt(pAnderer->pkOrg);
    const double S = H.RichtungZu(O);
    const double D = H.Abstand(O);
    // g is the held body's ring radius on screen, and k is never below 1, so the outer rings stay
    // visible at small zoom.
    const double g = z * 1.25 * pAnderer->dAnzeigeRadius;
    const double k = std::max(z * 2.5, 1.0);
    const double a = k + g, a2 = 2.0 * k + g;
    const int prio = static_cast<int>(pHalter->Id());
    auto kreis = [&](const CXPunkt& M, const double& r, std::uint8_t c1, std::uint8_t c2)
    { pZ->FuegeKreisHinzuMitModus(true, klEbene, klLayer, prio, M, r, c1, c2, 127); };

    // Within the ring's reach there are no tangents to draw.
    const bool bTangenten = D > a;
    // This is the tangent length from H to the circle of radius a around O; for example, D=50 and
    // a=30 gives t=40 and a marker size m of 1.
    const double t = bTangenten ? std::sqrt(D * D - a * a) : 0.0;
    const int m = GanzTeil(t / 25.0);
    kreis(O, g, 222, 3);
    kreis(O, a2, 177, 3);
    CXPunkt P, Q;
    // The tangent points are where the circle of radius t around H meets the circle of radius a
    // around O.
    const bool bLinien = bTangenten && SchnittKreisKreis(H, t, O, a, nullptr, &P, &Q);
    if (bLinien)
    {
        // P1 and Q1 lie 2a further on from P and Q toward O, on the far side of the ring.
        const CXPunkt P1 = Polar(P, P.RichtungZu(O), 2.0 * a);
        const CXPunkt Q1 = Polar(Q, Q.RichtungZu(O), 2.0 * a);
        const CXPunkt* punkte[] = {&P, &Q, &Q1, &P1};
        for (const CXPunkt* X : punkte)
            kreis(*X, m, 227, 45);
    }
    // Four markers sit on the ring: two beside the beam's axis, one behind it and one ahead of it.
    kreis(Polar(O, S + gdPi / 2.0, a), m, 217, 169);
    kreis(Polar(O, S - gdPi / 2.0, a), m, 217, 169);
    kreis(Polar(O, S - gdPi, a), m, 169, 37);
    kreis(Polar(O, S, a), m, 169, 37);
    kreis(H, m / 2, 222, 217);
    // The tangent lines lie over all the circles.
    if (bLinien)
    {
        pZ->FuegeLinieHinzu(klEbene, klLayer, prio, H, P, 177, 0, 2);
        pZ->FuegeLinieHinzu(klEbene, klLayer, prio, H, Q, 177, 0, 2);
    }

    // The beam is split into an even number of pieces about 15 long; fewer than 2 pieces leave no
    // room for a zigzag.
    int n = GanzTeil(D / 15.0);
    if (n % 2 != 0)
        ++n;
    if (n < 2)
        return;
    const double l = D / n;
    // Rail points lie 5 to the left or right of the axis, at distance weg from H.
    auto schiene = [&](const double& weg, const double& seite) { return Polar(Polar(H, S, weg), seite, 5.0); };
    // The first loop draws n-1 strokes across the axis and the second draws n-2 strokes back,
    // together forming a zigzag between the two rails.
    for (int i = 0; i <= n - 2; ++i)
        pZ->FuegeLinieHinzu(klEbene, klLayer, prio, schiene((i + 0.5) * l, S + gdPi / 2.0),
                            schiene((i + 1.5) * l, S - gdPi / 2.0), 37, 2, 127);
    for (int i = 0; i <= n - 3; ++i)
        pZ->FuegeLinieHinzu(klEbene, klLayer, prio, schiene((i + 2.5) * l, S + gdPi / 2.0),
                            schiene((i + 1.5) * l, S - gdPi / 2.0), 37, 2, 127);
}
