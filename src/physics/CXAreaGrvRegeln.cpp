// Mass, density and radius rules of the gravitational body, its random
// properties by type and size variant, and the derived measures.
#include "physics/CXAreaGrv.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kdKugel = 4.1887902047863905; // 4/3 pi
constexpr double kdPi = 3.141592653589793;

// Inverts m = 4/3·π·R³·rho; for rho = 1 and m ≈ 4188.79 it gives R = 10. A mass or density that is
// not above 0, or is NaN, yields 0.
double RadiusAusMasse(const double& m, const double& rho)
{
    if (!(rho > 0.0) || !(m > 0.0))
        return 0.0;
    return std::cbrt(3.0 * m / (4.0 * kdPi * rho));
}
} // namespace

CXZufall* CXAreaGrv::GibZufallsPool() const
{
    CXAreaDienste* pDienste = GibDienste();
    return pDienste != nullptr ? pDienste->GibZufall() : nullptr;
}

// Without a pool every draw is 0, so the generators below fall to the low end of their range.
// Callers scale a draw v as v·span/100.
double CXAreaGrv::Ziehe() const
{
    CXZufall* pZufall = GibZufallsPool();
    return pZufall != nullptr ? pZufall->Naechster() : 0.0;
}

const CXElemente* CXAreaGrv::GibKatalog() const { return pArea != nullptr ? pArea->GibElemente() : nullptr; }

bool CXAreaGrv::IstMaterieAn() const { return pArea != nullptr && pArea->bMaterie != 0 && bMaterie != 0; }

double CXAreaGrv::RadiusMax() const
{
    return lTyp == klGravitator || lTyp == klMegaGravitator ? kdRadiusMaxGross : kdRadiusMaxKlein;
}

// ---------------------------------------------------------------- radius and density

void CXAreaGrv::SetzeRadius(const double& r)
{
    const double r0 = dRadius;
    // When the radius changes and there is mass, the spin is scaled by r0²/r² to keep angular
    // momentum, so doubling the radius quarters it. The rim speed is checked at the old radius
    // against the speed limit minus the travel speed, which cuts it and dissolves the body. It is
    // then checked at the new radius against the limit alone, which only cuts it.
    if (r != r0 && dMasse > 0.0)
    {
        const double vmax = pArea != nullptr ? pArea->GibMaxGeschwindigkeit() : 0.0;
        double w = r0 > 0.0 && r > 0.0 ? dDrehDx * r0 * r0 / (r * r) : dDrehDx;
        if (pArea != nullptr && r0 > 0.0 && std::fabs(w) * r0 > vmax - dGeschwindigkeit)
        {
            w = std::copysign((vmax - dGeschwindigkeit) / r0, w);
            bAufgeloest = 1;
        }
        if (pArea != nullptr && r > 0.0 && std::fabs(w) * r > vmax)
            w = std::copysign(vmax / r, w);
        if (w >= kdZufall)
            w = ZufallsDrehung();
        dDrehDx = w;
        // Sets radius r and derives the density from the kept mass.
        SetzeRadiusGibDichte(r);
    }
    // A radius of 1.5 or less is replaced by a random one for the type, overwriting the radius set
    // above.
    CXMobGeo::SetzeRadius(r > 1.5 ? r : ZufallsRadius());
    bRelativNeu = 1;
    // A worn body, with condition under 0.03, also needs its outline rebuilt.
    if (Zustand() < 0.03)
        bUmrissNeu = 1;
}

void CXAreaGrv::SetzeDichte(const double& rhoNeu)
{
    const CXElemente* pKat = GibKatalog();
    const double r = dRadius;
    double dKappe = pKat != nullptr ? pKat->dDichteMax : rhoNeu;
    // The density ceiling comes from the speed limit B and the gravitational constant:
    // 2.25·B/(4πG·r) up to r = B, and 2.25·B²/(4πG·r²) beyond. Without G the catalogue maximum
    // holds, and without a catalogue rhoNeu itself.
    if (r > 0.0 && pArea != nullptr)
    {
        const double B = pArea->GibMaxGeschwindigkeit();
        const double G = pArea->GravitationsKonstante();
        if (G > 0.0)
            dKappe = r <= B ? 0.75 * 3.0 * B / (4.0 * G * r * kdPi) : 0.75 * 3.0 * B * B / (4.0 * G * r * r * kdPi);
    }
    double rho = rhoNeu;
    // A density under the catalogue minimum is replaced by a random one for the type.
    if (pKat != nullptr && rho < pKat->dDichteMin)
        rho = ZufallsDichte();
    dDichte = std::min(rho, dKappe);
    BerechneDichteAnteil(dDichte);
    // dMasseMax keeps the highest mass seen before the new one is set. The radius stays, and the
    // mass follows as volume times density.
    dMasseMax = std::max(dMasseMax, dMasse);
    dMasse = dVolumen * dDichte;
    if (pMtrie != nullptr)
        pMtrie->BerechneRinge(true);
}

