/*
 * Start task of a repeat-until block, with defaults and archiving taken from BedingungsAufgabe.
 * Its condition constructor stores the condition and samples it once. The detail text joins the
 * condition's keyword with its comparison caption.
 */
#include "tasks/CXAfgb_SolangeBis_B.h"

#include "tasks/CXAufgaben.h"

CXAfgb_SolangeBis_B::CXAfgb_SolangeBis_B() { SetzeVorgaben(); }

CXAfgb_SolangeBis_B::CXAfgb_SolangeBis_B(CXMobile* pBesitzer, const int& lBedingungNeu, const CXString& sOp1,
                                         const double& dS1, const CXString& sOp2, const double& dS2,
                                         const CXString& sObjektNeu)
{
    SetzeVorgaben();
    SetzeBedingung(lBedingungNeu, sOp1, dS1, sOp2, dS2, sObjektNeu);
    // An empty object name is passed, so the owner is sampled whatever sObjektNeu says; the result
    // is not used.
    Pruefe(pBesitzer, lBedingung, sVergleich1, dSchwelle1, sVergleich2, dSchwelle2, CXString());
}

void CXAfgb_SolangeBis_B::SetzeVorgaben() { SetzeBedingungsVorgaben("CXAfgb_SolangeBis_B", "SolangeBis", klTyp); }

CXString CXAfgb_SolangeBis_B::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("%s[%s]", CXAufgaben::Schluesselwort(lBedingung).GetBuffer(), BedingungsText().GetBuffer());
    return s;
}
