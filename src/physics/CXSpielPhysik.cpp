/*
 * Holds the game's collision and orbit arithmetic. The collision methods leave their results in
 * the shared fields dV1X, dV1Y, dV2X, dV2Y, dDreh1, dDreh2 and dHebel, which callers read after
 * the call. Schreibe and Lies archive these together with the two constants. StossMitDrehung
 * clears the results, derives disc inertias, the impact normal and the lever, then hands on to
 * BerechneStossImpuls. VerbindeMitArea copies the gravitational constant and the second constant
 * from the area and zeroes the results. The const orbit helpers read dGravKonstante but write no
 * field.
 */
#include "physics/CXSpielPhysik.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{

// Length of the two rays whose crossing gives the lever of a bounce.
constexpr double kdStrahlLaenge = 999999.9;

// Angle tolerances of the orbit classes: pi/100, growing by 1.75.
constexpr double kdWinkelKreis = 0.031415926535897934;
constexpr double kdWinkelEllipse1 = 0.05497787143782139;
constexpr double kdWinkelEllipse2 = 0.09621127501618743;
constexpr double kdWinkelEllipse3 = 0.168369731278328;

// A projection counts as on a ray from 0 up to the ray length, both ends included; a negative
// value lies behind the ray's start.
bool AufStrahl(const double& s) { return s >= 0.0 && s <= kdStrahlLaenge; }

} // namespace

CXSpielPhysik::CXSpielPhysik() { SetzeVorgaben(); }

CXSpielPhysik::~CXSpielPhysik() = default;

void CXSpielPhysik::SetzeVorgaben()
{
    sKlassenName = "CXSpielPhysik";
    // Only the name and the area pointer are set here; the constants and results are left alone.
    pArea = nullptr;
}

void CXSpielPhysik::VerbindeMitArea(CXYphorinArea* area)
{
    pArea = area;
    // A null area keeps the previous constants but still zeroes every result below.
    if (area)
    {
        dGravKonstante = area->dG;
        dKonstante2 = area->dPhysikKonstante2;
    }
    // Results of an earlier collision are dropped whenever the area is attached.
    dV1X = dV1Y = dV2X = dV2Y = 0.0;
    dDreh1 = dDreh2 = 0.0;
    dHebel = 0.0;
}

// The order must match Lies field for field; the area pointer is not archived.
void CXSpielPhysik::Schreibe(CXBinOStream& ar)
{
    ar.PutDouble(dGravKonstante);
    ar.PutDouble(dKonstante2);
    ar.PutDouble(dV1X);
    ar.PutDouble(dV1Y);
    ar.PutDouble(dV2X);
    ar.PutDouble(dV2Y);
    ar.PutDouble(dDreh1);
    ar.PutDouble(dDreh2);
    ar.PutDouble(dHebel);
}

void CXSpielPhysik::Lies(CXBinOStream& ar)
{
    ar.GetDouble(dGravKonstante);
    ar.GetDouble(dKonstante2);
    ar.GetDouble(dV1X);
    ar.GetDouble(dV1Y);
    ar.GetDouble(dV2X);
    ar.GetDouble(dV2Y);
    ar.GetDouble(dDreh1);
    ar.GetDouble(dDreh2);
    ar.GetDouble(dHebel);
}

// One-dimensional elastic collision; only the X results carry speeds. Example: m1=1, v1=2, m2=3,
// v2=0 gives a sum of 4, dV1X=(−2·2)/4=−1 and dV2X=(2·1·2)/4=1, so momentum stays 2.
void CXSpielPhysik::ElastischerStoss1D(const double& V1, const double& m1, const double& V2, const double& m2)
{
    // The arguments are copied first because a caller may pass this object's own result fields,
    // which are overwritten below.
    const double v1 = V1, M1 = m1, v2 = V2, M2 = m2;
    const double summe = M1 + M2;
    // Masses summing to about zero, such as 1 and −1, would divide by zero.
    if (std::fabs(summe) > 1e-10)
    {
        dV1X = ((M1 - M2) * v1 + 2.0 * M2 * v2) / summe;
        dV2X = (2.0 * M1 * v1 + (M2 - M1) * v2) / summe;
        dV1Y = dV2Y = 0.0;
    }
    else
    {
        // No solution; callers test for the largest double.
        dV1X = dV2X = dV1Y = dV2Y = DBL_MAX;
    }
}

