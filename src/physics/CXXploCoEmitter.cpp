// The larger effects of the explosion controller: ball impacts, implosions
// and explosions of ships and bodies. None spawns a ball itself; each hands
// a set of debris emitters to the area's emitter store, which releases the
// balls frame by frame.
#include "physics/CXXploCo.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

std::uint32_t CXXploCo::Bild() const { return pBesitzer ? pBesitzer->ulBildZaehler : 0; }

CXAnimCo* CXXploCo::Emitter() const
{
    CXYphorinAreaObj* o = pBesitzer ? pBesitzer->pObjekte : nullptr;
    // The animation store is reached through the area's object store; a store that is not a
    // CXAnimCo yields null, and every emitter effect then does nothing.
    return o ? dynamic_cast<CXAnimCo*>(o->pAnimCo) : nullptr;
}

double CXXploCo::Dichte(const CXMobile* k)
{
    if (const auto* g = dynamic_cast<const CXAreaGrv*>(k))
        return g->Dichte();
    // A non-gravitational body with no positive volume counts as density 0, which the effects
    // treat as lighter than the asteroid reference.
    return k->dVolumen > 0.0 ? k->dMasse / k->dVolumen : 0.0;
}

CXAreaGrv* CXXploCo::NaechsterGrvNachbar(const CXMobile* pK, const CXYphorinAreaObj* o, const bool& bNurLebendige,
                                         CXNaheObjekte::Platz& platz)
{
    // A body without a neighbour list, or a call without a store, has no neighbour to report.
    if (pK == nullptr || o == nullptr || pK->pNaheObjekte == nullptr)
        return nullptr;
    const CXNaheObjekte& n = *pK->pNaheObjekte;
    CXAreaGrv* nachbar = nullptr;
    // The three slots are compared by their recorded distances, so the nearest qualifying one wins
    // whatever its kind; a later slot replaces the current pick only when it is strictly closer.
    for (const auto p : {CXNaheObjekte::Gravitator, CXNaheObjekte::Planet, CXNaheObjekte::Asteroid})
    {
        const std::int32_t id = n.GibId(p);
        // Ids of 255 or below are never looked up as gravitational bodies, so such a slot is
        // skipped.
        CXAreaGrv* g = id > 255 ? o->FindeGrvNachId(static_cast<std::uint32_t>(id)) : nullptr;
        if (g == nullptr || g == pK || (bNurLebendige && !g->IstLebendig()))
            continue;
        // While nothing has been chosen, the first qualifying slot is taken without comparing, so
        // the distance stored under the caller's platz value is never read.
        if (nachbar == nullptr || n.GibAbstand(p) < n.GibAbstand(platz))
        {
            nachbar = g;
            platz = p;
        }
    }
    return nachbar;
}

double CXXploCo::DichteA() const
{
    return pBesitzer && pBesitzer->pElemente ? pBesitzer->pElemente->dDichteAsteroid : 0.0;
}

double CXXploCo::DichteB() const
{
    return pBesitzer && pBesitzer->pElemente ? pBesitzer->pElemente->dDichtePlanet : 0.0;
}

double CXXploCo::MasseMin() const { return pBesitzer && pBesitzer->pElemente ? pBesitzer->pElemente->dMasseMin : 0.0; }

double CXXploCo::KoerperTempo(const double& M, const double& r, const double& teiler) const
{
    const double g = G();
    const double vmax = MaxTempo();
    const double E = r > 0.0 ? std::sqrt(2.0 * g * M / r) : 0.0;
    const double K = r > 0.0 ? std::sqrt(g * M / r) : 0.0;
    const double A = r != 0.0 ? g * M / (r * r) : 0.0;
    // The escape speed counts twice, and each part is capped at the speed limit before the sum is
    // divided, so the result never exceeds 4 vmax / teiler. A radius of zero leaves all three
    // parts at 0.
    return (2.0 * std::min(vmax, E) + std::min(vmax, K) + std::min(vmax, A)) / teiler;
}

// ---------------------------------------------------------------- impacts

