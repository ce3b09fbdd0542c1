/*
 * Produces the particle effects of explosions, collisions, gravity discharges, ejections and comet
 * tails. Each public routine derives counts, lifetimes and speeds from the owning area's constants
 * and random source, then hands each particle to the area's object store through SpawneKug or
 * SpawneSplitterKug. The owner pointer is the only link to the area. Without it the getters fall
 * back to fixed values, the random helpers return their first argument or 0, and the spawners do
 * nothing. ExplosionXa and ExplosionXb are the spray building blocks; StossExplosion and
 * KometenSchweif call ExplosionXb.
 */
#include "physics/CXXploCo.h"

#include "definitions/CXElemente.h"
#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// Escape speed, circular speed and surface gravity of mass M at distance r.
double Flucht(double G, double M, double r) { return r > 0.0 ? std::sqrt(2.0 * G * M / r) : 0.0; }
double Kreis(double G, double M, double r) { return r > 0.0 ? std::sqrt(G * M / r) : 0.0; }
// A distance of 0 gives 0 instead of dividing by zero. A negative r still works here because it is
// squared, whereas the two speeds need r above 0.
double Beschl(double G, double M, double r) { return r != 0.0 ? G * M / (r * r) : 0.0; }
}

// Does not call BerechneTempi, so the speed steps stay as declared until BerechneTempi or Lies
// fills them.
CXXploCo::CXXploCo() { sKlassenName = "CXXploCo"; }

CXXploCo::CXXploCo(CXYphorinArea* pArea) : pBesitzer(pArea)
{
    sKlassenName = "CXXploCo";
    // Must run after pBesitzer is set, since C() and MaxTempo() read the owner.
    BerechneTempi();
}

CXXploCo::~CXXploCo() { pBesitzer = nullptr; }

void CXXploCo::BerechneTempi()
{
    // With the fallback c = 300, the steps are dV1 = 0.3, dV2 = 0.9 and dV3 = 3.3. Their
    // differences and their headroom below the top speed are stored alongside them.
    const double c = C();
    const double vmax = MaxTempo();
    dV1 = 0.001 * c;
    dV2 = 0.003 * c;
    dV3 = 0.011 * c;
    dV2V1 = dV2 - dV1;
    dV3V1 = dV3 - dV1;
    dV3V2 = dV3 - dV2;
    dMaxV3 = vmax - dV3;
    dMaxV2 = vmax - dV2;
    dMaxV1 = vmax - dV1;
}

void CXXploCo::Schreibe(CXBinOStream& ar)
{
    // Lies reads these back by position, so both lists must keep the same nine fields in the same
    // order.
    for (double d : {dV1, dV2, dV3, dV2V1, dV3V1, dV3V2, dMaxV3, dMaxV2, dMaxV1})
        ar.PutDouble(d);
}

void CXXploCo::Lies(CXBinOStream& ar)
{
    for (double* d : {&dV1, &dV2, &dV3, &dV2V1, &dV3V1, &dV3V2, &dMaxV3, &dMaxV2, &dMaxV1})
        ar.GetDouble(*d);
}

// ---------------------------------------------------------------- area values

CXZufall* CXXploCo::Zufall() const
{
    // Null when there is no owner or the owner has no services. Every random helper below then
    // returns without drawing.
    CXAreaDienste* d = pBesitzer ? pBesitzer->GibDienste() : nullptr;
    return d ? d->GibZufall() : nullptr;
}

double CXXploCo::Naechster() const
{
    // With no random source this is 0, so tests such as Naechster() > 95 never pass and
    // Naechster() < 14 always do.
    CXZufall* z = Zufall();
    return z ? z->Naechster() : 0.0;
}

double CXXploCo::Wert(const double& a, const double& s) const
{
    CXZufall* z = Zufall();
    return z ? z->Wert(a, s) : a;
}

double CXXploCo::WertGanz(const int& a, const int& s) const
{
    CXZufall* z = Zufall();
    return z ? z->WertGanz(a, s) : a;
}

int CXXploCo::GanzZahl(const int& a, const int& s) const
{
    CXZufall* z = Zufall();
    return z ? z->GanzZahl(a, s) : a;
}

