/*
 * Builds the palette page through the display list: every field is a hexagon plus a centred number
 * label, added to level 20, sub-layer 0 at priority -1. Zeichne sizes the hexagons from the
 * window, places index 0 in the centre, indices 1..246 on nine rings and the rest in a wedge, then
 * adds the two ramp legends. Each legend hexagon gets its colour from GezeigterEintrag, which
 * keeps its cursor inside the ramp object itself, so the entry shown changes only on frames whose
 * counter is a multiple of the period.
 */
#include "graphics/CXZeigFarbTab.h"

#include "foundation/CXPunkt.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXString.h"
#include "graphics/CXFarbTab.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"

#include <algorithm>

namespace
{
// Level, sub-layer and priority shared by every hexagon and label of the page.
constexpr int klEbene = 20;
constexpr int klLayer = 0;
constexpr int klPrio = -1;

// Copy of p moved by dWeg at angle dWinkel; the argument itself is left as it is.
CXPunkt Bewegt(const CXPunkt& p, const double& dWinkel, const double& dWeg)
{
    CXPunkt q(p);
    q.BewegePolar(dWinkel, dWeg);
    return q;
}

// Copy of p shifted by dx and dy.
CXPunkt Versetzt(const CXPunkt& p, const double& dx, const double& dy)
{
    CXPunkt q(p);
    q.AddiereXY(dx, dy);
    return q;
}

// A legend hexagon of a ramp; a ramp the set lacks is skipped.
void LegendenFeld(CXSfmlWindow* pFenster, CXZeichnen* pZeichnen, CXFarbTabSchale* pSchale, const CXPunkt& p, int r,
                  int lPeriode, const char* szMarke, unsigned char ucLinie)
{
    if (!pSchale)
        return;
    // The window's frame counter drives the ramp, so this field steps once every lPeriode frames.
    const int lIndex = CXZeigFarbTab::GezeigterEintrag(pSchale, pFenster->lBildZaehler, lPeriode);
    CXZeigFarbTab::ZeichneFarbFeld(pZeichnen, p, r, ucLinie, lIndex, CXString(szMarke));
}
} // namespace

CXZeigFarbTab::CXZeigFarbTab(CXYphorinWelt* pWeltArg) : pWelt(pWeltArg) {}

CXZeigFarbTab::~CXZeigFarbTab() { pWelt = nullptr; }

// Ring 9 centres lie 18r from the middle, so the rings span 19r to each side, 38r in all, which
// fits the smaller window side; e.g. 1280x720 gives min(67, 37) / 2 = 18 with integer division.
int CXZeigFarbTab::Radius(int lBreite, int lHoehe) { return std::min(lBreite / 19, lHoehe / 19) / 2; }

int CXZeigFarbTab::GezeigterEintrag(CXFarbTabSchale* pSchale, unsigned int lBildZaehler, int lPeriode)
{
    // A missing or empty ramp shows index 0 and its state is left alone.
    if (!pSchale || pSchale->lAnzahl <= 0 || !pSchale->tabEintraege)
        return 0;
    // A stored position outside 0..lAnzahl-1 is read as 0.
    auto gueltig = [&](int i) { return i >= 0 && i < pSchale->lAnzahl ? i : 0; };
    // Example with 3 entries and period 25: frame 0 shows entry 0 and moves the cursor to 1,
    // frames 1..24 repeat entry 0 from lLetztePosition, frame 25 shows entry 1. A period of 0 or
    // less never advances.
    if (lPeriode > 0 && lBildZaehler % static_cast<unsigned int>(lPeriode) == 0)
    {
        const int lPos = gueltig(pSchale->lPosition);
        pSchale->lLetztePosition = lPos;
        // Wraps past the last entry back to 0.
        pSchale->lPosition = lPos + 1 >= pSchale->lAnzahl ? 0 : lPos + 1;
        return pSchale->tabEintraege[lPos].bIndex;
    }
    return pSchale->tabEintraege[gueltig(pSchale->lLetztePosition)].bIndex;
}

