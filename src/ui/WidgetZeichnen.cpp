/*
 * Thin wrappers that add widget lines, rectangles and texts to a display list at the shared widget
 * level, layer and priority, plus small helpers that build number texts. Each drawing wrapper does
 * nothing for a null display list, and the text wrappers also skip empty texts.
 */
#include "ui/WidgetZeichnen.h"

#include "graphics/CXZeichnen.h"

#include <algorithm>

std::uint8_t gbGrauerRahmenStil = 0;

int ZeichenSchrittFuerSchrift(const int& lSchrift)
{
    // Only font codes 9 and 13 have an advance. Any other code gives 0, which turns the offsets
    // callers compute from it into 0.
    if (lSchrift == 9)
        return 8;
    if (lSchrift == 13)
        return 11;
    return 0;
}

void WidgetLinie(CXZeichnen* pZ, const CXPkt& von, const CXPkt& bis, unsigned char ucFarbe)
{
    if (pZ)
        pZ->FuegeLinieHinzu(klWidgetEbene, klWidgetLayer, klWidgetPrio, von, bis, ucFarbe, 2, 127);
}

void WidgetRechteck(CXZeichnen* pZ, const CXPkt& a, const CXPkt& b, unsigned char ucRand, unsigned char ucFuellung,
                    const int& lMusterAbstand, const int& lMusterArt)
{
    if (pZ)
        pZ->FuegeRechtEckHinzu(klWidgetEbene, klWidgetLayer, klWidgetPrio, a, b, ucRand, ucFuellung, lMusterAbstand,
                               lMusterArt, 127);
}

void WidgetText(CXZeichnen* pZ, const CXString& sText, const char* szAusrichtung, const CXPkt& pos, const int& lSchrift,
                unsigned char ucFarbe, unsigned char ucHintergrund)
{
    if (pZ && !sText.IsEmpty())
        pZ->FuegeTextHinzuMitModus(pZ->IstPixelModus(), klWidgetEbene, klWidgetLayer, klWidgetPrio, sText,
                                   CXString(szAusrichtung), pos, static_cast<signed char>(lSchrift), ucFarbe,
                                   ucHintergrund);
}

void WidgetPixelText(CXZeichnen* pZ, const CXString& sText, const char* szAusrichtung, const CXPkt& pos,
                     const int& lSchrift, unsigned char ucFarbe, unsigned char ucHintergrund)
{
    if (pZ && !sText.IsEmpty())
        pZ->FuegeTextHinzuMitModus(true, klWidgetEbene, klWidgetLayer, klWidgetPrio, sText, CXString(szAusrichtung),
                                   pos, static_cast<signed char>(lSchrift), ucFarbe, ucHintergrund);
}

CXString ZahlText(const CXString& sFormat, const double& dWert)
{
    CXString s;
    // sFormat must hold exactly one double conversion. It is passed as the format itself, so a
    // literal percent sign must be written as "%%".
    s.Format(sFormat.GetBuffer(), dWert);
    return s;
}

CXString NachkommaFormat(const int& lNachkomma)
{
    CXString s;
    // "%%" emits one '%', so 3 decimals give "%0.3f". A negative count is raised to 0, giving
    // "%0.0f".
    s.Format("%%0.%df", std::max(lNachkomma, 0));
    return s;
}
