#pragma once
// An explosion controller that records the balls its effects and the debris
// emitters ask for instead of making them, so a test sees exactly the
// spawn calls and the pool's draws go to the effect alone.

#include "foundation/CXPunkt.h"
#include "physics/CXXploCo.h"

#include <cstdint>
#include <vector>

// One ball asked for.
struct Spawn
{
    CXPunkt pk;
    double dRichtung = 0.0;
    double dTempo = 0.0;
    int lLeben = 0;
    int lTyp = 0;
    std::uint32_t ulQuelle = 0;
    double dRichtung2 = 0.0;
    double dTempo2 = 0.0;
    double dRichtung3 = 0.0;
    double dTempo3 = 0.0;
    bool bSplitter = false;
};

class AufnahmeXploCo : public CXXploCo
{
public:
    using CXXploCo::CXXploCo;

    void SpawneKug(const CXPunkt& pk, const double& r1, const double& v1, const int& leben, const int& typ,
                   const std::uint32_t& quelle, const double& r2, const double& v2, const double& r3,
                   const double& v3) override
    {
        spawns.push_back({pk, r1, v1, leben, typ, quelle, r2, v2, r3, v3, false});
    }
    void SpawneSplitterKug(const CXPunkt& pk, const double& r, const int& leben, const int& typ,
                           const std::uint32_t& quelle, const double& qr, const double& qv) override
    {
        spawns.push_back({pk, r, 0.0, leben, typ, quelle, qr, qv, 0.0, 0.0, true});
    }

    std::vector<Spawn> spawns;
};
