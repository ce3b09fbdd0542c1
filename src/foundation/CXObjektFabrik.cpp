// The class factory: creates an object from its class-name tag when an
// archive is read back. One table line per class that can stand in an archive
// as an owned object; the tag is compared whole and case-sensitively, the
// length first.

#include "foundation/CXObjekt.h"

#include "foundation/CXMapStringToString.h"
#include "foundation/CXPkt.h"
#include "foundation/CXString.h"

#include <cstring>

namespace
{

template <class T>
CXObjekt* Neu()
{
    return new T();
}

struct Eintrag
{
    const char* name;
    CXObjekt* (*erzeuge)();
};

// In the order of comparison, grouped by subsystem. Classes that do not
// derive from CXObjekt (the sprite manager and catalogue, the definition-file
// readers) have no tag and no archive form and are not listed.
const Eintrag gEintraege[] = {
    // Foundation
    {"CXString", Neu<CXString>},
    {"CXMapStringToString", Neu<CXMapStringToString>},
    {"CXPkt", Neu<CXPkt>},
    {"CXPunkt", Neu<CXPunkt>},
};

} // namespace

CXObjekt* CXObjekt::CreateByName(const std::string& name)
{
    for (const Eintrag& e : gEintraege)
    {
        const std::size_t laenge = std::strlen(e.name);
        if (laenge == name.size() && std::memcmp(e.name, name.data(), laenge) == 0)
            return e.erzeuge();
    }
    return nullptr;
}