// Fallbacks without an owner: detail 1, top speed just below 300, light speed 300, the fixed G and
// an idle value of 25.
double CXXploCo::Detail() const { return pBesitzer ? pBesitzer->dDetail : 1.0; }
double CXXploCo::MaxTempo() const { return pBesitzer ? pBesitzer->MaxGeschwindigkeit() : 0.999999999 * 300.0; }
double CXXploCo::C() const { return pBesitzer ? pBesitzer->LichtGeschwindigkeit() : 300.0; }
double CXXploCo::G() const { return pBesitzer ? pBesitzer->GravitationsKonstante() : FesteAreaWerte::kdG; }
int CXXploCo::Leerlauf() const { return pBesitzer ? pBesitzer->lLetzterLeerlauf : 25; }

// ---------------------------------------------------------------- spawners

void CXXploCo::SpawneKug(const CXPunkt& pk, const double& dRichtung1, const double& dTempo1, const int& lLeben,
                         const int& lTyp, const std::uint32_t& ulQuelle, const double& dRichtung2,
                         const double& dTempo2, const double& dRichtung3, const double& dTempo3)
{
    // The store's spawner throttles particles and registers the ball.
    if (CXYphorinAreaObj* o = pBesitzer ? pBesitzer->pObjekte : nullptr)
        o->ErzeugeKug(pk, dRichtung1, dTempo1, 1.0, lLeben, lTyp, ulQuelle, dRichtung2, dTempo2, dRichtung3, dTempo3);
}

// Same as SpawneKug but through the store's splinter spawner; nothing happens without an owner or
// a store.
void CXXploCo::SpawneSplitterKug(const CXPunkt& pk, const double& dRichtung, const int& lLeben, const int& lTyp,
                                 const std::uint32_t& ulQuelle, const double& dQuellRichtung, const double& dQuellTempo)
{
    if (CXYphorinAreaObj* o = pBesitzer ? pBesitzer->pObjekte : nullptr)
        o->ErzeugeSplitterKug(pk, dRichtung, lLeben, lTyp, ulQuelle, dQuellRichtung, dQuellTempo);
}

// ---------------------------------------------------------------- debris speed

void CXXploCo::SplitterTempoBereich(const CXMobile* pK, const double& dMinRadius, double& dHoch, double& dTief)
{
    // pK must not be null; the radius used is never below dMinRadius.
    const double rho = std::max(pK->dRadiusKontrahiert, dMinRadius);
    const double M = pK->dRelMasse;
    const double g = G();
    // Weights twice the escape speed, the circular speed and the surface acceleration, dividing by
    // four, then caps the result at the top speed. Without a random source dHoch is 0.85 of that
    // value and dTief is 0.05 of dHoch.
    double hi = (2.0 * Flucht(g, M, rho) + Kreis(g, M, rho) + Beschl(g, M, rho)) * 0.25;
    hi = std::min(hi, MaxTempo());
    hi = Wert(0.85 * hi, 0.15 * hi);
    dHoch = hi;
    dTief = Wert(0.05 * hi, 0.05 * hi);
}

double CXXploCo::ZufallsSplitterTempo(const CXMobile* pK, const double& dMinRadius)
{
    double hi = 0.0;
    double lo = 0.0;
    SplitterTempoBereich(pK, dMinRadius, hi, lo);
    // The draw is divided by 100, so a draw of 100 reaches dHoch and a draw of 0 gives dTief; the
    // no-source case also draws 0.
    return lo + Naechster() * (hi - lo) / 100.0;
}

// ---------------------------------------------------------------- sprays

