#include "ui/CXFenster.h"

#include "graphics/CXZeichnen.h"

CXFenster::CXFenster(CXZeichnen* pZeichnenNeu, const signed char& cSchrift, const CXPunkt& pkOrtNeu,
                     const CXString& sTitelNeu, const double& dBreiteNeu, const double& dHoeheNeu)
    : pZeichnen(pZeichnenNeu), pkOrt(pkOrtNeu), sTitel(sTitelNeu), dBreite(dBreiteNeu), dHoehe(dHoeheNeu)
{
    if (pZeichnen == nullptr)
        return;
    const CXPunkt ecke(pkOrt.dX + dBreite, pkOrt.dY + dHoehe);
    pZeichnen->FuegeRechtEckHinzu(klEbene, klLayer, 0, pkOrt, ecke, 1, 3, 0, 0, 127);
    const CXPunkt titel(pkOrt.dX + RandBreite(), pkOrt.dY + RandBreite());
    pZeichnen->FuegeTextHinzu(klEbene, klTextLayer, 0, sTitel, CXString("LO"), titel, cSchrift, 255, 3);
}

CXPunkt CXFenster::InhaltsEcke() const
{
    return CXPunkt(pkOrt.dX + RandBreite(), pkOrt.dY + 3 * RandBreite() + ZeichenHoehe());
}