void CXZeigFarbTab::ZeichneFarbFeld(CXZeichnen* pZeichnen, const CXPunkt& p, const int& lRadius, unsigned char ucLinie,
                                    const int& lIndex, const CXString& sMarke)
{
    CXString sText;
    if (sMarke.IsEmpty())
        sText.Format("%d", lIndex);
    else
        sText.Format("%s:%d", sMarke.GetBuffer(), lIndex);

    CXZnEbene* pEbene = pZeichnen->FindeEbene(klEbene, true);
    if (!pEbene)
        pEbene = pZeichnen->FindeEbene(klEbene, true);
    if (pEbene)
    {
        CXZnLayer* pLayer = pEbene->FindeLayer(klLayer, true);
        if (!pLayer)
            pLayer = pEbene->FindeLayer(0, true);
        const CXPalettenEintrag* pPalette = pZeichnen->pFenster ? pZeichnen->pFenster->GibPalette() : nullptr;
        // Added on the sub-layer directly, so ZaehleHinzu has to do the bookkeeping a display-list
        // add would; the fill is palette index lIndex, the outline ucLinie.
        if (pLayer && pLayer->FuegeSechsEckHinzu(pZeichnen->IstPixelModus(), pPalette, klPrio, p, lRadius, ucLinie,
                                                 static_cast<unsigned char>(lIndex)))
            pZeichnen->ZaehleHinzu(pEbene);
    }
    // These indices get label colour 247, all others 255; the label is size 9 on background 3,
    // aligned MM so it is centred on the hexagon.
    const bool bHell = lIndex == 4 || lIndex == 222 || lIndex == 223 || lIndex == 224 || lIndex >= 252;
    pZeichnen->FuegeTextHinzuMitModus(pZeichnen->IstPixelModus(), klEbene, klLayer, klPrio, sText, CXString("MM"), p, 9,
                                      bHell ? 247 : 255, 3);
}

int CXZeigFarbTab::Zeichne(CXSfmlWindow* pFenster, CXZeichnen* pZeichnen)
{
    // Without a window there is nothing to size and 0 comes back; without a display list only the
    // radius is returned.
    if (!pFenster)
        return 0;
    const int W = pFenster->pkGroesse.lX;
    const int H = pFenster->pkGroesse.lY;
    const int r = Radius(W, H);
    if (!pZeichnen)
        return r;

    const CXPunkt c(static_cast<double>(W / 2), static_cast<double>(H / 2));
    const CXString sLeer;
    ZeichneFarbFeld(pZeichnen, c, r, 10, 0, sLeer);

    // Rings 1..9 of six sides each; ring 9 leaves places 3..6 of each side empty.
    int lIndex = 1;
    // Ring i starts each of its six sides 2ri from the centre at angle gdPiDreiHalbe plus k sixths
    // of a turn and walks i places 2r apart at 120 degrees further on. Rings 1..8 use indices
    // 1..216; ring 9 keeps places 0, 1, 2, 7 and 8 of each side, 30 in all, giving 217..246.
    for (int i = 1; i <= 9; ++i)
    {
        const double R = 2.0 * r * i;
        for (int k = 0; k < 6; ++k)
        {
            const double a = gdPiDreiHalbe + k * gdPi / 3.0;
            CXPunkt p = Bewegt(c, a, R);
            for (int j = 0; j < i; ++j)
            {
                if (j > 0)
                    p.BewegePolar(a + 2.0 * gdPi / 3.0, 2.0 * r);
                if (i == 9 && j >= 3 && j <= 6)
                    continue;
                ZeichneFarbFeld(pZeichnen, p, r, 10, lIndex++, sLeer);
            }
        }
    }

    // The greys 247..255 as a wedge to the right.
    const CXPunkt c2 = Bewegt(c, 0.0, 16.0 * r);
    // Rows of 2, 3 and 4 fields, 9 in all, start 2r(n-1) from the wedge point at -30 degrees and
    // each further field steps 2r at angle gdPiHalbe.
    for (int n = 2; n <= 4; ++n)
    {
        CXPunkt p = Bewegt(c2, -gdPi / 6.0, 2.0 * r * (n - 1));
        for (int m = 0; m < n; ++m)
        {
            if (m > 0)
                p.BewegePolar(gdPiHalbe, 2.0 * r);
            ZeichneFarbFeld(pZeichnen, p, r, 10, lIndex++, sLeer);
        }
    }

    // Both legends cycle on a period of 25 frames.
    ZeichneSchalenLegende(pFenster, pZeichnen, W, H, r, 25);
    ZeichneMischLegende(pFenster, pZeichnen, W, H, r, 25);
    return r;
}