void CXXploCo::ExplosionXa(const CXMobile* pQuelle, const CXPunkt& pk, const int& lStrahlen, const int& lLeben,
                           const int& lTyp, const std::uint8_t& bModus)
{
    const std::uint32_t quelle = pQuelle ? pQuelle->Id() : klOhneQuelle;
    // Ray count rules. A positive request is capped at 40, and -1 draws a random count. Any other
    // value uses its magnitude as both arguments of WertGanz.
    int n = lStrahlen;
    if (n >= 1)
        n = std::min(n, 40);
    else if (n == -1)
        n = GanzTeil(Wert(10, 40));
    else
    {
        // Negating INT32_MIN would overflow, so it is taken as INT32_MAX.
        const int a = n == INT32_MIN ? INT32_MAX : -n;
        n = GanzTeil(WertGanz(a, a));
    }
    if (n >= 80)
        n = 80;
    int l = lLeben;
    if (l >= 1)
    {
        l = std::min(l, 300);
        // Caps rays times lifetime at 9600 by dropping rays; a lifetime of 300 leaves at most 32
        // rays.
        if (static_cast<long long>(n) * l > 9600)
            n = 9600 / l;
    }
    else if (l == -1)
        l = GanzTeil(Wert(20, 80));
    else
        l = GanzTeil(WertGanz(0, l == INT32_MIN ? INT32_MAX : -l));
    // The occasional doubling saturates instead of wrapping, and the cap of 600 below bounds it
    // anyway.
    if (Naechster() > 95.0)
        l = l > INT32_MAX / 2 ? INT32_MAX : 2 * l;
    l = std::min(l, 600);

    // Base speed is drawn from the first two speed steps; mode 0 damps it by a further random
    // factor.
    double s = Wert(dV1, dV2 - dV1);
    if (bModus == 0)
        s *= Wert(0.35, 0.35);
    const double a0 = Wert(0.0, gdZweiPi);
    // beta is the source heading handed to every splinter of this spray alike.
    const double beta = Wert(a0, gdPi);
    // Spacing follows the requested count, while detail later cuts only the number spawned. At
    // detail 0.5, twenty requested rays give ten, spanning half the circle.
    const double delta = n != 0 ? gdZweiPi / n : 0.0;
    const double versatz = Wert(5.0, 15.0);
    // A negative type draws from GanzZahl(10003, 3) once; only -2 draws again after each ray.
    int typ = lTyp < 0 ? GanzZahl(10003, 3) : lTyp;

    const double d = Detail();
    const int N = GanzTeil(n * d);
    int m = GanzTeil(l * d);
    if (N <= 0)
        return;
    for (int i = 0; i < N; ++i)
    {
        const double alpha = a0 + i * delta;
        CXPunkt q = pk;
        q.BewegePolar(alpha, Wert(0.0, versatz));
        // Lifetime grows each ray by an integer share. With m = 100 and N = 10, it becomes 110
        // after the first ray and 115 after the second, since 11 / 2 = 5.
        m = m + (m / N) / (i + 1);
        const double u = bModus == 1 ? Wert(0.7 * s, 0.3 * s) : Wert(0.5 * s, 0.5 * s);
        SpawneSplitterKug(q, alpha, m, typ, quelle, beta, u);
        // Sometimes adds a half-lived type 10000 splinter whose speed is u plus Wert(0, 0.5 C).
        if (Naechster() < 14.0)
            SpawneSplitterKug(q, alpha, m / 2, 10000, quelle, beta, Wert(0.0, 0.5 * C()) + u);
        if (lTyp == -2)
            typ = GanzZahl(10003, 3);
        // With a random lifetime request, each later ray draws afresh, replacing the growth above.
        if (lLeben == -1)
            m = GanzTeil(Wert(5, 70));
    }
}