double CXSpielPhysik::StossMitDrehung(const CXPunkt& C, const CXPunkt& Q1, const double& V1, const double& m1,
                                      const double& h1, const double& r1, const double& w1, const CXPunkt& Q2,
                                      const double& V2, const double& m2, const double& h2, const double& r2,
                                      const double& w2, double e)
{
    // Clearing first means a rejected call leaves zero results and returns 0.
    dV1X = dV1Y = dV2X = dV2Y = 0.0;
    dDreh1 = dDreh2 = 0.0;
    dHebel = 0.0;
    // Written as a negation, so a NaN mass or radius is rejected as well.
    if (!(m1 > 1e-10 && m2 > 1e-10 && r1 > 1e-10 && r2 > 1e-10))
        return 0.0;

    // Uniform discs.
    const double I1 = r1 * r1 * m1 / 2.0;
    // Disc inertia mr²/2: a radius of 2 and a mass of 3 give 6.
    const double I2 = r2 * r2 * m2 / 2.0;

    // n points from Q2 toward Q1, and t is at right angles to it.
    const double n = Q2.RichtungZu(Q1);
    const double t = NormiereWinkel(n + gdPiHalbe);

    // The line of impact runs through C along n. Its foot X on the ray from
    // Q1 along t lies s units out on that ray and u units out on the ray
    // from C along n. On both rays the lever is -|s|, on one of them +|s|, on
    // neither 0. The projections are taken directly: a crossing test of the
    // long rays would accept a foot up to 10 units behind Q1 and turn the
    // lever of a slightly off-centre hit the wrong way round.
    const double s = (C.dX - Q1.dX) * CosExakt(t) + (C.dY - Q1.dY) * SinExakt(t);
    const double u = (Q1.dX - C.dX) * CosExakt(n) + (Q1.dY - C.dY) * SinExakt(n);
    const bool aufT = AufStrahl(s);
    const bool aufN = AufStrahl(u);
    double L = 0.0;
    // Example: s=−3 with C behind Q1 along t, and u=5: only the n ray holds the foot, so L=+3.
    if (aufT && aufN)
        L = -std::fabs(s);
    else if (aufT || aufN)
        L = std::fabs(s);
    dHebel = L;

    // The same lever is passed for both bodies.
    return BerechneStossImpuls(V1, h1, m1, L, w1, I1, n, V2, h2, m2, L, w2, I2, e);
}

