// Ejection: a regenerating gravitator (or its dominating neighbour) throws
// off a small asteroid, and a body that sheds matter does the same.
#include "physics/CXAreaGrv.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Draws from the random source with minimum a and spread s; without a source it returns a itself,
// so every draw in this file then takes its lower end.
double Wert(CXZufall* z, const double& a, const double& s) { return z != nullptr ? z->Wert(a, s) : a; }
} // namespace

void CXAreaGrv::LoeseAuswurfAus()
{
    if (pArea == nullptr || pArea->bAuswurf == 0)
        return;
    CXAreaDienste* pDienste = GibDienste();
    CXZufall* z = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    // An id of 255 or less, and 0 when there is no neighbour list, counts as no gravitator
    // partner: the body then throws off a draw from 5e-11 with spread 5e-11 of its own mass in a
    // random direction.
    const std::int32_t id = pNaheObjekte != nullptr ? pNaheObjekte->GibId(CXNaheObjekte::Gravitator) : 0;
    if (id <= 255)
    {
        WirfAus(this, nullptr, Wert(z, 5e-11, 5e-11) * dMasse, kdZufall);
        return;
    }
    CXYphorinAreaObj* pObjekte = GibObjekte();
    CXAreaGrv* X = pObjekte != nullptr ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(id)) : nullptr;
    if (X == nullptr)
        return;
    // A partner only counts while this body is inside the partner's outer ring radius.
    const double D = pkOrg.Abstand(X->pkOrg);
    const double Ro = X->dRingRadius2;
    const double Ri = X->dRingRadius1;
    if (!(D < Ro))
        return;
    // The mass factor falls from 4 at the inner ring to 1 at the outer ring, and rises from 4
    // toward 16 nearer the partner's centre; e.g. Ri 100, Ro 300 and D 200 give 2.5.
    double f = D > Ri ? InterpoliereLinear(D, Ri, 4.0, Ro, 1.0) : InterpoliereLinear(D, Ri, 4.0, 0.0, 16.0);
    f = std::max(f, 1.0);
    CXAreaGrv* pAuswerfer = this;
    CXAreaGrv* pPartner = X;
    // This body normally ejects; a draw below 0.05 (partner at least as heavy) or above 0.95
    // (partner lighter) swaps the roles and drops the ring factor. Without a random source the
    // draw is 0, so the partner then ejects whenever it is at least as heavy.
    const bool bTausch = X->dRelMasse >= dRelMasse ? Wert(z, 0.0, 1.0) < 0.05 : Wert(z, 0.0, 1.0) > 0.95;
    if (bTausch)
    {
        std::swap(pAuswerfer, pPartner);
        f = 1.0;
    }
    WirfAus(pAuswerfer, pPartner, Wert(z, 5e-8, 5e-8) * pAuswerfer->dMasse * f, kdZufall);
}