// Spawns balls rather than splinters and adds a scatter radius, an optional quarter sector, a
// given speed and spin, and optional sparks. The value 1000 in dRichtung, dTempo or dRichtung3
// asks for a random or derived value instead.
void CXXploCo::ExplosionXb(const CXMobile* pQuelle, const CXPunkt& pk, const double& dStreuRadius, const int& lStrahlen,
                           const int& lLeben, const int& lTyp, const double& dRichtung, const double& dTempo,
                           const double& dRichtung2, const double& dTempo2, const double& dRichtung3,
                           const double& dTempo3, const std::uint8_t& bModus, const std::uint8_t& bFunken)
{
    const std::uint32_t quelle = pQuelle ? pQuelle->Id() : klOhneQuelle;
    int n = lStrahlen;
    // Same ray rules as ExplosionXa except that a positive request is capped at 80.
    if (n >= 1)
        n = std::min(n, 80);
    else if (n == -1)
        n = GanzTeil(Wert(10, 40));
    else
    {
        const int a = n == INT32_MIN ? INT32_MAX : -n;
        n = GanzTeil(WertGanz(a, a));
    }
    if (n >= 80)
        n = 80;
    int l = lLeben;
    if (l >= 1)
    {
        l = std::min(l, 600);
        // With the lifetime capped at 600, this product cap of 19200 leaves at most 32 rays.
        if (static_cast<long long>(n) * l > 19200)
            n = 19200 / l;
    }
    else if (l == -1)
        l = GanzTeil(Wert(20, 80));
    else
    {
        // The magnitude is taken in double, so INT32_MIN needs no guard here.
        const double a = std::fabs(static_cast<double>(l));
        l = GanzTeil(Wert(0.7 * a, 0.5 * a));
    }
    if (Naechster() > 95.0)
        l = l > INT32_MAX / 2 ? INT32_MAX : 2 * l;
    l = std::min(l, 600);

    double a0 = 0.0;
    double sektor = gdZweiPi;
    // 1000 means a random start over the full circle. Otherwise the rays fan over a quarter circle
    // beginning pi/4 before dRichtung.
    if (dRichtung == 1000.0)
        a0 = Wert(0.0, gdZweiPi);
    else
    {
        a0 = dRichtung - gdPi / 4.0;
        sektor = gdPiHalbe;
    }
    double s = dTempo;
    if (dTempo == 1000.0)
    {
        s = Wert(dV1, dV2 - dV1);
        if (bModus == 0)
            s *= Wert(0.35, 0.35);
    }
    const double R = dStreuRadius;
    double innen = 0.0;
    double spanne = 0.0;
    // A scatter radius below 0.001 draws the start offsets from the top speed instead of from the
    // radius.
    if (R < 0.001)
    {
        const double vmax = MaxTempo();
        innen = Wert(0.0, vmax);
        spanne = Wert(vmax, 2.0 * vmax);
    }
    else
    {
        innen = Wert(0.5 * R, 0.5 * R);
        spanne = Wert(0.5 * R, 0.5 * R);
    }
    const double delta = n != 0 ? sektor / n : 0.0;
    int typ = lTyp < 0 ? GanzZahl(10003, 3) : lTyp;

    const double d = Detail();
    const int N = GanzTeil(n * d);
    int m = GanzTeil(l * d);
    if (N <= 0)
        return;
    for (int i = 0; i < N; ++i)
    {
        const double alpha = a0 + i * delta;
        CXPunkt q = pk;
        // The start distance is Wert(R - innen, spanne). For R = 20 with no random source, that is
        // 20 - 10 = 10.
        q.BewegePolar(alpha, Wert(R - innen, spanne));
        m = m + (m / N) / (i + 1);
        const double u = bModus == 1 ? Wert(0.7 * s, 0.3 * s) : Wert(0.5 * s, 0.5 * s);
        double r3 = dRichtung3;
        // The derived spin heading is perpendicular to the ray, on the side given by the sign of
        // dTempo3; a zero value gives alpha - pi/2.
        if (dRichtung3 == 1000.0)
            r3 = dTempo3 > 0.0 ? alpha + gdPiHalbe : alpha - gdPiHalbe;
        SpawneKug(q, alpha, u, m, typ, quelle, dRichtung2, dTempo2, r3, dTempo3);
        // Sparks fly at twice the ray speed with half the lifetime.
        if (bFunken == 1 && Naechster() < 14.0)
            SpawneKug(q, alpha, 2.0 * u, m / 2, 10000, quelle, dRichtung2, dTempo2, r3, dTempo3);
        if (lTyp == -2)
            typ = GanzZahl(10003, 3);
        if (lLeben == -1)
            m = GanzTeil(Wert(5, 70));
    }
}

// ---------------------------------------------------------------- collisions

