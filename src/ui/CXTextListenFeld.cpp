/*
 * Shows a scrolling list of text rows inside a CXListenFeld frame and tracks which row lies under
 * the pointer. The constructor copies the caller's rows into strings it owns, clamps the first
 * visible row, checks the mouse and draws only when asked. PruefeMaus either sets lGewaehlteZeile
 * or moves the first row through SetzeErsteZeile. ZeichneZeilen then cuts each visible row into
 * cells using the column widths and draws the scroll thumb last. Both pZeilen and pZellTexte hold
 * heap strings that the destructor frees.
 */
#include "ui/CXTextListenFeld.h"

#include "foundation/LoescheObjektListe.h"
#include "ui/CXBedienung.h"
#include "ui/CXTextFeld.h"
#include "ui/WidgetZeichnen.h"

#include <algorithm>

CXTextListenFeld::CXTextListenFeld(const CXPunkt& pkF, CXAreaDienste* pW, const int& lSchr,
                                   const std::uint8_t& bSchliess, const std::uint8_t& bZeichnen, const CXPunkt& pkOben,
                                   const CXString& sTit, const int& lWert, const CXString& sTitel2,
                                   const CXString& sAusr, const CXString& sBreiten,
                                   const std::list<CXString*>& lstZeilen, const int& lZeilen, const int& lErste,
                                   const int& lMarkiert, CXBedienung* pBefehle, const std::uint8_t& bF)
    : CXListenFeld(pkF, pW, lSchr, bSchliess, 0, pkOben, sTit, lWert, sTitel2, sAusr, sBreiten, lZeilen, bF)
{
    SetzeVorgaben();
    pWeltFuerZeilen = pW;
    // Each row is copied, so the caller keeps its own list; a null entry becomes an empty row.
    for (const CXString* p : lstZeilen)
        pZeilen.push_back(new CXString(p ? *p : CXString()));
    // Clamped before the mouse check, which adds lErsteZeile to the visible row index; the 0
    // suppresses drawing here.
    SetzeErsteZeile(lErste, 0);
    lMarkierteZeile = lMarkiert;
    PruefeMaus(pBefehle);
    if (bZeichnen == 1)
    {
        CXListenFeld::Zeichne();
        ZeichneZeilen(pBefehle);
    }
}

CXTextListenFeld::~CXTextListenFeld()
{
    LoescheObjektListe(pZeilen);
    LoescheObjektListe(pZellTexte);
}

void CXTextListenFeld::SetzeVorgaben() { lMarkierteZeile = -1; }

void CXTextListenFeld::SetzeErsteZeile(const int& lErste, const std::uint8_t& bZeichnen)
{
    const int lAnzahl = static_cast<int>(pZeilen.size());
    // Example: 10 rows with 4 visible and a request of 8 gives 6, so the last page stays full; a
    // negative request, or 4 or fewer rows, gives 0.
    if (lErste > 0 && lAnzahl > lZeilenZahl)
        lErsteZeile = std::min(lErste, lAnzahl - lZeilenZahl);
    else
        lErsteZeile = 0;
    if (bZeichnen == 1)
    {
        CXListenFeld::Zeichne();
        ZeichneZeilen(nullptr);
    }
}

void CXTextListenFeld::PruefeMaus(CXBedienung* pBefehle)
{
    // Without input no row counts as chosen, so ZeichneZeilen highlights only the marked row.
    if (!pBefehle)
    {
        lGewaehlteZeile = -1;
        return;
    }
    CXRahmen::PruefeMaus(pBefehle);
    if (bGezogen)
        Lege();
    // When the pointer is neither over the list nor dragging it, lGewaehlteZeile keeps its last
    // value.
    if (!(bMausUeber || bGezogen))
        return;
    PruefeMausInnen(pBefehle);
    PruefeSchliessFeld(pBefehle);
    PruefeRollbalken(pBefehle);
    if (!bUeberRollbalken)
    {
        PruefeZeilen(pBefehle);
        lGewaehlteZeile = -1;
        if (lZeileSichtbar >= 0)
        {
            // Visible index 2 with first row 5 chooses row 7, but only if the list has at least 8
            // rows; a pointer below the last row leaves -1.
            const long long k = static_cast<long long>(lZeileSichtbar) + lErsteZeile;
            if (k < static_cast<long long>(pZeilen.size()))
                lGewaehlteZeile = static_cast<int>(k);
        }
    }
    else
    {
        lGewaehlteZeile = -1;
        // The step is bounded by the list's geometry, the sum stays in range.
        SetzeErsteZeile(
            static_cast<int>(std::clamp(static_cast<long long>(lErsteZeile) + lRollSchritt,
                                        static_cast<long long>(INT32_MIN), static_cast<long long>(INT32_MAX))),
            0);
    }
}

