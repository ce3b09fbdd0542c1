/*
 * Extends CXPkt with a name, a kind, mass, turn, radius and two reserve fields. Each position
 * setter overridden here also clears those attributes through LoescheAttribute. So only
 * SetzePunkt, KopierePunkt, the CXPunkt copy constructor and assignment carry attributes over. The
 * geometric helpers work in the x-y plane and refresh the int mirrors afterwards.
 */
#include "foundation/CXPunkt.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"

#include <cmath>

// A new point's attributes start cleared by their member initialisers.
CXPunkt::CXPunkt() : CXPkt("CXPunkt") {}

CXPunkt::CXPunkt(double x, double y) : CXPkt("CXPunkt", x, y) {}

CXPunkt::CXPunkt(const CXPunkt& o)
    : CXPkt("CXPunkt", o), lReserve1(o.lReserve1), lReserve2(o.lReserve2), sName(o.sName), lArt(o.lArt),
      dMasse(o.dMasse), dDrehung(o.dDrehung), dRadius(o.dRadius)
{
}

// From a plain CXPkt only the position is taken, and the attributes start cleared.
CXPunkt::CXPunkt(const CXPkt& o) : CXPkt("CXPunkt", o) {}

CXPunkt& CXPunkt::operator=(const CXPunkt& o)
{
    if (this != &o)
    {
        CXPkt::operator=(o);
        KopiereAttribute(o);
    }
    return *this;
}

CXPunkt::~CXPunkt()
{
    lReserve1 = 0;
    lReserve2 = 0;
}

void CXPunkt::KopiereAttribute(const CXPunkt& o)
{
    lReserve1 = o.lReserve1;
    lReserve2 = o.lReserve2;
    if (&o != this)
        sName = o.sName;
    lArt = o.lArt;
    dRadius = o.dRadius;
    dMasse = o.dMasse;
    dDrehung = o.dDrehung;
}

void CXPunkt::LoescheAttribute()
{
    lReserve1 = 0;
    lReserve2 = 0;
    lArt = 0;
    sName.Empty();
    dMasse = 0.0;
    dDrehung = 0.0;
    dRadius = 0.0;
}

// Record: the point part, then name, radius, mass, turn and kind (the radius
// is stored before mass and turn). The reserve fields are not stored.
void CXPunkt::Schreibe(CXBinOStream& ar)
{
    CXPkt::Schreibe(ar);
    sName.Schreibe(ar);
    ar.PutDouble(dRadius).PutDouble(dMasse).PutDouble(dDrehung);
    ar.PutInt(lArt);
}

void CXPunkt::Lies(CXBinOStream& ar)
{
    CXPkt::Lies(ar);
    sName.Lies(ar);
    ar.GetDouble(dRadius).GetDouble(dMasse).GetDouble(dDrehung);
    ar.GetInt(lArt);
}

void CXPunkt::Setze(const CXPkt& o)
{
    // Unlike CXPkt::Setze, attributes are cleared, so a CXPunkt set through a CXPkt reference
    // loses its name, mass and radius.
    KopierePosition(o);
    LoescheAttribute();
}

void CXPunkt::Kopiere(const CXPkt& o)
{
    KopierePosition(o);
    LoescheAttribute();
}

void CXPunkt::SetzeGanzXY(const int& x, const int& y)
{
    CXPkt::SetzeGanzXY(x, y);
    LoescheAttribute();
}

void CXPunkt::SetzeXY(const double& x, const double& y)
{
    CXPkt::SetzeXY(x, y);
    LoescheAttribute();
}

void CXPunkt::SetzeGanzXYZ(const int& x, const int& y, const int& z)
{
    CXPkt::SetzeGanzXYZ(x, y, z);
    LoescheAttribute();
}

void CXPunkt::SetzeXYZ(const double& x, const double& y, const double& z)
{
    CXPkt::SetzeXYZ(x, y, z);
    LoescheAttribute();
}

void CXPunkt::SetzeNull()
{
    CXPkt::SetzeNull();
    LoescheAttribute();
}

void CXPunkt::SetzePunkt(const CXPunkt& o)
{
    // Copies both position and attributes; CXPkListe::UebernimmPunkte relies on this to carry
    // attributes.
    KopierePosition(o);
    KopiereAttribute(o);
}

void CXPunkt::KopierePunkt(const CXPunkt& o) { SetzePunkt(o); }

// z is ignored.
double CXPunkt::Abstand(const CXPunkt& o) const { return std::hypot(std::fabs(o.dX - dX), std::fabs(o.dY - dY)); }

// Gives the direction from this point towards o, normalised by NormiereWinkel.
double CXPunkt::RichtungZu(const CXPunkt& o) const { return NormiereWinkel(std::atan2(o.dY - dY, o.dX - dX)); }

void CXPunkt::BewegePolar(const double& winkel, const double& weg)
{
    // The arguments may alias this point's own fields: take copies first.
    const double w = winkel;
    const double s = weg;
    // Moves weg along winkel, so winkel 0 with weg 3 adds 3 to dX; bGanz and z stay.
    dX += s * CosExakt(w);
    dY += s * SinExakt(w);
    RundeKoordinaten();
}

void CXPunkt::Skaliere(const double& f)
{
    const double faktor = f;
    dX *= faktor;
    dY *= faktor;
    // Flattens to the plane and clears bGanz, so the mirrors are rounded from the scaled doubles.
    dZ = 0.0;
    bGanz = 0;
    RundeKoordinaten();
}

void CXPunkt::DreheRelativ(const double& winkel, const CXPunkt& bezug)
{
    const double r = std::hypot(std::fabs(dX), std::fabs(dY));
    const double a = std::atan2(dY, dX) + winkel;
    // bezug is read after r and a and before dX is written, so bezug may be this point. The
    // point's own vector from the origin is turned, not its offset from bezug: (1,0) with winkel
    // pi/2 and bezug (5,5) ends near (5,6).
    const double bx = bezug.dX;
    const double by = bezug.dY;
    dX = bx + r * CosExakt(a);
    dY = by + r * SinExakt(a);
    dZ = 0.0;
    bGanz = 0;
    RundeKoordinaten();
}
