// Jump displays of the player's ship: the target data with the entry and
// exit points, the current jump under the ship with the reference-point
// marker, and the remaining hyperspace time.

#include "navigation/CXSprung.h"

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <tuple>

namespace
{
// Drawing level of the jump target and status displays; the marker uses klEbeneMarke and
// klLayerMarke instead.
constexpr int klEbene = 200;
constexpr int klLayer = 109;
constexpr int klPrio = 127;
constexpr int klEbeneMarke = 500;
constexpr int klLayerMarke = 2200;
// Background argument for every text this file draws.
constexpr unsigned char kcKeinHintergrund = 3;
constexpr double kdGrad = 57.29577951308232;

// A value shown as an unsigned number: negative and undefined values show
// 0, values beyond the int range the largest int.
int Vorzeichenlos(const double& x)
{
    // Written as a negated comparison so that NaN, which fails every comparison, also lands on 0.
    if (!(x > 0.0))
        return 0;
    // In-range values are truncated toward zero, so 3.7 shows as 3.
    return x >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(x);
}

// Returns a moved copy of p, w being the direction and d the distance; p itself stays where it is.
CXPunkt Bewegt(const CXPunkt& p, const double& w, const double& d)
{
    CXPunkt q(p.dX, p.dY);
    q.BewegePolar(w, d);
    return q;
}

// Builds a CXString in one expression from a printf-style format and any number of values.
CXString Formatiert(const char* fmt, auto... werte)
{
    CXString s;
    s.Format(fmt, werte...);
    return s;
}

// Null at any link of the chain (ship, services, drawing list) yields null, and every draw method
// returns early on that.
CXZeichnen* Zeichnen(const CXAreaMbl* s)
{
    CXAreaDienste* d = s != nullptr ? s->GibDienste() : nullptr;
    return d != nullptr ? d->GibZeichnen() : nullptr;
}

// The ship's area speed constant when it has an area, else the class-wide default; the texts
// divide a hyperspace speed by it to show a multiple.
double Licht(const CXAreaMbl* s) { return s->pArea != nullptr ? s->pArea->dC : CXYphorinArea::kdC; }
} // namespace

// Queues the jump target's entry, second entry and exit circles, the lines joining them, a text of
// the target values, and two arcs toward the reference gravitator.
void CXSprung::ZeichneSprungDaten()
{
    CXZeichnen* pZ = Zeichnen(pMbl);
    // Draws only while the jump is armed (bScharf exactly 1) and a positive target value exists;
    // NaN also fails the test.
    if (pZ == nullptr || pMbl->pArea == nullptr || bScharf != 1 || !(dZielWert > 0.0))
        return;
    const CXYphorinArea* pArea = pMbl->pArea;
    const bool bModus = pZ->IstPixelModus();
    // Circle radius is the jump base scaled to the screen, at least 15; for example a base of 40
    // at scale 0.1 gives 4, raised to 15.
    const double r = std::max(GanzTeil(dBasis * pArea->GibMassstab()), 15);
    const CXPunkt E = pArea->FeldZuBildschirmPunkt(pkEintritt);
    const CXPunkt E2 = pArea->FeldZuBildschirmPunkt(pkEintritt2);
    const CXPunkt X = pArea->FeldZuBildschirmPunkt(pkAustritt);
    pZ->FuegeKreisHinzuMitModus(bModus, klEbene, klLayer, klPrio, E, r, 237, 2, 127);
    // The second entry point and its line to the exit use a different line argument (3, 1) from
    // the first entry (2, 127).
    pZ->FuegeKreisHinzuMitModus(bModus, klEbene, klLayer, klPrio, E2, r, 237, 3, 1);
    pZ->FuegeKreisHinzuMitModus(bModus, klEbene, klLayer, klPrio, X, r, 237, 2, 127);
    pZ->FuegeLinieHinzu(klEbene, klLayer, klPrio, E, X, 115, 2, 127);
    pZ->FuegeLinieHinzu(klEbene, klLayer, klPrio, E2, X, 115, 3, 1);
    const CXString sText =
        Formatiert("Tangente(Grv)= %0.6f°\nFeldstärke(Grv)= %0.3f\nFluchtVg= %0.1f\nWeite= %0.0f\nHypZeit= %d\nHypVg= "
                   "%d(%dfacheSysVg)\nHypEn= %d",
                   dZielTangente * kdGrad, dZielFeld, dZielVg, dZielWeite, lZielHypZeit, GanzTeil(dZielHypVg),
                   GanzTeil(dZielHypVg / Licht(pMbl)), Vorzeichenlos(dZielHypEn));
    // The text block sits 300 to the right of the entry point, at the same height.
    pZ->FuegeTextHinzuMitModus(bModus, klEbene, klLayer, klPrio, sText, "MM", CXPunkt(E.dX + 300.0, E.dY), 13, 237,
                               kcKeinHintergrund);

    // Without a reference body only the arcs are left out; everything above is already queued.
    const CXMobile* pGrv = FindeReferenz();
    if (pGrv == nullptr)
        return;
    const CXPunkt G = pGrv->BildOrt();
    const double phi = E.RichtungZu(G);
    const double d = E.Abstand(G);
    // Two arcs through the entry point, one inside and one outside the
    // straight line to the gravitator.
    for (const auto& [dFaktorBogen, dDrehung, cStil] :
         {std::tuple{0.9, gdPi / 16.0, 1}, std::tuple{1.1, -gdPi / 16.0, 2}})
    {
        // Centre C lies at factor times d from E, so the arc of that same radius passes through E;
        // with d = 100 the inner arc has centre 90 away, turned by pi/16.
        const CXPunkt C = Bewegt(E, phi + dDrehung, dFaktorBogen * d);
        const double a = C.RichtungZu(E);
        // Each arc starts at E, in the direction from C to E, and sweeps 3pi/8 from there.
        pZ->FuegeBogenHinzu(klEbene, klLayer, klPrio, C, dFaktorBogen * d, a, a + 3.0 * gdPi / 8.0, 237, 3,
                            static_cast<unsigned char>(cStil));
    }
}

