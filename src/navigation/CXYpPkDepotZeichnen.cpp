// Drawing of point trails into the frame's display list: the own trail, a
// trail relative to a reference body, the two forecast paths and plain dots.
// Every primitive goes to the trail's level and sub-layer with priority 0.

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXYpPkDepot.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <cmath>
#include <vector>

namespace
{

// Finds the drawing service through the field's services. It gives null when the field, its
// services or the service is missing, and every draw method then returns at once.
CXZeichnen* Zeichnen(const CXYphorinArea* pFeld)
{
    CXAreaDienste* d = pFeld != nullptr ? pFeld->GibDienste() : nullptr;
    return d != nullptr ? d->GibZeichnen() : nullptr;
}

// Paused with no single step pending.
bool IstStandBild(const CXYphorinArea* pFeld)
{
    // pFeld is not checked here. Callers reach this only after Zeichnen returned non-null, which
    // needs a non-null field.
    CXAreaDienste* d = pFeld->GibDienste();
    return d != nullptr && d->IstPausiert();
}

// The point on the screen with its attributes.
CXPunkt AufSchirm(const CXYphorinArea* pFeld, const CXPunkt& p)
{
    CXPunkt s(p);
    pFeld->FeldZuBildschirm(s);
    return s;
}

// The screen place of p written into s, which keeps its own name: the trail
// loops reuse one point instead of copying every stored point with its
// attributes.
void NachSchirm(const CXYphorinArea* pFeld, const CXPunkt& p, CXPunkt& s)
{
    // Only coordinates and radius are overwritten. The screen conversion then works on s, which
    // keeps its own attributes.
    s.dX = p.dX;
    s.dY = p.dY;
    s.dZ = p.dZ;
    s.dRadius = p.dRadius;
    pFeld->FeldZuBildschirm(s);
}

CXPunkt Bewegt(const CXPunkt& p, double winkel, double weg)
{
    CXPunkt q(p);
    q.BewegePolar(winkel, weg);
    return q;
}

// Only the non-null points are kept, in list order, so indices k and k+1 are always two real
// consecutive points.
std::vector<const CXPunkt*> PunktFolge(const CXPkListe::Punkte* pListe)
{
    std::vector<const CXPunkt*> v;
    if (pListe != nullptr)
        for (const CXPunkt* p : *pListe)
            if (p != nullptr)
                v.push_back(p);
    return v;
}

// The screen distance between forecast points 1 and 2.
double SchirmAbstand12(const CXYpPkDepot& d, double s) { return d.HolePunkt(1).Abstand(d.HolePunkt(2)) * s; }

} // namespace

