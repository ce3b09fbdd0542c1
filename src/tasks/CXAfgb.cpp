/*
 * Gives the task base its record, its default actions and the shared end and count helpers that
 * the task classes build on; every end variant except BeendePlain advances the run counter.
 */
#include "tasks/CXAfgb.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXMobile.h"
#include "tasks/CXAufgaben.h"

#include <limits>

CXAfgb::CXAfgb() { sKlassenName = "CXAfgb"; }

CXAfgb::~CXAfgb() = default;

void CXAfgb::Schreibe(CXBinOStream& ar)
{
    // Lies reads the same six fields in the same order; a class's own fields follow in its
    // override.
    sKurzName.Schreibe(ar);
    ar.PutInt(lAufgabenNr);
    ar.PutInt(lAufgabenTyp);
    ar.PutInt(lLaufZaehler);
    ar.PutByte(bAufgabeAktiv);
    ar.PutByte(bErfolg);
}

void CXAfgb::Lies(CXBinOStream& ar)
{
    sKurzName.Lies(ar);
    ar.GetInt(lAufgabenNr);
    ar.GetInt(lAufgabenTyp);
    ar.GetInt(lLaufZaehler);
    ar.GetByte(bAufgabeAktiv);
    ar.GetByte(bErfolg);
}

void CXAfgb::Erledige() { ZaehleLauf(); }

void CXAfgb::Aktiviere() {}

void CXAfgb::FuehreAus(CXMobile* pBesitzer)
{
    (void)pBesitzer;
    Erledige();
}

CXString CXAfgb::GibDetailText(CXMobile* pBesitzer, const bool& bLaufend) const
{
    (void)pBesitzer;
    (void)bLaufend;
    return CXString();
}

void CXAfgb::ZaehleLauf()
{
    lLaufZaehler = lLaufZaehler == std::numeric_limits<std::int32_t>::max() ? 0 : lLaufZaehler + 1;
}

void CXAfgb::BeendeStandard()
{
    bAufgabeAktiv = 0;
    ZaehleLauf();
}

void CXAfgb::ZaehleRest(std::int32_t& lRest)
{
    // A negative count from an archive never reaches 1; it stops at the
    // smallest int32 instead of overflowing.
    if (lRest != 0 && lRest != std::numeric_limits<std::int32_t>::min())
    {
        // A count of 2 becomes 1 and the task stays armed; a count of 1 turns the task off and
        // becomes 0; a count of 0 is left as it is.
        if (lRest == 1)
            bAufgabeAktiv = 0;
        --lRest;
    }
    ZaehleLauf();
}

void CXAfgb::LoescheEigenesSignal(CXMobile* pBesitzer) const
{
    if (pBesitzer == nullptr)
        return;
    pBesitzer->HoleAufgaben()->SetzeSignalWerte(lAufgabenTyp, 0, 0, 0);
}
