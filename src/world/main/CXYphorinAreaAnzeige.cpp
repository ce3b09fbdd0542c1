// Screen furniture of the play area: the heads-up display with the scale
// crosshair and its rings, the caption of a running target selection and
// the switch warnings, the coordinate grid, the status line and the speed
// formatting. It reads the world's window, frame counter, level names and
// scene time, so it sits beside the world.

#include "world/field/CXYphorinArea.h"

#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXAuswahl.h"
#include "navigation/CXUbsFenster.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

void CXYphorinArea::ZeichneAnzeige(CXZeichnen* pZ, const std::uint8_t& bPausiert)
{
    if (!pZ)
        return;
    if (bMassstabKreuz == 1)
    {
        // The crosshair colour setting picks the line and text layers. Unknown values keep 103 and
        // 105.
        int lLinie = 103, lText = 105;
        switch (lFadenkreuzFarbe)
        {
        case 1:
            lLinie = 104;
            lText = 105;
            break;
        case 2:
            lLinie = 105;
            lText = 105;
            break;
        case 3:
            lLinie = 106;
            lText = 106;
            break;
        default: break;
        }
        const CXPunkt& c = pkAnsichtMitte;
        const double W = pkAnsichtGroesse.dX, H = pkAnsichtGroesse.dY;
        // Two lines run through the view centre across the full view height and width.
        pZ->FuegeLinieHinzu(10, lLinie, 127, FeldZuBildschirmPunkt(CXPkt(c.dX, c.dY - H / 2.0)),
                            FeldZuBildschirmPunkt(CXPkt(c.dX, c.dY + H / 2.0)), 1, 2, 127);
        pZ->FuegeLinieHinzu(10, lLinie, 127, FeldZuBildschirmPunkt(CXPkt(c.dX - W / 2.0, c.dY)),
                            FeldZuBildschirmPunkt(CXPkt(c.dX + W / 2.0, c.dY)), 1, 2, 127);
        // Rings are drawn only when the view is taller than 200 field units. S is the smallest
        // ring exponent and U the one past the largest, with at least two rings above S.
        if (H > 200.0)
        {
            // Exponents beyond 64 give no drawable ring; the cap keeps U from
            // overflowing on a degenerate scale or view.
            const int S = std::max(0, std::min(GanzTeil(std::log(0.25 / dMassstab) / std::log(2.0)), 64));
            const int U = std::max(S, std::min(GanzTeil(std::log(H / 200.0) / std::log(2.0)), 64)) + 2;
            const int breite = GanzTeil(dMassstab * W);
            const CXPunkt mitte = FeldZuBildschirmPunkt(c);
            for (int i = S; i < U && i < 64; ++i)
            {
                // The ring radius is 50·2^i field units. For example, i = 3 gives 400, which at
                // scale 0.1 is 40 pixels and is drawn because 25 < 40 < view width in pixels.
                const double r = 50.0 * std::ldexp(1.0, i);
                const int p = GanzTeil(r * dMassstab);
                if (!(25 < p && p < breite))
                    continue;
                pZ->FuegeKreisHinzu(10, lLinie, 127, mitte, static_cast<double>(p), 1, 2, 127);
                if (bMassstabText != 1)
                    continue;
                // A tick of length 2r/3 sits at distance r below the centre. Its label shows r/3
                // with one decimal, so 400 gives "133.3%". The 4.5-pixel offset is converted to
                // field units through the scale.
                pZ->FuegeLinieHinzu(10, lLinie, 127, FeldZuBildschirmPunkt(CXPkt(c.dX - r / 3.0, c.dY + r)),
                                    FeldZuBildschirmPunkt(CXPkt(c.dX + r / 3.0, c.dY + r)), 1, 2, 127);
                CXString text;
                text.Format("%0.1f%%", r * 0.3333333333333333);
                const CXPunkt pos =
                    FeldZuBildschirmPunkt(CXPkt(c.dX + r / 3.0 + 4.5 / dMassstab, c.dY + r + 4.5 / dMassstab));
                pZ->FuegeTextHinzu(10, lText, 127, text, "LU", pos, 127, 1, 3);
            }
        }
    }

    // While paused, the caption of a running target selection.
    const auto* wahl = pObjekte ? dynamic_cast<const CXAuswahl*>(pObjekte->GibAuswahl()) : nullptr;
    if (bPausiert && wahl)
    {
        // Pair step wins over trajectory preview, which wins over jump-target choice. With none
        // running, no caption is drawn.
        const char* titel = wahl->lPaarSchritt > 0     ? "(PeilMessung)"
                            : wahl->lVorschauWahl > 0  ? "(Gravitations-Flugbahn)"
                            : wahl->lSprungZielWahl > 0 ? "(HyperSprungZiel)"
                                                        : nullptr;
        if (titel)
        {
            CXPunkt pos(pkBildOrg.dX + pkBildGroesse.dX / 2.0, pkBildOrg.dY + 40.0);
            pos.RundeKoordinaten();
            pZ->FuegeTextHinzu(20, 0, 0, CXString(titel), "MO", pos, 9, 177, 3);
        }
    }

    // Warnings appear only in the first 75 world frames, and only while displays are on.
    if (pWelt && pWelt->lBildZaehler < 75u && !pWelt->bAnzeigenAus)
    {
        CXString text = pWelt->pFenster ? pWelt->pFenster->sModus : CXString();
        // Beside a shown overview window the warnings sit above its corner.
        CXPunkt anker(pWelt->pkMeldung);
        if (pUebersicht && pUebersicht->bGezeigt == 1)
            anker.SetzeXY(pUebersicht->pkBildOrg.dX + 8.0, pUebersicht->pkBildOrg.dY - 21.0);
        const struct
        {
            bool aus;
            const char* warnung;
        } warnungen[] = {{bRelativitaet == 0, "SRT= AUS\n"},
                         {bGravitation == 0, "Gravitation= AUS\n"},
                         {bMaterie == 0, "Materie= AUS\n"},
                         {pObjekte && pObjekte->bEreignis[0] == 0, "Regen= AUS\n"}};
        for (const auto& w : warnungen)
        {
            if (!w.aus)
                continue;
            // Each switched-off feature is prepended to the window mode text and lifts the anchor
            // 14 pixels, so the block grows upward. With all four off, the anchor rises 56 pixels.
            text = CXString(w.warnung) + text;
            anker.dY -= 14.0;
        }
        anker.RundeKoordinaten();
        if (!text.IsEmpty())
            pZ->FuegeTextHinzu(20, 0, 0, text, "LO", anker, 9, 103, 3);
    }
}