void CXYpPkDepot::ZeichneSpur(const CXYphorinArea* pFeld, const CXPunkt* pStart, const std::uint8_t* pFarbeA,
                              const std::uint8_t* pFarbeB, const int* pModus) const
{
    // Walks the list from the front. While the game runs, points named "T" are drawn in 232 and
    // the others in colour 1. When paused, the sign of dRadius picks the colour and size, and the
    // first nine points get fixed highlight colours.
    CXZeichnen* z = Zeichnen(pFeld);
    if (z == nullptr || pListe == nullptr)
        return;
    const int modus = pModus != nullptr ? *pModus : 1;
    const bool stand = IstStandBild(pFeld);
    // The start point is used as given, without the screen conversion that ZeichneSpurLinien
    // applies to it.
    bool hatL = pStart != nullptr;
    CXPunkt L = hatL ? CXPunkt(*pStart) : CXPunkt();
    int i = 0;
    CXPunkt S;
    for (const CXPunkt* p : *pListe)
    {
        if (p == nullptr)
            continue;
        const bool t = p->sName == "T";
        int farbe = cFarbe1;
        int groesse = 1;
        if (!stand)
            farbe = t ? 232 : cFarbe1;
        else
        {
            if (p->dRadius == 0.0)
            {
                farbe = t ? 237 : cFarbe1;
                groesse = modus == 1 ? 4 : 1;
            }
            else
            {
                if (p->dRadius > 0.0)
                    farbe = t ? 185 : (pFarbeA != nullptr ? *pFarbeA : cFarbe1);
                else
                    farbe = t ? 201 : (pFarbeB != nullptr ? *pFarbeB : cFarbe1);
                groesse = modus == 1 ? 10 : 2;
            }
            const bool ohneWechsel = p->dRadius == 0.0;
            // i counts every non-null point, including points skipped below, so the highlights
            // mark the first list entries and not the first drawn dots.
            if (i < 2)
                farbe = ohneWechsel ? 255 : 251;
            else if (i < 5)
                farbe = ohneWechsel ? 177 : 41;
            else if (i < 9)
                farbe = ohneWechsel ? 185 : 45;
        }
        NachSchirm(pFeld, *p, S);
        if (!hatL)
        {
            L = S;
            hatL = true;
        }
        // A point closer than 5 px to the last drawn point is skipped, and L stays put, so dense
        // trails thin out on screen. In mode 1 a segment of 20 to 500 px is joined with a line
        // trimmed 5 px at both ends. Example: L=(0,0), S=(30,0) gives a line from x=5 to x=25.
        const double d = S.Abstand(L);
        if (d > 5.0)
        {
            z->FuegePixelHinzu(lEbene, lLayer, 0, groesse, S, static_cast<unsigned char>(farbe));
            if (modus == 1 && d > 20.0 && d < 500.0)
            {
                const double w = L.RichtungZu(S);
                z->FuegeLinieHinzu(lEbene, lLayer, 0, Bewegt(L, w, 5.0), Bewegt(S, w + gdPi, 5.0), cFarbe1, 3, 1);
            }
            L = S;
        }
        ++i;
    }
}

void CXYpPkDepot::ZeichneSpurLinien(const CXYphorinArea* pFeld, const CXPunkt& pkBezug, const CXPunkt* pStart,
                                    const int* pModus) const
{
    CXZeichnen* z = Zeichnen(pFeld);
    if (z == nullptr || pListe == nullptr)
        return;
    const int modus = pModus != nullptr ? *pModus : 1;
    bool hatL = pStart != nullptr;
    CXPunkt L = hatL ? AufSchirm(pFeld, *pStart) : CXPunkt();
    CXPunkt S;
    for (const CXPunkt* p : *pListe)
    {
        if (p == nullptr)
            continue;
        // Stored points are relative to pkBezug. Adding the reference gives the field position,
        // which is then converted to screen.
        S.dX = p->dX + pkBezug.dX;
        S.dY = p->dY + pkBezug.dY;
        S.dZ = p->dZ + pkBezug.dZ;
        S.dRadius = p->dRadius;
        pFeld->FeldZuBildschirm(S);
        if (!hatL)
        {
            L = S;
            hatL = true;
        }
        const double d = S.Abstand(L);
        if (d > 5.0)
        {
            z->FuegePixelHinzu(lEbene, lLayer, 0, modus == 1 ? 8 : 1, S, cFarbe2);
            if (modus == 1 && d > 20.0 && d < 500.0)
            {
                const double w = L.RichtungZu(S);
                z->FuegeLinieHinzu(lEbene, lLayer, 0, Bewegt(L, w, 5.0), Bewegt(S, w + gdPi, 5.0), cFarbe2, 3, 2);
            }
            L = S;
        }
    }
}

