/*
 * Supplies the body-hit emitter's burst constants; the burst loop, the fields and the record all
 * come from the ship-hit emitter.
 */
#include "physics/CXAnimCoKugTrfrGrv.h"

CXAnimCoKugTrfrGrv::CXAnimCoKugTrfrGrv() { SetzeVorgaben(); }

CXAnimCoKugTrfrGrv::~CXAnimCoKugTrfrGrv() = default;

void CXAnimCoKugTrfrGrv::SetzeVorgaben()
{
    CXAnimCoKugTrfrMbl::SetzeVorgaben();
    sKlassenName = "CXAnimCoKugTrfrGrv";
}

const CXAnimCoKugTrfrMbl::Salve& CXAnimCoKugTrfrGrv::Konstanten() const
{
    static const Salve k = {1.5, 0.7, 0.4, 0.5, 0.5, 0.8, 0.3, 0.5, 0.3, 0.4, 0.4};
    return k;
}
