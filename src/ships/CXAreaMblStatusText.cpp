// What a ship shows beside itself as text: the radar circle, the label box
// with condition and mass or component lines, the engineering block of raw
// values, the E-mark brackets and the status message.

#include "ships/CXAreaMbl.h"

#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "navigation/CXReiseDiag.h"
#include "navigation/CXSprung.h"
#include "ships/CXAreaMblAkku.h"
#include "ships/CXAreaMblHulle.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{
// Layer number passed first to every text and line call for the engineering block and the E-mark
// brackets; the status message uses its own layer 20.
constexpr int klEbeneInfo = 500;

// Sub-layer of the label by type and party.
int InfoLayer(const int& lTyp, const int& lPartei)
{
    // Only the three type ranges 1001–1009, 1014–1016 and 1025–1033 get a sub-layer by party;
    // every other type, and any party outside 1–4, falls to 2101. For example, type 1003 with
    // party 2 gives 2105, while type 1010 gives 2101 whatever its party.
    const bool bKampfTyp =
        (lTyp >= 1001 && lTyp <= 1009) || (lTyp >= 1014 && lTyp <= 1016) || (lTyp >= 1025 && lTyp <= 1033);
    if (!bKampfTyp)
        return 2101;
    switch (lPartei)
    {
    case 1: return 2103;
    case 2: return 2105;
    case 3: return 2107;
    case 4: return 2109;
    default: return 2101;
    }
}

// Per cent of a fill share; a capacity of 0 reads 0.
int Prozent(const double& wert, const double& kapazitaet)
{
    // A negative or zero capacity returns 0 instead of dividing. For example, 30 of 120 gives
    // GanzTeil(25.0).
    return kapazitaet > 0.0 ? GanzTeil(100.0 * wert / kapazitaet) : 0;
}

// Wraps CXString::Format so that each component line can be built and assigned in one expression.
CXString Formatiert(const char* fmt, auto... werte)
{
    CXString s;
    s.Format(fmt, werte...);
    return s;
}
} // namespace