void CXXploCo::KugelEinschlagMbl(const CXMobile* pMbl, const CXMobile* pKug, const double& dEinschlag)
{
    CXAnimCo* a = Emitter();
    if (!pMbl || !pKug || !a)
        return;
    // Direction from the ship's centre toward the ball, the side that was hit.
    double phi = pMbl->Ort().RichtungZu(pKug->Ort());
    double I = dEinschlag;
    // A negative impact means the ball came from the far side: the direction turns by pi and the
    // magnitude is kept.
    if (I < 0.0)
    {
        phi += gdPi;
        I = std::fabs(I);
    }
    // Impacts above 5 fall into the top tier with their counts capped.
    I = std::min(I, 5.0);
    // H lies on the hit side at 0.9 of the display radius, and B lies opposite it.
    const double rho = 0.9 * pMbl->dAnzeigeRadius;
    CXPunkt H = pMbl->Ort();
    H.BewegePolar(phi, rho);
    CXPunkt B = pMbl->Ort();
    B.BewegePolar(phi + gdPi, rho);
    // A random tilt of the spray between pi/8 and pi/4; the angle step between balls is derived
    // from it.
    const double j = Wert(gdPi / 8.0, gdPi / 8.0);
    const double vb = pKug->Geschwindigkeit();
    const double s0 = Wert(dV1, dV2 - dV1);
    const double alpha = phi + j;
    double s = 0.0;
    int typ = 0, h = 0, g = 0, f = 0;
    // Tiers by impact strength pick a ball speed relative to the ball's own speed, a type, a base
    // life (h), balls per volley (g) and volleys (f). With I = 1.0 the third tier gives type
    // 10004, h 40, g 5, f 3, so at detail 1 the emitter releases 3 volleys of 5 balls.
    if (I < 0.2)
        s = Wert(0.3 * vb, 0.2 * vb), typ = 10000, h = 20, g = 2, f = 1;
    else if (I < 0.7)
        s = Wert(0.35 * vb, 0.25 * vb), typ = 10007, h = 25, g = 3, f = 2;
    else if (I < 1.7)
        s = Wert(0.4 * vb, 0.3 * vb), typ = 10004, h = 40, g = 5, f = 3;
    else if (I < 3.4)
        s = Wert(0.45 * vb, 0.35 * vb), typ = 10006, h = 100, g = 7, f = 4;
    else
    {
        // Above 3.4 the counts grow with the impact: at I = 5, h = min(250, 100) = 100, g =
        // min(12, 7) = 7, f = min(6, 4) = 4.
        s = Wert(0.47 * vb, 0.38 * vb), typ = 10002;
        h = std::min(GanzTeil(50.0 * I), 100);
        g = std::min(GanzTeil(2.5 * I), 7);
        f = std::min(GanzTeil(I + 1.5), 4);
    }
    const double d = Detail();
    // The detail factor scales balls and volleys, but at least one of each stays, so even a very
    // low detail keeps a visible hit.
    const int kugeln = std::max(1, GanzTeil(g * d));
    const int salven = std::max(1, GanzTeil(f * d));
    const double u = 0.25 * s + s0;
    const int leben = GanzTeil(h * d * rho / 15.0);
    // Half the tilt is spread over the balls of a volley.
    const double delta = j / (2.0 * kugeln);
    const std::uint32_t bild = Bild();
    a->FuegeKugTrfrMblHinzu(pMbl->Id(), bild + 3, salven, 1, kugeln, H, B, alpha, delta, u, leben, typ,
                            pMbl->Richtung(), pMbl->Geschwindigkeit());
    // Only at a detail above 0.75 does a second, weaker emitter fire back from B toward H, a
    // random few frames after the first one. It has half the volleys, balls, speed and life, each
    // count kept at least 1.
    if (d > 0.75)
    {
        // The first emitter starts three frames ahead of the current frame, and the second one
        // starts a little after that.
        const std::uint32_t spaeter = bild + 3 + static_cast<std::uint32_t>(GanzZahl(2, 3));
        a->FuegeKugTrfrMblHinzu(pMbl->Id(), spaeter, std::max(1, salven / 2), 1, std::max(1, kugeln / 2), B, H,
                                alpha + gdPi, delta, u / 2.0, leben / 2, typ, pMbl->Richtung(),
                                pMbl->Geschwindigkeit());
    }
}

