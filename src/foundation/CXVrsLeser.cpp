/*
 * Destroying the reader deletes every object in its extra list.
 */
#include "foundation/CXVrsLeser.h"

CXVrsLeser::~CXVrsLeser() { LeereZusatz(); }

void CXVrsLeser::LeereZusatz()
{
    for (CXObjekt* p : lstZusatz)
        delete p;
    lstZusatz.clear();
}
