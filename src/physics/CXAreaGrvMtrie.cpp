/*
 * Carries out the matter changes of a gravitational body through its owner pKoerper: ring radii,
 * density drift, merging with another body, swallowing a ship, laying matter rings and shedding
 * matter. Each method reads the catalogue through the owner's area and writes back through the
 * owner's setters; some of these, SetzeDichteGleicheMasse among them, call BerechneRinge again.
 * Nothing is deleted here: bodies and ships are only flagged through bAufgeloest or SetzeEntfernt.
 * Merging and swallowing keep angular momentum, treating each body as a disc with inertia m·R²/2,
 * and move the absorber towards the pair's centre of mass.
 */
#include "physics/CXAreaGrvMtrie.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "navigation/CXMark.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

CXAreaGrvMtrie::CXAreaGrvMtrie() { sKlassenName = "CXAreaGrvMtrie"; }

CXAreaGrvMtrie::~CXAreaGrvMtrie() { pKoerper = nullptr; }

// Without bZwang, an outer radius above 0 is kept. The -1 marker set below does not count, so a
// body without rings is checked again on the next call.
void CXAreaGrvMtrie::BerechneRinge(const bool& bZwang)
{
    CXAreaGrv* k = pKoerper;
    if (k == nullptr || (!bZwang && k->dRingRadius2 > 0.0))
        return;
    const CXElemente* pKat = k->pArea != nullptr ? k->pArea->GibElemente() : nullptr;
    // The fallback 2.21705 applies when there is no catalogue or when its factor is 0 or less.
    const double roche = pKat != nullptr && pKat->dRocheFaktor > 0.0 ? pKat->dRocheFaktor : 2.21705;
    const double rhoA = pKat != nullptr ? pKat->dDichteKomet02 : 0.0;
    const double rhoB = pKat != nullptr ? pKat->dDichteKomet03 : 0.0;
    const double b = roche * k->dRadius;
    // Each ring edge is the Roche distance for a reference density, b·cbrt(rho/rhoRef). A body
    // eight times as dense as dDichteKomet02 gets its outer edge at 2b. With a reference of 1e-7
    // or less, the edge is b itself.
    const double aussen = rhoA > 1e-7 ? b * std::cbrt(k->dDichte / rhoA) : b;
    const double innen = rhoB > 1e-7 ? b * std::cbrt(k->dDichte / rhoB) : b;
    // Rings exist only clear of the surface, with the inner edge beyond 1.05 R and the outer edge
    // beyond 1.1 R. Otherwise both radii become -1, which ErzeugeMaterieRinge reads as no rings.
    if (innen > 1.05 * k->dRadius && aussen > 1.1 * k->dRadius)
    {
        k->dRingRadius1 = innen;
        k->dRingRadius2 = aussen;
    }
    else
        k->dRingRadius1 = k->dRingRadius2 = -1.0;
}

bool CXAreaGrvMtrie::AktualisiereDichte()
{
    CXAreaGrv* k = pKoerper;
    if (k == nullptr || !k->IstMaterieAn())
        return false;
    bool bErgebnis = false;
    const double rho = k->dDichte;
    // The target comes from ZielDichte. A step under 0.001 leaves both the density and the
    // condition unchanged.
    const double d = k->ZielDichte(rho);
    const double c = k->dZustandAnzeige;
    const double s = k->dZustandZuwachs;
    double z = c;
    if (std::fabs(d - rho) >= 0.001)
    {
        k->SetzeDichteGleicheMasse(d);
        z = c - s;
        if (k->bGefangen == 0)
        {
            // A step above 0.75 % of the sum of both densities counts as an impact: going from 1.0
            // to 1.02, the step 0.02 exceeds 2.02·0.0075 = 0.01515. Smaller steps only flag
            // gravity energy, and captured bodies flag neither.
            if (std::fabs(d - rho) > (rho + d) * 0.0075)
            {
                k->bEinschlagKlang = 1;
                bErgebnis = true;
            }
            else
                k->bGravEnergie = 1;
        }
    }
    // On each call a captured asteroid loses ten more increments of condition. It is marked for
    // the shipyard once its density reaches the catalogue's planet minimum.
    if (k->lTyp == CXAreaGrv::klAsteroid && k->bGefangen != 0)
    {
        z -= 10.0 * s;
        const CXElemente* pKat = k->pArea != nullptr ? k->pArea->GibElemente() : nullptr;
        if (pKat != nullptr && k->dDichte >= pKat->dDichtePlanetMin)
            k->bWerft = 1;
    }
    // The condition is written back even when nothing changed.
    k->SetzeZustand(z);
    return bErgebnis;
}

