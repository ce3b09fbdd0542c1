// Displays of the engine: the history diagram with its five curves, and the
// "TREIBWERK" panel with the engine's values and energy balance, with the
// power-plant panel on its left, its tank panel below and its diagram on the
// right, joined to them by pipes.

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "graphics/Leitung.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/TafelZeilen.h"
#include "ui/CXDiagramm.h"
#include "ui/CXFenster.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>
#include <list>

namespace
{

// Ratio of a to b, or 0 when b is zero, so a ship with no rest mass shows 0 instead of an infinite
// thrust per mass; Anteil(6.0, 3.0) gives 2.0.
double Anteil(const double& a, const double& b) { return b != 0.0 ? a / b : 0.0; }

// A point the neighbouring panel did not write keeps this mark.
bool IstGesetzt(const CXPunkt& pk) { return !(pk.dX == gpkUngesetzt.dX && pk.dY == gpkUngesetzt.dY); }

} // namespace

// Draws the engine's history diagram: the AstmM curve creates it on a scale of 2*dAstmMMax, then
// temperature, thrust per mass, tank and absolute thrust are added where their histories exist.
// Each label carries sPraefix, the newest value and the top it is compared with, or a plain 0 (the
// capacity for the tank) while the history is empty.
void CXAreaMblTreibWerk::StatusZeile(const CXPunkt& pkOrt, const int& lBreite, const double& dHoehe,
                                     const CXString& sPraefix)
{
    // Nothing is drawn unless the engine flag is exactly 1 and the AstmM history, which creates
    // the diagram, exists.
    if (bTreibWerkVorhanden != 1 || pSchiff == nullptr || pVerlaufAstmM == nullptr)
        return;
    // The AstmM curve alone is not drawn; at least one of the other four histories must exist.
    if (pVerlaufAStromVg == nullptr && pVerlaufTemperatur == nullptr && pVerlaufSchub == nullptr &&
        pVerlaufTTank == nullptr)
        return;
    CXAreaDienste* pWelt = pSchiff->GibDienste();
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return;

    // Power in thousandths, never below 0: dLeistung 0.5 gives 500, written before a percent sign
    // that the quadrupled %% leaves doubled in the title; from dLeistung 1.0 on the share is left
    // out.
    const int p = std::max(0, GanzTeil(dLeistung * 1000.0));
    const CXString k = pSchiff->Text("00100");
    CXString titel;
    if (p < 1000)
        titel.Format("%s%d(%s) #%0.3f(%d%%%%)", k.GetBuffer(), lArt, pSchiff->sKurzName.GetBuffer(), dWirkgGrd, p);
    else
        titel.Format("%s%d(%s) #%0.3f", k.GetBuffer(), lArt, pSchiff->sKurzName.GetBuffer(), dWirkgGrd);

    const char* pre = sPraefix.GetBuffer();
    // The front of a history is read as its newest value; an empty one gives 0.
    auto neuester = [](const TeilVerlauf* l) { return l->empty() ? 0.0 : l->front(); };
    const int lDienst = pSchiff->pArea != nullptr ? pSchiff->pArea->lDienstZustand : -1;
    // Title colour from the area's service state: 4 gives 255, 5 gives 253, any other state or no
    // area 193.
    const unsigned char f1 = lDienst == 4 ? 255 : lDienst == 5 ? 253 : 193;
    // The ship's total rest mass, divisor of the Schub/M label.
    const double M = pSchiff->GesamtRuheMasse();

    std::list<double*> werte = TafelWerte(pVerlaufAstmM);
    const CXString l1 = pVerlaufAstmM->empty()
                            ? TafelText("%s%s%0.4f", pre, "AstmM= ", 0.0)
                            : TafelText("%s%s%0.4f < %0.4f", pre, "AstmM= ", neuester(pVerlaufAstmM), 2.0 * dAstmMMax);
    // Width is 8 per column: the 29 passed by ZeichneTafel make 232.
    CXDiagramm diagramm(TafelBildGroesse(pZ), pWelt, 9, 0, 1, pkOrt, titel, 2.0 * dAstmMMax, dHoehe, l1, &werte,
                        8 * lBreite, f1, 3, 8, pWelt->GibBefehlsTafel(), 0);

    if (pVerlaufTemperatur != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufTemperatur);
        const CXString l =
            pVerlaufTemperatur->empty()
                ? TafelText("%s%s%0.0f", pre, "Tmptr= ", 0.0)
                : TafelText("%s%s%0.3f < %0.0f", pre, "Tmptr= ", neuester(pVerlaufTemperatur), dTempMarke3);
        // The curve is scaled to dTempSpitze while the label compares with dTempMarke3.
        diagramm.ZeichneKurve(dTempSpitze, l, &w, 169, 4);
    }
    if (pVerlaufSchub != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufSchub);
        const CXString l = pVerlaufSchub->empty()
                               ? TafelText("%s%s%0.5f", pre, "Schub/M= ", 0.0)
                               : TafelText("%s%s%0.5f < %0.5f", pre, "Schub/M= ", Anteil(neuester(pVerlaufSchub), M),
                                           Anteil(2.0 * dSchubMax, M));
        // Only the label is divided by M; the curve plots the raw thrust history on the
        // 2*dSchubMax scale.
        diagramm.ZeichneKurve(2.0 * dSchubMax, l, &w, 177, 5);
    }
    if (pVerlaufTTank != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufTTank);
        const CXString l = pVerlaufTTank->empty()
                               ? TafelText("%s%s%0.2f", pre, "TTank= ", dKapazitaet)
                               : TafelText("%s%s%0.0f < %0.0f", pre, "TTank= ", neuester(pVerlaufTTank), dKapazitaet);
        diagramm.ZeichneKurve(dKapazitaet, l, &w, 242, 6);
    }
    // The same thrust history is plotted again with its absolute label, on a 2.5*dSchubMax scale,
    // while the label still names 2*dSchubMax as the top.
    if (pVerlaufSchub != nullptr)
    {
        std::list<double*> w = TafelWerte(pVerlaufSchub);
        const CXString l = pVerlaufSchub->empty() ? TafelText("%s%s%0.2f", pre, "Schub= ", 0.0)
                                                  : TafelText("%s%s%0.2f < %0.2f", pre,
                                                              "Schub= ", neuester(pVerlaufSchub), 2.0 * dSchubMax);
        diagramm.ZeichneKurve(2.5 * dSchubMax, l, &w, 253, 7);
    }
}

