/*
 * Sets up, saves and runs the fire task. Weapon number and mode are stored after the base task's
 * data. Each run passes them to the owner's weapon bay and then ends.
 */
#include "tasks/CXAfgb_Feuer.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"

CXAfgb_Feuer::CXAfgb_Feuer() { SetzeVorgaben(); }

void CXAfgb_Feuer::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_Feuer";
    sKurzName = "Feuer";
    lAufgabenTyp = klTyp;
    lWaffenNr = -1;
    lModus = -1;
    bAufgabeAktiv = 1;
}

void CXAfgb_Feuer::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    // The order must match Lies: weapon number first, then mode.
    ar.PutInt(lWaffenNr).PutInt(lModus);
}

void CXAfgb_Feuer::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lWaffenNr).GetInt(lModus);
}

CXString CXAfgb_Feuer::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%d)", lWaffenNr);
    return s;
}

void CXAfgb_Feuer::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer != nullptr)
    {
        SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
        if (CXAreaMbl* s = AlsSchiff(pBesitzer); s != nullptr && s->pWaffen != nullptr)
            s->pWaffen->Feuer(lWaffenNr, lModus);
    }
    // This is reached on every path, so the task ends even when no owner, ship or weapon bay was
    // found.
    BeendeStandard();
}
