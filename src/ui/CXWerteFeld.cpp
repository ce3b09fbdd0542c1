#include "ui/CXWerteFeld.h"

#include "graphics/CXZeichnen.h"
#include "ui/CXFenster.h"

CXWerteFeld::CXWerteFeld(CXZeichnen* pZeichnen, const signed char& cSchrift, const CXString& sName,
                         const CXString& sWert, const CXPunkt& pkOrt, const double& dBreite,
                         const unsigned char& ucFarbe)
{
    if (pZeichnen == nullptr)
        return;
    pZeichnen->FuegeTextHinzu(CXFenster::klEbene, CXFenster::klTextLayer, 0, sName, CXString("LO"), pkOrt, cSchrift, 1,
                              3);
    const CXPunkt rechts(pkOrt.dX + dBreite, pkOrt.dY);
    pZeichnen->FuegeTextHinzu(CXFenster::klEbene, CXFenster::klTextLayer, 0, sWert, CXString("RO"), rechts, cSchrift,
                              ucFarbe, 3);
}
