/*
 * Stores the parameters of a condition task and writes and reads its record. Lies must take the
 * fields in exactly the order Schreibe puts them, with the texts in the order of the subclass's
 * Texte.
 */
#include "tasks/BedingungsAufgabe.h"

#include "foundation/CXBinOStream.h"

void BedingungsAufgabe::SetzeBedingungsVorgaben(const char* szKlasse, const char* szKurz, const int& lTyp)
{
    sKlassenName = szKlasse;
    sKurzName = szKurz;
    lAufgabenTyp = lTyp;
    // The condition and its texts are cleared here, so a subclass sets them afterwards with
    // SetzeBedingung.
    lBedingung = 0;
    dReserve = dSchwelle1 = dSchwelle2 = 0.0;
    sVergleich1.Empty();
    sVergleich2.Empty();
    sMarke.Empty();
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void BedingungsAufgabe::SetzeBedingung(const int& lBedingungNeu, const CXString& sOp1, const double& dS1,
                                       const CXString& sOp2, const double& dS2, const CXString& sObjektNeu)
{
    lBedingung = lBedingungNeu;
    sVergleich1 = sOp1;
    dSchwelle1 = dS1;
    sVergleich2 = sOp2;
    dSchwelle2 = dS2;
    sObjekt = sObjektNeu;
}

void BedingungsAufgabe::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lBedingung);
    // The three doubles go in the fixed order reserve, threshold 1, threshold 2.
    for (double d : {dReserve, dSchwelle1, dSchwelle2})
        ar.PutDouble(d);
    for (CXString* s : Texte())
        s->Schreibe(ar);
}

void BedingungsAufgabe::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lBedingung);
    for (double* d : {&dReserve, &dSchwelle1, &dSchwelle2})
        ar.GetDouble(*d);
    for (CXString* s : Texte())
        s->Lies(ar);
}
