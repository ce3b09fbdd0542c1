// Balls and effect particles against gravitational bodies and ships:
// contact, the bounce of cannon balls recorded as hits, bouncing or ending
// particles, the tint of grazing balls and the one-sided pull of gravity.
#include "physics/CXMobGravImp.h"

#include "foundation/CXZufall.h"
#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXMobile.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{
CXZufall* Pool(const CXMobile* p)
{
    CXAreaDienste* pDienste = p->GibDienste();
    return pDienste != nullptr ? pDienste->GibZufall() : nullptr;
}

double Wert(const CXMobile* p, const double& min, const double& spanne)
{
    CXZufall* z = Pool(p);
    return z != nullptr ? z->Wert(min, spanne) : min;
}

int Ganz100(const CXMobile* p)
{
    CXZufall* z = Pool(p);
    return z != nullptr ? z->NaechsterGanz() : 0;
}

double Schnapp(const double& x, const double& grenze) { return std::fabs(x) < grenze ? 0.0 : x; }

// The reach of a ball pair: the body's drawn extent (or its speed when that
// is larger: a fast pair), the ball's drawn radius; the ball's speed never
// makes the pair fast.
struct KugelGeometrie
{
    double R1 = 0.0, R2 = 0.0, S = 0.0, d = 0.0, dir = 0.0;
    bool bSchnell = false;
    CXPunkt C;
};

KugelGeometrie Geometrie(const CXMobile* pB, const CXAreaKug* k)
{
    KugelGeometrie g;
    g.bSchnell = pB->dGeschwindigkeit > pB->dAnzeigeAusdehnung;
    g.R1 = g.bSchnell ? pB->dGeschwindigkeit : pB->dAnzeigeAusdehnung;
    g.R2 = std::max(k->dAnzeigeRadius, 1.5);
    if (!g.bSchnell)
    {
        const double v = pB->dGeschwindigkeit + k->dGeschwindigkeit;
        g.R1 += v;
        g.R2 += v;
    }
    g.R1 = std::max(g.R1, 15.0);
    g.R2 = std::max(g.R2, 15.0);
    g.S = g.R1 + g.R2;
    g.d = pB->pkOrg.Abstand(k->pkOrg);
    g.dir = pB->pkOrg.RichtungZu(k->pkOrg);
    g.C = CXPunkt(pB->pkOrg.dX, pB->pkOrg.dY);
    g.C.BewegePolar(g.dir, g.R1);
    return g;
}

std::uint32_t UrheberVon(const CXMobile* p)
{
    return p->bGekoppelt != 0 && p->pKoppelHerr != nullptr ? p->pKoppelHerr->lId : p->lId;
}

// The ball's velocity grows by a toward the body. The direction's cosine
// and sine are the offset to the body over the distance (with no offset:
// along +x, as the angle 0 would give).
void ZieheZu(const CXMobile* pB, CXAreaKug* k, const double& a, const double* pAbstand = nullptr)
{
    if (CXMobGravImp::bZugWieFrueher)
    {
        const double w = k->pkOrg.RichtungZu(pB->pkOrg);
        double sw = 0.0, cw = 0.0;
        SinCosExakt(w, sw, cw);
        k->AddiereGeschwindigkeit(a * cw, a * sw);
        return;
    }
    const double dx = pB->pkOrg.dX - k->pkOrg.dX, dy = pB->pkOrg.dY - k->pkOrg.dY;
    // The distance as the pair measures it, so that both ways to a ball's
    // pull give it to the last bit.
    const double d = pAbstand != nullptr ? *pAbstand : std::hypot(std::fabs(dx), std::fabs(dy));
    if (d > 0.0)
    {
        const double f = a / d;
        k->AddiereGeschwindigkeit(dx * f, dy * f);
    }
    else
        k->AddiereGeschwindigkeit(a, 0.0);
}

// The one-sided pull of the body on the ball, taken at distance D; nothing
// when the ball is out of range.
void ZieheKugel(const CXMobile* pB, CXAreaKug* k, const double& D, const bool& bInReichweite)
{
    const CXYphorinArea* pArea = pB->pArea;
    if (pArea == nullptr || pArea->bGravitation == 0 || !k->IstLebendig() || !bInReichweite)
        return;
    const CXSpielPhysik* pPhysik = pArea->GibPhysik();
    if (pPhysik == nullptr)
        return;
    const double a = pPhysik->GravBeschleunigung(pB->WirksameMasse(), D);
    ZieheZu(pB, k, a);
}