// Draws the engine's panel group around A, a rounded point beside the ship: the plant panel 244 to
// the left, the tank panel 275 below, the history diagram 216 to the right, then the TREIBWERK
// window at A. The neighbours go first because they write the joints E1, E2 and T that the pipes
// drawn last aim at; a joint left at gpkUngesetzt gets no pipe box.
void CXAreaMblTreibWerk::ZeichneTafel(const CXString& sModus)
{
    if (bTreibWerkVorhanden != 1 || pSchiff == nullptr)
        return;
    CXAreaDienste* pWelt = pSchiff->GibDienste();
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return;
    const CXPunkt A = TafelGerundet(TafelBeiSchiff(pSchiff, -100.0, 1.25));
    const CXPunkt W = TafelBildGroesse(pZ);

    // The plant panel on the left: the ship's own plant, or its compound
    // owner's.
    CXPunkt E1(gpkUngesetzt), E2(gpkUngesetzt);
    CXAreaMblKraftWerk* pKw = pSchiff->FindeKraftWerk();
    if (pKw != nullptr)
    {
        const CXPunkt ort = TafelGerundet(CXPunkt(A.dX - 244.0, A.dY));
        // Mode ^R is passed to the plant as ^L; any other mode goes through unchanged.
        pKw->ZeichneTafel(sModus == "^R" ? CXString("^L") : sModus, &ort, &E1, &E2);
    }
    CXPunkt T(gpkUngesetzt);
    const CXPunkt tankOrt = TafelGerundet(CXPunkt(A.dX, A.dY + 275.0));
    CXAreaMblTank::ZeichneTafel(&tankOrt, &T, nullptr, nullptr);
    // The mode string doubles as the prefix of every curve label.
    StatusZeile(TafelGerundet(CXPunkt(A.dX + 216.0, A.dY)), 29, 82.0, sModus);

    TafelZeile astmM, en;
    // Pipe width until the window reports its border, which replaces it.
    double b = 3.0;
    {
        // The window and its row writer live only in this block; the rows astmM and en are kept
        // outside it as anchors for the pipes.
        const CXFenster fenster(W, pWelt, 9, 0, 1, A, CXString("TREIBWERK"), 200.0, 237.0, pWelt->GibBefehlsTafel(), 0,
                                0.0, 0, 0, 0);
        b = fenster.GibRand();
        TafelZeilen z(fenster, pWelt, W);
        z.Zeile("Typ:", sTyp);
        z.Zeile("WirkgGrd:", TafelText("%0.3f", dWirkgGrd));
        z.Zeile("TrbWkMa:", TafelText("%0.1f", dMasse));
        // Temperature colour: 217 above dTempMarke2, 255 above dTempMarke1, 253 otherwise.
        const unsigned char tf = dTemperatur > dTempMarke2 ? 217 : dTemperatur > dTempMarke1 ? 255 : 253;
        z.Zeile(sTempMarken, TafelText("%0.3f°", dTemperatur), tf);
        // The expelled share of the limit, shown beside the power when it
        // lags behind it.
        const double r = !(dAstmM > 0.0) ? 0.0 : dAstmMGrenze != 0.0 ? dAstmM / dAstmMGrenze : HUGE_VAL;
        const int leistung = GanzTeil(dLeistung * 100.0);
        z.Zeile("AStromMaFk:",
                dLeistung > r ? TafelText("%0d%%(%d%%)", GanzTeil(r * 100.0), leistung) : TafelText("%0d%%", leistung));
        z.Trenner();
        astmM = z.Zeile("AnTreibMa:", TafelText("%0.3f", dAstmM), 227);
        z.Trenner();
        // Light speed of the area, or the class default without one.
        const double c = pSchiff->pArea != nullptr ? pSchiff->pArea->dC : CXYphorinArea::kdC;
        z.Zeile("AStromVg:", TafelText("%0.2f%%", Anteil(dAStromVg, c) * 100.0));
        z.Zeile("(-)WrmEn:", TafelText("%0.3f", dWrmEn), 217);
        z.Zeile("(-)KhlEn:", TafelText("%0.3f", dKhlEn), 217);
        // The demand appears in brackets only when dEn is 0.15 or more away from it: dEn 1.0
        // against 1.2 reads 1.000(1).
        const bool passt = dEnBedarf - 0.15 < dEn && dEn < dEnBedarf + 0.15;
        en = z.Zeile("En:", passt ? TafelText("%0.3f", dEn) : TafelText("%0.3f(%0.0f)", dEn, dEnBedarf), 227);
        z.Trenner();
        // Thrust counts only while the engine runs (bLaeuft 1); otherwise 0 is shown.
        z.Zeile("Schub(M*a):", TafelText("%0.0f", bLaeuft == 1 ? dSchub : 0.0), 222);
    }

    // Pipes: the outlet down to the tank panel, the energy from the plant.
    const double weg = 2.0 * 1.5 * b;
    {
        // Each stub is weg long, three borders, 9 with the default border of 3. The outlet leaves
        // the right middle of the AnTreibMa row; aussen receives the stub's outer end, from which
        // a box runs to the tank's joint only if the tank panel set T.
        const CXPunkt start = astmM.RechtsMitte();
        CXPunkt aussen;
        ZeichneLeitungMitPfeilInRichtung(pZ, klTafelEbene, klTafelLayer, klTafelPrio, 3, start,
                                         CXPunkt(start.dX + weg, start.dY), b, 1.5 * b, 2.0 * b, &aussen);
        if (IstGesetzt(T))
            ZeichneLeitungsKasten(pZ, klTafelEbene, klTafelLayer, klTafelPrio, T, aussen, 2.0, 2.0, 0);
    }
    // The energy pipe leaves the En row to the left, and only when the plant set at least one
    // joint.
    if (IstGesetzt(E1) || IstGesetzt(E2))
    {
        const CXPunkt start = en.LinksMitte();
        CXPunkt aussen;
        ZeichneLeitungMitPfeilInRichtung(pZ, klTafelEbene, klTafelLayer, klTafelPrio, 2, start,
                                         CXPunkt(start.dX - weg, start.dY), b, 1.5 * b, 2.0 * b, &aussen);
        for (const CXPunkt* e : {&E1, &E2})
        {
            if (!IstGesetzt(*e))
                continue;
            // Each joint gets a box on the vertical halfway between it and the stub's end: E1.dX
            // 100 and aussen.dX 180 put it at x 140, spanning from the joint's height to the
            // stub's.
            const double x = (e->dX + aussen.dX) / 2.0;
            ZeichneLeitungsKasten(pZ, klTafelEbene, klTafelLayer, klTafelPrio, CXPunkt(x, e->dY), CXPunkt(x, aussen.dY),
                                  2.0, 2.0, 0);
        }
    }
}