void CXTextListenFeld::ZeichneZeilen(CXBedienung* pBefehle)
{
    CXZeichnen* pZ = GibZeichnen();
    const double r = dZeilenHoehe;
    auto it = pZeilen.begin();
    // Starts at the first visible row, never past the end of the list.
    std::advance(it, std::min<std::size_t>(static_cast<std::size_t>(std::max(0, lErsteZeile)), pZeilen.size()));
    for (int i = 0; i < lZeilenZahl && it != pZeilen.end(); ++i, ++it)
    {
        const int k = lErsteZeile + i;
        const bool bGewaehlt = k == lGewaehlteZeile;
        const std::uint8_t bHervor = (k == lMarkierteZeile || bGewaehlt) ? 1 : 0;
        CXString sRest = **it;
        CXString sBreiten = sSpaltenBreiten;
        double x = pkListeOben.dX;
        const double y = pkListeOben.dY + i * r;
        // Each pass takes one width off sBreiten and one alignment/text pair off sRest, so the
        // widths set the column count and extra pairs in a row are not drawn.
        while (!sBreiten.IsEmpty())
        {
            CXString sW = NimmEintrag(sBreiten);
            sW.Remove(' ');
            const double w = sW.ToDouble();
            const CXString sAusr = NimmEintrag(sRest);
            const CXString sTxt = NimmEintrag(sRest);
            CXTextFeld zelle(pkFenster, pWeltFuerZeilen, lSchrift, bHervor, sTxt, CXPunkt(x, y), sAusr, w, r, nullptr,
                             0);
            // Only for the chosen row under a live pointer: each cell text is collected in
            // pZellTexte, and the cell whose span strictly contains the pointer x gets a top and a
            // left edge line.
            if (bGewaehlt && HatMaus(pBefehle))
            {
                pZellTexte.push_back(new CXString(sTxt));
                const int mx = pBefehle->GibZeigerX();
                if (mx > x && mx < x + w)
                {
                    WidgetLinie(pZ, CXPunkt(x, y), CXPunkt(x + w, y), 1);
                    WidgetLinie(pZ, CXPunkt(x, y), CXPunkt(x, y + r), 1);
                }
            }
            x += w;
        }
    }
    ZeichneRollbalken();
}

void CXTextListenFeld::ZeichneRollbalken()
{
    const int lAnzahl = static_cast<int>(pZeilen.size());
    if (lAnzahl <= lZeilenZahl)
        return;
    const double b = dRand;
    const double h = b / 2;
    const double dH = dListenHoehe;
    // Example: 20 rows, 5 visible, list height 100, first row 10 give offset 50 and length max(25
    // − dRand, row height), so the thumb is never shorter than one row.
    const double dVersatz = static_cast<double>(lErsteZeile) / lAnzahl * dH;
    const double dLaenge = std::max(static_cast<double>(lZeilenZahl) / lAnzahl * dH - b, dZeilenHoehe);
    const double y = pkListeOben.dY + h + dVersatz;
    // The thumb spans between the two scroll lines widened by half the border, and its colours
    // change while the pointer is over the scroll bar.
    WidgetRechteck(GibZeichnen(), CXPunkt(pkRollLinie1Oben.dX - h, y), CXPunkt(pkRollLinie2Oben.dX + h, y + dLaenge),
                   bUeberRollbalken ? 88 : 50, bUeberRollbalken ? 37 : 78);
}
