/*
 * Sets the block end's defaults and saves only its label after the base task data. Lies must read
 * the same order.
 */
#include "tasks/CXAfgb_Wiederhole_E.h"

#include "foundation/CXBinOStream.h"

CXAfgb_Wiederhole_E::CXAfgb_Wiederhole_E() { SetzeVorgaben(); }

void CXAfgb_Wiederhole_E::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Wiederhole_E";
    sKurzName = "Wiederhole";
    lAufgabenTyp = klTyp;
    sMarke.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_Wiederhole_E::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sMarke.Schreibe(ar);
}

void CXAfgb_Wiederhole_E::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sMarke.Lies(ar);
}