void CXXploCo::StossEnergie(const CXMobile* pA, const CXMobile* pB, const int& lWiederholungen)
{
    if (!pA || !pB)
        return;
    // Pair class: different kinds give 2, equal kinds up to 1 give 0, and equal larger kinds give
    // 1. The class chooses the speed rule and the second particle type.
    int h = 2;
    if (pA->lArt == pB->lArt)
        h = pA->lArt <= 1 ? 0 : 1;
    const double rA = pA->dRadiusKontrahiert;
    const double rB = pB->dRadiusKontrahiert;
    double D = pA->Ort().Abstand(pB->Ort());
    double phi = pA->Ort().RichtungZu(pB->Ort());
    // For rA = rB = 10, nearly coincident bodies get D = 17.5 and a random contact direction.
    if (D < 15.0)
    {
        D = (rA + 15.0 + rB) / 2.0;
        phi = Wert(0.0, gdZweiPi);
    }
    const double psi = phi + gdPiHalbe;
    // q offsets the two puff points sideways, L is the lifetime base and U its spread. rA = rB =
    // 10 and D = 40 give q = 1, L = 123 and U = 496; both radii 0 give L = 3.
    const double q = 0.05 * (rA + rB);
    const double L = q != 0.0 ? 3.0 * (D / q + 1.0) : 3.0;
    const double U = 4.0 * (L + 1.0);
    const double vA = pA->Geschwindigkeit();
    const double vB = pB->Geschwindigkeit();
    double S = 0.0;
    int typH = 10003;
    if (h == 0)
    {
        typH = 10005;
        const int t = std::max(pA->lTyp, pB->lTyp);
        // The larger lTyp scales the summed speeds by 1/8, 1/4 or 1/2.
        if (t <= 0)
            S = Wert(0.125 * (vA + vB), 0.25 * dV1);
        else if (t == 1)
            S = Wert(0.25 * (vA + vB), 0.5 * dV1);
        else
            S = Wert(0.5 * (vA + vB), dV1);
    }
    else if (h == 1)
    {
        typH = 10006;
        // Uses the geometric mean of the speeds, so a body at rest gives a base of 0.
        S = Wert(0.5 * std::sqrt(vA * vB), dV1);
    }
    else
        S = Wert(0.25 * (vA + vB), dV1);
    S = std::min(S, MaxTempo());

    CXPunkt kontakt = pA->Ort();
    kontakt.BewegePolar(phi, D / 2.0);
    const double d = Detail();
    // Below detail 0.75 only one pass runs. At exactly 0.75 all passes run, but the second
    // particle of each side is skipped.
    const int wdh = d < 0.75 ? 1 : lWiederholungen;
    CXPunkt C = kontakt;
    for (int k = 0; k < wdh; ++k)
    {
        CXPunkt p1 = C;
        p1.BewegePolar(psi, q);
        CXPunkt p2 = C;
        p2.BewegePolar(psi + gdPi, q);
        const int lambda = GanzTeil(Wert(0.1 * vB + L, U) * d);
        // A saturating add keeps the longer lifetime from wrapping negative.
        const int lambda17 = lambda > INT32_MAX - 17 ? INT32_MAX : lambda + 17;
        // Each side gets a type 10002 puff with B's motion and, above detail 0.75, a typH puff
        // with A's motion. The two sides leave in opposite perpendicular directions.
        SpawneKug(p1, psi, Wert(0.8 * S, 0.4 * S), lambda, 10002, pA->Id(), pB->Richtung(), vB, 0.0, 0.0);
        if (d > 0.75)
            SpawneKug(p1, psi, Wert(0.8 * S, 0.4 * S), lambda17, typH, pA->Id(), pA->Richtung(), vA, 0.0, 0.0);
        SpawneKug(p2, psi + gdPi, Wert(0.8 * S, 0.4 * S), lambda, 10002, pB->Id(), pB->Richtung(), vB, 0.0, 0.0);
        if (d > 0.75)
            SpawneKug(p2, psi + gdPi, Wert(0.8 * S, 0.4 * S), lambda17, typH, pB->Id(), pA->Richtung(), vA, 0.0, 0.0);
        // The next pass starts from the contact point shifted by f2 in x and f1 in y; with no
        // random source both are -q/4.
        const double f1 = Wert(0.0, q / 2.0) - q / 4.0;
        const double f2 = Wert(0.0, q / 2.0) - q / 4.0;
        C = kontakt;
        C.dX += f2;
        C.dY += f1;
        C.RundeKoordinaten();
        // Each pass is 10.25 percent faster than the one before.
        S = S * 1.05 * 1.05;
    }
}

