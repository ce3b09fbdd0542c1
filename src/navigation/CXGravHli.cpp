/*
 * Constructs a contour segment with its class tag, and writes or reads it as start point, end
 * point and value, in that fixed order.
 */
#include "navigation/CXGravHli.h"

#include "foundation/CXBinOStream.h"

CXGravHli::CXGravHli() { sKlassenName = "CXGravHli"; }

CXGravHli::~CXGravHli() = default;

void CXGravHli::Schreibe(CXBinOStream& ar)
{
    pkAnfang.Schreibe(ar);
    pkEnde.Schreibe(ar);
    ar.PutDouble(dWert);
}

void CXGravHli::Lies(CXBinOStream& ar)
{
    pkAnfang.Lies(ar);
    pkEnde.Lies(ar);
    ar.GetDouble(dWert);
}
