/*
 * Label task: only its name sMarke is archived after the base record and shown in parentheses. It
 * defines no FuehreAus of its own, so running it uses the base class's behaviour.
 */
#include "tasks/CXAfgb_Marke.h"

#include "foundation/CXBinOStream.h"

CXAfgb_Marke::CXAfgb_Marke() { SetzeVorgaben(); }

void CXAfgb_Marke::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Marke";
    sKurzName = "Marke";
    lAufgabenTyp = klTyp;
    sMarke.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_Marke::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sMarke.Schreibe(ar);
}

void CXAfgb_Marke::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sMarke.Lies(ar);
}

CXString CXAfgb_Marke::GibDetailText(CXMobile*, const bool& bLaufend) const
{
    (void)bLaufend;
    CXString s;
    s.Format("(%s)", sMarke.GetBuffer());
    return s;
}
