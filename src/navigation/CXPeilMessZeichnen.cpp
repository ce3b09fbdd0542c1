// Drawing of a bearing: the panel with its line, rings, tick marks, compass
// and text, the landing approach sketch, the travel computer and the framing
// of the view. Every primitive goes to level 300, sub-layer 20001, unless
// said otherwise.

#include "foundation/CXInfo.h"
#include "foundation/CXPkt.h"
#include "foundation/Geometrie.h"
#include "graphics/CXSfmlWindow.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMess.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXUbsFenster.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ui/CXFenster.h"
#include "ui/CXWerteFeld.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <string_view>

namespace
{

// Level and sub-layer used by every Maler primitive; the travel computer's filled triangles use
// their own.
constexpr int klEbene = 300;
constexpr int klLayer = 20001;
// Angle offset in radians, added beside the ground and return directions in the landing sketch.
constexpr double kdPhi = 0.26232298657474773;
// Radians-to-degrees factor for the degree texts in the value window.
constexpr double kdGrad = 57.29577951308232;

// Returns a copy of p moved by weg along winkel; p itself is left as it is.
CXPunkt Bewegt(const CXPunkt& p, double winkel, double weg)
{
    CXPunkt q(p);
    q.BewegePolar(winkel, weg);
    return q;
}

// Null when the field or its services are missing; every drawing method returns early on null.
CXZeichnen* Zeichnen(const CXYphorinArea* pFeld)
{
    CXAreaDienste* d = pFeld != nullptr ? pFeld->GibDienste() : nullptr;
    return d != nullptr ? d->GibZeichnen() : nullptr;
}

// Shortcuts for the bearing's primitives.
struct Maler
{
    CXZeichnen* z;
    // Only the circle calls take this flag; each method reads it once from IstPixelModus.
    bool pixel;

