#include "foundation/Geometrie.h"

#include "foundation/Mathe.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
bool StriktNahe(double value, double c, double e) { return value + e > c && value - e < c; }

bool Klein(double v) { return std::fabs(v) < 1e-5; }

bool AufStrecke(double v) { return v >= -1e-5 && v <= 1.00001; }
} // namespace

double UmgebendesRechteck(const std::list<CXPunkt*>& liste, CXPunkt* min, CXPunkt* max)
{
    double minX = DBL_MAX, minY = DBL_MAX;
    double maxX = -DBL_MAX, maxY = -DBL_MAX;
    for (const CXPunkt* p : liste)
    {
        if (!p)
            continue;
        maxX = std::max(p->dX, maxX);
        maxY = std::max(p->dY, maxY);
        minX = std::min(p->dX, minX);
        minY = std::min(p->dY, minY);
    }
    CXPunkt pkMin, pkMax;
    pkMin.SetzeXY(minX, minY);
    pkMax.SetzeXY(maxX, maxY);
    if (min)
        min->SetzeXY(minX, minY);
    if (max)
        max->SetzeXY(maxX, maxY);
    return std::hypot(std::fabs(pkMax.dX - pkMin.dX), std::fabs(pkMax.dY - pkMin.dY));
}

bool SchnittKreisKreis(const CXPkt& A, const double& rA, const CXPunkt& B, const double& rB, const CXPunkt* bezug,
                       CXPunkt* erster, CXPunkt* zweiter)
{
    if (A.IstGleichXY(B, 1e-6))
        return false;

    const double ax = A.dX, ay = A.dY;
    const double bx = B.dX, by = B.dY;
    const double ra = rA, rb = rB;
    const double dx = bx - ax, dy = by - ay;
    const double d2 = dx * dx + dy * dy;
    if (!(d2 > 0 && (ra + rb) * (ra + rb) > d2))
        return false;

    // Offsets (x, y) from A: x^2 + y^2 = rA^2 and x*dx + y*dy = K. The y
    // offsets are the roots of y^2 - 2*m*y + q = 0.
    const double ra2 = ra * ra;
    const double K = (ra2 + d2 - rb * rb) / 2.0;
    const double m = K * dy / d2;
    const double q = (K * K - ra2 * dx * dx) / d2;
    double w = m * m - q;
    if (StriktNahe(w, 0.0, 1e-7))
        w = 0.0;
    else if (w < -0.015)
        return false;
    const double s = std::sqrt(std::fabs(w));

    const double y2 = m + s;
    const double y1 = m - s;
    auto xOffset = [ra2](double y, double& x)
    {
        const double yy = y * y;
        if (ra2 >= yy)
        {
            x = std::sqrt(ra2 - yy);
            return true;
        }
        if (StriktNahe(yy, ra2, 1e-6))
        {
            x = 0.0;
            return true;
        }
        return false;
    };
    double x2 = 0.0, x1 = 0.0;
    if (!xOffset(y2, x2) || !xOffset(y1, x1))
        return false;

    // The x offset is known up to its sign: keep A.x + x when that point lies
    // on the other circle, else take A.x - x.
    auto kandidat = [&](double x, double y)
    {
        CXPunkt p;
        p.SetzeXY(ax + x, ay + y);
        if (!StriktNahe(B.Abstand(p), rb, 1e-6))
            p.SetzeXY(ax - x, ay + y);
        return p;
    };
    const CXPunkt pk2 = kandidat(x2, y2);
    const CXPunkt pk1 = (std::fabs(x1 - x2) < 1e-6 && std::fabs(y1 - y2) < 1e-6) ? pk2 : kandidat(x1, y1);

    bool p1Zuerst = false;
    if (bezug)
        p1Zuerst = bezug->Abstand(pk1) < bezug->Abstand(pk2);
    if (erster)
        erster->SetzePunkt(p1Zuerst ? pk1 : pk2);
    if (zweiter)
        zweiter->SetzePunkt(p1Zuerst ? pk2 : pk1);
    return true;
}

