/*
 * Keeps a sound name, archives it after the base record and shows it in parentheses. When run, it
 * sets its signal on the owner and reaches the sound manager through the owner's services. It
 * plays sKlang with the flag true and then ends.
 */
#include "tasks/CXAfgb_MachKrach.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "sound/CXKrachVrw.h"
#include "tasks/FlugHilfen.h"
#include "world/field/CXAreaDienste.h"

CXAfgb_MachKrach::CXAfgb_MachKrach() { SetzeVorgaben(); }

void CXAfgb_MachKrach::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_MachKrach";
    sKurzName = "MachKrach";
    lAufgabenTyp = klTyp;
    sKlang.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_MachKrach::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sKlang.Schreibe(ar);
}

void CXAfgb_MachKrach::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sKlang.Lies(ar);
}

CXString CXAfgb_MachKrach::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sKlang.GetBuffer());
    return s;
}

void CXAfgb_MachKrach::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXAreaDienste* pDienste = pBesitzer->GibDienste();
    // A missing services object or sound manager skips the sound, but the task still ends.
    if (CXKrachVrw* pKrach = pDienste != nullptr ? pDienste->GibKrach() : nullptr)
        pKrach->Spiele(sKlang, true);
    BeendeStandard();
}
