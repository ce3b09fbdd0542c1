/*
 * Implements buoys: stationary bodies that count down a lifetime and draw either a push marker (a
 * cross and four vectors) or a speech bubble of text lines. The area constructor places the buoy,
 * sets its type and calls Initialisiere, which picks the text size and registers the buoy with the
 * store. SetzeTextMetrik turns that size into the pixel metrics ZeichneSprechblase uses, and
 * Zeichne chooses the drawing by type each frame.
 */
#include "physics/CXAreaBoj.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMarks.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// Returns a copy of B moved d along angle w; a negative d goes the other way, so -8 and 8 give a
// 16-long segment centred on B.
CXPunkt Polar(const CXPunkt& B, const double& w, const double& d)
{
    CXPunkt p(B.dX, B.dY);
    p.BewegePolar(w, d);
    return p;
}
} // namespace

CXAreaBoj::CXAreaBoj() : CXMobGeo(nullptr, klArtBoj, CXString("BOJE"), 1.0, 900, 1000, 0) { SetzeVorgaben(); }

CXAreaBoj::CXAreaBoj(CXYphorinArea* area, const CXPunkt& pkOrt, const int& lTypNeu, const int& lDauer)
    : CXMobGeo(area, klArtBoj, CXString("BOJE"), 1.0, 900, 1000, 1)
{
    SetzeVorgaben();
    SetzeOrtMitBild(pkOrt);
    // The type and lifetime must be set before Initialisiere, which picks the text size from the
    // type and may replace a 0 lifetime.
    lLebensdauer = lLebensdauerStart = lDauer;
    lTyp = lTypNeu;
    Initialisiere();
}

void CXAreaBoj::SetzeVorgaben()
{
    sKlassenName = "CXAreaBoj";
    lLebensdauer = lLebensdauerStart = 0;
    dBetrag1 = dRichtung1 = dBetrag2 = dRichtung2 = dBetrag3 = dRichtung3 = dBetrag4 = dRichtung4 = 0.0;
    lWert1 = lWert2 = lZeilen = 0;
    for (CXString& s : sZeile)
        s.Empty();
    // Size 9 followed by SetzeTextMetrik resets the metrics to the default size.
    cSchrift = 9;
    SetzeTextMetrik();
}

void CXAreaBoj::SetzeTextMetrik()
{
    // Maps the text size to unit, character width, line spacing and margin; any size other than
    // 13, 25 or 40 is forced back to 9 with the smallest metrics.
    switch (cSchrift)
    {
    case 13: lEinheit = 9, lZeichenBreite = 11, lZeilenAbstand = 18, lRand = 13; break;
    case 25: lEinheit = 28, lZeichenBreite = 32, lZeilenAbstand = 25, lRand = 25; break;
    case 40: lEinheit = 40, lZeichenBreite = 40, lZeilenAbstand = 40, lRand = 40; break;
    default:
        cSchrift = 9;
        lEinheit = 7, lZeichenBreite = 8, lZeilenAbstand = 14, lRand = 9;
        break;
    }
}

