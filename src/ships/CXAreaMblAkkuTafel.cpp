// The battery panel: a small window with the battery's kind, efficiency,
// mass, charge, loss and fill beside the power-plant panel, and the pipes of
// its energy row whose arrow heads the plant panel joins.

#include "graphics/CXZeichnen.h"
#include "graphics/Leitung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblAkku.h"
#include "ships/TafelZeilen.h"
#include "ui/CXFenster.h"
#include "world/field/CXAreaDienste.h"

bool CXAreaMblAkku::ZeichneTafel(const CXPunkt* ort, CXPunkt* pfeilA, CXPunkt* pfeilC, CXPunkt* pfeilB)
{
    // A battery is only present in a ship; without one there is nothing to
    // place the panel by.
    if (bAkkuVorhanden != 1 || pSchiff == nullptr)
        return false;
    CXAreaDienste* pWelt = pSchiff->GibDienste();
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return false;
    const CXPunkt pos = ort != nullptr ? *ort : TafelBeiSchiff(pSchiff, -100.0, 2.5);
    const CXPunkt W = TafelBildGroesse(pZ);
    const CXFenster fenster(W, pWelt, 9, 0, 1, pos, CXString("AKKU's"), 200.0, 144.0, pWelt->GibBefehlsTafel(), 0, 0.0,
                            0, 0, 0);
    TafelZeilen z(fenster, pWelt, W);
    z.Zeile("Typ:", TafelText("%s'%s", sAkkuKuerzel.GetBuffer(), sAkkuSymbol.GetBuffer()));
    z.Zeile("WirkgGrd:", TafelText("%0.3f", dAkkuWirkgGrd));
    z.Zeile("AkkuMa:", TafelText("%0.3f", dLadungsMasse + dAkkuMasse));
    z.Trenner();
    const TafelZeile energie = z.Zeile("Energie:", TafelText("%0.3f", dLadung), 227);
    z.Trenner();
    z.Zeile("Verlust:", TafelText("%0.3f", dAkkuVerlust));
    z.Zeile("Voll:", TafelText("%0.1f%%", 100.0 * LadeAnteil()));
    const double b = z.dRand;
    const double weg = 2.0 * 1.5 * b;
    if (pfeilA != nullptr)
    {
        const CXPunkt start = energie.RechtsMitte();
        ZeichneLeitungMitDreiPfeilen(pZ, klTafelEbene, klTafelLayer, klTafelPrio, start,
                                     CXPunkt(start.dX + weg, start.dY), b, 1.5 * b, 2.0 * b, pfeilA, pfeilB, nullptr);
    }
    if (pfeilC != nullptr)
    {
        const CXPunkt start = energie.LinksMitte();
        ZeichneLeitungMitDreiPfeilen(pZ, klTafelEbene, klTafelLayer, klTafelPrio, start,
                                     CXPunkt(start.dX - weg, start.dY), b, 1.5 * b, 2.0 * b, pfeilC, nullptr, nullptr);
    }
    return true;
}