void CXYphorinArea::Zeichne(CXZeichnen* pZ, const std::uint8_t&)
{
    if (!pZ || bGitter != 1)
        return;
    const double zw = pkAnsichtGroesse.dX / 49.0, zh = pkAnsichtGroesse.dY / 49.0;
    const bool fein = dMassstab * zw > 15.9;
    const CXPunkt& o = pkAnsichtOrg;
    for (int i = 1; i <= 48; ++i)
    {
        const bool siebte = i % 7 == 0;
        if (!siebte && !fein)
            continue;
        const int lLayer = siebte ? 101 : 102;
        pZ->FuegeLinieHinzu(10, lLayer, 127, FeldZuBildschirmPunkt(CXPkt(o.dX, o.dY + i * zh)),
                            FeldZuBildschirmPunkt(CXPkt(o.dX + pkAnsichtGroesse.dX, o.dY + i * zh)), 1, 2, 127);
        pZ->FuegeLinieHinzu(10, lLayer, 127, FeldZuBildschirmPunkt(CXPkt(o.dX + i * zw, o.dY)),
                            FeldZuBildschirmPunkt(CXPkt(o.dX + i * zw, o.dY + pkAnsichtGroesse.dY)), 1, 2, 127);
    }
}

// Divides ticks by 25 into seconds, then splits them by 60, 60, 24, 30, 12 and three decimal
// places, printing the most significant first in columns of 3. For example, 90000 ticks is 3600
// seconds, giving "  0  0  0  0  0  1  0  0  ".
CXString CXYphorinArea::KalenderText(std::uint32_t n)
{
    std::uint32_t q = n / 25u;
    const int teiler[8] = {60, 60, 24, 30, 12, 10, 10, 10};
    int werte[8] = {};
    for (int i = 0; i < 8; ++i)
    {
        werte[i] = static_cast<int>(q % static_cast<std::uint32_t>(teiler[i]));
        q /= static_cast<std::uint32_t>(teiler[i]);
    }
    CXString text;
    text.Format("%3d%3d%3d%3d%3d%3d%3d%3d  ", werte[7], werte[6], werte[5], werte[4], werte[3], werte[2], werte[1],
                werte[0]);
    return text;
}

