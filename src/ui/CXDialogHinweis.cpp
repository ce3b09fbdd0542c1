/*
 * Implements the notice element. It serialises its fields in a fixed order, and each frame shows
 * sText in a temporary left-aligned text field at the given position and records hover. It writes
 * no dialog variables.
 */
#include "ui/CXDialogHinweis.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "ui/CXBedienung.h"
#include "ui/CXTextFeld.h"

CXDialogHinweis::CXDialogHinweis() { CXDialogHinweis::Initialisiere(); }

void CXDialogHinweis::Initialisiere()
{
    sKlassenName = "CXDialogHinweis";
    pkOrt.SetzePunkt(gpkNull);
    sText.Empty();
    dBreite = dHoehe = 0.0;
    lReserve1 = lReserve2 = 0;
    bMausUeber = 0;
    lSchrift = 9;
}

void CXDialogHinweis::Schreibe(CXBinOStream& ar)
{
    pkFenster.Schreibe(ar);
    pkOrt.Schreibe(ar);
    sText.Schreibe(ar);
    ar.PutDouble(dBreite);
    ar.PutDouble(dHoehe);
    ar.PutInt(lReserve1);
    ar.PutInt(lReserve2);
    ar.PutByte(bMausUeber);
    ar.PutByte(lSchrift);
}

void CXDialogHinweis::Lies(CXBinOStream& ar)
{
    pkFenster.Lies(ar);
    pkOrt.Lies(ar);
    sText.Lies(ar);
    ar.GetDouble(dBreite);
    ar.GetDouble(dHoehe);
    ar.GetInt(lReserve1);
    ar.GetInt(lReserve2);
    ar.GetByte(bMausUeber);
    ar.GetByte(lSchrift);
}

bool CXDialogHinweis::ZeigeElement(CXMapStringToString*, const CXPkt& pkPos, const double& dB)
{
    CXBedienung* pB = GibBedienung();
    if (!pB)
        return true;
    // A positive offered width sets the element 22 narrower; otherwise the stored width stays.
    if (dB > 0.0)
        dBreite = dB - 22.0;
    CXTextFeld feld(pkFenster, GibDienste(), lSchrift, 0, sText, CXPunkt(pkPos), CXString("<L>"), dBreite, dHoehe, pB,
                    1);
    // Hover comes from the text field this frame and is kept with the element's saved state.
    bMausUeber = feld.PruefeMaus(pB) ? 1 : 0;
    return true;
}