void CXAreaBoj::Initialisiere()
{
    // Every other buoy already in the store moves to sub-layer 1001; this buoy is added only at
    // the end.
    CXYphorinAreaObj* pObjekte = GibObjekte();
    if (pObjekte != nullptr)
        for (CXAreaBoj* b : pObjekte->lstBoj)
            if (b != nullptr && b != this)
                b->SetzeLayer(1001);
    // Types outside 100001..100006 keep size 9 and the metrics from SetzeVorgaben, and are
    // registered without the lifetime default or the line reset.
    if (lTyp < klSprechblaseRund || lTyp > klSprechblaseGross)
    {
        cSchrift = 9;
        if (pObjekte != nullptr)
            pObjekte->FuegeBojHinzu(this);
        return;
    }
    // 100001 and 100004 get size 13, 100005 gets 25 and 100006 gets 40; klStoss (100002) and
    // 100003 fall to the default 9.
    switch (lTyp)
    {
    case klSprechblaseRund:
    case 100004: cSchrift = 13; break;
    case 100005: cSchrift = 25; break;
    case klSprechblaseGross: cSchrift = 40; break;
    default: cSchrift = 9; break;
    }
    // A 0 lifetime becomes 600 frames; a negative one stays and is never counted down by Schritt.
    if (lLebensdauer == 0)
        lLebensdauer = 600;
    // A push buoy clears its four vectors and two values; the bubble types clear their text lines
    // instead.
    if (lTyp == klStoss)
    {
        sTypName = "BOJ_STOSS";
        dBetrag1 = dRichtung1 = dBetrag2 = dRichtung2 = dBetrag3 = dRichtung3 = dBetrag4 = dRichtung4 = 0.0;
        lWert1 = lWert2 = 0;
    }
    else
    {
        sTypName = "BOJ_SPRECHBLASE";
        lZeilen = 0;
        for (CXString& s : sZeile)
            s.Empty();
    }
    // The metrics are recomputed for the size chosen in the switch above.
    SetzeTextMetrik();
    if (pObjekte != nullptr)
        pObjekte->FuegeBojHinzu(this);
}

void CXAreaBoj::SetzeTextZeile(const int& i, const CXString& sText)
{
    if (i < 0 || i >= klZeilen)
        return;
    sZeile[i] = sText;
    lZeilen = std::max(lZeilen, i + 1);
}

// Only positive lifetimes are counted: 3 becomes 2, then 1, then 0, which destroys the buoy. A
// lifetime of 0 or below never ends it.
bool CXAreaBoj::Schritt(const std::uint8_t& bPausiert)
{
    // The paused value of this step: a single step of a paused world runs.
    if (lLebensdauer > 0 && bPausiert == 0 && --lLebensdauer == 0)
        SetzeZerstoert(true);
    // The base step runs every frame, paused or not, after the countdown.
    return SchrittGeo(bPausiert, 1);
}

bool CXAreaBoj::Zeichne(const std::uint8_t& /*bPausiert*/)
{
    // Without a drawing service nothing is drawn, yet the call still reports true.
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return true;
    if (lTyp == klStoss)
    {
        // The push marker appears only while the markings show their displays; a push buoy with
        // text also draws its bubble, and either failure makes the result false.
        CXYphorinAreaObj* pObjekte = GibObjekte();
        const CXMarks* pMarks = pObjekte != nullptr ? pObjekte->GibMarks() : nullptr;
        if (pMarks == nullptr || pMarks->ZeigtAnzeigen() == 0)
            return true;
        bool ok = ZeichneStoss(pZ);
        if (lZeilen >= 1)
            ok = ZeichneSprechblase(pZ) && ok;
        return ok;
    }
    if (lTyp >= klSprechblaseRund && lTyp <= klSprechblaseGross)
        return ZeichneSprechblase(pZ);
    return true;
}

