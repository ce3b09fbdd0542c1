// The last three simulation passes of an area frame: move, post-move, and
// clean-up with drawing and statistics.

#include "world/store/CXYphorinAreaObj.h"

#include "foundation/CXZeit.h"
#include "foundation/CXZufall.h"
#include "foundation/Konstanten.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXPeilMessung.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAnimCo.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvEigen.h"
#include "physics/CXAreaKug.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXKoppelung.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Event flag n at index n - 1, event counter n at index n - 1.
constexpr int klFlaggeKeinZielKreisAktiv = 12;
// The constants are used directly as indices, so 12, 13 and 14 address event flags 13, 14 and 15.
constexpr int klFlaggeAlleZielKreiseSignal = 13;
constexpr int klFlaggeAlleNamenKreiseSignal = 14;
// Index 2 is the ship display counter (counter 3), which the clean-up pass sets back to 0 at the
// start of every frame.
constexpr int klZaehlerAnzeige = 2;

// Target circles sit in the ship list but are counted, flagged and drawn apart from the other
// ships.
bool IstZielKreis(const CXMobile* p) { return p->Typ() == CXAreaMbl::klTypZielKreis; }

// A named target circle: its name begins and ends with "__".
bool IstNamensKreis(const CXString& s) { return s.Left(2) == "__" && s.Right(2) == "__"; }
} // namespace

// ---------------------------------------------------------------- pass 3

bool CXYphorinAreaObj::BewegungsDurchgang(const bool& bPausiert)
{
    // Timing runs only while the owner measures time; otherwise the move time is set to 0 so no
    // value from an earlier frame is left standing.
    const bool bMessen = pBesitzer != nullptr && pBesitzer->bZeitMessung != 0;
    if (bMessen && pUhrA != nullptr)
        pUhrA->Neustart();
    else
        dZeitBewegung = 0.0;
    // Found-slot countdown. A slot stored with 1 frame left drops to 0 in the next pass, while its
    // id stays readable, and its id is cleared in the pass after that.
    for (auto [pId, pRest] : {std::pair{&ulInnenId, &lInnenRest}, std::pair{&ulAussenId, &lAussenRest}})
    {
        if (*pRest > 0)
            --*pRest;
        else
            *pId = 0, *pRest = 0;
    }
    // The effect throttle decays by one per move pass. A rise of 7 from the emitter therefore
    // lasts seven frames, unless it is raised again.
    if (lEffektSperre > 0)
        --lEffektSperre;
    lKugelnNeu = 0;

    // The view follows the Z-marked object.
    if (CXMobile* z = aMarkCache[klMarkeZ].pObjekt; z != nullptr && pBesitzer != nullptr)
    {
        // The view centre is the Z-marked object's place, moved on by one frame of its heading and
        // speed when not paused, plus the area's follow offset.
        CXPunkt pk(z->Ort());
        if (!bPausiert)
            pk.BewegePolar(z->dRichtung, z->dGeschwindigkeit);
        pk.SetzeXYZ(pk.dX + pBesitzer->pkFolgeVersatz.dX, pk.dY + pBesitzer->pkFolgeVersatz.dY,
                    pk.dZ + pBesitzer->pkFolgeVersatz.dZ);
        pBesitzer->ZentriereAnsicht(pk, false);
    }
    // Reset before the body loop, so the decay count handed to every body step covers this frame
    // only.
    lZerfallZaehler = 0;

    const std::uint8_t bP = bPausiert ? 1 : 0;
    for (CXAreaGrv* p : lstGrv)
    {
        // The radar check runs for every body, including destroyed ones and in paused frames,
        // before any step.
        PruefeRadar(p);
        if (!bPausiert)
            p->PruefeRand();
        if (p->bZerstoert != 0)
            continue;
        // A body waits until its age reaches its id. For example, id 5 with age 3 only ages to 4
        // and then 5. At 5 it appears, ages to 6 and takes its first step. From then on it steps
        // every frame.
        if (p->lAlter > p->Id())
            p->SchrittGrv(bP, lZerfallZaehler);
        else if (p->lAlter == p->Id())
        {
            p->bErschienen = 1;
            ++p->lAlter;
            p->SchrittGrv(bP, lZerfallZaehler);
        }
        else
            ++p->lAlter;
    }
    for (CXAreaMbl* p : lstMbl)
    {
        // The player's ship is always detected; every other ship goes through the radar check.
        if (p->bSpielerMbl != 0)
            p->SetzeErfasst(1);
        else
            PruefeRadar(p);
        // A ship in hyperspace only counts down.
        if (p->IstImHyperRaum())
        {
            // In hyperspace the edge check and the normal step are both skipped.
            p->SchrittHyperRaum(bPausiert);
            continue;
        }
        // In a paused frame the edge check still runs when the area's edge mode is 4.
        if (!bPausiert || (pBesitzer != nullptr && pBesitzer->lRandModus == 4))
            p->PruefeRand();
        if (p->bZerstoert == 0)
            p->Schritt(bP);
    }
    for (CXAreaKug* k : lstKug)
    {
        if (!bPausiert)
            k->PruefeRand();
        if (k->bZerstoert == 0)
            k->Schritt(bP);
    }
    for (CXAreaBoj* b : lstBoj)
    {
        if (b->bZerstoert == 0)
            b->Schritt(bP);
    }
    // The emitter is stepped only when the part held as pAnimCo really is a debris emitter.
    if (auto* pEmitter = dynamic_cast<CXAnimCo*>(pAnimCo); pEmitter != nullptr)
        pEmitter->Schritt();
    if (bMessen && pUhrA != nullptr)
        dZeitBewegung = pUhrA->Vergangen();
    return true;
}

