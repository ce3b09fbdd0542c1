/*
 * Draws pipe connections into the display list by adding circles, equilateral triangles and lines
 * through CXZeichnen, all on the caller's layer, level and priority. Each public function adds a
 * node at B, then its arrows, then a pipe from A. Shared helpers work on shifted copies of A and
 * B. Their "right of A" test decides which side an arrow sits on and which way the pipe ends. The
 * box function instead works along the A-B direction with polar moves.
 */
#include "graphics/Leitung.h"

#include "foundation/CXPunkt.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkt.h"
#include "graphics/CXZeichnen.h"

#include <cmath>

namespace
{
// Outline colour for every line and node border added here.
constexpr unsigned char kucRand = 253;

CXPunkt Versetzt(const CXPunkt& p, const double& dx, const double& dy)
{
    CXPunkt q(p);
    q.AddiereXY(dx, dy);
    return q;
}

// The radius is truncated toward zero before the add, e.g. rn 6.8 gives 6; the pixel mode is taken
// from the display list itself.
void Knoten(CXZeichnen* z, const int& e, const int& l, const int& prio, const CXPunkt& b, const double& rn,
            unsigned char ucFuellung)
{
    z->FuegeKreisHinzuMitModus(z->IstPixelModus(), e, l, prio, b, std::trunc(rn), kucRand, ucFuellung, 127);
}

// The tip is copied to pMelden only after the triangle has been added.
void Pfeil(CXZeichnen* z, const int& e, const int& l, const int& prio, const CXPunkt& spitze, const double& ra,
           const int& lCode, CXPunkt* pMelden)
{
    z->FuegeGSDreiEckHinzu(e, l, prio, spitze, GanzTeil(ra), lCode);
    if (pMelden)
        pMelden->KopierePunkt(spitze);
}

// Two lines half the pipe width above and below the line from A to B'.
void Rohr(CXZeichnen* z, const int& e, const int& l, const int& prio, const CXPunkt& a, const CXPunkt& bStrich,
          const double& w)
{
    // The offset is always vertical, whatever the direction of A-B, so the pipe only has its set
    // width when the pipe is horizontal.
    CXPunkt a1 = Versetzt(a, 0.0, -w / 2.0);
    CXPunkt b1 = Versetzt(bStrich, 0.0, -w / 2.0);
    z->FuegeLinieHinzu(e, l, prio, a1, b1, kucRand, 2, 127);
    // The upper pair is moved down by the full width, e.g. w 8 puts the lines at -4 and +4.
    a1.AddiereXY(0.0, w);
    b1.AddiereXY(0.0, w);
    z->FuegeLinieHinzu(e, l, prio, a1, b1, kucRand, 2, 127);
}

// Equal x counts as not right, so B directly above or below A gets its side arrow on the left.
bool RechtsVon(const CXPunkt& a, const CXPunkt& b) { return b.dX > a.dX; }

void SeitenPfeil(CXZeichnen* z, const int& e, const int& l, const int& prio, const CXPunkt& a, const CXPunkt& b,
                 const double& rn, const double& ra, CXPunkt* pMelden)
{
    // The arrow tip sits 1.25 arrow sizes beyond the node's rim, e.g. ra 8 and rn 6 give 16 from
    // B.
    const double d = 1.25 * ra + rn;
    if (RechtsVon(a, b))
        Pfeil(z, e, l, prio, Versetzt(b, d, 0.0), ra, 2, pMelden);
    else
        Pfeil(z, e, l, prio, Versetzt(b, -d, 0.0), ra, 4, pMelden);
}

void RohrZumKnoten(CXZeichnen* z, const int& e, const int& l, const int& prio, const CXPunkt& a, const CXPunkt& b,
                   const double& w, const double& rn)
{
    // The pipe stops at the node's rim on the side facing A rather than at its centre.
    Rohr(z, e, l, prio, a, Versetzt(b, RechtsVon(a, b) ? -rn : rn, 0.0), w);
}
} // namespace

void ZeichneLeitungMitDreiPfeilen(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                                  const CXPunkt& a, const CXPunkt& b, const double& dBreite, const double& dKnoten,
                                  const double& dPfeil, CXPunkt* pPfeilOben, CXPunkt* pPfeilSeite, CXPunkt* pPfeilUnten)
{
    if (!pZeichnen)
        return;
    Knoten(pZeichnen, lEbene, lLayer, lPrio, b, dKnoten, 177);
    // The up and down arrows use the same distance as the side arrow.
    const double d = 1.25 * dPfeil + dKnoten;
    SeitenPfeil(pZeichnen, lEbene, lLayer, lPrio, a, b, dKnoten, dPfeil, pPfeilSeite);
    Pfeil(pZeichnen, lEbene, lLayer, lPrio, Versetzt(b, 0.0, -d), dPfeil, 1, pPfeilOben);
    Pfeil(pZeichnen, lEbene, lLayer, lPrio, Versetzt(b, 0.0, d), dPfeil, 3, pPfeilUnten);
    RohrZumKnoten(pZeichnen, lEbene, lLayer, lPrio, a, b, dBreite, dKnoten);
}

