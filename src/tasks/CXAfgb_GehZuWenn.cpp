/*
 * Builds the conditional jump task and its caption. The full constructor sets the defaults, then
 * the label, then the condition, and finally samples the condition once against the owner.
 */
#include "tasks/CXAfgb_GehZuWenn.h"

#include "tasks/CXAufgaben.h"

CXAfgb_GehZuWenn::CXAfgb_GehZuWenn() { SetzeVorgaben(); }

CXAfgb_GehZuWenn::CXAfgb_GehZuWenn(CXMobile* pBesitzer, const CXString& marke, const int& lBedingungNeu,
                                   const CXString& sOp1, const double& dS1, const CXString& sOp2, const double& dS2,
                                   const CXString& sObjektNeu)
{
    // Defaults come first so they cannot overwrite the label or condition set afterwards.
    SetzeVorgaben();
    sMarke = marke;
    SetzeBedingung(lBedingungNeu, sOp1, dS1, sOp2, dS2, sObjektNeu);
    Gilt(pBesitzer);
}

void CXAfgb_GehZuWenn::SetzeVorgaben() { SetzeBedingungsVorgaben("CXAfgb_GehZuWenn", "GehZuWenn", klTyp); }

CXString CXAfgb_GehZuWenn::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    // The caption reads keyword:<label>[condition text], with the keyword looked up from the
    // condition code.
    s.Format("%s:<%s>[%s]", CXAufgaben::Schluesselwort(lBedingung).GetBuffer(), sMarke.GetBuffer(),
             BedingungsText().GetBuffer());
    return s;
}