    void Linie(const CXPunkt& a, const CXPunkt& b, unsigned char f1, unsigned char f2, unsigned char stil) const
    {
        z->FuegeLinieHinzu(klEbene, klLayer, 0, a, b, f1, f2, stil);
    }
    void Doppel(const CXPunkt& a, const CXPunkt& b, int breite, unsigned char f1, unsigned char f2,
                unsigned char stil) const
    {
        z->FuegeDoppelLinieHinzu(klEbene, klLayer, 0, a, b, breite, f1, f2, stil);
    }
    void Kreis(const CXPunkt& m, int r, unsigned char f1, unsigned char f2, unsigned char stil) const
    {
        z->FuegeKreisHinzuMitModus(pixel, klEbene, klLayer, 0, m, r, f1, f2, stil);
    }
    void Pixel(const CXPunkt& p, int groesse, unsigned char f) const
    {
        z->FuegePixelHinzu(klEbene, klLayer, 0, groesse, p, f);
    }
    void Text(const CXString& t, const char* ausrichtung, const CXPunkt& p, unsigned char f) const
    {
        z->FuegeTextHinzu(klEbene, klLayer, 0, t, CXString(ausrichtung), p, 9, f, 3);
    }
};

// One window of labelled values per bearing, stacked down the right edge and
// joined to the bearing's line by connectors when several are shown.
void ZeichnePeilFenster(const CXPeilMess& p, const CXMobGeo& von, const CXMobGeo& nach, CXZeichnen& z, CXPunkt& pkTafel,
                        const int& lNummer, const bool& bMehrere, unsigned char c1, const CXPunkt& sA,
                        const CXPunkt& sB, const CXPunkt& sM)
{
    // pkTafel is shared by reference across one pass of panels. A negative x marks the first
    // window: it goes to the top right, 240 wide plus a 3 px margin; each later one sits 285 below
    // the previous. Example: a 1280-wide window gives (1037, 3), then (1037, 288).
    const double Wx = z.pFenster != nullptr ? z.pFenster->lBreite : 0.0;
    if (pkTafel.dX < 0.0)
        pkTafel = CXPunkt(Wx - 240.0 - 3.0, 3.0);
    else
        pkTafel.dY += 282.0 + 3.0;
    CXString titel;
    titel.Format("%s(%d)", "Peilung", lNummer);
    const double Wy = z.pFenster != nullptr ? z.pFenster->lHoehe : 0.0;
    const CXPunkt W(Wx, Wy);
    CXAreaDienste* welt = von.GibDienste();
    // The world's command table: the window and its rows react to the
    // in-game pointer like every other panel.
    CXBedienung* tafel = welt != nullptr ? welt->GibBefehlsTafel() : nullptr;
    const CXFenster fenster(W, welt, 9, 1, 1, pkTafel, titel, 240.0, 282.0, tafel, 0, 0.0, 0, 0, 0);
    CXPunkt zeile = fenster.GibInhaltsEcke();
    // Row height, three margins plus the character height; rows and connector lanes both step by
    // it.
    const double schritt = 3.0 * fenster.GibRand() + fenster.lZeichenHoehe;
    const double breite = 240.0 - 2.0 * fenster.GibRand();
    // Colour 0: the field's own text colour.
    const unsigned char direkt = p.bDirektAnflug == 1 ? 222 : 0;
    // printf-style formatting into a CXString for the value column.
    auto f = [](const char* fmt, auto... werte)
    {
        CXString t;
        t.Format(fmt, werte...);
        return t;
    };
    // The reverse of the shear direction, shown in brackets behind it; e.g. 0.5 rad becomes 0.5 +
    // π before normalising.
    const double rueck = NormiereWinkel(p.dRelRichtung + gdPi);
    // Rows in display order. FlugZ shows lFlugZeit / 25 by integer division and the raw count,
    // e.g. 260 gives "10s(260)"; FluchtVg is √2 times the circular speed; UmlaufVg and LaufZeit
    // show "-" on a direct approach.
    const struct
    {
        const char* name;
        CXString wert;
        // Colour for the value; 0 means no recolouring call for that row.
        unsigned char farbe;
    } zeilen[] = {
        {"Von:", von.sName, 255},
        {"Nach:", nach.sName, 255},
        {"BewggRi:", f("%0.1f°", p.dKursVonGrad), 0},
        {"Distanz:", f("%0.1f", p.dDistanz), 0},
        {" Richtung:", f("%0.2f°", p.dRichtung * kdGrad), direkt},
        {" NahVg:", f("%0.3f", p.dNahVg), 0},
        {" FlugZ:", f("%ds(%0d)", p.lFlugZeit / 25, p.lFlugZeit), 0},
        {" GravA:", f("%0.6f", p.dGravA), 0},
        {"ScherRi:", f("%0.2f°(%0.2f°)", p.dRelRichtung * kdGrad, rueck * kdGrad), direkt},
        {" ScherVg:", f("%0.3f", p.dRelVg), direkt},
        {"BahnTyp:", p.sBahnTyp, c1},
        {" UmlaufVg:", p.bDirektAnflug == 1 ? CXString("-") : f("%0.1f", p.dKreisVg), 0},
        {" LaufZeit:", p.bDirektAnflug == 1 ? CXString("-") : f("%0d", p.lUmlaufZeit), 0},
        {" FluchtVg(Von):", f("%0.3f", gdWurzel2 * p.dKreisVg), 0},
    };
    // Each row gets a CXWerteFeld at the current row corner, and zeile moves down one step per
    // row.
    for (const auto& r : zeilen)
    {
        CXWerteFeld feld(W, welt, 9, 0, CXString(r.name), r.wert, zeile, breite, 0.0, tafel, 1);
        // name is a const char*, so the comparison goes by content through string_view.
        if (r.name == std::string_view("BahnTyp:"))
        {
            // The orbit type: background, then the text in its colour, then
            // both.
            feld.ZeichneHintergrund();
            feld.lTextFarbe = r.farbe;
            feld.Zeichne();
            feld.ZeichneMitHintergrund();
        }
        else if (r.farbe != 0)
            feld.SetzeFarbeUndZeichne(r.farbe);
        zeile.dY += schritt;
    }
    // Connectors are drawn only when several windows are stacked.
    if (!bMehrere)
        return;
    const CXPunkt inhalt = fenster.GibInhaltsEcke();
    // Each window's connector runs down its own lane, lNummer steps left of the content corner;
    // e.g. window 2 with a 20 px step runs 40 px left. K2 lies 100 px further along that lane.
    const CXPunkt K1(inhalt.dX - lNummer * schritt, inhalt.dY + schritt);
    const CXPunkt K2 = Bewegt(K1, gdPiHalbe, 100.0);
    // Two anchor candidates, two row steps to either side of the bearing's screen middle, at right
    // angles to its direction.
    const CXPunkt Eplus = Bewegt(sM, p.dRichtung + gdPiHalbe, 2.0 * schritt);
    const CXPunkt Eminus = Bewegt(sM, p.dRichtung - gdPiHalbe, 2.0 * schritt);
    // A point far past the target on the bearing's line, so the segment from sA to it covers that
    // line beyond the target for the crossing test.
    const CXPunkt weit = Bewegt(sB, p.dRichtung, 1000.0 * Wx);
    // The connector leaves on the side whose horizontal does not cut the
    // bearing line.
    const CXPunkt& anker = SchneidenSichStrecken(Eplus, CXPunkt(Eplus.dX + Wx, Eplus.dY), 1, sA, weit) ? Eminus : Eplus;
    int lage = 0;
    CXPunkt X;
    const CXPunkt ankerRechts(anker.dX + 1.0, anker.dY);
    SchnittGeradeGerade(K1, K2, anker, ankerRechts, &lage, &X);
    // Vertical K1-K2 and the horizontal through the anchor always cross.
    const unsigned char k = static_cast<unsigned char>(std::max(100, (240 - 4 * lNummer) & 0xFF));
    const CXPunkt start(inhalt.dX, inhalt.dY + schritt);
    // The connector runs from the window's first row edge to its lane, along the lane to the
    // anchor's height, across to the anchor and into the bearing's middle, as four segments.
    const CXPunkt* kette[] = {&start, &K1, &X, &anker, &sM};
    for (int i = 0; i + 1 < 5; ++i)
        z.FuegeLinieHinzu(klEbene, klLayer, 0, *kette[i], *kette[i + 1], k, k, 2);
}

} // namespace