void CXYphorinArea::ErstelleStatusZeile(CXZeichnen* pZ)
{
    if (!pWelt)
        return;
    // Limit and remaining time are world ticks, compared and subtracted as
    // unsigned numbers (a negative limit from a file cannot overflow).
    const std::uint32_t L = static_cast<std::uint32_t>(pWelt->lZeitLimit);
    const std::uint32_t T = pWelt->lWeltTakt;
    // The remaining time is updated on every call, even with the status line hidden, because
    // BewerteLevel reads lRestZeit for its countdown.
    if (L != 0)
        pWelt->lRestZeit = T < L ? static_cast<std::int32_t>(L - T) : 0;
    if (!pZ || bStatusZeile != 1 || bAktiv != 1 || pWelt->bAnzeigenAus)
        return;
    const int breite = pWelt->pFenster ? pWelt->pFenster->lBreite : 0;
    const int hoehe = pWelt->pFenster ? pWelt->pFenster->lHoehe : 0;
    // The anchor starts 4 pixels from the right edge and 8 from the bottom. Each line moves it 16
    // pixels up.
    CXPunkt anker(breite - 4.0, hoehe - 8.0);
    auto naechste = [&anker]()
    {
        anker.dY -= 16.0;
        anker.RundeKoordinaten();
    };

    if (L != 0 && T < L)
    {
        const std::uint32_t R = L - T;
        const double l = L;
        // The colour is chosen by the fraction of time left. For example, a limit of 1000 with 300
        // left is not above 500 but is above 125, giving 253.
        const unsigned char farbe = R > l / 2.0     ? 255
                                    : R > l / 8.0   ? 253
                                    : R > l / 32.0  ? 251
                                    : R > l / 128.0 ? 251
                                                    : 249;
        pZ->FuegeTextHinzu(900, 107, 127, KalenderText(R), "RU", anker, 9, farbe, 3);
        naechste();
    }

    CXString zeile;
    // The world tick is shown in parentheses only when it differs from this area's frame counter.
    if (pWelt->lWeltTakt != ulBildZaehler)
        zeile.Format("(%u)::%u#", pWelt->lWeltTakt, ulBildZaehler);
    else
        zeile.Format("%u#", ulBildZaehler);
    zeile += KalenderText(ulBildZaehler);
    pZ->FuegeTextHinzu(900, 107, 127, zeile, "RU", anker, 127, 1, 3);
    naechste();

    CXString level = pWelt->Text("00049", "");
    if (!pWelt->bSpielGestartet)
    {
        CXString ersatz;
        // Before the game starts, the level text becomes the current level name in parentheses,
        // followed by the level text from character 12 on.
        ersatz.Format("(%s):%s", pWelt->sAktuellerLevel.GetBuffer(), level.Mid(12).GetBuffer());
        level = ersatz;
    }
    pZ->FuegeTextHinzu(900, 107, 127, level, "RU", anker, 9, 185, 3);
}

// Unit 1 gives the speed as a percent of dC, unit 2 gives it per second (times 25), and unit 0
// gives it per tick. For example, dC = 10, a value of 2.5 and unit 1 give 25, shown as "25.0%"
// with one place. Zero, NaN and unknown units leave the result empty.
CXString& CXYphorinArea::FormatiereZahl(CXString& sErgebnis, const double& dWert, const int& lStellen) const
{
    const int u = lTempoEinheit;
    double v = dWert;
    if (u == 1)
        v = dWert / dC * 100.0;
    else if (u == 2)
        v = dWert * 25.0;
    CXString format;
    format.Format("%%0.%df", lStellen);
    sErgebnis.Empty();
    if (!(std::fabs(v) > 0.0))
        return sErgebnis;
    const char* einheit = u == 0 ? "/k" : u == 1 ? "%" : u == 2 ? "/s" : nullptr;
    if (!einheit)
        return sErgebnis;
    sErgebnis.Format(format.GetBuffer(), v);
    sErgebnis += CXString(einheit);
    return sErgebnis;
}
