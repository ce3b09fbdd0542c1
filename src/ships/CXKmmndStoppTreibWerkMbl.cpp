/*
 * Asks for a ship's engine to stop, resolving the target by id or name. FindeNachIdUndName returns
 * whatever object it finds, and FuehreAusArea keeps it only when its kind is the ship kind and the
 * cast succeeds. The record is the base fields, then the id, then the name.
 */
#include "ships/CXKmmndStoppTreibWerkMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndStoppTreibWerkMbl::CXKmmndStoppTreibWerkMbl() { Init(0); }

CXKmmndStoppTreibWerkMbl::~CXKmmndStoppTreibWerkMbl() = default;

void CXKmmndStoppTreibWerkMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndStoppTreibWerkMbl";
    lArt = 3005;
    lFaellig = lFaelligNeu;
    lId = 0;
    sName.Empty();
}

void CXKmmndStoppTreibWerkMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    sName.Schreibe(ar);
}

void CXKmmndStoppTreibWerkMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    sName.Lies(ar);
}

CXMobile* CXKmmndStoppTreibWerkMbl::FindeNachIdUndName(CXYphorinAreaObj* pObjekte, const std::int32_t& lId,
                                                       const CXString& sName)
{
    if (pObjekte == nullptr)
        return nullptr;
    CXMobile* p = lId != 0 ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    // Unlike kind 3004, the name result is kept uncast here. The kind check in FuehreAusArea
    // filters it.
    if (!sName.IsEmpty())
        p = pObjekte->FindeObjektNachName(sName);
    return p;
}

void CXKmmndStoppTreibWerkMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXMobile* p = FindeNachIdUndName(pObjekte, lId, sName);
    // Only a ship has an engine; another body found by the name stays alone.
    auto* s = p != nullptr && p->lArt == CXMobGeo::klArtMbl ? dynamic_cast<CXAreaMbl*>(p) : nullptr;
    if (!s)
        return;
    // No engine-part check is made here, unlike kind 3004; the stop goes to the ship as a request.
    s->FordereTreibWerkStopp(0);
}
