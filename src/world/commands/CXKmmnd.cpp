/*
 * The base deferred command: the constructor sets the tag, the record holds the kind and then the
 * due tick, and both actions do nothing until a subclass overrides them.
 */
#include "world/commands/CXKmmnd.h"

#include "foundation/CXBinOStream.h"

CXKmmnd::CXKmmnd() { sKlassenName = "CXKmmnd"; }

CXKmmnd::~CXKmmnd() = default;

void CXKmmnd::Schreibe(CXBinOStream& ar)
{
    ar.PutInt(lArt);
    ar.PutInt(lFaellig);
}

void CXKmmnd::Lies(CXBinOStream& ar)
{
    // Lies reads the fields in the order Schreibe writes them. Subclasses call these first and
    // append their own fields afterwards.
    ar.GetInt(lArt);
    ar.GetInt(lFaellig);
}

void CXKmmnd::FuehreAusArea(CXYphorinAreaObj*) {}

void CXKmmnd::FuehreAusWelt(CXYphorinWelt*) {}
