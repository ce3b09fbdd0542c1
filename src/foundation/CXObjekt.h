#pragma once
// Root of every persistent class: a class-name tag and the archive slots.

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
    // or null for an unknown name. The caller owns the result.
    static CXObjekt* CreateByName(const std::string& name);

    // Name of the most-derived class, set by every constructor. The owner that
    // archives an object writes it in front of the object's fields.
    std::string sKlassenName;
};
