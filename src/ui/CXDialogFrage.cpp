/*
 * Implements the question element. Each frame ZeigeElement lays out the label and input and builds
 * a temporary input field. While the element holds the input (bMausUeber 1), it handles the key
 * that field reports. Typed characters are appended up to lMaxLaenge and copied into the variable
 * named sName. "^BACK" drops the last character. "^RETURN" stores the answer and finishes, except
 * that an answer for SPIELERNAME first goes through PruefeNamen. The OKBUTTON variable tells
 * whether the answer is empty.
 */
#include "ui/CXDialogFrage.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "foundation/Konstanten.h"
#include "sound/CXKrachVrw.h"
#include "ui/CXBedienung.h"
#include "ui/CXDialogWelt.h"
#include "ui/CXEingabeFeld.h"
#include "ui/DialogEingabe.h"
#include "world/field/CXAreaDienste.h"

CXDialogFrage::CXDialogFrage() { CXDialogFrage::Initialisiere(); }

void CXDialogFrage::Initialisiere()
{
    sKlassenName = "CXDialogFrage";
    pkOrt.SetzePunkt(gpkNull);
    sFrage.Empty();
    sName.Empty();
    sAntwort.Empty();
    dBreite = dHoehe = 0.0;
    lMaxLaenge = lZeigerArtAlt = lReserve1 = lReserve2 = 0;
    bMausUeber = 0;
    lSchrift = 9;
}

void CXDialogFrage::Schreibe(CXBinOStream& ar)
{
    pkFenster.Schreibe(ar);
    pkOrt.Schreibe(ar);
    sFrage.Schreibe(ar);
    sName.Schreibe(ar);
    sAntwort.Schreibe(ar);
    ar.PutDouble(dBreite);
    ar.PutDouble(dHoehe);
    ar.PutInt(lMaxLaenge);
    ar.PutInt(lZeigerArtAlt);
    ar.PutInt(lReserve1);
    ar.PutInt(lReserve2);
    ar.PutByte(bMausUeber);
    ar.PutByte(lSchrift);
}

void CXDialogFrage::Lies(CXBinOStream& ar)
{
    pkFenster.Lies(ar);
    pkOrt.Lies(ar);
    sFrage.Lies(ar);
    sName.Lies(ar);
    sAntwort.Lies(ar);
    ar.GetDouble(dBreite);
    ar.GetDouble(dHoehe);
    ar.GetInt(lMaxLaenge);
    ar.GetInt(lZeigerArtAlt);
    ar.GetInt(lReserve1);
    ar.GetInt(lReserve2);
    ar.GetByte(bMausUeber);
    ar.GetByte(lSchrift);
}

bool CXDialogFrage::IstNameVergeben()
{
    // Without a world no name counts as taken.
    return pWelt && pWelt->IstSpielerNameVergeben(sAntwort, pWelt->GibRechnerKennung());
}

void CXDialogFrage::Warne() const
{
    CXAreaDienste* pD = GibDienste();
    if (pD && pD->GibKrach())
        pD->GibKrach()->Spiele(CXString("Warnung"), true);
}

// If the typed name is taken, the answer becomes the first free name with a number added, and the
// dialog is set to WARTEND instead of finishing. For example, with "Max" taken and "Max1" free,
// the answer becomes "Max1" and a later "^RETURN" with that free name finishes.
void CXDialogFrage::PruefeNamen(CXMapStringToString* pVariablen)
{
    const CXString sVorschlag = sAntwort;
    int i = 0;
    // The search gives up after the constant's number of tries. If every name is taken, the answer
    // stays the last one tried.
    while (i < klMaxNamensVersuche && IstNameVergeben())
    {
        ++i;
        sAntwort.Format("%s%d", sVorschlag.GetBuffer(), i);
        // The notice and the warning sound come only once per call, on the first taken name.
        if (i == 1)
        {
            CXAreaDienste* pD = GibDienste();
            if (pD && pD->GibInfo())
            {
                CXString sZeile;
                sZeile.Format("Hinweis: <Spielername(%s)> wird schon benutzt!", sVorschlag.GetBuffer());
                pD->GibInfo()->Melde(sZeile);
            }
            Warne();
            SetzeVariable(pVariablen, "DIALOG", CXString("WARTEND"));
        }
    }
    // The answer is stored and the dialog finished only when the name was free on the first check.
    if (i == 0)
    {
        SetzeVariable(pVariablen, sName, sAntwort);
        SetzeVariable(pVariablen, "DIALOG", CXString("FERTIG"));
    }
}

bool CXDialogFrage::ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPos, const double& dB)
{
    CXBedienung* pB = GibBedienung();
    if (!pB)
        return true;
    if (dB > 0.0)
        dBreite = dB - 22.0;
    const DialogEingabeOrt ort = LegeDialogEingabe(pkFenster, GibDienste(), lSchrift, sFrage, pkPos, dBreite, dHoehe);
    // With no room for the input (width not above its height), the element draws nothing and
    // handles no key this frame.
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
            if (sName.EqualsNoCase(CXString("SPIELERNAME")))
                PruefeNamen(pVariablen);
            else
            {
                SetzeVariable(pVariablen, sName, sAntwort);
                SetzeVariable(pVariablen, "DIALOG", CXString("FERTIG"));
            }
        }
        else
        {
            if (k == "^BACK")
            {
                if (!sAntwort.IsEmpty())
                    sAntwort = sAntwort.Left(sAntwort.GetLength() - 1);
                // The key is emptied so that the append step below skips it.
                k.Empty();
                bZeiger = true;
            }
            // Other '^' codes are ignored. With lMaxLaenge at 0, nothing can be typed.
            if (!k.IsEmpty() && k[0] != '^' && sAntwort.GetLength() < lMaxLaenge)
            {
                sAntwort += k;
                SetzeVariable(pVariablen, sName, sAntwort);
                bZeiger = true;
            }
            if (bZeiger)
            {
                // The cursor moves behind the text, and a name already taken warns while it is
                // being typed.
                SetzeZeigerHinterText(pB, ort.pkOben, lSchrift, sAntwort.GetLength(), eingabe.GibHoehe());
                if (IstNameVergeben())
                    Warne();
            }
        }
    }
    SetzeVariable(pVariablen, "OKBUTTON", CXString(sAntwort.IsEmpty() ? "FALSE" : "TRUE"));
    Schwebe(eingabe.bMausUeber || eingabe.bGezogen, 24, bMausUeber, lZeigerArtAlt);
    return true;
}