// Draws one bearing from the values of its last computation: the line between the bodies, then
// either the landing sketch or the ring, ticks, speed glyph, travel computer and text or value
// window, and last the one-time framing. lRingNummer widens the origin ring for bearings that
// share an origin.
void CXPeilMess::ZeichneTafel(CXYphorinAreaObj* pObjekte, CXPunkt& pkTafel, const int& lTafelNummer,
                              const int& lRingNummer, const bool& bMehrere)
{
    if (pObjekte == nullptr)
        return;
    CXYphorinArea* pFeld = pObjekte->pBesitzer;
    CXZeichnen* z = Zeichnen(pFeld);
    if (z == nullptr)
        return;
    // Both bodies must still be in the store; otherwise nothing is drawn and bGezeichnet keeps its
    // value.
    const CXMobGeo* pVon = pObjekte->FindeZielNachId(static_cast<std::uint32_t>(lIdVon));
    const CXMobGeo* pNach = pObjekte->FindeZielNachId(static_cast<std::uint32_t>(lIdNach));
    if (pVon == nullptr || pNach == nullptr)
        return;
    const Maler m{z, z->IstPixelModus()};
    bGezeichnet = 1;
    const double s = pFeld->GibMassstab();
    const CXPunkt sA = pFeld->FeldZuBildschirmPunkt(pkVon);
    const CXPunkt sB = pFeld->FeldZuBildschirmPunkt(pkNach);
    // A direct approach draws a double line in its own colour; otherwise a single line with
    // pattern 3, which p0 also carries into the speed circles.
    const unsigned char c0 = bDirektAnflug == 1 ? 97 : 1;
    const unsigned char p0 = bDirektAnflug == 1 ? 0 : 3;
    if (bDirektAnflug == 1)
        m.Doppel(sA, sB, 2, 97, 2, 0);
    else
        m.Linie(sA, sB, 1, 2, 3);

    // The landing sketch replaces the panel drawing, but the framing below still runs.
    if (bLandeAnflug == 1)
        ZeichneLandeAnflug(pObjekte);
    else
    {
        // Origin ring radius in pixels, 2 px wider per ring so rings of bearings from one origin
        // stay apart; e.g. radius 10, scale 0.5 and ring 2 give 5 + 4 = 9.
        const int R0 = GanzTeil(pVon->Radius() * s) + 2 * lRingNummer;
        // Glyph lengths in pixels taken from speeds, never below 60 px even at low speed.
        const double vR = std::max(gdWurzel2 * dKreisVg, 60.0);
        const double vN = std::max(dNahVg, 60.0);
        // Bodies closer than 120 field units get pattern 1 for the travel link and the speed
        // circles.
        const unsigned char pN = pkVon.Abstand(pkNach) < 120.0 ? 1 : p0;
        // The travel computer draws first; the link from the target's drawn place to the travel
        // goal appears only when it drew.
        if (bReiseRechner == 1 && ZeichneReiseRechner(pObjekte))
            // From where the target was drawn this frame.
            m.Linie(pNach->BildOrt(), pFeld->FeldZuBildschirmPunkt(pkReiseZiel), 1, 1, pN);
        const CXPunkt sM = pFeld->FeldZuBildschirmPunkt(pkMitte);
        // Text anchor 18 px in from the view's top right corner.
        const CXPunkt T(pFeld->pkBildOrg.dX + pFeld->pkBildGroesse.dX - 18.0, pFeld->pkBildOrg.dY + 18.0);
        const bool schiff = pVon->lArt == CXMobGeo::klArtMbl;
        const double d = dRichtung;
        if (schiff)
            m.Kreis(sA, R0, c0, 2, 127);
        // Marks the landing radius on the line, measured from the target toward the origin, while
        // the origin is still outside it.
        if (dLandeRadius > 0.0 && dDistanz > dLandeRadius)
            m.Kreis(Bewegt(sB, d + gdPi, dLandeRadius * s), 5, c0, 2, 127);
        // Ticks every 50 field units from the origin, only with at least two strokes and more than
        // 16 px between ticks; odd ticks have half-length 4 px, even ones 8. Example: lStriche 4
        // draws 3 ticks at 50, 100 and 150 units with half-lengths 4, 8, 4.
        if (lStriche > 1 && 50.0 * s > 16.0)
        {
            CXPunkt p(sA);
            for (int i = 1; i <= lStriche - 1; ++i)
            {
                p.BewegePolar(d, 50.0 * s);
                const double h = i % 2 == 1 ? 4.0 : 8.0;
                m.Linie(Bewegt(p, d + gdPiHalbe, h), Bewegt(p, d - gdPiHalbe, h), c0, 2, 0);
            }
        }
        // Colours by orbit type; types 3 to 6 share one set, and any other type keeps 177, with c4
        // switching on a direct approach.
        unsigned char c1 = 177, c2 = 177, c3 = 177, c4 = bDirektAnflug == 1 ? 222 : 177;
        switch (lBahnTyp)
        {
        case 1: c1 = 255, c2 = 222, c3 = 253, c4 = 222; break;
        case 2: c1 = 237, c2 = 222, c3 = 251, c4 = 222; break;
        case 3:
        case 4:
        case 5:
        case 6: c1 = 209, c2 = 173, c3 = 249, c4 = bDirektAnflug == 1 ? 222 : 173; break;
        default: break;
        }
        // Speed glyph at the bearing's middle, ship origins only: an arrow of length vN along the
        // shear direction, a bar of 2·vR through the middle along it, a cross bar at right angles
        // to the bearing, and circles of vN, vR, 0.9·vR and 1.1·vR.
        if (schiff)
        {
            const double r = dRelRichtung;
            m.Pixel(sM, 10, c2);
            const CXPunkt q = Bewegt(sM, r, vN);
            m.Linie(sM, q, c2, 2, 0);
            m.Linie(q, Bewegt(q, r + 2.748893571891069, 8.0), c2, 2, 0);
            const CXPunkt ende = Bewegt(sM, r + gdPi, vR);
            m.Linie(Bewegt(sM, r, vR), ende, c4, 2, pN);
            m.Pixel(ende, 11, c4);
            m.Kreis(sM, GanzTeil(vN), c2, 2, pN);
            const CXPunkt a = Bewegt(sM, d - gdPiHalbe, vR);
            const CXPunkt f = Bewegt(sM, d + gdPiHalbe, vR);
            m.Linie(Bewegt(a, d + 7.461282552275758, 8.0), a, c0, 2, 0);
            m.Linie(a, f, c0, 2, 0);
            m.Linie(f, Bewegt(f, d + 4.319689898685965, 8.0), c0, 2, 0);
            m.Linie(a, Bewegt(a, d + gdPi, 16.0), c2, 2, 0);
            m.Linie(f, Bewegt(f, d, 16.0), c2, 2, 0);
            m.Kreis(sM, GanzTeil(vR), c0, 2, pN);
            m.Kreis(sM, GanzTeil(vR), c2, 2, pN);
            m.Kreis(sM, GanzTeil(0.9 * vR), c3, 2, 0);
            m.Kreis(sM, GanzTeil(1.1 * vR), c3, 2, 0);
        }
        // A single bearing with a peil text shows only that text at the top right; otherwise the
        // value window appears when the list has details on and a marks display is on.
        if (sPeilText.GetLength() > 0 && !bMehrere)
            m.Text(sPeilText, "RO", T, c1);
        else
        {
            // pPeilMessung is used only when it is a CXPeilMessung.
            const CXPeilMessung* pListe = dynamic_cast<const CXPeilMessung*>(pObjekte->pPeilMessung);
            const CXMarks* v = pObjekte->GibMarks();
            if (pListe != nullptr && pListe->bPeilDetails != 0 && v != nullptr &&
                (v->bAnzeige1 != 0 || v->bAnzeige2 != 0))
                ZeichnePeilFenster(*this, *pVon, *pNach, *z, pkTafel, lTafelNummer, bMehrere, c1, sA, sB, sM);
        }
    }
    // Frames the view once per bearing, on its first draw that got this far.
    if (bBereichGezeigt == 0)
    {
        ZeigePeilBereich(pFeld);
        bBereichGezeigt = 1;
    }
}