void CXXploCo::KugelEinschlagGrv(const CXMobile* pGrv, const CXMobile* pKug, const double& dEinschlag)
{
    CXAnimCo* a = Emitter();
    if (!pGrv || !pKug || !a)
        return;
    // The body version follows the ship version, but its base speed comes from the body's debris
    // range at 1.15 of its contracted radius, and it uses five fixed tiers.
    double phi = pGrv->Ort().RichtungZu(pKug->Ort());
    double I = dEinschlag;
    if (I < 0.0)
    {
        phi += gdPi;
        I = std::fabs(I);
    }
    I = std::min(I, 5.0);
    const double rho = 0.9 * pGrv->dAnzeigeRadius;
    CXPunkt H = pGrv->Ort();
    H.BewegePolar(phi, rho);
    CXPunkt B = pGrv->Ort();
    B.BewegePolar(phi + gdPi, rho);
    const double j = Wert(gdPi / 8.0, gdPi / 8.0);
    const double alpha = phi + j;
    const double vb = pKug->Geschwindigkeit();
    const double s0 = ZufallsSplitterTempo(pGrv, 1.15 * pGrv->dRadiusKontrahiert);
    double s = 0.0;
    int typ = 0, o = 0, m = 0, h = 0;
    if (I < 0.2)
        s = Wert(0.3 * vb, 0.2 * vb), typ = 10000, o = 5, m = 2, h = 20;
    else if (I < 0.4)
        s = Wert(0.33 * vb, 0.22 * vb), typ = 10006, o = 6, m = 3, h = 30;
    else if (I < 0.7)
        s = Wert(0.37 * vb, 0.23 * vb), typ = 10004, o = 7, m = 4, h = 40;
    else if (I < 1.5)
        s = Wert(0.42 * vb, 0.33 * vb), typ = 10006, o = 8, m = 5, h = 50;
    else if (I < 3.0)
        s = Wert(0.45 * vb, 0.35 * vb), typ = 10008, o = 11, m = 7, h = 70;
    else
    {
        s = Wert(0.47 * vb, 0.38 * vb), typ = 10000;
        o = GanzTeil(3.6 * I);
        m = GanzTeil(1.8 * I);
        h = GanzTeil(I);
    }
    const double d = Detail();
    const int kugeln = std::max(1, GanzTeil(o * d));
    const int salven = std::max(1, GanzTeil(m * d));
    const double u = 0.15 * s + s0;
    const int leben = GanzTeil(h * d * rho / 15.0);
    // Unlike the ship hit, the whole tilt is spread over the balls, and the first emitter starts
    // in the current frame.
    const double delta = j / kugeln;
    const std::uint32_t bild = Bild();
    a->FuegeKugTrfrGrvHinzu(pGrv->Id(), bild, salven, 3, kugeln, H, B, alpha, delta, u, leben, typ, pGrv->Richtung(),
                            pGrv->Geschwindigkeit());
    if (d > 0.75)
    {
        // The second emitter uses the same points and direction, delayed by the whole part of a
        // draw between 2 and 19 frames.
        const std::uint32_t spaeter = bild + static_cast<std::uint32_t>(std::max(0, GanzTeil(Wert(2, 17))));
        a->FuegeKugTrfrGrvHinzu(pGrv->Id(), spaeter, std::max(1, salven / 2), 2, std::max(1, kugeln / 2), H, B, alpha,
                                delta, u, leben, typ, pGrv->Richtung(), pGrv->Geschwindigkeit());
    }
}

// ---------------------------------------------------------------- ships

bool CXXploCo::ZerstoerungMbl(const CXMobile* pMbl)
{
    // Without a ship there is nothing to show, yet the call still reports success.
    if (!pMbl)
        return true;
    ImplosionMbl(pMbl);
    ExplosionMbl(pMbl);
    return true;
}

