#include "tasks/CXAfgb_WartenAufKeineObjekteInnerhalb.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "ships/CXAreaMbl.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

namespace
{
bool NimmtTyp(const CXMobile* p, const int& lKategorie, const int& lTyp)
{
    if (lTyp < 0)
        return true;
    // As a category, gravitator type 2 also takes the mega-gravitator.
    return p->Typ() == lTyp || (lKategorie == 1 && lTyp == 2 && p->Typ() == 3);
}

template <class Liste>
const CXMobile* SucheIn(const Liste& liste, const int& lKategorie, const int& lTyp, const double& r, const CXPunkt& pk)
{
    for (const CXMobile* p : liste)
    {
        if (p == nullptr || !p->IstLebendig() || !NimmtTyp(p, lKategorie, lTyp))
            continue;
        if (pk.Abstand(p->Ort()) <= r)
            return p;
    }
    return nullptr;
}

// The first live object of the category within r of pk; category 1 the
// gravitational bodies, 2 the ships, anything else searches nothing.
const CXMobile* SucheInnerhalb(const CXYphorinAreaObj& o, const int& lKategorie, const int& lTyp, const double& r,
                               const CXPunkt& pk)
{
    if (lKategorie == 1)
        return SucheIn(o.lstGrv, lKategorie, lTyp, r, pk);
    if (lKategorie == 2)
        return SucheIn(o.lstMbl, lKategorie, lTyp, r, pk);
    return nullptr;
}
} // namespace

CXAfgb_WartenAufKeineObjekteInnerhalb::CXAfgb_WartenAufKeineObjekteInnerhalb() { SetzeVorgaben(); }

void CXAfgb_WartenAufKeineObjekteInnerhalb::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufKeineObjekteInnerhalb";
    sKurzName = "WartenAufKeineObjekteInnerhalb";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    sStatus.Empty();
    bBedingung = 0;
    lKategorie = lTypFilter = -1;
    lStartZahl = lRestZahl = 1;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufKeineObjekteInnerhalb::Schreibe(CXBinOStream& ar)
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

void CXAfgb_WartenAufKeineObjekteInnerhalb::Lies(CXBinOStream& ar)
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

CXString CXAfgb_WartenAufKeineObjekteInnerhalb::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_WartenAufKeineObjekteInnerhalb::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    LoescheEigenesSignal(pBesitzer);
    CXYphorinAreaObj* pObj = ObjekteVon(pBesitzer);
    const double r = pBesitzer->dRadiusKontrahiert;
    const CXPunkt pk = pBesitzer->Ort();
    const CXMobile* gefunden = pObj != nullptr ? SucheInnerhalb(*pObj, lKategorie, lTypFilter, r, pk) : nullptr;
    if (gefunden != nullptr)
        MerkeGefunden(pBesitzer, 2, gefunden);
    bBedingung = gefunden == nullptr ? 1 : 0;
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
