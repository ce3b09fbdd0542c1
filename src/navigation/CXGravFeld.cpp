/*
 * Samples the gravity of the owning area on a grid of (lAnzahlX + 1) by (lAnzahlY + 1) points
 * lying one unit inside the visible view, keeping each sample's value in its mass attribute. It
 * fits the map's value range into a scale shared through three globals. Berechne fills the
 * samples, settles the scale and, when the contour, triangle or slope switch is on, rebuilds the
 * triangles; Zeichne and StatistikText only read what it left. Everything reached through the area
 * needs pBesitzer and that object's own owner to be set. The records of Schreibe and Lies share
 * one field order.
 */
#include "navigation/CXGravFeld.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPunkt.h"
#include "foundation/LoescheObjektListe.h"
#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXGravDrk.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// These are zero until a map first takes its range; UebernehmeSkala either overwrites all three or
// copies them into the map.
double gdGravFeldMax = 0.0;
double gdGravFeldMin = 0.0;
double gdGravFeldStufe = 0.0;

namespace
{

constexpr int klEbene = 200; // "GravFeld"
constexpr int klLayer = 109; // "GravFeldDarstellung"
constexpr int klPrio = 127;
constexpr unsigned char kStil = 127;
// At most this many levels are tried per triangle.
constexpr int klMaxStufen = 32;

// Returns a moved copy of p; p itself stays where it is.
CXPunkt Bewegt(const CXPunkt& p, const double& winkel, const double& weg)
{
    CXPunkt q(p);
    q.BewegePolar(winkel, weg);
    return q;
}

// Grey of a triangle's slope shading.
unsigned char GrauFuer(const double& schatten)
{
    // Steeper shading gives a lower byte: 0.5 gives 255, 0.9 gives 251 and 0.995 gives 247.
    if (schatten < 0.7)
        return 255;
    if (schatten < 0.87)
        return 253;
    if (schatten < 0.97)
        return 251;
    if (schatten < 0.99)
        return 249;
    return 247;
}

} // namespace

CXGravFeld::CXGravFeld() { Init(); }

// The owner is dropped before the owned samples and triangles are deleted.
CXGravFeld::~CXGravFeld()
{
    pBesitzer = nullptr;
    LoescheMessPunkte();
    LoescheDreiecke();
}

// Also deletes any samples and triangles, so calling Init turns a used map back into an empty
// default one.
void CXGravFeld::Init()
{
    sKlassenName = "CXGravFeld";
    pBesitzer = nullptr;
    lIntervall = 13;
    lAnzahlX = 42;
    lAnzahlY = 34;
    dMax = dMin = dStufe = dZellBreite = dZellHoehe = 0.0;
    bZeigePunkte = 1;
    bHoehenLinien = 0;
    bImpuls = 0;
    bHalbiereStufen = 1;
    bNeigung = 0;
    bDreiecke = 0;
    LoescheMessPunkte();
    LoescheDreiecke();
}

void CXGravFeld::LoescheMessPunkte() { LoescheObjektListe(MessPunkte); }

void CXGravFeld::LoescheDreiecke() { LoescheObjektListe(Dreiecke); }

// Six switch bytes, three ints and five doubles, then the two object lists; Lies must read exactly
// this order.
void CXGravFeld::Schreibe(CXBinOStream& ar)
{
    for (std::uint8_t b : {bZeigePunkte, bHoehenLinien, bImpuls, bHalbiereStufen, bNeigung, bDreiecke})
        ar.PutByte(b);
    ar.PutInt(lIntervall);
    ar.PutInt(lAnzahlX);
    ar.PutInt(lAnzahlY);
    for (double d : {dZellBreite, dZellHoehe, dMax, dMin, dStufe})
        ar.PutDouble(d);
    SchreibeObjektListe(ar, MessPunkte);
    SchreibeObjektListe(ar, Dreiecke);
}

void CXGravFeld::Lies(CXBinOStream& ar)
{
    for (std::uint8_t* b : {&bZeigePunkte, &bHoehenLinien, &bImpuls, &bHalbiereStufen, &bNeigung, &bDreiecke})
        ar.GetByte(*b);
    ar.GetInt(lIntervall);
    ar.GetInt(lAnzahlX);
    ar.GetInt(lAnzahlY);
    for (double* d : {&dZellBreite, &dZellHoehe, &dMax, &dMin, &dStufe})
        ar.GetDouble(*d);
    // The current objects are deleted before each list is read, so the old ones are not kept.
    LoescheMessPunkte();
    LiesObjektListe(ar, MessPunkte);
    LoescheDreiecke();
    LiesObjektListe(ar, Dreiecke);
}

