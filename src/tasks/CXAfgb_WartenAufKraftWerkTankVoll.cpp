/*
 * Answers the fill wait's test: -1 when the ship has no power plant, 1 at 97 percent of capacity
 * or more, else 0; e.g. 97 of 100 gives 1, 96.9 gives 0.
 */
#include "tasks/CXAfgb_WartenAufKraftWerkTankVoll.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"

CXAfgb_WartenAufKraftWerkTankVoll::CXAfgb_WartenAufKraftWerkTankVoll() { SetzeVorgaben(); }

void CXAfgb_WartenAufKraftWerkTankVoll::SetzeVorgaben()
{
    SetzeFuellVorgaben("CXAfgb_WartenAufKraftWerkTankVoll", "WartenAufKraftWerkTankVoll", klTyp);
}

int CXAfgb_WartenAufKraftWerkTankVoll::IstVoll(CXAreaMbl* s) const
{
    const auto* kw = s->FindeKraftWerk();
    if (kw == nullptr)
        return -1;
    return kw->dInhalt >= 0.97 * kw->dKapazitaet ? 1 : 0;
}
