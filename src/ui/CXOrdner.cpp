/*
 * Writes and reads a folder as the base fields, then four integers, then the two entry lists, and
 * frees both owned lists on destruction.
 */
#include "ui/CXOrdner.h"

#include "foundation/CXBinOStream.h"
#include "ui/OrdnerListen.h"

CXOrdner::CXOrdner()
{
    sKlassenName = "CXOrdner";
    // Unlike the base default of -1, a new folder starts with lOption1 at 0.
    lOption1 = 0;
}

CXOrdner::~CXOrdner()
{
    LeereOrdnerListe(lstEintraege1);
    LeereOrdnerListe(lstEintraege2);
}

void CXOrdner::Schreibe(CXBinOStream& ar)
{
    CXOrdnerOptionen::Schreibe(ar);
    ar.PutInt(lOrdner1);
    ar.PutInt(lOrdner2);
    ar.PutInt(lOrdner3);
    ar.PutInt(lOrdner4);
    SchreibeOrdnerListe(ar, lstEintraege1);
    SchreibeOrdnerListe(ar, lstEintraege2);
}

// Must read in exactly the order Schreibe writes, or every later field is misread.
void CXOrdner::Lies(CXBinOStream& ar)
{
    CXOrdnerOptionen::Lies(ar);
    ar.GetInt(lOrdner1);
    ar.GetInt(lOrdner2);
    ar.GetInt(lOrdner3);
    ar.GetInt(lOrdner4);
    LiesOrdnerListe(ar, lstEintraege1, false);
    LiesOrdnerListe(ar, lstEintraege2, false);
}
