/*
 * Holds a triangle of field points whose dMasse values are treated as heights. From them it
 * derives the steepest slope and its direction, and contour segments at chosen levels.
 * SchnittMitHoehe is the shared step: it finds where a level crosses the triangle, and both
 * BerechneNeigung and ErzeugeHoehenLinie build on it. The triangle owns the contour segments in
 * HoehenLinien: they are written and read with it and freed when it goes. ZeichneHoehenLinien
 * passes each segment to the display list, coloured from the drawing's colour ramp or, without
 * one, from a fixed threshold table.
 */
#include "navigation/CXGravDrk.h"

#include "foundation/CXBinOStream.h"
#include "foundation/LoescheObjektListe.h"
#include "foundation/Mathe.h"
#include "graphics/CXFarbTab.h"
#include "graphics/CXFarbTabSchale.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXGravHli.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr int klEbene = 200; // "GravFeld"
constexpr int klLayer = 110; // "GravFeldBeschreibungen"
constexpr int klPrio = 127;
constexpr unsigned char kStil = 127;

// The point where the level crosses the edge von -> nach, when it lies
// strictly between the two corner values.
bool KantenSchnitt(const CXPunkt& von, const CXPunkt& nach, const double& dHoehe, CXPunkt& pk)
{
    const double h1 = von.dMasse, h2 = nach.dMasse;
    // The test is strict, so a level equal to a corner value gives no crossing on either edge that
    // meets that corner.
    if (!(std::min(h1, h2) < dHoehe && dHoehe < std::max(h1, h2)))
        return false;
    // t is a distance along the edge, found by linear interpolation. For example, heights 0 and 10
    // with level 2.5 on an edge 40 long give t 10, so the point lies 10 units from von toward
    // nach.
    const double t = h2 != h1 ? (dHoehe - h1) / (h2 - h1) * von.Abstand(nach) : 0.0;
    pk.KopierePunkt(von);
    pk.BewegePolar(von.RichtungZu(nach), t);
    pk.dMasse = dHoehe;
    return true;
}

} // namespace

CXGravDrk::CXGravDrk()
{
    sKlassenName = "CXGravDrk";
    for (CXPunkt* p : {&pkEcke1, &pkEcke2, &pkEcke3})
        p->SetzeXYZ(0.0, 0.0, 0.0);
}

CXGravDrk::CXGravDrk(const CXPunkt& a, const CXPunkt& b, const CXPunkt& c, const char& bNeigung) : CXGravDrk()
{
    pkEcke1.KopierePunkt(a);
    pkEcke2.KopierePunkt(b);
    pkEcke3.KopierePunkt(c);
    // Only a value of 1 computes the slope at once. Otherwise direction, slope and highest value
    // keep their defaults.
    if (bNeigung == 1)
        BerechneNeigung();
}

CXGravDrk::~CXGravDrk() { LoescheHoehenLinien(); }

void CXGravDrk::LoescheHoehenLinien() { LoescheObjektListe(HoehenLinien); }

void CXGravDrk::Schreibe(CXBinOStream& ar)
{
    pkEcke1.Schreibe(ar);
    pkEcke2.Schreibe(ar);
    pkEcke3.Schreibe(ar);
    ar.PutDouble(dHoechsterWert);
    ar.PutDouble(dRichtung);
    ar.PutDouble(dNeigung);
    SchreibeObjektListe(ar, HoehenLinien);
}

void CXGravDrk::Lies(CXBinOStream& ar)
{
    pkEcke1.Lies(ar);
    pkEcke2.Lies(ar);
    pkEcke3.Lies(ar);
    ar.GetDouble(dHoechsterWert);
    ar.GetDouble(dRichtung);
    ar.GetDouble(dNeigung);
    // The old segments are freed before reading, so loading twice neither leaks nor doubles them.
    LoescheHoehenLinien();
    LiesObjektListe(ar, HoehenLinien);
}

bool CXGravDrk::SchnittMitHoehe(const double& dHoehe, CXPunkt& a, CXPunkt& b) const
{
    const double h1 = pkEcke1.dMasse, h2 = pkEcke2.dMasse, h3 = pkEcke3.dMasse;
    // A level at or outside the lowest or highest corner value never crosses the triangle.
    if (!(dHoehe > std::min({h1, h2, h3})) || !(dHoehe < std::max({h1, h2, h3})))
        return false;
    int n = 0;
    // The first crossing found goes into a and the second into b. The third edge is tried only
    // when exactly one crossing has been found.
    if (KantenSchnitt(pkEcke1, pkEcke2, dHoehe, a))
        n = 1;
    CXPunkt pk;
    if (KantenSchnitt(pkEcke2, pkEcke3, dHoehe, pk))
    {
        (n == 1 ? b : a).KopierePunkt(pk);
        ++n;
    }
    if (n == 2)
        return true;
    if (n == 1)
        return KantenSchnitt(pkEcke3, pkEcke1, dHoehe, b);
    // A level equal to the middle corner value crosses only one edge strictly. For example,
    // corners 0, 5 and 10 at level 5 cross only edge 3 to 1, so the result is false.
    return false;
}

