#include "tasks/CXAfgb_WartenAufAusserhalb.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

CXAfgb_WartenAufAusserhalb::CXAfgb_WartenAufAusserhalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufAusserhalb::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufAusserhalb";
    sKurzName = "WartenAufAusserhalb";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    sStatus.Empty();
    lObjektId = 0;
    lStartZahl = lRestZahl = 1;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufAusserhalb::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sStatus.Schreibe(ar);
    ar.PutUInt(lObjektId);
    ar.PutInt(lStartZahl);
    ar.PutInt(lRestZahl);
}

void CXAfgb_WartenAufAusserhalb::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sStatus.Lies(ar);
    ar.GetUInt(lObjektId);
    ar.GetInt(lStartZahl);
    ar.GetInt(lRestZahl);
}

CXString CXAfgb_WartenAufAusserhalb::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_WartenAufAusserhalb::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXMobile* o = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId);
    if (o == nullptr)
        return;
    if (ZaehleFrist(pBesitzer->Ort().Abstand(o->Ort()) > pBesitzer->Radius() + o->Radius(), lRestZahl, lStartZahl))
    {
        BeendeStandard();
        MeldeErfolg(pBesitzer, bErfolg);
        MerkeGefunden(pBesitzer, 2, pBesitzer);
    }
    if (lRestZahl != 0)
        sStatus = ZaehlerText(lRestZahl, pBesitzer->sName);
}
