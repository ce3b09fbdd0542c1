#include "tasks/CXAfgb_SolangeBis_B.h"

#include "foundation/CXBinOStream.h"
#include "tasks/CXAufgaben.h"

CXAfgb_SolangeBis_B::CXAfgb_SolangeBis_B() { SetzeVorgaben(); }

CXAfgb_SolangeBis_B::CXAfgb_SolangeBis_B(CXMobile* pBesitzer, const int& lBedingungNeu, const CXString& sOp1,
                                         const double& dS1, const CXString& sOp2, const double& dS2,
                                         const CXString& sObjektNeu)
{
    SetzeVorgaben();
    lBedingung = lBedingungNeu;
    sVergleich1 = sOp1;
    dSchwelle1 = dS1;
    sVergleich2 = sOp2;
    dSchwelle2 = dS2;
    sObjekt = sObjektNeu;
    Pruefe(pBesitzer, lBedingung, sVergleich1, dSchwelle1, sVergleich2, dSchwelle2, CXString());
}

void CXAfgb_SolangeBis_B::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_SolangeBis_B";
    sKurzName = "SolangeBis";
    lAufgabenTyp = klTyp;
    lBedingung = 0;
    dReserve = dSchwelle1 = dSchwelle2 = 0.0;
    sVergleich1.Empty();
    sVergleich2.Empty();
    sMarke.Empty();
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_SolangeBis_B::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lBedingung);
    ar.PutDouble(dReserve);
    ar.PutDouble(dSchwelle1);
    ar.PutDouble(dSchwelle2);
    sVergleich1.Schreibe(ar);
    sVergleich2.Schreibe(ar);
    sMarke.Schreibe(ar);
    sObjekt.Schreibe(ar);
}

void CXAfgb_SolangeBis_B::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lBedingung);
    ar.GetDouble(dReserve);
    ar.GetDouble(dSchwelle1);
    ar.GetDouble(dSchwelle2);
    sVergleich1.Lies(ar);
    sVergleich2.Lies(ar);
    sMarke.Lies(ar);
    sObjekt.Lies(ar);
}

CXString CXAfgb_SolangeBis_B::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("%s[%s]", CXAufgaben::Schluesselwort(lBedingung).GetBuffer(), BedingungsText().GetBuffer());
    return s;
}
