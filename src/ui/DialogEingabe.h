#pragma once
// What the question and the quiz element share: the label left of the input,
// where the input goes, and putting the pointer back behind the typed text.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

class CXAreaDienste;
class CXBedienung;

struct DialogEingabeOrt
{
    CXPunkt pkOben; // top-left of the input
    double dBreite = 0.0; // width of the input
};

// Draws the centred label (8 × (characters + 1) wide) at the position and
// returns where the input goes: right of it by twice the border.
DialogEingabeOrt LegeDialogEingabe(const CXPunkt& pkFenster, CXAreaDienste* pDienste, const int& lSchrift,
                                   const CXString& sFrage, const CXPkt& pkPos, const double& dBreite,
                                   const double& dHoehe);

// Moves the pointer behind the typed text: (characters + 1) × advance right
// of the input's top-left, half the input's height down.
void SetzeZeigerHinterText(CXBedienung* pB, const CXPunkt& pkEingabe, const int& lSchrift, const int& lZeichen,
                           const double& dEingabeHoehe);
