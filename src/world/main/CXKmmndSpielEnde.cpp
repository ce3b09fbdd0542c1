/*
 * World command that sets the world's bEnde to 1 when it is run with a non-null world. It has no
 * fields beyond the base ones, so its stream form is the base form.
 */
#include "world/main/CXKmmndSpielEnde.h"

#include "foundation/CXBinOStream.h"
#include "world/main/CXYphorinWelt.h"

CXKmmndSpielEnde::CXKmmndSpielEnde() { Init(0); }

CXKmmndSpielEnde::~CXKmmndSpielEnde() = default;

void CXKmmndSpielEnde::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndSpielEnde";
    lArt = 1000;
    lFaellig = lFaelligNeu;
}

void CXKmmndSpielEnde::Schreibe(CXBinOStream& ar) { CXKmmnd::Schreibe(ar); }

void CXKmmndSpielEnde::Lies(CXBinOStream& ar) { CXKmmnd::Lies(ar); }

void CXKmmndSpielEnde::FuehreAusWelt(CXYphorinWelt* pWelt)
{
    if (pWelt)
        pWelt->bEnde = 1;
}