void CXAreaGrvMtrie::Verschmelze(CXAreaGrv* pAnderer)
{
    CXAreaGrv* k = pKoerper;
    if (k == nullptr || pAnderer == nullptr || pAnderer == k || !k->IstLebendig() || !pAnderer->IstLebendig())
        return;
    // Coupled bodies are only uncoupled here, and the partner's id is recorded in lVerschmelzId;
    // the merge itself waits for a later call.
    if (k->bGekoppelt != 0 || pAnderer->bGekoppelt != 0)
    {
        k->LoeseKoppelung();
        pAnderer->LoeseKoppelung();
        k->lVerschmelzId = pAnderer->lId;
        return;
    }
    // On equal masses pAnderer absorbs, unless the owner is the mega-gravitator.
    const bool bEigner = k->dMasse > pAnderer->dMasse || k->lTyp == CXAreaGrv::klMegaGravitator;
    CXAreaGrv* a = bEigner ? k : pAnderer;
    CXAreaGrv* b = bEigner ? pAnderer : k;
    // The merge resolves the collision first, fully inelastic on the line
    // of centres (no contact point): the two become one body, so the
    // absorber carries the pair's momentum on.
    if (a->lTyp != CXAreaGrv::klMegaGravitator && b->lTyp != CXAreaGrv::klMegaGravitator && a->pGravImp != nullptr &&
        b->pGravImp != nullptr)
        a->BerechneStoss(b, 0.0, CXPunkt(-1.0, -1.0));
    a->KlangImplosionGrv();
    b->KlangExplosionGrv();
    CXYphorinArea* pArea = a->pArea;
    CXXploCo* pXplo = pArea != nullptr ? pArea->pXploCo : nullptr;
    if (pXplo != nullptr)
        pXplo->ExplosionGrv(b);
    // b is dissolved even when the matter switch is off below, in which case a gains nothing.
    b->bAufgeloest = 1;

    const CXElemente* pKat = pArea != nullptr ? pArea->GibElemente() : nullptr;
    if (pArea == nullptr || !a->IstMaterieAn())
        return;
    // Under the area's transfer switch the absorber takes the Z-mark of the
    // body it swallows.
    CXYphorinAreaObj* pObjekte = a->GibObjekte();
    // The Z-mark test runs before a changes, while b's id is still the one to compare.
    const bool bZMark = pArea->bZMarkTransfer != 0 && pObjekte != nullptr &&
                        pObjekte->GibZMarkId() == static_cast<std::int32_t>(b->lId);
    // The mega-gravitator only adds the mass and keeps its radius, so its density rises; its spin,
    // place and condition stay as they are.
    if (a->lTyp == CXAreaGrv::klMegaGravitator)
    {
        a->SetzeMasse(a->dMasse + b->dMasse);
        a->SetzeRadiusGibDichte(a->dRadius);
        if (pXplo != nullptr)
            pXplo->ExplosionGrv(a);
        return;
    }
    if (pXplo != nullptr)
        pXplo->ImplosionGrv(a, 1);
    // Angular momentum of each body taken as a disc, R²·ω·m/2.
    const double La = a->dRadius * a->dRadius * a->dDrehDx * 0.5 * a->dMasse;
    const double Lb = b->dRadius * b->dRadius * b->dDrehDx * 0.5 * b->dMasse;
    // Corners and the regeneration interval are drawn for a's type before its mass changes.
    const int lEcken = a->ZufallsEcken();
    const int lIntervall = a->ZufallsRegenIntervall();
    const double M = a->dMasse + b->dMasse;
    const double dMasseMin = pKat != nullptr ? pKat->dMasseMin : 0.0;
    if (!(M > dMasseMin))
    {
        a->bAufgeloest = 1;
        return;
    }
    const double ca = a->dZustandAnzeige;
    const double cb = b->dZustandAnzeige;
    double d = a->ZielDichte(a->dDichte);
    if (pKat != nullptr)
        d = std::min(d, pKat->dDichteMax);
    a->SetzeKontaktZurueck();
    // lTyp is saved around the mass and density setters and put back afterwards, so the merged
    // body keeps a's type.
    const int lTyp = a->lTyp;
    a->SetzeMasse(M);
    const double R = a->SetzeDichteGleicheMasse(d);
    a->lTyp = lTyp;
    a->SetzeRegenPeriode(lIntervall);
    a->lEcken = lEcken;
    // The new condition leans towards full: 0.4 and 0.6 give (0.4 + 0.6 + 2)/4 = 0.75.
    a->SetzeZustand((ca + cb + 2.0) / 4.0);
    // This is the spin that keeps La + Lb at the new radius and mass.
    double w = R > 0.0 ? 2.0 * (La + Lb) / (R * R * M) : 0.0;
    const double vOben = pArea->GibMaxGeschwindigkeit() - a->dGeschwindigkeit;
    // A rim speed beyond the field's speed limit minus the travel speed is cut to that limit, and
    // the body is destroyed with its marks. A negative margin gives spin 0.
    if (std::fabs(w) * R > vOben)
    {
        w = std::copysign(std::max(vOben, 0.0) / R, w);
        a->ZerstoereMitMarken(true);
    }
    // A spin at or above kdZufall is replaced by a random spin.
    a->dDrehDx = w >= CXAreaGrv::kdZufall ? a->ZufallsDrehung() : w;
    const double D = a->Ort().Abstand(b->Ort());
    // a moves towards b's place by D·mb/M, onto the pair's centre of mass: at D = 100 with mb a
    // quarter of M, it moves 25.
    const double s = D * b->dMasse / M;
    if (s > 0.015)
    {
        CXPunkt pk = a->Ort();
        pk.BewegePolar(a->Ort().RichtungZu(b->Ort()), s);
        a->SetzeOrt(pk);
    }
    if (pXplo != nullptr)
        pXplo->ExplosionGrv(a);
    if (bZMark && a->Mark() != nullptr)
    {
        a->Mark()->bEMark = 1;
        a->Mark()->SetzeZMark(1);
    }
}

