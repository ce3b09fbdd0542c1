#include "ships/CXZustand.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXMobGeo.h"
#include "physics/CXMobPkL.h"
#include "physics/CXMobile.h"

#include <algorithm>
#include <cmath>

namespace
{

struct Band
{
    int lAnzahl;
    double dSpanne;
    double dTeiler;
    int lCode;
};

// Count, distance span, radius divisor and band code of a condition in
// hundredths g.
Band BandFuer(const int g, const double& e, const bool& bSchwer)
{
    const int N = std::max(7, GanzTeil(e / 2.0));
    const int N2 = std::max(3, N / 2);
    const int N3 = std::max(2, N / 3);
    const int N9 = std::max(1, N / 9);
    if (g < 20)
        return {2 * N, 0.95 * e, bSchwer ? 15.0 : 17.5, bSchwer ? 11 : 10};
    if (g < 40)
        return {GanzTeil(InterpoliereLinear(g, 20, N, 40, N2)), 0.85 * e, bSchwer ? 17.5 : 20.0, bSchwer ? 10 : 9};
    if (g < 80)
        return {GanzTeil(InterpoliereLinear(g, 40, N2, 80, N3)), 0.75 * e, bSchwer ? 20.0 : 22.5, bSchwer ? 9 : 6};
    const int n = GanzTeil(InterpoliereLinear(g, 80, N3, 97, N9));
    if (bSchwer)
        return {n, 0.65 * e, 0.0, 4};
    return {n, 0.65 * e, g < 90 ? 22.5 : 25.0, g < 90 ? 2 : 1};
}

// Whether a mark at q (local coordinates) lies on the owner.
bool AufBesitzer(const CXMobGeo* pBesitzer, const CXPunkt& q)
{
    if (pBesitzer == nullptr)
        return true;
    const double abstand = std::hypot(q.dX, q.dY);
    const CXPkListe* pKreise = pBesitzer->pUmriss != nullptr ? pBesitzer->pUmriss->pQuelle : nullptr;
    if (pKreise == nullptr || pKreise->pListe == nullptr || pKreise->pListe->empty())
        return abstand < pBesitzer->dRadius;
    for (const CXPunkt* k : *pKreise->pListe)
        if (k != nullptr && k->Abstand(q) < k->dRadius)
            return true;
    return abstand < 0.25 * pBesitzer->dRadius;
}

} // namespace

CXZustand::CXZustand() { sKlassenName = "CXZustand"; }

CXZustand::~CXZustand()
{
    delete pSchaden;
    pSchaden = nullptr;
}

void CXZustand::Schreibe(CXBinOStream& ar)
{
    SchreibeObjekt(ar, pSchaden);
    ar.PutDouble(dZustand);
}

void CXZustand::Lies(CXBinOStream& ar)
{
    LiesObjekt(ar, pSchaden);
    ar.GetDouble(dZustand);
}

int CXZustand::AnzahlMarken() const { return pSchaden != nullptr ? pSchaden->Anzahl() : 0; }

void CXZustand::Beschaedige(CXZufall* pZufall, const double& c, const double& e, const bool& bSchwer,
                            const CXPunkt* pZentrum, CXMobGeo* pBesitzer)
{
    if (!(c < 0.99))
    {
        dZustand = 1.0;
        delete pSchaden;
        pSchaden = nullptr;
        return;
    }
    dZustand = c;
    if (auto* pMobil = dynamic_cast<CXMobile*>(pBesitzer);
        pMobil != nullptr && pMobil->lArt == CXMobGeo::klArtGrv && pMobil->lTyp >= 0 && pMobil->lTyp < 2)
    {
        // Asteroids and planets shed debris now and then while damaged.
        const int k = GanzTeil(25.0 * c);
        if (k > 0 && pMobil->lTakt % static_cast<unsigned>(k) == 0)
            pMobil->bGravEnergie = 1;
    }
    const Band b = BandFuer(GanzTeil(100.0 * c), e, bSchwer);
    if (b.lAnzahl < 1)
    {
        delete pSchaden;
        pSchaden = nullptr;
        return;
    }
    if (pSchaden == nullptr)
        pSchaden = new CXPkListe(0);
    if (pSchaden->pListe == nullptr)
        pSchaden->pListe = new CXPkListe::Punkte;
    CXPkListe::Punkte& marken = *pSchaden->pListe;
    while (static_cast<int>(marken.size()) > b.lAnzahl)
    {
        delete marken.front();
        marken.pop_front();
    }
    if (pZufall == nullptr)
        return;
    const CXPunkt zentrum = pZentrum != nullptr ? *pZentrum : CXPunkt(0.0, 0.0);
    const double R = b.dTeiler > 0.0 ? e / b.dTeiler : 0.0;
    for (int i = static_cast<int>(marken.size()); i < b.lAnzahl; ++i)
    {
        const double a = pZufall->Wert(0.0, gdZweiPi);
        const double d = pZufall->Wert(0.05 * e, b.dSpanne);
        CXPunkt q(zentrum);
        q.BewegePolar(a, d);
        if (!AufBesitzer(pBesitzer, q))
            continue;
        const double rho = std::max(R * pZufall->Wert(0.8, 0.2), 1.5);
        q.BewegePolar(a + gdPi, 1.3 * rho);
        auto* pMarke = new CXPunkt(q);
        pMarke->lArt = bSchwer ? 1 : 0;
        pMarke->dMasse = b.lCode;
        pMarke->dRadius = rho;
        marken.push_front(pMarke);
    }
}
