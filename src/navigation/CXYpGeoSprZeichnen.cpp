// Gravity rings, the proximity check of two forecasts and the drawing of the
// relative forecast.

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXMobile.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{

// Drawing service of a field, or null when the field or its services are missing, so callers skip
// drawing instead of failing.
CXZeichnen* Zeichnen(const CXYphorinArea* pFeld)
{
    CXAreaDienste* d = pFeld != nullptr ? pFeld->GibDienste() : nullptr;
    return d != nullptr ? d->GibZeichnen() : nullptr;
}

// One speed step: the first step whose dUeber lies below the wanted ring spacing gives both the
// spacing and the ring colour.
struct RingStufe
{
    double dUeber;
    std::uint8_t cFarbe;
};

// Steps of the ring speeds with their colours, coarsest first.
constexpr RingStufe kStufen[] = {{15.0, 211},
                                 {6.0, 215},
                                 {3.0, 169},
                                 {1.5, 217},
                                 {0.6, 94},
                                 {0.3, 172},
                                 {0.15, 219},
                                 {0.060000000000000005, 220},
                                 {0.030000000000000002, 134}};

} // namespace

// Fills aRinge with rings spaced evenly in circular speed. ri is the radius where the circular
// speed sqrt(GM/r) reaches the field's top speed, but at least 1.025 contracted radii. e is the
// circular speed at ri. The table is left unchanged when ri is not above 1.5 or e is not above
// 0.001 c.
void CXYpGeoSpr::BerechneGravRinge()
{
    if (pKoerper == nullptr || pKoerper->pArea == nullptr || pKoerper->pArea->pPhysik == nullptr)
        return;
    const CXYphorinArea* pArea = pKoerper->pArea;
    const double c = pArea->dC;
    const double GM = pArea->pPhysik->dGravKonstante * pKoerper->RelMasse();
    const double vMax = pArea->GibMaxGeschwindigkeit();
    const double ri = std::max(GM / (vMax * vMax), 1.025 * pKoerper->dRadiusKontrahiert);
    if (!(ri > 1.5))
        return;
    const double e = std::sqrt(GM / ri);
    if (!(e > 0.001 * c))
        return;
    // Fewer rings for weak bodies: 17 below 0.01 c, 25 below 0.05 c, otherwise all 51.
    const int k = e < 0.01 * c ? 17 : e < 0.05 * c ? 25 : klRinge;
    const double g = e / (k * 0.5);
    double delta = e * 0.5;
    std::uint8_t farbe = 141;
    // Example: with c = 300 and e = 20, k is 51 and g = 20 / 25.5 ≈ 0.78. The first step below
    // that is 0.6, so delta = 0.6 and the colour is 94. When no step lies below g, delta stays e /
    // 2 and the colour stays 141.
    for (const RingStufe& st : kStufen)
        if (g > st.dUeber)
        {
            delta = st.dUeber;
            farbe = st.cFarbe;
            break;
        }
    // m ends at a multiple of delta no larger than e, for example 19.8 for e = 20 and delta = 0.6,
    // so the inner ring lies at or outside ri.
    double m = (std::max(1, GanzTeil(e / delta)) + 1) * delta;
    while (m > e)
        m -= delta;
    for (int i = 0; i < klRinge; ++i)
    {
        GravRing& ring = aRinge[i];
        // Setting m to 0 makes every later entry a terminator as well, so the table ends cleanly
        // after the first one.
        if (i >= k || !(m > 1e-7))
        {
            ring = GravRing{-1.0, -1.0, 0};
            m = 0.0;
            continue;
        }
        // As m falls by delta each step, the radius GM / m² grows, so the rings run from the
        // inside outwards.
        const double radius = GM / (m * m);
        if (radius < ri)
        {
            ring = GravRing{-1.0, -1.0, 0};
            m = 0.0;
            continue;
        }
        ring = GravRing{radius, m, farbe};
        m -= delta;
    }
}

// Draws rings until the first terminator, using pixel radii at the field's scale around the body's
// screen position.
void CXYpGeoSpr::ZeichneGravRinge() const
{
    if (pKoerper == nullptr)
        return;
    const CXYphorinArea* pArea = pKoerper->pArea;
    CXZeichnen* z = Zeichnen(pArea);
    if (z == nullptr)
        return;
    const double s = pArea->GibMassstab();
    const double vMax = pArea->GibMaxGeschwindigkeit();
    int vorher = GanzTeil(pKoerper->Radius() * s);
    const CXPunkt mitte = pArea->FeldZuBildschirmPunkt(pKoerper->Ort());
    for (int i = 0; i < klRinge; ++i)
    {
        const GravRing& ring = aRinge[i];
        const int g = GanzTeil(ring.dRingRadius * s);
        // A negative radius ends the table also where the zoom truncates it to 0.
        if (g < 0 || ring.dRingRadius < 0.0 || ring.cRingFarbe == 0)
            break;
        // After the first ring, a ring is drawn only when it lies more than 2 pixels outside the
        // previous table entry. vorher also moves on for skipped rings, so crowded outer rings
        // thin out.
        if (vMax >= ring.dKreisGeschw && (i == 0 || g > vorher + 2))
            z->FuegeKreisHinzuMitModus(z->IstPixelModus(), CXYpPkDepot::klEbene, CXYpPkDepot::klLayer, 0, mitte, g,
                                       ring.cRingFarbe, 3, 4);
        vorher = g;
    }
}

