#include "tasks/CXAfgb_Bonus.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_Bonus::CXAfgb_Bonus() { SetzeVorgaben(); }

void CXAfgb_Bonus::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Bonus";
    sKurzName = "Bonus";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    lObjektId = 0;
    lWert = -1;
    bAufgabeAktiv = 1;
}

// The record layout shared with the mark task: the value, then the object.
void CXAfgb_Bonus::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lWert);
    sObjekt.Schreibe(ar);
    ar.PutUInt(lObjektId);
}

void CXAfgb_Bonus::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lWert);
    sObjekt.Lies(ar);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_Bonus::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s, %d)", sObjekt.GetBuffer(), lWert);
    return s;
}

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
