#pragma once
// Point/vector value with three doubles and their rounded int32 mirrors.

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

protected:
    // The constructors above for a derived class, tagged with its name.
    explicit CXPkt(const char* szKlasse) : CXObjekt(szKlasse) {}
    CXPkt(const char* szKlasse, double x, double y);
    CXPkt(const char* szKlasse, const CXPkt& o);

public:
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
