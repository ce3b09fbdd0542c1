/*
 * A list box window: columns whose widths, titles and alignments are comma-separated texts, a
 * fixed number of rows and a scroll strip of two lanes right of the list. The constructor resets
 * every field, stores the column texts, takes the row height from the font and lays out with Lege,
 * drawing only when bZeichnen is 1. Lege needs the column widths, row height and row count already
 * set, because all positions are derived from them. PruefeRollbalken and PruefeZeilen test the
 * mouse and leave their results in lRollSchritt and lZeileSichtbar.
 */
#include "ui/CXListenFeld.h"

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "ui/CXBedienung.h"
#include "ui/CXTextFeld.h"
#include "ui/WidgetZeichnen.h"

#include <cstdlib>

// Example: "a,b,c" returns "a" and leaves "b,c"; the last entry, without a comma, takes all the
// rest.
CXString NimmEintrag(CXString& sListe)
{
    const int k = sListe.Find(CXString(","));
    if (k < 0)
    {
        CXString s = sListe;
        sListe.Empty();
        return s;
    }
    CXString s = sListe.Left(k);
    sListe.Delete(0, k + 1);
    return s;
}

CXListenFeld::CXListenFeld(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr, const std::uint8_t& bSchliess,
                           const std::uint8_t& bZeichnen, const CXPunkt& pkOben, const CXString& sTit, const int& lWert,
                           const CXString& sTitel2, const CXString& sAusr, const CXString& sBreiten, const int& lZeilen,
                           const std::uint8_t& bF)
    : CXFenster(pkF, pW, lSchr, bSchliess, 0, pkOben, sTit, 0.0, 0.0, nullptr, bF, 0.0, 0, 0, 0)
{
    SetzeVorgaben();
    lSpaltenWert = lWert;
    sSpaltenTitel = sTitel2;
    sSpaltenAusrichtung = sAusr;
    sSpaltenBreiten = sBreiten;
    // |rows| without overflow for the most negative count.
    lZeilenZahl = lZeilen == INT32_MIN ? INT32_MAX : std::abs(lZeilen);
    // The sign of the row count picks the height style: a positive count uses 3, zero or a
    // negative count uses 4.
    dZeilenHoehe = GibHoeheFuerSchrift(lSchrift, lZeilen > 0 ? 3 : 4);
    Lege();
    if (bZeichnen == 1)
        Zeichne();
}

void CXListenFeld::SetzeVorgaben()
{
    for (CXPunkt* p : {&pkListeOben, &pkRollOben, &pkRollUnten, &pkRollLinie1Oben, &pkRollLinie2Oben,
                       &pkRollLinie1Unten, &pkRollLinie2Unten})
        p->SetzePunkt(gpkNull);
    sSpaltenTitel.Empty();
    sSpaltenAusrichtung.Empty();
    sSpaltenBreiten.Empty();
    dZeilenHoehe = dListenHoehe = dListenBreite = dRollBreite = 0.0;
    lSpaltenWert = lZeilenZahl = lRollSchritt = 0;
    lZeileSichtbar = lErsteZeile = lGewaehlteZeile = -1;
    bUeberRollbalken = 0;
    // The grid colour follows the global frame style flag.
    lGitterFarbe = gbGrauerRahmenStil ? 250 : 11;
}

double CXListenFeld::GibListenBreite() const
{
    // Example: "100, 50,30" sums to 180; spaces are removed before each number is converted.
    CXString sRest = sSpaltenBreiten;
    double dSumme = 0.0;
    while (!sRest.IsEmpty())
    {
        CXString s = NimmEintrag(sRest);
        s.Remove(' ');
        dSumme += s.ToDouble();
    }
    return dSumme;
}

