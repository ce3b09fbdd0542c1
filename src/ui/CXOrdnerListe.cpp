/*
 * Writes and reads a folder list as the base fields, then both entry lists, then lListe, and frees
 * both owned lists on destruction; reading must keep this order.
 */
#include "ui/CXOrdnerListe.h"

#include "foundation/CXBinOStream.h"
#include "ui/OrdnerListen.h"

CXOrdnerListe::~CXOrdnerListe()
{
    LeereOrdnerListe(lstEintraege1);
    LeereOrdnerListe(lstEintraege2);
}

void CXOrdnerListe::Schreibe(CXBinOStream& ar)
{
    CXOrdnerOptionen::Schreibe(ar);
    SchreibeOrdnerListe(ar, lstEintraege1);
    SchreibeOrdnerListe(ar, lstEintraege2);
    ar.PutInt(lListe);
}

void CXOrdnerListe::Lies(CXBinOStream& ar)
{
    CXOrdnerOptionen::Lies(ar);
    LiesOrdnerListe(ar, lstEintraege1, false);
    LiesOrdnerListe(ar, lstEintraege2, false);
    ar.GetInt(lListe);
}
