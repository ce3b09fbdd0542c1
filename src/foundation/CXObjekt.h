#pragma once
// Root of every persistent class: a class-name tag and the archive slots.

#include <span>
#include <string>

class CXBinOStream;

class CXObjekt
{
public:
    CXObjekt() = default;
    CXObjekt(const CXObjekt&) = default;
    CXObjekt& operator=(const CXObjekt&) = default;
    virtual ~CXObjekt();

    // Writes the object's fields (never its tag) into an archive stream.
    virtual void Schreibe(CXBinOStream& ar);
    // Reads the fields back in the order Schreibe wrote them.
    virtual void Lies(CXBinOStream& ar);

    // Class factory: a new object of the class whose tag equals name exactly,
    // or null for an unknown name. The caller owns the result. Each subsystem
    // registers its own classes (RegistriereKlassen); the program's entry
    // registers every subsystem's table at start-up.
    static CXObjekt* CreateByName(const std::string& name);

    // One line of a subsystem's class table: a class-name tag and a function
    // that makes a default object of that class.
    struct KlassenEintrag
    {
        const char* szName;
        CXObjekt* (*pErzeuge)();
    };
    // Enters a table's classes into the factory; registering a name again
    // keeps its first entry, so registering a table twice changes nothing.
    static void RegistriereKlassen(std::span<const KlassenEintrag> tabelle);
    // A default object of T, for a class-table line.
    template <class T>
    static CXObjekt* Neu()
    {
        return new T();
    }

protected:
    // Tags the object at once: small value classes are made very often, and
    // setting the name over an empty one costs more than building it.
    explicit CXObjekt(const char* szKlasse) : sKlassenName(szKlasse) {}

public:
    // Name of the most-derived class, set by every constructor. The owner that
    // archives an object writes it in front of the object's fields.
    std::string sKlassenName;
};