void CXXploCo::ImplosionMbl(const CXMobile* pMbl)
{
    CXAnimCo* e = Emitter();
    if (!pMbl || !e)
        return;
    const double M = pMbl->dRelMasse;
    const double rd = pMbl->dAnzeigeRadius;
    // Mass and display radius set the range of the place count: a base of mass / 1000 capped at
    // 100, plus a spread that grows with the radius beyond 15, capped at 30.
    const double a = std::min(100.0, M / 1000.0);
    const double b = std::min(30.0, 5.0 + (rd - 15.0) * 10.0 / 75.0);
    const double d = Detail();
    // n is the number of rim places and k a second count handed to each emitter; both are drawn
    // separately and never fall below 15.
    const int n = std::max(15, GanzTeil(Wert(a, b) * d));
    const int k = std::max(15, GanzTeil(Wert(a, b) * d));
    const double schritt = gdZweiPi / n;
    double theta = pMbl->Richtung();
    std::uint32_t F = Bild();
    const double r = pMbl->dRadiusKontrahiert;
    for (int i = 0; i < n; ++i)
    {
        const double x = Wert(3, 9);
        const double f = x / 12.0;
        const int c = GanzTeil(x * d);
        if (c > 0)
        {
            CXPunkt Q = pMbl->Ort();
            // When the next draw is below 50 the place lies outside the contracted radius by up to
            // half of f, otherwise inside it by f.
            Q.BewegePolar(theta, Naechster() < 50.0 ? r * (1.0 + 0.5 * f) : r * (1.0 - f));
            e->FuegeKugExploFIHinzu(pMbl->Id(), F, std::max(2, c / 3), c, k + i, n, r, pMbl->Ort(), Q, pMbl->Richtung(),
                                    pMbl->Geschwindigkeit(), 0.0, 0.0);
        }
        theta += schritt;
        // Places past the first half start one frame later each, so the ring closes over several
        // frames.
        if (i > n / 2)
            ++F;
    }
}

void CXXploCo::ExplosionMbl(const CXMobile* pMbl)
{
    CXAnimCo* e = Emitter();
    if (!pMbl || !e)
        return;
    double M = pMbl->dRelMasse;
    // A mass below the smallest normal double is replaced by the catalogue's minimum mass, so a
    // massless ship still explodes.
    if (std::fabs(M) < 0x1p-1022)
        M = MasseMin();
    const double rd = pMbl->dAnzeigeRadius;
    const double a = std::min(100.0, M / 1000.0);
    const double b = std::min(100.0, 5.0 + 0.6 * (rd - 15.0));
    const double d = Detail();
    // At least 10 places are drawn; half of them form the first ring.
    const int n0 = std::max(10, GanzTeil(Wert(a, b)));
    const int leben = std::max(10, GanzTeil(Wert(a, b) * d));
    // c0 = n0 / 2 is at least 5, so the angle step below never divides by zero.
    const int c0 = n0 / 2;
    const double schritt = gdZweiPi / c0;
    const double alpha0 = pMbl->Richtung() + Wert(-gdPiHalbe, gdPi);
    const double r = pMbl->dRadiusKontrahiert;
    // Ring 0 has c0 places at the contracted radius, and ring 1 has one place fewer at 1.1 times
    // that radius. Ring 1 is turned by half a step and starts one frame later.
    for (int u = 0; u < 2; ++u)
    {
        const int cu = c0 - u;
        const double R = u == 0 ? r : 1.1 * r;
        const std::uint32_t F = Bild() + static_cast<std::uint32_t>(u);
        double winkel = alpha0 + u * schritt / 2.0;
        for (int i = 0; i < cu; ++i)
        {
            const double x = Wert(2, 5);
            const double f = x / 14.0;
            const int kugeln = GanzTeil(x * d);
            if (kugeln > 0)
            {
                const double w = Wert(dV1, dV2 - dV1);
                CXPunkt Q = pMbl->Ort();
                // Same inside-or-outside choice as the implosion, with f up to 7/14 of the ring
                // radius.
                Q.BewegePolar(winkel, Naechster() < 50.0 ? R * (1.0 + 0.5 * f) : R * (1.0 - f));
                e->FuegeKugExploFEHinzu(pMbl->Id(), F, kugeln, kugeln, leben, cu, u, 2, R, pMbl->Ort(), Q, alpha0,
                                        pMbl->Geschwindigkeit(), w, 0.0);
            }
            winkel += schritt;
        }
    }
}

// ---------------------------------------------------------------- bodies

namespace
{
// Rings of a body effect by type, fewer at a low detail factor.
int Ringe(int typ, double d)
{
    // Type 0 gives one ring and type n gives 2n. Below detail 0.75 one ring is dropped, and below
    // 0.65 another, never fewer than one. Example: type 2 at detail 0.6 gives 4, then 3, then 2.
    int w = std::max(1, 2 * typ);
    if (w > 1 && d < 0.75)
        --w;
    if (w > 1 && d < 0.65)
        --w;
    return w;
}

// At most 25 emitter places: a ring less first, then fewer per ring.
void BegrenzePlaetze(int& w, int& n)
{
    // Only one ring is removed, then places are reduced until the product fits. With w = 4 and n =
    // 10, w becomes 3 and n falls to 8. At least one place remains.
    if (static_cast<long long>(w) * n > 25)
    {
        w = std::max(1, w - 1);
        while (n > 0 && static_cast<long long>(n) * w > 25)
            --n;
    }
    n = std::max(1, n);
}

// At most 300 balls over all places.
int BegrenzeKugeln(int kugeln, int n, int w)
{
    // With 8 places on 3 rings the limit is 300 / 24, so 12 balls. The result never drops below 2,
    // even where 2 exceeds the limit.
    while (kugeln > 0 && static_cast<long long>(kugeln) * n * w > 300)
        --kugeln;
    return std::max(2, kugeln);
}
}

