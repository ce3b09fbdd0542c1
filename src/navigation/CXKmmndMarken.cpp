/*
 * Command that, when run on an area's object store, has the default markings pass themselves on to
 * the bodies; its record is just the base command record.
 */
#include "navigation/CXKmmndMarken.h"

#include "foundation/CXBinOStream.h"
#include "navigation/CXMarks.h"
#include "world/store/CXYphorinAreaObj.h"

CXKmmndMarken::CXKmmndMarken() { Init(0); }

CXKmmndMarken::~CXKmmndMarken() = default;

void CXKmmndMarken::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndMarken";
    lArt = 1000;
    lFaellig = lFaelligNeu;
}

void CXKmmndMarken::Schreibe(CXBinOStream& ar) { CXKmmnd::Schreibe(ar); }

void CXKmmndMarken::Lies(CXBinOStream& ar) { CXKmmnd::Lies(ar); }

// Without a store or without default markings, the command has no effect.
void CXKmmndMarken::FuehreAusArea(CXYphorinAreaObj* pObjekte)
{
    if (pObjekte && pObjekte->GibMarks())
        pObjekte->GibMarks()->UebertrageAufKoerper(nullptr);
}
