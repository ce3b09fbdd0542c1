/*
 * End task of a repeat-until block: besides the base record it archives only its label sMarke,
 * which SetzeVorgaben empties.
 */
#include "tasks/CXAfgb_SolangeBis_E.h"

#include "foundation/CXBinOStream.h"

CXAfgb_SolangeBis_E::CXAfgb_SolangeBis_E() { SetzeVorgaben(); }

void CXAfgb_SolangeBis_E::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_SolangeBis_E";
    sKurzName = "Solange";
    lAufgabenTyp = klTyp;
    sMarke.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_SolangeBis_E::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sMarke.Schreibe(ar);
}

void CXAfgb_SolangeBis_E::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sMarke.Lies(ar);
}
