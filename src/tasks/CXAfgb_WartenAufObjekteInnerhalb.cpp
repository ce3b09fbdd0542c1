#include "tasks/CXAfgb_WartenAufObjekteInnerhalb.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufObjekteInnerhalb::CXAfgb_WartenAufObjekteInnerhalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufObjekteInnerhalb::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufObjekteInnerhalb";
    sKurzName = "WartenAufObjekteInnerhalb";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    sStatus.Empty();
    bBedingung = 0;
    lKategorie = lTypFilter = -1;
    lStartZahl = lRestZahl = 1;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufObjekteInnerhalb::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sStatus.Schreibe(ar);
    ar.PutInt(lStartZahl);
    ar.PutInt(lRestZahl);
    ar.PutInt(lKategorie);
    ar.PutInt(lTypFilter);
    ar.PutByte(bBedingung);
}

void CXAfgb_WartenAufObjekteInnerhalb::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sStatus.Lies(ar);
    ar.GetInt(lStartZahl);
    ar.GetInt(lRestZahl);
    ar.GetInt(lKategorie);
    ar.GetInt(lTypFilter);
    ar.GetByte(bBedingung);
}

CXString CXAfgb_WartenAufObjekteInnerhalb::GibDetailText(CXMobile*, const bool&) const { return CXString(); }

void CXAfgb_WartenAufObjekteInnerhalb::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    const double r = pBesitzer->dRadiusKontrahiert;
    const CXPunkt pk = pBesitzer->Ort();
    bBedingung = pObj != nullptr && pObj->FindeObjektInnerhalb(lKategorie, lTypFilter, r, pk) ? 1 : 0;
    if (bBedingung == 1)
    {
        if (lRestZahl >= 1)
        {
            --lRestZahl;
            bBedingung = 0;
        }
        else
        {
            BeendeStandard();
            MeldeErfolg(pBesitzer, bErfolg);
        }
    }
    else
        lRestZahl = lStartZahl;
    if (lRestZahl != 0)
        sStatus = ZaehlerText(lRestZahl, pBesitzer->sName);
}
