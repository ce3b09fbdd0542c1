#include "physics/CXKmmndInRocheGrenzeGrv.h"

#include "foundation/CXBinOStream.h"
#include "physics/CXAreaGrv.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndInRocheGrenzeGrv::CXKmmndInRocheGrenzeGrv() { Init(0); }

CXKmmndInRocheGrenzeGrv::~CXKmmndInRocheGrenzeGrv() = default;

void CXKmmndInRocheGrenzeGrv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndInRocheGrenzeGrv";
    lArt = 4019;
    lFaellig = lFaelligNeu;
    lId = 0;
    bInnen = 0;
    bZaehlen = 0;
}

void CXKmmndInRocheGrenzeGrv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutByte(bInnen);
    ar.PutByte(bZaehlen);
}

void CXKmmndInRocheGrenzeGrv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetByte(bInnen);
    ar.GetByte(bZaehlen);
}

void CXKmmndInRocheGrenzeGrv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // The inside-Roche flag and the Roche counter of the property part are
    // the gravitational body's own fields, which this build does not have
    // yet.
    static_cast<void>(g);
}
