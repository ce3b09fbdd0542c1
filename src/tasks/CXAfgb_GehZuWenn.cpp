#include "tasks/CXAfgb_GehZuWenn.h"

#include "foundation/CXBinOStream.h"
#include "tasks/CXAufgaben.h"

CXAfgb_GehZuWenn::CXAfgb_GehZuWenn() { SetzeVorgaben(); }

CXAfgb_GehZuWenn::CXAfgb_GehZuWenn(CXMobile* pBesitzer, const CXString& marke, const int& lBedingungNeu,
                                   const CXString& sOp1, const double& dS1, const CXString& sOp2, const double& dS2,
                                   const CXString& sObjektNeu)
{
    SetzeVorgaben();
    sMarke = marke;
    lBedingung = lBedingungNeu;
    sVergleich1 = sOp1;
    dSchwelle1 = dS1;
    sVergleich2 = sOp2;
    dSchwelle2 = dS2;
    sObjekt = sObjektNeu;
    Pruefe(pBesitzer, lBedingung, sVergleich1, dSchwelle1, sVergleich2, dSchwelle2, sObjekt);
}

void CXAfgb_GehZuWenn::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_GehZuWenn";
    sKurzName = "GehZuWenn";
    lAufgabenTyp = klTyp;
    lBedingung = 0;
    dReserve = dSchwelle1 = dSchwelle2 = 0.0;
    sVergleich1.Empty();
    sVergleich2.Empty();
    sMarke.Empty();
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_GehZuWenn::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lBedingung);
    ar.PutDouble(dReserve);
    ar.PutDouble(dSchwelle1);
    ar.PutDouble(dSchwelle2);
    sMarke.Schreibe(ar);
    sVergleich1.Schreibe(ar);
    sVergleich2.Schreibe(ar);
    sObjekt.Schreibe(ar);
}

void CXAfgb_GehZuWenn::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lBedingung);
    ar.GetDouble(dReserve);
    ar.GetDouble(dSchwelle1);
    ar.GetDouble(dSchwelle2);
    sMarke.Lies(ar);
    sVergleich1.Lies(ar);
    sVergleich2.Lies(ar);
    sObjekt.Lies(ar);
}

CXString CXAfgb_GehZuWenn::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("%s:<%s>[%s]", CXAufgaben::Schluesselwort(lBedingung).GetBuffer(), sMarke.GetBuffer(),
             BedingungsText().GetBuffer());
    return s;
}