void CXGravFeld::Berechne()
{
    // Without an owner or an area nothing changes, not even the old samples.
    CXYphorinArea* pArea = pBesitzer != nullptr ? pBesitzer->pBesitzer : nullptr;
    if (pArea == nullptr)
        return;
    // The callers never set less than one cell; a bad record must not
    // divide by zero.
    const int nx = std::max(lAnzahlX, 1);
    const int ny = std::max(lAnzahlY, 1);
    // The grid spans the view less one unit at each side: a view 422 wide with 42 cells gives W =
    // 420 and cells 10 wide.
    const double W = pArea->pkAnsichtGroesse.dX - 2.0;
    const double H = pArea->pkAnsichtGroesse.dY - 2.0;
    dZellBreite = W / nx;
    dZellHoehe = H / ny;
    // Starting at the largest double and its negative lets the first sample set both bounds.
    double neuMin = std::numeric_limits<double>::max();
    double neuMax = -neuMin;
    LoescheMessPunkte();
    const double dMinAbstand = 0.5 * std::min(dZellBreite, dZellHoehe);
    // Rows come first and both ends are included, so point (i, j) lands at index i * (nx + 1) + j;
    // the defaults give 43 by 35 = 1505 samples.
    for (int i = 0; i <= ny; ++i)
        for (int j = 0; j <= nx; ++j)
        {
            CXPunkt p;
            p.SetzeXY(pArea->pkAnsichtOrg.dX + 1.0, pArea->pkAnsichtOrg.dY + 1.0);
            // Rows step along angle gdPiHalbe by whole cell heights, and columns step along angle
            // 0 by whole cell widths.
            if (i > 0)
                p.BewegePolar(gdPiHalbe, i * dZellHoehe);
            if (j > 0)
                p.BewegePolar(0.0, j * dZellBreite);
            CXPunkt wert;
            // Half the smaller cell size is passed as the minimum distance, and the impulse switch
            // selects the flag.
            pBesitzer->GravitationAm(wert, p, bImpuls == 1, dMinAbstand);
            auto* neu = new CXPunkt();
            neu->KopierePunkt(wert);
            MessPunkte.push_back(neu);
            neuMin = std::min(neuMin, wert.dMasse);
            neuMax = std::max(neuMax, wert.dMasse);
        }
    UebernehmeSkala(neuMax, neuMin);
    if (bHoehenLinien == 1 || bDreiecke == 1 || bNeigung == 1)
        BaueDreiecke();
}

void CXGravFeld::UebernehmeSkala(const double& dNeuMax, const double& dNeuMin)
{
    const double g = gdGravFeldMax;
    // A shared maximum below 0.001, or outside a fifth to five times the new maximum, makes this
    // map publish its own range with step 0. A shared 10 with a new 12 keeps 10; a new 60
    // publishes 60.
    if (g < 0.001 || g < 0.2 * dNeuMax || g > 5.0 * dNeuMax)
    {
        dMax = dNeuMax;
        dMin = dNeuMin;
        dStufe = 0.0;
        gdGravFeldMax = dMax;
        gdGravFeldMin = dMin;
        gdGravFeldStufe = dStufe;
        return;
    }
    dMax = g;
    dMin = gdGravFeldMin;
    dStufe = gdGravFeldStufe;
}