// ---------------------------------------------------------------- pass 4

bool CXYphorinAreaObj::NachBewegungsDurchgang()
{
    for (CXAreaGrv* p : lstGrv)
    {
        // Collision warnings are cleared for every body, destroyed ones included. Markings are
        // refreshed only for live, independent bodies.
        p->lKollisionsWarnung = 0;
        if (p->bZerstoert == 0 && p->IstSelbststaendig())
            p->AktualisiereMarken();
    }
    for (CXAreaMbl* p : lstMbl)
    {
        p->lKollisionsWarnung = 0;
        // Ships in hyperspace keep their markings unchanged.
        if (!p->IstImHyperRaum() && p->IstSelbststaendig())
            p->AktualisiereMarken();
    }
    if (auto* pPeil = dynamic_cast<CXPeilMessung*>(pPeilMessung); pPeil != nullptr && pPeil->bPeilAnzeige != 0)
        pPeil->Berechne();
    auto* pVorschau = dynamic_cast<CXGrvFlugbahn*>(pFlugbahn);
    // The trajectory preview is refreshed only from the area's second frame on, and only while it
    // is shown.
    if (pVorschau != nullptr && pVorschau->bAnzeige != 0 && pBesitzer != nullptr && pBesitzer->ulBildZaehler > 1)
        pVorschau->Aktualisiere();
    // Orbit observation runs for every live body except the one carrying the Z-mark.
    for (CXAreaGrv* p : lstGrv)
        if (p->bZerstoert == 0 && (p->pMark == nullptr || p->pMark->bZMark == 0))
            p->BeobachteUmlauf();
    // The area runs this pass only in unpaused frames.
    for (CXAreaMbl* p : lstMbl)
        if (p->bZerstoert == 0)
        {
            p->KonvoiZielFeuer();
            p->AutoZielFeuer();
        }
    return true;
}

// ---------------------------------------------------------------- pass 5