bool CXAreaBoj::ZeichneStoss(CXZeichnen* pZ)
{
    // The buoy's id is passed as the owner of every primitive it adds.
    const int p = static_cast<int>(lId);
    const CXPunkt& B = pkBild;
    // Two 16-long lines at dWinkel and dWinkel plus a quarter turn form a cross centred on the
    // buoy.
    bool ok = pZ->FuegeLinieHinzu(lEbene, lLayer, p, Polar(B, dWinkel, -8.0), Polar(B, dWinkel, 8.0), 1, 2, 127);
    ok = pZ->FuegeLinieHinzu(lEbene, lLayer, p, Polar(B, dWinkel + gdPiHalbe, -8.0), Polar(B, dWinkel + gdPiHalbe, 8.0),
                             1, 2, 127) &&
         ok;
    // The longest vector is drawn at the area's dC length and the others in proportion, but never
    // shorter than 16: with dC 100 and lengths 4 and 1, k is 25, giving 100 and 25.
    const double dMax = std::max({dBetrag1, dBetrag2, dBetrag3, dBetrag4});
    const double c = pArea != nullptr ? pArea->dC : 0.0;
    // All four lengths 0: every vector gets the shortest length.
    const double k = dMax > 0.0 ? c / dMax : 0.0;
    struct Vektor
    {
        double betrag, richtung;
        unsigned char farbe, stil;
    };
    // Vectors 1 and 3 are drawn reversed (plus pi) in style 1, vectors 2 and 4 as given in style
    // 0; 1 and 2 share one colour value, 3 and 4 another.
    const Vektor v[4] = {{dBetrag1, dRichtung1 + gdPi, 185, 1},
                         {dBetrag2, dRichtung2, 185, 0},
                         {dBetrag3, dRichtung3 + gdPi, 209, 1},
                         {dBetrag4, dRichtung4, 209, 0}};
    for (const Vektor& x : v)
        ok = pZ->FuegeLinieHinzu(lEbene, lLayer, p, B, Polar(B, x.richtung, std::max(x.betrag * k, 16.0)), x.farbe,
                                 x.farbe, x.stil) &&
             ok;
    return ok;
}

bool CXAreaBoj::ZeichneSprechblase(CXZeichnen* pZ)
{
    if (lZeilen < 1)
        return true;
    const int p = static_cast<int>(lId);
    // h is half the unit and e the corner cut, at most 8. An area scale above 1 widens the line
    // spacing: spacing 14 at scale 1.5 becomes 21.
    const int w = lEinheit;
    const int h = w / 2;
    const int e = std::min(w / 4, 8);
    int a = lZeilenAbstand;
    const double s = pArea != nullptr ? pArea->GibMassstab() : 1.0;
    if (s > 1.0)
        a = GanzTeil(a * s);
    int L = 0;
    // The longest line, in characters, sets the bubble width.
    for (int i = 0; i < lZeilen && i < klZeilen; ++i)
        L = std::max(L, sZeile[i].GetLength());
    const double bx = pkBild.dX, by = pkBild.dY;
    // The bubble sits D above the anchor and is H tall. At the default size with 2 lines: a = 14,
    // w = 7, h = 3, H = 14 + 14 + 9 + 3 = 40, D = 120, so y1 = by - 120 and y0 = by - 160.
    const double H = (lZeilen - 1.0) * a + 2.0 * w + lRand + h;
    const double D = std::max(4.0 * a, 120.0);
    const double breite = static_cast<double>(L) * lZeichenBreite;
    const double x0 = bx + h - 2.0 * w, x1 = bx + h + breite;
    const double y1 = by - D, y0 = y1 - H;

    // Colours depend on the lifetime: one pair for negative lifetimes, another for lifetimes 0 to
    // 18, and the normal pair otherwise.
    unsigned char cRand = 193, cText = 253;
    if (lLebensdauer < 0)
        cRand = 253, cText = 255;
    else if (lLebensdauer < 19)
        cRand = 251, cText = 249;
    const unsigned char cFuell = 57;

    bool ok = true;
    double dTextTiefe = 0.0;
    if (lTyp == klSprechblaseRund)
    {
        // The round bubble is a filled circle as wide as the text, and its text is pushed down by
        // D/2.
        dTextTiefe = D / 2.0;
        const CXPunkt M(x0 + w + breite / 2.0, y0 + 1.25 * w + D / 2.0 + (breite - lZeichenBreite) / 2.0);
        ok = pZ->FuegeKreisHinzu(lEbene, lLayer, p, M, breite, cFuell, cFuell, 127);
    }
    else
    {
        // The other bubble types draw a pixel above the anchor, a pointer (zug1) and an outline
        // with cut corners (zug2), both traced point to point from T.
        const CXPunkt T(bx, by - h);
        ok = pZ->FuegePixelHinzu(lEbene, lLayer, p, 11, T, cRand);
        const CXPunkt zug1[] = {T, {bx + h, y1 + h}, {bx, y1}};
        const CXPunkt zug2[] = {T,
                                {bx + 3.0 * h, y1 + h},
                                {bx + 3.0 * h + e, y1},
                                {x1 - e, y1},
                                {x1, y1 - h},
                                {x1, y0 + h},
                                {x1 - h, y0},
                                {x0 + h, y0},
                                {x0, y0 + h},
                                {x0, y1 - h},
                                {x0 + h, y1},
                                {bx, y1}};
        for (std::size_t i = 1; i < std::size(zug1); ++i)
            ok = pZ->FuegeLinieHinzu(lEbene, lLayer, p, zug1[i - 1], zug1[i], cRand, 2, 127) && ok;
        for (std::size_t i = 1; i < std::size(zug2); ++i)
            ok = pZ->FuegeLinieHinzu(lEbene, lLayer, p, zug2[i - 1], zug2[i], cRand, 2, 127) && ok;
        // The fill rectangle is drawn only while fewer than 60 frames have passed since
        // lLebensdauerStart.
        if (lLebensdauerStart - lLebensdauer < 60)
            ok = pZ->FuegeRechtEckHinzu(lEbene, lLayer, p, CXPunkt(x0 + w / 4.0, y1 - w / 4.0),
                                        CXPunkt(x1 - w / 4.0, y0 + w / 4.0), cFuell, cFuell, 0, 0, 127) &&
                 ok;
    }
    // Each line is placed one spacing a below the one before, starting 1.25 units below the bubble
    // top.
    for (int i = 0; i < lZeilen && i < klZeilen; ++i)
        ok = pZ->FuegeTextHinzuMitModus(true, lEbene, lLayer, p, sZeile[i], "LO",
                                        CXPunkt(x0 + w, y0 + 1.25 * w + i * a + dTextTiefe),
                                        static_cast<signed char>(cSchrift), cText, 3) &&
             ok;
    return ok;
}

