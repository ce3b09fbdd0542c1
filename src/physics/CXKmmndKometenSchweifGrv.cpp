/*
 * Command of kind 4020 with the same payload, stream layout and effect as the kind 4006 comet-tail
 * command. It finds the gravitational body by id and passes intensity and direction to
 * KometenSchweif on the area's pXploCo.
 */
#include "physics/CXKmmndKometenSchweifGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXXploCo.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndKometenSchweifGrv::CXKmmndKometenSchweifGrv() { Init(0); }

CXKmmndKometenSchweifGrv::~CXKmmndKometenSchweifGrv() = default;

void CXKmmndKometenSchweifGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndKometenSchweifGrv";
    lArt = 4020;
    lFaellig = lFaelligNeu;
    lId = 0;
    dIntensitaet = 0.0;
    dRichtung = 0.0;
}

void CXKmmndKometenSchweifGrv::Schreibe(CXBinOStream& ar)
{
    // Base fields, lId, dIntensitaet, dRichtung, in the order Lies reads them.
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutDouble(dIntensitaet);
    ar.PutDouble(dRichtung);
}

void CXKmmndKometenSchweifGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetDouble(dIntensitaet);
    ar.GetDouble(dRichtung);
}

void CXKmmndKometenSchweifGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // Without an area or a pXploCo the command does nothing.
    if (g->pArea && g->pArea->pXploCo)
        g->pArea->pXploCo->KometenSchweif(g, dIntensitaet, dRichtung);
}
