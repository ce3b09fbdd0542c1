// The pictures of a running engine: the exhaust flame of one nozzle with its
// exhaust particles, the sparks a damaged engine throws out behind its
// nozzles, and the start gauge behind the player's ship after a new power
// setting.

#include "ships/CXAreaMblTreibWerk.h"

#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <list>

namespace
{
// A tiny angle added to or taken from the particle direction by the parity of a random draw, so
// particles leave slightly to either side of the flame axis.
constexpr double kdFlackerWinkel = 0.0031415926535897933;

// Returns a moved copy of p, so one corner point can seed several others without being changed.
CXPunkt Polar(const CXPkt& p, const double& w, const double& d)
{
    CXPunkt q(p.dX, p.dY);
    q.BewegePolar(w, d);
    return q;
}

// Colours and style of the flame by its strength x.
struct FlammenFarben
{
    // cHaupt colours the centre line, cSeite the two side lines, and ucStil styles the outer
    // segment of each line.
    std::uint8_t cHaupt, cSeite, ucStil;
};

// The first threshold the strength exceeds, checked from the top, picks the set: x = 0.8 passes
// 0.75 but not 0.9 and gets {227, 185, 3}; zero, negative and up to 0.3 fall to the last set.
FlammenFarben FarbenFuer(const double& x)
{
    if (x > 1.0)
        return {253, 255, 5};
    if (x > 0.9)
        return {232, 237, 4};
    if (x > 0.75)
        return {227, 185, 3};
    if (x > 0.5)
        return {217, 169, 3};
    if (x > 0.3)
        return {242, 193, 2};
    return {222, 177, 1};
}

// The id the exhaust is credited to: the compound owner's, else the ship's.
std::uint32_t EmitterId(const CXAreaMbl& s)
{
    // A coupled ship whose owner pointer is null keeps its own id.
    if (s.bGekoppelt != 0 && s.pKoppelHerr != nullptr)
        return s.pKoppelHerr->Id();
    return s.Id();
}
} // namespace

