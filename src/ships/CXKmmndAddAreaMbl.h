#pragma once
// Area command: spawns a ship of a type name and turns it to the stored
// orientation. Probe and rocket launches queue it.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "world/commands/CXaKmmnd.h"

#include <cstdint>

class CXKmmndAddAreaMbl : public CXaKmmnd
{
public:
    CXKmmndAddAreaMbl();
    ~CXKmmndAddAreaMbl() override;

    // Tag, kind 3000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::uint8_t bRelativ = 0;
    std::int32_t lPartei = 0;
    std::int32_t lStartVersatz = 0;
    double dWinkel = 0.0;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    CXString sTypName;
    CXString sName;
    CXPunkt pkOrt;
};
