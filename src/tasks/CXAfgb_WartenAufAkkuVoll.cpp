/*
 * IstVoll answers -1 for a ship without a power plant, 1 when it has a battery at or above 0.97 of
 * capacity, and 0 otherwise.
 */
#include "tasks/CXAfgb_WartenAufAkkuVoll.h"

#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"

CXAfgb_WartenAufAkkuVoll::CXAfgb_WartenAufAkkuVoll() { SetzeVorgaben(); }

void CXAfgb_WartenAufAkkuVoll::SetzeVorgaben()
{
    SetzeFuellVorgaben("CXAfgb_WartenAufAkkuVoll", "WartenAufAkkuVoll", klTyp);
}

int CXAfgb_WartenAufAkkuVoll::IstVoll(CXAreaMbl* s) const
{
    const auto* kw = s->FindeKraftWerk();
    if (kw == nullptr)
        return -1;
    // With a capacity of 100, a charge of 97 counts as full and 96.9 does not.
    return kw->bAkkuVorhanden != 0 && kw->dLadung >= 0.97 * kw->dAkkuKapazitaet ? 1 : 0;
}
