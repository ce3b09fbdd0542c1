#pragma once
// What the two pointer gauges share: the caption rules, the layout, the
// number texts, the dial and the pointer.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "foundation/Konstanten.h"

#include <cstdint>

class CXRahmen;

struct ZeigerBeschriftung
{
    CXString sTitel; // empty when the caption begins with "#"
    CXString sInnen; // inner label: "#X:" gives "X"
    CXString sVorsatz; // prefix of the value text
    bool bTitelZeile = false; // the title row is reserved
    bool bTitelZeichnen = false; // the title row is drawn
    bool bRaute = false; // the caption begins with "#"
};

ZeigerBeschriftung LiesZeigerBeschriftung(const CXString& sText);

// Width W (even integer part) and height of a gauge; the frame takes them
// and gets its background. Returns the radius.
double LegeZeiger(CXRahmen& r, const ZeigerBeschriftung& z, const std::uint8_t& bGrenzen, const double& dBreite,
                  const double& dHoehe, double& dZeigerBreite, double& dZeigerHoehe);

// A limit text (N decimals) and the value text of a gauge.
CXString ZeigerGrenzText(const double& d, const int& lNachkomma);
CXString ZeigerWertText(const ZeigerBeschriftung& z, const double& dWert, const double& dMaximum,
                        const int& lNachkomma);

// Arcs, hub, diameter, marks, inner hub, ticks and pointer of a half dial
// from angle dVon to dVon + π; dWinkel maps a value to its angle.
void ZeichneZifferBlatt(CXRahmen& r, const CXPunkt& pkMitte, const double& dRadius, const double& dVon,
                        const double& dUntereMarke, const double& dObereMarke, const double& dWert,
                        double (*dWinkel)(const double&, const double&, const double&), const double& dMinimum,
                        const double& dMaximum);

// The pointer: a line from the centre to radius + border in the direction.
void ZeichneZeigerLinie(CXRahmen& r, const CXPunkt& pkMitte, const double& dWinkel, const double& dRadius);

// Empties a gauge's own values (either form).
template <class Zeiger>
void SetzeZeigerZurueck(Zeiger& w)
{
    w.sTitel.Empty();
    w.pkMitte.SetzePunkt(gpkUngesetzt);
    w.dZeigerBreite = w.dZeigerHoehe = w.dWert = w.dMinimum = w.dMaximum = w.dUntereMarke = w.dObereMarke = 0.0;
    w.lNachkomma = 0;
    w.bGrenzen = 1;
}

// Takes a gauge's title, limits and values and lays it out (either form).
// Returns the radius.
template <class Zeiger>
double UebernimmZeiger(Zeiger& w, const ZeigerBeschriftung& z, const double& dBreite, const double& dHoehe,
                       const double& dWert, const int& lNachkomma, const double& dMinimum, const double& dMaximum,
                       const std::uint8_t& bGrenzen, const double& dUntereMarke, const double& dObereMarke)
{
    w.sTitel = z.sTitel;
    w.bGrenzen = bGrenzen;
    const double R = LegeZeiger(w, z, w.bGrenzen, dBreite, dHoehe, w.dZeigerBreite, w.dZeigerHoehe);
    w.dWert = dWert;
    w.dMinimum = dMinimum;
    w.dMaximum = dMaximum;
    w.dUntereMarke = dUntereMarke;
    w.dObereMarke = dObereMarke;
    w.lNachkomma = lNachkomma;
    return R;
}
