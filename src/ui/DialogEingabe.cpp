/*
 * Places a question label and an input field beside it, and moves the pointer behind text typed
 * into that input. LegeDialogEingabe builds the label only to read its border, then derives the
 * input's top-left corner and width from that border and the label width.
 */
#include "ui/DialogEingabe.h"

#include "ui/CXBedienung.h"
#include "ui/CXTextFeld.h"
#include "ui/WidgetZeichnen.h"

DialogEingabeOrt LegeDialogEingabe(const CXPunkt& pkFenster, CXAreaDienste* pDienste, const int& lSchrift,
                                   const CXString& sFrage, const CXPkt& pkPos, const double& dBreite,
                                   const double& dHoehe)
{
    // The label width follows the question length: a 5-character question gives 8 × 6 = 48.
    const double dL = 8.0 * (sFrage.GetLength() + 1);
    double b = 3.0;
    {
        // The label exists only inside this block. Its border b replaces the default of 3; with b
        // = 3 and dL = 48 the input starts 54 right of pkPos and is 54 narrower than dBreite.
        CXTextFeld label(pkFenster, pDienste, lSchrift, 0, sFrage, CXPunkt(pkPos), CXString("<M>"), dL, dHoehe, nullptr,
                         0);
        b = label.GibRand();
    }
    DialogEingabeOrt ort;
    ort.pkOben.SetzeXY(pkPos.dX + 2 * b + dL, pkPos.dY);
    ort.dBreite = dBreite - (2 * b + dL);
    return ort;
}

void SetzeZeigerHinterText(CXBedienung* pB, const CXPunkt& pkEingabe, const int& lSchrift, const int& lZeichen,
                           const double& dEingabeHoehe)
{
    // Without a control there is no pointer to move.
    if (!pB)
        return;
    // An unknown font code gives an advance of 0, which leaves the pointer at the input's left
    // edge, half its height down.
    const double dSchritt = ZeichenSchrittFuerSchrift(lSchrift);
    pB->VersetzeZeiger(CXPunkt(pkEingabe.dX + (lZeichen + 1) * dSchritt, pkEingabe.dY + dEingabeHoehe / 2));
}
