/*
 * Implements the quiz element. Like the question element, it lays out label and input each frame
 * and handles the reported key while it holds the input. Here, though, each typed character sends
 * the answer through PruefeAntwort against sLoesung. A right answer is scored by Wertung from the
 * frames left, passed to the world under keys 0 and 12, written into the answer variable, and
 * finishes the dialog. "^RETURN" gives up with the score "0". While frames remain, ZeichneUhr
 * draws the countdown and takes one frame off on each call.
 */
#include "ui/CXDialogLernen.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "ui/CXBedienung.h"
#include "ui/CXDialogWelt.h"
#include "ui/CXEingabeFeld.h"
#include "ui/DialogEingabe.h"
#include "world/field/CXAreaDienste.h"

#include <algorithm>

CXDialogLernen::CXDialogLernen() { CXDialogLernen::Initialisiere(); }

void CXDialogLernen::Initialisiere()
{
    sKlassenName = "CXDialogLernen";
    pkOrt.SetzePunkt(gpkNull);
    for (CXString* s : {&sFrage, &sLoesung, &sZusatz, &sName, &sAntwort})
        s->Empty();
    dBreite = dHoehe = 0.0;
    lMaxLaenge = lRestZeit = lZeitLimit = lZeigerArtAlt = lReserve1 = lReserve2 = 0;
    bMausUeber = 0;
    lSchrift = 9;
}

void CXDialogLernen::Schreibe(CXBinOStream& ar)
{
    pkFenster.Schreibe(ar);
    pkOrt.Schreibe(ar);
    for (CXString* s : {&sFrage, &sLoesung, &sZusatz, &sName, &sAntwort})
        s->Schreibe(ar);
    ar.PutDouble(dBreite);
    ar.PutDouble(dHoehe);
    for (std::int32_t l : {lMaxLaenge, lRestZeit, lZeitLimit, lZeigerArtAlt, lReserve1, lReserve2})
        ar.PutInt(l);
    ar.PutByte(bMausUeber);
    ar.PutByte(lSchrift);
}

void CXDialogLernen::Lies(CXBinOStream& ar)
{
    pkFenster.Lies(ar);
    pkOrt.Lies(ar);
    for (CXString* s : {&sFrage, &sLoesung, &sZusatz, &sName, &sAntwort})
        s->Lies(ar);
    ar.GetDouble(dBreite);
    ar.GetDouble(dHoehe);
    for (std::int32_t* l : {&lMaxLaenge, &lRestZeit, &lZeitLimit, &lZeigerArtAlt, &lReserve1, &lReserve2})
        ar.GetInt(*l);
    ar.GetByte(bMausUeber);
    ar.GetByte(lSchrift);
}

int CXDialogLernen::Wertung(const std::int32_t& lRest, const std::int32_t& lLimit)
{
    // The first 57 frames count as the span's start; time left above limit - 57 scores full marks.
    // For example, a limit of 257 gives a span of 200: 250 left scores 100, 100 left scores 50,
    // and 10 left gives 5, which is raised to 10.
    const long long lSpanne = static_cast<long long>(lLimit) - 57;
    if (lRest > lSpanne)
        return 100;
    // A limit of exactly 57 frames leaves no span to share out: the least
    // score. Below 57 the share of a negative span is at least 1.
    if (lSpanne == 0)
        return 10;
    const int s = GanzTeil(100.0 * lRest / static_cast<double>(lSpanne));
    return std::clamp(s, 10, 100);
}

bool CXDialogLernen::PruefeAntwort(const CXString& sAnt, const CXString& sErwartet,
                                   CXMapStringToString* pVariablen) const
{
    // Only these two forms can ever match; any other solution is never accepted.
    const bool bLaenge = sErwartet.Left(5) == "SLNG{";
    const bool bVerschieden = sErwartet.Left(5) == "SLNV{";
    if (!bLaenge && !bVerschieden)
        return false;
    // The variable name sits between the prefix and the last character. For example, "SLNG{NAME}"
    // has length 10 and gives Mid(5, 4) = "NAME"; six characters or fewer give an empty name.
    const CXString sVar = sErwartet.GetLength() > 6 ? sErwartet.Mid(5, sErwartet.GetLength() - 6) : CXString();
    CXString v;
    if (pVariablen)
        pVariablen->Lookup(sVar, v);
    // A missing or empty SPIELERNAME variable falls back to the world's player name.
    if (v.IsEmpty() && sVar == "SPIELERNAME" && pWelt)
        v = pWelt->GibSpielerName();
    if (bLaenge)
        return sAnt.ToInt() == v.GetLength();
    // Case is removed before the distinct characters are counted. For example, "Anna" becomes
    // "anna", which keeps "an", so the count is 2.
    v.MakeLower();
    std::string d;
    for (char c : v.Std())
        if (d.find(c) == std::string::npos)
            d += c;
    return sAnt.ToInt() == static_cast<int>(d.size());
}

