// Frame statistics: reset, the diagnostics overlay and the title lines.

#include "world/input/CXYphorinStatistik.h"

#include "foundation/Mathe.h"
#include "foundation/CXString.h"
#include "foundation/CXZeit.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXAnimCo.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"
#include "world/main/CXYphorinWelt.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Starting minimum for each time: no finite time is larger, so the first std::min in the overlay
// replaces it.
constexpr double kdKeinMinimum = std::numeric_limits<double>::max();

// Short number text; a value that is not finite is printed as it is, since
// shortening it would never end.
CXString ZK(double v, int stellen)
{
    // Only finite values go to ZahlKurzText; infinity or NaN, e.g. from ZK(v[6] / v[2], 1) with
    // v[2] at 0, is printed by %f as inf or nan.
    if (std::isfinite(v))
        return ZahlKurzText(v, stellen);
    CXString s;
    s.Format("%f", v);
    return s;
}

// The column of overlay lines: level 20, sub-layer 0, left-top aligned, font
// size 9, no background box, one line 16 pixels below the other.
struct Spalte
{
    // The display list that receives every line; held by reference, so a Spalte lives only inside
    // the call that builds it.
    CXZeichnen& z;
    // Top-left point of the next line; Zeile moves it 16 down after each line and Weiter adds
    // extra gaps.
    CXPunkt pos;

    // With pixelWahl the display list's own pixel mode is passed on; false takes the plain call,
    // as the timing line does.
    void Zeile(const CXString& text, unsigned char farbe = 1, bool pixelWahl = true)
    {
        if (pixelWahl)
            z.FuegeTextHinzuMitModus(z.IstPixelModus(), 20, 0, 0, text, "LO", pos, 9, farbe, 3);
        else
            z.FuegeTextHinzu(20, 0, 0, text, "LO", pos, 9, farbe, 3);
        Weiter(16.0);
    }
    void Weiter(double dy)
    {
        pos.dY += dy;
        pos.RundeKoordinaten();
    }
};

const char* EinAus(bool an) { return an ? "EIN" : "AUS"; }
} // namespace

// Each of the four timers is created here and deleted in the destructor; copying is deleted, so
// the pointers have one owner.
CXYphorinStatistik::CXYphorinStatistik(CXYphorinWelt* welt)
{
    for (int i = 0; i < klZeitenAnzahl; ++i)
    {
        dZeit[i] = dSumme[i] = dMax[i] = 0.0;
        dMin[i] = kdKeinMinimum;
        pUhr[i] = new CXZeit();
    }
    pWelt = welt;
}

CXYphorinStatistik::~CXYphorinStatistik()
{
    for (CXZeit*& uhr : pUhr)
    {
        delete uhr;
        uhr = nullptr;
    }
}

// Unlike the constructor, this keeps the timers and the run maxima such as lMaxObjekte.
void CXYphorinStatistik::SetzeZurueck()
{
    // A zero frame counter also hides the overlay again until the counter passes 25.
    if (pWelt)
        pWelt->lBildZaehler = 0;
    for (int i = 0; i < klZeitenAnzahl; ++i)
    {
        dZeit[i] = dSumme[i] = dMax[i] = 0.0;
        dMin[i] = kdKeinMinimum;
    }
    if (pWelt && pWelt->pAktivesFeld)
        pWelt->pAktivesFeld->dMinMittel = 1.0;
}