void CXXploCo::StossExplosion(const CXMobile* pA, const CXMobile* pB, const int& lAnzahl)
{
    if (!pA || !pB)
        return;
    const int leer = Leerlauf();
    // An idle value of -2 or less suppresses the explosion, and below 6 it halves both bases.
    if (leer <= -2)
        return;
    const double rA = pA->dRadiusKontrahiert;
    const double R = std::clamp(rA + pB->dRadiusKontrahiert, 1.5, 240.0);
    CXPunkt kontakt = pA->Ort();
    kontakt.BewegePolar(pA->Ort().RichtungZu(pB->Ort()), rA);
    double w = 0.0;
    double gamma = 0.0;
    // w and gamma, the magnitude and angle of the summed velocities, become every ball's second
    // motion.
    AddierePolarVektoren(pA->Geschwindigkeit(), pA->Richtung(), pB->Geschwindigkeit(), pB->Richtung(), &w, &gamma);
    const int wdh = Detail() < 0.75 ? 1 : lAnzahl;
    // R = 100 gives a ray base from 15.7 and a lifetime base from 50.
    int l0 = GanzTeil(std::sqrt(R) * gdPi / 2.0);
    int m0 = GanzTeil(R / 2.0);
    if (leer < 6)
    {
        l0 /= 2;
        m0 /= 2;
    }
    const std::uint8_t modus = lAnzahl >= 3 ? 1 : 0;
    CXPunkt C = kontakt;
    for (int i = 0; i < wdh; ++i)
    {
        // Wide arithmetic keeps this sum from overflowing. A negative lAnzahl can make it zero,
        // which skips that pass.
        const long long teiler = static_cast<long long>(i) + 1 + lAnzahl;
        if (teiler == 0)
            continue;
        // Rays shrink per pass: base 15 with lAnzahl 2 gives 5 rays, then 3. A pass with one ray
        // or fewer spawns nothing and leaves C where it was.
        const long long strahlen = l0 / teiler;
        if (strahlen > 1)
        {
            const int n = static_cast<int>(strahlen);
            // Two quarter-sector sprays from the same point, each aimed along the other body's
            // heading and sourced from its own body. Both use random type and speed, scatter 15
            // and sparks.
            ExplosionXb(pA, C, 15.0, n, m0, -1, pB->Richtung(), 1000.0, gamma, w, 0.0, 0.0, modus, 1);
            ExplosionXb(pB, C, 15.0, n, m0, -1, pA->Richtung(), 1000.0, gamma, w, 0.0, 0.0, modus, 1);
            const double f1 = Wert(0.0, 15.0) - 7.5;
            const double f2 = Wert(0.0, 15.0) - 7.5;
            C = kontakt;
            C.dX += f2;
            C.dY += f1;
            C.RundeKoordinaten();
        }
    }
}

// ---------------------------------------------------------------- discharge