void CXListenFeld::Lege()
{
    const double b = dRand;
    // s is the width of one scroll lane: two borders plus one, so a border of 2 gives 5.
    const double s = 2 * b + 1;
    const double r = dZeilenHoehe;
    const double n = lZeilenZahl;
    dRollBreite = s;
    // The head adds a title row of r + 2b when there is a title and a column title row of r + b
    // when there are column titles.
    const double dKopf = (sTitel.IsEmpty() ? 0.0 : r + 2 * b) + (sSpaltenTitel.IsEmpty() ? 0.0 : r + b);
    const double dW = GibListenBreite();
    // Example: widths summing to 180, b = 2, r = 20 and 5 rows with both titles give 180 + 4 + 15
    // = 199 wide and 24 + 22 + 100 + 4 = 150 high.
    CXFenster::Lege(dW + 2 * b + 3 * s, dKopf + n * r + 2 * b, nullptr, r);
    dListenHoehe = n * r;
    dListenBreite = dW;
    // The list starts below the column title row, or right at the content corner when there are no
    // column titles.
    pkListeOben.SetzeXY(pkInhaltOben.dX, pkInhaltOben.dY + (sSpaltenTitel.IsEmpty() ? 0.0 : r + b));
    pkRollOben.SetzeXY(pkListeOben.dX + dW, pkListeOben.dY);
    // The scroll area runs from the list's right end to the full content width, over all rows.
    pkRollUnten.SetzeXY(pkListeOben.dX + dInhaltsBreite, pkListeOben.dY + n * r);
    // The two lane lines stand s and 2s right of the scroll area's left edge.
    pkRollLinie1Oben.SetzeXY(pkRollOben.dX + s, pkRollOben.dY);
    pkRollLinie1Unten.SetzeXY(pkRollLinie1Oben.dX, pkRollLinie1Oben.dY + n * r);
    pkRollLinie2Oben.SetzeXY(pkRollLinie1Oben.dX + s, pkRollLinie1Oben.dY);
    pkRollLinie2Unten.SetzeXY(pkRollLinie2Oben.dX, pkRollLinie2Oben.dY + n * r);
    bUeberRollbalken = 0;
}

std::uint8_t CXListenFeld::PruefeRollbalken(CXBedienung* pBefehle)
{
    bUeberRollbalken = 0;
    lRollSchritt = 0;
    if (!HatMaus(pBefehle))
        return 0;
    const int x = pBefehle->GibZeigerX();
    const int y = pBefehle->GibZeigerY();
    // The pointer must lie strictly inside the scroll area in whole-number coordinates; its edge
    // does not count.
    if (!(x > pkRollOben.lX && x < pkRollUnten.lX && y > pkRollOben.lY && y < pkRollUnten.lY))
        return 0;
    bUeberRollbalken = 1;
    const double r = dZeilenHoehe;
    const double dy = lMausDY;
    // Event 8 gives a positive step and event 10 a negative one; event 9 takes its sign from the
    // vertical mouse move, and no move gives step 0. Each step grows with that move measured
    // against the row height.
    switch (lMausEreignis)
    {
    case 8: lRollSchritt = 1 + GanzTeil(2.5 * dy / r); break;
    case 9:
        if (dy > 0)
            lRollSchritt = 1 + GanzTeil(2.5 * dy / r);
        else if (dy < 0)
            lRollSchritt = -1 - GanzTeil(2.5 * -dy / r);
        break;
    case 10: lRollSchritt = -1 - GanzTeil(2.5 * std::abs(dy) / r); break;
    default: break;
    }
    return bUeberRollbalken;
}

void CXListenFeld::PruefeZeilen(CXBedienung* pBefehle)
{
    // -1 means the pointer is over no row, including when there is no mouse.
    lZeileSichtbar = -1;
    if (!HatMaus(pBefehle))
        return;
    const int x = pBefehle->GibZeigerX();
    const int y = pBefehle->GibZeigerY();
    const double dLinks = pkListeOben.dX;
    for (int i = 0; i < lZeilenZahl; ++i)
    {
        const double dOben = pkListeOben.dY + i * dZeilenHoehe;
        // The horizontal test spans the whole window width dBreite from the list's left edge, not
        // just the list width.
        if (x > dLinks && x < dLinks + dBreite && y > dOben && y < dOben + dZeilenHoehe)
        {
            lZeileSichtbar = i;
            return;
        }
    }
}

