/*
 * Gives one ship a repeating trade loop. The command stores the ship id, the partner name, a goods
 * code and a wait length after the base command record. On execution it appends a trade wait, a
 * plain wait and a restart to the found ship's program.
 */
#include "tasks/CXKmmndAufgabeHandelMit.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "tasks/CXAufgaben.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndAufgabeHandelMit::CXKmmndAufgabeHandelMit() { Init(0); }

CXKmmndAufgabeHandelMit::~CXKmmndAufgabeHandelMit() = default;

void CXKmmndAufgabeHandelMit::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndAufgabeHandelMit";
    lArt = klArtCode;
    lFaellig = lFaelligNeu;
    lId = 0;
    sPartner.Empty();
    lWarenCode = 0;
    lWarten = 0;
}

void CXKmmndAufgabeHandelMit::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    sPartner.Schreibe(ar);
    ar.PutInt(lWarenCode).PutInt(lWarten);
}

void CXKmmndAufgabeHandelMit::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    sPartner.Lies(ar);
    ar.GetInt(lWarenCode).GetInt(lWarten);
}

void CXKmmndAufgabeHandelMit::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    if (lId == 0 || pObjekte == nullptr)
        return;
    CXAreaMbl* s = pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId));
    if (s == nullptr)
        return;
    CXAufgaben* a = s->HoleAufgaben();
    // The amount comes from the constant klMenge and is not stored with the command; the last
    // argument is always 0.
    a->FuegeWartenAufHandelMitHinzu(sPartner, lWarenCode, klMenge, 0);
    a->FuegeWartenHinzu(lWarten);
    // The restart is appended after the wait, so the trade and the wait repeat.
    a->FuegeVonVorneHinzu();
}