// Zooms onto the bearing: the box around both ends, and with the travel computer its start and
// goal, is widened by 25 % plus 480 and centred. Example: an 800×400 box gives 1480×980; in a
// 1200×900 view the fitting scale is min(900/980, 1200/1480) ≈ 0.81.
void CXPeilMess::ZeigePeilBereich(CXYphorinArea* pFeld)
{
    if (pFeld == nullptr)
        return;
    double x0 = std::min(pkVon.dX, pkNach.dX), x1 = std::max(pkVon.dX, pkNach.dX);
    double y0 = std::min(pkVon.dY, pkNach.dY), y1 = std::max(pkVon.dY, pkNach.dY);
    if (bReiseRechner == 1)
        for (const CXPunkt* p : {&pkReiseStart, &pkReiseZiel})
        {
            x0 = std::min(x0, p->dX), x1 = std::max(x1, p->dX);
            y0 = std::min(y0, p->dY), y1 = std::max(y1, p->dY);
        }
    double w = (x1 - x0) * 1.25 + 480.0;
    double h = (y1 - y0) * 1.25 + 480.0;
    const double s = std::min(pFeld->pkBildGroesse.dY / h, pFeld->pkBildGroesse.dX / w);
    // Only zooms in: when the fitting scale is not larger than the current one, or is not a
    // number, the view stays.
    if (!(s > pFeld->GibMassstab()))
        return;
    // A shown overview window covers part of the view: leave room for it.
    if (const CXUbsFenster* u = pFeld->pUebersicht; u != nullptr && u->bGezeigt == 1)
    {
        // Adds 2.5 times the overview's size, turned into field units at the fitting scale.
        w += u->pkBildGroesse.dX * 2.5 / s;
        h += u->pkBildGroesse.dY * 2.5 / s;
    }
    pFeld->ZeigeBereich(w, h, (x0 + x1) / 2.0, (y0 + y1) / 2.0);
}