// A cannon ball on contact: it bounces (above condition 0.015) and is
// recorded as a hit.
void TreffeMitKugel(CXMobGravImp& imp, CXMobile* pB, CXAreaKug* k, const CXPunkt& C)
{
    if (k->dZustandAnzeige > 0.015)
        k->dEmpfindlichkeit = std::clamp(imp.StossKug(pB, k, C, 0.0), 0.0, 1.0);
    else
        k->dEmpfindlichkeit = 0.01;
    pB->MerkeTreffer(static_cast<std::int32_t>(k->lId));
}

void SpiegleKugel(CXAreaKug* k, const double& dir, const double& versatz, const double& faktor)
{
    k->SetzeRichtung(NormiereWinkel(2.0 * dir - k->dRichtung - gdPi + versatz));
    k->SetzeBetrag(k->dGeschwindigkeit * faktor);
    if (k->lLebensdauer > 20)
        k->lLebensdauer /= 2;
}
} // namespace

int CXMobGravImp::WechselwirkungGrvKug(CXAreaKug* k)
{
    CXMobile* G = pBesitzer;
    if (G == nullptr || k == nullptr)
        return klNichts;
    const KugelGeometrie g = Geometrie(G, k);
    const bool bEffekt = k->IstEffekt();
    const bool bIgnoriert =
        bEffekt && k->lKugelAlter < 10 && static_cast<std::uint32_t>(k->lUrheberId) == UrheberVon(G);
    if (!bEffekt && g.d < 2.5 * g.S)
        G->bNahe = k->bNahe = 1;

    if (!bIgnoriert && g.d < g.S)
    {
        CXPunkt C = g.C;
        double dLuecke = 0.0;
        std::uint8_t bKontakt = 0;
        if (g.bSchnell)
            bKontakt =
                g.d < G->dRadiusKontrahiert + k->dRadiusKontrahiert || G->PruefeSchnellenKontakt(k) ? 1 : 0;
        else
        {
            double l = 0.0;
            if (BeruehrenSichKreise(G->pkOrg, g.R1, G->dRichtung, G->dGeschwindigkeit, k->pkOrg, g.R2, k->dRichtung,
                                    k->dGeschwindigkeit, 1, &l))
                bKontakt = UmrissKontakt(G, k, dLuecke, C);
        }
        if (bKontakt != 0)
        {
            if (!bEffekt)
            {
                if (G->lTyp == CXAreaGrv::klMegaGravitator)
                {
                    G->bGravEnergie = 1;
                    k->SetzeZerstoert(true);
                }
                else
                    TreffeMitKugel(*this, G, k, C);
            }
            else
            {
                int lSchwelle = 101;
                double dVersatz = 0.0;
                switch (G->lTyp)
                {
                case CXAreaGrv::klAsteroid:
                    lSchwelle = 40;
                    dVersatz = Wert(G, -0.26232298657474773, 0.5246459731494955);
                    break;
                case CXAreaGrv::klPlanet: lSchwelle = 60; break;
                case CXAreaGrv::klGravitator: lSchwelle = 80; break;
                default: break;
                }
                if (lSchwelle <= 100 && Ganz100(G) > lSchwelle)
                    SpiegleKugel(k, g.dir, dVersatz, Wert(G, 0.35, 0.5));
                else if (k->lLebensdauer < 0)
                {
                    if (g.d < 0.6 * g.R1)
                        k->SetzeZerstoert(true);
                    else
                    {
                        k->lKugelAlter = 0;
                        k->lLebensdauer = GanzTeil(Wert(G, 600.0, 19200.0));
                    }
                }
                else
                    k->SetzeZerstoert(true);
            }
        }
        else if (g.d < g.R1 + 1.5)
            k->SetzeFarbe(static_cast<std::uint8_t>(GanzTeil(Wert(G, 37.0, 209.0)) & 0xff));
    }

    const double q = G->pArea != nullptr ? G->pArea->dDetail : 1.0;
    double dReichweite = 1e300;
    if (bEffekt)
    {
        switch (G->lTyp)
        {
        case CXAreaGrv::klAsteroid: dReichweite = q * 15000.0; break;
        case CXAreaGrv::klPlanet: dReichweite = q * 60000.0; break;
        case CXAreaGrv::klGravitator: dReichweite = q * 180000.0; break;
        default: break;
        }
    }
    // The range is measured from the centre: a body reaching beyond it
    // still pulls a ball within it, at its reach radius.
    ZieheKugel(G, k, std::max(g.R1, g.d), g.d < dReichweite);
    return klNichts;
}