void CXYphorinAreaObj::MasseStatistik(CXMobile* p, const bool& bStatistik, double* pBox)
{
    // A coupled object that has a coupling counts with the coupling's rest and relativistic mass
    // instead of its own.
    const bool bHerr = p->bGekoppelt != 0 && p->pKoppelung != nullptr;
    const double M0 = bHerr ? p->pKoppelung->dKoppelMasse : p->dMasse;
    const double Mr = bHerr ? p->pKoppelung->dKoppelRelMasse : p->dRelMasse;
    // The mass sums and the mass-weighted position sums grow whatever the statistics switch says;
    // momentum, spin and speed change grow only with bStatistik.
    dStatistik[2] += M0;
    dStatistik[3] += Mr;
    const CXPunkt& o = p->Ort();
    // A detected object widens the visible box (pBox[0..3]). A marked one also widens the marked
    // box (pBox[4..7]), because the loop then runs twice, with the offset 4 on its second round.
    if (p->IstErfasst())
    {
        const bool bMarkiert = p->pMark != nullptr && p->pMark->bMarkiert != 0;
        for (int b = 0; b < (bMarkiert ? 2 : 1); ++b)
        {
            double* box = pBox + 4 * b;
            box[0] = std::min(box[0], o.dX);
            box[1] = std::min(box[1], o.dY);
            box[2] = std::max(box[2], o.dX);
            box[3] = std::max(box[3], o.dY);
        }
    }
    dStatistik[16] += o.dX * M0;
    dStatistik[17] += o.dY * M0;
    if (!bStatistik)
        return;
    dStatistik[4] += std::cos(p->dRichtung) * p->dGeschwindigkeit * Mr;
    dStatistik[5] += std::sin(p->dRichtung) * p->dGeschwindigkeit * Mr;
    // Half of M0 times the radius squared is a uniform disc's moment of inertia, multiplied by the
    // spin. Ships add this term only with auto-turn on.
    if (p->lArt != CXMobGeo::klArtMbl || p->bAutoDreh != 0)
        dStatistik[6] += 0.5 * M0 * p->dRadius * p->dRadius * p->dDrehDx;
    dStatistik[7] = std::max(dStatistik[7], std::fabs(p->dGeschwindigkeitDelta));
}

void CXYphorinAreaObj::BehalteSpur(CXMobile* p)
{
    CXMark* m = p->pMark;
    // Only a marked object with trail kind 1 and its own path graphics hands its trail over.
    if (m == nullptr || m->bMarkiert == 0 || m->bSpurArt1 == 0 || p->pGeoSpr == nullptr)
        return;
    // An independent object records its present point first, so the faded trail ends where the
    // object ended.
    if (p->IstSelbststaendig())
        p->MerkeSpurPunkt();
    CXYpGeoSpr* g = p->pGeoSpr;
    // A cleared live flag makes ZeichneVerblassendeSpuren draw the trail in mode 2. The graphics
    // are released from the object and kept in lstSpuren until that function deletes them.
    g->bKoerperLebt = 0;
    p->GibGeoSprFrei(0);
    lstSpuren.push_back(g);
}

void CXYphorinAreaObj::ZeichneVerblassendeSpuren()
{
    // With markings off, the trails are neither drawn nor shortened, so they wait unchanged.
    if (pBesitzer == nullptr || pBesitzer->bMarken == 0 || lstSpuren.empty() || pMarks == nullptr)
        return;
    const bool bSechster = pBesitzer->ulBildZaehler % 6 == 0;
    // The loop stops as soon as trail kind 1 is switched off in the markings.
    for (auto it = lstSpuren.begin(); it != lstSpuren.end() && pMarks->bSpurArt1 != 0;)
    {
        auto* g = dynamic_cast<CXYpGeoSpr*>(*it);
        CXYpPkDepot* s = g != nullptr ? g->pSpur : nullptr;
        const int n = s != nullptr ? s->Anzahl() : 0;
        if (n > 0)
        {
            const int lModus = g->bKoerperLebt == 0 ? 2 : 0;
            s->ZeichneSpur(pBesitzer, nullptr, &g->cSpurFarbe1, &g->cSpurFarbe2, &lModus);
        }
        if (bSechster)
        {
            // Worked number: a trail of 10 points loses one point on each sixth frame and is
            // deleted when it is down to 1, which takes ten such frames, or 60 area frames.
            // Entries without points are deleted on the first sixth frame.
            if (n > 1)
                s->SetzeKapazitaet(n - 1);
            else
            {
                delete *it;
                it = lstSpuren.erase(it);
                continue;
            }
        }
        ++it;
    }
}

