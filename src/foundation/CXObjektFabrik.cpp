// The class factory: creates an object from its class-name tag when an
// archive is read back. Every subsystem registers a table of its classes
// that can stand in an archive as owned objects; the tag is compared whole
// and case-sensitively.

#include "foundation/CXObjekt.h"

#include <map>

namespace
{
using Erzeuger = CXObjekt* (*)();

std::map<std::string, Erzeuger, std::less<>>& Klassen()
{
    static std::map<std::string, Erzeuger, std::less<>> klassen;
    return klassen;
}
} // namespace

CXObjekt* CXObjekt::CreateByName(const std::string& name)
{
    const auto& klassen = Klassen();
    const auto it = klassen.find(name);
    return it != klassen.end() && it->second != nullptr ? it->second() : nullptr;
}

void CXObjekt::RegistriereKlassen(std::span<const KlassenEintrag> tabelle)
{
    auto& klassen = Klassen();
    for (const KlassenEintrag& e : tabelle)
        if (e.szName != nullptr && e.pErzeuge != nullptr)
            klassen.emplace(e.szName, e.pErzeuge);
}
