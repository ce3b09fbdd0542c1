#pragma once
// Properties part of a gravitational body: reads the body's definition name
// (registered definition, size variant, type), owns the body's condition
// display part and its orbit observation, keeps the capture and ejection
// counters and the radius thresholds of the density drift, and chooses each
// step how the body is drawn and in which colours.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXAreaGrv;
class CXBinOStream;
class CXDefAreaGrv;
class CXZustand;

class CXAreaGrvEigen : public CXObjekt
{
public:
    CXAreaGrvEigen();
    // CXAreaGrvEigenFuer: reads the body's definition name and sets its
    // variant, type and type defaults.
    explicit CXAreaGrvEigen(CXAreaGrv* pKoerperNeu);
    CXAreaGrvEigen(const CXAreaGrvEigen&) = delete;
    CXAreaGrvEigen& operator=(const CXAreaGrvEigen&) = delete;
    ~CXAreaGrvEigen() override;

    void SetzeVorgaben();
    // Record: the two counters, then the condition part and the orbit
    // observation as owned objects.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    // True counts one more consecutive capture, false starts again at 0.
    void ZaehleEinfang(const bool& b);
    // Display kind and colours of the body for this frame.
    void AktualisiereDarstellung();
    // The damage marks of the condition part on the body's picture, at the
    // area's scale; the first colour drawn, 0 when nothing was drawn.
    int ZeichneSchaden() const;

    // The variant a definition name gives: 5 registered, 4 ".ZUFALL",
    // 3 ".MAXMAL", 2 ".NORMAL", 1 ".MINMAL", else 0.
    static int VarianteAusName(const CXString& sName, const bool& bRegistriert);
    // The type a definition name begins with, or -1.
    static int TypAusName(const CXString& sName);

    CXAreaGrv* pKoerper = nullptr; // not owned
    CXDefAreaGrv* pDefinition = nullptr; // not owned; only during initialisation
    CXZustand* pZustand = nullptr;
    // The orbit observation (a CXYpGeoSys), made and dropped by the body's
    // orbit step.
    CXObjekt* pGeoSys = nullptr;
    std::int32_t lEinfangZaehler = 0;
    std::int32_t lAuswurfZaehler = 0;
    double dAstGrossR = 192.0;
    double dAstKleinR = 1.5;
    double dPlaGrossR = 384.0;
    double dPlaKleinR = 48.0;
    double dGrvGrossR = 300.0;
    double dGrvKleinR = 1.5;
};
