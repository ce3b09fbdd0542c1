// Orbit drawing of an observed body: year line and distance circle, the band
// of smallest, mean and largest distance with the point of equal pull, the
// name at the border for a body off screen, and the frozen orbit or the
// ellipse under construction with its construction lines and info text.

#include "foundation/Geometrie.h"
#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSys.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{

// Display level for every primitive Zeichne adds itself. The frozen orbit dots use the trail's own
// level instead.
constexpr int klEbene = 400;

// Returns a moved copy and leaves p unchanged, so moves can be chained inside one expression.
CXPunkt Bewegt(const CXPunkt& p, double winkel, double weg)
{
    CXPunkt q(p);
    q.BewegePolar(winkel, weg);
    return q;
}

} // namespace

void CXYpGeoSys::Zeichne() const
{
    // The negated test also rejects a NaN distance. Nothing is drawn without a body, a distance or
    // a centre id.
    if (pKoerper == nullptr || !(dAbstand > 0.0) || lZentrumId == 0)
        return;
    const CXYphorinArea* pArea = pKoerper->pArea;
    const CXYphorinAreaObj* pObj = pArea != nullptr ? pArea->pObjekte : nullptr;
    CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
    CXZeichnen* z = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pObj == nullptr || z == nullptr)
        return;
    const CXAreaGrv* pZentrum = pObj->FindeGrvNachId(static_cast<std::uint32_t>(lZentrumId));
    const CXMark* m = pKoerper->pMark;
    const CXMarks* v = pObj->GibMarks();
    // Marking and system recognition must both equal exactly 1.
    if (pZentrum == nullptr || m == nullptr || v == nullptr || v->bMarkiert != 1 || v->bSystemerkennung != 1)
        return;
    // It is enough for either the centre or the body to be near the view.
    if (!pArea->IstNaheAnsicht(pkZentrum) && !pArea->IstNaheAnsicht(pkKoerper))
        return;
    const bool apsiden = v->bApsidenAchse != 0;
    const bool jahreszeiten = v->bJahreszeiten != 0;
    const int zTyp = pZentrum->Typ();

    // Body types 0 and 1 pick their own layer and colours. A is used for circles and the axis, B
    // for the distance band and C for the year line.
    int layer = 1102;
    unsigned char A = 177, B = 169, C = 185;
    switch (pKoerper->Typ())
    {
    case 0: layer = 1004, A = 237, B = 169, C = 197; break;
    case 1: layer = 1102, A = 227, B = 169, C = 181; break;
    default: break;
    }
    // From the third orbit on, B shows a distance outside the recorded range. Example: min 100,
    // max 140 and current 95 gives 222; current 150 gives 237.
    if (lUmlaeufe >= 3u)
    {
        if (dAbstand < dAbstandMin)
            B = 222;
        else if (dAbstand > dAbstandMax)
            B = 237;
    }

    const double s = pArea->GibMassstab();
    const CXPunkt Sc = pArea->FeldZuBildschirmPunkt(pkZentrum);
    const CXPunkt Sb = pArea->FeldZuBildschirmPunkt(pkKoerper);
    const CXPunkt Sn = pArea->FeldZuBildschirmPunkt(pkNeutral);
    // Radii in screen pixels are field distance × scale, cut by GanzTeil. Example: s=0.5 and mean
    // distance 100 give 50 px.
    const int Rmean = GanzTeil(s * dAbstandMittel);
    const int Rd = GanzTeil(s * dAbstand);
    const int Rmin = GanzTeil(s * dAbstandMin);
    const int Rmax = GanzTeil(s * dAbstandMax);
    const double rk = dKoerperRadius;
    const CXSfmlWindow* pFenster = z->pFenster;
    const double W = pFenster != nullptr ? pFenster->lBreite : 0.0;
    const double H = pFenster != nullptr ? pFenster->lHoehe : 0.0;
    const bool pixel = z->IstPixelModus();
    // A mean circle of 40 px or less stops the whole drawing, including the orbit part.
    if (Rmean <= 40)
        return;
    auto linie = [&](const CXPunkt& a, const CXPunkt& b, unsigned char f1, unsigned char f2, unsigned char stil)
    { z->FuegeLinieHinzu(klEbene, layer, 0, a, b, f1, f2, stil); };
    auto kreis = [&](const CXPunkt& mitte, double r, unsigned char f1, unsigned char f2, unsigned char stil)
    { z->FuegeKreisHinzu(klEbene, layer, 0, mitte, r, f1, f2, stil); };
    auto text = [&](const CXString& t, const char* ausrichtung, const CXPunkt& pos, unsigned char farbe)
    { z->FuegeTextHinzu(klEbene, layer, 0, t, CXString(ausrichtung), pos, 9, farbe, 3); };

    // The year line, distance circle and apsides band are drawn only for centre types 2 and 3.
    if (zTyp == 2 || zTyp == 3)
    {
        // The distance circle and year line are skipped once the radius reaches the window height.
        if (jahreszeiten && Rd < H)
        {
            // The year line runs from the centre along the start angle, as long as the current
            // distance. Its label sits 60 px back from the end toward the centre.
            const CXPunkt Y = Bewegt(Sc, dStartWinkel, Rd);
            linie(Sc, Y, C, 3, 5);
            if (Rd > 120 && pKoerper->Typ() == 1 && m->bAnzeige2 != 0)
            {
                CXString t;
                t.Format("Jahr(%d)::%s\n%s", static_cast<int>(lUmlaeufe), pKoerper->sName.GetBuffer(),
                         BeobachtungsText().GetBuffer());
                text(t, "MM", Bewegt(Y, Y.RichtungZu(Sc), 60.0), 253);
            }
            kreis(Sc, Rd, A, 3, 3);
        }
        if (apsiden)
        {
            const double r = dRichtung;
            // Tick half-lengths follow the body's screen radius: a quarter of it for min/max, at
            // least 8 px, and half of it for the mean, at least 16 px.
            const double w2 = std::max(0.25 * s * rk, 8.0);
            CXPunkt E;
            // Draws the point of equal pull as a small circle, with the axis broken 5 px on each
            // side of it and continued to the body. The axis end E becomes the body.
            auto neutral = [&]()
            {
                kreis(Sn, 3, A, 3, 127);
                linie(Sc, Bewegt(Sn, r - gdPi, 5.0), A, 2, 127);
                linie(Bewegt(Sn, r, 5.0), Sb, A, 2, 127);
                E = Sb;
            };
            // The band is drawn only while the largest distance stays under three window heights.
            // Farther out only the axis line remains.
            if (Rmax < 3 * H)
            {
                const CXPunkt Pmin = Bewegt(Sc, r, Rmin);
                const CXPunkt Pmean = Bewegt(Sc, r, Rmean);
                const CXPunkt Pmax = Bewegt(Sc, r, Rmax);
                const double w1 = std::max(0.15 * s * rk, 4.0);
                CXPunkt L1 = Bewegt(Bewegt(Pmin, r + gdPi, w1), r - gdPiHalbe, 2.0);
                CXPunkt L2 = Bewegt(Bewegt(Pmax, r, w1), r - gdPiHalbe, 2.0);
                linie(L1, L2, B, 2, 127);
                L1.BewegePolar(r + gdPiHalbe, 4.0);
                L2.BewegePolar(r + gdPiHalbe, 4.0);
                linie(L1, L2, B, 2, 127);
                const double w3 = std::max(0.5 * s * rk, 16.0);
                linie(Bewegt(Pmin, r + gdPiHalbe, w2), Bewegt(Pmin, r - gdPiHalbe, w2), 217, 2, 127);
                linie(Bewegt(Pmean, r + gdPiHalbe, w3), Bewegt(Pmean, r - gdPiHalbe, w3), B, 2, 127);
                linie(Bewegt(Pmax, r + gdPiHalbe, w2), Bewegt(Pmax, r - gdPiHalbe, w2), 237, 2, 127);
                if (dNeutralAbstand > 0.0)
                    neutral();
                else
                {
                    // With no point of equal pull, the axis ends w2 beyond the body.
                    E = Bewegt(Sb, r, w2);
                    linie(Sc, E, A, 2, 127);
                }
            }
            else if (dNeutralAbstand > 0.0)
                neutral();
            else
            {
                E = Bewegt(Sc, r, 3.0 * H);
                linie(Sc, E, A, 2, 127);
            }
            const int ex = Runde(E.dX);
            const int ey = Runde(E.dY);
            const bool anzeige =
                m->bAnzeige1 != 0 || m->bAnzeige2 != 0 || m->bAnzeige3 != 0 || m->bAnzeige4 != 0 || m->bAnzeige5 != 0;
            // If the axis end leaves the window and any display flag is set, the body's name goes
            // to the border.
            if ((ex < 0 || ex > W || ey < 0 || ey > H) && anzeige)
            {
                // The border rectangle is inset 50 px from the sides and 25 px from top and
                // bottom. The name goes where SchnittGeradeGerade first reports a hit between the
                // centre–body line and an edge.
                const CXPunkt ecken[] = {CXPunkt(50, 25), CXPunkt(W - 50, 25), CXPunkt(W - 50, H - 25),
                                         CXPunkt(50, H - 25)};
                for (int i = 0; i < 4; ++i)
                {
                    int lage = 0;
                    CXPunkt X;
                    if (SchnittGeradeGerade(Sc, Sb, ecken[i], ecken[(i + 1) % 4], &lage, &X))
                    {
                        text(pKoerper->sName, "MM", X, 253);
                        break;
                    }
                }
            }
        }
    }

    // The orbit is drawn only once it is valid. A frozen orbit exists as the point trail and is
    // drawn as 4 px dots shifted by the centre.
    if (bBahnGueltig != 1)
        return;
    if (pBahnSpur != nullptr)
    {
        const int groesse = 4;
        pBahnSpur->ZeichnePunkte(pArea, &pkZentrum, &groesse);
        return;
    }
    // Ellipse sizes are in pixels. The perihelion lies from the middle in direction al+π and the
    // aphelion in direction al.
    const double apx = s * dHalbachseA;
    const double bpx = s * dHalbachseB;
    const double cpx = s * dBrennweite;
    const double al = dApsidenRichtung;
    // nu is the body's angle seen from the focus, measured from direction al−π and normalised. rf
    // is the focus–body distance in field units.
    const double nu = NormiereWinkel(pkBrennpunkt.RichtungZu(pkKoerper) - (al - gdPi));
    const double rf = pkBrennpunkt.Abstand(pkKoerper);
    const CXPunkt Sm = pArea->FeldZuBildschirmPunkt(pkMitte);
    const CXPunkt Sf1 = pArea->FeldZuBildschirmPunkt(pkBrennpunkt);
    const CXPunkt Sf2 = pArea->FeldZuBildschirmPunkt(pkLeererBrennpunkt);
    const CXPunkt Pperi = Bewegt(Sm, al + gdPi, apx);
    const CXPunkt Paph = Bewegt(Sm, al, apx);
    const CXPunkt Pb1 = Bewegt(Sm, al - gdPiHalbe, bpx);
    const CXPunkt Pb2 = Bewegt(Sm, al + gdPiHalbe, bpx);
    // These points lie across the apse axis from the focus, at a+c and a−c, as radius markers for
    // the two circles drawn last.
    const CXPunkt Qaph = Bewegt(Sf1, al - gdPiHalbe, apx + cpx);
    const CXPunkt Qperi = Bewegt(Sf1, al + gdPiHalbe, apx - cpx);

    if (CXZnEbene* pEbene = z->FindeEbene(klEbene, true))
        if (CXZnLayer* pLayer = pEbene->FindeLayer(layer, true))
        {
            // The ellipse gets finer as computations grow: 7 points at 0 and 90 at 627. Example:
            // 313 gives 7+83·313/627 ≈ 48.
            const int punkte = GanzTeil(7.0 + 83.0 * lBerechnungen / 627.0);
            // The level's count grows only if the layer accepted the ellipse.
            if (pLayer->FuegeEllipseHinzu(pixel, z->pFenster != nullptr ? z->pFenster->GibPalette() : nullptr, 0, 1,
                                          Sf1, apx, bpx, cpx, al - gdPi, punkte, 10))
                z->ZaehleHinzu(pEbene);
        }
    if (!apsiden)
        return;
    kreis(Sm, 4, 169, 2, 127);
    // Text appears after 23 computations. Display flag 2 gives the full values, flag 1 only the
    // names, and otherwise there is no text.
    if (jahreszeiten && lBerechnungen > 23u)
    {
        CXString t;
        if (m->bAnzeige2 != 0)
            t.Format("%s/%s\nnE=%0.2f/wA=%0.2f/r=%0.0f\na=%0.0f/b=%0.0f/e=%0.0f\nPerihel=%0.0f/Aphel=%0.0f",
                     sZentrumName.GetBuffer(), pKoerper->sName.GetBuffer(), dExzentrizitaet, nu, rf, dHalbachseA,
                     dHalbachseB, dBrennweite, dHalbachseA - dBrennweite, dHalbachseA + dBrennweite);
        else if (m->bAnzeige1 != 0)
            t.Format("%s/%s", sZentrumName.GetBuffer(), pKoerper->sName.GetBuffer());
        if (t.GetLength() > 0)
        {
            CXPunkt pos(Sm);
            // The text sits right of the ellipse middle, at the mean of both semi-axes plus 15 px.
            pos.dX += (apx + bpx) / 2.0 + 15.0;
            text(t, "LM", pos, 193);
        }
    }
    // Construction lines build up in steps of 48 computations, from above 46 up to above 284, as
    // the orbit moves toward being fixed.
    const std::uint32_t n = lBerechnungen;
    if (n > 46u)
    {
        linie(Sf1, Sf2, 169, 2, 127);
        kreis(Sf1, GanzTeil(cpx), 185, 3, 1);
        kreis(Sf2, GanzTeil(cpx), 185, 3, 1);
        // From the empty focus, two lines of length c point away from the minor-axis ends.
        linie(Sf2, Bewegt(Sf2, Sf2.RichtungZu(Pb2) + gdPi, cpx), 185, 3, 1);
        linie(Sf2, Bewegt(Sf2, Sf2.RichtungZu(Pb1) + gdPi, cpx), 185, 3, 1);
    }
    if (n > 92u)
    {
        linie(Pperi, Sf1, 177, 2, 127);
        linie(Sf2, Paph, 177, 2, 127);
        kreis(Sm, GanzTeil(apx), 177, 3, 4);
    }
    if (n > 140u)
    {
        linie(Pb1, Pb2, 177, 2, 127);
        kreis(Sm, GanzTeil(bpx), 177, 3, 4);
    }
    if (n > 188u)
    {
        linie(Sf1, Pb1, 185, 3, 2);
        linie(Pb1, Sf2, 185, 3, 2);
        linie(Sf2, Pb2, 185, 3, 2);
        linie(Pb2, Sf1, 185, 3, 2);
    }
    if (n > 236u)
    {
        linie(Pperi, Pb1, 169, 3, 2);
        linie(Pb1, Paph, 169, 3, 2);
        linie(Paph, Pb2, 169, 3, 2);
        linie(Pb2, Pperi, 169, 3, 2);
    }
    if (n > 284u)
    {
        // The circles round the focus have radii a−c and a+c, the perihelion and aphelion
        // distances given in the text.
        kreis(Sf1, GanzTeil(apx - cpx), 193, 3, 4);
        linie(Sf1, Qperi, 193, 3, 4);
        kreis(Sf1, GanzTeil(apx + cpx), 193, 3, 4);
        linie(Sf1, Qaph, 193, 3, 4);
    }
}
