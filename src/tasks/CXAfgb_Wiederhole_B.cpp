/*
 * Sets the block start's defaults, including both counts at 0. It saves the count, the remaining
 * count and the label after the base task data, and reads them back in the same order. The detail
 * text shows the remaining count.
 */
#include "tasks/CXAfgb_Wiederhole_B.h"

#include "foundation/CXBinOStream.h"

CXAfgb_Wiederhole_B::CXAfgb_Wiederhole_B() { SetzeVorgaben(); }

void CXAfgb_Wiederhole_B::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Wiederhole_B";
    sKurzName = "Wiederhole";
    lAufgabenTyp = klTyp;
    lAnzahl = lRestAnzahl = 0;
    sMarke.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_Wiederhole_B::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutUInt(lAnzahl);
    ar.PutUInt(lRestAnzahl);
    sMarke.Schreibe(ar);
}

void CXAfgb_Wiederhole_B::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetUInt(lAnzahl);
    ar.GetUInt(lRestAnzahl);
    sMarke.Lies(ar);
}

CXString CXAfgb_Wiederhole_B::GibDetailText(CXMobile*, const bool& bLaufend) const
{
    (void)bLaufend;
    CXString s;
    // The remaining count is shown as signed, so values above 2147483647 appear negative.
    s.Format("(%d)", static_cast<std::int32_t>(lRestAnzahl));
    return s;
}