void CXZeigFarbTab::ZeichneSchalenLegende(CXSfmlWindow* pFenster, CXZeichnen* pZeichnen, int lBreite, int lHoehe, int r,
                                          int lPeriode)
{
    (void)lBreite;
    CXFarbTab* pTab = pFenster->pFarbTab;
    // Without a colour table no legend field is drawn.
    if (!pTab)
        return;
    // Ten rows s apart, starting at lHoehe/2 - 4.5s, keep the column of ramps 9, 8..4 and 3..0
    // vertically centred at x = s; the A, P and G fields sit 1.15s to the right, P half a row
    // above the row of ramp 4.
    const double s = 2.5 * r;
    CXPunkt q(s, lHoehe / 2 - 4.5 * s);
    LegendenFeld(pFenster, pZeichnen, pTab->pSchale9, q, r, lPeriode, "9", 255);
    LegendenFeld(pFenster, pZeichnen, pTab->pAsteroiden, Versetzt(q, 1.15 * s, 0.0), r, lPeriode, "A", 255);
    CXFarbTabSchale* const aMitte[] = {pTab->pSchale8, pTab->pSchale7, pTab->pSchale6, pTab->pSchale5, pTab->pSchale4};
    const char* const aMitteMarken[] = {"8", "7", "6", "5", "4"};
    for (int i = 0; i < 5; ++i)
    {
        q.AddiereXY(0.0, s);
        LegendenFeld(pFenster, pZeichnen, aMitte[i], q, r, lPeriode, aMitteMarken[i], 255);
    }
    LegendenFeld(pFenster, pZeichnen, pTab->pPlaneten, Versetzt(q, 1.15 * s, -0.5 * s), r, lPeriode, "P", 255);
    CXFarbTabSchale* const aUnten[] = {pTab->pSchale3, pTab->pSchale2, pTab->pSchale1, pTab->pSchale0};
    const char* const aUntenMarken[] = {"3", "2", "1", "0"};
    for (int i = 0; i < 4; ++i)
    {
        q.AddiereXY(0.0, s);
        // Ramp 0 is outlined in 217, every other legend field in 255.
        LegendenFeld(pFenster, pZeichnen, aUnten[i], q, r, lPeriode, aUntenMarken[i], i == 3 ? 217 : 255);
    }
    LegendenFeld(pFenster, pZeichnen, pTab->pGravitatoren, Versetzt(q, 1.15 * s, 0.0), r, lPeriode, "G", 255);
}

void CXZeigFarbTab::ZeichneMischLegende(CXSfmlWindow* pFenster, CXZeichnen* pZeichnen, int lBreite, int lHoehe, int r,
                                        int lPeriode)
{
    CXFarbTab* pTab = pFenster->pFarbTab;
    if (!pTab)
        return;
    const double s = 2.5 * r;
    // A row of up to six ramps with its start point and horizontal step; a negative dx lays the
    // row out right to left from the right edge.
    struct Reihe
    {
        CXFarbTabSchale* apSchalen[6];
        int lAnzahl;
        double x, y, dx;
    };
    const Reihe reihen[] = {
        {{pTab->p0RotCyan, pTab->p0GelbBlau, pTab->p0GrunMagenta, pTab->p0CyanRot, pTab->p0BlauGelb,
          pTab->p0MagentaGrun},
         6,
         s,
         s,
         s},
        {{pTab->p0RotGelb, pTab->p0GelbGrun, pTab->p0GrunCyan, pTab->p0CyanBlau, pTab->p0BlauMagenta,
          pTab->p0MagentaRot},
         6,
         lBreite - s,
         s,
         -s},
        {{pTab->p0Rot, pTab->p0Gelb, pTab->p0Grun, pTab->p0Cyan, pTab->p0Blau, pTab->p0Magenta}, 6, s, lHoehe - s, s},
        {{pTab->p0Weiss}, 1, lBreite - s, lHoehe - s, 0.0},
    };
    // Empty marks give labels with the index alone.
    for (const Reihe& reihe : reihen)
        for (int i = 0; i < reihe.lAnzahl; ++i)
            LegendenFeld(pFenster, pZeichnen, reihe.apSchalen[i], CXPunkt(reihe.x + i * reihe.dx, reihe.y), r, lPeriode,
                         "", 255);
}
