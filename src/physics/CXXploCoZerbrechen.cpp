// Break-up of destroyed gravitational bodies into smaller ones.
#include "physics/CXXploCo.h"

#include "definitions/CXElemente.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXString.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXMobPkL.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/EffektHilfen.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// Volume of a body of radius 1.5.
constexpr double kdVolumenMin = 1.5 * 1.5 * 1.5 * 4.1887902047863905;

// The separation countdown of a fragment: frames to clear its parent.
int TrennZaehler(double weg, double tempo) { return GanzTeil(weg / tempo); }

// A new fragment shares its parent's interaction group, so the two pass
// through each other until the countdown has run out.
void Familie(CXAreaGrv* neu, CXAreaGrv* eltern, int zaehler)
{
    // A fragment's group is its parent's id; the parent joins its own group only when its
    // countdown has run out, so later fragments keep the first fragment's countdown on the parent.
    neu->lGruppe = static_cast<std::int32_t>(eltern->Id());
    neu->lGruppenZeit = zaehler;
    if (eltern->lGruppenZeit < 1)
    {
        eltern->lGruppenZeit = zaehler;
        eltern->lGruppe = static_cast<std::int32_t>(eltern->Id());
    }
}

// A new fragment starts unmarked, without E- or Z-mark.
void MarkenAus(CXAreaGrv* neu, CXYphorinAreaObj* o)
{
    if (CXMark* m = neu->Mark())
    {
        m->SetzeMarkiert(0, o);
        m->bEMark = 0;
        m->SetzeZMark(0);
    }
}

// The next break-up generation, held at INT32_MAX instead of overflowing.
int NaechsteStufe(const int& g) { return g < INT32_MAX ? g + 1 : INT32_MAX; }
}

bool CXXploCo::IstPlatzBelegt(const CXPunkt& pk, const double& dRadius, const CXMobile* pIgnoriert)
{
    const CXYphorinAreaObj* o = pBesitzer ? pBesitzer->pObjekte : nullptr;
    // Without an owner or an object store no place counts as occupied.
    return o != nullptr && o->IstPlatzBelegt(pk, dRadius, pIgnoriert);
}

