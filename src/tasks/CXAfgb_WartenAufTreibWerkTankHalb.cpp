/*
 * Fill test for the shared fill wait: -1 when there is no engine, 1 above half capacity, else 0.
 * For example, 500 of 1000 gives 0 and 501 gives 1.
 */
#include "tasks/CXAfgb_WartenAufTreibWerkTankHalb.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"

CXAfgb_WartenAufTreibWerkTankHalb::CXAfgb_WartenAufTreibWerkTankHalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufTreibWerkTankHalb::SetzeVorgaben()
{
    SetzeFuellVorgaben("CXAfgb_WartenAufTreibWerkTankHalb", "WartenAufTreibWerkTankHalb", klTyp);
}

int CXAfgb_WartenAufTreibWerkTankHalb::IstVoll(CXAreaMbl* s) const
{
    const auto* tw = s->TreibWerk();
    if (tw == nullptr)
        return -1;
    return tw->dInhalt > 0.5 * tw->dKapazitaet ? 1 : 0;
}
