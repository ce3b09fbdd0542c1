/*
 * Each tick reads the owner ship's loaded and stored ball counts and feeds "none left" into
 * ZaehleFrist. When the run completes, the task ends and, if its success flag is 0, reports
 * failure against the named ship. sObjekt only chooses which ship is reported and named in the
 * status text; the counts always come from the owner.
 */
#include "tasks/CXAfgb_WartenAufKeineMunitionMehr.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufKeineMunitionMehr::CXAfgb_WartenAufKeineMunitionMehr() { SetzeVorgaben(); }

void CXAfgb_WartenAufKeineMunitionMehr::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufKeineMunitionMehr";
    sKurzName = "WartenAufKeineMunitionMehr";
    lAufgabenTyp = klTyp;
    lStartZahl = lRestZahl = 0;
    sObjekt.Empty();
    sStatus.Empty();
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufKeineMunitionMehr::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sStatus.Schreibe(ar);
    ar.PutInt(lStartZahl);
    ar.PutInt(lRestZahl);
}

void CXAfgb_WartenAufKeineMunitionMehr::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sStatus.Lies(ar);
    ar.GetInt(lStartZahl);
    ar.GetInt(lRestZahl);
}

CXString CXAfgb_WartenAufKeineMunitionMehr::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("::%s", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_WartenAufKeineMunitionMehr::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    // An empty name finds no body: the owner is named.
    CXMobile* n = pObj != nullptr && !sObjekt.IsEmpty() ? pObj->FindeObjektNachName(sObjekt) : nullptr;
    if (n == nullptr)
        n = pBesitzer;
    CXAreaMbl* s = AlsSchiff(pBesitzer);
    // Without a ship or a weapon bay the task neither counts nor updates its status.
    if (s == nullptr || s->pWaffen == nullptr)
        return;
    int anzahl = 0, geladen = 0, vorrat = 0;
    s->pWaffen->MunitionsStand(anzahl, geladen, vorrat);
    // A sum at or below zero counts toward the run; e.g. 0 loaded and 0 stored counts, 1 loaded
    // does not.
    if (ZaehleFrist(geladen + vorrat <= 0, lRestZahl, lStartZahl))
    {
        BeendeStandard();
        if (bErfolg == 0)
            MeldeMisserfolg(n);
    }
    // The status text is refreshed only while the counter is nonzero, so it keeps its last text
    // afterwards.
    if (lRestZahl != 0)
        sStatus = ZaehlerText(lRestZahl, n->sName);
}