void CXGravFeld::BaueDreiecke()
{
    LoescheDreiecke();
    // A record with no cells across gives no triangles.
    if (lAnzahlX < 1)
        return;
    // The vector gives index access into the row-ordered samples. A cell's corners are k - 1 and k
    // in one row, and k + nx and k + nx + 1 directly below them.
    const std::vector<CXPunkt*> pk(MessPunkte.begin(), MessPunkte.end());
    const long N = static_cast<long>(pk.size());
    const long nx = lAnzahlX;
    const char neigung = static_cast<char>(bNeigung);
    long paritaet = 0;
    // The bound keeps k + nx + 1 within the N samples, whatever their count. With nx = 2 and 9
    // samples, k runs from 1 to 5 and makes the cells at k = 1, 2, 4 and 5.
    for (long k = 1; k <= N - nx - 2; ++k)
    {
        // Here k - 1 is the last point of a row, so no cell starts there; the row parity flips
        // instead.
        if (k % (nx + 1) == 0)
        {
            paritaet = 1 - paritaet;
            continue;
        }
        const CXPunkt& a = *pk[k - 1];
        const CXPunkt& b = *pk[k];
        const CXPunkt& c = *pk[k + nx];
        const CXPunkt& d = *pk[k + nx + 1];
        // The diagonal follows the parity of paritaet + k - 1: an even value splits the cell along
        // a to d, an odd one along b to c. With nx = 2, k = 1 and 4 split along a to d, and k = 2
        // and 5 along b to c.
        if ((paritaet + k - 1) % 2 == 0)
        {
            Dreiecke.push_back(new CXGravDrk(a, d, c, neigung));
            Dreiecke.push_back(new CXGravDrk(a, b, d, neigung));
        }
        else
        {
            Dreiecke.push_back(new CXGravDrk(b, c, a, neigung));
            Dreiecke.push_back(new CXGravDrk(b, d, c, neigung));
        }
    }
    if (bHoehenLinien != 1)
        return;
    // A flat or empty range counts as 1, so relative values stay finite.
    const double diff = dMax - dMin > 0.0 ? dMax - dMin : 1.0;
    // In halving mode dStufe only holds the range, which the statistics show. Otherwise it is the
    // level step; for example, a range of 5 gives min(0.5, 5 / 25) = 0.2.
    if (bHalbiereStufen != 0)
        dStufe = diff;
    else if (bImpuls == 1)
        dStufe = diff < 500.0 ? InterpoliereLinear(diff, 10.0, 2.0, 500.0, 100.0)
                              : InterpoliereLinear(diff, 500.0, 100.0, 5000.0, 500.0);
    else
        dStufe = std::min(0.5, diff / 25.0);
    for (CXGravDrk* t : Dreiecke)
    {
        int versuche = 0;
        if (bHalbiereStufen == 0)
        {
            // Levels go in equal steps from 1.05 times the minimum while they stay below the
            // maximum, at most klMaxStufen of them, and each carries its relative height.
            for (double hoehe = 1.05 * dMin; dMax > hoehe && versuche < klMaxStufen; hoehe += dStufe, ++versuche)
                t->ErzeugeHoehenLinie(hoehe, (hoehe - dMin) / diff);
            continue;
        }
        // In halving mode, levels start at 0.95 of the maximum and halve their distance to the
        // minimum, while the factor halves with them. With minimum 0 and maximum 10 the levels are
        // 9.5, 4.75 and 2.375, with factors 1, 0.5 and 0.25.
        double hoehe = 0.95 * dMax;
        double faktor = 1.0;
        // A range where 0.95 of the maximum is not above the minimum gives no levels.
        if (!(hoehe > dMin))
            continue;
        do
        {
            // After ten halvings the factor is about 0.00098, so this loop makes at most ten
            // levels.
            if (versuche >= klMaxStufen || !(faktor > 0.001))
                break;
            t->ErzeugeHoehenLinie(hoehe, faktor);
            ++versuche;
            hoehe -= (hoehe - dMin) * 0.5;
            faktor -= faktor * 0.5;
        } while (hoehe > dMin);
    }
}

