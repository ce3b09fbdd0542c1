// The player's gauge bar at the bottom of the window and the ship's info
// panel above it, both built from immediate-mode widgets that draw while
// they are made and are gone when the call returns.

#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "ships/TafelZeilen.h"
#include "ui/CXFenster.h"
#include "ui/CXRahmen.h"
#include "ui/CXSchieberH.h"
#include "ui/CXWerteFeld.h"
#include "ui/CXWerteSkala.h"
#include "ui/CXWerteZeigerOb.h"
#include "ui/CXWerteZeigerUn.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

namespace
{

// Gives a as a percentage of b, and 0 when b is not positive, so a missing light speed or an empty
// maximum cannot divide by zero; for example, a=3 and b=12 gives 25.
double Prozent(const double& a, const double& b) { return b > 0.0 ? 100.0 * a / b : 0.0; }

// The range of the speed gauge for a speed in percent of c.
double TempoBereich(const double& v)
{
    // Each threshold sits at 75 or 80 percent of its range, so the gauge moves to the next larger
    // range before the needle reaches the end; for example, v=1.5 gets a range of 2.5, and v=40
    // gets 100.
    if (v < 0.75)
        return 1.0;
    if (v < 2.0)
        return 2.5;
    if (v < 3.75)
        return 5.0;
    if (v < 7.5)
        return 10.0;
    if (v < 20.0)
        return 25.0;
    if (v < 37.5)
        return 50.0;
    return 100.0;
}

// A condition bar, highlighted above its mark.
void ZustandsBalken(const CXPunkt& W, CXAreaDienste* pWelt, const double& x, const double& y, const double& dWert,
                    const double& dMarke)
{
    // The bar spans 0..100, so callers pass percentages; style 1 is chosen only when the value is
    // strictly above the mark, so with the ship's mark of 80 a value of 85 is highlighted and 80
    // is not.
    const CXSchieberH balken(W, pWelt, 9, dWert > dMarke ? 1 : 0, CXPunkt(x, y), 10.0, 66.0, CXString(), 0.0, dWert, 1,
                             0.0, 100.0, 1);
}

// A fill scale with its two captions.
void FuellSkala(const CXPunkt& W, CXAreaDienste* pWelt, const int& lSchrift, const std::uint8_t& bHervor,
                const double& x, const double& y, const char* szTitel, const double& dWert, const int& lNachkomma,
                const double& dMax)
{
    // The scale runs from 0 to dMax, so callers pass either a percent with a maximum of 100 or a
    // raw count with its own maximum, as the rocket and probe scales do.
    const CXWerteSkala skala(W, pWelt, lSchrift, bHervor, CXPunkt(x, y), 42.0, 67.0, CXString("Li"), CXString(szTitel),
                             dWert, lNachkomma, 0.0, dMax, 0, 0.0, dMax, 1);
}

} // namespace