int CXMobGravImp::WechselwirkungMblKug(CXAreaKug* k)
{
    CXMobile* M = pBesitzer;
    if (M == nullptr || k == nullptr || !(M->WirksameMasse() > 1e-9))
        return klNichts;
    const KugelGeometrie g = Geometrie(M, k);
    const bool bEffekt = k->IstEffekt();
    const bool bEigene = static_cast<std::uint32_t>(k->lUrheberId) == UrheberVon(M);
    const bool bIgnoriert = bEigene && (bEffekt ? k->lKugelAlter < 10 : k->lKugelAlter < 60);
    if (!bIgnoriert && !bEffekt && g.d < 2.5 * g.S)
        M->bNahe = k->bNahe = 1;

    if (!bIgnoriert && g.d < g.S)
    {
        CXPunkt C = g.C;
        double dLuecke = 0.0;
        std::uint8_t bKontakt = 0;
        double l = 0.0;
        // A fast ship meets a ball in its path within this step too.
        const bool bKreis = g.bSchnell
                                ? g.d < M->dRadiusKontrahiert + k->dRadiusKontrahiert || M->PruefeSchnellenKontakt(k)
                                : BeruehrenSichKreise(M->pkOrg, g.R1, M->dRichtung, M->dGeschwindigkeit, k->pkOrg, g.R2,
                                                      k->dRichtung, k->dGeschwindigkeit, 1, &l);
        if (bKreis)
            bKontakt = UmrissKontakt(M, k, dLuecke, C);
        if (bKontakt != 0)
        {
            if (!bEffekt)
                TreffeMitKugel(*this, M, k, C);
            else if (Ganz100(M) < 36)
                k->SetzeZerstoert(true);
            else
                SpiegleKugel(k, g.dir, 0.0, Wert(M, 0.4, 0.55));
        }
        else if (g.d < g.R1 + 1.5)
            k->SetzeFarbe(static_cast<std::uint8_t>(GanzTeil(Wert(M, 37.0, 209.0)) & 0xff));
    }

    const double q = M->pArea != nullptr ? M->pArea->dDetail : 1.0;
    const double D = std::max({g.R1, g.d, 15.0});
    ZieheKugel(M, k, D, D < (bEffekt ? q * 15000.0 : 1e300));
    return klNichts;
}

namespace
{
// What the ball pairs of one owner share, taken again after every pair that
// went through the full handler (a bounce changes the owner's motion).
struct KugelVorlauf
{
    bool bGrv = false;
    // A ship too light to matter meets no ball at all.
    bool bWirkt = false;
    bool bSchnell = false;
    double vB = 0.0;
    double R1Basis = 0.0;
    double dMasse = 0.0;
    // Pull reach for effect particles; 1e300 where it is unlimited.
    double dReichweite = 0.0;
    const CXSpielPhysik* pPhysik = nullptr;
};

KugelVorlauf Vorlauf(const CXMobile* pB)
{
    KugelVorlauf v;
    v.bGrv = pB->lArt == CXMobGeo::klArtGrv;
    v.dMasse = pB->WirksameMasse();
    v.bWirkt = v.bGrv || v.dMasse > 1e-9;
    v.bSchnell = pB->dGeschwindigkeit > pB->dAnzeigeAusdehnung;
    v.vB = pB->dGeschwindigkeit;
    v.R1Basis = v.bSchnell ? pB->dGeschwindigkeit : pB->dAnzeigeAusdehnung;
    const CXYphorinArea* pArea = pB->pArea;
    if (pArea != nullptr && pArea->bGravitation != 0)
        v.pPhysik = pArea->GibPhysik();
    const double q = pArea != nullptr ? pArea->dDetail : 1.0;
    v.dReichweite = 1e300;
    if (!v.bGrv)
        v.dReichweite = q * 15000.0;
    else
        switch (pB->lTyp)
        {
        case CXAreaGrv::klAsteroid: v.dReichweite = q * 15000.0; break;
        case CXAreaGrv::klPlanet: v.dReichweite = q * 60000.0; break;
        case CXAreaGrv::klGravitator: v.dReichweite = q * 180000.0; break;
        default: break;
        }
    return v;
}

// An effect particle k against the owner pB: true when the pair is settled
// here (beyond the contact reach, so at most the pull acts), false when the
// full handler has to decide it. Every value is computed as the handler
// computes it.
bool FernesPartikel(const KugelVorlauf& v, const CXMobile* pB, CXAreaKug* k)
{
    if (!v.bWirkt)
        return true;
    double R1 = v.R1Basis;
    double R2 = std::max(k->dAnzeigeRadius, 1.5);
    if (!v.bSchnell)
    {
        const double s = v.vB + k->dGeschwindigkeit;
        R1 += s;
        R2 += s;
    }
    R1 = std::max(R1, 15.0);
    R2 = std::max(R2, 15.0);
    const double S = R1 + R2;
    const double dx = std::fabs(k->pkOrg.dX - pB->pkOrg.dX);
    const double dy = std::fabs(k->pkOrg.dY - pB->pkOrg.dY);
    // The distance is at least the larger offset: beyond both the contact
    // and the pull reach nothing happens.
    const double m = std::max(dx, dy);
    if (m >= S && (v.pPhysik == nullptr || m >= v.dReichweite))
        return true;
    const double d = std::hypot(dx, dy);
    if (d < S)
        return false;
    if (v.pPhysik == nullptr)
        return true;
    const double D = v.bGrv ? std::max(R1, d) : std::max({R1, d, 15.0});
    if (!(D < v.dReichweite))
        return true;
    const double a = v.pPhysik->GravBeschleunigung(v.dMasse, D);
    ZieheZu(pB, k, a, &d);
    return true;
}
} // namespace

