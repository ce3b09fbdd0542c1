/*
 * Sets the speed of a whole category of bodies. The category name and the speed are archived after
 * the base record. When run, it matches sKategorie case-insensitively against a fixed table and
 * hands each type code of the matching entry, with dGeschwindigkeit, to the store.
 */
#include "tasks/CXAfgb_ObjekteStoppenAuf.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/FlugHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

#include <initializer_list>

CXAfgb_ObjekteStoppenAuf::CXAfgb_ObjekteStoppenAuf() { SetzeVorgaben(); }

void CXAfgb_ObjekteStoppenAuf::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_ObjekteStoppenAuf";
    sKurzName = "ObjekteStoppenAuf";
    lAufgabenTyp = klTyp;
    sKategorie.Empty();
    dGeschwindigkeit = 0.0;
    bAufgabeAktiv = 1;
}

void CXAfgb_ObjekteStoppenAuf::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sKategorie.Schreibe(ar);
    ar.PutDouble(dGeschwindigkeit);
}

void CXAfgb_ObjekteStoppenAuf::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sKategorie.Lies(ar);
    ar.GetDouble(dGeschwindigkeit);
}

CXString CXAfgb_ObjekteStoppenAuf::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format("(%s)", sKategorie.GetBuffer());
    return s;
}

void CXAfgb_ObjekteStoppenAuf::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
    // Without the store it returns without ending.
    if (pObjekte == nullptr)
        return;
    struct Eintrag
    {
        const char* szName;
        std::initializer_list<int> codes;
    };
    // Each name maps to the store's type codes; JEDEN applies all four codes of the other entries
    // in turn. For example, "planeten" matches PLANETEN and sets code 1 only.
    const Eintrag tabelle[] = {
        {"ASTEROIDEN", {0}}, {"PLANETEN", {1}}, {"MOBILE", {4}}, {"GRAVITATOREN", {2}}, {"JEDEN", {0, 1, 2, 4}}};
    for (const Eintrag& e : tabelle)
    {
        if (!sKategorie.EqualsNoCase(CXString(e.szName)))
            continue;
        for (int code : e.codes)
            pObjekte->SetzeGeschwindigkeitTyp(code, dGeschwindigkeit);
        // The task ends only on a match; an unknown name leaves the loop without ending it.
        BeendeStandard();
        return;
    }
}
