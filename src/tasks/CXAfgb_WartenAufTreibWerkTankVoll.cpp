/*
 * Fill test for the shared fill wait: -1 when there is no engine, 1 at 0.97 of capacity or more,
 * else 0. For example, 970 of 1000 gives 1 and 969 gives 0.
 */
#include "tasks/CXAfgb_WartenAufTreibWerkTankVoll.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"

CXAfgb_WartenAufTreibWerkTankVoll::CXAfgb_WartenAufTreibWerkTankVoll() { SetzeVorgaben(); }

void CXAfgb_WartenAufTreibWerkTankVoll::SetzeVorgaben()
{
    SetzeFuellVorgaben("CXAfgb_WartenAufTreibWerkTankVoll", "WartenAufTreibWerkTankVoll", klTyp);
}

int CXAfgb_WartenAufTreibWerkTankVoll::IstVoll(CXAreaMbl* s) const
{
    const auto* tw = s->TreibWerk();
    if (tw == nullptr)
        return -1;
    return tw->dInhalt >= 0.97 * tw->dKapazitaet ? 1 : 0;
}
