/*
 * Records the base, then lDauer, then lRestZeit. The caption shows the frames left while the task
 * runs and the set duration otherwise.
 */
#include "tasks/CXAfgb_Warten.h"

#include "foundation/CXBinOStream.h"

CXAfgb_Warten::CXAfgb_Warten() { SetzeVorgaben(); }

void CXAfgb_Warten::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Warten";
    sKurzName = "Warten";
    lAufgabenTyp = klTyp;
    lDauer = lRestZeit = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_Warten::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lDauer);
    ar.PutInt(lRestZeit);
}

void CXAfgb_Warten::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lDauer);
    ar.GetInt(lRestZeit);
}

CXString CXAfgb_Warten::GibDetailText(CXMobile*, const bool& bLaufend) const
{
    (void)bLaufend;
    CXString s;
    // Running shows what is left to count; idle shows the value that re-arming loads.
    s.Format("(%d)", bLaufend ? lRestZeit : lDauer);
    return s;
}
