/*
 * Command of kind 4006 carrying a body id, an intensity and a direction. Running it finds the
 * gravitational body and hands both values unchanged to KometenSchweif on the area's pXploCo.
 */
#include "physics/CXKmmndKometenSchweif.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXXploCo.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndKometenSchweif::CXKmmndKometenSchweif() { Init(0); }

CXKmmndKometenSchweif::~CXKmmndKometenSchweif() = default;

void CXKmmndKometenSchweif::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndKometenSchweif";
    lArt = 4006;
    lFaellig = lFaelligNeu;
    lId = 0;
    dIntensitaet = 0.0;
    dRichtung = 0.0;
}

void CXKmmndKometenSchweif::Schreibe(CXBinOStream& ar)
{
    // Written as base fields, lId, dIntensitaet, dRichtung. Lies reads the same order, so both
    // must change together.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dIntensitaet);
    ar.PutDouble(dRichtung);
}

void CXKmmndKometenSchweif::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dIntensitaet);
    ar.GetDouble(dRichtung);
}

void CXKmmndKometenSchweif::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // Skipped silently when the body lacks an area or the area lacks pXploCo.
    if (g->pArea && g->pArea->pXploCo)
        g->pArea->pXploCo->KometenSchweif(g, dIntensitaet, dRichtung);
}
