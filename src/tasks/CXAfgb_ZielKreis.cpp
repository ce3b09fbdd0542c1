/*
 * Finds a named object through the owner's registry and applies sOption, compared without case.
 * AKTIV sets the object's active flag to bAktivWert and marks it appeared when that is 1.
 * VERFOLGUNG sets its position to its own. ADDZAHLER raises a count of its first task of type
 * lZielTyp. -AUS switches the object off and hides it. The owner's signal is set each frame before
 * the lookup; a missing object keeps the task waiting, and any found object ends it, even with an
 * unknown option.
 */
#include "tasks/CXAfgb_ZielKreis.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/BereichWarteAufgabe.h"
#include "tasks/CXAfgb_WartenAufInnerhalb.h"
#include "tasks/CXAufgaben.h"
#include "tasks/FlugHilfen.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>

namespace
{

// The smaller of a + b and the limit, compared as unsigned 32-bit numbers.
std::int32_t KleinererZaehler(const std::int32_t& a, const std::int32_t& b, const std::int32_t& grenze)
{
    // The sum is unsigned, so a negative value counts as very large. For example, 3 + 4 with limit
    // 5 gives 5, while a limit of -1 caps nothing and a of -1 gives the limit.
    const std::uint32_t summe = static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b);
    return static_cast<std::int32_t>(std::min(summe, static_cast<std::uint32_t>(grenze)));
}

void ErhoeheZaehler(CXMobile* pKreis, const std::int32_t& lTyp, const std::int32_t& lZuwachs)
{
    if (pKreis->pAufgaben == nullptr)
        return;
    // Only the first task of the wanted type is changed. The loop returns even when that task is
    // of neither wait kind.
    for (CXAfgb* p : pKreis->pAufgaben->lstAufgaben)
    {
        if (p == nullptr || p->lAufgabenTyp != lTyp)
            continue;
        // The remaining count is raised but never above its start count.
        if (auto* w = dynamic_cast<CXAfgb_WartenAufInnerhalb*>(p))
            w->lRestZahl = KleinererZaehler(w->lRestZahl, lZuwachs, w->lStartZahl);
        // The area waits raise their start count up to their type filter.
        else if (auto* b = dynamic_cast<BereichWarteAufgabe*>(p))
            b->lStartZahl = KleinererZaehler(b->lStartZahl, lZuwachs, b->lTypFilter);
        return;
    }
}

} // namespace

CXAfgb_ZielKreis::CXAfgb_ZielKreis() { SetzeVorgaben(); }

void CXAfgb_ZielKreis::SetzeVorgaben()
{
    sKlassenName = "CXAfgb_ZielKreis";
    sKurzName = "ZielKreis";
    lAufgabenTyp = klTyp;
    sObjekt.Empty();
    sOption = "AKTIV";
    lZielTyp = 0;
    lZuwachs = 0;
    bAktivWert = 0;
    bAufgabeAktiv = 1;
}

void CXAfgb_ZielKreis::Schreibe(CXBinOStream& ar)
{
    CXAfgb::Schreibe(ar);
    sObjekt.Schreibe(ar);
    sOption.Schreibe(ar);
    // Field order must match Lies.
    ar.PutInt(lZielTyp).PutInt(lZuwachs).PutByte(bAktivWert);
}

void CXAfgb_ZielKreis::Lies(CXBinOStream& ar)
{
    CXAfgb::Lies(ar);
    sObjekt.Lies(ar);
    sOption.Lies(ar);
    ar.GetInt(lZielTyp).GetInt(lZuwachs).GetByte(bAktivWert);
}

CXString CXAfgb_ZielKreis::GibDetailText(CXMobile*, const bool&) const
{
    CXString s;
    s.Format(bAktivWert == 1 ? "(%s)::EIN" : "(%s)::AUS", sObjekt.GetBuffer());
    return s;
}

void CXAfgb_ZielKreis::FuehreAus(CXMobile* pBesitzer)
{
    if (pBesitzer == nullptr)
        return;
    SetzeSignalVon(pBesitzer, klTyp, 0, 0, 0);
    CXYphorinAreaObj* pObjekte = pBesitzer->GibObjekte();
    CXMobile* pKreis = pObjekte != nullptr ? pObjekte->FindeObjektNachName(sObjekt) : nullptr;
    if (pKreis == nullptr)
        return;
    if (sOption.EqualsNoCase(CXString("AKTIV")))
    {
        pKreis->bAktiv = bAktivWert;
        if (bAktivWert == 1)
            pKreis->bErschienen = 1;
    }
    else if (sOption.EqualsNoCase(CXString("VERFOLGUNG")))
        // The circle follows itself: its own position, through SetzeOrt.
        pKreis->SetzeOrt(CXPunkt(pKreis->Ort()));
    else if (sOption.EqualsNoCase(CXString("ADDZAHLER")))
        ErhoeheZaehler(pKreis, lZielTyp, lZuwachs);
    else if (sOption.EqualsNoCase(CXString("-AUS")))
    {
        pKreis->bAktiv = 0;
        pKreis->bErschienen = 0;
    }
    // Reached for every option, unknown ones included, once the object is found.
    BeendeStandard();
}
