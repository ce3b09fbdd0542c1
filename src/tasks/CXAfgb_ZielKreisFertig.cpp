/*
 * Implements a task that, each time it runs, reports its type code through SetzeSignalVon and
 * looks up the circle named sObjekt in the owner's object store. Once the circle exists, the task
 * sets the circle's bWerft to 1, plays "Achtung" at the pitch given below and ends itself. While
 * the owner, the store or the circle is missing, it returns without ending, so it stays active and
 * is tried again on the next frame. Only sObjekt is saved after the base task record.
 */
#include "tasks/CXAfgb_ZielKreisFertig.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "sound/CXKrachVrw.h"
#include "tasks/AufgabenHilfen.h"
#include "tasks/FlugHilfen.h"
#include "world/field/CXAreaDienste.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_ZielKreisFertig::CXAfgb_ZielKreisFertig() { SetzeVorgaben(); }

void CXAfgb_ZielKreisFertig::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_ZielKreisFertig";
    sKurzName = "ZielKreisFertig";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_ZielKreisFertig::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
}

void CXAfgb_ZielKreisFertig::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
}

CXString CXAfgb_ZielKreisFertig::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_ZielKreisFertig::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    // The report comes before the lookup, so it is made on every attempt, including frames that
    // only wait for the circle.
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
    CXMobile* pKreis = pObjekte != nullptr ? pObjekte->FindeObjektNachName(sObjekt) : nullptr;
    if (pKreis == nullptr)
        return;
    pKreis->bWerft = 1;
    CXAreaDienste* pDienste = pBesitzer->GibDienste();
    if (CXKrachVrw* pKrach = pDienste != nullptr ? pDienste->GibKrach() : nullptr)
    {
        // Only the pitch changes; the entry keeps its volume.
        if (const CXKlangEintrag* e = pKrach->Eintrag(CXString("Achtung")))
            pKrach->SetzeLautstaerkeUndTonhoehe(CXString("Achtung"), e->dLautstaerke, 80000.0);
        pKrach->Spiele(CXString("Achtung"), true);
    }
    // Reached only after the circle was found; every earlier return leaves the task active.
    BeendeStandard();
}
