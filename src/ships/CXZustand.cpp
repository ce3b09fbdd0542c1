/*
 * Keeps a part's condition value and its damage marks, and draws them. Beschaedige stores the
 * value, picks a band for it, drops surplus marks from the front of the list and pushes new random
 * marks at the front until the band's count is reached. New marks are kept only where AufBesitzer
 * accepts them, so a call can end with fewer marks than the band asks for. ZeichneSchaden draws a
 * transformed copy of the marks each frame, coloured from a palette ramp and flickering through
 * the services' random source. The record holds the marks, then the value.
 */
#include "ships/CXZustand.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXMobGeo.h"
#include "physics/CXMobPkL.h"
#include "physics/CXMobile.h"
#include "graphics/CXFarbTab.h"
#include "graphics/CXZeichnen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{

// lAnzahl is the wanted number of marks, dSpanne the farthest distance of a new mark from the
// centre, dTeiler divides the size e into the mark radius (0 means no radius from e), lCode is
// stored in each mark's dMasse and drawn as the pixel size.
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
    // N scales every count from the size e and is at least 7; N2, N3 and N9 are its half, third
    // and ninth with their own floors. Example e = 40: N = 20, N2 = 10, N3 = 6, N9 = 2; below 20
    // hundredths that gives 40 marks, and g = 30 gives 15, halfway from N to N2.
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
    // From 80 hundredths up, the count falls from N3 toward N9 at 97; heavy damage gets divisor 0,
    // so its marks keep the 1.5 floor radius set in Beschaedige.
    const int n = GanzTeil(InterpoliereLinear(g, 80, N3, 97, N9));
    if (bSchwer)
        return {n, 0.65 * e, 0.0, 4};
    return {n, 0.65 * e, g < 90 ? 22.5 : 25.0, g < 90 ? 2 : 1};
}

// Whether a mark at q (local coordinates) lies on the owner.
bool AufBesitzer(const CXMobGeo* pBesitzer, const CXPunkt& q)
{
    // Without an owner every point is accepted. With outline circles a point counts when it lies
    // inside any of them, and otherwise only when it is within a quarter of the owner's radius.
    // Without circles the owner's full radius is the test.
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
    delete pMarken;
    pMarken = nullptr;
}

void CXZustand::Schreibe(CXBinOStream& ar)
{
    SchreibeObjekt(ar, pMarken);
    ar.PutDouble(dWert);
}

void CXZustand::Lies(CXBinOStream& ar)
{
    LiesObjekt(ar, pMarken);
    ar.GetDouble(dWert);
}

int CXZustand::AnzahlMarken() const { return pMarken != nullptr ? pMarken->Anzahl() : 0; }

void CXZustand::Beschaedige(CXZufall* pZufall, const double& c, const double& e, const bool& bSchwer,
                            const CXPunkt* pZentrum, CXMobGeo* pBesitzer)
{
    // At 0.99 or above the part counts as intact: the value is stored as exactly 1.0 and all marks
    // are freed, so the drawing code draws nothing.
    if (!(c < 0.99))
    {
        dWert = 1.0;
        delete pMarken;
        pMarken = nullptr;
        return;
    }
    dWert = c;
    if (auto* pMobil = dynamic_cast<CXMobile*>(pBesitzer);
        pMobil != nullptr && pMobil->lArt == CXMobGeo::klArtGrv && pMobil->lTyp >= 0 && pMobil->lTyp < 3)
    {
        // While damaged, asteroids and planets shed debris now and then, and
        // a gravitator explodes.
        const int k = GanzTeil(25.0 * c);
        // k falls with the condition. Example c = 0.4 gives k = 10, so the flag is set on every
        // tenth tick of lTakt. When k is 0 nothing is set, which also keeps the modulo from
        // dividing by zero.
        if (k > 0 && pMobil->lTakt % static_cast<unsigned>(k) == 0)
        {
            if (pMobil->lTyp == 2)
                pMobil->bEinschlagKlang = 1;
            else
                pMobil->bGravEnergie = 1;
        }
    }
    // The band is chosen from the condition in hundredths. Example: c = 0.35 gives 35, which falls
    // in the band from 20 to 39.
    const Band b = BandFuer(GanzTeil(100.0 * c), e, bSchwer);
    // A band with no marks frees the whole list, as for an intact part.
    if (b.lAnzahl < 1)
    {
        delete pMarken;
        pMarken = nullptr;
        return;
    }
    if (pMarken == nullptr)
        pMarken = new CXPkListe(0);
    if (pMarken->pListe == nullptr)
        pMarken->pListe = new CXPkListe::Punkte;
    CXPkListe::Punkte& marken = *pMarken->pListe;
    // Marks are pushed at the front, so trimming from the front drops the newest ones first.
    while (static_cast<int>(marken.size()) > b.lAnzahl)
    {
        delete marken.front();
        marken.pop_front();
    }
    // Without a random source the list is only trimmed; no marks are added.
    if (pZufall == nullptr)
        return;
    const CXPunkt zentrum = pZentrum != nullptr ? *pZentrum : CXPunkt(0.0, 0.0);
    const double R = b.dTeiler > 0.0 ? e / b.dTeiler : 0.0;
    // There is one attempt per missing mark. A point rejected by AufBesitzer is not retried, so
    // the list may stay short until the next call.
    for (int i = static_cast<int>(marken.size()); i < b.lAnzahl; ++i)
    {
        const double a = pZufall->Wert(0.0, gdZweiPi);
        const double d = pZufall->Wert(0.05 * e, b.dSpanne);
        CXPunkt q(zentrum);
        q.BewegePolar(a, d);
        if (!AufBesitzer(pBesitzer, q))
            continue;
        // The radius is at least 1.5. Once the point has passed the owner test, the mark is moved
        // back toward the centre by 1.3 radii.
        const double rho = std::max(R * pZufall->Wert(0.8, 0.2), 1.5);
        q.BewegePolar(a + gdPi, 1.3 * rho);
        auto* pMarke = new CXPunkt(q);
        pMarke->lArt = bSchwer ? 1 : 0;
        pMarke->dMasse = b.lCode;
        pMarke->dRadius = rho;
        marken.push_front(pMarke);
    }
}

