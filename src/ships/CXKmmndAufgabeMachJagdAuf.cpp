/*
 * Holds the task command's record. Schreibe and Lies stream lId, sZiel and the four values after
 * the base part. FuehreAusArea finds the ship by lId and calls HoleAufgaben on it.
 */
#include "ships/CXKmmndAufgabeMachJagdAuf.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMbl.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndAufgabeMachJagdAuf::CXKmmndAufgabeMachJagdAuf() { Init(0); }

CXKmmndAufgabeMachJagdAuf::~CXKmmndAufgabeMachJagdAuf() = default;

void CXKmmndAufgabeMachJagdAuf::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndAufgabeMachJagdAuf";
    lArt = 3010;
    lFaellig = lFaelligNeu;
    lId = 0;
    sZiel.Empty();
    lWert1 = lWert2 = lWert3 = lWert4 = 0;
}

void CXKmmndAufgabeMachJagdAuf::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutInt(lId);
    sZiel.Schreibe(ar);
    ar.PutInt(lWert1);
    ar.PutInt(lWert2);
    ar.PutInt(lWert3);
    ar.PutInt(lWert4);
}

void CXKmmndAufgabeMachJagdAuf::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetInt(lId);
    sZiel.Lies(ar);
    ar.GetInt(lWert1);
    ar.GetInt(lWert2);
    ar.GetInt(lWert3);
    ar.GetInt(lWert4);
}

void CXKmmndAufgabeMachJagdAuf::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    // An id of 0 never reaches the lookup; it ends the command, as a null store does.
    if (lId == 0 || pObjekte == nullptr)
        return;
    // The signed id is reinterpreted as unsigned, so lId -1 looks up 4294967295. An unknown id
    // does nothing.
    if (CXAreaMbl* s = pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lId)))
        s->HoleAufgaben();
}