// Each call that gets past the early returns adds the current dZeit values into the sums, minima
// and maxima, so it is meant to run once per frame after the times are measured; a frame with the
// overlay hidden adds nothing.
void CXYphorinStatistik::ZeichneUebersicht(CXYphorinArea* area)
{
    if (!pWelt || !area)
        return;
    CXYphorinWelt& welt = *pWelt;
    // Requiring more than 25 frames also means bilder below is at least 26 when the averages
    // divide by it.
    if (!welt.pZeichnen || !welt.pAktivesFeld || welt.bAnzeigenAus || welt.lBildZaehler <= 25u)
        return;
    if (!area->bStatistik && !area->bZeitMessung)
        return;
    CXZeichnen& z = *welt.pZeichnen;
    const int W = welt.pFenster ? welt.pFenster->lBreite : 0;
    const int H = welt.pFenster ? welt.pFenster->lHoehe : 0;
    // Column start scaled from a 1600 by 1200 reference: at 800 by 600 it is (4, 90); without a
    // window it is (0, 0).
    Spalte sp{z, CXPunkt(8.0 * W / 1600.0, 180.0 * H / 1200.0)};
    sp.pos.RundeKoordinaten();
    CXString t;

    // Header.
    const int sekunden = static_cast<int>(welt.lBildZaehler / 25u);
    const CXString feldBreite = ZK(area->pkFeldGroesse.dX, 0), feldHoehe = ZK(area->pkFeldGroesse.dY, 0);
    // Seconds assume 25 frames each, so frame 1000 shows 40; the real glBilderProSekunde is added
    // in brackets only when it differs, e.g. "25(60)".
    if (glBilderProSekunde != 25)
        t.Format("%d::[%s(%s)]::BildSchirm: %d/%d/%0.5f(%s/%s) %d(%d)", sekunden, welt.sLevelName.GetBuffer(),
                 welt.sProduktWort.GetBuffer(), W, H, area->dMassstab, feldBreite.GetBuffer(), feldHoehe.GetBuffer(),
                 25, static_cast<int>(glBilderProSekunde));
    else
        t.Format("%d::[%s(%s)]::BildSchirm: %d/%d/%0.5f(%s/%s) %d", sekunden, welt.sLevelName.GetBuffer(),
                 welt.sProduktWort.GetBuffer(), W, H, area->dMassstab, feldBreite.GetBuffer(), feldHoehe.GetBuffer(),
                 25);
    // The header's colour follows the command table's bLetzteEingabe flag: 222 when set, 217
    // otherwise or without a table.
    sp.Zeile(t, welt.pBefehle && welt.pBefehle->bLetzteEingabe ? 222 : 217);

    // This frame's times join the sums.
    for (int i = 0; i < klZeitenAnzahl; ++i)
    {
        // dZeit is read as this frame's time and is not cleared here.
        dMax[i] = std::max(dMax[i], dZeit[i]);
        dMin[i] = std::min(dMin[i], dZeit[i]);
        dSumme[i] += dZeit[i];
    }
    const double bilder = static_cast<double>(welt.lBildZaehler);

    // Pointer.
    CXString innen;
    if (welt.pBefehle)
    {
        const CXString modus = welt.pFenster ? welt.pFenster->sModus : CXString();
        const CXMausImSpiel* maus = welt.pBefehle->GibMaus();
        // Field coordinates are shown only while the pointer is in the field and not over the
        // overview.
        if (maus && maus->bImFeld && !maus->bUeberUebersicht)
            innen.Format("%s(%d) Maus[X(%d)Y(%d)]", modus.GetBuffer(), z.lAnzahlObjekte, maus->pkFeld.lX,
                         maus->pkFeld.lY);
        else
            innen.Format("%s(%d)", modus.GetBuffer(), z.lAnzahlObjekte);
    }
    t.Format("Loop(%s)", innen.GetBuffer());
    sp.Zeile(t);

    CXYphorinAreaObj* obj = area->pObjekte;
    // The maxima here and below hold for the whole run; SetzeZurueck does not touch them.
    lMaxObjekte = std::max(lMaxObjekte, static_cast<std::int32_t>(z.lAnzahlObjekte));
    // dynamic_cast gives null when pAnimCo is not a CXAnimCo, and the count stays 0.
    const CXAnimCo* pAnims = obj != nullptr ? dynamic_cast<const CXAnimCo*>(obj->pAnimCo) : nullptr;
    const std::int32_t anims = pAnims != nullptr ? pAnims->GibAnzahl() : 0;
    lMaxAnims = std::max(lMaxAnims, anims);
    t.Format("Z(%7.3f :%7.3f /%7.3f) [ms] :: Objekte = %5d/%5d :: Anims = %5d/%5d.", dSumme[klZeichnen] / bilder,
             dMin[klZeichnen], dMax[klZeichnen], z.lAnzahlObjekte, lMaxObjekte, anims, lMaxAnims);
    sp.Zeile(t);

    const std::int32_t sperre = obj ? obj->lEffektSperre : 0;
    // Holds this frame's lock count floored at 0, so a lock of -3 shows as -3 on the left and 0 on
    // the right.
    lEffektSperre = std::max<std::int32_t>(0, sperre);
    t.Format("B(%7.3f :%7.3f /%7.3f) [ms] :: LoopBgr =  %5d(A:%1.3f)/%5d.", dSumme[klFeld] / bilder, dMin[klFeld],
             dMax[klFeld], sperre, area->dDetail, lEffektSperre);
    sp.Zeile(t);
    t.Format("E(%7.3f :%7.3f /%7.3f) [ms].", dSumme[klEingabe] / bilder, dMin[klEingabe], dMax[klEingabe]);
    sp.Zeile(t);
    t.Format("G(%7.3f :%7.3f /%7.3f) [ms].", dSumme[klSchritt] / bilder, dMin[klSchritt], dMax[klSchritt]);
    sp.Zeile(t);

    // Only areas of kind 0 get the mass, count, timing and switch lines; other areas end after the
    // four time lines.
    if (area->lAreaArt != 0)
        return;

    if (obj)
    {
        const double* v = obj->dStatistik; // v[0] is value 1
        // The largest v[7] of the run is printed in brackets beside the current v[7].
        dMaxWert8 = std::max(dMaxWert8, v[7]);
        // This gate keeps v[3] above 0 for v[2] / v[3] and m / v[3]; v[6] / v[2] has no such gate.
        if (v[3] > 0.0)
        {
            t.Format("StartMasse(%s / %s)", ZK(v[1], 0).GetBuffer(), ZK(v[0], 3).GetBuffer());
            sp.Zeile(t);
            t.Format("AreaMasse:(%s / %s / %s)", ZK(v[2], 0).GetBuffer(), ZK(v[3], 0).GetBuffer(),
                     ZK(v[2] / v[3], 3).GetBuffer());
            sp.Zeile(t);
            // Length of the momentum vector (v[4], v[5]): (3, 4) gives 5; its angle comes from the
            // same two components.
            const double m = std::hypot(v[4], v[5]);
            t.Format("Impuls(Ri)/Bvg/DIp/Dvg/MxA(%s(%0.4f) / %s / %s / %s / %2.6f(%2.3f)).", ZK(m, 1).GetBuffer(),
                     WinkelVonVektor(v[5], v[4]), ZK(m / v[3], 1).GetBuffer(), ZK(v[6], 1).GetBuffer(),
                     ZK(v[6] / v[2], 1).GetBuffer(), v[7], dMaxWert8);
            sp.Zeile(t);
        }
        t.Format("Objekte/Grav/Plan/Astr/Mobi(...)/Kugl(...)/Zkrs/Bojs/   Max      >>DarTyp= %d.",
                 area->GibGeschwindigkeitsEinheit());
        sp.Zeile(t);
        lMaxLebendig = std::max(lMaxLebendig, obj->lAnzahlLebendig);
        lMaxKugelnNeu = std::max(lMaxKugelnNeu, obj->lKugelnNeu);
        t.Format(" %6d/ %3d/ %3d/ %3d/ %3d(%3d)/ %3d(%3d)/ %3d/ %3d %6d", obj->lAnzahlLebendig,
                 obj->lAnzahlGravitatoren, obj->lAnzahlPlaneten, obj->lAnzahlAsteroiden, obj->lAnzahlKoppelMbl,
                 obj->lAnzahlMbl, obj->lAnzahlKug, lMaxKugelnNeu, obj->lAnzahlZielKreise, obj->lAnzahlBoj,
                 lMaxLebendig);
        sp.Zeile(t);

        if (area->bZeitMessung)
        {
            sp.Weiter(16.0);
            const int L = area->lLetzterLeerlauf;
            // Colour by the last idle count L: below 0 gives 217, 0 to 3 gives 222, 4 to 19 gives
            // 227, 20 and above gives 1; L = 5 gives 227.
            const unsigned char farbe = L < 0 ? 217 : L < 4 ? 222 : L < 20 ? 227 : 1;
            t.Format("LoopG/B/Z)         : %7.3f/ %7.3f/ %7.3f  >> %d", obj->dZeitKollision, obj->dZeitBewegung,
                     obj->dZeitAufraeumen, L);
            // This line takes the plain call, outside the pixel-mode choice the other lines use.
            sp.Zeile(t, farbe, false);
            // Five pass times, printed in the order the label names them.
            const double* a = obj->dAbschnittZeit;
            t.Format("LoopG:GrvGrv/GrvMbl/GrvKug/MblMbl/MblKug): %7.3f/ %7.3f/ %7.3f/ %7.3f/ %7.3f", a[0], a[1], a[2],
                     a[3], a[4]);
            sp.Zeile(t);
        }
    }

    // An empty line's gap separates the area's settings from the counts.
    sp.Weiter(16.0);
    t.Format("RandBedingung : %d(%s)", area->lRandModus, area->sRandBedingung.GetBuffer());
    sp.Zeile(t);
    t.Format("VerdichtFaktor: %7.3f", area->dVerdichtFaktor);
    sp.Zeile(t);
    t.Format("Stoss M/A/P/G : %7.3f / %7.3f / %7.3f / %7.3f", area->dStossMobil, area->dStossAsteroid,
             area->dStossPlanet, area->dStossGravitator);
    sp.Zeile(t);
    // Each switch pairs a format with its state; Neutrale counts as on for any lNeutrale of -1 or
    // more, the others only when their flag is exactly 1.
    const struct
    {
        const char* format;
        bool an;
    } schalter[] = {{"RelativitätsTh: %s", area->bRelativitaet == 1},
                    {"Radar: %s", area->bRadar == 1},
                    {"LandungErlaubt: %s", area->bLandungErlaubt == 1},
                    {"Frieden: %s", area->bFrieden == 1},
                    {"Neutrale: %s", area->lNeutrale >= -1}};
    for (const auto& s : schalter)
    {
        t.Format(s.format, EinAus(s.an));
        sp.Zeile(t);
    }
}