void CXXploCo::GravEnergie(const CXMobile* pK)
{
    if (!pK)
        return;
    const double g = G();
    const double vmax = MaxTempo();
    double theta0 = Wert(0.0, gdZweiPi);
    double a = 0.0;
    double chi = 0.0;
    CXYphorinAreaObj* o = pBesitzer ? pBesitzer->pObjekte : nullptr;
    CXNaheObjekte::Platz platz = CXNaheObjekte::Gravitator;
    // With a nearest gravitator, a is its pull at the recorded distance and chi the direction to
    // it, and the ring start is turned from chi by a random amount.
    if (const CXAreaGrv* zentrum = NaechsterGrvNachbar(pK, o, false, platz))
    {
        a = Beschl(g, zentrum->dRelMasse, pK->pNaheObjekte->GibAbstand(platz));
        chi = pK->pNaheObjekte->GibRichtung(platz);
        theta0 = chi + Wert(0.0, 2.092300707290802);
    }
    const double M = pK->dRelMasse;
    const double r = pK->dRadiusKontrahiert;
    // w = 2 for a display state of 0.25, and 10 when the state is 0 or below.
    const double w = pK->dZustandAnzeige > 0.0 ? 1.0 / std::sqrt(pK->dZustandAnzeige) : 10.0;
    // Weights circular speed three to one against escape speed, each capped at the top speed. T is
    // the speed ceiling and L the drawn lower speed.
    const double B = (3.0 * std::min(vmax, Kreis(g, M, r)) + std::min(vmax, Flucht(g, M, r))) / 4.0;
    const double T = std::min(vmax, B * w);
    const double L0 = std::min(T, 0.25 * B * w);
    const double L = Wert(L0, L0);
    // w = 2 gives 3 ring points; the fallback w = 10 reaches the cap of 6.
    const int n = std::clamp(GanzTeil(w + 1.0), 1, 6);
    const double d = Detail();
    const int lambda = std::clamp(n * GanzTeil(Wert(50.0, 10.0 * T) * d), 25, 625);
    const double versatz = Wert(0.1 * T + r, 0.01 * T + 0.1 * r);
    CXPunkt P = pK->Ort();
    const std::uint32_t quelle = pK->Id();
    const double kurs = pK->Richtung();
    const double tempo = pK->Geschwindigkeit();

    // With no pulling neighbour a stays 0, so no beam is sent and the ring stays centred on the
    // body.
    if (a > 0.0)
    {
        P.BewegePolar(theta0, versatz);
        auto strahl = [&](int typ, double faktor)
        {
            // Beam headings are drawn from chi - pi/16 with spread pi/8, around the direction to
            // the neighbour.
            const double richtung = Wert(chi - gdPi / 16.0, gdPi / 8.0);
            const double v = Wert(L, T - L) * faktor;
            const int leben = GanzTeil(Wert(lambda / 2, lambda / 2));
            SpawneKug(P, richtung, v, leben, typ, quelle, kurs, tempo, 0.0, 0.0);
        };
        strahl(10003, 1.0);
        strahl(10007, 1.0);
        if (d > 0.75)
            strahl(10000, 0.85);
        if (d > 0.85)
            strahl(10007, 0.75);
        if (a > 0.25 * C())
        {
            strahl(10002, 1.0);
            if (d > 0.75)
                strahl(10000, 0.85);
            if (d > 0.85)
                strahl(10007, 0.75);
        }
    }

    // A spin of 1e-6 or less is replaced by a random one. With no random source that is -pi, so
    // the ring turns the negative way.
    double drehung = pK->dDrehDx;
    if (std::fabs(drehung) <= 1e-6)
        drehung = Wert(-gdPi, gdZweiPi);
    const bool positiv = drehung >= 0.0;
    for (int j = 0; j < n; ++j)
    {
        // Points sit pi/3 apart, so only six of them close the circle. Each particle leaves
        // tangentially, on the side given by the spin sign.
        const double theta = theta0 + j * gdPi / 3.0;
        CXPunkt q = P;
        q.BewegePolar(theta, versatz);
        const double tau = positiv ? theta + gdPiHalbe : theta - gdPiHalbe;
        auto ring = [&](int typ)
        {
            const double v = Wert(L, T - L);
            const int leben = GanzTeil(Wert(lambda / 2, lambda / 2));
            SpawneKug(q, tau, v, leben, typ, quelle, kurs, tempo, 0.0, 0.0);
        };
        ring(10000);
        ring(10000);
        if (d > 0.75)
            ring(10007);
        if (d > 0.85)
            ring(10007);
    }
}

// ---------------------------------------------------------------- ejection

void CXXploCo::AusstossMbl(const CXMobile* pK)
{
    if (!pK)
        return;
    const double g = G();
    const double vmax = MaxTempo();
    const double M = pK->dRelMasse;
    // The launch radius is at least 15 and at least 1.15 times the body radius; the speed is at
    // least dV1.
    double rho = std::max(1.15 * pK->dRadiusKontrahiert, 15.0);
    double u = std::max(Kreis(g, M, rho), dV1);
    int leben = 75;
    // Above the top speed the speed is capped, the distance becomes G M / vmax squared, and the
    // lifetime doubles.
    if (u > vmax)
    {
        rho = Beschl(g, M, vmax);
        u = vmax;
        leben = 150;
    }
    const double e = 0.242640687 * u;
    const double s = Wert(0.0, e) + u - e / 2.0;
    const double phi = Wert(pK->Richtung(), gdZweiPi);
    CXPunkt P = pK->Ort();
    P.BewegePolar(phi, rho);
    const double p = std::min(Wert(0.3 * s, dV1), vmax);
    SpawneKug(P, phi, p, leben, 10002, pK->Id(), pK->Richtung(), pK->Geschwindigkeit(), 0.0, 0.0);
    if (Detail() > 0.75)
    {
        // Moving 2 rho back puts the second particle rho out on the far side of the body, flying
        // the opposite way at 0.8 of the speed.
        P.BewegePolar(phi + gdPi, 2.0 * rho);
        SpawneKug(P, phi + gdPi, 0.8 * p, leben, 10000, pK->Id(), pK->Richtung(), pK->Geschwindigkeit(), 0.0, 0.0);
    }
}

// ---------------------------------------------------------------- comet tail