double CXAreaGrv::SetzeDichteGleicheMasse(const double& rho)
{
    const double m = dMasse;
    // The mass stays and the radius follows from rho. Under the matter switch the radius is
    // bounded by kdRadiusMin and RadiusMax. Only when that bound moved the radius is the density
    // recomputed from mass and radius and held to the catalogue range, dissolving the body below
    // the minimum. Returns the radius set.
    double R = RadiusAusMasse(m, rho);
    if (IstMaterieAn())
    {
        const double R0 = R;
        R = std::clamp(R, kdRadiusMin, RadiusMax());
        if (std::fabs(R - R0) < 1e-7)
            dDichte = rho;
        else
        {
            dDichte = m / (kdKugel * R * R * R);
            if (const CXElemente* pKat = GibKatalog())
            {
                if (dDichte > pKat->dDichteMax)
                    dDichte = pKat->dDichteMax;
                else if (dDichte < pKat->dDichteMin)
                {
                    dDichte = pKat->dDichteMin;
                    bAufgeloest = 1;
                }
            }
        }
        BerechneDichteAnteil(dDichte);
    }
    CXMobGeo::SetzeRadius(R);
    bRelativNeu = bUmrissNeu = 1;
    BerechneRelativitaet(0.0);
    if (pMtrie != nullptr)
        pMtrie->BerechneRinge(true);
    return R;
}

double CXAreaGrv::AendereMasse(const double& dm)
{
    // Changes under 1e-7 leave everything as it is and return the current radius.
    if (std::fabs(dm) < 1e-7)
        return dRadius;
    const CXElemente* pKat = GibKatalog();
    // The target mass dMasse + dm is floored at the catalogue minimum and sized at the current
    // density. The density is recomputed only when the radius bound moves the radius by 0.015 or
    // more.
    const double M = std::max(pKat != nullptr ? pKat->dMasseMin : 0.0, dMasse + dm);
    double R = RadiusAusMasse(M, dDichte);
    if (IstMaterieAn())
    {
        const double R0 = R;
        R = std::clamp(R, kdRadiusMin, RadiusMax());
        if (std::fabs(R - R0) >= 0.015)
        {
            dDichte = M / (kdKugel * R * R * R);
            BerechneDichteAnteil(dDichte);
        }
    }
    CXMobGeo::SetzeRadius(R);
    bRelativNeu = bUmrissNeu = 1;
    BerechneRelativitaet(0.0);
    if (pMtrie != nullptr)
        pMtrie->BerechneRinge(true);
    return R;
}

double CXAreaGrv::SetzeRadiusGibDichte(const double& r)
{
    CXMobGeo::SetzeRadius(r);
    // The radius is set and the density follows from the kept mass. Only the out-of-range cases
    // under the matter switch store dDichte: the catalogue bound, with the body dissolved below
    // the minimum. Otherwise the derived value is only returned.
    const double rho = dVolumen > 0.0 ? dMasse / dVolumen : 0.0;
    bRelativNeu = bUmrissNeu = 1;
    if (IstMaterieAn())
    {
        if (const CXElemente* pKat = GibKatalog())
        {
            if (rho > pKat->dDichteMax)
            {
                dDichte = pKat->dDichteMax;
                BerechneDichteAnteil(dDichte);
                return dDichte;
            }
            if (rho < pKat->dDichteMin)
            {
                dDichte = pKat->dDichteMin;
                BerechneDichteAnteil(dDichte);
                bAufgeloest = 1;
                return dDichte;
            }
        }
    }
    return rho;
}

void CXAreaGrv::BerechneDichteAnteil(double x)
{
    if (!(x > 0.0))
        x = dDichte;
    const CXElemente* pKat = GibKatalog();
    double dMax = 0.0;
    if (pKat != nullptr)
    {
        if (lTyp == klAsteroid)
            dMax = pKat->dDichteAsteroidMax;
        else if (lTyp == klPlanet)
            dMax = pKat->dDichtePlanetMax;
        else if (lTyp == klGravitator)
            dMax = pKat->dDichteSternMax;
    }
    // Gives the density as a share of the type's maximum, at most 1; 3 against 6 gives 0.5. A
    // mega-gravitator or a missing catalogue gives 0. A non-positive x falls back to the stored
    // density.
    dDichteAnteil = dMax > 0.0 ? std::min(x / dMax, 1.0) : 0.0;
}

void CXAreaGrv::SetzeRegenPeriode(const int& i)
{
    // An interval under 1 is replaced by a random one, and the body's id is added to the interval.
    const int n = i < 1 ? ZufallsRegenIntervall() : i;
    // Wraps like the unsigned id it is added to; no signed overflow.
    lModRegen = static_cast<std::int32_t>(static_cast<std::uint32_t>(n) + lId);
}

