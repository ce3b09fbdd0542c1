/*
 * IstVoll answers -1 for a ship without a power plant, 1 when it has a battery charged strictly
 * above the half mark, and 0 otherwise.
 */
#include "tasks/CXAfgb_WartenAufAkkuHalb.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"

CXAfgb_WartenAufAkkuHalb::CXAfgb_WartenAufAkkuHalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufAkkuHalb::SetzeVorgaben()
{
    SetzeFuellVorgaben("CXAfgb_WartenAufAkkuHalb", "WartenAufAkkuHalb", klTyp);
}

int CXAfgb_WartenAufAkkuHalb::IstVoll(CXAreaMbl* s) const
{
    const auto* kw = s->FindeKraftWerk();
    if (kw == nullptr)
        return -1;
    return kw->bAkkuVorhanden != 0 && kw->dLadung > kw->dHalbMarke ? 1 : 0;
}
