/*
 * Keeps each coordinate twice, as a double and as a rounded int32 mirror, and most setters refresh
 * the mirrors through RundeKoordinaten after changing the doubles. bGanz marks a point last set
 * from integers, and KopierePosition then takes its mirrors over instead of rounding again. The
 * tagged constructors let derived classes reuse this setup under their own name. The archive order
 * is doubles, ints, then bGanz.
 */
#include "foundation/CXPkt.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"

#include <cmath>

// ---------------------------------------------------------------- CXPkt

CXPkt::CXPkt() : CXObjekt("CXPkt") {}

CXPkt::CXPkt(double x, double y) : CXPkt("CXPkt", x, y) {}

// Integer form: doubles and mirrors are equal, bGanz is 1 and z stays 0.
CXPkt::CXPkt(int x, int y) : CXObjekt("CXPkt"), dX(x), dY(y), lX(x), lY(y), bGanz(1) {}

CXPkt::CXPkt(const CXPkt& o) : CXPkt("CXPkt", o) {}

CXPkt::CXPkt(const char* szKlasse, double x, double y) : CXObjekt(szKlasse), dX(x), dY(y) { RundeKoordinaten(); }

CXPkt::CXPkt(const char* szKlasse, const CXPkt& o)
    : CXObjekt(szKlasse), dX(o.dX), dY(o.dY), dZ(o.dZ), lX(o.lX), lY(o.lY), lZ(o.lZ), bGanz(o.bGanz)
{
}

CXPkt& CXPkt::operator=(const CXPkt& o)
{
    dX = o.dX;
    dY = o.dY;
    dZ = o.dZ;
    lX = o.lX;
    lY = o.lY;
    lZ = o.lZ;
    bGanz = o.bGanz;
    return *this;
}

CXPkt::~CXPkt() = default;

void CXPkt::Schreibe(CXBinOStream& ar)
{
    CXObjekt::Schreibe(ar);
    ar.PutDouble(dX).PutDouble(dY).PutDouble(dZ);
    ar.PutInt(lX).PutInt(lY).PutInt(lZ);
    ar.PutByte(bGanz);
}

void CXPkt::Lies(CXBinOStream& ar)
{
    CXObjekt::Lies(ar);
    ar.GetDouble(dX).GetDouble(dY).GetDouble(dZ);
    ar.GetInt(lX).GetInt(lY).GetInt(lZ);
    ar.GetByte(bGanz);
}

void CXPkt::KopierePosition(const CXPkt& o)
{
    dX = o.dX;
    dY = o.dY;
    dZ = o.dZ;
    bGanz = o.bGanz;
    // With bGanz 1 the mirrors are taken over; otherwise they are rounded again from the copied
    // doubles, so a stale mirror in o is not carried over.
    if (bGanz == 1)
    {
        lX = o.lX;
        lY = o.lY;
        lZ = o.lZ;
    }
    else
    {
        RundeKoordinaten();
    }
}

void CXPkt::Setze(const CXPkt& o) { KopierePosition(o); }

void CXPkt::Kopiere(const CXPkt& o) { KopierePosition(o); }

void CXPkt::SetzeGanzXY(const int& x, const int& y)
{
    lX = x;
    lY = y;
    lZ = 0;
    dX = x;
    dY = y;
    dZ = 0.0;
    bGanz = 1;
}

void CXPkt::SetzeXY(const double& x, const double& y)
{
    dX = x;
    dY = y;
    dZ = 0.0;
    bGanz = 0;
    RundeKoordinaten();
}

void CXPkt::SetzeGanzXYZ(const int& x, const int& y, const int& z)
{
    lX = x;
    lY = y;
    lZ = z;
    dX = x;
    dY = y;
    dZ = z;
    bGanz = 1;
}

void CXPkt::SetzeXYZ(const double& x, const double& y, const double& z)
{
    dX = x;
    dY = y;
    dZ = z;
    bGanz = 0;
    RundeKoordinaten();
}

void CXPkt::SetzeNull()
{
    dX = 0.0;
    dY = 0.0;
    dZ = 0.0;
    bGanz = 0;
    RundeKoordinaten();
}

void CXPkt::Addiere(const CXPkt& o)
{
    dX += o.dX;
    dY += o.dY;
    dZ += o.dZ;
    // bGanz stays, and all three mirrors are rounded again.
    RundeKoordinaten();
}

void CXPkt::AddiereXY(const double& dx, const double& dy)
{
    dX += dx;
    // z and its mirror are left alone.
    dY += dy;
    RundeKoordinaten();
}

// The test is strictly less-than, so tol 0 never reports equality, even for identical points.
bool CXPkt::IstGleichXYZ(const CXPkt& o, const double& tol) const
{
    return std::fabs(o.dX - dX) < tol && std::fabs(o.dY - dY) < tol && std::fabs(o.dZ - dZ) < tol;
}

bool CXPkt::IstGleichXY(const CXPkt& o, const double& tol) const
{
    return std::fabs(o.dX - dX) < tol && std::fabs(o.dY - dY) < tol;
}

void CXPkt::SetzeX(const double& v)
{
    // Only this axis' mirror is refreshed, and bGanz stays.
    dX = v;
    lX = Runde(v);
}

void CXPkt::SetzeY(const double& v)
{
    dY = v;
    lY = Runde(v);
}

void CXPkt::SetzeZ(const double& v)
{
    dZ = v;
    lZ = Runde(v);
}

void CXPkt::SubtrahiereX(const double& v)
{
    // The mirror comes from the new difference, not from v.
    dX -= v;
    lX = Runde(dX);
}

void CXPkt::SubtrahiereY(const double& v)
{
    dY -= v;
    lY = Runde(dY);
}

void CXPkt::RundeKoordinaten()
{
    lX = Runde(dX);
    lY = Runde(dY);
    lZ = Runde(dZ);
}