void CXGravFeld::Zeichne()
{
    // Nothing is drawn unless the area's services hold a drawing list.
    const CXYphorinArea* pArea = pBesitzer != nullptr ? pBesitzer->pBesitzer : nullptr;
    CXAreaDienste* d = pArea != nullptr ? pArea->GibDienste() : nullptr;
    CXZeichnen* z = d != nullptr ? d->GibZeichnen() : nullptr;
    if (z == nullptr)
        return;
    const bool pixel = z->IstPixelModus();
    if (bZeigePunkte == 1)
    {
        // Arrow lengths are in screen units: the value times the cell size over the range, clamped
        // between a tenth of a cell and a whole cell. With a cell of 10 at scale 2 (20 screen
        // units) and a range of 5, a value of 2.5 gives 10, split into a 7.5 shaft and a 2.5 tip
        // in colour 217. A value of 0.1 gives 0.4, which is raised to 2.
        const double s = pArea->GibMassstab();
        const double spanne = dMax - dMin > 0.0 ? dMax - dMin : 1.0;
        const double zelle = std::min(dZellBreite, dZellHoehe) * s;
        const double laengste = zelle, kuerzeste = zelle / 10.0;
        const double k = zelle / spanne;
        for (const CXPunkt* p : MessPunkte)
        {
            if (p == nullptr)
                continue;
            const CXPunkt S = pArea->FeldZuBildschirmPunkt(*p);
            z->FuegeKreisHinzuMitModus(pixel, klEbene, klLayer, klPrio, S, 2.0, 1, 2, kStil);
            // A zero, negative or NaN value leaves only the dot.
            double L = p->dMasse * k;
            if (!(L > 0.0))
                continue;
            L = std::min(std::max(L, kuerzeste), laengste);
            const CXPunkt A = Bewegt(S, p->dDrehung, 0.75 * L);
            const CXPunkt B = Bewegt(A, p->dDrehung, 0.25 * L);
            z->FuegeLinieHinzu(klEbene, klLayer, klPrio, S, A, 1, 2, kStil);
            z->FuegeLinieHinzu(klEbene, klLayer, klPrio, A, B, 217, 2, kStil);
        }
    }
    // Dreiecke holds what the last BaueDreiecke built; with all three switches off, only the dots
    // are drawn.
    if (bHoehenLinien != 1 && bDreiecke != 1 && bNeigung != 1)
        return;
    for (const CXGravDrk* t : Dreiecke)
    {
        if (t == nullptr)
            continue;
        if (bDreiecke == 1 || bNeigung == 1)
        {
            const CXPunkt S1 = pArea->FeldZuBildschirmPunkt(t->pkEcke1);
            const CXPunkt S2 = pArea->FeldZuBildschirmPunkt(t->pkEcke2);
            const CXPunkt S3 = pArea->FeldZuBildschirmPunkt(t->pkEcke3);
            if (bDreiecke == 1)
            {
                z->FuegeLinieHinzu(klEbene, klLayer, klPrio, S1, S2, 1, 2, kStil);
                z->FuegeLinieHinzu(klEbene, klLayer, klPrio, S2, S3, 1, 2, kStil);
                z->FuegeLinieHinzu(klEbene, klLayer, klPrio, S3, S1, 1, 2, kStil);
            }
            if (bNeigung == 1)
            {
                // There is no shading below one degree. Above that, shading ramps up to 0.7 at an
                // eighth of pi and on to 1.0 at pi/2, so a slope of pi/8 gives 0.7 and grey 253.
                const double a = std::fabs(t->dNeigung);
                constexpr double kAchtelPi = 0.39269908169872414;
                double schatten = 0.0;
                if (a > 0.017453292519943295)
                    schatten = a < kAchtelPi ? InterpoliereLinear(a, 0.0, 0.0, kAchtelPi, 0.7)
                                             : InterpoliereLinear(a, kAchtelPi, 0.7, gdPiHalbe, 1.0);
                // This is where the top value lies between dMin and dMax; a filled triangle is
                // drawn when this value or the shading is positive.
                const double oben = InterpoliereLinear(t->dHoechsterWert, dMin, 0.0, dMax, 1.0);
                if (schatten > 0.0 || oben > 0.0)
                {
                    CXPkListe liste(3);
                    liste.FuegeKopieVorneEin(S1);
                    liste.FuegeKopieVorneEin(S2);
                    liste.FuegeKopieVorneEin(S3);
                    const unsigned char grau = GrauFuer(schatten);
                    z->FuegePLinieHinzu(klEbene, klLayer, klPrio, false, liste, nullptr, grau, grau, kStil);
                }
            }
        }
        if (bHoehenLinien == 1)
            t->ZeichneHoehenLinien(pArea, z);
    }
}

CXString CXGravFeld::StatistikText() const
{
    const CXYphorinArea* pArea = pBesitzer != nullptr ? pBesitzer->pBesitzer : nullptr;
    // Without an area, the class default dC scales the percentages.
    const double c = pArea != nullptr ? pArea->dC : CXYphorinArea::kdC;
    // Acceleration values are the field values times 625, and the percentages are those times 40 /
    // c: with c = 250, a maximum of 2 shows 1250 and 200.
    const double f = 1000.0 / c / 25.0;
    CXString text;
    if (bImpuls == 1)
    {
        // Impulse mode shows the raw maximum, minimum and step.
        text.Format("GravFeld(Impuls):\nMax=%9.6f\nMin=%9.6f\nDif=%9.6f", dMax, dMin, dStufe);
        return text;
    }
    const double a = 625.0;
    // "%%%%" leaves two percent signs in the text, which is drawn as it is.
    text.Format("GravFeld(Beschleunigung):\nMin=%11.6f[c/s²](%4d%%%%)\nDif=%11.6f[c/s²](%4d%%%%)\nMax=%11.6f[c/"
                "s²](%4d%%%%)",
                dMin * a, GanzTeil(dMin * a * f), dStufe * a, GanzTeil(dStufe * a * f), dMax * a,
                GanzTeil(dMax * a * f));
    return text;
}

void CXGravFeld::ZeichneStatistik()
{
    const CXYphorinArea* pArea = pBesitzer != nullptr ? pBesitzer->pBesitzer : nullptr;
    CXAreaDienste* d = pArea != nullptr ? pArea->GibDienste() : nullptr;
    CXZeichnen* z = d != nullptr ? d->GibZeichnen() : nullptr;
    if (z == nullptr || z->pFenster == nullptr)
        return;
    // The text is anchored 8 units left of the window's right edge and 121 units above its bottom.
    const CXPunkt anker(z->pFenster->lBreite - 8.0, z->pFenster->lHoehe - 121.0);
    z->FuegeTextHinzuMitModus(z->IstPixelModus(), 20, 10001, klPrio, StatistikText(), CXString("RO"), anker, 9, 1, 3);
}
