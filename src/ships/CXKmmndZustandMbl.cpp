/*
 * Sets a ship's condition to the stored value when the command comes due. The record is the base
 * fields, the id, then the condition. Kind 3020 in CXKmmndZustandNeuMbl carries the same fields
 * and does the same.
 */
#include "ships/CXKmmndZustandMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndZustandMbl::CXKmmndZustandMbl() { Init(0); }

CXKmmndZustandMbl::~CXKmmndZustandMbl() = default;

void CXKmmndZustandMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndZustandMbl";
    lArt = 3019;
    lFaellig = lFaelligNeu;
    lId = 0;
    dZustand = 0.0;
}

void CXKmmndZustandMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dZustand);
}

void CXKmmndZustandMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dZustand);
}

void CXKmmndZustandMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // No store, or no ship with that id: the condition stays as it was.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    s->SetzeZustand(dZustand);
}
