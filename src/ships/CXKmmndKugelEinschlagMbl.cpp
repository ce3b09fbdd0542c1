/*
 * Holds the ball-on-ship impact command. The record is the base part plus target id, ball id and
 * impact value. FuehreAusArea finds the target and the ball and lets the target area's explosion
 * controller apply the hit. It then marks the ball destroyed.
 */
#include "ships/CXKmmndKugelEinschlagMbl.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndKugelEinschlagMbl::CXKmmndKugelEinschlagMbl() { Init(0); }

CXKmmndKugelEinschlagMbl::~CXKmmndKugelEinschlagMbl() = default;

void CXKmmndKugelEinschlagMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndKugelEinschlagMbl";
    lArt = 2004;
    lFaellig = lFaelligNeu;
    lZielId = 0;
    lKugelId = 0;
    dEinschlag = 0.0;
}

void CXKmmndKugelEinschlagMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lZielId);
    ar.PutInt(lKugelId);
    ar.PutDouble(dEinschlag);
}

void CXKmmndKugelEinschlagMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lZielId);
    ar.GetInt(lKugelId);
    ar.GetDouble(dEinschlag);
}

void CXKmmndKugelEinschlagMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // The ternary keeps this lookup safe when the store is null; the store check follows right
    // after.
    const CXAreaMbl* ziel = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lZielId)) : nullptr;
    if (!pObjekte)
        return;
    // Balls are looked up directly in mapKug; a missing entry gives a null kugel.
    const auto it = pObjekte->mapKug.find(static_cast<std::uint32_t>(lKugelId));
    CXAreaKug* kugel = it != pObjekte->mapKug.end() ? it->second.pObjekt : nullptr;
    // The impact runs only with a live target whose area has a controller. In that case a missing
    // ball ends the command at once.
    if (ziel && ziel->pArea && ziel->pArea->pXploCo)
    {
        if (!kugel)
            return;
        ziel->pArea->pXploCo->KugelEinschlagMbl(ziel, kugel, dEinschlag);
    }
    // Reached after the impact, or when the target, its area or its controller is missing; in both
    // cases a found ball is destroyed.
    if (kugel)
        kugel->SetzeZerstoert(true);
}