void CXAreaMblTreibWerk::ZeichneFlamme(const int& ebene, const int& schicht, const int& prio, const bool& pause,
                                       const CXPkt& punkt, const double& winkel, const double& skala,
                                       const bool& mitPartikeln)
{
    // Without an area there is nothing to convert field points with, so neither lines nor
    // particles are made.
    if (pSchiff == nullptr || pSchiff->pArea == nullptr)
        return;
    CXAreaMbl& s = *pSchiff;
    CXYphorinArea* pArea = s.pArea;
    CXAreaDienste* pDienste = s.GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    CXZufall* pZufall = s.Zufall();
    CXYphorinAreaObj* pObjekte = s.GibObjekte();
    const double x = dFlammenStaerke;
    const double R = s.dRadius;
    const FlammenFarben f = FarbenFuer(x);
    std::uint8_t ucStil = f.ucStil;
    // While unpaused, a draw above 70 sets the outer segments' style to 0 for this frame; a paused
    // flame keeps the style of its strength.
    if (!pause && pZufall != nullptr && pZufall->Naechster() > 70.0)
        ucStil = 0;
    std::uint32_t ulEmitter = EmitterId(s);

    // Flame length grows with the root of the strength and with the radius, but never drops below
    // 22.5: for x = 0.25, R = 20 and skala 1 it is 0.5 * 20 * 1.5 = 15, so 22.5 is used. Negative
    // strength counts as 0.
    const double L = std::max(std::sqrt(std::max(x, 0.0)) * R * 1.5 * skala, 22.5);
    // A is the centre line's length, B its inner segment, C the side lines' length; D moves every
    // start back along the flame, E along J shifts it, and F sets the side lines apart. These are
    // the paused values; unpaused, they are drawn at random below.
    double A = 1.07 * L;
    double B = 0.2 * A;
    double C = 0.87 * L;
    const double D = 0.05 * x * L;
    double E = 0.005 * x * L;
    double J = gdPi;
    double F = 0.01 * L;
    if (!pause && pZufall != nullptr)
    {
        C = pZufall->Wert(0.75 * L, 0.25 * L);
        A = pZufall->Wert(0.85 * L, 0.45 * L);
        B = pZufall->Wert(0.15 * A, 0.1 * A);
        J = pZufall->Wert(0.0, gdZweiPi);
        E = pZufall->Wert(0.0, 0.01 * x * L);
        F = pZufall->Wert(0.01 * L, 0.005 * L);
    }
    // t points out of the stern, opposite the heading winkel; tSeite is square to it.
    double t = winkel + gdPi;
    const double tSeite = t + gdPi / 2.0;
    CXPunkt Q(punkt.dX, punkt.dY);
    const bool bGelandet = s.lGelandetAufId != 0;

    // Every flame line has two segments: B long with width 2 and style 127, then out to laenge
    // with width 3 and the frame's style. Without a drawing service no lines appear, but particles
    // still do.
    auto flammenStrich = [&](const CXPunkt& S, const double& richtung, const double& laenge, std::uint8_t c)
    {
        if (pZ == nullptr)
            return;
        const CXPunkt S2 = Polar(S, richtung, B);
        const CXPunkt S3 = Polar(S, richtung, laenge);
        pZ->FuegeLinieHinzu(ebene, schicht, prio, S, S2, c, 2, 127);
        pZ->FuegeLinieHinzu(ebene, schicht, prio, S2, S3, c, 3, ucStil);
    };

    if (!bGelandet)
    {
        CXPunkt S = pArea->FeldZuBildschirmPunkt(Q);
        S.BewegePolar(t, D);
        S.BewegePolar(J, E);
        flammenStrich(S, t, A, f.cHaupt);
    }
    else
    {
        // A landed ship credits its exhaust to what it stands on; the particle source moves up to
        // an eighth of R toward the heading, and t turns square to either side with even odds, so
        // particles run along the ground.
        ulEmitter = static_cast<std::uint32_t>(s.lGelandetAufId);
        if (pZufall != nullptr)
        {
            Q.BewegePolar(t + gdPi, pZufall->Wert(0.0, 0.125 * R));
            t = pZufall->GanzZahl(0, 100) > 50 ? tSeite : t - gdPi / 2.0;
        }
    }

    if (!pause && mitPartikeln && pZufall != nullptr && pObjekte != nullptr)
    {
        const double u = pZufall->Naechster();
        // Particles come only on draws above 43; above 57 a second one is added with 10 * x in
        // place of 1.0, a seventh of the lifetime and 1.15 times the ship's speed.
        if (u > 43.0)
        {
            const int k = pZufall->GanzZahl(10000, 4);
            const int u2 = GanzTeil(pZufall->Naechster());
            t += (u2 % 2 != 0) ? -kdFlackerWinkel : kdFlackerWinkel;
            const double w = pZufall->Wert(0.15 * dAStromVg, 0.45 * dAStromVg);
            // Integer division halves the lifetime, and lLeben / 7 truncates again, giving 0 for
            // lifetimes under 7.
            const int lLeben = GanzTeil(pZufall->Wert(38.0, (1.0 - x) * 38.0)) / 2;
            // Grows linearly with the strength, the random share w of the exhaust speed and
            // dPartikelFaktor; zero strength gives 0.
            const double p = x * w * dPartikelFaktor * 0.87;
            if (u > 57.0)
                pObjekte->ErzeugeKug(Q, t, p, 10.0 * x, lLeben / 7, k, ulEmitter, s.dRichtung,
                                     1.15 * s.dGeschwindigkeit, 0.0, 0.0);
            pObjekte->ErzeugeKug(Q, t, p, 1.0, lLeben, k, ulEmitter, s.dRichtung, s.dGeschwindigkeit, 0.0, 0.0);
        }
    }

    if (bGelandet)
        return;
    // The side lines start F to either side of punkt and use the same D, E and J as the centre
    // line, so all three move together.
    for (const double& seite : {tSeite, tSeite + gdPi})
    {
        CXPunkt S = pArea->FeldZuBildschirmPunkt(punkt);
        S.BewegePolar(t, D);
        S.BewegePolar(seite, F);
        S.BewegePolar(J, E);
        flammenStrich(S, t, C, f.cSeite);
    }
}

void CXAreaMblTreibWerk::ZeichneFunken()
{
    if (pSchiff == nullptr || bTreibWerkVorhanden != 1 || pDuesen == nullptr)
        return;
    CXAreaMbl& s = *pSchiff;
    CXZufall* pZufall = s.Zufall();
    CXYphorinAreaObj* pObjekte = s.GibObjekte();
    // Only while the ship is shown in the view, as for the nozzle check.
    if (pZufall == nullptr || pObjekte == nullptr || s.bZeigen == 0 || s.bImBild == 0 || !(dZustand < 1.0))
        return;
    // The chance bound is half the lost condition: at dZustand 0.6 the draw must fall below 0.2.
    if (!(pZufall->Wert(0.0, 1.0) < (1.0 - dZustand) * 0.5))
        return;
    // Flooring the condition at 0.2 bounds the divisions below: at dZustand 0.1 both use 0.2,
    // giving 0.35 / 0.2 = 1.75 and 250 / 0.2 = 1250.
    const double c = std::max(dZustand, 0.2);
    const double w = pZufall->Wert(0.05, 0.1) * dAStromVg;
    // Direction, offset, speed and lifetime are drawn once per frame, so the sparks of all nozzles
    // in a frame match.
    const double t = pZufall->Wert(0.87, 0.26) * gdPi + s.dSollAusrichtung;
    const double d = pZufall->Wert(0.15, 0.15) * s.dRadius;
    // A stopped engine throws faster sparks: twice w times a random factor; a running one uses w.
    const double v = bLaeuft == 0 ? 2.0 * w * pZufall->Wert(0.35, 0.35 / c) : w;
    const double p = dPartikelFaktor * v;
    const int lLeben = GanzTeil(pZufall->Wert(250.0, 250.0 / c));
    const int k = pZufall->GanzZahl(10000, 4);
    const std::uint32_t ulEmitter = EmitterId(s);
    for (const CXPunkt* pDuese : *pDuesen)
    {
        if (pDuese == nullptr)
            continue;
        // Nozzle points are in ship coordinates: rotated by dWinkel about pkOrg into the field,
        // then moved d along t.
        CXPunkt P(*pDuese);
        P.DreheRelativ(s.dWinkel, s.pkOrg);
        P.BewegePolar(t, d);
        pObjekte->ErzeugeKug(P, t, p, 1.0, lLeben, k, ulEmitter, s.dRichtung, s.dGeschwindigkeit, 0.0, 0.0);
    }
}

