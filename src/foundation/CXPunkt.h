#pragma once
// Outline or marker point: the point value with the attributes name, kind,
// mass, turn and radius.

#include "foundation/CXPkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXBinOStream;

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