bool CXGravDrk::BerechneNeigung()
{
    const double vmax = std::max({pkEcke1.dMasse, pkEcke2.dMasse, pkEcke3.dMasse});
    const double vmin = std::min({pkEcke1.dMasse, pkEcke2.dMasse, pkEcke3.dMasse});
    // A flat triangle counts as success, with slope and direction 0.
    if (!(vmax - vmin > 0.0))
    {
        dHoechsterWert = vmax;
        dRichtung = dNeigung = 0.0;
        return true;
    }
    // The two sample levels lie one eighth inside the value range. For example, values from 0 to 8
    // give levels 1 and 7.
    const double d = (vmax - vmin) * 0.125;
    const double lo = vmin + d, hi = vmax - d;
    CXPunkt A1, A2, B1, B2;
    if (!SchnittMitHoehe(lo, A1, A2) || !SchnittMitHoehe(hi, B1, B2))
        return false;
    // A perpendicular to the lower segment, crossed with the upper one.
    const CXPunkt& P = A1;
    CXPunkt Q(A1);
    Q.BewegePolar(A1.RichtungZu(A2) + gdPiHalbe, 100.0);
    const double rx = Q.dX - P.dX, ry = Q.dY - P.dY;
    const double sx = B2.dX - B1.dX, sy = B2.dY - B1.dY;
    const double kreuz = rx * sy - ry * sx;
    // Nearly parallel segments, where the cross product is below 1e-5, give false, and the earlier
    // slope values are kept.
    if (!(std::fabs(kreuz) >= 1e-5))
        return false;
    const double t = ((B1.dX - P.dX) * sy - (B1.dY - P.dY) * sx) / kreuz;
    CXPunkt X(P.dX + t * rx, P.dY + t * ry);
    const double dist = P.Abstand(X);
    dNeigung = WinkelVonVektor(hi - lo, dist);
    // The direction points from the low segment toward its perpendicular crossing with the high
    // segment, so it faces rising values.
    dRichtung = P.RichtungZu(X);
    dHoechsterWert = vmax;
    return true;
}

// The stored dWert can differ from the level that was cut. It is the value the colour is later
// chosen from.
bool CXGravDrk::ErzeugeHoehenLinie(const double& dHoehe, const double& dWert)
{
    CXPunkt a, b;
    if (!SchnittMitHoehe(dHoehe, a, b))
        return false;
    auto* h = new CXGravHli();
    h->pkAnfang.KopierePunkt(a);
    h->pkEnde.KopierePunkt(b);
    h->dWert = dWert;
    HoehenLinien.push_back(h);
    return true;
}

int HoehenLinienStufe(const double& v)
{
    // The step grows with the square root of the value and is capped at 33. For example, v 1 gives
    // 33, and v 4 gives 66, which is capped to 33.
    const int i = GanzTeil(std::sqrt(v) * 33.0) & 0xFF;
    return std::min(i, 33);
}

unsigned char HoehenLinienFarbe(const double& v, const CXFarbTabSchale* pRampe)
{
    if (pRampe != nullptr && pRampe->tabEintraege != nullptr)
    {
        // The step is clamped to the last ramp entry. An empty ramp makes the index negative,
        // which gives entry 0 there. The result is never below 21.
        const int i = std::min(HoehenLinienStufe(v), pRampe->lAnzahl - 1);
        const unsigned char c = i >= 0 ? pRampe->tabEintraege[i].bIndex : 0;
        return std::max<unsigned char>(c, 21);
    }
    static const struct
    {
        double grenze;
        unsigned char farbe;
    } tabelle[] = {{0.015625, 141}, {0.03125, 134}, {0.0625, 220}, {0.125, 219}, {0.25, 172},
                   {0.5, 94},       {0.6, 217},     {0.7, 169},    {0.8, 215}};
    // The first threshold the value lies below decides the colour. For example, 0.1 gives 219, and
    // any value of 0.8 or more gives 217.
    for (const auto& e : tabelle)
        if (v < e.grenze)
            return e.farbe;
    return 217;
}

void CXGravDrk::ZeichneHoehenLinien(const CXYphorinArea* pArea, CXZeichnen* pZ) const
{
    if (pArea == nullptr || pZ == nullptr)
        return;
    const CXFarbTabSchale* pRampe = nullptr;
    if (const CXFarbTab* t = pZ->GibFarbTab())
        pRampe = t->p0GelbBlau;
    for (const CXGravHli* h : HoehenLinien)
    {
        // Null entries in the list are skipped rather than drawn.
        if (h == nullptr)
            continue;
        // Both ends are converted from field to screen coordinates, and each segment is drawn 2
        // wide on the field description layer.
        pZ->FuegeLinieHinzu(klEbene, klLayer, klPrio, pArea->FeldZuBildschirmPunkt(h->pkAnfang),
                            pArea->FeldZuBildschirmPunkt(h->pkEnde), HoehenLinienFarbe(h->dWert, pRampe), 2, kStil);
    }
}
