/*
 * Implements the dialog's window element. Its settings are plain fields that Schreibe and Lies
 * handle in one fixed order. Each frame Bewerte makes sure the mouse pointer is shown and builds a
 * temporary CXFenster from the stored fields. It then copies back what the window reports: drag
 * state, top-left corner, header height and hover. Command 10 or 15 ends the dialog by setting
 * DIALOG to FERTIG.
 */
#include "ui/CXDialogFenster.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "ui/CXBedienung.h"
#include "ui/CXDialogWelt.h"
#include "ui/CXFenster.h"

CXDialogFenster::CXDialogFenster() { CXDialogFenster::Initialisiere(); }

void CXDialogFenster::Initialisiere()
{
    sKlassenName = "CXDialogFenster";
    pkOrt.SetzePunkt(gpkNull);
    sTitel.Empty();
    dBreite = dHoehe = dKopfHoehe = 0.0;
    lZustand = lReserve = lMusterAbstand = lMusterArt = 0;
    bSchliessFeld = 0;
    bSofortZeichnen = 1;
    bFest = bGezogen = bMausUeber = 0;
    bReserve = 1;
    lSchrift = 13;
}

void CXDialogFenster::Schreibe(CXBinOStream& ar)
{
    pkFenster.Schreibe(ar);
    pkOrt.Schreibe(ar);
    sTitel.Schreibe(ar);
    ar.PutDouble(dBreite);
    ar.PutDouble(dHoehe);
    ar.PutDouble(dKopfHoehe);
    ar.PutInt(lZustand);
    ar.PutInt(lReserve);
    ar.PutInt(lMusterAbstand);
    ar.PutInt(lMusterArt);
    // Lies reads these bytes back in the same order, so changing one list without the other shifts
    // every later field.
    for (std::uint8_t b : {bSchliessFeld, bSofortZeichnen, bFest, bGezogen, bMausUeber, bReserve, lSchrift})
        ar.PutByte(b);
}

void CXDialogFenster::Lies(CXBinOStream& ar)
{
    pkFenster.Lies(ar);
    pkOrt.Lies(ar);
    sTitel.Lies(ar);
    ar.GetDouble(dBreite);
    ar.GetDouble(dHoehe);
    ar.GetDouble(dKopfHoehe);
    ar.GetInt(lZustand);
    ar.GetInt(lReserve);
    ar.GetInt(lMusterAbstand);
    ar.GetInt(lMusterArt);
    for (std::uint8_t* p : {&bSchliessFeld, &bSofortZeichnen, &bFest, &bGezogen, &bMausUeber, &bReserve, &lSchrift})
        ar.GetByte(*p);
}

bool CXDialogFenster::Bewerte(CXMapStringToString* pVariablen)
{
    if (!pWelt)
        return true;
    if (!pWelt->IstMausZeigerSichtbar())
        pWelt->ZeigeMausZeiger();
    CXBedienung* pB = GibBedienung();
    if (!pB)
        return true;
    CXFenster fenster(pkFenster, GibDienste(), lSchrift, bSchliessFeld, bSofortZeichnen, pkOrt, sTitel, dBreite, dHoehe,
                      pB, bFest, dKopfHoehe, lMusterAbstand, lMusterArt, bGezogen);
    // The command states are cleared so that a later call does not finish the dialog again on the
    // same command.
    if (pB->GibBefehlsZustand(10) > 0 || pB->GibBefehlsZustand(15) > 0)
    {
        pB->SetzeBefehlsZustand(10, 0);
        pB->SetzeBefehlsZustand(14, 0);
        pB->SetzeBefehlsZustand(15, 0);
        SetzeVariable(pVariablen, "DIALOG", CXString("FERTIG"));
        return true;
    }
    // A fixed window keeps pkOrt; any other window takes the drag state and the position the
    // window reports.
    if (!bFest)
    {
        bGezogen = fenster.bGezogen;
        pkOrt.SetzePunkt(fenster.GibObenLinks());
    }
    // The cursor kind is 28 while dragging, 22 when hovering without dragging, and 24 when
    // neither.
    const int lWunsch = (fenster.bMausUeber || bGezogen) ? (bGezogen ? 28 : 22) : (bGezogen ? 21 : 24);
    // A new kind is requested only when it differs from the current one.
    if (pB->GibZeigerArtWunsch() != lWunsch)
        pB->SetzeZeigerArtWunsch(lWunsch);
    dKopfHoehe = fenster.dKopfHoehe;
    bMausUeber = fenster.PruefeMaus(pB) ? 1 : 0;
    return true;
}
