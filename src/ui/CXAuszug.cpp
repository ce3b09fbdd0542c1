/*
 * Archives an extract's name, four integers and flag in a fixed order, which Lies must mirror.
 */
#include "ui/CXAuszug.h"

#include "foundation/CXBinOStream.h"

void CXAuszug::Schreibe(CXBinOStream& ar)
{
    sName.Schreibe(ar);
    ar.PutInt(lAuszug1);
    ar.PutInt(lAuszug2);
    ar.PutInt(lAuszug3);
    ar.PutInt(lAuszug4);
    // The byte flag is written as an int32 1 or 0.
    ar.PutInt(bAuszug ? 1 : 0);
}

void CXAuszug::Lies(CXBinOStream& ar)
{
    sName.Lies(ar);
    ar.GetInt(lAuszug1);
    ar.GetInt(lAuszug2);
    ar.GetInt(lAuszug3);
    ar.GetInt(lAuszug4);
    std::int32_t l = 0;
    ar.GetInt(l);
    bAuszug = l != 0 ? 1 : 0;
}
