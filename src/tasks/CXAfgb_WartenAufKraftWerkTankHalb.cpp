/*
 * Answers the fill wait's test: -1 when the ship has no power plant, 1 when the tank holds
 * strictly more than half its capacity, else 0; e.g. 50 of 100 gives 0.
 */
#include "tasks/CXAfgb_WartenAufKraftWerkTankHalb.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"

CXAfgb_WartenAufKraftWerkTankHalb::CXAfgb_WartenAufKraftWerkTankHalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufKraftWerkTankHalb::SetzeVorgaben()
{
    SetzeFuellVorgaben("CXAfgb_WartenAufKraftWerkTankHalb", "WartenAufKraftWerkTankHalb", klTyp);
}

int CXAfgb_WartenAufKraftWerkTankHalb::IstVoll(CXAreaMbl* s) const
{
    const auto* kw = s->FindeKraftWerk();
    if (kw == nullptr)
        return -1;
    return kw->dInhalt > 0.5 * kw->dKapazitaet ? 1 : 0;
}