void CXDialogLernen::ZeichneUhr(const CXPunkt& pkEingabe, const double& dEingabeBreite, const double& dEingabeHoehe)
{
    CXAreaDienste* pD = GibDienste();
    CXZeichnen* pZ = pD ? pD->GibZeichnen() : nullptr;
    const std::int32_t R = lRestZeit;
    const std::int32_t T = lZeitLimit;
    const CXPunkt c(pkEingabe.dX + dEingabeBreite / 2, pkEingabe.dY + dEingabeHoehe / 2);
    const int S = GanzTeil(dEingabeBreite / 2);
    if (pZ)
    {
        // The colour of the time-left circle steps as R falls below half, a third, a quarter and a
        // fifth of T.
        const unsigned char Q = R < T / 5 ? 169 : R < T / 4 ? 37 : R < T / 3 ? 45 : R < T / 2 ? 185 : 227;
        const double dS = S;
        // Every radius is half the input width plus an amount. For example, with S 50 and T 400
        // the fixed rings are 150 and 250, while the time ring R + 50 shrinks each frame down to
        // the inner circle of 50.
        pZ->FuegeKreisHinzu(20, 107, 0, c, T / 4 + dS, 169, 3, 5);
        pZ->FuegeKreisHinzu(20, 107, 0, c, T / 2 + dS, 185, 3, 1);
        pZ->FuegeKreisHinzu(20, 107, 0, c, R + dS, Q, 2, 127);
        pZ->FuegeKreisHinzu(20, 107, 0, c, dS, 217, 2, 127);
    }
    // The count goes down even when there is nothing to draw on, so the countdown runs regardless.
    lRestZeit = R - 1;
}

bool CXDialogLernen::ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPos, const double& dB)
{
    CXBedienung* pB = GibBedienung();
    if (!pB)
        return true;
    if (dB > 0.0)
        dBreite = dB - 22.0;
    const DialogEingabeOrt ort = LegeDialogEingabe(pkFenster, GibDienste(), lSchrift, sFrage, pkPos, dBreite, dHoehe);
    if (ort.dBreite <= dHoehe)
        return true;
    CXEingabeFeld eingabe(pkFenster, GibDienste(), lSchrift, bMausUeber, ort.pkOben, sAntwort, 0, ort.dBreite, dHoehe,
                          pB, 1);
    if (bMausUeber == 1)
    {
        CXString k = eingabe.GibText();
        bool bZeiger = false;
        if (k == "^RETURN")
        {
            // Giving up stores the score "0" in place of the typed text.
            SetzeVariable(pVariablen, sName, CXString("0"));
            SetzeVariable(pVariablen, "DIALOG", CXString("FERTIG"));
            if (pWelt)
                pWelt->SetzeAntwortFlag(true);
        }
        else
        {
            if (k == "^BACK")
            {
                if (!sAntwort.IsEmpty())
                    sAntwort = sAntwort.Left(sAntwort.GetLength() - 1);
                k.Empty();
                bZeiger = true;
            }
            // Each appended character is checked at once, so a right answer is accepted as soon as
            // it is typed, without "^RETURN".
            if (!k.IsEmpty() && k[0] != '^' && sAntwort.GetLength() < lMaxLaenge)
            {
                sAntwort += k;
                SetzeVariable(pVariablen, sName, sAntwort);
                if (PruefeAntwort(sAntwort, sLoesung, pVariablen))
                {
                    // The score uses the frames left before this frame's clock tick.
                    const int s = Wertung(lRestZeit, lZeitLimit);
                    if (pWelt)
                    {
                        pWelt->LerneDazu(0, s);
                        pWelt->LerneDazu(12, s);
                    }
                    CXString sWert;
                    sWert.Format("%d", s);
                    // The score replaces the typed text that was just stored under the same
                    // variable.
                    SetzeVariable(pVariablen, sName, sWert);
                    SetzeVariable(pVariablen, "DIALOG", CXString("FERTIG"));
                    if (pWelt)
                        pWelt->SetzeAntwortFlag(true);
                }
                else
                    bZeiger = true;
            }
            if (bZeiger)
                SetzeZeigerHinterText(pB, ort.pkOben, lSchrift, sAntwort.GetLength(), eingabe.GibHoehe());
        }
    }
    SetzeVariable(pVariablen, "OKBUTTON", CXString(sAntwort.IsEmpty() ? "FALSE" : "TRUE"));
    Schwebe(eingabe.bMausUeber || eingabe.bGezogen, 24, bMausUeber, lZeigerArtAlt);
    // At 0 frames the clock is no longer drawn and the count stops falling, so a late right answer
    // gets the lowest score that Wertung gives for its limit.
    if (lRestZeit > 0)
        ZeichneUhr(ort.pkOben, eingabe.dBreite, eingabe.GibHoehe());
    return true;
}