void CXAreaMbl::ZeichneAnzeigen()
{
    CXAreaDienste* pWelt = GibDienste();
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return;
    const CXPunkt W = TafelBildGroesse(pZ);
    const bool waffen = pWaffen != nullptr;
    // The base width of 304 grows by 98 with weapons, which is the 86-wide weapons block plus its
    // 12-wide bar, and by 44 for each rocket or probe scale.
    double F = waffen ? 402.0 : 304.0;
    if (lRaketenMax > 0)
        F += 44.0;
    if (lSondenMax > 0)
        F += 44.0;
    // The bar is centred horizontally and sits 72 above the bottom edge; with a width of 1024 and
    // F=490, the left edge is at (1024-490)/2-5 = 262.
    const double s = lRaketenMax > 0 && lSondenMax > 0 ? -5.0 : 0.0;
    const CXPunkt O((W.dX - F) / 2.0 + s, W.dY - 72.0);
    // With no area, -1 falls outside both service ranges, so no fill scale is highlighted or given
    // the larger font.
    const int lDienst = pArea != nullptr ? pArea->lDienstZustand : -1;

    const CXRahmen rahmen(W, pWelt, 9, 53, 251, CXPunkt(O.dX - 1.0, O.dY - 1.0), F, 69.0, nullptr, 1, 1, 0, 0, 0);
    const double c = pArea != nullptr ? pArea->dC : CXYphorinArea::kdC;
    const double v = Prozent(Geschwindigkeit(), c);
    const double m = TempoBereich(v);
    // The speed gauge is 86 wide, and the ship's condition bar follows it, 12 wide, so the part
    // blocks start at O.dX+98.
    const CXWerteZeigerOb tempo(W, pWelt, 9, 0, O, 86.0, 67.0, CXString("#Vg:"), v, 3, 0.0, m, 1, 0.0, m, 1);
    // The condition as others see it: an owner's takes its compound's in.
    ZustandsBalken(W, pWelt, O.dX + 86.0, O.dY, Zustand() * 100.0, 80.0);
    double x = O.dX + 98.0;

    if (pTreibWerk != nullptr)
    {
        // Service states 3..5 highlight the engine's tank scale, and states 4 and 5 also switch it
        // to font 13; the plant's block below uses 0..2 and 1..2 in the same way.
        const bool tanken = lDienst >= 3 && lDienst <= 5;
        const int schrift = lDienst == 4 || lDienst == 5 ? 13 : 9;
        FuellSkala(W, pWelt, schrift, tanken ? 1 : 0, x, O.dY, "Tw", 100.0 * pTreibWerk->FuellAnteil(), 1, 100.0);
        x += 42.0;
        ZustandsBalken(W, pWelt, x, O.dY, 100.0 * (pTreibWerk->dZustand + pTreibWerk->dTankZustand) / 2.0, 70.0);
        x += 12.0;
    }
    CXAreaMblKraftWerk* pKw = pKraftWerk;
    // Without a power plant, nothing after this point is drawn: the battery, weapons, rockets and
    // probes are all left out, even though F reserved room for them.
    if (pKw == nullptr)
        return;
    {
        const bool tanken = lDienst >= 0 && lDienst <= 2;
        const int schrift = lDienst == 1 || lDienst == 2 ? 13 : 9;
        FuellSkala(W, pWelt, schrift, tanken ? 1 : 0, x, O.dY, "Kw", 100.0 * pKw->FuellAnteil(), 1, 100.0);
        x += 42.0;
        ZustandsBalken(W, pWelt, x, O.dY, pKw->dZustand * 100.0, 30.0);
        x += 12.0;
    }
    {
        // The charge comes from the plant object, which also carries the battery part, and
        // LadeAnteil gives 0 when there is no capacity.
        const double ladung = 100.0 * pKw->LadeAnteil();
        const CXWerteZeigerUn akku(W, pWelt, 9, 0, CXPunkt(x, O.dY), 86.0, 67.0, CXString("#Ak:"), ladung, 1, 0.0,
                                   100.0, 1, 0.0, 100.0, 1);
        x += 86.0;
        ZustandsBalken(W, pWelt, x, O.dY, pKw->dAkkuZustand * 100.0, 30.0);
        x += 12.0;
    }
    if (waffen)
    {
        // The loaded maximum is the sum of the whole part of each weapon's magazine, and null
        // entries are skipped.
        int magazine = 0;
        for (const CXWaffeKK* w : pWaffen->lWaffen)
            if (w != nullptr)
                magazine += GanzTeil(w->dMagazin);
        // The upper slider shows loaded rounds against that magazine sum, and the lower one, 34
        // below, shows stock against storage capacity.
        const CXSchieberH bereit(W, pWelt, 9, 0, CXPunkt(x, O.dY), 86.0, 18.0, CXString("#Bereit"), 0.0,
                                 pWaffen->ZaehleGeladen(), 0, 0.0, magazine, 1);
        const CXSchieberH lager(W, pWelt, 9, 0, CXPunkt(x, O.dY + 34.0), 86.0, 18.0, CXString("#Lager"), 0.0,
                                pWaffen->ZaehleVorrat(), 0, 0.0, pWaffen->ZaehleKapazitaet(), 1);
        x += 86.0;
        ZustandsBalken(W, pWelt, x, O.dY, pWaffen->dZustandMittel * 100.0, 50.0);
        x += 12.0;
    }
    if (lRaketenMax > 0)
    {
        // Rockets and probes are shown as raw counts with no decimals, each against its own
        // maximum.
        FuellSkala(W, pWelt, 9, 0, x, O.dY, "Rk", lRaketen, 0, lRaketenMax);
        x += 44.0;
    }
    if (lSondenMax > 0)
        FuellSkala(W, pWelt, 9, 0, x, O.dY, "Sd", lSonden, 0, lSondenMax);
}