void CXAreaGrvMtrie::Schlucke(CXMobile* pSchiff)
{
    CXAreaGrv* k = pKoerper;
    if (k == nullptr)
        return;
    // If the owner is dead or has no matter, or the ship is dead, an asteroid owner dissolves
    // itself and leaves the ship alone; any other owner dissolves the ship.
    if (!k->IstLebendig() || !k->IstMaterieAn() || pSchiff == nullptr || !pSchiff->IstLebendig())
    {
        if (k->lTyp == CXAreaGrv::klAsteroid)
        {
            k->bAufgeloest = 1;
            return;
        }
        if (pSchiff != nullptr)
            pSchiff->bAufgeloest = 1;
        return;
    }
    CXYphorinArea* pArea = k->pArea;
    const CXElemente* pKat = pArea != nullptr ? pArea->GibElemente() : nullptr;
    if (k->pGravImp != nullptr && pSchiff->pGravImp != nullptr)
        k->BerechneStoss(pSchiff, 0.0, CXPunkt(-1.0, -1.0));
    const double m = k->dMasse;
    const double ms = pSchiff->dMasse;
    // When the ship is heavier, the density rises by the square root of the mass ratio, and it
    // never falls: m = 100 with ms = 400 doubles it. The upper clamp bound uses max so that it is
    // never below the lower one, as std::clamp requires.
    double rho = k->dDichte * std::max(1.0, m > 0.0 ? std::sqrt(std::max(ms / m, 0.0)) : 1.0);
    if (pKat != nullptr)
        rho = std::clamp(rho, pKat->dDichteMin, std::max(pKat->dDichteMin, pKat->dDichteMax));
    if (k->lTyp == CXAreaGrv::klAsteroid)
    {
        const double La = k->dRadius * k->dRadius * k->dDrehDx * 0.5 * m;
        // The ship's spin counts only when it turns by itself (bAutoDreh).
        const double Ls =
            pSchiff->bAutoDreh != 0 ? pSchiff->dRadius * pSchiff->dRadius * pSchiff->dDrehDx * 0.5 * ms : 0.0;
        const int lIntervall = k->ZufallsRegenIntervall();
        const double D = k->Ort().Abstand(pSchiff->Ort());
        const double M = m + ms;
        if (M > (pKat != nullptr ? pKat->dMasseMin : 0.0))
        {
            // The new density grows with the drift factor: at DriftFaktor 0.04 it is twice rho,
            // capped at the catalogue maximum.
            double w = (k->DriftFaktor() * 25.0 + 1.0) * rho;
            if (pKat != nullptr)
                w = std::min(w, pKat->dDichteMax);
            // The condition rises to its square root, so 0.25 becomes 0.5.
            k->SetzeZustand(std::sqrt(k->dZustandAnzeige));
            k->SetzeMasse(M);
            const double R = k->SetzeDichteGleicheMasse(w);
            k->SetzeRegenPeriode(lIntervall);
            double om = R > 0.0 ? 2.0 * (La + Ls) / (R * R * M) : 0.0;
            const double vOben = (pArea != nullptr ? pArea->GibMaxGeschwindigkeit() : 0.0) - k->dGeschwindigkeit;
            if (R > 0.0 && std::fabs(om) * R > vOben)
            {
                om = std::copysign(std::max(vOben, 0.0) / R, om);
                k->ZerstoereMitMarken(true);
            }
            k->dDrehDx = om >= CXAreaGrv::kdZufall ? k->ZufallsDrehung() : om;
            const double s = D * ms / M;
            // The shift threshold here is 1, not the 0.015 used when merging.
            if (s > 1.0)
            {
                CXPunkt pk = k->Ort();
                pk.BewegePolar(k->Ort().RichtungZu(pSchiff->Ort()), s);
                k->SetzeOrt(pk);
            }
            k->bEinschlagKlang = 1;
        }
        else
            k->bAufgeloest = 1;
    }
    else
    {
        // Other types keep their radius and only add the mass, so their density rises.
        k->SetzeMasse(m + ms);
        k->SetzeRadiusGibDichte(k->dRadius);
        k->bRelativNeu = k->bEinschlagKlang = 1;
    }
    pSchiff->bAufgeloest = 1;
}