// Draws the landing sketch around the landing point: ground direction arrow, wedges and circles
// around its length, the origin's course arrow coloured by speed match, the return fan, the
// distance circle, the thrust radius and the landing text below. Needs service function 3 free, a
// nonzero ground speed and the landing point near in view.
void CXPeilMess::ZeichneLandeAnflug(CXYphorinAreaObj* pObjekte)
{
    CXYphorinArea* pFeld = pObjekte != nullptr ? pObjekte->pBesitzer : nullptr;
    CXZeichnen* z = Zeichnen(pFeld);
    const CXAreaDienste* d = pFeld != nullptr ? pFeld->GibDienste() : nullptr;
    if (z == nullptr || d == nullptr || !d->IstFunktionFrei(3) || dBodenVg == 0.0 ||
        !pFeld->IstNaheAnsicht(pkLandeZiel))
        return;
    const Maler m{z, z->IstPixelModus()};
    const CXMobGeo* pVon = pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lIdVon));
    const CXMobGeo* pNach = pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lIdNach));
    if (pNach == nullptr)
        pNach = pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lIdNach));
    // An origin id that no longer names a ship counts with radius 0.
    const double a = pNach != nullptr ? (pVon != nullptr ? pVon->Radius() : 0.0) + pNach->Radius() : 100.0;
    const double s = pFeld->GibMassstab();
    const double g = dBodenRichtung, h = dKursVon, b = dRueckRichtung;
    const double v = std::fabs(dBodenVg);
    // t is the time to cover a at ground speed, so v·t equals a and L is a·s; e is a 7.5 %
    // tolerance. Example: a 40, v 2 give t 20, e 0.15, L 40·s, Ro 43·s, Ri 37·s; at or below
    // 0.00015 the same sizes come from a directly.
    const double t = v > 0.00015 ? a / v : 0.0;
    const double e = v > 0.00015 ? 0.075 * v : 0.075 * a;
    const double L = t > 0.0 ? v * t * s : a * s;
    const double Ro = t > 0.0 ? (v + e) * t * s : (a + e) * s;
    const double Ri = t > 0.0 ? (v - e) * t * s : (a - e) * s;
    const CXPunkt c = pFeld->FeldZuBildschirmPunkt(pkLandeZiel);
    m.Pixel(c, 11, 253);
    const CXPunkt p1 = Bewegt(c, g, L);
    m.Linie(c, p1, 253, 2, 3);
    m.Linie(p1, Bewegt(p1, g + 7.0 * gdPi / 8.0, 8.0 * s), 253, 2, 0);
    m.Linie(p1, Bewegt(p1, g - 7.0 * gdPi / 8.0, 8.0 * s), 253, 2, 0);
    // The sign of the ground speed picks the side the wedges open to.
    const double sigma = dBodenVg > 0.0 ? 1.0 : -1.0;
    const int w = GanzTeil(2.0 * s);
    m.Doppel(c, Bewegt(c, g + sigma * kdPhi, Ro), w, 169, 2, 3);
    m.Kreis(c, GanzTeil(Ro), 169, 2, 3);
    m.Doppel(c, Bewegt(c, g + sigma * gdPi / 4.0, Ri), w, 169, 2, 3);
    m.Kreis(c, GanzTeil(Ri), 169, 2, 3);
    m.Doppel(c, Bewegt(c, g + sigma * gdPiHalbe, 2.0 * L), w, 217, 2, 3);
    m.Kreis(c, GanzTeil(2.0 * L), 217, 2, 3);
    // 227 when the origin's speed lies within ±e of the ground speed, 242 otherwise; the course
    // arrow and return fan take this colour.
    const unsigned char k = dVgVon - e < v && v < dVgVon + e ? 227 : 242;
    const CXPunkt r1 = Bewegt(c, h, t > 0.0 ? dVgVon * t * s : a * s);
    m.Doppel(c, Bewegt(r1, h + gdPi, 2.0 * s), w, k, 2, 0);
    m.Linie(r1, Bewegt(r1, h - 7.0 * gdPi / 8.0, 12.0 * s), k, 2, 0);
    m.Linie(r1, Bewegt(r1, h + 7.0 * gdPi / 8.0, 12.0 * s), k, 2, 0);
    // The return fan starts on the return direction at the distance, but no farther out than L.
    const CXPunkt r5 = Bewegt(c, b, std::min(dDistanz * s, L));
    m.Kreis(r5, GanzTeil((Ro - Ri) / 2.0), k, 2, 3);
    m.Linie(r5, Bewegt(r5, b + kdPhi, 0.75 * L), k, 2, 3);
    m.Linie(r5, Bewegt(r5, b - kdPhi, 0.75 * L), k, 2, 3);
    m.Kreis(c, GanzTeil(L), 253, 2, 3);
    m.Kreis(c, GanzTeil(2.5 * s), 253, 2, 0);
    // The distance circle and its dot change colour once the distance exceeds the thrust radius.
    const unsigned char mf = dDistanz > dSchubRadius ? 193 : 169;
    m.Kreis(c, GanzTeil(dDistanz * s), mf, 2, 0);
    m.Pixel(Bewegt(c, b, dDistanz * s), 11, mf);
    if (dSchubRadius > 0.0)
        m.Kreis(c, GanzTeil(dSchubRadius * s), 37, 2, 3);
    CXPunkt pos(c);
    pos.dY += 32.0;
    m.Text(sLandeText, "RO", pos, 177);
}