bool CXAreaGrv::WirfAus(CXAreaGrv* pAuswerfer, CXAreaGrv* pPartner, const double& dMasseNeu, const double& dRichtungNeu)
{
    // These checks fail with false before anything changes: the counter must be back at 0, so a
    // body ejects only once until the clean-up lowers it, and a NaN mass fails too.
    if (pAuswerfer == nullptr || pAuswerfer->pEigen == nullptr || pAuswerfer->pEigen->lAuswurfZaehler > 0 ||
        pAuswerfer->pArea == nullptr || !(dMasseNeu > 0.0))
        return false;
    CXAreaGrv& A = *pAuswerfer;
    CXYphorinArea* pBereich = A.pArea;
    const CXSpielPhysik* pPhysik = pBereich->GibPhysik();
    const CXElemente* pKat = pBereich->GibElemente();
    CXXploCo* pXplo = pBereich->pXploCo;
    CXYphorinAreaObj* pObjekte = A.GibObjekte();
    if (pPhysik == nullptr || pKat == nullptr || pObjekte == nullptr)
        return false;
    CXAreaDienste* pDienste = A.GibDienste();
    CXZufall* z = pDienste != nullptr ? pDienste->GibZufall() : nullptr;

    // The condition drops by one growth step before the later checks, so a false return further
    // down still leaves it lowered.
    A.SetzeZustand(A.dZustandAnzeige - A.dZustandZuwachs);
    const double rK = A.dRadiusKontrahiert;
    const double Mrel = A.dRelMasse;
    const double R = A.dRadius;
    const double vmax = pBereich->GibMaxGeschwindigkeit();
    const double w = pPhysik->GravBeschleunigungBetrag(Mrel, vmax);
    // Radius: a draw from 0.025 with spread 0.125 times the larger of the gravity value and the
    // contracted radius, kept within 8.25 to 127.5 and at most half the ejector's radius.
    const double a = std::clamp(Wert(z, 0.025, 0.125) * std::max(w, rK), 8.25, 127.5);
    double r = std::min(a, R / 2.0);

    // Density of the new body: at most the densest asteroid.
    const double m = dMasseNeu;
    // Above the minimum density the density is capped at the densest asteroid with r kept;
    // otherwise the minimum density is used and r grows to hold the mass at it.
    double rho = r > 0.0 ? m / (4.0 / 3.0 * gdPi * r * r * r) : 0.0;
    if (rho > pKat->dDichteMin)
        rho = std::min(rho, pKat->dDichteAsteroidMax);
    else
    {
        rho = pKat->dDichteMin;
        r = rho > 0.0 ? std::cbrt(3.0 * m / (4.0 * gdPi * rho)) : 0.0;
    }
    if (!(r > 1.5))
        return false;
    // The start distance leaves a gap of 1.5 between the two surfaces; if a circular orbit there
    // would be faster than the area allows, nothing is ejected.
    const double d = r + rK + 1.5;
    const double u = pPhysik->KreisbahnGeschwindigkeit(Mrel, d);
    if (!(u <= vmax) || pXplo == nullptr)
        return false;

    double dHoch = 0.0, dTief = 0.0;
    pXplo->SplitterTempoBereich(&A, d, dHoch, dTief);
    // The mean of the lower splinter speed and the orbital speed, divided by a draw from 1 with
    // spread about 0.63.
    const double v = ((dTief + u) / 2.0) / (1.0 + Wert(z, 0.0, std::sqrt(2.0) * 1.15 - 1.0));

    double h = dRichtungNeu;
    // The kdZufall marker asks for a direction: toward the partner, shifted by a draw of up to the
    // half angle P, or any direction when there is no partner.
    if (h >= kdZufall)
    {
        if (pPartner != nullptr)
        {
            const double phi = A.pkOrg.RichtungZu(pPartner->pkOrg);
            const double P = WinkelDifferenz(A.dRichtung + gdPi, phi) / 2.0;
            h = phi - P + Wert(z, 0.0, P);
        }
        else
            h = Wert(z, 0.0, gdZweiPi);
    }

    // The density picks the definition name, and with it the new body's type.
    const char* sDef = rho > pKat->dDichtePlanetMax     ? "GRAVITATOR.ZUFALL"
                       : rho > pKat->dDichteAsteroidMax ? "PLANET.ZUFALL"
                                                        : "ASTEROID.ZUFALL";
    std::int32_t& lZaehler = A.pEigen->lAuswurfZaehler;
    // Wraps to 1 instead of overflowing, so the counter stays positive.
    lZaehler = lZaehler == INT32_MAX ? 1 : lZaehler + 1;
    CXString sNeu;
    sNeu.Format("%s(AW%d)", A.sName.GetBuffer(), static_cast<int>(A.lTakt));

    // Ejector's velocity plus the ejection, plus the share of its spin.
    double vNeu = 0.0, hNeu = 0.0;
    pPhysik->AddierePolar(A.dGeschwindigkeit, A.dRichtung, v, h, vmax, vNeu, hNeu);
    const double omega = A.dDrehDx;
    const double M = A.dMasse;
    double L = 0.0, Ln = 0.0, omegaNeu = 0.0;
    if (omega != 0.0 && M > 0.0)
    {
        // Spin as the angular momentum of a uniform disc, L = ½·M·R²·ω; the new body takes (m/M)²
        // of it, e.g. m/M = 0.01 gives 1e-4·L, and derives its ω from the same formula with r and
        // m.
        L = R * R * omega * 0.5 * M;
        Ln = (m / M) * (m / M) * L;
        omegaNeu = 2.0 * Ln / (r * r * m);
        // The taken momentum also adds a tangential speed Ln/(d·m) at right angles to h, on the
        // side the spin turns.
        const double vt = std::fabs(Ln / d / m);
        const double ht = h + (omega < 0.0 ? -gdPiHalbe : gdPiHalbe);
        const double v0 = vNeu, h0 = hNeu;
        pPhysik->AddierePolar(v0, h0, vt, ht, vmax, vNeu, hNeu);
    }
    // Placed at distance d along h, then half a step of its new velocity further.
    CXPunkt pk(A.pkOrg);
    pk.BewegePolar(h, d);
    pk.BewegePolar(hNeu, vNeu / 2.0);

    // A body destroyed at birth (placed beyond the field) still counts as
    // made: the ejector pays for it, and the clean-up pass that removes it
    // lowers the ejector's offspring counter again.
    CXAreaGrv* N = pObjekte->ErzeugeGrv(CXString(sDef), sNeu, false, pk, hNeu, vNeu, omegaNeu, r, rho, 0, 0);
    if (N == nullptr)
        return false;

    // The target density is taken before the mass loss changes it.
    const double de = A.ZielDichte(A.dDichte);
    // The ejected body moves relative to the ejector; the ejector takes the
    // opposite momentum.
    const double vxRel = CosExakt(N->dRichtung) * N->dGeschwindigkeit - CosExakt(A.dRichtung) * A.dGeschwindigkeit;
    const double vyRel = SinExakt(N->dRichtung) * N->dGeschwindigkeit - SinExakt(A.dRichtung) * A.dGeschwindigkeit;
    A.SetzeMasse(A.dMasse - N->dMasse);
    // When the returned value falls below 15, the ejector is marked dissolved.
    if (A.SetzeDichteGleicheMasse(de) < 15.0)
        A.bAufgeloest = 1;
    // Recoil: the ejector takes the relative velocity scaled by the mass ratio, in the opposite
    // direction.
    const double k = A.dRelMasse > 0.0 ? N->dRelMasse / A.dRelMasse : 0.0;
    A.AddiereGeschwindigkeit(-vxRel * k, -vyRel * k);
    if (omega != 0.0)
    {
        // The ejector keeps L − Ln as spin; a result at or above the kdZufall marker is replaced
        // by a random spin.
        const double wNeu = R > 0.0 && A.dMasse > 0.0 ? 2.0 * (L - Ln) / (R * R * A.dMasse) : 0.0;
        A.dDrehDx = wNeu >= kdZufall ? A.ZufallsDrehung() : wNeu;
    }
    if (N->pEigen != nullptr)
    {
        // The new body starts with one capture counted and takes the ejection counter of the
        // object this method runs on, which is the partner rather than the ejector when
        // LoeseAuswurfAus swapped the roles.
        N->pEigen->ZaehleEinfang(true);
        N->pEigen->lAuswurfZaehler = pEigen != nullptr ? pEigen->lAuswurfZaehler : 0;
    }
    if (CXMark* pM = N->Mark())
        pM->SetzeMarkiert(0, nullptr);
    N->lUrheberId = static_cast<std::int32_t>(A.lId);
    pXplo->KugelEinschlagGrv(&A, N, -3.0);
    return true;
}
