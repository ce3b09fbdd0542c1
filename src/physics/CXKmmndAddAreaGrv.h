#pragma once
// Area command: spawns a gravitational body from a definition and turns it
// to the stored orientation.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXKmmndAddAreaGrv : public CXaKmmnd
{
public:
    CXKmmndAddAreaGrv();
    ~CXKmmndAddAreaGrv() override;

    // Tag, kind 4000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::uint8_t bRelativ = 0;
    std::int32_t lGeneration = 0;
    std::int32_t lStartVersatz = 0;
    double dWinkel = 0.0;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    double dDrehung = 0.0;
    double dRadius = 0.0;
    double dDichte = 0.0;
    CXString sDefName;
    CXString sName;
    CXPunkt pkOrt;
};