void CXAreaGrvMtrie::ErzeugeMaterieRinge(const bool& bDrehsinn)
{
    CXAreaGrv* k = pKoerper;
    CXYphorinArea* pArea = k != nullptr ? k->pArea : nullptr;
    // Rings are laid only for types from klPlanet to klMegaGravitator, and only with the field's
    // gravity and capture switches on.
    if (pArea == nullptr || k->lTyp < CXAreaGrv::klPlanet || k->lTyp > CXAreaGrv::klMegaGravitator ||
        pArea->bGravitation == 0 || pArea->bEinfang == 0)
        return;
    CXYphorinAreaObj* pObjekte = k->GibObjekte();
    BerechneRinge(false);
    const double Ri = k->dRingRadius1;
    const double Ro = k->dRingRadius2;
    if (pObjekte == nullptr || !(Ri > 0.0) || !(Ro > 0.0))
        return;
    // The ball count is drawn between the two ring radii scaled by 2π/180, each capped at 47; Ri =
    // 900 gives about 31.4. The type's minimum of 7, 19 or 47 then applies.
    const double a = std::min(Ri * gdZweiPi / 180.0, 47.0);
    const double b = std::min(Ro * gdZweiPi / 180.0, 47.0);
    CXAreaDienste* pDienste = k->GibDienste();
    CXZufall* z = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    const double v = z != nullptr ? z->Wert(a, b) : a;
    const int lMindest = k->lTyp == CXAreaGrv::klPlanet ? 7 : k->lTyp == CXAreaGrv::klGravitator ? 19 : 47;
    const int n = std::max(GanzTeil(v), lMindest);
    const CXPunkt pkZentrum = k->Ort();
    auto ring = [&](const int& lAnzahl, const double& dVon, const double& dBis)
    {
        pObjekte->ErzeugeGruppe(CXString("EKUGEL."), CXString(".RRING"), CXString(""), -lAnzahl, 0.0, dVon, dBis, -1.0,
                                -1.0, 0.0, 0.0, pkZentrum, k, k->dMasse, k->dGeschwindigkeit, k->dRichtung, 0.0,
                                &pkZentrum, bDrehsinn);
    };
    ring(n, Ri, 1.15 * Ri);
    // The outer ring gets more balls, in the ratio of the radii: Ri 900, Ro 1200 and n = 31 give
    // 41.
    const int m = GanzTeil(Ro / Ri * n);
    if (m >= 1)
        ring(m, 0.75 * Ro, Ro);
}

