/*
 * Supplies the shared count wait with key counts. Clearing resets the area's key counters, and the
 * count is the number of presses of key lNummer.
 */
#include "tasks/CXAfgb_WartenAufTastenKlick.h"

#include "world/field/CXAreaDienste.h"

CXAfgb_WartenAufTastenKlick::CXAfgb_WartenAufTastenKlick() { SetzeVorgaben(); }

void CXAfgb_WartenAufTastenKlick::SetzeVorgaben()
{
    SetzeZaehlVorgaben("CXAfgb_WartenAufTastenKlick", "WartenAufTastenKlick", klTyp);
    lNummer = 0;
}

void CXAfgb_WartenAufTastenKlick::LoescheZaehler(CXAreaDienste* d) { d->LoescheTasten(); }

std::int32_t CXAfgb_WartenAufTastenKlick::Zaehler(CXAreaDienste* d)
{
    // Keys outside 0 to 100 count nothing.
    return lNummer >= 0 && lNummer <= 100 ? d->TastenAnzahl(lNummer) : 0;
}
