// The field's methods that read its world: the window, the frame clock, the
// in-game mouse and the active field.
#include "world/field/CXYphorinFeld.h"

#include "foundation/Mathe.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXUbsFenster.h"
#include "physics/CXMobile.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"
#include "world/main/CXYphorinWelt.h"

#include <algorithm>
#include <cmath>

namespace
{
// Sets both coordinates, then rounds them through RundeKoordinaten.
void SetzePunkt(CXPunkt& pk, double x, double y)
{
    pk.dX = x;
    pk.dY = y;
    pk.RundeKoordinaten();
}
}

// The world serves both as owner and as the service provider.
void CXYphorinFeld::SetzeBesitzer(CXYphorinWelt* pW)
{
    pWelt = pW;
    pDienste = pW;
}

// Returns 1 when there is nothing to adapt: no window, or the image already matches the window.
// Otherwise the image is reset to fill the window from the origin. The view origin moves back, and
// the view size grows, by dMassstab times half the size difference; for example, 100 pixels wider
// at scale 2 gives 100. The view is then clamped and 0 is returned.
std::uint8_t CXYphorinFeld::PasseAnFensterAn()
{
    if (!pWelt || !pWelt->pFenster)
        return 1;
    const CXPkt& w = pWelt->pFenster->pkGroesse;
    const double dx = (w.dX - pkBildGroesse.dX) / 2.0;
    const double dy = (w.dY - pkBildGroesse.dY) / 2.0;
    if (dx == 0.0 && dy == 0.0)
        return 1;
    const double ox = dMassstab * dx, oy = dMassstab * dy;
    SetzePunkt(pkBildOrg, 0.0, 0.0);
    SetzePunkt(pkBildGroesse, w.dX, w.dY);
    SetzePunkt(pkAnsichtOrg, pkAnsichtOrg.dX - ox, pkAnsichtOrg.dY - oy);
    SetzePunkt(pkAnsichtGroesse, pkAnsichtGroesse.dX + ox, pkAnsichtGroesse.dY + oy);
    BegrenzeAnsicht();
    return 0;
}

void CXYphorinFeld::MesseLast(const int& lLeerlauf)
{
    lLetzterLeerlauf = lLeerlauf;
    const double takt = pWelt ? pWelt->dTakt : 0.0;
    if (takt > 0.0)
    {
        // The ratio is the square root of idle time over the tick length, with negative idle
        // counted as 0. For example, idle 16 with a tick of 25 gives 0.8, and that becomes the
        // detail. Above 0.93 the detail is 1, and below 0.5 it stays 0.5.
        const double r = std::sqrt(std::fabs(std::max(lLeerlauf, 0) / takt));
        dBildVerhaeltnis = r;
        if (r >= 1.0 || r > 0.93)
            dDetail = 1.0;
        else if (r > 0.5)
            dDetail = r;
        else
            dDetail = 0.5;
    }
    else
    {
        dBildVerhaeltnis = 0.0;
        dDetail = 0.5;
    }
    dVerhaeltnisSumme += dBildVerhaeltnis;
    const std::uint32_t zaehler = pWelt ? pWelt->lBildZaehler : 0u;
    // On every 25th world frame, the running sum is averaged over 25 frames, the lowest average is
    // kept, and the sum starts again.
    if (zaehler % 25u == 0u)
    {
        dMittelVerhaeltnis = dVerhaeltnisSumme / 25.0;
        dMinMittel = std::min(dMinMittel, dMittelVerhaeltnis);
        dVerhaeltnisSumme = 0.0;
    }
}

// Without a given object store, it uses the active field's store. If neither exists, nothing
// happens. Otherwise the Z marks are dropped and the whole field is shown.
void CXYphorinFeld::ZeigeGanzesFeld(CXYphorinAreaObj* pObj)
{
    if (!pObj && pWelt)
        if (const auto* area = dynamic_cast<const CXYphorinArea*>(pWelt->pAktivesFeld))
            pObj = area->pObjekte;
    if (!pObj)
        return;
    pObj->LoescheZMark();
    ZeigeBereich(pkFeldGroesse.dX, pkFeldGroesse.dY, pkFeldMitte.dX, pkFeldMitte.dY);
}

std::uint8_t CXYphorinFeld::FolgeObjekt(const CXMobile* pKoerper, const double& dMassstab, const std::uint8_t& bVoraus)
{
    if (pKoerper == nullptr)
        return 1;
    CXPunkt p(pKoerper->Ort());
    const double v = pKoerper->dGeschwindigkeit;
    // Leading looks ahead by speed·k·dC along the heading, with k = 1 above d01C and 0.6
    // otherwise. A scale of 0 or less leaves the zoom unchanged, and the result is always 1.
    if (bVoraus == 1 && v > 0.0 && pKoerper->pArea != nullptr)
    {
        const double k = v > pKoerper->pArea->d01C ? 1.0 : 0.6;
        const double weg = v * k * pKoerper->pArea->dC;
        p.SetzeXY(p.dX + weg * CosExakt(pKoerper->dRichtung), p.dY + weg * SinExakt(pKoerper->dRichtung));
    }
    if (dMassstab > 0.0)
        Zoome(dMassstab);
    ZentriereAnsicht(p, 0);
    return 1;
}