void CXXploCo::KometenSchweif(const CXMobile* pK, const double& dIntensitaet, const double& dRichtung)
{
    if (!pK)
        return;
    const double q = dIntensitaet;
    const double delta = dRichtung;
    const double rd = pK->dAnzeigeRadius;
    double rho1 = 0.0;
    double rho2 = 0.0;
    if (pBesitzer && pBesitzer->pElemente)
    {
        // Without an owner or its elements both density bounds stay 0.
        rho1 = pBesitzer->pElemente->dDichteKomet02;
        rho2 = pBesitzer->pElemente->dDichteKomet03;
    }
    // Keeps the density between 0.1 rho1 and 2 rho2; if these bounds cross, the upper one wins.
    const double X = std::min(std::max(Dichte(pK), 0.1 * rho1), 2.0 * rho2);

    CXPunkt p1 = pK->Ort();
    p1.BewegePolar(delta + 3.0 * gdPi / 8.0, 0.7 * rd);
    CXPunkt p2 = pK->Ort();
    p2.BewegePolar(delta - 3.0 * gdPi / 8.0, 0.7 * rd);
    CXPunkt p3 = pK->Ort();
    p3.BewegePolar(delta, rd);

    // Continuous at q = 0.25, where both pieces give 1; q = 0.1 gives 0.415 and q = 0.5 gives 4.
    double w = q < 0.25 ? 0.025 + 3.9 * q : 1.0 + 12.0 * (q - 0.25);
    // More tails thin each one: two halve the weight, and three or more scale it by 0.2
    // (HarmonischeSumme(c2) - 1). No store counts as one tail.
    const int c2 = pBesitzer && pBesitzer->pObjekte ? pBesitzer->pObjekte->lKometenSchweife : 1;
    if (c2 == 2)
        w *= 0.5;
    else if (c2 >= 3)
        w *= 0.2 * (HarmonischeSumme(c2) - 1.0);
    // Visible (recognised, appeared and present) and in view.
    if (!(pK->IstDa() && pK->IstErfasst()))
        w *= 0.2;

    const int n0 = std::max(1, GanzTeil(w));
    const int l0 = GanzTeil(X * 100.0 * q);
    // Mixes an intensity-scaled random speed with the comet's own speed, then scales by the
    // weight.
    const double S = (Wert(dV1, dV2) * q + pK->Geschwindigkeit()) * 0.1 * w;
    int n = n0;
    int l = l0;
    // Densities above rho1 shrink the counts linearly towards half at rho2; equal bounds skip this
    // step.
    if (X > rho1 && rho2 != rho1)
    {
        // The halves are whole numbers, as the counts are.
        n = GanzTeil(InterpoliereLinear(X, rho1, n0, rho2, n0 / 2));
        l = GanzTeil(InterpoliereLinear(X, rho1, l0, rho2, l0 / 2));
    }
    const int n2 = GanzTeil(Wert(n / 2.0, n / 2.0));
    const int l2 = GanzTeil(Wert(l / 2.0, l / 2.0));
    const double kurs = pK->Richtung();
    const double tempo = pK->Geschwindigkeit();
    // Quarter sectors around delta at speed S carry the comet's motion. The second and tip sprays
    // use type 10001 with fewer rays and shorter lives, the tip only above detail 0.75.
    ExplosionXb(pK, p1, 0.25 * rd, n2, l2, -1, delta, S, kurs, tempo, 0.0, 0.0, 0, 0);
    ExplosionXb(pK, p2, 0.25 * rd, std::max(1, n2 / 2), l2 / 2, 10001, delta, S, kurs, tempo, 0.0, 0.0, 0, 0);
    if (Detail() > 0.75)
        ExplosionXb(pK, p3, 0.25 * rd, std::max(1, n2 / 2), l2 / 3, 10001, delta, S, kurs, tempo, 0.0, 0.0, 1, 0);
    // Three further particles leave the centre straight along delta, with lifetimes drawn from l2
    // and a saturated 2 l2.
    for (int i = 0; i < 3; ++i)
    {
        const double v = Wert(S, S / 2.0);
        const int leben = GanzZahl(l2, l2 > INT32_MAX / 2 ? INT32_MAX : 2 * l2);
        SpawneKug(pK->Ort(), delta, v, leben, 10001, pK->Id(), kurs, tempo, 0.0, 0.0);
    }
}