bool CXAreaGrvMtrie::WirfMaterieAb(const double& dMenge)
{
    CXAreaGrv* k = pKoerper;
    CXYphorinArea* pArea = k != nullptr ? k->pArea : nullptr;
    if (pArea == nullptr || !k->IstMaterieAn())
        return false;
    CXYphorinAreaObj* pObjekte = k->GibObjekte();
    // With an automatic amount and the effect lock active, only immediate regeneration is flagged.
    if (dMenge == 0.0 && pObjekte != nullptr && pObjekte->lEffektSperre > 0)
    {
        k->bRegenSofort = 1;
        return false;
    }
    // A condition of 0.015 or less removes the body instead of shedding.
    if (k->dZustandAnzeige <= 0.015)
    {
        k->SetzeEntfernt(true);
        return false;
    }
    const double g = k->FluchtMass();
    const double vmax = pArea->GibMaxGeschwindigkeit();
    // An automatic amount is shed only when FluchtMass exceeds the speed limit.
    if (dMenge == 0.0 && !(g > vmax))
        return false;
    const CXElemente* pKat = pArea->GibElemente();
    const double dMasseMin = pKat != nullptr ? pKat->dMasseMin : 0.0;
    const double dDichteMin = pKat != nullptr ? pKat->dDichteMin : 0.0;
    const double Rmax = k->lTyp == CXAreaGrv::klGravitator || k->lTyp == CXAreaGrv::klMegaGravitator ? 300.0 : 240.0;
    const double q = std::max(k->dZustandAnzeige, 0.25);
    const double R = k->dRadius;
    const double M = k->dMasse;
    const double rho = k->dDichte;
    const double G =
        pArea->GibPhysik() != nullptr ? pArea->GibPhysik()->dGravKonstante : pArea->GravitationsKonstante();
    double menge = dMenge;
    if (menge == 0.0 && G > 0.0)
    {
        // The automatic amount grows with the square of the type index and with the excess of the
        // escape measure, capped at vmax. The formula switches at o = R between o²R/G and R²o/G,
        // and both give R³/G there.
        const double o = std::min((k->lTyp + 1.0) * (k->lTyp + 1.0) * (g - vmax), vmax);
        menge = o > R ? o * o * R / G : R * R * o / G;
    }
    if (!(menge > dMasseMin))
        return false;
    const double l = vmax > 0.0 ? (g - vmax) * 0.01 / vmax + 1.0 : 1.0;
    const double kq =
        q <= 0.5 ? InterpoliereLinear(q, 0.5, 0.25, 0.0, 0.75) : InterpoliereLinear(q, 1.0, 0.05, 0.5, 0.25);
    k->bEinschlagKlang = 1;
    const double t = kq * M;
    // u mostly follows the smaller of the amount and t = kq·M, plus a 24th of t, and is scaled
    // between 0.5 and 1.0 by g/vmax. With menge ≥ t and g = 10·vmax, u is t·0.6.
    double u = (std::min(menge, t) * 23.0 + t) / 24.0 * (std::min(vmax > 0.0 ? g / vmax * 0.01 : 0.0, 0.5) + 0.5);
    double C = rho;
    // Bodies at or beyond Rmax also shed the disc area between Rmax and R at the density times f,
    // at most 0.425 of the mass. Their ejecta are denser by the factor f.
    if (R >= Rmax)
    {
        const double f = Rmax / (10.0 * R) + l;
        u = std::min((R * R - Rmax * Rmax) * gdPi * rho * f + u, 0.425 * M);
        C = rho * f;
    }
    else if (pKat != nullptr)
    {
        const double m = std::sqrt(std::max(l, 0.0));
        // Depending on the density band, the ejecta are thinned (divided by sqrt(l)) or thickened
        // (multiplied by it).
        const bool bDuenner = rho >= pKat->dDichteMax             ? true
                              : rho > pKat->dDichteGravitator     ? true
                              : rho > pKat->dDichtePlanetMax      ? false
                              : rho > pKat->dDichtePlanet         ? true
                              : rho > pKat->dDichtePlanetMin      ? true
                              : rho > pKat->dDichteAsteroid       ? false
                              : rho < pKat->dDichteAsteroid * 0.2 ? false
                                                                  : true;
        C = m > 0.0 ? (bDuenner ? rho / m : rho * m) : rho;
    }
    // Ejecta at or under the minimum density dissolve the owner, and this still counts as shed.
    if (!(C > dDichteMin))
    {
        k->bAufgeloest = 1;
        return true;
    }
    return k->WirfAus(k, nullptr, u, CXAreaGrv::kdZufall);
}
