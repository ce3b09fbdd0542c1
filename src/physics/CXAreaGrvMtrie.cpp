#include "physics/CXAreaGrvMtrie.h"

#include "definitions/CXElemente.h"
#include "foundation/CXZufall.h"
#include "physics/CXAreaGrv.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

CXAreaGrvMtrie::CXAreaGrvMtrie() { sKlassenName = "CXAreaGrvMtrie"; }

CXAreaGrvMtrie::~CXAreaGrvMtrie() { pKoerper = nullptr; }

void CXAreaGrvMtrie::BerechneRinge(const bool& bZwang)
{
    CXAreaGrv* k = pKoerper;
    if (k == nullptr || (!bZwang && k->dRingRadius2 > 0.0))
        return;
    const CXElemente* pKat = k->pArea != nullptr ? k->pArea->GibElemente() : nullptr;
    const double roche = pKat != nullptr && pKat->dRocheFaktor > 0.0 ? pKat->dRocheFaktor : 2.21705;
    const double rhoA = pKat != nullptr ? pKat->dDichteKomet02 : 0.0;
    const double rhoB = pKat != nullptr ? pKat->dDichteKomet03 : 0.0;
    const double b = roche * k->dRadius;
    const double aussen = rhoA > 1e-7 ? b * std::cbrt(k->dDichte / rhoA) : b;
    const double innen = rhoB > 1e-7 ? b * std::cbrt(k->dDichte / rhoB) : b;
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
            if (std::fabs(d - rho) > (rho + d) * 0.0075)
            {
                k->bEinschlagKlang = 1;
                bErgebnis = true;
            }
            else
                k->bGravEnergie = 1;
        }
    }
    if (k->lTyp == CXAreaGrv::klAsteroid && k->bGefangen != 0)
    {
        z -= 10.0 * s;
        const CXElemente* pKat = k->pArea != nullptr ? k->pArea->GibElemente() : nullptr;
        if (pKat != nullptr && k->dDichte >= pKat->dDichtePlanetMin)
            k->bWerft = 1;
    }
    k->SetzeZustand(z);
    return bErgebnis;
}

void CXAreaGrvMtrie::Verschmelze(CXAreaGrv* pAnderer)
{
    CXAreaGrv* k = pKoerper;
    if (k == nullptr || pAnderer == nullptr || pAnderer == k || !k->IstLebendig() || !pAnderer->IstLebendig())
        return;
    if (k->bGekoppelt != 0 || pAnderer->bGekoppelt != 0)
    {
        k->LoeseKoppelung();
        pAnderer->LoeseKoppelung();
        k->lVerschmelzId = pAnderer->lId;
        return;
    }
    const bool bEigner = k->dMasse > pAnderer->dMasse || k->lTyp == CXAreaGrv::klMegaGravitator;
    CXAreaGrv* a = bEigner ? k : pAnderer;
    CXAreaGrv* b = bEigner ? pAnderer : k;
    // The merge resolves the collision first with the merging bodies' own
    // restitution, on the line of centres (no contact point).
    if (a->lTyp != CXAreaGrv::klMegaGravitator && b->lTyp != CXAreaGrv::klMegaGravitator && a->pGravImp != nullptr &&
        b->pGravImp != nullptr)
        a->BerechneStoss(b, (a->dEmpfindlichkeit + b->dEmpfindlichkeit) / 2.0, CXPunkt(-1.0, -1.0));
    a->KlangImplosionGrv();
    b->KlangExplosionGrv();
    b->bAufgeloest = 1;

    CXYphorinArea* pArea = a->pArea;
    const CXElemente* pKat = pArea != nullptr ? pArea->GibElemente() : nullptr;
    if (pArea == nullptr || !a->IstMaterieAn())
        return;
    // The Z-mark passes to the absorber only under the area's transfer
    // switch, which this area does not carry (off, as at start).
    if (a->lTyp == CXAreaGrv::klMegaGravitator)
    {
        a->SetzeMasse(a->dMasse + b->dMasse);
        a->SetzeRadiusGibDichte(a->dRadius);
        return;
    }
    const double La = a->dRadius * a->dRadius * a->dDrehDx * 0.5 * a->dMasse;
    const double Lb = b->dRadius * b->dRadius * b->dDrehDx * 0.5 * b->dMasse;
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
    const int lTyp = a->lTyp;
    a->SetzeMasse(M);
    const double R = a->SetzeDichteGleicheMasse(d);
    a->lTyp = lTyp;
    a->SetzeRegenPeriode(lIntervall);
    a->lEcken = lEcken;
    a->SetzeZustand((ca + cb + 2.0) / 4.0);
    double w = R > 0.0 ? 2.0 * (La + Lb) / (R * R * M) : 0.0;
    const double vOben = pArea->GibMaxGeschwindigkeit() - a->dGeschwindigkeit;
    if (std::fabs(w) * R > vOben)
    {
        w = std::copysign(std::max(vOben, 0.0) / R, w);
        a->ZerstoereMitMarken(true);
    }
    a->dDrehDx = w >= CXAreaGrv::kdZufall ? a->ZufallsDrehung() : w;
    const double D = a->Ort().Abstand(b->Ort());
    const double s = D * b->dMasse / M;
    if (s > 0.015)
    {
        CXPunkt pk = a->Ort();
        pk.BewegePolar(a->Ort().RichtungZu(b->Ort()), s);
        a->SetzeOrt(pk);
    }
}

void CXAreaGrvMtrie::Schlucke(CXMobile* pSchiff)
{
    CXAreaGrv* k = pKoerper;
    if (k == nullptr)
        return;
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
        k->BerechneStoss(pSchiff, (k->dEmpfindlichkeit + pSchiff->dEmpfindlichkeit) / 2.0, CXPunkt(-1.0, -1.0));
    const double m = k->dMasse;
    const double ms = pSchiff->dMasse;
    double rho = k->dDichte * std::max(1.0, m > 0.0 ? std::sqrt(std::max(ms / m, 0.0)) : 1.0);
    if (pKat != nullptr)
        rho = std::clamp(rho, pKat->dDichteMin, std::max(pKat->dDichteMin, pKat->dDichteMax));
    if (k->lTyp == CXAreaGrv::klAsteroid)
    {
        const double La = k->dRadius * k->dRadius * k->dDrehDx * 0.5 * m;
        const double Ls =
            pSchiff->bAutoDreh != 0 ? pSchiff->dRadius * pSchiff->dRadius * pSchiff->dDrehDx * 0.5 * ms : 0.0;
        const int lIntervall = k->ZufallsRegenIntervall();
        const double D = k->Ort().Abstand(pSchiff->Ort());
        const double M = m + ms;
        if (M > (pKat != nullptr ? pKat->dMasseMin : 0.0))
        {
            double w = (k->DriftFaktor() * 25.0 + 1.0) * rho;
            if (pKat != nullptr)
                w = std::min(w, pKat->dDichteMax);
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
        k->SetzeMasse(m + ms);
        k->SetzeRadiusGibDichte(k->dRadius);
        k->bRelativNeu = k->bEinschlagKlang = 1;
    }
    pSchiff->bAufgeloest = 1;
}