// Nothing is drawn without a display list or while the time limit is 0.
void CXYphorinStatistik::ZeichneTitel()
{
    if (!pWelt || !pWelt->pZeichnen || pWelt->lZeitLimit == 0)
        return;
    CXYphorinWelt& welt = *pWelt;
    CXZeichnen& z = *welt.pZeichnen;
    // Both times are read as unsigned 32-bit and widened to 64 bits, so 10 * T stays in range; a
    // negative remaining time reads as a large value and lands in the last band.
    const std::uint64_t T = static_cast<std::uint32_t>(welt.lZeitLimit);
    const std::uint64_t R = static_cast<std::uint32_t>(welt.lRestZeit);
    const int W = welt.pFenster ? welt.pFenster->lBreite : 0;
    const int H = welt.pFenster ? welt.pFenster->lHoehe : 0;
    const int rest = welt.lRestZeit;

    const char* oben = nullptr;
    unsigned char obenFarbe = 1;
    CXString unten;
    unsigned char untenFarbe = 1;
    // Bands of the remaining time R against the limit T, e.g. T = 1600: R below 400 shows level
    // and time in 177, below 800 the time in 169, below 1000 the long caption with level and time,
    // below 1200 the long caption with the time, from 1200 on the short caption.
    if (R < T / 4)
    {
        unten.Format("%s(%d)", welt.sAktuellerLevel.GetBuffer(), rest);
        untenFarbe = 177;
    }
    else if (R < T / 2)
    {
        unten.Format("%d", rest);
        untenFarbe = 169;
    }
    else if (R < 10 * T / 16)
    {
        oben = "Yphorin®, Asteroiden, Planeten, Gravitatoren, Mbl's.";
        obenFarbe = 177;
        unten.Format("%s(%d)", welt.sAktuellerLevel.GetBuffer(), rest);
        untenFarbe = 255;
    }
    else if (R < 3 * T / 4)
    {
        oben = "Yphorin®, Asteroiden, Planeten, Gravitatoren, Mbl's.";
        obenFarbe = 177;
        unten.Format("%d", rest);
        untenFarbe = 185;
    }
    else
    {
        oben = "Yphorin® und die Macht der Gravitation.";
        obenFarbe = 169;
        unten.Format("%d", rest);
        untenFarbe = 185;
    }

    const bool pixel = z.IstPixelModus();
    if (oben)
    {
        // The caption sits 9 pixels from the top at half the window width; the countdown is placed
        // 9 pixels in from the bottom-right corner.
        CXPunkt pos(W / 2.0, 9.0);
        z.FuegeTextHinzuMitModus(pixel, 20, 0, 0, CXString(oben), "MO", pos, 9, obenFarbe, 3);
    }
    CXPunkt pos(W - 9.0, H - 9.0);
    z.FuegeTextHinzuMitModus(pixel, 20, 0, 0, unten, "RU", pos, 9, untenFarbe, 3);
}