void CXXploCo::ImplosionGrv(const CXMobile* pGrv, const std::uint8_t& bSanft)
{
    CXAnimCo* e = Emitter();
    if (!pGrv || !e)
        return;
    const double r = pGrv->dRadiusKontrahiert;
    const double M = pGrv->dRelMasse;
    double omega = pGrv->dDrehDx * r;
    // A characteristic speed of the body: its escape, circular and surface-gravity mix divided by
    // 8.
    double T = KoerperTempo(M, r, 8.0);
    double s = Wert(0.05 * T, 0.05 * T);
    // The spin speed at the rim is pushed to at least T in magnitude, keeping its sign; a zero
    // spin becomes -T.
    omega = omega > 0.0 ? std::max(omega, T) : std::min(omega, -T);
    double R = Wert(0.1 * s + r, 0.1 * s + r);
    const double d = Detail();
    int w = Ringe(pGrv->lTyp, d);
    // Life and place count are drawn before the gentle scaling, so a gentle implosion keeps its
    // size and only slows down.
    const int L = GanzTeil(Wert(80.0, 20.0 * T) * 2.5 * d);
    int n = GanzTeil(Wert(8.0, 0.2 * T) * d) + GanzTeil(0.05 * R);
    BegrenzePlaetze(w, n);
    if (bSanft == 1)
    {
        s *= 0.2;
        T *= 0.2;
    }
    const int plaetze = w * n;
    // One angle step and one radius step per place over all rings, so the places form a single
    // inward spiral that ends near the centre.
    const double schritt = plaetze > 1 ? gdZweiPi / (plaetze - 1) : 0.0;
    const double rSchritt = plaetze > 1 ? R / (plaetze - 1) : 0.0;
    double theta = pGrv->Richtung();
    std::uint32_t F = Bild();
    const double rho = Dichte(pGrv);
    const double rhoA = DichteA();
    const double rhoB = DichteB();
    for (int ring = 0; ring < w; ++ring)
    {
        int leben = L + 7 * ring;
        for (int i = 0; i < n; ++i)
        {
            double x = 0.0, f = 0.0;
            int c = 0;
            // Denser bodies get more balls per place and a smaller inside-or-outside offset: below
            // the asteroid reference x is between 2.5 and 8.5 with f = x / 20, and above the
            // planet reference x is between 5 and 14 with f = x / 60.
            if (rho < rhoA)
                x = Wert(2.5, 6), f = x / 20.0, c = std::max(2, GanzTeil(x));
            else if (rho < rhoB)
                x = Wert(3, 7), f = x / 40.0, c = std::max(3, GanzTeil(x));
            else
                x = Wert(5, 9), f = x / 60.0, c = std::max(4, GanzTeil(x));
            const int kugeln = BegrenzeKugeln(std::max(2, GanzTeil(c * d)), n, w);
            if (Naechster() < 50.0)
                f = -f;
            CXPunkt Q = pGrv->Ort();
            Q.BewegePolar(theta, R * (1.0 - f));
            const double p = Wert(s, T - s);
            // A gentle implosion gives this emitter half the balls and adds a second one per place
            // with twice the balls at a twentieth of the speed and a tenth of the spin.
            e->FuegeKugExploFIHinzu(pGrv->Id(), F, bSanft == 1 ? kugeln / 2 : kugeln, kugeln, leben, n, R, pGrv->Ort(),
                                    Q, pGrv->Richtung(), pGrv->Geschwindigkeit(), p, omega);
            if (bSanft == 1)
                e->FuegeKugExploFIHinzu(pGrv->Id(), F, 2 * kugeln, kugeln, leben, n, R, pGrv->Ort(), Q,
                                        pGrv->Richtung(), pGrv->Geschwindigkeit(), 0.05 * p, 0.1 * omega);
            // Each later place on a ring lives 5 frames longer, and each ring starts with 7 more
            // frames than the one before.
            leben += 5;
            theta += schritt;
            R -= rSchritt;
        }
        // Each ring starts one frame after the previous one.
        ++F;
    }
}