void CXYphorinArea::ZeigeAlleObjekte(CXYphorinAreaObj* pObj, const std::uint8_t& bMarkierte)
{
    // The area's own object store is used by default. The overview window is passed only when an
    // overview is wanted.
    ZeigeObjektBox(pObj != nullptr ? pObj : pObjekte, bMarkierte, bRadar, dC,
                   bUebersichtGewuenscht == 1 ? pUebersicht : nullptr);
}

void CXYphorinFeld::ZeigeObjektBox(CXYphorinAreaObj* pObj, const std::uint8_t& bMarkierte, const std::uint8_t& bRadar,
                                   const double& dC, const CXYphorinFeld* pUebersicht)
{
    if (pObj == nullptr)
        return;
    pObj->LoescheZMark();
    // The statistics hold the all-objects box from index 8 and the marked box from index 12, each
    // as min x, min y, max x, max y. Mass sits at index 2 and the mass-weighted position sums at
    // 16 and 17.
    const double* box = pObj->dStatistik + (bMarkierte == 1 ? 12 : 8);
    const double breite = box[2] - box[0], hoehe = box[3] - box[1];
    double x = (box[0] + box[2]) / 2.0, y = (box[1] + box[3]) / 2.0;
    double ex = breite, ey = hoehe;
    // Without objects of the box it stays inverted over the field; the
    // steps below still give their view. Without any mass the box centre
    // stands in for the mass centre.
    const double masse = pObj->dStatistik[2];
    if (bRadar == 0 && masse > 0.0)
    {
        x = pObj->dStatistik[16] / masse;
        y = pObj->dStatistik[17] / masse;
        // Centred on the mass centre, the extent doubles the farthest box edge, so the box still
        // fits. For example, a box from 0 to 100 with its centre at 20 gives 160.
        ex = 2.0 * std::max(std::fabs(x - box[0]), std::fabs(box[2] - x));
        ey = 2.0 * std::max(std::fabs(y - box[1]), std::fabs(box[3] - y));
    }
    // The margin is the larger of half the screen sizes and 2·(dC + 240), halved for marked
    // bodies. Width and height are capped at the field size.
    double m = std::max({pkBildGroesse.dY / 2.0, pkBildGroesse.dX / 2.0, (dC + 240.0) * 2.0});
    if (bMarkierte == 1)
        m /= 2.0;
    double w = std::min(ex + m, pkFeldGroesse.dX);
    double h = std::min(ey + m, pkFeldGroesse.dY);
    // The shorter side is stretched to the screen's aspect ratio. The following steps then shift
    // the centre so the view stays inside the field.
    if (pkBildGroesse.dY > 0.0)
    {
        const double A = pkBildGroesse.dX / pkBildGroesse.dY;
        if (w >= h)
            h = w / A;
        else
            w = h * A;
    }
    if (x - w / 2.0 < pkFeldOrg.dX)
        x += pkFeldOrg.dX - (x - w / 2.0);
    if (y - h / 2.0 < pkFeldOrg.dY)
        y += pkFeldOrg.dY - (y - h / 2.0);
    if (x + w / 2.0 > pkFeldOrg.dX + pkFeldGroesse.dX)
        x -= x + w / 2.0 - (pkFeldOrg.dX + pkFeldGroesse.dX);
    if (y + h / 2.0 > pkFeldOrg.dY + pkFeldGroesse.dY)
        y -= y + h / 2.0 - (pkFeldOrg.dY + pkFeldGroesse.dY);
    // Room for the overview window, in field units at the scale this view
    // will have (screen height / visible height): 2.5 times the window's
    // screen size, half of it for the marked bodies.
    if (pUebersicht != nullptr && pkBildGroesse.dY > 0.0 && h > 0.0)
    {
        const double pixelJeEinheit = pkBildGroesse.dY / h;
        const double anteil = bMarkierte == 1 ? 1.25 : 2.5;
        w += anteil * pUebersicht->pkBildGroesse.dX / pixelJeEinheit;
        h += anteil * pUebersicht->pkBildGroesse.dY / pixelJeEinheit;
    }
    ZeigeBereich(w, h, x, y);
}