// While hovered or dragged the lines use the grid colour, otherwise the frame's border colour.
unsigned char CXListenFeld::GibLinienFarbe() const { return (bMausUeber || bGezogen) ? lGitterFarbe : lRandFarbe; }

void CXListenFeld::Zeichne()
{
    // The window frame is drawn only after a layout with a positive content width.
    if (dInhaltsBreite > 0.0 && dInhaltsHoehe >= 0.0)
        CXFenster::Zeichne();
    ZeichneKopf();
    ZeichneGitter();
}

void CXListenFeld::ZeichneKopf()
{
    // Without alignments no column head and no separators are drawn.
    if (sSpaltenAusrichtung.IsEmpty())
        return;
    const double b = dRand;
    const double r = dZeilenHoehe;
    CXZeichnen* pZ = GibZeichnen();
    CXString sBreiten = sSpaltenBreiten;
    CXString sTitelRest = sSpaltenTitel;
    CXString sAusrRest = sSpaltenAusrichtung;
    double x = pkInhaltOben.dX;
    const double y = pkInhaltOben.dY;
    bool bErste = true;
    while (!sBreiten.IsEmpty())
    {
        CXString sW = NimmEintrag(sBreiten);
        sW.Remove(' ');
        const double w = sW.ToDouble();
        const CXString sTit = NimmEintrag(sTitelRest);
        const CXString sAusr = NimmEintrag(sAusrRest);
        // The first column sits at its edge, indented by b/2; later columns are shifted by b/2 and
        // indented by b. Each cell is a temporary text field, used only for its construction.
        const double dVersatz = bErste ? 0.0 : b / 2;
        const double dEinzug = bErste ? b / 2 : b;
        CXTextFeld zelle(pkFenster, pWelt, lSchrift, 0, sTit, CXPunkt(x + dVersatz, y), sAusr, w - dEinzug, r, nullptr,
                         0);
        // Each column's right edge gets a separator line from the head down to the bottom of the
        // list.
        WidgetLinie(pZ, CXPunkt(x + w, y), CXPunkt(x + w, pkListeOben.dY + dListenHoehe), GibLinienFarbe());
        x += w;
        bErste = false;
    }
    // After the columns, an empty cell labelled "<M>" covers the three scroll lane widths.
    CXTextFeld ende(pkFenster, pWelt, lSchrift, 0, CXString(), CXPunkt(x + b / 2, y), CXString("<M>"),
                    3 * dRollBreite - b / 2, r, nullptr, 0);
}

void CXListenFeld::ZeichneGitter()
{
    // With one row or none there is no outline, no lane lines and no row lines.
    if (lZeilenZahl <= 1)
        return;
    CXZeichnen* pZ = GibZeichnen();
    const unsigned char f = GibLinienFarbe();
    const CXPunkt& o = pkListeOben;
    const double dR = pkRollUnten.dX;
    const double dU = o.dY + dListenHoehe;
    // The outline runs to the right edge of the scroll area, so it encloses the list and the
    // strip.
    WidgetLinie(pZ, CXPunkt(o.dX, o.dY), CXPunkt(dR, o.dY), f);
    WidgetLinie(pZ, CXPunkt(dR, o.dY), CXPunkt(dR, dU), f);
    WidgetLinie(pZ, CXPunkt(dR, dU), CXPunkt(o.dX, dU), f);
    WidgetLinie(pZ, CXPunkt(o.dX, dU), CXPunkt(o.dX, o.dY), f);
    // The lane lines turn to colour 50 while the pointer is over the scroll area.
    const unsigned char fRoll = bUeberRollbalken ? 50 : f;
    WidgetLinie(pZ, pkRollLinie1Oben, pkRollLinie1Unten, fRoll);
    WidgetLinie(pZ, pkRollLinie2Oben, pkRollLinie2Unten, fRoll);
    // lZeilenZahl − 1 row separators are drawn across the list width only, not across the scroll
    // strip.
    for (int i = 1; i < lZeilenZahl; ++i)
    {
        const double y = o.dY + dZeilenHoehe * i;
        WidgetLinie(pZ, CXPunkt(o.dX, y), CXPunkt(o.dX + dListenBreite, y), f);
    }
}
