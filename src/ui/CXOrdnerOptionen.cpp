/*
 * Writes the name, three integers and the flag byte in a fixed order and reads them back the same
 * way; each derived class calls these before its own fields.
 */
#include "ui/CXOrdnerOptionen.h"

#include "foundation/CXBinOStream.h"

CXOrdnerOptionen::CXOrdnerOptionen() { sKlassenName = "CXOrdnerOptionen"; }

void CXOrdnerOptionen::Schreibe(CXBinOStream& ar)
{
    sName.Schreibe(ar);
    ar.PutInt(lOption1);
    ar.PutInt(lOption2);
    ar.PutInt(lOption3);
    ar.PutByte(bOption);
}

void CXOrdnerOptionen::Lies(CXBinOStream& ar)
{
    sName.Lies(ar);
    ar.GetInt(lOption1);
    ar.GetInt(lOption2);
    ar.GetInt(lOption3);
    ar.GetByte(bOption);
}