CXPunkt CXAreaMbl::ZeichneInfoTafel()
{
    CXPunkt ergebnis;
    CXAreaDienste* pWelt = GibDienste();
    CXZeichnen* pZ = pWelt != nullptr ? pWelt->GibZeichnen() : nullptr;
    if (pZ != nullptr)
    {
        const CXPunkt W = TafelBildGroesse(pZ);
        const double r = Radius() * (pArea != nullptr ? pArea->GibMassstab() : 1.0);
        const CXPunkt P = TafelBeiSchiff(this, -70.0, 0.0);
        // The window is raised by 1.25 times the on-screen radius plus its own height of 175, so
        // it clears the ship.
        const CXPunkt ort(P.dX, P.dY - (1.25 * r + 175.0));
        const CXFenster fenster(W, pWelt, 9, 0, 1, ort, sName, 140.0, 175.0, pWelt->GibBefehlsTafel(), 0, 0.0, 0, 0, 0);
        const double c = pArea != nullptr ? pArea->dC : CXYphorinArea::kdC;
        const double b = fenster.GibRand();
        // Each row is one character height plus three border widths below the one before.
        const double schritt = fenster.lZeichenHoehe + 3.0 * b;
        const double breite = fenster.GibInhaltsBreite();
        CXPunkt pos = fenster.GibInhaltsEcke();
        const CXWerteFeld masse(W, pWelt, 9, 0, CXString("Masse:"), TafelText("%0.1f", GesamtRuheMasse()), pos, breite,
                                0.0, nullptr, 1);
        pos.SetzeXY(pos.dX, pos.dY + schritt);
        const CXWerteFeld temperatur(W, pWelt, 9, 0, CXString("Tmp:"), TafelText("%0.3f°", dTemperatur), pos, breite,
                                     0.0, nullptr, 1);
        pos.SetzeXY(pos.dX, pos.dY + schritt);
        // Without an area, the limit is just below c and the 0.87c mark is derived from c.
        const double grenze = pArea != nullptr ? pArea->GibMaxGeschwindigkeit() : 0.999999999 * c;
        const double d087 = pArea != nullptr && pArea->d087C > 0.0 ? pArea->d087C : 0.87 * c;
        const CXWerteZeigerOb tempo(W, pWelt, 9, 0, pos, breite, 0.0, CXString("Geschwindigkeit"), Geschwindigkeit(), 2,
                                    0.0, c, 0, d087, grenze, 1);
        // The returned point carries the window's origin, with its width of 140 stored as mass and
        // its height of 175 as rotation; if there is nothing to draw with, it stays
        // default-constructed.
        ergebnis = ort;
        ergebnis.SetzeMasse(140.0);
        ergebnis.SetzeDrehung(175.0);
    }
    // The engine's panel takes precedence, and the plant's panel is drawn only when there is no
    // engine.
    if (pTreibWerk != nullptr)
        pTreibWerk->ZeichneTafel(CXString("^R"));
    else if (pKraftWerk != nullptr)
        pKraftWerk->ZeichneTafel(CXString("^L"), nullptr, nullptr, nullptr);
    return ergebnis;
}
