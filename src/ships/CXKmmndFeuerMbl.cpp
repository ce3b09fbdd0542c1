/*
 * Holds the fire command: the record is the base part plus ship id, weapon number and mode, and
 * FuehreAusArea passes number and mode to the ship's weapons part.
 */
#include "ships/CXKmmndFeuerMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblWaffen.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndFeuerMbl::CXKmmndFeuerMbl() { Init(0); }

CXKmmndFeuerMbl::~CXKmmndFeuerMbl() = default;

void CXKmmndFeuerMbl::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndFeuerMbl";
    lArt = 3011;
    lFaellig = lFaelligNeu;
    lId = 0;
    lWaffenNr = 0;
    lModus = 0;
}

void CXKmmndFeuerMbl::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    ar.PutInt(lWaffenNr);
    ar.PutInt(lModus);
}

void CXKmmndFeuerMbl::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    ar.GetInt(lWaffenNr);
    ar.GetInt(lModus);
}

void CXKmmndFeuerMbl::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    CXAreaMbl* s = pObjekte ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)) : nullptr;
    // A missing ship, or a ship with no weapons part, ignores the command.
    if (!s || s->pWaffen == nullptr)
        return;
    // Number and mode go on unchecked; their meaning is left to Feuer.
    s->pWaffen->Feuer(lWaffenNr, lModus);
}
