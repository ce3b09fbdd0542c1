/*
 * Writes and reads a record list as the base fields followed by its one entry list, and frees the
 * owned entries on destruction.
 */
#include "ui/CXSatzListe.h"

#include "foundation/CXBinOStream.h"
#include "ui/OrdnerListen.h"

CXSatzListe::~CXSatzListe() { LeereOrdnerListe(lstEintraege); }

void CXSatzListe::Schreibe(CXBinOStream& ar)
{
    CXOrdnerOptionen::Schreibe(ar);
    SchreibeOrdnerListe(ar, lstEintraege);
}

void CXSatzListe::Lies(CXBinOStream& ar)
{
    CXOrdnerOptionen::Lies(ar);
    // Passes true, where both folder classes pass false.
    LiesOrdnerListe(ar, lstEintraege, true);
}