// pVon must not be null; ZeichneReiseRechner checks it before calling. Once both reports have
// fired, nothing more is done.
void CXPeilMess::MeldeReiseEreignisse(CXYphorinArea* pFeld, const CXMobile* pVon)
{
    if (bUmkehrpunktGemeldet != 0 && bZielGemeldet != 0)
        return;
    // Only a ship under its running engine reports its trip.
    const auto* pSchiff = pVon->lArt == CXMobGeo::klArtMbl ? dynamic_cast<const CXAreaMbl*>(pVon) : nullptr;
    if (pSchiff == nullptr || pSchiff->TreibWerk() == nullptr || pSchiff->TreibWerk()->bLaeuft == 0)
        return;
    // M is the corridor's midpoint and q a quarter of its length. Example: a corridor of 1000
    // gives M at 500, q 250, and the arrival test within 625 of the target.
    CXPunkt M(pkStreckeAnfang);
    M.BewegePolar(pkStreckeAnfang.RichtungZu(pkStreckeEnde), pkStreckeAnfang.Abstand(pkStreckeEnde) / 2.0);
    const double q = M.Abstand(pkStreckeAnfang) / 2.0;
    CXAreaDienste* d = pFeld->GibDienste();
    // Pauses the world when services exist, sounds Diing1 and the optional announcement, and posts
    // the ticker line when an info exists.
    auto melde = [&](const char* sText, const char* sAnsage)
    {
        if (d != nullptr)
            d->PausiereWelt();
        pVon->SpieleKlang("Diing1", true);
        if (sAnsage != nullptr)
            pVon->SpieleKlang(sAnsage, true);
        if (CXInfo* pInfo = d != nullptr ? d->GibInfo() : nullptr)
            pInfo->Melde(sText);
    };
    if (bUmkehrpunktGemeldet == 0 && pVon->Ort().IstGleichXY(M, q))
    {
        melde("Umkehrpunkt erreicht!", nullptr);
        // These flags are the only thing that keeps each report to once.
        bUmkehrpunktGemeldet = 1;
    }
    if (bZielGemeldet == 0 && pVon->Ort().IstGleichXY(pkNach, 2.5 * q))
    {
        melde("Sie haben das Ziel erreicht!", "SieHabenDasZielErreicht");
        bZielGemeldet = 1;
    }
}