// ---------------------------------------------------------------- generators

int CXAreaGrv::ZufallsEcken()
{
    switch (lTyp)
    {
    case klAsteroid:
    {
        // Scrap asteroids have no corners and take no draw. Other asteroids take two draws: the
        // first picks the base 11 row when under 70, else the base 15 row.
        if (bSchrott != 0)
            return 0;
        const double v1 = Ziehe();
        const double v = Ziehe();
        return v1 < 70.0 ? GanzTeil(11.0 + v * 4.0 / 100.0) : GanzTeil(15.0 + v * 8.0 / 100.0);
    }
    case klPlanet:
    case klGravitator:
    case klMegaGravitator: return 0;
    default: return GanzTeil(13.0 + Ziehe() * 12.0 / 100.0);
    }
}

int CXAreaGrv::ZufallsRegenIntervall()
{
    const double x = lTyp == klAsteroid         ? 275.0
                     : lTyp == klPlanet         ? 175.0
                     : lTyp == klGravitator     ? 125.0
                     : lTyp == klMegaGravitator ? 75.0
                                                : 25.0;
    // The interval is the base for the type plus the draw per hundred of that base: a planet with
    // draw 40 gets 175 + 70 = 245.
    return GanzTeil(x + Ziehe() * x / 100.0);
}

double CXAreaGrv::ZufallsZustandsRegen()
{
    // A mega-gravitator regains nothing and takes no draw from the pool.
    switch (lTyp)
    {
    case klAsteroid: return 0.001 + Ziehe() * 1e-4 / 100.0;
    case klPlanet: return 0.003 + Ziehe() * 3e-4 / 100.0;
    case klGravitator: return 0.004 + Ziehe() * 4e-4 / 100.0;
    case klMegaGravitator: return 0.0;
    default: return 0.01 + Ziehe() * 0.001 / 100.0;
    }
}

void CXAreaGrv::RadiusBereich(double& min, double& n, double& max) const
{
    switch (lTyp)
    {
    case klAsteroid: min = 32.0, n = 64.0, max = 96.0; break;
    case klPlanet: min = 64.0, n = 128.0, max = 192.0; break;
    case klGravitator: min = 128.0, n = 256.0, max = 384.0; break;
    // The mega-gravitator's radius range lies below the gravitator's.
    case klMegaGravitator: min = 100.0, n = 200.0, max = 300.0; break;
    default: min = n = max = 0.0; break;
    }
}

void CXAreaGrv::DichteBereich(double& min, double& n, double& max) const
{
    min = n = max = 0.0;
    const CXElemente* pKat = GibKatalog();
    if (pKat == nullptr)
        return;
    switch (lTyp)
    {
    case klAsteroid: min = pKat->dDichteSchrott, n = pKat->dDichteAsteroid, max = pKat->dDichteAsteroidMax; break;
    case klPlanet: min = pKat->dDichtePlanetMin, n = pKat->dDichtePlanet, max = pKat->dDichtePlanetMax; break;
    case klGravitator: min = pKat->dDichteSternMin, n = pKat->dDichteGravitator, max = pKat->dDichteSternMax; break;
    case klMegaGravitator:
        // The mega-gravitator ceiling is the catalogue's density limit of
        // the smallest bodies.
        min = pKat->dDichteMax, n = 0.85 * pKat->dDichteMaxKlein, max = pKat->dDichteMaxKlein;
        break;
    default: break;
    }
}

// lVariante picks part of the range: 1 the lower part up to (min+n)/2, 2 the middle, 3 the upper
// part from (n+max)/2, 5 exactly n, and any other value the whole range. A planet radius in
// variant 2 spans 96 to 160, and a draw of 50 gives 128. For densities, variant 2 starts lower, at
// n/2.
double CXAreaGrv::ZiehePerVariante(const double& min, const double& n, const double& max, const bool& bDichte)
{
    double lo = min, hi = max;
    switch (lVariante)
    {
    case 1: hi = (min + n) / 2.0; break;
    case 2:
        lo = bDichte ? n / 2.0 : (min + n) / 2.0;
        hi = (n + max) / 2.0;
        break;
    case 3: lo = (n + max) / 2.0; break;
    case 5: return n;
    default: break;
    }
    return lo + Ziehe() * (hi - lo) / 100.0;
}

double CXAreaGrv::ZufallsRadius()
{
    double min = 0.0, n = 0.0, max = 0.0;
    RadiusBereich(min, n, max);
    // An unknown type has range 0 and gets 0 without a draw.
    if (!(max > 0.0))
        return 0.0;
    return ZiehePerVariante(min, n, max, false);
}

