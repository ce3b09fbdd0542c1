/*
 * These are the counting wait's two hooks: one clears, and one reads, the services' count for
 * command lBefehlNr.
 */
#include "tasks/CXAfgb_WartenAufBefehl.h"

#include "world/field/CXAreaDienste.h"

CXAfgb_WartenAufBefehl::CXAfgb_WartenAufBefehl() { SetzeVorgaben(); }

void CXAfgb_WartenAufBefehl::SetzeVorgaben()
{
    SetzeZaehlVorgaben("CXAfgb_WartenAufBefehl", "WartenAufBefehl", klTyp);
    lBefehlNr = 0;
}

void CXAfgb_WartenAufBefehl::LoescheZaehler(CXAreaDienste* d) { d->SetzeBefehlsAnzahl(lBefehlNr, 0); }

std::int32_t CXAfgb_WartenAufBefehl::Zaehler(CXAreaDienste* d) { return d->BefehlsAnzahl(lBefehlNr); }
