/*
 * Command that carries a body id. When run, it looks up the gravitational body with that id and
 * sets the E and Z marks of its marking, and the list helper queues such a command with a kind of
 * its own.
 */
#include "navigation/CXKmmndZentrumAktiv.h"

#include "foundation/CXBinOStream.h"
#include "navigation/CXMark.h"
#include "physics/CXAreaGrv.h"
#include "world/commands/CXaKmmnds.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndZentrumAktiv::CXKmmndZentrumAktiv() { Init(0); }

CXKmmndZentrumAktiv::~CXKmmndZentrumAktiv() = default;

void CXKmmndZentrumAktiv::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndZentrumAktiv";
    lArt = 1000;
    lFaellig = lFaelligNeu;
    lId = 0;
}

void CXKmmndZentrumAktiv::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    // The id follows the base record, and Lies reads it in the same place.
    ar.PutInt(lId);
}

void CXKmmndZentrumAktiv::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
}

void CXKmmndZentrumAktiv::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaGrv* g = pObjekte ? pObjekte->FindeGrvNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!g)
        return;
    // The E mark is set directly, while the Z mark goes through SetzeZMark so that the area's free
    // scrolling follows it.
    if (CXMark* mark = g->Mark())
    {
        mark->bEMark = 1;
        mark->SetzeZMark(1);
    }
}

int CXaKmmnds::FuegeZentrumAktivHinzu(const std::int32_t& lFaelligNeu, const std::int32_t& lId)
{
    // Without a list it returns 0 and creates nothing.
    if (pListe == nullptr)
        return 0;
    auto* k = new CXKmmndZentrumAktiv();
    k->Init(lFaelligNeu);
    // Queued by the scene builders with a kind of its own.
    k->lArt = 1002;
    k->lId = lId;
    return FuegeHinzu(k);
}
