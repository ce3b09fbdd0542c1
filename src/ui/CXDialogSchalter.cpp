/*
 * Draws a check box with its caption each frame and toggles its dialog variable on a click. The
 * value lives in the dialog variables under sName, and ZeigeElement copies it into sWert first.
 * The box is drawn as set when the value is anything but "0", and after a click the new "1" or "0"
 * is written back. Schreibe and Lies share one field order, sWert included, and must change
 * together.
 */
#include "ui/CXDialogSchalter.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/Konstanten.h"
#include "ui/CXBedienung.h"
#include "ui/CXKlickFeld.h"
#include "ui/CXTextFeld.h"

CXDialogSchalter::CXDialogSchalter() { CXDialogSchalter::Initialisiere(); }

void CXDialogSchalter::Initialisiere()
{
    sKlassenName = "CXDialogSchalter";
    pkOrt.SetzePunkt(gpkNull);
    sText.Empty();
    sName.Empty();
    sWert.Empty();
    dBreite = dHoehe = 0.0;
    lZeigerArtAlt = lReserve1 = lReserve2 = 0;
    bMausUeber = 0;
    lSchrift = 9;
}

void CXDialogSchalter::Schreibe(CXBinOStream& ar)
{
    pkFenster.Schreibe(ar);
    pkOrt.Schreibe(ar);
    sText.Schreibe(ar);
    sName.Schreibe(ar);
    sWert.Schreibe(ar);
    ar.PutDouble(dBreite);
    ar.PutDouble(dHoehe);
    ar.PutInt(lZeigerArtAlt);
    ar.PutInt(lReserve1);
    ar.PutInt(lReserve2);
    ar.PutByte(bMausUeber);
    ar.PutByte(lSchrift);
}

void CXDialogSchalter::Lies(CXBinOStream& ar)
{
    pkFenster.Lies(ar);
    pkOrt.Lies(ar);
    sText.Lies(ar);
    sName.Lies(ar);
    sWert.Lies(ar);
    ar.GetDouble(dBreite);
    ar.GetDouble(dHoehe);
    ar.GetInt(lZeigerArtAlt);
    ar.GetInt(lReserve1);
    ar.GetInt(lReserve2);
    ar.GetByte(bMausUeber);
    ar.GetByte(lSchrift);
}

bool CXDialogSchalter::ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPos, const double& dB)
{
    CXBedienung* pB = GibBedienung();
    if (!pB)
        return true;
    if (dB > 0.0)
        dBreite = dB - 22.0;
    if (pVariablen)
        pVariablen->Lookup(sName, sWert);
    const CXPunkt pkOben(pkPos);
    double dRand = 3.0;
    {
        // The box is a square with side dHoehe at the element's top left; its margin dRand is kept
        // to space the caption.
        CXKlickFeld feld(pkFenster, GibDienste(), lSchrift, sWert != "0" ? 1 : 0, pkOben, dHoehe, dHoehe, pB, 1);
        dRand = feld.GibRand();
        const bool bUeber = feld.bMausUeber || feld.bGezogen;
        Schwebe(bUeber, 22, bMausUeber, lZeigerArtAlt);
        if (bUeber && pB->GibBefehlsZustand(8) > 0)
        {
            pB->SetzeBefehlsZustand(8, 0);
            // Any value other than "0" counts as set and becomes "0"; only "0" becomes "1".
            sWert = sWert == "0" ? "1" : "0";
            SetzeVariable(pVariablen, sName, sWert);
        }
    }
    // The caption starts one box side plus two margins right of the box and fills the rest.
    // Example: dBreite 200, dHoehe 20 and dRand 3 give a caption 174 wide at x + 26.
    CXTextFeld text(pkFenster, GibDienste(), lSchrift, 0, sText, CXPunkt(pkOben.dX + dHoehe + 2 * dRand, pkOben.dY),
                    CXString("<L>"), dBreite - dHoehe - 2 * dRand, dHoehe, nullptr, 0);
    return true;
}
