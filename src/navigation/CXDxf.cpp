/*
 * Writes a DXF file as group-code and value line pairs. Beginne opens a temporary file through
 * Dateisystem and writes the start of the entities section. Linie, Kreis and Flaeche3D each write
 * the type and layer header through Kopf and then their own groups, and they do nothing unless
 * bOffen is 1. Beende writes the closing lines and has the temporary file take the final name only
 * when no write failed. Every write goes through Text, so one failure stops all later output.
 */
#include "navigation/CXDxf.h"

#include "foundation/CXPunkt.h"
#include "foundation/Konstanten.h"
#include "platform/Dateisystem.h"

#include <cmath>

CXDxf::~CXDxf()
{
    // Passing false makes Dateisystem discard the temporary file instead of renaming it.
    if (pDatei != nullptr)
        Dateisystem::SchliesseErsatzDatei(pDatei, sTempPfad, sPfad.Std(), false);
    pDatei = nullptr;
}

void CXDxf::Text(const char* s)
{
    if (pDatei == nullptr || bFehler)
        return;
    // Once fputs fails, bFehler stays set: later writes are skipped and Beende reports failure.
    if (std::fputs(s, pDatei) < 0)
        bFehler = true;
}

void CXDxf::Zahl(const double& d)
{
    CXString s;
    // Numbers have three decimals and their own line, so 12.5 is written as "12.500".
    s.Format("%0.3f\n", d);
    Text(s.GetBuffer());
}

CXString CXDxf::Beginne(const CXString& sName)
{
    // While a file is open, the call returns its path without opening a second file.
    if (bOffen != 0)
        return sPfad;
    if (!sName.IsEmpty())
        sPfad.Format("%s/%s.dxf", gsOrdnerSave.GetBuffer(), sName.GetBuffer());
    else
        sPfad = gsOrdnerSave + "/Yphorin.dxf";
    // The error flag is cleared so that a failure in an earlier file does not mark this one as
    // failed.
    bFehler = false;
    pDatei = Dateisystem::OeffneErsatzDatei(sPfad.Std(), sTempPfad);
    // If the open fails, bOffen stays 0. All entity calls are then ignored and Beende returns
    // false.
    if (pDatei == nullptr)
        return sPfad;
    bOffen = 1;
    Text("  0\nSECTION\n  2\nENTITIES\n");
    return sPfad;
}

bool CXDxf::Beende()
{
    if (bOffen != 1)
        return false;
    Text("  0\nENDSEC\n  0\nEOF\n");
    const bool ok = Dateisystem::SchliesseErsatzDatei(pDatei, sTempPfad, sPfad.Std(), !bFehler);
    pDatei = nullptr;
    bOffen = 0;
    return ok;
}

void CXDxf::Kopf(const char* sArt, const CXString& sLayer)
{
    Text("  0\n");
    Text(sArt);
    Text("\n  8\n");
    // Group 8 holds the layer name, and an empty name is written as "YPHORIN".
    Text(sLayer.IsEmpty() ? "YPHORIN" : sLayer.GetBuffer());
    Text("\n");
}

void CXDxf::Linie(const CXString& sLayer, const CXString& sLinienTyp, const CXString& sFarbe, const double& dDicke,
                  const CXPunkt& von, const CXPunkt& bis)
{
    if (bOffen != 1)
        return;
    Kopf("LINE", sLayer);
    CXString s;
    if (!sLinienTyp.IsEmpty())
    {
        s.Format("  6\n    %s\n", sLinienTyp.GetBuffer());
        Text(s.GetBuffer());
    }
    if (!sFarbe.IsEmpty())
    {
        s.Format(" 62\n    %s\n", sFarbe.GetBuffer());
        Text(s.GetBuffer());
    }
    // Group 39, the thickness, is only written when the thickness is non-zero.
    if (std::fabs(dDicke) > 0.0)
    {
        Text(" 39\n");
        Zahl(dDicke);
    }
    // Groups 10, 20 and 30 hold the start point, and 11, 21 and 31 hold the end point.
    const char* codes[] = {" 10\n", " 20\n", " 30\n", " 11\n", " 21\n", " 31\n"};
    const double werte[] = {von.dX, von.dY, von.dZ, bis.dX, bis.dY, bis.dZ};
    for (int i = 0; i < 6; ++i)
    {
        Text(codes[i]);
        Zahl(werte[i]);
    }
}

void CXDxf::Kreis(const CXString& sLayer, const CXString& sLinienTyp, const CXString& sFarbe, const double& dDicke,
                  const CXPunkt& mitte, const double& dRadius)
{
    if (bOffen != 1)
        return;
    Kopf("CIRCLE", sLayer);
    CXString s;
    if (!sLinienTyp.IsEmpty())
    {
        s.Format("  6\n    %s\n", sLinienTyp.GetBuffer());
        Text(s.GetBuffer());
    }
    if (!sFarbe.IsEmpty())
    {
        s.Format(" 62\n    %s\n", sFarbe.GetBuffer());
        Text(s.GetBuffer());
    }
    if (std::fabs(dDicke) > 0.0)
    {
        Text(" 39\n");
        Zahl(dDicke);
    }
    const char* codes[] = {" 10\n", " 20\n", " 30\n", " 40\n"};
    const double werte[] = {mitte.dX, mitte.dY, mitte.dZ, dRadius > 0.0 ? dRadius : mitte.dRadius};
    for (int i = 0; i < 4; ++i)
    {
        Text(codes[i]);
        Zahl(werte[i]);
    }
}

void CXDxf::Flaeche3D(const CXString& sLayer, const CXString& sFarbe, const CXPunkt& p1, const CXPunkt& p2,
                      const CXPunkt& p3, const CXPunkt& p4, const int& lFlags)
{
    if (bOffen != 1)
        return;
    Kopf("3DFACE", sLayer);
    if (!sFarbe.IsEmpty())
    {
        CXString s;
        s.Format(" 62\n    %s\n", sFarbe.GetBuffer());
        Text(s.GetBuffer());
    }
    const CXPunkt* ecken[] = {&p1, &p2, &p3, &p4};
    for (int i = 0; i < 4; ++i)
    {
        CXString s;
        // Each corner's group codes are built from the axis digit and the corner index, so corner
        // 2 is written as groups 12, 22 and 32.
        s.Format("  1%d\n", i);
        Text(s.GetBuffer());
        Zahl(ecken[i]->dX);
        s.Format("  2%d\n", i);
        Text(s.GetBuffer());
        Zahl(ecken[i]->dY);
        s.Format("  3%d\n", i);
        Text(s.GetBuffer());
        Zahl(ecken[i]->dZ);
    }
    if (lFlags > 0)
        KantenFlags(lFlags);
}

void CXDxf::KantenFlags(const int& lCode)
{
    if (bOffen != 1)
        return;
    // The code is looked up in the table and its partner is written as group 70. For example, 1011
    // writes 11. A code that is not in the table writes nothing.
    static const int tabelle[][2] = {{8, 2},    {9, 3},     {64, 4},    {65, 5},    {72, 6},    {73, 7},    {1000, 8},
                                     {1001, 9}, {1010, 10}, {1011, 11}, {1100, 12}, {1101, 13}, {1110, 14}, {1111, 15}};
    for (const auto& e : tabelle)
        if (e[0] == lCode)
        {
            CXString s;
            s.Format(" 70\n    %d\n", e[1]);
            Text(s.GetBuffer());
            return;
        }
}
