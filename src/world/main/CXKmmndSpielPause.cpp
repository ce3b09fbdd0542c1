/*
 * World command carrying one byte, bPause, which is written after the base fields and read back in
 * the same order. Running it sets the world's pause to whether bPause is non-zero, then empties
 * the drawing's object list.
 */
#include "world/main/CXKmmndSpielPause.h"

#include "foundation/CXBinOStream.h"
#include "graphics/CXZeichnen.h"
#include "world/main/CXYphorinWelt.h"

CXKmmndSpielPause::CXKmmndSpielPause() { Init(0); }

CXKmmndSpielPause::~CXKmmndSpielPause() = default;

void CXKmmndSpielPause::Init(const std::int32_t& lFaelligNeu)
{
    sKlassenName = "CXKmmndSpielPause";
    lArt = 1000;
    lFaellig = lFaelligNeu;
    bPause = 0;
}

void CXKmmndSpielPause::Schreibe(CXBinOStream& ar)
{
    CXKmmnd::Schreibe(ar);
    ar.PutByte(bPause);
}

void CXKmmndSpielPause::Lies(CXBinOStream& ar)
{
    CXKmmnd::Lies(ar);
    ar.GetByte(bPause);
}

void CXKmmndSpielPause::FuehreAusWelt(CXYphorinWelt* pWelt)
{
    if (!pWelt)
        return;
    pWelt->SetzePause(bPause != 0);
    // The display list is cleared after the pause is set; a world without a drawing only gets the
    // pause.
    if (pWelt->pZeichnen)
        pWelt->pZeichnen->LoescheAlleObjekte();
}
