#pragma once
// Points: CXPkt is the point/vector value with three doubles and their
// rounded int32 mirrors; CXPunkt adds the attributes of an outline or marker
// point (name, kind, mass, turn, radius).

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXBinOStream;

class CXPkt : public CXObjekt
{
public:
    CXPkt();
    CXPkt(double x, double y);
    CXPkt(int x, int y);
    // Copies doubles, mirrors and bGanz as they are.
    CXPkt(const CXPkt& o);
    // Assigns the position as the copy constructor does; the tag stays.
    CXPkt& operator=(const CXPkt& o);
    ~CXPkt() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    // Copies doubles and bGanz; the mirrors are copied when bGanz is 1,
    // recomputed otherwise.
    virtual void Setze(const CXPkt& o);
    virtual void Kopiere(const CXPkt& o);
    virtual void SetzeGanzXY(const int& x, const int& y);
    virtual void SetzeXY(const double& x, const double& y);
    virtual void SetzeGanzXYZ(const int& x, const int& y, const int& z);
    virtual void SetzeXYZ(const double& x, const double& y, const double& z);
    virtual void SetzeNull();

    void Addiere(const CXPkt& o);
    void AddiereXY(const double& dx, const double& dy);
    // Strict box tests: every coordinate difference below tol.
    bool IstGleichXYZ(const CXPkt& o, const double& tol) const;
    bool IstGleichXY(const CXPkt& o, const double& tol) const;
    void SetzeX(const double& v);
    void SetzeY(const double& v);
    void SetzeZ(const double& v);
    void SubtrahiereX(const double& v);
    void SubtrahiereY(const double& v);
    double GibX() const { return dX; }
    double GibY() const { return dY; }
    void RundeKoordinaten();

    double dX = 0.0;
    double dY = 0.0;
    double dZ = 0.0;
    std::int32_t lX = 0;
    std::int32_t lY = 0;
    std::int32_t lZ = 0;
    // 1 when last set from integers: copies then keep the mirrors as they are.
    std::uint8_t bGanz = 0;

protected:
    // Position part of the copy rule, without touching the tag.
    void KopierePosition(const CXPkt& o);
};

class CXPunkt : public CXPkt
{
public:
    CXPunkt();
    CXPunkt(double x, double y);
    // Position as is, every attribute copied.
    CXPunkt(const CXPunkt& o);
    // Position as is, attributes reset (also when o is a CXPunkt).
    CXPunkt(const CXPkt& o);
    // Position as is, every attribute copied; the tag stays.
    CXPunkt& operator=(const CXPunkt& o);
    ~CXPunkt() override;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    // The position setters also reset the attributes.
    void Setze(const CXPkt& o) override;
    void Kopiere(const CXPkt& o) override;
    void SetzeGanzXY(const int& x, const int& y) override;
    void SetzeXY(const double& x, const double& y) override;
    void SetzeGanzXYZ(const int& x, const int& y, const int& z) override;
    void SetzeXYZ(const double& x, const double& y, const double& z) override;
    void SetzeNull() override;
    // Full copy: position and every attribute.
    virtual void SetzePunkt(const CXPunkt& o);
    virtual void KopierePunkt(const CXPunkt& o);

    // Distance in the plane; z is ignored.
    double Abstand(const CXPunkt& o) const;
    // Direction to o in [0, 2pi]; 0 for coincident points.
    double RichtungZu(const CXPunkt& o) const;
    // Moves by weg along winkel; z, bGanz and the attributes stay.
    void BewegePolar(const double& winkel, const double& weg);
    // Scales x and y, z becomes 0; the attributes stay.
    void Skaliere(const double& f);
    // Turns (dX, dY) as a vector from the origin by winkel and places it at
    // bezug; the attributes stay.
    void DreheRelativ(const double& winkel, const CXPunkt& bezug);
    void SetzeMasse(const double& v) { dMasse = v; }
    void SetzeDrehung(const double& v) { dDrehung = v; }
    void SetzeRadius(const double& v) { dRadius = v; }
    void SetzeArt(const int& v) { lArt = v; }
    double GibMasse() const { return dMasse; }
    double GibDrehung() const { return dDrehung; }

    // Clears the seven attributes.
    void LoescheAttribute();

    std::int32_t lReserve1 = 0;
    std::int32_t lReserve2 = 0;
    CXString sName;
    std::int32_t lArt = 0;
    double dMasse = 0.0;
    double dDrehung = 0.0;
    double dRadius = 0.0;

private:
    void KopiereAttribute(const CXPunkt& o);
};
