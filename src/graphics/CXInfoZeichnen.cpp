// The ticker's drawing: its rows go to the display list.
#include "foundation/CXInfo.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "graphics/CXZeichnen.h"

bool CXInfo::ZeichneMit(CXZeichnen* pZn, const CXPunkt& pkOrg, bool bVerborgen, bool bVerblassen)
{
    // Nothing is queued without a drawer, when hidden, or with no messages, and false reports
    // that.
    if (!pZn || bVerborgen || lstMeldungen.empty())
        return false;
    const CXString sAusrichtung("LO");
    CXPunkt pkStift(pkOrg);
    // Only y changes per row; x stays at the value from pkOrg.
    for (const Zeile& z : GibZeilen(pkOrg.dX, pkOrg.dY, bVerblassen))
    {
        pkStift.SetzeY(z.dY);
        pZn->FuegeTextHinzuMitModus(pZn->IstPixelModus(), 20, 10001, 127, z.sText, sAusrichtung, pkStift, 9, z.ucFarbe,
                                    3);
    }
    return true;
}