// Returns the label text, which is empty when no label box is formed; everything else it produces
// is drawn as a side effect. The eight flags come in by reference but are only read here and
// passed on to InfoText.
CXString CXAreaMbl::ZeichneStatusText(std::uint8_t& bGezeigt, std::uint8_t& bHervor, std::uint8_t& bAnzeige1,
                                      std::uint8_t& bAnzeige2, std::uint8_t& bAnzeige3, std::uint8_t& bAnzeige5,
                                      std::uint8_t& bAnzeige4, std::uint8_t& bEMark)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // Nothing at all is drawn for a hidden ship, a planet generator or a ship without an area. pZ
    // may still be null past this point, so each drawing call below checks it.
    if (bGezeigt == 0 || lTyp == klTypPlanetenGenerator || pArea == nullptr)
        return CXString();
    const bool bPausiert = pDienste != nullptr && pDienste->IstPausiert();
    // The detail lines need both Anzeige1 and Anzeige2. The box appears with either of them, with
    // highlighting, or whenever the game is paused.
    const bool bDetail = bAnzeige1 != 0 && bAnzeige2 != 0;
    const bool bKasten = bAnzeige1 != 0 || bAnzeige2 != 0 || bHervor != 0 || bPausiert;

    CXPunkt P = pkBild;
    const double z = pArea->GibMassstab();
    // S is the ship's on-screen scale. D is the larger of the body radius and the display extent,
    // so the offsets built from D clear whichever of the two is bigger.
    double S = dBildMassstab * z;
    const double D = std::max(dRadius, dAnzeigeAusdehnung);
    const int lLayerInfo = InfoLayer(lTyp, lPartei);

    // The radar circle does not depend on the label box and is drawn whenever the range is
    // positive.
    if (RadarReichweite() > 0.0)
        ZeichneRadarKreis(P, RadarReichweite(), S, pArea->bByte13, 100, 1002, static_cast<int>(lId));

    if (IstSpieler())
    {
        // For the player, Anzeige3 takes priority over Anzeige5, and Anzeige5 over Anzeige4. The
        // travel diagram is created on first use and kept in pReiseDiag for later frames.
        if (bAnzeige3 != 0)
            ZeichneEckDiagramme();
        else if (bAnzeige5 != 0)
        {
            if (pReiseDiag == nullptr)
                pReiseDiag = new CXReiseDiag(this);
            pReiseDiag->Zeichne(this);
            // The plant's and the engine's histories side by side below the
            // ship.
            const double unten = D * S + 10.0;
            if (pKraftWerk != nullptr)
                pKraftWerk->StatusZeile(CXPunkt(P.dX - 247.0, P.dY + unten), 29, 97.0, CXString("^L"));
            if (pTreibWerk != nullptr)
                pTreibWerk->StatusZeile(CXPunkt(P.dX + 10.0, P.dY + unten), 29, 97.0, CXString("^R"));
        }
        else if (bAnzeige4 != 0)
            ZeichneInfoTafel();
    }

    CXString sText;
    if (bKasten)
    {
        const double C = Zustand();
        // The condition tag appears only below 99 % and only while function 1 is free. Without
        // services, both functions count as free.
        const bool bBeschaedigt = C < 0.99;
        const bool f1 = pDienste == nullptr || pDienste->IstFunktionFrei(1);
        const bool f2 = pDienste == nullptr || pDienste->IstFunktionFrei(2);
        CXString sZustand;
        if (bBeschaedigt && f1)
            sZustand.Format("\f(%d)[%d]\f(0)", 217, GanzTeil(100.0 * C));
        // a is the speed change as a percentage of the area's c, and 0 when c is not positive.
        const double a = pArea->dC > 0.0 ? 100.0 * dGeschwindigkeitDelta / pArea->dC : 0.0;
        // The default offset of the engineering block is D*S + 40; it is narrowed at the E-mark
        // check below.
        double L = D * S + 40.0;
        const int x = Runde(P.dX), y = Runde(P.dY);
        const double W = pArea->pkBildGroesse.dX, H = pArea->pkBildGroesse.dY;
        CXPunkt naechst(pkOrg);
        naechst.BewegePolar(dRichtung, dGeschwindigkeit);
        // The text goes to the left when the next position lies further right or the ship is
        // within 100 of the right edge, but never when x < 100. For example, x = 50 keeps it on
        // the right. bOben does the same for a heading in (pi, 2pi) or the bottom edge.
        const bool bLinks = (naechst.dX > pkOrg.dX || x > W - 100.0) && x >= 100;
        const bool bOben = ((dRichtung > gdPi && dRichtung < gdZweiPi) || y > H - 100.0) && y >= 100;
        // Lines of other ships start with a newline; the player's lines do not.
        const char* sVor = IstSpieler() ? "" : "\n";

        CXString sHulle, sKw, sAkku, sSprung, sTw, sWaffen;
        double T = 0.0;
        // Each component line ends with a space, so joining them at the end runs them on in one
        // text.
        if (bDetail)
        {
            if (pHulle != nullptr && f2 && pHulle->dZustand < 0.99)
                sHulle = Formatiert("%s%s\f(%d)[%d]\f(0) ", sVor, pHulle->sText.GetBuffer(), 217,
                                    GanzTeil(100.0 * pHulle->dZustand));
            if (pKraftWerk != nullptr)
            {
                const CXString sName = CXString("Kw'") + pKraftWerk->StoffText(false) + CXString(":");
                const int lStoff = Prozent(pKraftWerk->dInhalt, pKraftWerk->dKapazitaet);
                const int lLadung = Prozent(pKraftWerk->dLadung, pKraftWerk->dAkkuKapazitaet);
                // Without function 1, the plant line shows its name only, and the battery and jump
                // lines stay empty.
                if (!f1)
                    sKw = sName;
                else
                {
                    const double k = pKraftWerk->dZustand;
                    if (k < 0.99)
                        sKw = Formatiert("%s%s\f(%d)[%d]\f(0)\f(%d)(%d)\f(0) ", sVor, sName.GetBuffer(), 217,
                                         GanzTeil(100.0 * k), 222, lStoff);
                    else
                        sKw = Formatiert("%s%s\f(%d)(%d)\f(0) ", sVor, sName.GetBuffer(), 222, lStoff);
                    const double b = pKraftWerk->BerechneZustand();
                    if (b < 0.99)
                        sAkku = Formatiert("%sAk\f(%d)[%d]\f(0)\f(%d)(%d)\f(0) ", sVor, 217, GanzTeil(100.0 * b), 222,
                                           lLadung);
                    else
                        sAkku = Formatiert("%sAk\f(%d)(%d)\f(0) ", sVor, 222, lLadung);
                    // The jump record keeps no condition of its own: it reads as whole.
                    if (pSprung != nullptr)
                        sSprung = Formatiert("%sSp\f(%d)(%d)\f(0) ", sVor, 222,
                                             Prozent(pSprung->dEnergie, pSprung->dKapazitaet));
                }
                // The engine and weapons lines are formed only inside the plant's branch, so they
                // need a plant as well.
                if (pTreibWerk != nullptr)
                {
                    const CXString sTwName = CXString("Tw'") + pTreibWerk->StoffText(false) + CXString(":");
                    const int lStoffTw = Prozent(pTreibWerk->dInhalt, pTreibWerk->dKapazitaet);
                    T = pTreibWerk->bLaeuft != 0 ? pTreibWerk->dSchub : 0.0;
                    // The engine's shown condition is the mean of its own condition and its tank's
                    // condition.
                    const double e = 0.5 * (pTreibWerk->dZustand + pTreibWerk->dTankZustand);
                    if (e < 0.99)
                        sTw = Formatiert("%s%s\f(%d)[%d]\f(0)\f(%d)(%d)\f(0)\n(Schub(\f(%d)%0.3f/%0.6f%%\f(0)) ", sVor,
                                         sTwName.GetBuffer(), 217, GanzTeil(100.0 * e), 222, lStoffTw, 232, T, a);
                    else
                        sTw = Formatiert("%s%s\f(%d)(%d)\f(0)\nSchub(\f(%d)%0.3f/%0.6f%%\f(0)) ", sVor,
                                         sTwName.GetBuffer(), 222, lStoffTw, 232, T, a);
                    if (pWaffen != nullptr)
                    {
                        const CXString sWfName = CXString("Wf'") + Text("00200") + CXString(":");
                        int n = 0, l = 0, v = 0;
                        pWaffen->MunitionsStand(n, l, v);
                        // The ammunition colour is 217 when both l and v are 0, 222 when l is
                        // positive, and 41 otherwise.
                        const int cMun = l == 0 && v == 0 ? 217 : l > 0 ? 222 : 41;
                        const double w = pWaffen->dZustandMittel;
                        if (w < 0.99)
                            sWaffen = Formatiert("%s%s\f(%d)[%d]\f(0)\f(%d)(%d/%d/%d)\f(0) ", sVor, sWfName.GetBuffer(),
                                                 217, GanzTeil(100.0 * w), cMun, n, l, v);
                        else
                            sWaffen =
                                Formatiert("%s%s\f(%d)(%d/%d/%d)\f(0) ", sVor, sWfName.GetBuffer(), cMun, n, l, v);
                    }
                }
            }
        }
        const std::uint8_t cText = bHervor != 0 ? 249 : 1;

        // The engineering block needs Anzeige2 without Anzeige3, plus a drawer.
        if (bAnzeige2 != 0 && bAnzeige3 == 0 && pZ != nullptr)
        {
            // Without an E-mark the block moves in to radius*S + 8, since there are no brackets to
            // clear.
            if (bEMark == 0)
                L = dRadius * S + 8.0;
            const CXPunkt Q = bLinks ? CXPunkt(P.dX - L, P.dY + 7.0) : CXPunkt(P.dX + L, P.dY + 7.0);
            const CXAreaMblKraftWerk* k = pKraftWerk;
            const CXAreaMblTreibWerk* t = pTreibWerk;
            // Without the component line no thrust value is formed in this
            // call: the line shows the engine's thrust of the frame.
            const double dSchubZeile = bDetail ? T : (t != nullptr && t->bLaeuft != 0 ? t->dSchub : 0.0);
            CXString sBlock;
            sBlock.Format("Ra(%0.0f) Rel(%0.1f)\n"
                          "Ma(%0.3fT) Rel(%0.3fT)\n"
                          "   KraftWerk(%d/%s) Tank(%0.3fT:%d%%)\n"
                          "     Brennmasse(%0.5f:%d%%:%0.3f)\n"
                          "     EnergieLevel(%0.1f:%d%%)\n"
                          "   Akkuenergie(%0.1fT:%d%%)\n"
                          "   TreibWerk(%d/%s) Tank(%0.3fT:%d%%)\n"
                          "     Treibmasse(%0.5f:%d%%:%0.3f)\n"
                          "     Schub(%0.3f)\n"
                          "     Beschleunigung(%0.6f%%)",
                          dRadius, dRadiusKontrahiert, GesamtRuheMasse() / 1000.0, GesamtRelMasse() / 1000.0,
                          k != nullptr ? k->lArt : 0, k != nullptr ? k->StoffText(false).GetBuffer() : "",
                          k != nullptr ? (k->dInhalt + k->dLeerMasse) / 1000.0 : 0.0,
                          k != nullptr ? Prozent(k->dInhalt, k->dKapazitaet) : 0, k != nullptr ? k->dAbgabe : 0.0,
                          k != nullptr ? Prozent(k->dAbgabe, k->dMaxKrfMa) : 0, k != nullptr ? k->dKrfMaSumme : 0.0,
                          k != nullptr ? k->dEnLvl : 0.0, k != nullptr ? Prozent(k->dEnLvl, k->dMaxEnLvl) : 0,
                          k != nullptr ? k->dLadung / 1000.0 : 0.0,
                          k != nullptr ? Prozent(k->dLadung, k->dAkkuKapazitaet) : 0, t != nullptr ? t->lArt : 0,
                          t != nullptr ? t->StoffText(false).GetBuffer() : "",
                          t != nullptr ? (t->dInhalt + t->dLeerMasse) / 1000.0 : 0.0,
                          t != nullptr ? Prozent(t->dInhalt, t->dKapazitaet) : 0, t != nullptr ? t->dAstmM : 0.0,
                          t != nullptr && t->dAstmM > 0.0 ? Prozent(t->dAstmM, t->dAstmMGrenze) : 0,
                          t != nullptr ? t->dAstmMSumme : 0.0, dSchubZeile, a);
            // The anchor is "RO" when the block lies left of the ship and "LO" when it lies right.
            pZ->FuegeTextHinzuMitModus(true, klEbeneInfo, lLayerInfo, 127, sBlock, CXString(bLinks ? "RO" : "LO"), Q, 9,
                                       cText, 3);
            // Moves P down 77 past the block, so the brackets and the status message below shift
            // with it.
            P.dY += 77.0;
        }

        if (bEMark != 0 && pZ != nullptr)
        {
            // The brackets default to size o = 60 with h = 30 and t = 20. When 2*r*S + 30 exceeds
            // 60, they grow with it: for example, v = 90 gives o = 90, h = 45 and t = 30.
            int o = 60, h = 30, t = 20;
            const double v = 2.0 * dRadius * S + 30.0;
            if (v > 60.0)
            {
                o = GanzTeil(v);
                h = o / 2;
                t = o / 3;
            }
            auto linie = [&](const CXPunkt& a1, const CXPunkt& a2)
            { pZ->FuegeLinieHinzu(klEbeneInfo, lLayerInfo, 127, a1, a2, 1, 2, 127); };
            const bool bZMark = pMark != nullptr && pMark->bZMark != 0;
            if (!bZMark)
            {
                // These points frame a square of side 3t with its top-left corner at (−h, −h), so
                // the square is centred on P when 3t equals o. Only the four corner pieces, each
                // with arms of length t, are drawn, and the middle third of every side is left
                // open.
                const CXPunkt A1(P.dX - h, P.dY - h);
                const CXPunkt A0(A1.dX, A1.dY + t), A2(A1.dX + t, A1.dY);
                const CXPunkt A3(A2.dX + t, A2.dY), A4(A3.dX + t, A3.dY);
                const CXPunkt A5(A4.dX, A4.dY + t), A6(A5.dX, A5.dY + t), A7(A6.dX, A6.dY + t);
                const CXPunkt A8(A7.dX - t, A7.dY), A9(A8.dX - t, A8.dY), A10(A9.dX - t, A9.dY);
                const CXPunkt A11(A10.dX, A10.dY - t);
                linie(A0, A1), linie(A1, A2), linie(A3, A4), linie(A4, A5);
                linie(A6, A7), linie(A7, A8), linie(A9, A10), linie(A10, A11);
            }
            else
            {
                // A Z-mark draws four chevrons instead, at o/√2 left of, above, right of and below
                // P. Each arm steps tq along both axes, which gives it length t.
                const double q = 1.0 / std::sqrt(2.0);
                const double oq = o * q, tq = t * q;
                const CXPunkt B1(P.dX - oq, P.dY), B4(P.dX, P.dY - oq), B7(P.dX + oq, P.dY), B10(P.dX, P.dY + oq);
                linie(CXPunkt(B1.dX + tq, B1.dY + tq), B1), linie(B1, CXPunkt(B1.dX + tq, B1.dY - tq));
                linie(CXPunkt(B4.dX - tq, B4.dY + tq), B4), linie(B4, CXPunkt(B4.dX + tq, B4.dY + tq));
                linie(CXPunkt(B7.dX - tq, B7.dY - tq), B7), linie(B7, CXPunkt(B7.dX - tq, B7.dY + tq));
                linie(CXPunkt(B10.dX + tq, B10.dY - tq), B10), linie(B10, CXPunkt(B10.dX - tq, B10.dY - tq));
            }
        }

        if (bDetail)
            sText = sHulle + sKw + sAkku + sSprung + sTw + sWaffen;
        else
        {
            // Without detail lines, the text shows the mass in short form. Tanker types add their
            // fuel contents in front of it.
            const CXString m = ZahlKurzText(RelMasse(), 0);
            const CXAreaMblKraftWerk* k = pKraftWerk;
            const CXAreaMblTreibWerk* t = pTreibWerk;
            const CXString kw = ZahlKurzText(k != nullptr ? k->dInhalt : 0.0, 0);
            const CXString tw = ZahlKurzText(t != nullptr ? t->dInhalt : 0.0, 0);
            if (lTyp == klTypTankerKwTw)
                sText.Format("\nTrbMa(%s)\nKrfMa(%s)\nMa(%s)", tw.GetBuffer(), kw.GetBuffer(), m.GetBuffer());
            else if (lTyp == klTypTankerKw)
                sText.Format("\nKrfMa(%s)\nMa(%s)", kw.GetBuffer(), m.GetBuffer());
            else if (lTyp == klTypTankerTw)
                sText.Format("\nTrbMa(%s)\nMa(%s)", tw.GetBuffer(), m.GetBuffer());
            else
                sText.Format("\nMa(%s)", m.GetBuffer());
        }
        InfoText(bSpielerMbl, bLinks ? 1 : 0, bOben ? 1 : 0, bGezeigt, bHervor, bAnzeige1, bAnzeige2, bEMark, 0, sText,
                 sZustand);

        // The status message comes with the label box only.
        if (!sStatus.IsEmpty() && pZ != nullptr)
        {
            const CXPunkt Q(P.dX, P.dY + dRadiusKontrahiert * z + 21.0);
            pZ->FuegeTextHinzuMitModus(true, 20, 10002, 127, sStatus, CXString("MM"), Q, 9, 255, 3);
        }
    }
    // This also runs when no box was formed, in which case the movement text receives an empty
    // sText.
    if (IstSpieler() && bAnzeige4 == 0)
    {
        if (pArea->bAnzeigeLeiste != 0)
            ZeichneAnzeigen();
        else
            ZeichneBewegungsText(sText);
    }
    return sText;
}
