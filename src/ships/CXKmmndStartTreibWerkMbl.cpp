/*
 * Starts the engine of a ship chosen by id or name, and stores and restores the command.
 * FindeSchiff resolves the target and FuehreAusArea starts that ship's engine part.
 * CXaKmmnds::FuegeStartTreibWerkMblHinzu builds, fills and hands a new command to the list.
 */
#include "ships/CXKmmndStartTreibWerkMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/commands/CXaKmmnds.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndStartTreibWerkMbl::CXKmmndStartTreibWerkMbl() { Init(0); }

CXKmmndStartTreibWerkMbl::~CXKmmndStartTreibWerkMbl() = default;

void CXKmmndStartTreibWerkMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndStartTreibWerkMbl";
    lArt = 3004;
    lFaellig = lFaelligNeu;
    lSchiffId = 0;
    sSchiffName.Empty();
}

void CXKmmndStartTreibWerkMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lSchiffId);
    sSchiffName.Schreibe(ar);
}

void CXKmmndStartTreibWerkMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lSchiffId);
    sSchiffName.Lies(ar);
}

CXAreaMbl* CXKmmndStartTreibWerkMbl::FindeSchiff(const CXYphorinAreaObj* pObjekte, const std::int32_t& lId,
                                                 const CXString& sName)
{
    if (pObjekte == nullptr)
        return nullptr;
    // Id 0 skips the id lookup. A non-empty name always overrides the id result, even a found
    // ship, and the dynamic_cast gives null for a named object that is not a CXAreaMbl.
    CXAreaMbl* s = lId != 0 ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    if (!sName.IsEmpty())
        s = dynamic_cast<CXAreaMbl*>(pObjekte->FindeObjektNachName(sName));
    return s;
}

void CXKmmndStartTreibWerkMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaMbl* s = FindeSchiff(pObjekte, lSchiffId, sSchiffName);
    // Starte(-1) is called only when the ship has an engine part; a ship without one ignores the
    // command.
    if (s != nullptr && s->pTreibWerk != nullptr)
        s->pTreibWerk->Starte(-1);
}

int CXaKmmnds::FuegeStartTreibWerkMblHinzu(const std::int32_t& lFaelligNeu, const std::int32_t& lSchiffId,
                                           const CXString& sSchiffName)
{
    // Without a list nothing is built and 0 is returned; otherwise the result is what FuegeHinzu
    // returns.
    if (pListe == nullptr)
        return 0;
    auto* k = new CXKmmndStartTreibWerkMbl();
    // Init clears id and name, so the target fields can only be filled after it.
    k->Init(lFaelligNeu);
    k->lSchiffId = lSchiffId;
    k->sSchiffName = sSchiffName;
    return FuegeHinzu(k);
}
