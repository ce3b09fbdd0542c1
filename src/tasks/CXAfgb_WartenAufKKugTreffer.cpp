/*
 * While the owner is active, each tick copies the object's hit count into lTrefferIst and ends the
 * task once that count reaches lTrefferSoll, comparing the two as unsigned. The status and detail
 * texts show the hits still missing. The object name, status text, both counts and the id are
 * saved after the base data, in the same order they are read.
 */
#include "tasks/CXAfgb_WartenAufKKugTreffer.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/AufgabenHilfen.h"

CXAfgb_WartenAufKKugTreffer::CXAfgb_WartenAufKKugTreffer() { SetzeVorgaben(); }

void CXAfgb_WartenAufKKugTreffer::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_WartenAufKKugTreffer";
    sKurzName = "WartenAufKKugTreffer";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    sStatus.Empty();
    lTrefferSoll = lTrefferIst = 0;
    lObjektId = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_WartenAufKKugTreffer::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sStatus.Schreibe(ar);
    ar.PutInt(lTrefferSoll);
    ar.PutInt(lTrefferIst);
    ar.PutUInt(lObjektId);
}

void CXAfgb_WartenAufKKugTreffer::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sStatus.Lies(ar);
    ar.GetInt(lTrefferSoll);
    ar.GetInt(lTrefferIst);
    ar.GetUInt(lObjektId);
}

CXString CXAfgb_WartenAufKKugTreffer::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    // Shows the name and the hits still missing; e.g. soll 10 and ist 4 give "(name<6>)".
    s.Format(
        "(%s<%d>)", sObjekt.GetBuffer(),
        static_cast<std::int32_t>(static_cast<std::uint32_t>(lTrefferSoll) - static_cast<std::uint32_t>(lTrefferIst)));
    return s;
}

void CXAfgb_WartenAufKKugTreffer::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr || pBesitzer->bAktiv != 1)
        return;
    LoescheEigenesSignal(pBesitzer);
    if (CXMobile* o = FindeAufgabenObjekt(pBesitzer, sObjekt, lObjektId))
    {
        lTrefferIst = o->lTreffer;
        // Because the comparison is unsigned, an lTrefferSoll of 0 ends the task on the first tick
        // the object is found.
        if (static_cast<std::uint32_t>(lTrefferIst) >= static_cast<std::uint32_t>(lTrefferSoll))
            BeendeStandard();
    }
    // A zero target leaves the status text unchanged.
    if (lTrefferSoll != 0)
        sStatus = ZaehlerText(static_cast<std::int32_t>(static_cast<std::uint32_t>(lTrefferSoll) -
                                                        static_cast<std::uint32_t>(lTrefferIst)),
                              pBesitzer->sName);
}