bool CXXploCo::ZerbrechenGrv(const std::uint32_t& ulExplosionen, CXAreaGrv* pGrv)
{
    // Without a body or owner the call reports the body as gone without touching anything.
    if (!pGrv || !pBesitzer)
        return true;
    CXYphorinAreaObj* o = pBesitzer->pObjekte;
    const CXElemente* el = pBesitzer->pElemente;
    const double mMin = el ? el->dMasseMin : 0.0;
    const double vmax = MaxTempo();
    const double d = Detail();
    const double r = pGrv->dRadius;
    const double rk = pGrv->dRadiusKontrahiert;
    const double rd = pGrv->dAnzeigeRadius;
    const double sigma = pGrv->dBildMassstab;
    const double rho = pGrv->Dichte();

    double M0 = pGrv->dMasse;
    double t = M0;
    double Mf = 0.0;
    bool bWeitergeben = true;
    // False when the body lives on after shedding matter.
    bool bErgebnis = true;

    const bool bMaterie = pGrv->bMaterie != 0 && pBesitzer->bMaterie != 0;
    // Too many explosions in this frame, a crowded store or a nearly spent display state suppress
    // the break-up and also the mass hand-over below.
    const bool bZuViel = ulExplosionen > 3 || (o && o->lAnzahlLebendig >= 4800) || pGrv->dZustandAnzeige < 0.015;
    if (!bMaterie || bZuViel)
        bWeitergeben = false;
    else if (r > 15.0 && pGrv->pUmriss && ZerbrechenAmUmriss(pGrv))
        bWeitergeben = false;
    else
    {
        const int typ = pGrv->lTyp;
        const char* def = typ == 2 ? "PLANET.ZUFALL" : typ == 3 ? "GRAVITATOR.ZUFALL" : "ASTEROID.ZUFALL";
        // Scales the contracted radius at which the fragments' escape speed is taken, smaller for
        // lighter types.
        const double faktor = typ == 0 ? 0.35 : typ == 1 ? 0.55 : typ == 2 ? 0.75 : typ == 3 ? 1.0 : 0.5;
        const double g = G();
        const double rf = rk * faktor;
        const double ve = rf > 0.0 ? std::sqrt(2.0 * g * pGrv->dRelMasse / rf) : 0.0;
        CXString basis = pGrv->sName;
        // Fragment names keep only the part before the first colon, so fragments of fragments are
        // named "base:i/k" rather than nesting.
        const int doppel = basis.Find(":", 0);
        if (doppel >= 1)
            basis = basis.Left(doppel);

        // A body that sheds matter (an ejected body carries the shed mass)
        // breaks up what it kept and may live on as a remnant.
        bool bAbwurf = false;
        int gen = pGrv->lBruchStufe;
        double rhoF = 0.0;
        double V = 0.0;
        // When shedding succeeds, the body's mass has already dropped to what it kept. If the loss
        // is at most twice the minimum mass, V stays 0, so no fragments form and the body is
        // removed with its kept mass handed on.
        if (pGrv->pMtrie != nullptr && pGrv->pMtrie->WirfMaterieAb(0.0))
        {
            const double behalten = pGrv->dMasse;
            const double verloren = M0 - behalten;
            // The ejected body carries the shed mass; only what the body
            // kept is broken up or handed on.
            M0 = t = behalten;
            if (verloren > 2.0 * mMin)
            {
                bAbwurf = true;
                bErgebnis = false;
                rhoF = Wert(0.7, 0.3) * rho;
                gen = NaechsteStufe(gen);
                V = rhoF > 0.0 ? t / rhoF : 0.0;
            }
        }
        else
        {
            gen = NaechsteStufe(gen);
            rhoF = Wert(0.6, 0.4) * rho;
            // A plain break-up uses a fragment density between 0.6 and 1.0 of the body's density.
            V = rhoF > 0.0 ? M0 / rhoF : 0.0;
        }

        // Fragments form only when the volume exceeds three minimum volumes, that is, three
        // spheres of radius 1.5.
        if (V > 3.0 * kdVolumenMin)
        {
            // Inside the Roche zone of a larger body (its capture flag) a body
            // falls into two or three pieces only.
            int k = 0;
            if (pGrv->bEingefangen != 0)
                k = GanzTeil(Wert(2, 1.4));
            else
            {
                const double rhoA = DichteA();
                const double rhoB = DichteB();
                // The piece count draws from 3 with a wider span for lighter fragments. It is
                // halved at the third explosion of the frame, reduced by the generation and held
                // between 3 and 8. It is then capped by r / 7.5 and raised to at least r / 30.
                // Example: r = 60, draw 6, generation 1, detail 1 gives min(8, max(6, 2)) = 6.
                int x = GanzTeil(Wert(3, rhoF > rhoB ? 2 : rhoF > rhoA ? 3 : 5));
                if (ulExplosionen == 3)
                    x /= 2;
                x = std::clamp(x - gen + 1, 3, 8);
                k = std::min(GanzTeil(r / 7.5), std::max(GanzTeil(x * d), GanzTeil(r / 30.0)));
            }
            k = std::max(2, k);

            const double schritt = gdZweiPi / k;
            double theta = pGrv->Richtung();
            const double J = 0.5 * pGrv->dDrehDx * t * r * r;
            // While shedding, one share of the volume is held back for the remnant.
            double v = bAbwurf ? V / (k + 1) : V / k;
            double z = pGrv->dZustandAnzeige;
            for (int i = 0; i < k; ++i, theta += schritt)
            {
                // The per-fragment volume only shrinks, so once it falls below the minimum every
                // later fragment is skipped too.
                if (v <= kdVolumenMin)
                    continue;
                // Each fragment takes 93% up to 100% of the previous share, less spread in later
                // generations, so the pieces get smaller in turn.
                v *= Wert(0.93, (1.0 - 0.93) / (gen + 1));
                // The fragment's radius from the sphere volume v = 4/3 pi r cubed.
                const double rF = std::cbrt(3.0 * v / (4.0 * gdPi));
                // The fragment's offset from the centre, in display units: the display radius
                // minus the fragment's scaled radius, at least 15% of the display radius and at
                // most 60.
                const double e = std::min(std::max(0.15 * rd, rd - rF * sigma), 60.0);
                const double sF = Wert(0.75 * e, e * (bAbwurf ? 1.0 : 0.5));
                CXPunkt Q = pGrv->Ort();
                Q.BewegePolar(theta, 0.33 * rF + sF);
                // A low draw drops this fragment at random.
                if (Naechster() <= 5.0)
                    continue;
                if (IstPlatzBelegt(Q, 0.5 * rF * sigma, pGrv))
                    continue;
                const double mF = v * rhoF;
                // A fragment that is too light or no larger than 15 is dropped; its mass stays out
                // of Mf and is handed on later.
                if (mF <= mMin || rF <= 15.0)
                    continue;
                Mf += mF;

                double x2 = 0.0;
                double y2 = 0.0;
                double omega = 0.0;
                if (J != 0.0)
                {
                    // The body's spin momentum is that of a disc, 0.5 spin m r squared; each
                    // fragment takes the square of its mass share. The tangent direction follows
                    // the sign of the spin.
                    const double JF = (mF / t) * (mF / t) * J;
                    const double tau = JF > 0.0 ? theta + gdPiHalbe : theta - gdPiHalbe;
                    const double rhoF2 = std::max(rF, 15.0);
                    omega = 2.0 * (JF / k) / (rhoF2 * rhoF2 * mF);
                    const double vt = std::min(std::fabs(JF / rhoF2 / mF), vmax);
                    x2 = CosExakt(tau) * vt + CosExakt(theta) * ve;
                    y2 = SinExakt(tau) * vt + SinExakt(theta) * ve;
                }
                // Without spin the fragment gets no own velocity, only the parent's. Each
                // component is capped at the speed limit.
                x2 = std::clamp(x2, -vmax, vmax);
                y2 = std::clamp(y2, -vmax, vmax);
                const double sigmaF = std::hypot(x2, y2);
                const double richtung = WinkelVonVektor(y2, x2);

                CXString name;
                name.Format("%s:%d/%d", basis.GetBuffer(), i, k);
                double uF = 0.0;
                double phiF = 0.0;
                // The fragment's own velocity is added to the parent's motion; without a physics
                // object the fragment starts at rest.
                if (pBesitzer->GibPhysik())
                    pBesitzer->GibPhysik()->AddierePolar(sigmaF, richtung, pGrv->Geschwindigkeit(), pGrv->Richtung(),
                                                         vmax, uF, phiF);
                CXAreaGrv* neu = o->ErzeugeGrv(def, name, false, Q, phiF, uF, omega, rF, rhoF, gen, -1);
                if (!neu)
                    continue;
                // The countdown is the frames needed to cover the overlap at the fragment's speed,
                // taking at least 1% of c as the speed.
                Familie(neu, pGrv, TrennZaehler((rF - 0.5 * sF) * sigma, std::max(sigmaF, 0.01 * C())));
                // The state carries from fragment to fragment: z = 0.2 becomes 0.35 and then
                // 0.425. It never falls below 0.25 and is stored negated.
                z = z < 0.5 ? (z + 0.5) / 2.0 : (z + 1.0) / 2.0;
                z = std::max(z, 0.25);
                neu->SetzeZustand(-z);
                MarkenAus(neu, o);
                // Above detail 0.85 every fragment explodes, above 0.75 every second one,
                // otherwise every third.
                const bool bExplodiert = d > 0.85 || (d > 0.75 && i % 2 == 0) || (d <= 0.75 && i % 3 == 0);
                if (bExplodiert)
                    ExplosionGrv(neu);
            }
            if (bAbwurf)
            {
                // The remnant: heavy enough and larger than 15, the body
                // lives on with it.
                const double mR = Wert(0.93, (1.0 - 0.93) / (gen + 1)) * (t - Mf);
                // The remnant's mass is counted as taken even when it is too small to live on, so
                // it is not handed to the neighbour.
                Mf += mR;
                bErgebnis = true;
                if (mR > (typ + 1) * 50.0 * mMin)
                {
                    pGrv->SetzeZustand(1.0);
                    pGrv->SetzeMasse(mR);
                    const double dDichteMax = el ? el->dDichteMax : 1.3 * rho;
                    // The density may rise up to 1.3 times the old one, capped by the catalogue
                    // maximum. Only a result above 15 keeps the body alive with a fresh explosion.
                    if (pGrv->SetzeDichteGleicheMasse(std::min(1.3 * rho, dDichteMax)) > 15.0)
                    {
                        pGrv->bGravEnergie = 1;
                        ExplosionGrv(pGrv);
                        bErgebnis = false;
                    }
                }
            }
        }
        if (!bErgebnis)
        {
            // The surviving body is unmarked as removed, records its new generation and clears its
            // break-up request.
            pGrv->SetzeEntfernt(false);
            pGrv->ZerstoereMitMarken(false);
            pGrv->lBruchStufe = gen;
            pGrv->bZerbrechen = 0;
            return false;
        }
    }

    // The body goes, and the mass its fragments did not take passes to its
    // nearest neighbour.
    pGrv->bZerbrechen = 0;
    pGrv->SetzeEntfernt(true);
    pGrv->ZerstoereMitMarken(false);
    // Only mass not taken by fragments or the remnant is handed on, and only to a live neighbour.
    if (bWeitergeben && M0 > 0.0 && M0 - Mf > 0.0 && o && pGrv->pNaheObjekte)
    {
        // The nearest recorded body of any kind takes it, not only a
        // gravitator, so that a break-up among planets keeps its mass.
        CXNaheObjekte::Platz platz = CXNaheObjekte::Gravitator;
        if (CXAreaGrv* nachbar = NaechsterGrvNachbar(pGrv, o, true, platz))
        {
            // The radius grows for the mass at the neighbour's density; the
            // mass itself is added too, so that nothing is lost.
            const double dm = M0 - Mf;
            nachbar->AendereMasse(dm);
            nachbar->SetzeMasse(nachbar->dMasse + dm);
        }
    }
    return true;
}