double CXSpielPhysik::BerechneStossImpuls(const double& V1, const double& h1, const double& m1, const double& L1,
                                          const double& w1, const double& I1, const double& n, const double& V2,
                                          const double& h2, const double& m2, const double& L2, const double& w2,
                                          const double& I2, double e)
{
    // Copies first: the arguments may be this object's own result fields.
    const double v1 = V1, kurs1 = h1, M1 = m1, hebel1 = L1, dreh1 = w1, J1 = I1;
    const double v2 = V2, kurs2 = h2, M2 = m2, hebel2 = L2, dreh2 = w2, J2 = I2;
    const double normale = n;

    // Normal and tangential components.
    const double u1n = v1 * CosExakt(kurs1 - normale);
    // When the course equals the normal, all of the speed is normal (u1n=v1, u1t=0).
    const double u1t = v1 * SinExakt(kurs1 - normale);
    const double u2n = v2 * CosExakt(kurs2 - normale);
    const double u2t = v2 * SinExakt(kurs2 - normale);

    // Speeds of the contact point from the spins; opposed ones count as 0.
    double s1 = dreh1 * hebel1;
    double s2 = hebel2 * dreh2;
    // Example: s1=2 and s2=−1 have opposite signs and both become 0; s1=2 and s2=3 are kept.
    if (s1 * s2 < 0.0)
        s1 = s2 = 0.0;

    // q is the closing speed along n at the contact, corrected by the spin speeds.
    const double q = u1n - s1 - (u2n + s2);
    // Impulse with restitution e; e=1 doubles the impulse of e=0. Example: M1=M2=1, levers 0,
    // u1n=2, u2n=0, e=1: q=2, J=2/2·2=2, so the normal speeds become 0 and 2, which swaps them.
    const double J = q / (hebel1 * hebel1 / J1 + 1.0 / M1 + 1.0 / M2 + hebel2 * hebel2 / J2) * (e + 1.0);
    // The returned strength is |J|/(2(M1+M2)): 2/4=0.5 in the example above.
    const double stoss = std::fabs(J) / (2.0 * (M1 + M2));

    const double u1nNeu = u1n - J / M1;
    const double u2nNeu = u2n + J / M2;

    // Spin damping. Two resting bodies have no speed ratio: k is 0 then, so
    // no NaN spin can arise and spread to the bodies they touch.
    const double tempoSumme = v1 + v2;
    // Example: v1=1 and v2=3 give k=1/16.
    const double k = tempoSumme == 0.0 ? 0.0 : std::min(v1, v2) / (tempoSumme * tempoSumme);
    const double a = J1 / M1;
    const double b = J2 / M2;
    const double groesser = std::max(a, b);
    // With e=1 only k is left in the first factor; the min/max² ratio weakens the damping when the
    // two inertia-to-mass ratios differ.
    const double g = (k + (1.0 - e)) * std::min(a, b) / (groesser * groesser);

    // The two spins change with opposite signs, each scaled by its lever, J over its inertia, and
    // g.
    dDreh1 = dreh1 - hebel1 * J / J1 * g;
    dDreh2 = hebel2 * J / J2 * g + dreh2;

    // The velocities are put back into x/y from the new normal parts and the unchanged tangential
    // parts.
    const double t = NormiereWinkel(normale + gdPiHalbe);
    const double cn = CosExakt(normale), sn = SinExakt(normale);
    const double ct = CosExakt(t), st = SinExakt(t);
    dV1X = cn * u1nNeu + ct * u1t;
    dV1Y = sn * u1nNeu + st * u1t;
    dV2X = cn * u2nNeu + ct * u2t;
    dV2Y = sn * u2nNeu + st * u2t;
    return stoss;
}

// Adds two polar vectors. Example: magnitude 1 at 0 plus magnitude 1 at π/2 gives x=y=1, magnitude
// √2 at π/4; with grenze 0.5 this becomes x=y=0.5, magnitude about 0.707.
void CXSpielPhysik::AddierePolar(const double& m1, const double& a1, const double& m2, const double& a2,
                                 const double& grenze, double& betrag, double& winkel) const
{
    double x = m2 * CosExakt(a2) + m1 * CosExakt(a1);
    double y = m2 * SinExakt(a2) + m1 * SinExakt(a1);
    // A grenze of 0 or below means no clipping.
    if (grenze > 0.0)
        BegrenzeKomponenten(x, y, grenze);
    winkel = NormiereWinkel(std::atan2(y, x));
    betrag = std::hypot(std::fabs(x), std::fabs(y));
}

// Each component is clamped on its own, so the direction can change: (3, −5) with 2 becomes (2,
// −2).
void CXSpielPhysik::BegrenzeKomponenten(double& x, double& y, const double& grenze) const
{
    const double g = grenze;
    if (x > g)
        x = g;
    else if (x < -g)
        x = -g;
    if (y > g)
        y = g;
    else if (y < -g)
        y = -g;
}

// Returns true when |x|·faktor is within grenze. Otherwise x becomes ±grenze/faktor with its sign
// kept, e.g. faktor 2, grenze 10, x=−8 gives 16>10, so x=−5 and false.
bool CXSpielPhysik::BegrenzeAufProdukt(const double& faktor, const double& grenze, double& x) const
{
    const double f = faktor, g = grenze;
    if (std::fabs(x) * f <= g)
        return true;
    x = x < 0.0 ? -g / f : g / f;
    return false;
}

double CXSpielPhysik::FluchtGeschwindigkeit(const double& M, const double& r) const
{
    // √(2GM/r), which is √2 times the circular speed below.
    return std::sqrt(2.0 * dGravKonstante * M / r);
}

double CXSpielPhysik::KreisbahnGeschwindigkeit(const double& M, const double& r) const
{
    return std::sqrt(dGravKonstante * M / r);
}