namespace
{

CXFarbTabSchale* SchemaRampe(const CXFarbTab& t, const int lSchema)
{
    switch (lSchema)
    {
    case 0: return t.p0RotGelb;
    case 1: return t.p0GelbGrun;
    case 2: return t.p0GrunCyan;
    case 3: return t.p0CyanBlau;
    case 4: return t.p0BlauMagenta;
    case 5: return t.p0MagentaRot;
    case 6: return t.pSchale6;
    case 7: return t.pSchale7;
    case 8: return t.pSchale8;
    default: return t.pSchale9;
    }
}

} // namespace

int CXZustand::ZeichneSchaden(const CXMobGeo* pBesitzer, const CXYphorinArea* pArea, const int& lEbene,
                              const CXPunkt& pkBild, const double& dWinkel, const double& dSkala, const bool& bNurPixel,
                              const int& lSchema) const
{
    // Nothing is drawn and 0 is returned for an intact part, an empty list or a missing area. A
    // missing painter or colour table also returns 0.
    if (dWert >= 0.99 || pMarken == nullptr || pMarken->Anzahl() == 0 || pArea == nullptr)
        return 0;
    CXAreaDienste* pDienste = pArea->GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    const CXFarbTab* t = pZ != nullptr ? pZ->GibFarbTab() : nullptr;
    if (t == nullptr)
        return 0;
    CXZufall* pZufall = pDienste->GibZufall();
    const bool bPausiert = pDienste->IstPausiert();
    // s is the square root of the condition, floored at 0.5, and sets how many marks flicker.
    // Example: a value of 0.36 gives s = 0.6, so flacker is 15.
    const double s = std::max(std::sqrt(dWert), 0.5);

    std::uint8_t c1 = 0;
    std::uint8_t c2 = 0;
    const int typ = pBesitzer != nullptr ? pBesitzer->Typ() : -1;
    // A gravitational owner of type 0 to 2 takes a colour pair from its kind's ramp at 0.5 minus
    // the value. Other owners use the scheme ramp: c1 is set by the damage and c2 comes from a
    // random position.
    if (pBesitzer != nullptr && pBesitzer->lArt == CXMobGeo::klArtGrv && typ >= 0 && typ <= 2)
    {
        CXFarbTabSchale* r = typ == 0   ? static_cast<CXFarbTabSchale*>(t->pAsteroiden)
                             : typ == 1 ? static_cast<CXFarbTabSchale*>(t->pPlaneten)
                                        : static_cast<CXFarbTabSchale*>(t->pGravitatoren);
        if (r != nullptr)
            r->FarbPaarBeiProzent(0.5 - dWert, true, c1, c2);
    }
    else if (CXFarbTabSchale* r = SchemaRampe(*t, lSchema))
    {
        c1 = r->FarbeBeiProzent(1.0 - dWert, true);
        c2 = r->FarbeBeiProzent(pZufall != nullptr ? pZufall->Naechster() : 0.0, false);
    }

    CXPkListe::Punkte* kopie = pMarken->TransformierteKopie(dSkala, dWinkel, pkBild.dX, pkBild.dY);
    if (kopie == nullptr)
        return c1;
    const int flacker = GanzTeil(25.0 * s);
    for (const CXPunkt* p : *kopie)
    {
        if (p == nullptr)
            continue;
        // A mark shows c2 only while the game is not paused and the draw is below both 25 and
        // flacker; otherwise it shows c1.
        const int n = pZufall != nullptr ? pZufall->NaechsterGanz() : 100;
        const std::uint8_t c = !bPausiert && n < 25 && n < flacker ? c2 : c1;
        bool bPixel = bNurPixel;
        // When the caller does not ask for pixels, a random draw of 97 or more still turns a
        // single mark into a pixel, except while paused.
        if (!bPixel && !bPausiert)
            bPixel = (pZufall != nullptr ? pZufall->NaechsterGanz() : 0) >= 97;
        if (bPixel)
            pZ->FuegePixelHinzu(lEbene, 3000, 0, GanzTeil(p->dMasse), *p, c);
        else
            pZ->FuegeKreisHinzuMitModus(pZ->IstPixelModus(), lEbene, 3000, 0, *p, GanzTeil(p->dRadius * dSkala), c, c,
                                        127);
    }
    // The transformed copy and its points belong to this method and are freed after drawing.
    for (CXPunkt* p : *kopie)
        delete p;
    delete kopie;
    return c1;
}