void ZeichneKnotenMitZweiPfeilen(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                                 const CXPunkt& a, const CXPunkt& b, const double& dBreite, const double& dKnoten,
                                 const double& dPfeil, CXPunkt* pPfeilUnten)
{
    if (!pZeichnen)
        return;
    Knoten(pZeichnen, lEbene, lLayer, lPrio, b, dKnoten, 177);
    const double d = 1.25 * dPfeil + dKnoten;
    Pfeil(pZeichnen, lEbene, lLayer, lPrio, Versetzt(b, 0.0, -d), dPfeil, 1, nullptr);
    Pfeil(pZeichnen, lEbene, lLayer, lPrio, Versetzt(b, 0.0, d), dPfeil, 3, pPfeilUnten);
    Rohr(pZeichnen, lEbene, lLayer, lPrio, a, Versetzt(b, -dKnoten, 0.0), dBreite);
}

void ZeichneLeitungMitEinemPfeil(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                                 const CXPunkt& a, const CXPunkt& b, const double& dBreite, const double& dKnoten,
                                 const double& dPfeil, CXPunkt* pPfeilSeite)
{
    if (!pZeichnen)
        return;
    Knoten(pZeichnen, lEbene, lLayer, lPrio, b, dKnoten, 177);
    SeitenPfeil(pZeichnen, lEbene, lLayer, lPrio, a, b, dKnoten, dPfeil, pPfeilSeite);
    RohrZumKnoten(pZeichnen, lEbene, lLayer, lPrio, a, b, dBreite, dKnoten);
}

void ZeichneLeitungMitPfeilInRichtung(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                                      const int& lRichtung, const CXPunkt& a, const CXPunkt& b, const double& dBreite,
                                      const double& dKnoten, const double& dPfeil, CXPunkt* pAussen)
{
    if (!pZeichnen)
        return;
    // The node fill here differs from the 177 used by the other functions.
    Knoten(pZeichnen, lEbene, lLayer, lPrio, b, dKnoten, 185);
    // The arrow sits closer than in the other functions, e.g. ra 8 and rn 6 give c 8 and o 16.
    const double c = 0.25 * dPfeil + dKnoten;
    const double o = c + dPfeil;
    double dx = -1.0, dy = 0.0; // unit offset of the arrow from the node
    int lCode = 2;
    // Each code is the opposite of the one ZeichneLeitungMitDreiPfeilen uses at the same place
    // (above 3 instead of 1, below 1 instead of 3, left 2 instead of 4, right 4 instead of 2).
    if (lRichtung == 1)
    {
        dx = 0.0;
        dy = -1.0;
        lCode = 3;
    }
    else if (lRichtung == 3)
    {
        dx = 0.0;
        dy = 1.0;
        lCode = 1;
    }
    else if (lRichtung == 2 && RechtsVon(a, b))
    {
        dx = 1.0;
        lCode = 4;
    }
    Pfeil(pZeichnen, lEbene, lLayer, lPrio, Versetzt(b, dx * c, dy * c), dPfeil, lCode, nullptr);
    if (pAussen)
        pAussen->KopierePunkt(Versetzt(b, dx * o, dy * o));
    RohrZumKnoten(pZeichnen, lEbene, lLayer, lPrio, a, b, dBreite, dKnoten);
}

void ZeichneLeitungsKasten(CXZeichnen* pZeichnen, const int& lEbene, const int& lLayer, const int& lPrio,
                           const CXPunkt& a, const CXPunkt& b, const double& dBreite, const double& dEinzug,
                           unsigned char bOffen)
{
    if (!pZeichnen)
        return;
    const double dRichtung = a.RichtungZu(b);
    CXPunkt a0(a), b0(b);
    // A negative dEinzug lengthens the box instead of shortening it.
    if (std::fabs(dEinzug) > 0.0)
    {
        a0.BewegePolar(dRichtung, dEinzug);
        b0.BewegePolar(dRichtung + gdPi, dEinzug);
    }
    CXPunkt a1(a0), b1(b0);
    // a1/b1 lie half a width to one side; moving them a full width at three right angles puts
    // a2/b2 half a width on the other side.
    a1.BewegePolar(dRichtung + gdPiHalbe, dBreite / 2.0);
    b1.BewegePolar(dRichtung + gdPiHalbe, dBreite / 2.0);
    CXPunkt a2(a1), b2(b1);
    a2.BewegePolar(dRichtung + gdPiDreiHalbe, dBreite);
    b2.BewegePolar(dRichtung + gdPiDreiHalbe, dBreite);
    pZeichnen->FuegeLinieHinzu(lEbene, lLayer, lPrio, a1, b1, kucRand, 2, 127);
    pZeichnen->FuegeLinieHinzu(lEbene, lLayer, lPrio, a2, b2, kucRand, 2, 127);
    if (!bOffen)
    {
        // The two end caps are added only for a closed box.
        pZeichnen->FuegeLinieHinzu(lEbene, lLayer, lPrio, a1, a2, kucRand, 2, 127);
        pZeichnen->FuegeLinieHinzu(lEbene, lLayer, lPrio, b1, b2, kucRand, 2, 127);
    }
}