void CXYpPkDepot::ZeichneBahn(const std::uint8_t* pSpieler, const CXYphorinArea* pFeld, const double* pRadius,
                              const int* pSchritt, const std::uint8_t* pBeschriften, const int* pModus) const
{
    CXZeichnen* z = Zeichnen(pFeld);
    if (z == nullptr || pListe == nullptr)
        return;
    // ds is the screen spacing of forecast points 1 and 2. Below 1 px nothing is drawn. Above 6 px
    // strokes are drawn, above 12 px labels are allowed, and above 24 px every point is numbered
    // instead of every third.
    const double s = pFeld->GibMassstab();
    const double ds = SchirmAbstand12(*this, s);
    if (!(ds > 1.0))
        return;
    const int modus = pModus != nullptr ? *pModus : 1;
    const int n = pSchritt != nullptr ? *pSchritt : 0;
    const bool stand = IstStandBild(pFeld);
    const bool pixel = z->IstPixelModus();
    unsigned char punktFarbe = cFarbe2;
    unsigned char textFarbe = 169;
    // A mode above 200 takes precedence over the player colours.
    if (modus > 200)
    {
        punktFarbe = 251;
        textFarbe = 201;
    }
    else if (pSpieler != nullptr && *pSpieler == 1)
    {
        punktFarbe = 253;
        textFarbe = 232;
    }
    const int groesse = stand ? 10 : 9;
    // Label offset: the body's radius on screen plus 24 px.
    const double h = (pRadius != nullptr ? *pRadius : 0.0) * s + 24.0;
    const bool striche = ds > 6.0;
    const bool beschriften = ds > 12.0 && pBeschriften != nullptr && *pBeschriften == 1;
    const bool alle = ds > 24.0;
    const CXString mm("MM");

    const std::vector<const CXPunkt*> v = PunktFolge(pListe);
    if (v.empty())
        return;
    const int anzahl = static_cast<int>(v.size());
    // B trails A by one point. The first point gets no dot; each later point is dotted as A.
    CXPunkt B = AufSchirm(pFeld, *v[0]);
    for (int k = 0; k + 1 < anzahl; ++k)
    {
        const CXPunkt A = AufSchirm(pFeld, *v[static_cast<std::size_t>(k) + 1]);
        const double th = B.RichtungZu(A);
        z->FuegePixelHinzu(lEbene, lLayer, 0, groesse, A, punktFarbe);
        CXString t;
        if (k == 0)
        {
            t.Format("+%d", n);
            z->FuegeTextHinzuMitModus(pixel, lEbene, lLayer, 0, t, mm, Bewegt(B, th + gdPiHalbe, h), 9, textFarbe, 3);
        }
        if (k == anzahl - 2)
        {
            // End label: (last index) × step + frame counter. Example: 10 points, step 5 and frame
            // 1000 gives 9×5+1000 = "1045#".
            const long long wert = static_cast<long long>(k + 1) * n + pFeld->ulBildZaehler;
            t.Format("%lld#", wert);
            z->FuegeTextHinzuMitModus(pixel, lEbene, lLayer, 0, t, mm, Bewegt(A, th, 28.0), 9, textFarbe, 3);
        }
        if (striche)
        {
            // The stroke runs from 2 px after B to 2 px before A. B then moves to that end, so the
            // next segment starts there, and two ticks of 4 to 7 px are drawn across it.
            const CXPunkt b2 = Bewegt(B, th, 2.0);
            const CXPunkt a2 = Bewegt(A, th + gdPi, 2.0);
            z->FuegeLinieHinzu(lEbene, lLayer, 0, b2, a2, punktFarbe, 3, 0);
            B = a2;
            z->FuegeLinieHinzu(lEbene, lLayer, 0, Bewegt(B, th + gdPiHalbe, 4.0), Bewegt(B, th + gdPiHalbe, 7.0),
                               punktFarbe, 3, 0);
            z->FuegeLinieHinzu(lEbene, lLayer, 0, Bewegt(B, th + gdPiHalbe, -4.0), Bewegt(B, th + gdPiHalbe, -7.0),
                               punktFarbe, 3, 0);
        }
        // Numbers appear only on a still frame, at every point when ds > 24 and otherwise at every
        // third.
        if (beschriften && stand && (alle || (k + 1) % 3 == 0))
        {
            t.Format("%d", k + 1);
            z->FuegeTextHinzuMitModus(pixel, lEbene, lLayer, 0, t, mm, Bewegt(B, th + gdPiHalbe, 15.0), 9, textFarbe,
                                      3);
        }
    }
}