int LageAufStrecken(const double& t, const double& u)
{
    const bool tAuf = AufStrecke(t);
    const bool uAuf = AufStrecke(u);
    if (tAuf && uAuf)
        return 3;
    if (tAuf)
        return 1;
    if (uAuf)
        return 2;
    return 0;
}

bool SchnittGeradeGerade(const CXPunkt& a1, const CXPunkt& a2, const CXPunkt& b1, const CXPunkt& b2, int* lage,
                         CXPunkt* schnitt)
{
    int lageLokal = 0;
    int& code = lage ? *lage : lageLokal;
    code = 0;

    const double Ax = a2.dX - a1.dX, Ay = a2.dY - a1.dY;
    const double Bx = b2.dX - b1.dX, By = b2.dY - b1.dY;
    if (std::fabs(Bx * Ay - By * Ax) < 1e-5)
        return false;

    // Solve P + t*D1 = Q - u*N2 as t*D1 + u*N2 = E. Near-vertical a or
    // near-horizontal b: the roles of the two lines are exchanged.
    const bool getauscht = std::fabs(Ax) < 1e-6 || std::fabs(By) < 1e-6;
    double Px, Py, D1x, D1y, N2x, N2y, Ex, Ey;
    if (!getauscht)
    {
        Px = a1.dX;
        Py = a1.dY;
        D1x = Ax;
        D1y = Ay;
        N2x = -Bx;
        N2y = -By;
        Ex = b1.dX - a1.dX;
        Ey = b1.dY - a1.dY;
    }
    else
    {
        Px = b1.dX;
        Py = b1.dY;
        D1x = Bx;
        D1y = By;
        N2x = -Ax;
        N2y = -Ay;
        Ex = a1.dX - b1.dX;
        Ey = a1.dY - b1.dY;
    }

    double t = 0.0, u = 0.0;
    if (!Klein(D1x) && Klein(D1y) && !Klein(N2y))
    {
        u = Ey / N2y;
        t = (Ex - u * N2x) / D1x;
    }
    else if (!Klein(D1x) && !Klein(D1y) && Klein(N2y))
    {
        t = Ey / D1y;
        u = (Ex - t * D1x) / N2x;
    }
    else
    {
        if (Klein(D1y))
            return false;
        const double k = -D1x / D1y;
        const double nenner = N2y * k + N2x;
        if (Klein(nenner))
            return false;
        u = (Ey * k + Ex) / nenner;
        t = (Ex - u * N2x) / D1x;
    }

    if (schnitt)
        schnitt->SetzeXY(Px + t * D1x, Py + t * D1y);

    code = getauscht ? LageAufStrecken(u, t) : LageAufStrecken(t, u);
    return code > 0;
}

bool SchneidenSichStrecken(const CXPunkt& a1, const CXPunkt& a2, unsigned char modus, const CXPunkt& b1,
                           const CXPunkt& b2)
{
    int lage = 0;
    SchnittGeradeGerade(a1, a2, b1, b2, &lage, nullptr);
    if (modus == 1)
        return lage == 3;
    if (modus == 0)
        return lage > 0;
    return false;
}

bool BeruehrenSichKreise(const CXPunkt& m1, const double& r1, const double& kurs1, const double& v1, const CXPunkt& m2,
                         const double& r2, const double& kurs2, const double& v2, unsigned char modus, double* luecke)
{
    double lueckeLokal = 0.0;
    double& gap = luecke ? *luecke : lueckeLokal;

    const bool bewegt = v1 > 0 || v2 > 0;
    const double d = m1.Abstand(m2);
    const double rMax = std::max(r1, r2);
    const double rMin = std::min(r1, r2);

    // One centre lies deep inside the other disc (1.5 is the smallest radius
    // that counts).
    if (rMax > d + std::max(rMin, 1.5) / 2.0)
    {
        gap = 0.0;
        return true;
    }

    const double summe = r1 + r2;
    gap = d - summe;
    const double abstandLuecke = gap;

    if (!bewegt && abstandLuecke < 0 && std::fabs(abstandLuecke) > 0.035 * rMax)
        return true;
    if (modus == 1)
        return summe > d;
    if (!bewegt)
        return summe > d - 0.015 * v1 - 0.015 * v2;

    const double a = m1.RichtungZu(m2);
    const double naehern = v1 * std::cos(a - kurs1) - v2 * std::cos(a - kurs2);
    if (naehern > 0)
        return summe > d - 0.015 * v1 - 0.015 * v2;
    return false;
}