double CXSpielPhysik::PerihelGeschwindigkeit(const double& M, const double& r, const double& e) const
{
    // r/(1−e) is the semi-major axis when r is the perihelion distance; e=0 reduces this to the
    // circular speed.
    return std::sqrt(dGravKonstante * M / (r / (1.0 - e)) * (1.0 + e) / (1.0 - e));
}

double CXSpielPhysik::GravBeschleunigungBetrag(const double& M, const double& r) const
{
    const double b = std::fabs(r);
    return dGravKonstante * M / (b * b);
}

double CXSpielPhysik::GravBeschleunigung(const double& M, const double& r) const
{
    return dGravKonstante * M / (r * r);
}

bool CXSpielPhysik::BestimmeBahnTyp(const CXPunkt& P1, const double& h1, const double& V1, const double&,
                                    const CXPunkt& P2, const double& h2, const double& V2, const double& M,
                                    CXString& sName, std::uint8_t& bGebundeneSeite, double& relWinkel, double& relTempo,
                                    double& bahnWinkel, double& richtung, double& abstand,
                                    std::uint8_t& bKreuzung) const
{
    const double v1 = V1, masse = M;
    // Set to 1 when the relative orbit angle from RelativeBahnDaten is not negative.
    bGebundeneSeite =
        RelativeBahnDaten(P1, h1, v1, P2, h2, V2, relWinkel, relTempo, bahnWinkel, richtung, abstand, bKreuzung) ? 1
                                                                                                                 : 0;
    sName.Empty();

    // rc: the radius at which V1 would be the circular speed.
    const double rc = GravBeschleunigungBetrag(masse, v1);
    // Radius tolerances grow by 1.25 each: rc=150 gives 10, 12.5, 15.625 and 19.53125.
    const double k1 = rc / 15.0;
    const double k2 = 1.25 * k1;
    const double k3 = 1.25 * k2;
    const double k4 = 1.25 * k3;
    const double vr = relTempo;
    const double dist = abstand;
    const double p = bahnWinkel;
    // V1 is taken as a circular speed, so the escape speed is √2 times it.
    const double flucht = std::sqrt(2.0) * v1;

    // Tests run from tightest to loosest and the first match wins; the bound classes (Kreis,
    // Ellipse1 to Ellipse4) return true, Parabel and Hyperbel return false.
    if (std::fabs(v1 - vr) < 0.05 && std::fabs(p) < kdWinkelKreis && std::fabs(dist - rc) < k1)
    {
        sName = "Kreis";
        return true;
    }
    if (std::fabs(vr - flucht) < 0.05)
    {
        sName = "Parabel";
        return false;
    }
    if (std::fabs(v1 - vr) < 0.15000000000000002 && std::fabs(p) < kdWinkelEllipse1 && std::fabs(dist - rc) < k2)
    {
        sName = "Ellipse1";
        return true;
    }
    // Anything slower than escape that missed the tighter classes is an ellipse; Ellipse4 takes
    // whatever lies beyond the Ellipse3 tolerances.
    if (vr < flucht)
    {
        if (std::fabs(p) < kdWinkelEllipse2 && std::fabs(dist - rc) < k3)
            sName = "Ellipse2";
        else if (std::fabs(p) < kdWinkelEllipse3 && std::fabs(dist - rc) < k4)
            sName = "Ellipse3";
        else
            sName = "Ellipse4";
        return true;
    }
    // Example: v1=1 and vr=1.5: |1−1.5| is too large for Kreis and Ellipse1, |1.5−1.414| is 0.086,
    // too large for Parabel, and 1.5 is not below escape, so Hyperbel.
    sName = "Hyperbel";
    return false;
}