bool CXXploCo::ZerbrechenAmUmriss(CXAreaGrv* pGrv)
{
    if (!pGrv || !pGrv->pUmriss || !pBesitzer)
        return false;
    // The outline's transformed points are used when present; otherwise they are computed at the
    // body's place and angle.
    CXPkListe* punkte = pGrv->pUmriss->pTransformiert;
    if (!punkte)
        punkte = pGrv->pUmriss->Transformiere(pGrv->Ort(), pGrv->Winkel());
    if (!punkte || punkte->Anzahl() == 0)
        return false;
    CXYphorinAreaObj* o = pBesitzer->pObjekte;
    const int N = punkte->Anzahl();
    const double rk = pGrv->dRadiusKontrahiert;
    const double g = G();
    const double vmax = MaxTempo();
    const double ve = rk > 0.0 ? std::sqrt(2.0 * g * pGrv->dRelMasse / rk) : 0.0;
    const double m0 = pGrv->dMasse;
    // Each outline point gets an equal share of the mass.
    const double mF = m0 / N;
    const double J = 0.5 * pGrv->dDrehDx * m0 * pGrv->dRadius * pGrv->dRadius;
    const double JF = m0 != 0.0 ? (mF / m0) * (mF / m0) * J : 0.0;
    const int gen = NaechsteStufe(pGrv->lBruchStufe);
    const int typ = pGrv->lTyp;
    const char* def = typ == 1   ? "PLANET.ZUFALL"
                      : typ == 2 ? "GRAVITATOR.ZUFALL"
                      : typ == 3 ? "MEGAGRAV.ZUFALL"
                                 : "ASTEROID.ZUFALL";
    const double sigma = pGrv->dBildMassstab;
    const double rho = pGrv->Dichte();
    double z = pGrv->dZustandAnzeige;
    int i = 0;
    // The name index counts every entry, empty ones included, starting at 1.
    for (CXPunkt* p : *punkte->Liste())
    {
        ++i;
        if (!p)
            continue;
        // Each fragment is 85% of its point's radius, but at least 15.
        const double rF = std::max(0.85 * p->dRadius, 15.0);
        const double D = p->Abstand(pGrv->Ort());
        double psi = 0.0;
        double omega = 0.0;
        double vt = 0.0;
        // Points within 15 of the centre get no direction, spin or tangential speed.
        if (D > 15.0 && mF != 0.0)
        {
            psi = p->RichtungZu(pGrv->Ort());
            omega = 2.0 * (JF / N) / (D * D * mF);
            vt = std::fabs(JF / D / mF);
        }
        const double tau = JF > 0.0 ? psi - gdPiHalbe : psi + gdPiHalbe;
        double sigmaF = 0.0, richtung = 0.0, uF = 0.0, phiF = 0.0;
        if (CXSpielPhysik* ph = pBesitzer->GibPhysik())
        {
            // The tangential spin speed and the escape speed along the point's direction are
            // combined, and the result is added to the parent's motion; without a physics object
            // everything stays 0.
            ph->AddierePolar(vt, tau, ve, psi, vmax, sigmaF, richtung);
            ph->AddierePolar(sigmaF, richtung, pGrv->Geschwindigkeit(), pGrv->Richtung(), vmax, uF, phiF);
        }
        CXString name;
        name.Format("%s:%d/%d", pGrv->sName.GetBuffer(), i, N);
        // The outline point itself moves by 0.3 of the fragment radius before the fragment is
        // created there.
        p->BewegePolar(psi, 0.3 * rF);
        CXAreaGrv* neu = o->ErzeugeGrv(def, name, false, *p, phiF, uF, omega, rF, rho, gen, -1);
        if (!neu)
            continue;
        Familie(neu, pGrv, TrennZaehler(0.5 * rF * sigma, std::max(sigmaF, 0.01 * C())));
        // The state carries from fragment to fragment: below 0.3, z = 0.1 gives 0.24, raised to
        // the 0.25 floor; above it, z = 0.5 gives 0.875.
        z = z < 0.3 ? (z + 0.7) * 0.3 : (z + 3.0) * 0.25;
        z = std::max(z, 0.25);
        neu->SetzeZustand(-z);
        MarkenAus(neu, o);
    }
    // True even when no fragment could be created, so the caller removes the body anyway.
    return true;
}