bool FlaechenSchwerpunkt(std::list<CXPunkt*>* liste, CXPunkt* schwerpunkt)
{
    if (!liste || liste->empty())
        return false;

    // Close an open polygon with a temporary copy of its last point at the
    // front; it is removed again on every return.
    CXPunkt* schluss = nullptr;
    const CXPunkt* erster = liste->front();
    const CXPunkt* letzter = liste->back();
    if (!erster || !letzter)
        return false;
    if (!erster->IstGleichXYZ(*letzter, 1.5e-4))
    {
        schluss = new CXPunkt(*letzter);
        liste->push_front(schluss);
    }
    auto aufraeumen = [&]()
    {
        if (schluss)
        {
            liste->pop_front();
            delete schluss;
        }
    };

    if (liste->size() <= 3)
    {
        aufraeumen();
        return false;
    }

    double flaeche = 0.0, sx = 0.0, sy = 0.0;
    bool vollstaendig = true;
    auto it = liste->begin();
    const CXPunkt* p = *it;
    for (++it; it != liste->end(); ++it)
    {
        const CXPunkt* q = *it;
        if (!p || !q)
        {
            vollstaendig = false;
            break;
        }
        const double c = p->dX * q->dY - p->dY * q->dX;
        flaeche += c;
        sx += (p->dX + q->dX) * c;
        sy += (p->dY + q->dY) * c;
        p = q;
    }
    aufraeumen();

    // A polygon of zero area has no centroid.
    if (!vollstaendig || flaeche == 0.0)
        return false;
    if (schwerpunkt)
        schwerpunkt->SetzeXY(sx / 6.0 / (flaeche / 2.0), sy / 6.0 / (flaeche / 2.0));
    return true;
}

bool UmkreisDreiPunkte(const CXPunkt& p1, const CXPunkt& p2, const CXPunkt& p3, CXPunkt* zentrum, double* radius)
{
    auto fehlschlag = [&]()
    {
        if (zentrum)
        {
            zentrum->SetzeXYZ(0.0, 0.0, 0.0);
            if (radius)
                *radius = 0.0;
        }
        return false;
    };

    if (p1.dX == p2.dX || p1.dY == p2.dY || p2.dX == p3.dX || p2.dY == p3.dY)
        return fehlschlag();

    // Perpendicular bisectors of the chords p1-p2 and p3-p2 as 100-unit
    // segments from the chord midpoints.
    const double w1 = p1.RichtungZu(p2);
    CXPunkt M1(p1);
    M1.BewegePolar(w1, p1.Abstand(p2) / 2.0);
    CXPunkt N1(M1);
    N1.BewegePolar(w1 + gdPiHalbe, 100.0);

    const double w2 = p3.RichtungZu(p2);
    CXPunkt M2(p3);
    M2.BewegePolar(w2, p3.Abstand(p2) / 2.0);
    CXPunkt N2(M2);
    N2.BewegePolar(w2 + gdPiHalbe, 100.0);

    int lage = 0;
    CXPunkt X;
    if (!SchnittGeradeGerade(M1, N1, M2, N2, &lage, &X))
        return fehlschlag();

    const double r = X.Abstand(p1);
    if (zentrum)
    {
        zentrum->SetzePunkt(X);
        zentrum->dRadius = r;
        if (radius)
            *radius = r;
    }
    return true;
}