void CXYpGeoSpr::ZeichneVorausBahn(const std::uint8_t* pSpieler, const std::uint8_t* pVerwalter,
                                   const std::uint8_t* pVorschau, const int* pModus, const int* pWarnung) const
{
    // Nothing to draw until AktualisiereRelativBahn has filled the relative forecast.
    if (pKoerper == nullptr || pRelBahn == nullptr || pRelBahn->Anzahl() == 0)
        return;
    const double radius = pKoerper->dAnzeigeRadius;
    const std::uint8_t beschriften = 1;
    // Without the manager flag, the forecast is drawn in absolute mode.
    const std::uint8_t absolut = (pVerwalter == nullptr || *pVerwalter == 0) ? 1 : 0;
    pRelBahn->ZeichneRelativBahn(pSpieler, pKoerper->pArea, &radius, &beschriften, &absolut, pVorschau, pModus,
                                 pWarnung);
}

// Mode 0 compares the absolute forecasts and mode 1 the relative ones. Points of equal index are
// treated as the same moment, and the walk stops at the end of the shorter list.
bool CXYpGeoSpr::PruefeBahnNaehe(const std::uint8_t* pBetont, CXMobile* pA, CXMobile* pB, const int* pModus,
                                 const int* pAnzahl, CXYphorinArea* pFeld)
{
    if (pA == nullptr || pB == nullptr || pFeld == nullptr || pA->pGeoSpr == nullptr || pB->pGeoSpr == nullptr ||
        pModus == nullptr)
        return false;
    const int modus = *pModus;
    if (modus != 0 && modus != 1)
        return false;
    const CXYpPkDepot* lA = modus == 0 ? pA->pGeoSpr->pBahn : pA->pGeoSpr->pRelBahn;
    const CXYpPkDepot* lB = modus == 0 ? pB->pGeoSpr->pBahn : pB->pGeoSpr->pRelBahn;
    if (lA == nullptr || lB == nullptr || lA->pListe == nullptr || lB->pListe == nullptr)
        return false;
    if (std::min(lA->Anzahl(), lB->Anzahl()) <= 0 || pAnzahl == nullptr || *pAnzahl <= 0)
        return false;
    CXZeichnen* z = Zeichnen(pFeld);
    const double rA = pA->Radius();
    const double rB = pB->Radius();
    const double R = rA + rB;
    const double s = pFeld->GibMassstab();
    const bool betont = pBetont != nullptr && *pBetont != 0;
    const int ebene = CXYpPkDepot::klEbene;
    const int layer = CXYpPkDepot::klLayer;
    int t = 0;
    bool nahe = false;
    auto itA = lA->pListe->begin();
    auto itB = lB->pListe->begin();
    for (; itA != lA->pListe->end() && itB != lB->pListe->end(); ++itA, ++itB)
    {
        const CXPunkt& P = **itA;
        const CXPunkt& Q = **itB;
        const double D = P.Abstand(Q);
        // Pairs 80 or more combined radii apart get no line. A NaN distance is skipped too.
        if (!(D < 80.0 * R))
            continue;
        // The line colour is a linear function of the distance between R and 40 R, kept within 40
        // to 240. Close pairs override it with 222 or 255 below.
        const double roh = modus == 0 ? InterpoliereLinear(D, R, 40.0, 40.0 * R, 240.0)
                                      : InterpoliereLinear(D, R, 160.0, 40.0 * R, 40.0);
        int farbe = std::clamp(GanzTeil(roh), 40, 240);
        if (D < 4.0 * R)
        {
            t += 1;
            CXPunkt M(P);
            // M lies halfway across the gap between the two surfaces. For example, with rA = 2, rB
            // = 4 and D = 10, M is 4 from P, between A's surface at 2 and B's surface at 6.
            M.BewegePolar(P.RichtungZu(Q), (rA + D - rB) / 2.0);
            const CXPunkt S = pFeld->FeldZuBildschirmPunkt(M);
            auto kreis = [&](double k, int grenze, unsigned char f1, unsigned char f2)
            {
                if (z != nullptr)
                    z->FuegeKreisHinzu(ebene, layer, 0, S, std::min(GanzTeil(k * s * R), grenze), f1, f2, 127);
            };
            kreis(betont ? 0.25 : 0.15, 8, 217, 2);
            farbe = 222;
            if (D < 2.0 * R)
            {
                // The thresholds nest, so a pair closer than 0.9 R adds 1 + 2 + 3 + 4 = 10 to t.
                t += 2;
                kreis(betont ? 0.2 : 0.12, 7, 222, 2);
                farbe = 255;
            }
            if (D < 1.1 * R)
            {
                t += 3;
                kreis(betont ? 0.17 : 0.1, 6, 237, 2);
                kreis(betont ? 0.14 : 0.08, 5, 255, 255);
            }
            if (D < 0.9 * R)
                t += 4;
            nahe = true;
            // t is not reset between pairs, so each close pair adds the running total. Two
            // successive pairs under 4 R raise each warning by 1 + 2 = 3.
            pA->lKollisionsWarnung += t;
            pB->lKollisionsWarnung += t;
        }
        if (z != nullptr)
            z->FuegeLinieHinzu(ebene, layer, 0, pFeld->FeldZuBildschirmPunkt(P), pFeld->FeldZuBildschirmPunkt(Q),
                               static_cast<unsigned char>(farbe), static_cast<unsigned char>(farbe), 3);
    }
    return nahe;
}