std::uint8_t CXYphorinFeld::ZoomeAmMauspunkt(const double& dNeu)
{
    const CXMausImSpiel* maus = pWelt && pWelt->pBefehle ? pWelt->pBefehle->GibMaus() : nullptr;
    if (!maus)
        return 1;
    // Outside the overview, the view centres on the mouse's field point and then zooms.
    if (!maus->bUeberUebersicht)
    {
        ZentriereAnsicht(maus->pkFeld, 0);
        Zoome(dNeu);
        return 1;
    }
    // Over the overview, the pointer's pixel is converted into this field's view coordinates. That
    // point then centres both this field and the active field.
    const CXPunkt q((maus->pkBild.dX - pkBildOrg.dX) / dMassstab + pkAnsichtOrg.dX,
                    (maus->pkBild.dY - pkBildOrg.dY) / dMassstab + pkAnsichtOrg.dY);
    ZentriereAnsicht(q, 0);
    Zoome(dNeu);
    if (pWelt->pAktivesFeld)
        pWelt->pAktivesFeld->ZentriereAnsicht(q, 0);
    return 1;
}

void CXYphorinFeld::ZeichneRahmen(CXZeichnen* pZ, const int& L, const int& k, const std::uint8_t& a,
                                  const std::uint8_t& o, const std::uint8_t& s)
{
    if (!pZ)
        return;
    const int lLayer = 0, lPrio = 127;
    // Style 0 outlines the whole field twice, the second time inset by one pixel.
    if (o == 0)
    {
        const CXPunkt p1 = FeldZuBildschirmPunkt(pkFeldOrg);
        const CXPunkt p2 =
            FeldZuBildschirmPunkt(CXPkt(pkFeldOrg.dX + pkFeldGroesse.dX, pkFeldOrg.dY + pkFeldGroesse.dY));
        pZ->FuegeRechtEckHinzu(L, lLayer, lPrio, p1, p2, 39, 3, 0, 0, 0);
        pZ->FuegeRechtEckHinzu(L, lLayer, lPrio, CXPkt(p1.dX + 1.0, p1.dY + 1.0), CXPkt(p2.dX - 1.0, p2.dY - 1.0), 39,
                               3, 0, 0, 0);
    }
    const CXPkt lo(pkBildOrg.dX, pkBildOrg.dY);
    const CXPkt ru(pkBildOrg.dX + pkBildGroesse.dX - 1.0, pkBildOrg.dY + pkBildGroesse.dY - 1.0);
    const CXPkt ro(ru.dX, lo.dY);
    const CXPkt lu(lo.dX, ru.dY);
    if (o == 1)
    {
        static const unsigned char farben[8] = {201, 94, 209, 222, 169, 45, 249, 251};
        static const unsigned char stile[8] = {2, 0, 2, 0, 2, 2, 1, 1};
        // Colour and line style come from the tables by k, with 177 and 0 outside 0 to 7. Without
        // window focus they become 253 and 4; an inactive frame with focus takes 251.
        unsigned char farbe = (k >= 0 && k < 8) ? farben[k] : 177;
        unsigned char stil = (k >= 0 && k < 8) ? stile[k] : 0;
        const bool fokus = pWelt && pWelt->pFenster && pWelt->pFenster->bFokus;
        if (!fokus)
        {
            farbe = 253;
            stil = 4;
        }
        else if (a == 0)
            farbe = 251;
        if (s == 0)
            pZ->FuegeRechtEckHinzu(L, lLayer, lPrio, lo, ru, farbe, farbe, 0, 0, 0);
        else if (!pZ->IstPixelModus())
            pZ->FuegeRechtEckHinzu(L, lLayer, lPrio, lo, ru, farbe, farbe, 50, 202, 0);
        else
        {
            // In pixel mode, an edge is drawn only where the view reaches the field border on that
            // side.
            if (pkFeldOrg.dY + 1.0 > pkAnsichtOrg.dY)
                pZ->FuegeLinieHinzu(L, lLayer, lPrio, lo, ro, farbe, 2, stil);
            if (pkAnsichtOrg.dX + pkAnsichtGroesse.dX > pkFeldOrg.dX + pkFeldGroesse.dX - 1.0)
                pZ->FuegeLinieHinzu(L, lLayer, lPrio, ro, ru, farbe, 2, stil);
            if (pkAnsichtOrg.dY + pkAnsichtGroesse.dY > pkFeldOrg.dY + pkFeldGroesse.dY - 1.0)
                pZ->FuegeLinieHinzu(L, lLayer, lPrio, lu, ru, farbe, 2, stil);
            if (pkFeldOrg.dX + 1.0 > pkAnsichtOrg.dX)
                pZ->FuegeLinieHinzu(L, lLayer, lPrio, lo, lu, farbe, 2, stil);
        }
    }
    // The image outline is always drawn last: 227 when active, 249 otherwise.
    const unsigned char umriss = a ? 227 : 249;
    pZ->FuegeLinieHinzu(L, lLayer, lPrio, lo, ro, umriss, 2, 127);
    pZ->FuegeLinieHinzu(L, lLayer, lPrio, ro, ru, umriss, 2, 127);
    pZ->FuegeLinieHinzu(L, lLayer, lPrio, ru, lu, umriss, 2, 127);
    pZ->FuegeLinieHinzu(L, lLayer, lPrio, lu, lo, umriss, 2, 127);
}