void CXAreaMblTreibWerk::ZeichneStartAnzeige(const int& prio, const double& winkel, const double& skala)
{
    if (pSchiff == nullptr || pDuesen == nullptr || pSchiff->pArea == nullptr)
        return;
    CXAreaDienste* pDienste = pSchiff->GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    if (pZ == nullptr)
        return;
    constexpr int klEbene = 20, klLayer = 10001;
    // B lies 1.25 radii behind the ship's picture point; W and H are capped before skala: radius
    // 10 gives R = 12.5, W = min(50, 16) = 16, H = min(12.5, 8) = 8.
    const double R = 1.25 * pSchiff->dRadius;
    const double t = NormiereWinkel(winkel + gdPi);
    const CXPunkt B = Polar(pSchiff->pkBild, t, skala * R);
    const double W = std::min(4.0 * R, 16.0) * skala;
    const double H = std::min(R, 8.0) * skala;
    // Below 25 flame frames every line uses colours 249 and 251; from 25 on, brighter ones.
    const bool bFrisch = lFlammenZaehler >= 25;
    const std::uint8_t c = bFrisch ? 253 : 249;

    // One scale on the side 'aussen' (winkel + pi/2 or winkel - pi/2); the
    // power bar fills lAnteil of its length.
    auto skalaZeichnen = [&](const double& aussen, const double& innen, const double& anteil, std::uint8_t cBalken1,
                             std::uint8_t cBalken2)
    {
        const CXPunkt P1 = Polar(B, aussen, W);
        const CXPunkt P2 = Polar(P1, aussen, H);
        const CXPunkt P3 = Polar(P2, t, W);
        const CXPunkt P4 = Polar(P1, t, W);
        // Ticks sit at a quarter, half and three quarters of the scale; the middle one reaches out
        // twice as far.
        const double dehnung[3] = {H / 4.0, H / 2.0, H / 4.0};
        for (int i = 0; i < 3; ++i)
        {
            const double weg = W * (i + 1) / 4.0;
            CXPunkt a = Polar(P1, t, weg);
            CXPunkt b = Polar(P2, t, weg);
            a.BewegePolar(innen, dehnung[i]);
            b.BewegePolar(aussen, dehnung[i]);
            pZ->FuegeLinieHinzu(klEbene, klLayer, prio, a, b, c, 2, 127);
        }
        auto* pRahmen = new std::list<CXPunkt*>{new CXPunkt(P1), new CXPunkt(P2), new CXPunkt(P3), new CXPunkt(P4),
                                                new CXPunkt(P1)};
        pZ->FuegePLinieAusListeHinzu(klEbene, klLayer, prio, false, 0, pRahmen, c, c, 127);
        // The bar runs anteil of W along both long edges: at 1 it spans the scale, at 0.5 half of
        // it.
        auto* pBalken = new std::list<CXPunkt*>{new CXPunkt(P1), new CXPunkt(Polar(P1, t, W * anteil)), new CXPunkt(P2),
                                                new CXPunkt(Polar(P2, t, W * anteil))};
        pZ->FuegePLinieAusListeHinzu(klEbene, klLayer, prio, false, 2, pBalken, cBalken1, cBalken2, 127);
    };
    // The first scale is always full; the second shows dLeistung, the ramped power.
    skalaZeichnen(winkel + gdPi / 2.0, winkel - gdPi / 2.0, 1.0, bFrisch ? 255 : 251, bFrisch ? 169 : 251);
    skalaZeichnen(winkel - gdPi / 2.0, winkel + gdPi / 2.0, dLeistung, bFrisch ? 255 : 251, bFrisch ? 185 : 251);
}