bool CXYphorinAreaObj::AufraeumDurchgang(const bool& bPausiert, const bool& bLaeuft)
{
    CXYphorinArea* pArea = pBesitzer;
    const bool bMessen = pArea != nullptr && pArea->bZeitMessung != 0;
    // Timing measurement switches the statistics on as well.
    const bool bStatistik = pArea != nullptr && (pArea->bStatistik != 0 || bMessen);
    if (bMessen && pUhrA != nullptr)
        pUhrA->Neustart();
    else
        dZeitAufraeumen = 0.0;

    // Path crossings: the previews compare their forecasts when they are on,
    // otherwise the marked bodies showing trails and paths compare theirs.
    // With a Z-marked body the paths relative to it are compared; trail kind
    // 3 draws the near misses larger.
    if (pMarks != nullptr && pArea != nullptr && pArea->bMarken != 0)
    {
        int lModus = aMarkCache[klMarkeZ].pObjekt != nullptr ? 1 : 0;
        std::uint8_t bBetont = pMarks->bSpurArt3;
        auto* pVorschau = dynamic_cast<CXGrvFlugbahn*>(pFlugbahn);
        if (pVorschau != nullptr && pVorschau->bAnzeige != 0)
            pVorschau->PruefeBahnKreuzungen(&bBetont, lModus);
        else if (pMarks->bSpur != 0 && pMarks->bSpurArt2 != 0)
            PruefeBahnNaehen(lModus, bBetont);
    }

    // The box starts inverted, with the minima at the field's far corner and the maxima at its
    // origin, so the first object sets it. When nothing is detected, it stays inverted.
    const CXPunkt o = pArea != nullptr ? pArea->pkFeldOrg : CXPunkt();
    const CXPunkt ende =
        pArea != nullptr ? CXPunkt(o.dX + pArea->pkFeldGroesse.dX, o.dY + pArea->pkFeldGroesse.dY) : CXPunkt();
    double box[8] = {ende.dX, ende.dY, o.dX, o.dY, ende.dX, ende.dY, o.dX, o.dY};
    // Momentum, spin and speed change are only kept while the statistics
    // are on; otherwise the last values stay.
    dStatistik[2] = dStatistik[3] = dStatistik[16] = dStatistik[17] = 0.0;
    if (bStatistik)
        dStatistik[4] = dStatistik[5] = dStatistik[6] = dStatistik[7] = 0.0;
    bEreignis[klFlaggeKeinZielKreisAktiv] = bEreignis[klFlaggeAlleZielKreiseSignal] =
        bEreignis[klFlaggeAlleNamenKreiseSignal] = 1;
    lEreignisZaehler[klZaehlerAnzeige] = 0;
    pkBezug.KopierePunkt(gpkUngesetzt);
    pkBezug.lArt = 0;

    std::int32_t nMbl = 0, nZielKreise = 0, nKoppelMbl = 0, nGezeichnet = 0, nBoj = 0, nKug = 0;
    std::int32_t nTyp[4] = {}, nTypGezeichnet[4] = {};

    // The iterator moves on before EntferneMbl unlinks the node, so it stays valid.
    for (auto it = lstMbl.begin(); it != lstMbl.end();)
    {
        CXAreaMbl* p = *it++;
        // A ship in hyperspace is neither counted, drawn nor removed.
        if (p->IstImHyperRaum())
        {
            p->ZeichneHyperRaumZeit();
            continue;
        }
        if (p->bZerstoert != 0)
        {
            // The trail is taken before removal, since removal deletes the ship.
            BehalteSpur(p);
            EntferneMbl(p->Id());
            continue;
        }
        const bool bDa = p->IstDa();
        const bool bSichtbar = p->IstErfasst() && bDa;
        if (p->IstLebendig() && p->IstSelbststaendig())
            MasseStatistik(p, bStatistik, box);
        // Any active circle clears flag 13. Any circle with bWerft at 0 clears flag 14, and a
        // named one of those also clears flag 15.
        if (IstZielKreis(p))
        {
            ++nZielKreise;
            if (p->bAktiv != 0)
                bEreignis[klFlaggeKeinZielKreisAktiv] = 0;
            if (p->bWerft == 0)
            {
                bEreignis[klFlaggeAlleZielKreiseSignal] = 0;
                if (IstNamensKreis(p->sName))
                    bEreignis[klFlaggeAlleNamenKreiseSignal] = 0;
            }
        }
        else
        {
            ++nMbl;
            // Coupled ships are counted, and those present also count as drawn.
            if (p->bGekoppelt != 0 && p->pKoppelung != nullptr)
            {
                ++nKoppelMbl;
                if (bDa)
                    ++nGezeichnet;
            }
        }
        // A target circle that is not done yet is drawn even when the radar
        // has not found it.
        if (bSichtbar || (IstZielKreis(p) && p->bWerft == 0 && bDa))
            p->Zeichne(bPausiert);
    }
    if (nZielKreise == 0)
        bEreignis[klFlaggeKeinZielKreisAktiv] = bEreignis[klFlaggeAlleZielKreiseSignal] =
            bEreignis[klFlaggeAlleNamenKreiseSignal] = 0;

    for (auto it = lstGrv.begin(); it != lstGrv.end();)
    {
        CXAreaGrv* p = *it++;
        // The offspring counter of the body it came from falls only when both counters are above
        // 0.
        if (p->bZerstoert != 0)
        {
            // An ejected body that goes lets the body it came from eject
            // again: that body's offspring counter falls by one.
            if (p->pEigen != nullptr && p->pEigen->lAuswurfZaehler > 0 && p->lUrheberId != 0)
                if (CXAreaGrv* q = FindeGrvNachId(static_cast<std::uint32_t>(p->lUrheberId));
                    q != nullptr && q->pEigen != nullptr && q->pEigen->lAuswurfZaehler > 0)
                    --q->pEigen->lAuswurfZaehler;
            BehalteSpur(p);
            EntferneGrv(p->Id());
            continue;
        }
        if (p->IstLebendig() && p->IstSelbststaendig())
            MasseStatistik(p, bStatistik, box);
        const int t = p->Typ();
        // Types 0 to 3 are asteroid, planet, gravitator and mega-gravitator, stored in that order
        // at the end of the pass.
        if (t >= 0 && t <= 3)
            ++nTyp[t];
        // Only detected bodies that have appeared are drawn.
        if (p->IstErfasst() && p->bErschienen != 0)
        {
            p->Zeichne(bPausiert);
            // Drawn counts only what the body drew: shown and in the view.
            if (p->bZeigen == 1 && p->bImBild == 1)
            {
                ++nGezeichnet;
                if (t >= 0 && t <= 3)
                    ++nTypGezeichnet[t];
            }
        }
    }

    // Particle thinning when the frame runs late.
    const int L = pArea != nullptr ? pArea->lLetzterLeerlauf : 25;
    const std::int32_t N = lAnzahlKug;
    int lJeden = 0;
    bool bZufall = false;
    if (L >= 2 || !bLaeuft)
        lJeden = 0;
    else if (N <= 1600 && L >= -2)
        lJeden = 13;
    else if (N <= 2400 && L >= -8)
        lJeden = 7;
    else if (N <= 4800 && L >= -12)
        lJeden = 3;
    else
        bZufall = true;
    CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    for (auto it = lstKug.begin(); it != lstKug.end();)
    {
        CXAreaKug* k = *it;
        if (k->bZerstoert != 0)
        {
            // A cannon ball destroyed while shown in the view leaves an
            // ejection spray; one that expired has hidden itself in its own
            // step.
            if (k->Typ() < 10000 && k->IstDa() && pDienste != nullptr)
                pDienste->Ausstoss(k);
            // Cannon balls with a map entry are removed by id after the iterator has moved on.
            // Particles and unmapped balls are unlinked and deleted here.
            if (k->Typ() < 10000 && mapKug.count(k->Id()) != 0)
            {
                ++it;
                EntferneKug(k->Id());
            }
            else
            {
                it = lstKug.erase(it);
                delete k;
            }
            continue;
        }
        ++it;
        ++nKug;
        k->Zeichne(bPausiert);
        // Only particles (type 10000 and up) with a non-negative age are thinned. Under the random
        // rule the lifetime becomes 0 when the next random value exceeds 66. Otherwise a particle
        // whose tick modulo n is 1 loses a quarter of its lifetime, so 10 becomes 8 by integer
        // division.
        if (k->Typ() >= 10000 && k->lKugelAlter >= 0)
        {
            if (bZufall)
            {
                if (pZufall != nullptr && pZufall->Naechster() > 66.0)
                    k->lLebensdauer = 0;
            }
            else if (lJeden > 0 && k->lTakt % static_cast<std::uint32_t>(lJeden) == 1)
                k->lLebensdauer -= k->lLebensdauer / 4;
        }
    }
    for (auto it = lstBoj.begin(); it != lstBoj.end();)
    {
        CXAreaBoj* b = *it++;
        if (b->bZerstoert != 0)
        {
            EntferneBoj(b->Id());
            continue;
        }
        ++nBoj;
        b->Zeichne(bPausiert);
    }
    ZeichneGravFeld();
    // When the emitter reports more than 7, the throttle is raised by 7 directly, without the
    // limit of ErhoeheEffektSperre.
    if (auto* pEmitter = dynamic_cast<CXAnimCo*>(pAnimCo); pEmitter != nullptr && pEmitter->Emittiere() > 7)
        lEffektSperre += klEffektSperreGrenze;

    ZeichneVerblassendeSpuren();
    if (auto* pPeil = dynamic_cast<CXPeilMessung*>(pPeilMessung);
        pPeil != nullptr && pPeil->bPeilAnzeige != 0 && pArea != nullptr && pArea->bMarken != 0)
        pPeil->ZeichneTafeln();

    // Census and statistics.
    lAnzahlMegaGrav = nTyp[3];
    lAnzahlGravitatoren = nTyp[2];
    lAnzahlPlaneten = nTyp[1];
    lAnzahlAsteroiden = nTyp[0];
    lAnzahlGrv = nTyp[0] + nTyp[1] + nTyp[2] + nTyp[3];
    lAnzahlKoppelMbl = nKoppelMbl;
    lAnzahlMbl = nMbl;
    lAnzahlZielKreise = nZielKreise;
    lAnzahlBoj = nBoj;
    lAnzahlKug = nKug;
    // The living total includes target circles, balls and buoys along with bodies and ships.
    lAnzahlLebendig = lAnzahlGrv + nKug + nBoj + nZielKreise + nMbl;
    lAnzahlGezeichnet = nGezeichnet;
    lGezeichnetMegaGrav = nTypGezeichnet[3];
    lGezeichnetGravitatoren = nTypGezeichnet[2];
    lGezeichnetPlaneten = nTypGezeichnet[1];
    lGezeichnetAsteroiden = nTypGezeichnet[0];
    std::fill(std::begin(lZaehlReserve), std::end(lZaehlReserve), 0);
    // Statistics slots 8 to 15 receive the visible box and then the marked box.
    for (int i = 0; i < 8; ++i)
        dStatistik[8 + i] = box[i];
    if (bStatistik)
    {
        // The first statistics frame with no start mass stores the present rest-mass sum as the
        // start mass. Later frames give the ratio: with a start mass of 200 and 150 now, the ratio
        // is 0.75.
        if (!(dStatistik[1] > 0.0))
            dStatistik[1] = dStatistik[2];
        else
            dStatistik[0] = dStatistik[2] / dStatistik[1];
    }
    if (bMessen && pUhrA != nullptr)
        dZeitAufraeumen = pUhrA->Vergangen();
    return true;
}