double CXAreaGrv::ZufallsDichte()
{
    double min = 0.0, n = 0.0, max = 0.0;
    DichteBereich(min, n, max);
    if (!(max > 0.0))
        return 0.0;
    return ZiehePerVariante(min, n, max, true);
}

CXString CXAreaGrv::ZufallsBildName()
{
    static const char* const asteroid[] = {"RStandardAsteroid", "RAsteroid1", "RAsteroid2", "RAsteroid3",
                                           "RAsteroid4",        "RAsteroid5", "RAsteroid6", "RStandardAsteroid"};
    static const char* const planet[] = {
        "KStandardPlanet", "KStandardPlanet", "KPlanet1",        "KPlanet2",        "KPlanet3",       "KStandardPlanet",
        "KPlanet4",        "KPlanet5",        "KStandardPlanet", "KPlanet6",        "KPlanet7",       "KStandardPlanet",
        "KPlanet8",        "KPlanet9",        "KPlanetA",        "KStandardPlanet", "KStandardPlanet"};
    static const char* const sonne[] = {"KStandardSonne", "KSonne1", "KSonne2", "KSonne3",       "KSonne4",
                                        "KSonne5",        "KSonne6", "KSonne7", "KStandardSonne"};
    static const char* const mega[] = {"KSonne4", "KSonne5", "KSonne6", "KSonne7"};
    const char* const* liste = nullptr;
    // spanne is the last index of each table, and the clamp keeps the drawn index inside it.
    int spanne = 0;
    switch (lTyp)
    {
    case klAsteroid: liste = asteroid, spanne = 7; break;
    case klPlanet: liste = planet, spanne = 16; break;
    case klGravitator: liste = sonne, spanne = 8; break;
    case klMegaGravitator: liste = mega, spanne = 3; break;
    default: return CXString("KStandardAsteroid");
    }
    CXZufall* pZufall = GibZufallsPool();
    const int i = std::clamp(pZufall != nullptr ? pZufall->GanzZahl(0, spanne) : 0, 0, spanne);
    return CXString(liste[i]);
}

// ---------------------------------------------------------------- measures

double CXAreaGrv::FluchtMass() const
{
    const CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    const double r = dRadiusKontrahiert;
    const double v = dGeschwindigkeit;
    const double kreis = pPhysik != nullptr ? pPhysik->KreisbahnGeschwindigkeit(dRelMasse, r) : 0.0;
    // Takes the larger of the circular orbit speed and the rim speed at the contracted radius,
    // each plus the travel speed.
    return std::max(kreis + v, std::fabs(dDrehDx * r) + v);
}

double CXAreaGrv::DriftFaktor() const
{
    const double a = pArea != nullptr ? pArea->dVerdichtFaktor : 0.0;
    // Below condition 0.5 the factor is raised: at condition 0 it is divided by 0.5^(1/9) ≈ 0.926,
    // about 8 % more.
    if (a > 0.0 && dZustandAnzeige < 0.5)
        return a / std::pow(dZustandAnzeige + 0.5, 1.0 / 9.0);
    return a;
}

double CXAreaGrv::ZielDichte(const double& rho) const
{
    const double a = DriftFaktor();
    const CXElemente* pKat = GibKatalog();
    if (!(a > 0.0) || pKat == nullptr)
        return rho;
    double d = pKat->dDichteMax;
    // waehle settles on the first reference density not below rho, or on the last one when rho
    // exceeds them all. A captured asteroid aims at planet density, and types without a list aim
    // at the catalogue maximum.
    auto waehle = [&](std::initializer_list<double> folge)
    {
        for (double x : folge)
        {
            d = x;
            if (!(rho > x))
                return;
        }
    };
    if (lTyp == klAsteroid && bGefangen != 0)
        d = pKat->dDichtePlanet;
    else if (lTyp == klAsteroid)
        waehle({pKat->dDichteAsteroid, pKat->dDichteAsteroidMax, pKat->dDichtePlanetMin, pKat->dDichtePlanet,
                pKat->dDichtePlanetMax, pKat->dDichteMax});
    else if (lTyp == klPlanet)
        waehle({pKat->dDichtePlanet, pKat->dDichtePlanetMax, pKat->dDichteSternMin, pKat->dDichteGravitator,
                pKat->dDichteSternMax, pKat->dDichteMax});
    else if (lTyp == klGravitator)
        waehle({pKat->dDichteGravitator, pKat->dDichteSternMax, pKat->dDichteMax});
    if (!(d > 0.0))
        return rho;
    // The pull (1 − rho/d)^9 is tiny unless rho is far below d: at rho = d/2 the density grows by
    // a·0.00195·rho. The odd power turns negative when rho exceeds d, so the density then falls.
    return (std::pow(1.0 - rho / d, 9.0) * a + 1.0) * rho;
}
