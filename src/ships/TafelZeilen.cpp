/*
 * Stacks value rows and separators down a window's content, and supplies small layout helpers for
 * the ship panels. A TafelZeilen object holds a cursor, pkPos, that starts at the window's rounded
 * content corner. Each Zeile builds a CXWerteFeld at the cursor, copies its rectangle and mouse
 * event into a TafelZeile, and moves the cursor down one row step. Trenner draws a line and moves
 * the cursor down by one border. Each row's position therefore depends on every row and separator
 * added before it in the same object.
 */
#include "ships/TafelZeilen.h"

#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/Leitung.h"
#include "ships/CXAreaMbl.h"
#include "ui/CXFenster.h"
#include "ui/CXWerteFeld.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <cmath>
#include <cstdarg>

CXPunkt TafelBildGroesse(const CXZeichnen* pZ)
{
    if (pZ == nullptr || pZ->pFenster == nullptr)
        return CXPunkt(0.0, 0.0);
    return CXPunkt(static_cast<double>(pZ->pFenster->lBreite), static_cast<double>(pZ->pFenster->lHoehe));
}

CXPunkt TafelGerundet(const CXPunkt& pk)
{
    return CXPunkt(static_cast<double>(Runde(pk.dX)), static_cast<double>(Runde(pk.dY)));
}

CXPunkt TafelBeiSchiff(const CXAreaMbl* pSchiff, const double& dx, const double& dyRadien)
{
    if (pSchiff == nullptr)
        return CXPunkt(dx, 0.0);
    const CXYphorinArea* pArea = pSchiff->pArea;
    // Without an area, the field position is used as the screen position and the zoom counts as 1.
    const CXPunkt ort = pArea != nullptr ? pArea->FeldZuBildschirmPunkt(pSchiff->Ort()) : CXPunkt(pSchiff->Ort());
    // Example: radius 10, zoom 2 and dyRadien 1.5 give a point 30 pixels below the ship, moved dx
    // across.
    const double r = pSchiff->Radius() * (pArea != nullptr ? pArea->GibMassstab() : 1.0);
    return CXPunkt(ort.dX + dx, ort.dY + dyRadien * r);
}

std::list<double*> TafelWerte(TeilVerlauf* pVerlauf)
{
    std::list<double*> werte;
    // std::list elements keep their addresses when other elements are pushed or popped, so a later
    // VerlaufNeu only invalidates the pointer to the value it drops.
    if (pVerlauf != nullptr)
        for (double& d : *pVerlauf)
            werte.push_back(&d);
    return werte;
}

void TafelKastenWinkel(CXZeichnen* pZ, const CXPunkt& a, const CXPunkt& b)
{
    // The corner shares A's height and B's x. A leg shorter than half a pixel is skipped, so
    // A=(10,20), B=(10.3,50) draws only the vertical box.
    const CXPunkt ecke(b.dX, a.dY);
    if (std::fabs(ecke.dX - a.dX) > 0.5)
        ZeichneLeitungsKasten(pZ, klTafelEbene, klTafelLayer, klTafelPrio, a, ecke, 2.0, 2.0, 0);
    if (std::fabs(b.dY - ecke.dY) > 0.5)
        ZeichneLeitungsKasten(pZ, klTafelEbene, klTafelLayer, klTafelPrio, ecke, b, 2.0, 2.0, 0);
}

CXPunkt TafelZeile::LinksMitte() const { return CXPunkt(pkObenLinks.dX, (pkObenLinks.dY + pkUntenRechts.dY) / 2.0); }

CXPunkt TafelZeile::RechtsMitte() const { return CXPunkt(pkUntenRechts.dX, (pkObenLinks.dY + pkUntenRechts.dY) / 2.0); }

// The row step is three borders plus a text height: a border of 3 and a character height of 12
// give 21 pixels.
TafelZeilen::TafelZeilen(const CXFenster& fenster, CXAreaDienste* pW, const CXPunkt& pkB)
    : pWelt(pW), pkBild(pkB), pkPos(TafelGerundet(fenster.GibInhaltsEcke())), dBreite(fenster.GibInhaltsBreite()),
      dRand(fenster.GibRand()), dSchritt(3.0 * fenster.GibRand() + fenster.lZeichenHoehe)
{
}

TafelZeile TafelZeilen::Zeile(const CXString& sName, const CXString& sWert, const unsigned char& ucFarbe,
                              CXBedienung* pBefehle)
{
    // The field draws itself while it is constructed, so it must be constructed even when the
    // caller ignores the returned row.
    CXWerteFeld feld(pkBild, pWelt, 9, 0, sName, sWert, pkPos, dBreite, 0.0, pBefehle, 1);
    if (ucFarbe != 0)
        feld.SetzeFarbeUndZeichne(ucFarbe);
    TafelZeile z;
    z.pkObenLinks = feld.GibObenLinks();
    z.pkUntenRechts = feld.GibUntenRechts();
    z.lMausEreignis = feld.GibMausEreignis();
    // The cursor is rounded after every step, so rows land on whole pixels even when the step is
    // fractional.
    pkPos = TafelGerundet(CXPunkt(pkPos.dX, pkPos.dY + dSchritt));
    return z;
}

void TafelZeilen::Trenner()
{
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ != nullptr)
        pZ->FuegeLinieHinzu(klTafelEbene, klTafelLayer, klTafelPrio, pkPos, CXPunkt(pkPos.dX + dBreite, pkPos.dY), 253,
                            2, 127);
    // A separator adds only one border, not a full row step, before the next row.
    pkPos = TafelGerundet(CXPunkt(pkPos.dX, pkPos.dY + dRand));
}

CXString TafelText(const char* szFormat, ...)
{
    CXString s;
    va_list args;
    va_start(args, szFormat);
    // The argument list is started and ended around this one FormatV call, because a va_list
    // cannot be read twice.
    s.FormatV(szFormat, args);
    va_end(args);
    return s;
}