void CXXploCo::ExplosionGrv(const CXMobile* pGrv)
{
    CXAnimCo* e = Emitter();
    if (!pGrv || !e)
        return;
    const double r = pGrv->dRadiusKontrahiert;
    const double rho = Dichte(pGrv);
    const double rhoA = DichteA();
    const double rhoB = DichteB();
    // A body lighter than the asteroid reference is treated as if it had that density, which
    // raises the mass that drives the explosion speed.
    const double M = rho < rhoA && rho > 0.0 ? pGrv->dRelMasse * rhoA / rho : pGrv->dRelMasse;
    const double omega = std::fabs(pGrv->dDrehDx * r);
    // Divided by 4 rather than 8, so explosions run twice as fast as implosions of the same body.
    const double T = KoerperTempo(M, r, 4.0);
    const double s = Wert(T / 8.0, T / 8.0);
    const double R = Wert(s / 8.0 + r, s / 8.0 + r);
    const double d = Detail();
    int w = Ringe(pGrv->lTyp, d);
    const int L = GanzTeil(Wert(100.0, 10.0 * T) * d);
    const int typ = pGrv->lTyp;
    // The base place count grows with the body type: about 1, 5 or 10 places, plus a share of T.
    const double x0 = typ <= 0 ? Wert(1.0, 0.01 * T) : typ == 1 ? Wert(5.0, 0.05 * T) : Wert(10.0, 0.1 * T);
    int n = std::max(1, GanzTeil(x0 * d));
    BegrenzePlaetze(w, n);
    const double schritt = n > 1 ? gdZweiPi / (n - 1) : 0.0;
    const double c = C();
    const double vmax = MaxTempo();
    int ni = n;
    std::uint32_t verzug = 0;
    for (int i = 0; i < w; ++i)
    {
        // Ring i has ni = n - (0 + 1 + ... + i) places and starts i-squared frames later than the
        // previous ring. With n = 8 the rings have 8, 7 and 5 places and start at frame offsets 0,
        // 1 and 5. A ring whose count reaches 0 ends the loop.
        ni -= i;
        verzug += static_cast<std::uint32_t>(i * i);
        if (ni <= 0)
            break;
        double theta = pGrv->Richtung() + i * schritt / 2.0;
        const std::uint32_t F = Bild() + verzug;
        for (int k = 0; k < ni; ++k)
        {
            double x = 0.0, f = 0.0;
            int cc = 0;
            if (rho < rhoA)
                x = Wert(2, 5), f = x / 20.0, cc = std::max(2, GanzTeil(x));
            else if (rho < rhoB)
                x = Wert(3, 7), f = x / 40.0, cc = std::max(3, GanzTeil(x));
            else
                x = Wert(5, 9), f = x / 60.0, cc = std::max(4, GanzTeil(x));
            const int kugeln = BegrenzeKugeln(std::max(2, GanzTeil(cc * d)), ni, w);
            const double zug = Naechster();
            if (zug < 50.0)
                f = -f;
            CXPunkt Q = pGrv->Ort();
            Q.BewegePolar(theta, R * (1.0 - f));
            const double p = Wert(s, T - s);
            e->FuegeKugExploFEHinzu(pGrv->Id(), F, kugeln, kugeln, L, ni, i, w, R, pGrv->Ort(), Q, pGrv->Richtung(),
                                    pGrv->Geschwindigkeit(), p, omega);
            // Bodies of type 1 and above add a fast secondary emitter when the drawn speed is
            // high: above half of c with a draw of at least 85, or from 0.75 c with a draw of at
            // least 50. Its speed is half a draw between T and vmax.
            if (typ >= 1 && ((p > 0.5 * c && zug >= 85.0) || (p >= 0.75 * c && zug >= 50.0)))
                e->FuegeKugExploFEHinzu(pGrv->Id(), F, kugeln / 2, kugeln / 3, L / 4, ni / 5, i, w, R, pGrv->Ort(), Q,
                                        pGrv->Richtung(), pGrv->Geschwindigkeit(), 0.5 * Wert(T, vmax - T),
                                        0.5 * omega);
            theta += schritt;
        }
    }
}