bool CXSpielPhysik::RelativeBahnDaten(const CXPunkt& P1, const double& h1, const double& V1, const CXPunkt& P2,
                                      const double& h2, const double& V2, double& relWinkel, double& relTempo,
                                      double& bahnWinkel, double& richtung, double& abstand,
                                      std::uint8_t& bKreuzung) const
{
    const double dir = P1.RichtungZu(P2);
    const double dist = P1.Abstand(P2);

    // Components of body 1's velocity relative to body 2.
    const double rx = V1 * CosExakt(h1) - V2 * CosExakt(h2);
    const double ry = V1 * SinExakt(h1) - V2 * SinExakt(h2);
    const double winkel = WinkelVonVektor(ry, rx);
    const double tempo = std::hypot(rx, ry);

    // Both angles are folded into signed form by subtracting 2π above π before they are compared.
    double e1 = WinkelDifferenz(winkel, NormiereWinkel(dir - gdPiHalbe));
    if (e1 > gdPi)
        e1 -= gdZweiPi;
    double bahn = WinkelDifferenz(NormiereWinkel(dir + gdPiHalbe), winkel);
    if (bahn > gdPi)
        bahn -= gdZweiPi;
    // bKreuzung is only ever set here, never reset, so a 1 already held by the caller stays.
    if (std::fabs(bahn) >= std::fabs(e1))
        bKreuzung = 1;

    relWinkel = winkel;
    relTempo = tempo;
    bahnWinkel = bahn;
    richtung = dir;
    abstand = dist;
    // True when the orbit angle is not negative.
    return bahn >= 0.0;
}

double CXSpielPhysik::Multipliziere(const double& a, const double& b, const std::uint8_t& bBetrag) const
{
    const double p = a * b;
    // Only exactly 1 yields the magnitude; any other flag keeps the sign.
    return bBetrag == 1 ? std::fabs(p) : p;
}

double CXSpielPhysik::TangenteAnKreis(const double& d, const double& dir, const double& p, const std::uint8_t& seite,
                                      double& laenge) const
{
    const double abst = d, richtung = dir, radius = p;
    if (abst > radius)
    {
        // Tangent length from a point d away to a circle of radius p: d=5, p=3 gives 4.
        const double l = std::sqrt(abst * abst - radius * radius);
        laenge = l;
        const double c = WinkelVonVektorPi(radius, l);
        // Side 1 turns the direction one way; every other value turns it the other way.
        return NormiereWinkel(seite == 1 ? richtung - c : richtung + c);
    }
    // A point on or inside the circle gets its distance as length and its own direction.
    laenge = abst;
    return richtung;
}

double CXSpielPhysik::StossErgebnis2()
{
    // Magnitudes below 1e-9 are snapped to 0 in the field itself, not only in the returned value.
    if (std::fabs(dV2X) < 1e-9)
        dV2X = 0.0;
    return dV2X;
}

bool CXSpielPhysik::SchwerpunktDrehung(CXPkListe* pListe, CXPunkt& zentrum, double& drehung, double& radius) const
{
    // Fewer than two points returns false and leaves every output untouched.
    if (!pListe || pListe->Anzahl() < 2)
        return false;
    const CXPkListe::Punkte& punkte = *pListe->Liste();
    const CXPunkt& erster = *punkte.front();

    double M = 0.0, sx = 0.0, sy = 0.0;
    for (const CXPunkt* p : punkte)
    {
        M += p->dMasse;
        sx += p->dMasse * (p->dX - erster.dX);
        // Example: masses 1 and 3 at x 0 and 4 give sx=12 and M=4, so the centre lies at x=3.
        sy += p->dMasse * (p->dY - erster.dY);
    }
    // Massless members give no weighted offset: the centre stays at the
    // first point instead of becoming NaN.
    const bool hatMasse = M > 0.0;
    zentrum.dX = erster.dX + (hatMasse ? sx / M : 0.0);
    zentrum.dY = erster.dY + (hatMasse ? sy / M : 0.0);
    zentrum.RundeKoordinaten();

    // The search starts from the caller's radius, so the result never falls below it.
    double R = radius;
    double L = 0.0;
    for (const CXPunkt* p : punkte)
    {
        // The extent is the farthest edge: a point's distance from the centre plus its own radius.
        R = std::max(R, p->dRadius + p->Abstand(zentrum));
        // Adds up each member's spin momentum as a disc, m·r²·ω/2.
        L += p->dRadius * p->dRadius * p->dDrehung * p->dMasse / 2.0;
    }
    radius = R;
    // A compound without mass or extent has no spin rather than a NaN one.
    const double traegheit = R * R * M;
    // The compound is treated as one disc of radius R and mass M, so its spin is 2L/(R²·M).
    drehung = traegheit > 0.0 ? 2.0 * L / traegheit : 0.0;
    return true;
}