void CXMobGravImp::WechselwirkungKugeln(const std::vector<CXAreaKug*>& vKugeln)
{
    CXMobile* pB = pBesitzer;
    if (pB == nullptr || (pB->lArt != CXMobGeo::klArtGrv && pB->lArt != CXMobGeo::klArtMbl))
        return;
    KugelVorlauf v = Vorlauf(pB);
    for (CXAreaKug* k : vKugeln)
    {
        if (!k->IstLebendig())
            continue;
        if (k->lArt == CXMobGeo::klArtKugel && k->IstEffekt() && FernesPartikel(v, pB, k))
            continue;
        Wechselwirkung(k);
        v = Vorlauf(pB);
    }
}

double CXMobGravImp::StossKug(CXMobile* pB, CXAreaKug* k, const CXPunkt& C, const double& dFaktor)
{
    dStoss = 0.0;
    if (pB == nullptr || k == nullptr)
        return 0.0;
    // A compound member, and the owner itself, bounce as the whole compound:
    // the owner with the lever from the compound centre to C.
    const bool bVerbund = pB->bGekoppelt != 0 && pB->pKoppelHerr != nullptr;
    CXMobile* B = bVerbund ? pB->pKoppelHerr : pB;
    CXYphorinArea* pArea = B->pArea;
    CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    if (pPhysik == nullptr)
        return 0.0;
    const bool bKontaktModus = pArea->bRelImpuls != 0;
    auto radius = [&](const CXMobile* p) {
        return bKontaktModus ? std::max({p->dAnzeigeRadius, p->dAnzeigeAusdehnung, 1.5}) : p->dRadiusKontrahiert;
    };
    const double rB = bVerbund ? B->SchwerpunktOrt().Abstand(C) : radius(B);
    const double rK = radius(k);
    const double e = dFaktor > 0.0 ? (B->dEmpfindlichkeit + k->dEmpfindlichkeit) / 2.0 * dFaktor : dFaktor;
    const double i = pPhysik->StossMitDrehung(
        C, B->pkOrg, B->dGeschwindigkeit, B->WirksameMasse(), B->dRichtung, rB, B->bAutoDreh != 0 ? B->dDrehDx : 0.0,
        k->pkOrg, k->dGeschwindigkeit, k->WirksameMasse(), k->dRichtung, rK, k->bAutoDreh != 0 ? k->dDrehDx : 0.0, e);
    dStoss = i;
    B->dEinschlag += i;
    k->dEinschlag += i;
    const double v1x = Schnapp(pPhysik->dV1X, 1e-9), v1y = Schnapp(pPhysik->dV1Y, 1e-9);
    const double v2x = Schnapp(pPhysik->dV2X, 1e-9), v2y = Schnapp(pPhysik->dV2Y, 1e-9);
    const double w1 = Schnapp(pPhysik->dDreh1, 1e-14);
    B->SetzeBetrag(0.0);
    k->SetzeBetrag(0.0);
    B->AddiereGeschwindigkeit(v1x, v1y);
    k->AddiereGeschwindigkeit(v2x, v2y);
    // A ship without its own spin collects the turn of impacts instead.
    if (B->bAutoDreh != 0)
        B->dDrehDx = w1 >= CXAreaGrv::kdZufall ? B->ZufallsDrehung() : w1;
    else if (B->lArt == CXMobGeo::klArtMbl)
        B->NimmStossDrehung(w1);
    B->BerechneRelativitaet(0.0);
    k->BerechneRelativitaet(0.0);
    return i;
}