// Queues the jump status text under the ship while armed, and the reference-point marker on every
// call.
void CXSprung::ZeichneSprungStatus()
{
    CXZeichnen* pZ = Zeichnen(pMbl);
    if (pZ == nullptr || pMbl->pArea == nullptr)
        return;
    const bool bModus = pZ->IstPixelModus();
    const double zoom = pMbl->pArea->GibMassstab();
    const CXPunkt S = pMbl->BildOrt();
    if (bScharf == 1)
    {
        // Text anchor: below the ship by its on-screen radius plus 14.
        const CXPunkt P(S.dX, S.dY + pMbl->Radius() * zoom + 14.0);
        unsigned char cFarbe = 237;
        CXString sText;
        // A jump counts as possible only with a positive tangent and a reach above 2.5 base
        // lengths; with base 100 the reach must pass 250.
        if (dTangente > 0.0 && dWeite > 2.5 * dBasis)
        {
            // The colour changes once the reach passes 90 % of the target reach, e.g. 950 against
            // a target of 1000.
            if (dWeite > 0.9 * dZielWeite)
                cFarbe = 232;
            sText = Formatiert("Tangente(Grv)= %0.6f°\nFeldstärke(Grv)= %0.3f\nFluchtVg= %0.1f\nWeite= "
                               "%0.0f(%0.0f)\nHypZeit= %d\nHypVg= %d(%dfacheSysVg)\nGSS(En)= %d(%d)",
                               dTangente * kdGrad, dFeldMittel, dFluchtVg, dWeite, dWeiteMax, lHypZeit,
                               Vorzeichenlos(dHypVg), GanzTeil(dHypVg / Licht(pMbl)), Vorzeichenlos(dEnergie),
                               Vorzeichenlos(dHypEn));
        }
        else
        {
            // A coil of no capacity reads 0 %.
            const double dProzent = dKapazitaet > 0.0 ? dEnergie / dKapazitaet * 100.0 : 0.0;
            // The field strength is shown with its sign flipped when the field difference is
            // negative.
            sText = Formatiert("Kein Sprung möglich!\nGravFeldStärke= %0.6f\nGSS(En)= %d(%d%%)",
                               dFeldDiff < 0.0 ? -dFeldMittel : dFeldMittel, Vorzeichenlos(dEnergie),
                               Vorzeichenlos(dProzent));
        }
        pZ->FuegeTextHinzuMitModus(bModus, klEbene, klLayer, klPrio, sText, "MO", P, 9, cFarbe, kcKeinHintergrund);
    }

    // The reference-point marker, armed or not.
    const int lPrio = static_cast<int>(std::min<std::uint32_t>(pMbl->Id(), INT_MAX));
    const double s = pMbl->Radius() * zoom;
    const double h = pMbl->Richtung();
    // A lies behind the ship and B ahead of it, each one on-screen radius from its centre.
    CXPunkt A = Bewegt(S, h + gdPi, s);
    CXPunkt B = Bewegt(S, h, s);
    pZ->FuegeKreisHinzuMitModus(bModus, klEbeneMarke, klLayerMarke, lPrio, A, GanzTeil(s * 0.33), 37, 37, 127);
    pZ->FuegeKreisHinzuMitModus(bModus, klEbeneMarke, klLayerMarke, lPrio, B, GanzTeil(s * 0.22), 39, 39, 127);
    pZ->FuegeLinieHinzu(klEbeneMarke, klLayerMarke, lPrio, A, B, 217, 2, 127);
    // The two side lines are the centre line shifted 0.05 s to one side, then from there 0.1 s
    // back, ending 0.05 s on the other side.
    A = Bewegt(A, h + gdPiHalbe, 0.05 * s);
    B = Bewegt(B, h + gdPiHalbe, 0.05 * s);
    pZ->FuegeLinieHinzu(klEbeneMarke, klLayerMarke, lPrio, A, B, 169, 2, 127);
    A = Bewegt(A, h - gdPiHalbe, 0.1 * s);
    B = Bewegt(B, h - gdPiHalbe, 0.1 * s);
    pZ->FuegeLinieHinzu(klEbeneMarke, klLayerMarke, lPrio, A, B, 169, 2, 127);
}

// While armed, queues the remaining entry wait, lEinflugWarten, as text at the middle of the
// screen view.
void CXSprung::ZeichneHyperRaumZeit()
{
    CXZeichnen* pZ = Zeichnen(pMbl);
    if (pZ == nullptr || pMbl->pArea == nullptr || bScharf != 1)
        return;
    // The middle of the view on screen: half its size in pixels, whatever the
    // zoom (half the visible size in world units would drift off-centre).
    const CXPunkt M(0.5 * pMbl->pArea->pkBildGroesse.dX, 0.5 * pMbl->pArea->pkBildGroesse.dY);
    pZ->FuegeTextHinzuMitModus(pZ->IstPixelModus(), klEbene, klLayer, klPrio,
                               Formatiert("Hyper-Raum-Zeit= %d", pMbl->lEinflugWarten), "MM", M, 13, 237,
                               kcKeinHintergrund);
}
