#pragma once
// Area command: spawns a ball. Kind 5000 builds it directly, kind 5001
// through the store's ball spawner; any other kind spawns nothing.

#include "world/commands/CXaKmmnd.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXKmmndAddKKugel : public CXaKmmnd
{
public:
    CXKmmndAddKKugel();
    ~CXKmmndAddKKugel() override;

    // Tag, kind 1000, the due tick and the default values.
    void Init(const std::int32_t& lFaelligNeu);
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;
    void FuehreAusArea(CXYphorinAreaObj* pObjekte) override;

    std::int32_t lQuelle = 0;
    double dRichtung1 = 0.0;
    double dTempo1 = 0.0;
    double dTrefferFaktor = 0.0;
    double dRichtung2 = 0.0;
    double dTempo2 = 0.0;
    std::int32_t lLeben = 0;
    std::int32_t lTyp = 0;
    CXPunkt pkOrt;
};