void CXAreaBoj::Schreibe(CXBinOStream& ar)
{
    // Lies reads these fields back in the same order.
    CXMobGeo::Schreibe(ar);
    ar.PutInt(lLebensdauer);
    ar.PutInt(lLebensdauerStart);
    for (double d : {dBetrag1, dRichtung1, dBetrag3, dRichtung3, dBetrag2, dRichtung2, dBetrag4, dRichtung4})
        ar.PutDouble(d);
    ar.PutInt(lWert1);
    ar.PutInt(lWert2);
    ar.PutInt(lZeilen);
    // All 25 lines are written, empty ones included, so the record length does not depend on
    // lZeilen.
    for (CXString& s : sZeile)
        s.Schreibe(ar);
    ar.PutByte(cSchrift);
    for (std::int32_t l : {lEinheit, lZeichenBreite, lZeilenAbstand, lRand})
        ar.PutInt(l);
}

void CXAreaBoj::Lies(CXBinOStream& ar)
{
    CXMobGeo::Lies(ar);
    ar.GetInt(lLebensdauer);
    ar.GetInt(lLebensdauerStart);
    for (double* d : {&dBetrag1, &dRichtung1, &dBetrag3, &dRichtung3, &dBetrag2, &dRichtung2, &dBetrag4, &dRichtung4})
        ar.GetDouble(*d);
    ar.GetInt(lWert1);
    ar.GetInt(lWert2);
    ar.GetInt(lZeilen);
    // The stored count is clamped to 0..25, so it cannot exceed the sZeile array.
    lZeilen = std::clamp(lZeilen, 0, static_cast<std::int32_t>(klZeilen));
    for (CXString& s : sZeile)
        s.Lies(ar);
    ar.GetByte(cSchrift);
    for (std::int32_t* l : {&lEinheit, &lZeichenBreite, &lZeilenAbstand, &lRand})
        ar.GetInt(*l);
}
