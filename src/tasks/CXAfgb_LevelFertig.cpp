/*
 * Stores a result code and archives it after the base task record. When run, it clears the owner's
 * own signal, copies the code into the level-finished store's lErzwungen field if that store
 * exists, and ends.
 */
#include "tasks/CXAfgb_LevelFertig.h"

#include "foundation/CXBinOStream.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXLevelFertig.h"

CXAfgb_LevelFertig::CXAfgb_LevelFertig() { SetzeVorgaben(); }

void CXAfgb_LevelFertig::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_LevelFertig";
    sKurzName = "LevelFertig";
    lAufgabenTyp = klTyp;
    lErgebnis = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_LevelFertig::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    ar.PutInt(lErgebnis);
}

void CXAfgb_LevelFertig::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    ar.GetInt(lErgebnis);
}

void CXAfgb_LevelFertig::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    // Without the store the code is dropped, but the task still ends.
    if (CXLevelFertig* p = LevelFertigVon(pBesitzer))
        p->lErzwungen = lErgebnis;
    BeendeStandard();
}

CXString CXAfgb_LevelFertig::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("LevelFertig(%d)", lErgebnis);
    return s;
}