// Draws the travel computer and returns true when it drew: the route through the helper points,
// the corridor as bands of filled triangles, and the speed and acceleration texts. Returns false
// with no plan speed or a missing store, field, body or drawing; the reports run before the
// drawing check.
bool CXPeilMess::ZeichneReiseRechner(CXYphorinAreaObj* pObjekte)
{
    if (pObjekte == nullptr || !(dReiseVg > 0.0))
        return false;
    CXYphorinArea* pFeld = pObjekte->pBesitzer;
    const CXMobile* pVon = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lIdVon));
    const CXMobile* pNach = pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lIdNach));
    if (pFeld == nullptr || pVon == nullptr || pNach == nullptr)
        return false;
    MeldeReiseEreignisse(pFeld, pVon);
    CXZeichnen* z = Zeichnen(pFeld);
    if (z == nullptr)
        return false;
    const Maler m{z, z->IstPixelModus()};
    const double s = pFeld->GibMassstab();
    const double c = pFeld->dC;
    const CXPunkt S = pFeld->FeldZuBildschirmPunkt(pkReiseStart);
    const CXPunkt Z = pFeld->FeldZuBildschirmPunkt(pkReiseZiel);
    const CXPunkt H1 = pFeld->FeldZuBildschirmPunkt(pkReiseHilf1);
    const CXPunkt H2 = pFeld->FeldZuBildschirmPunkt(pkReiseHilf2);
    // Corridor half-width in pixels: origin radius or 25 times speed on screen, whichever is
    // larger, capped at 240. Example: radius 10, scale 0.5, speed 4 give max(5, 50) = 50.
    const double R = std::min(std::max(pVon->Radius() * s, 25.0 * s * dReiseVg), 240.0);

    // The helper circle is skipped when the helpers lie within 9 px of each other.
    if (!H1.IstGleichXY(H2, 9.0))
        m.Kreis(H2, GanzTeil(H1.Abstand(H2)), 41, 2, 3);
    m.Kreis(Z, GanzTeil(R), 41, 2, 0);
    m.Linie(Z, H1, 41, 2, 3);
    m.Linie(H1, H2, 41, 2, 3);
    m.Linie(H2, S, 41, 2, 3);
    for (const CXPunkt* p : {&S, &Z, &H1, &H2})
        m.Pixel(*p, 10, 41);

    const double al = pkReiseStart.RichtungZu(pkReiseZiel);
    const CXPunkt A = pFeld->FeldZuBildschirmPunkt(pkStreckeAnfang);
    const CXPunkt E = pFeld->FeldZuBildschirmPunkt(pkStreckeEnde);
    // Corridor corners, R to each side of the stretch's start A and end E, across the
    // start-to-goal direction.
    const CXPunkt c1 = Bewegt(A, al + gdPiHalbe, R), c2 = Bewegt(A, al - gdPiHalbe, R);
    const CXPunkt c3 = Bewegt(E, al + gdPiHalbe, R), c4 = Bewegt(E, al - gdPiHalbe, R);
    const CXPunkt sM = Bewegt(A, al, A.Abstand(E) / 2.0);
    // Each polygon is a triangle list (kind 3): every triple a filled
    // triangle in one colour.
    auto polygon = [&](std::initializer_list<const CXPunkt*> punkte, unsigned char f)
    {
        auto* liste = new std::list<CXPunkt*>;
        for (const CXPunkt* p : punkte)
            liste->push_back(new CXPunkt(*p));
        // Unlike the Maler primitives, these go to level 10, sub-layer 102.
        z->FuegePLinieAusListeHinzu(10, 102, 0, false, 3, liste, f, f, 127);
    };
    // The corridor body as two triangles between the four corners.
    polygon({&c1, &c4, &c2, &c1, &c3, &c4}, 8);
    m.Kreis(sM, GanzTeil(R), 41, 39, 0);
    m.Pixel(sM, 10, 41);
    // u1..u4 lie at 50 % and 75 % of the way from S to c1 and c2, z1..z4 likewise from Z to c3 and
    // c4; the bands between them get their own fills.
    const double d1 = S.Abstand(c1);
    const CXPunkt u1 = Bewegt(S, S.RichtungZu(c1), 0.5 * d1), u3 = Bewegt(S, S.RichtungZu(c1), 0.75 * d1);
    const CXPunkt u2 = Bewegt(S, S.RichtungZu(c2), 0.5 * d1), u4 = Bewegt(S, S.RichtungZu(c2), 0.75 * d1);
    const double d2 = Z.Abstand(c3);
    const CXPunkt z1 = Bewegt(Z, Z.RichtungZu(c3), 0.5 * d2), z3 = Bewegt(Z, Z.RichtungZu(c3), 0.75 * d2);
    const CXPunkt z2 = Bewegt(Z, Z.RichtungZu(c4), 0.5 * d2), z4 = Bewegt(Z, Z.RichtungZu(c4), 0.75 * d2);
    polygon({&S, &u1, &u2}, 45);
    polygon({&u1, &u4, &u2, &u1, &u3, &u4}, 25);
    polygon({&u3, &c2, &u4, &u3, &c1, &c2}, 11);
    polygon({&z3, &c4, &z4, &z3, &c3, &c4}, 6);
    polygon({&z1, &z4, &z2, &z1, &z3, &z4}, 17);
    polygon({&Z, &z1, &z2}, 34);
    m.Linie(u1, u2, 45, 2, 127);
    m.Linie(u3, u4, 227, 2, 127);
    m.Linie(z1, z2, 45, 2, 127);
    m.Linie(z3, z4, 227, 2, 127);
    m.Linie(S, Z, 41, 2, 3);
    m.Linie(c1, c2, 222, 2, 3);
    m.Linie(c3, c4, 222, 2, 3);
    for (auto [p, q] : {std::pair{&S, &c1}, std::pair{&c1, &c3}, std::pair{&c3, &Z}, std::pair{&S, &c2},
                        std::pair{&c2, &c4}, std::pair{&c4, &Z}})
        m.Linie(*p, *q, 41, 2, 127);

    CXString t;
    // Speed as a percentage of the field's dC, e.g. 0.3 with dC 300 gives 0.1000 %; time is the
    // step count divided by 25.
    t.Format("Vg  = %0.4f%%\nWeg = %0.0f\nZeit= %ds\nKw  = %0.1f%%\nTw  = %0.1f%%", dReiseVg / c * 100.0, dReiseWeg,
             GanzTeil(dReiseZeit) / 25, dReiseKw, dReiseTw);
    CXPunkt pos(sM);
    pos.dY -= 98.0;
    m.Text(t, "MM", pos, 222);
    const double av = pVon->dGeschwindigkeitDelta;
    // Planned against actual acceleration: 227 when the plan lies within ±10 % of itself around
    // the actual value, 217 when higher, 222 when lower. Example: plan 0.02, actual 0.019 give e
    // 0.002 and 227.
    const double e = 0.1 * dPlanBeschl;
    t.Format("Aa= %0.6f%%\nAv= %0.6f%%", dPlanBeschl / c * 100.0, av / c * 100.0);
    const unsigned char fa = av - e < dPlanBeschl && dPlanBeschl < av + e ? 227 : dPlanBeschl > av ? 217 : 222;
    m.Text(t, "MM", CXPunkt((u1.dX + u3.dX) / 2.0, (u1.dY + u3.dY) / 2.0), fa);
    t.Format("Ab= %0.6f%%\nAv= %0.6f%%", dPlanBrems / c * 100.0, -av / c * 100.0);
    // Braking is compared the same way, against the negated actual value.
    const unsigned char fb = -av - e < dPlanBrems && dPlanBrems < -av + e ? 227 : dPlanBrems > -av ? 217 : 222;
    m.Text(t, "MM", CXPunkt((z1.dX + z4.dX) / 2.0, (z1.dY + z4.dY) / 2.0), fb);
    return true;
}
