#pragma once
// Drawing helpers of the widgets: every widget primitive goes to level 20
// ("VorderGrund"), sub-layer 10001 ("SpielInfoVorderGrund"), priority 127.

#include "foundation/CXPkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXZeichnen;

inline constexpr int klWidgetEbene = 20;
inline constexpr int klWidgetLayer = 10001;
inline constexpr int klWidgetPrio = 127;

// Grey frame style: selects the grey widget colours. 0 at start; nothing
// in the program sets it.
extern std::uint8_t gbGrauerRahmenStil;

// The character advance of a font code (8 for 9, 11 for 13, 0 otherwise).
int ZeichenSchrittFuerSchrift(const int& lSchrift);

// A line with the second colour 2 and style 127.
void WidgetLinie(CXZeichnen* pZ, const CXPkt& von, const CXPkt& bis, unsigned char ucFarbe);
// A rectangle with the given outline, fill and pattern, style 127.
void WidgetRechteck(CXZeichnen* pZ, const CXPkt& a, const CXPkt& b, unsigned char ucRand, unsigned char ucFuellung,
                    const int& lMusterAbstand = 0, const int& lMusterArt = 0);
// A text in the display list's current drawing mode.
void WidgetText(CXZeichnen* pZ, const CXString& sText, const char* szAusrichtung, const CXPkt& pos, const int& lSchrift,
                unsigned char ucFarbe, unsigned char ucHintergrund = 3);
// A text in the pixel mode.
void WidgetPixelText(CXZeichnen* pZ, const CXString& sText, const char* szAusrichtung, const CXPkt& pos,
                     const int& lSchrift, unsigned char ucFarbe, unsigned char ucHintergrund);
// A printf-style text with one double ("%0.3f" and the like).
CXString ZahlText(const CXString& sFormat, const double& dWert);
// The fixed-point format with n decimals ("%0.<n>f"), n clamped to 0..12.
CXString NachkommaFormat(const int& lNachkomma);