bool BahnEllipseAusTangenten(const CXPunkt& F1, const CXPunkt& P1, const CXPunkt& P2, CXPunkt* zentrum, double* a,
                             double* b, CXPunkt* F2, double* c, double* e, double* achse, unsigned char modus)
{
    auto fehlschlag = [&]()
    {
        if (zentrum)
            zentrum->SetzeXYZ(0.0, 0.0, 0.0);
        if (F2)
            F2->SetzeXYZ(0.0, 0.0, 0.0);
        if (a)
            *a = 0.0;
        if (b)
            *b = 0.0;
        if (c)
            *c = 0.0;
        if (e)
            *e = 0.0;
        if (achse)
            *achse = 0.0;
        return false;
    };

    if (P1.dX == P2.dX || P1.dY == P2.dY)
        return fehlschlag();

    const double r1 = F1.Abstand(P1);
    const double d1 = P1.RichtungZu(F1);
    const double r2 = F1.Abstand(P2);
    const double d2 = P2.RichtungZu(F1);

    // The normal at each point bisects the angle between the two focal
    // radii: reflect the direction to F1 about it to aim at the second focus.
    const double k1 = NormiereWinkel(P1.dDrehung + gdPiHalbe);
    const double k2 = NormiereWinkel(P2.dDrehung + gdPiHalbe);
    const double g1 = k1 + WinkelDifferenz(k1, d1);
    const double g2 = k2 + WinkelDifferenz(k2, d2);

    CXPunkt Q1(static_cast<const CXPkt&>(P1));
    Q1.BewegePolar(g1, 100.0);
    CXPunkt Q2(static_cast<const CXPkt&>(P2));
    Q2.BewegePolar(g2, 100.0);
    const CXPunkt S1(static_cast<const CXPkt&>(P1));
    const CXPunkt S2(static_cast<const CXPkt&>(P2));

    // The second focus lies ahead on both reflected rays, as far away as the
    // orbit is large: the crossing of the two lines counts wherever it lies
    // ahead of both points, not only within the 100-unit segments (orbits of
    // hundreds or thousands of units would never be found). Parallel lines
    // leave X at P1, which is not ahead of P1.
    int lage = 0;
    CXPunkt X(S1);
    if (!SchnittGeradeGerade(S1, Q1, S2, Q2, &lage, &X))
    {
        const bool bVoraus1 = (X.dX - S1.dX) * (Q1.dX - S1.dX) + (X.dY - S1.dY) * (Q1.dY - S1.dY) > 0.0;
        const bool bVoraus2 = (X.dX - S2.dX) * (Q2.dX - S2.dX) + (X.dY - S2.dY) * (Q2.dY - S2.dY) > 0.0;
        if (!bVoraus1 || !bVoraus2)
            return fehlschlag();
    }

    double dC = F1.Abstand(X) / 2.0;
    if (modus == 1 && c && *c > 0)
        dC = (*c + dC) / 2.0;
    double dA = ((P2.Abstand(X) + r2) / 2.0 + (P1.Abstand(X) + r1) / 2.0) / 2.0;
    if (modus == 1 && a && *a > 0)
        dA = (*a + dA) / 2.0;

    const double dE = dC / dA;
    // No real minor semi-axis when a < c: take 0 rather than NaN.
    const double dB = std::sqrt(std::max(0.0, dA * dA - dC * dC));
    const double dAchse = F1.RichtungZu(X);
    CXPunkt M(static_cast<const CXPkt&>(F1));
    M.BewegePolar(dAchse, dC);

    if (F2)
        F2->SetzePunkt(X);
    if (zentrum)
        zentrum->SetzePunkt(M);
    if (a)
        *a = dA;
    if (b)
        *b = dB;
    if (c)
        *c = dC;
    if (e)
        *e = dE;
    if (achse)
        *achse = dAchse;
    return true;
}
