/*
 * Builds the OK button of a level dialog each frame from its archived size and font, and finishes
 * the dialog on a click. Schreibe and Lies share one field order, so they must change together.
 * ZeigeElement sizes the button from the width it is given and draws it through a CXBalken. It
 * tracks the hover state with Schwebe and, when command state 8 is set while the pointer is over
 * the button, writes DIALOG = FERTIG into the dialog variables.
 */
#include "ui/CXDialogOk.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/Konstanten.h"
#include "ui/CXBalken.h"
#include "ui/CXBedienung.h"

#include <algorithm>

CXDialogOk::CXDialogOk() { CXDialogOk::Initialisiere(); }

void CXDialogOk::Initialisiere()
{
    sKlassenName = "CXDialogOk";
    pkOrt.SetzePunkt(gpkNull);
    dBreite = dHoehe = 0.0;
    lZeigerArtAlt = lReserve1 = lReserve2 = 0;
    bMausUeber = 0;
    lSchrift = 9;
}

void CXDialogOk::Schreibe(CXBinOStream& ar)
{
    pkFenster.Schreibe(ar);
    pkOrt.Schreibe(ar);
    ar.PutDouble(dBreite);
    ar.PutDouble(dHoehe);
    ar.PutInt(lZeigerArtAlt);
    ar.PutInt(lReserve1);
    ar.PutInt(lReserve2);
    ar.PutByte(bMausUeber);
    ar.PutByte(lSchrift);
}

void CXDialogOk::Lies(CXBinOStream& ar)
{
    pkFenster.Lies(ar);
    pkOrt.Lies(ar);
    ar.GetDouble(dBreite);
    ar.GetDouble(dHoehe);
    ar.GetInt(lZeigerArtAlt);
    ar.GetInt(lReserve1);
    ar.GetInt(lReserve2);
    ar.GetByte(bMausUeber);
    ar.GetByte(lSchrift);
}

bool CXDialogOk::ZeigeElement(CXMapStringToString* pVariablen, const CXPkt& pkPos, const double& dB)
{
    CXBedienung* pB = GibBedienung();
    if (!pB)
        return true;
    double dF = dBreite;
    if (dB > 0.0)
    {
        // The room is the given width less 22. The button takes at least half of it and at most
        // four times its height, capped by the room. Example: dB 222 and dHoehe 30 give dF 200 and
        // dBreite max(100, min(120, 200)) = 120.
        dF = dB - 22.0;
        dBreite = std::max(dF / 2, std::min(4 * dHoehe, dF));
    }
    CXString sOk;
    const bool bBereit = pVariablen && pVariablen->Lookup(CXString("OKBUTTON"), sOk) && sOk == "TRUE";
    // Centres the button in the room: with dF 200 and dBreite 120 it starts 40 right of pkPos.
    // Without a given width dF equals dBreite, so the offset is 0.
    const CXPunkt pkKnopf(pkPos.dX + (dF - dBreite) / 2, pkPos.dY);
    CXBalken knopf(pkFenster, GibDienste(), lSchrift, bBereit ? 0 : 1, pkKnopf, CXString(" OK "), dBreite, dHoehe, pB,
                   1);
    const bool bUeber = knopf.PruefeMaus(pB) != 0;
    Schwebe(bUeber || knopf.bGezogen, 22, bMausUeber, lZeigerArtAlt);
    // Command state 8 is reset after it has been acted on, so the same state is not taken as a
    // click again.
    if (bUeber && pB->GibBefehlsZustand(8) > 0)
    {
        pB->SetzeBefehlsZustand(8, 0);
        SetzeVariable(pVariablen, "DIALOG", CXString("FERTIG"));
    }
    return true;
}