void CXYpPkDepot::ZeichneRelativBahn(const std::uint8_t* pSpieler, const CXYphorinArea* pFeld, const double* pRadius,
                                     const std::uint8_t* pBeschriften, const std::uint8_t* pAbsolut,
                                     const std::uint8_t* pVorschau, const int* pModus, const int* pWarnung) const
{
    CXZeichnen* z = Zeichnen(pFeld);
    if (z == nullptr || pListe == nullptr)
        return;
    const double s = pFeld->GibMassstab();
    const double ds = SchirmAbstand12(*this, s);
    if (!(ds > 1.0))
        return;
    const bool spieler = pSpieler != nullptr && *pSpieler == 1;
    const bool stand = IstStandBild(pFeld);
    // While a game runs the frame and value texts stay off.
    const CXAreaDienste* pDienste = pFeld->GibDienste();
    const bool spiel = pDienste != nullptr && pDienste->IstLevelSpiel();
    const bool pixel = z->IstPixelModus();
    // Colours are decided in order: base, then forecast, then warning, each overriding the one
    // before. M is the line style of later segments and N that of the first. A warning sets both
    // to 0.
    unsigned char punktFarbe = 177, linienFarbe = 193, textFarbe = 185;
    int groesse = stand ? 11 : 10;
    const double h = (pRadius != nullptr ? *pRadius : 0.0) * s + 24.0;
    const bool striche = ds > 6.0;
    const bool beschriften = ds > 36.0 && pBeschriften != nullptr && *pBeschriften == 1;
    const bool alle = ds > 72.0;
    unsigned char M = 0, N = 1;
    if (pModus != nullptr && *pModus > 200)
    {
        M = 1;
        groesse = 8;
    }
    if (pVorschau != nullptr && *pVorschau == 1)
    {
        groesse = 10;
        if (spieler)
            punktFarbe = 227, linienFarbe = 232, textFarbe = 222;
        else
            punktFarbe = 193, linienFarbe = 177, textFarbe = 227;
    }
    if (pWarnung != nullptr && *pWarnung > 0)
    {
        M = 0;
        N = 0;
        if (spieler)
            punktFarbe = 237, linienFarbe = 237, textFarbe = 232;
        else
            punktFarbe = 217, linienFarbe = 217, textFarbe = 217;
    }
    const CXString mm("MM");

    const std::vector<const CXPunkt*> v = PunktFolge(pListe);
    const int anzahl = static_cast<int>(v.size());
    if (anzahl == 0)
        return;
    CXPunkt B = AufSchirm(pFeld, *v[0]);
    for (int k = 0; k + 1 < anzahl; ++k)
    {
        const CXPunkt A = AufSchirm(pFeld, *v[static_cast<std::size_t>(k) + 1]);
        const double th = B.RichtungZu(A);
        const bool letzter = k == anzahl - 2;
        // mitte marks the middle point. Example: 10 points give k=4, so A is v[5]. The last point
        // gets two more rings in player-dependent colours.
        const bool mitte = k == anzahl / 2 - 1;
        z->FuegePixelHinzu(lEbene, lLayer, 0, groesse, A, punktFarbe);
        if (letzter || mitte)
        {
            // The ring radius is 8 field units on screen, but at least 6 px.
            const double r = std::max(6, GanzTeil(8.0 * s));
            z->FuegeKreisHinzuMitModus(pixel, lEbene, lLayer, 0, A, r, letzter ? 185 : 177, 3, 127);
            if (letzter)
            {
                z->FuegeKreisHinzuMitModus(pixel, lEbene, lLayer, 0, A, r + 2.0, spieler ? 217 : 222, 3, 127);
                z->FuegeKreisHinzuMitModus(pixel, lEbene, lLayer, 0, A, r + 4.0, spieler ? 222 : 217, 3, 127);
            }
        }
        CXString t;
        if (k == 0 && stand && !spiel)
        {
            // The point's lArt is used as the frame offset in the texts.
            t.Format("+%d", A.lArt);
            z->FuegeTextHinzuMitModus(pixel, lEbene, lLayer, 0, t, mm, Bewegt(B, th - gdPiHalbe, h), 9, textFarbe, 3);
        }
        if (letzter && stand && !spiel)
        {
            t.Format("%lld#", static_cast<long long>(pFeld->ulBildZaehler) + A.lArt);
            z->FuegeTextHinzuMitModus(pixel, lEbene, lLayer, 0, t, mm, Bewegt(A, th, 28.0), 9, textFarbe, 3);
        }
        // Segments are joined only when ds·s·3 exceeds 4, besides the stroke threshold. The line
        // is trimmed 10 px at both ends.
        if (striche && ds * s * 3.0 > 4.0)
            z->FuegeLinieHinzu(lEbene, lLayer, 0, Bewegt(B, th, 10.0), Bewegt(A, th + gdPi, 10.0), linienFarbe, 3,
                               k == 0 ? N : M);
        if (stand)
        {
            const bool absolut = beschriften && pAbsolut != nullptr && *pAbsolut == 1;
            // In absolute mode the label is the frame counter plus lArt; otherwise it is the
            // running index k+1. The mass value in brackets is added only at the middle and last
            // points, and never in absolute mode.
            const long long nummer = absolut ? static_cast<long long>(pFeld->ulBildZaehler) + A.lArt : k + 1;
            CXString wert;
            if ((mitte || letzter) && !absolut)
            {
                CXString zahl;
                pFeld->FormatiereZahl(zahl, A.dMasse, 3);
                if (zahl.GetLength() > 0)
                    wert.Format("(%s)", zahl.GetBuffer());
            }
            if (alle || (k + 1) % 3 == 0)
            {
                t.Format("%lld", nummer);
                z->FuegeTextHinzuMitModus(pixel, lEbene, lLayer, 0, t, mm, Bewegt(A, th + gdPiHalbe, 14.0), 9,
                                          textFarbe, 3);
                if (wert.GetLength() > 0 && !spiel)
                    z->FuegeTextHinzuMitModus(pixel, lEbene, lLayer, 0, wert, mm, Bewegt(A, th - gdPiHalbe, 28.0), 9,
                                              textFarbe, 3);
            }
        }
        // The next segment starts at this unmodified screen point.
        B = A;
    }
}

void CXYpPkDepot::ZeichnePunkte(const CXYphorinArea* pFeld, const CXPunkt* pVersatz, const int* pGroesse) const
{
    CXZeichnen* z = Zeichnen(pFeld);
    if (z == nullptr || pListe == nullptr)
        return;
    const int groesse = pGroesse != nullptr ? *pGroesse : 1;
    int i = 0;
    for (const CXPunkt* p : PunktFolge(pListe))
    {
        // Colour by list position: the first 2 points get 255, the next 3 get 177, the next 4 get
        // 185 and the rest colour 1.
        unsigned char farbe = i < 2 ? 255 : i < 5 ? 177 : i < 9 ? 185 : cFarbe1;
        CXPunkt q(*p);
        if (pVersatz != nullptr)
        {
            // The offset shifts points stored relative to something, such as an orbit's centre,
            // back to field coordinates before conversion.
            q.dX += pVersatz->dX;
            q.dY += pVersatz->dY;
            q.dZ += pVersatz->dZ;
        }
        z->FuegePixelHinzu(lEbene, lLayer, 0, groesse, AufSchirm(pFeld, q), farbe);
        ++i;
    }
}
