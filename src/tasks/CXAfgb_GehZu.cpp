/*
 * Defaults, persistence and caption for the jump task. After the base data only the label sMarke
 * is stored, and the caption shows it in parentheses.
 */
#include "tasks/CXAfgb_GehZu.h"

#include "foundation/CXBinOStream.h"

CXAfgb_GehZu::CXAfgb_GehZu() { SetzeVorgaben(); }

void CXAfgb_GehZu::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_GehZu";
    sKurzName = "GehZu";
    lAufgabenTyp = klTyp;
    sMarke.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_GehZu::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sMarke.Schreibe(ar);
}

void CXAfgb_GehZu::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sMarke.Lies(ar);
}

CXString CXAfgb_GehZu::GibDetailText(CXMobile*, const bool& bLaufend) const
{
    (void)bLaufend;
    CXString s;
    s.Format("(%s)", sMarke.GetBuffer());
    return s;
}
