#include "tasks/CXAfgb_Bonus.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_Bonus::CXAfgb_Bonus() { SetzeVorgaben(); }

void CXAfgb_Bonus::SetzeVorgaben()
{
    SetzeObjektVorgaben("CXAfgb_Bonus", "Bonus", klTyp);
    lWert = -1;
}

void CXAfgb_Bonus::SchreibeZusatz(CXBinOStream& ar) { ar.PutInt(lWert); }

void CXAfgb_Bonus::LiesZusatz(CXBinOStream& ar) { ar.GetInt(lWert); }

void CXAfgb_Bonus::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr || pBesitzer->lArt != CXMobGeo::klArtMbl)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    if (FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId) == nullptr)
        return;
    // The player's bonus counter is reached through the world once the
    // area's services lead to the player.
    BeendeStandard();
}
