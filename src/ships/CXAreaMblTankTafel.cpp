// The tank panel: a small window with the tank's kind, mass, content and
// flow limits beside the power-plant or engine panel, and the outlet pipe
// whose arrow heads the calling panel joins.

#include "graphics/CXZeichnen.h"
#include "graphics/Leitung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTank.h"
#include "ships/TafelZeilen.h"
#include "ui/CXFenster.h"
#include "world/field/CXAreaDienste.h"

bool CXAreaMblTank::ZeichneTafel(const CXPunkt* ort, CXPunkt* pfeilA, CXPunkt* unbenutzt, CXPunkt* pfeilB)
{
    (void)unbenutzt;
    if (pSchiff == nullptr || bVorhanden != 1)
        return false;
    CXAreaDienste* pWelt = pSchiff->GibDienste();
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return false;
    // Without an explicit position the panel is placed next to the owner ship by TafelBeiSchiff,
    // using the offsets -100 and 2.5.
    const CXPunkt pos = ort != nullptr ? *ort : TafelBeiSchiff(pSchiff, -100.0, 2.5);
    const CXPunkt W = TafelBildGroesse(pZ);
    // The window is 200 by 141, titled "TANK", and hangs on the world's command panel.
    const CXFenster fenster(W, pWelt, 9, 0, 1, pos, CXString("TANK"), 200.0, 141.0, pWelt->GibBefehlsTafel(), 0, 0.0, 0,
                            0, 0);
    TafelZeilen z(fenster, pWelt, W);
    z.Zeile("Typ:", TafelText("%s'%s", sStoffSymbol.GetBuffer(), sLagerSymbol.GetBuffer()));
    z.Zeile("TankMa:", TafelText("%0.1f", dLeerMasse + dInhalt));
    z.Zeile("TreibStoff:", TafelText("%0.1f", dInhalt));
    z.Zeile("Voll:", TafelText("%0.1f%%", 100.0 * FuellAnteil()));
    z.Trenner();
    // This row is kept because the outlet pipe starts at its right-hand middle.
    const TafelZeile abgabe = z.Zeile("(-)Abgabe:", TafelText("%0.3f", dAbgabeMax), 222);
    z.Zeile("(+)Füllen:", TafelText("%0.3f", dFuellMax));
    if (pfeilA != nullptr || pfeilB != nullptr)
    {
        // The pipe runs level to the right, 2 * 1.5 * b = 3b long from the row edge, so a margin b
        // of 4 gives 12 units. The pipe widths are b, 1.5b and 2b. The middle arrow head is never
        // asked for, which matches the ignored unbenutzt.
        const double b = z.dRand;
        const CXPunkt start = abgabe.RechtsMitte();
        const CXPunkt ende(start.dX + 2.0 * 1.5 * b, start.dY);
        ZeichneLeitungMitDreiPfeilen(pZ, klTafelEbene, klTafelLayer, klTafelPrio, start, ende, b, 1.5 * b, 2.0 * b,
                                     pfeilA, nullptr, pfeilB);
    }
    return true;
}
