#pragma once
// Body-hit emitter: the ship-hit emitter's bursts with the constants of a
// ball hitting a gravitational body (less jitter, a wider turn).

#include "physics/CXAnimCoKugTrfrMbl.h"

class CXAnimCoKugTrfrGrv : public CXAnimCoKugTrfrMbl
{
public:
    CXAnimCoKugTrfrGrv();
    ~CXAnimCoKugTrfrGrv() override;

    void SetzeVorgaben();

protected:
    const Salve& Konstanten() const override;
};
