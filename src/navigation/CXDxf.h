#pragma once
// Writer of a drawing-exchange (DXF) text file holding only an entities
// section: lines, circles and three-dimensional faces. The file is written
// under a temporary name and takes its own name only when it was written and
// closed without error, so a failed export never leaves half a file.

#include "foundation/CXString.h"

#include <cstdio>
#include <string>

class CXPunkt;

class CXDxf
{
public:
    CXDxf() = default;
    CXDxf(const CXDxf&) = delete;
    CXDxf& operator=(const CXDxf&) = delete;
    // A file still open is dropped (no end lines, nothing renamed).
    virtual ~CXDxf();

    // Opens "<save folder>/<name>.dxf" ("<save folder>/Yphorin.dxf" for an
    // empty name)
    // and writes the start lines; nothing when already open. The path in
    // every case.
    CXString Beginne(const CXString& sName);
    // Writes the end lines and closes the file; true when the file now holds
    // everything written.
    bool Beende();

    void Linie(const CXString& sLayer, const CXString& sLinienTyp, const CXString& sFarbe, const double& dDicke,
               const CXPunkt& von, const CXPunkt& bis);
    // A radius not above 0 is replaced by the centre's radius attribute.
    void Kreis(const CXString& sLayer, const CXString& sLinienTyp, const CXString& sFarbe, const double& dDicke,
               const CXPunkt& mitte, const double& dRadius);
    void Flaeche3D(const CXString& sLayer, const CXString& sFarbe, const CXPunkt& p1, const CXPunkt& p2,
                   const CXPunkt& p3, const CXPunkt& p4, const int& lFlags);
    // The invisible-edge flags of a four-digit 0/1 pattern given as a number
    // (patterns with a leading 0 arrive in their octal reading).
    void KantenFlags(const int& lCode);

    CXString sPfad;
    std::uint8_t bOffen = 0;

private:
    void Text(const char* s);
    void Zahl(const double& d);
    void Kopf(const char* sArt, const CXString& sLayer);

    std::FILE* pDatei = nullptr;
    std::string sTempPfad;
    bool bFehler = false;
};
