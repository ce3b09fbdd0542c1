/*
 * Kind 3020, with the same record layout and effect as kind 3019. Only the kind number and the
 * class tag differ, so the two remain separate kinds in a stored command stream.
 */
#include "ships/CXKmmndZustandNeuMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndZustandNeuMbl::CXKmmndZustandNeuMbl() { Init(0); }

CXKmmndZustandNeuMbl::~CXKmmndZustandNeuMbl() = default;

void CXKmmndZustandNeuMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndZustandNeuMbl";
    lArt = 3020;
    lFaellig = lFaelligNeu;
    lId = 0;
    dZustand = 0.0;
}

void CXKmmndZustandNeuMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dZustand);
}

void CXKmmndZustandNeuMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dZustand);
}

void CXKmmndZustandNeuMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // No store, or no ship with that id: the condition stays as it was.
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!s)
        return;
    s->SetzeZustand(dZustand);
}
