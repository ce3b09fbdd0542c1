// Shipyard docking: while its shipyard mark is set, a shipyard (type 1023)
// guides a damaged ship near it onto the nearer of its two docking points,
// locks it there and hands it to the coupling pass, which couples it for the
// repair. The whole manoeuvre runs in the shipyard's drawing.

#include "ships/CXAreaMbl.h"

#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobPkL.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace
{
// Drawing level and layer shared by every guidance line, circle and text of the docking display.
constexpr int klEbene = 10;
constexpr int klLayer = 101;
// Visitors this far or farther from the nearer docking point are ignored.
constexpr double kdFangWeite = 1920.0;
// Within this distance the manoeuvre can start. Beyond it, the speed window L widens in proportion
// to the distance.
constexpr double kdAnflugWeite = 960.0;
// A visitor still under power inside this distance is asked to stop its engine.
constexpr double kdStoppWeite = 816.0;

// Copy of p moved by distance d in direction w; p itself is left unchanged.
CXPunkt Polar(const CXPkt& p, const double& w, const double& d)
{
    CXPunkt q(p.dX, p.dY);
    q.BewegePolar(w, d);
    return q;
}
} // namespace

// Returns true only on the frame the docking completes. It is false on every other path, including
// the frames of the manoeuvre itself.
bool CXAreaMbl::DockeAnWerft(CXAreaMbl* pBesucher, const bool& bPausiert)
{
    if (bWerft != 1 || pBesucher == nullptr || pArea == nullptr || !(pBesucher->Zustand() < 0.9999))
        return false;
    if (pTeile == nullptr || pTeile->empty() || pTeile->front() == nullptr)
        return false;
    // The first part's transformed outline supplies the two docking points: list entries one and
    // two.
    const CXPkListe* pPunkte = pTeile->front()->Transformiere(pkOrg, dWinkel);
    if (pPunkte == nullptr || pPunkte->pListe == nullptr || pPunkte->pListe->size() < 2)
        return false;
    const CXPunkt& A = *pPunkte->pListe->front();
    const CXPunkt& B = **std::next(pPunkte->pListe->begin());
    CXMobile& v = *pBesucher;
    const double dA = v.pkOrg.Abstand(A), dB = v.pkOrg.Abstand(B);
    const double d = std::min(dA, dB);
    const double rA = A.dRadius * dKontraktion + v.dRadiusKontrahiert;
    const double rB = B.dRadius * dKontraktion + v.dRadiusKontrahiert;
    const bool bInA = dA <= rA, bInB = dB <= rB;
    // The strictly nearer point becomes the target G; equal distances pick B.
    const bool bNachA = dB > dA;
    const CXPunkt& G = bNachA ? A : B;
    const double rG = bNachA ? rA : rB;
    // Lock tolerance. For example, dKontraktion 1 and G.dRadius 30 give 0.167*30+1.5 = 6.51.
    const double K = 0.167 * dKontraktion * G.dRadius + 1.5;
    if (d >= kdFangWeite)
        return false;
    const double c = pArea->dC;
    // Allowed speed difference. It is 0.001c up to 960, then scaled linearly: at d = 1440 it
    // becomes 1.5 × 0.001c.
    double L = 0.001 * c;
    if (d > kdAnflugWeite)
        L = L * d / kdAnflugWeite;

    CXAreaMblTreibWerk* pTw = pBesucher->pTreibWerk;
    const bool bLaeuft = pTw != nullptr && pTw->bLaeuft != 0;
    // A running engine cancels the docked state. A ship already docked with its engine off keeps
    // the window open whatever its speed.
    bool bFenster = std::fabs(dGeschwindigkeit - v.dGeschwindigkeit) < L;
    if (bLaeuft)
        pBesucher->bAngedockt = 0;
    else if (pBesucher->bAngedockt != 0)
        bFenster = true;

    // Colour of the guidance picture: 169 outside the window, 177 inside it, 185 during the
    // manoeuvre.
    std::uint8_t cBild = 169;
    bool bManoever = false;
    if (bFenster)
    {
        cBild = 177;
        if (bLaeuft && d < kdStoppWeite)
            pBesucher->FordereTreibWerkStopp(0);
        if (d < kdAnflugWeite && !bLaeuft)
        {
            cBild = 185;
            bManoever = true;
            // Sound and ticker only on the frame the manoeuvre begins.
            if (pBesucher->bAngedockt == 0)
            {
                SpieleKlang("Diingg1", true);
                MeldeTicker("WERFT: Kommander, automatisches Andock-Manöver eingeleitet!");
            }
            pBesucher->bAngedockt = 1;
        }
    }

    // The guidance picture.
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    const double z = pArea->GibMassstab();
    // Direction from the target point to the visitor. The pull below uses its reverse.
    const double S = G.RichtungZu(v.pkOrg);
    if (pZ != nullptr)
    {
        const int prio = static_cast<int>(lId);
        const CXPunkt Gb = pArea->FeldZuBildschirmPunkt(G);
        const CXPunkt Vb = pArea->FeldZuBildschirmPunkt(v.pkOrg);
        const double dz = d * z;
        // The label circle sits along S at half the screen distance, or at 960·z once 0.93·dz
        // exceeds that. For example, at z = 1 and d = 1000, 930 is not above 960, so the circle
        // sits at 500.
        const CXPunkt P = Polar(Gb, S, 0.93 * dz > kdAnflugWeite * z ? kdAnflugWeite * z : dz / 2.0);
        pZ->FuegeLinieHinzu(klEbene, klLayer, prio, pArea->FeldZuBildschirmPunkt(A), Vb, cBild, cBild, 4);
        pZ->FuegeLinieHinzu(klEbene, klLayer, prio, pArea->FeldZuBildschirmPunkt(B), Vb, cBild, cBild, 4);
        pZ->FuegeKreisHinzu(klEbene, klLayer, prio, P, 15.0, cBild, 2, 127);
        CXString sText;
        // The speed window's lower and upper bounds as percentages of c.
        sText.Format("%+3.3f%%  *  %+3.3f%%", (dGeschwindigkeit - L) / c * 100.0, (dGeschwindigkeit + L) / c * 100.0);
        pZ->FuegeTextHinzu(klEbene, klLayer, prio, sText, CXString("MM"), P, 9, cBild, 248);
        // Only within approach distance: a ring of radius dz, the connecting line and tick marks
        // at 15, 50 and 85 per cent of the way.
        if (kdAnflugWeite * z > dz)
        {
            pZ->FuegeKreisHinzu(klEbene, klLayer, prio, Gb, dz, cBild, 3, 2);
            pZ->FuegeLinieHinzu(klEbene, klLayer, prio, Gb, Vb, 237, 2, 127);
            for (const double& f : {0.15, 0.5, 0.85})
            {
                const CXPunkt M = Polar(Gb, S, f * dz);
                pZ->FuegeLinieHinzu(klEbene, klLayer, prio, Polar(M, S + gdPi / 2.0, 25.0),
                                    Polar(M, S - gdPi / 2.0, 25.0), 169, 2, 127);
            }
        }
    }
    // The picture is drawn even while paused. Movement happens only during an unpaused manoeuvre.
    if (bPausiert || !bManoever)
        return false;

    CXYphorinAreaObj* pObjekte = GibObjekte();
    // Lock once the visitor is inside either docking radius and within K of G in x and y.
    if ((bInA || bInB) && v.pkOrg.IstGleichXY(G, K))
    {
        v.SetzeOrt(CXPunkt(G.dX, G.dY));
        // The first lock starts a hold of 25. The body's drawing counts it down, and completion
        // runs when it has reached 1.
        if (lAnzeigeZeit == 0)
            lAnzeigeZeit = 25;
        else if (lAnzeigeZeit == 1)
        {
            // Clearing the shipyard mark ends all guidance until it is set again. The pair event
            // reads 3 for a compound and 2 for a lone ship.
            bWerft = 0;
            pBesucher->bAngedockt = 0;
            const bool bMitHerr = v.pKoppelHerr != nullptr;
            if (pObjekte != nullptr)
                pObjekte->MeldePaarEreignis(lId, v.Id(), bMitHerr ? 3 : 2);
            if (bMitHerr && v.pKoppelHerr->pKoppelung != nullptr)
                v.pKoppelHerr->pKoppelung->FuehreMitglieder(0);
            if (pTeile->front()->pTransformiert != nullptr)
                pTeile->front()->pTransformiert->ucFarbe1 = 169;
            SpieleKlang("Diingg2", true);
            MeldeTicker("WERFT: Kommander, Andock-Manöver beendet!");
            MeldeTicker("WERFT: Kommander, Reparatur beginnt!");
            return true;
        }
        return false;
    }

    // Pull toward the docking point.
    ZeichneTraktorStrahl(this, pBesucher);
    const bool bMitHerr = v.pKoppelHerr != nullptr && v.pKoppelHerr->pKoppelung != nullptr;
    // A compound is moved through its centre of mass rather than the visitor's own place.
    const CXPunkt Q = bMitHerr ? v.SchwerpunktOrt() : v.pkOrg;
    // Direction from the visitor toward the target point.
    const double theta = S + gdPi;
    double tempo = 0.0;
    // Outside the docking radius, the pull is L times (d/rG)^1.5 times the cosine between theta
    // and the heading to H. At d = 4·rG and aligned headings, that is 8L.
    if (d * z > rG * z)
    {
        const CXPunkt H = Polar(pkOrg, pkOrg.RichtungZu(G), d / 2.0);
        const double phi = v.pkOrg.RichtungZu(H);
        tempo = std::cos(WinkelDifferenz(phi, theta)) * std::pow(d / rG, 1.5) * L;
    }
    else
        tempo = d > 0.0 ? rG / d * L : 0.01 * c;
    tempo = std::max(tempo, 0.01 * c);
    const CXSpielPhysik* pPhysik = pArea->GibPhysik();
    double b = tempo, w = theta;
    if (pPhysik != nullptr)
    {
        const double grenze = pArea->GibMaxGeschwindigkeit();
        // The shipyard's own motion is combined with the pull, bounded by the area's top speed. A
        // second step then adds a sideways term proportional to dDrehDx and the distance, on the
        // side its sign selects.
        pPhysik->AddierePolar(dGeschwindigkeit, dRichtung, tempo, theta, grenze, b, w);
        const double dreh = dDrehDx * d;
        double b2 = b, w2 = w;
        pPhysik->AddierePolar(b, w, std::fabs(dreh), dreh < 0.0 ? theta - gdPi / 2.0 : theta + gdPi / 2.0, grenze, b2,
                              w2);
        b = b2, w = w2;
    }
    // The combined step is applied as a direct placement from Q, not as a velocity.
    const CXPunkt neu = Polar(Q, w, b);
    if (bMitHerr)
    {
        v.pKoppelHerr->pKoppelung->SetzeZentrum(neu);
        v.pKoppelHerr->pKoppelung->FuehreMitglieder(0);
    }
    else
        v.SetzeOrt(neu);
    return false;
}
