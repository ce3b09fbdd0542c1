// The ship's per-frame display: the order of its drawings and the bits of
// logic that run only while it is drawn (tractor payment, turret alignment,
// the end of a docking display, the countdowns), the docking markers and the
// turning-thruster puffs.

#include "ships/CXAreaMbl.h"

#include "ships/CXZustand.h"

#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXMark.h"
#include "navigation/CXSprung.h"
#include "physics/CXKoppelung.h"
#include "physics/CXKoppl.h"
#include "physics/CXNaheObjekte.h"
#include "ships/CXAreaMblAkku.h"
#include "ships/CXAreaMblEigen.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXWaffeKK.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// Drawing level and layer for the ship's markers and thruster flames.
constexpr int klEbeneMbl = 500;
constexpr int klLayerTreibWerk = 2400;
// Event counters of the object store: marked ships of the frame and the
// corner places handed out in it.
constexpr int klZaehlerMarkiertMbl = 0;
constexpr int klZaehlerEcke = 2;
// Event flag 32 of the store (index 31): a drawn ship has no rounds left.
constexpr int klFlaggeKeineMunition = 31;

// Combat turret types 1028 to 1033 inclusive.
bool IstKampfTurm(const int& t) { return t >= 1028 && t <= 1033; }

// Types whose docking display is shown besides the player's ship.
bool ZeigtAndocken(const int& t) { return t == 1014 || t == 1015 || t == 1016 || t == 1020 || t == 1024; }

// Copy of p moved by distance d in direction w.
CXPunkt Polar(const CXPkt& p, const double& w, const double& d)
{
    CXPunkt q(p.dX, p.dY);
    q.BewegePolar(w, d);
    return q;
}

// Drawing service of the body's services, or null when either is missing.
CXZeichnen* ZeichnenVon(const CXMobGeo& k)
{
    CXAreaDienste* pDienste = k.GibDienste();
    return pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
}

// The nearest object of the neighbour list: bodies first, then ships.
CXMobile* NaechstesObjekt(const CXMobile& k)
{
    CXYphorinAreaObj* pObjekte = k.GibObjekte();
    // An id of 0 means there is no neighbouring body.
    const std::int32_t lId = k.pNaheObjekte != nullptr ? k.pNaheObjekte->GibId(CXNaheObjekte::Gravitator) : 0;
    if (pObjekte == nullptr || lId == 0)
        return nullptr;
    return pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(lId));
}
} // namespace

// Returns false for a destroyed ship and draws nothing. Otherwise it returns the result of the
// body's own drawing, which runs after all ship-specific drawings so that its countdowns follow
// them.
bool CXAreaMbl::Zeichne(const std::uint8_t& ucPausiert)
{
    const bool bPausiert = ucPausiert != 0;
    if (bZerstoert != 0)
        return false;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    const double z = pArea != nullptr ? pArea->GibMassstab() : 1.0;

    // Landing legs only while resting on a body.
    if (lGelandetAufId != 0)
        ZeichneLandeBeine();

    // A shipyard guides the nearest ship in; a compound member is docked
    // through its owner.
    if (lTyp == klTypWerft && bWerft != 0 && pNaheObjekte != nullptr && pObjekte != nullptr)
    {
        const std::int32_t lNah = pNaheObjekte->GibId(CXNaheObjekte::Mobil);
        CXAreaMbl* pBesucher = lNah != 0 ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lNah)) : nullptr;
        // A compound member (coupled but owning no coupling) is not docked directly.
        if (pBesucher != nullptr && !(pBesucher->bGekoppelt != 0 && pBesucher->pKoppelung == nullptr))
            DockeAnWerft(pBesucher, bPausiert);
    }

    // Tractor payment of the player's ship: the held body costs its rest
    // mass / 2c a frame from the battery; a battery that cannot pay (or a
    // ship without any power plant) lets go.
    if (IstSpieler() && pArea != nullptr && pArea->bTraktorKosten != 0 && pKoppelung != nullptr &&
        pKoppelung->bTraktor != 0 && pKoppelung->pMitglieder != nullptr && !pKoppelung->pMitglieder->empty())
    {
        const CXKoppl* pLetztes = pKoppelung->pMitglieder->back();
        CXMobile* pKoerper = pLetztes != nullptr ? pLetztes->pMobil : nullptr;
        // A held body that owns its own compound is not charged. Otherwise, for example, mass 1000
        // at c = 500 costs 1 per frame.
        if (pKoerper != nullptr && pKoerper->pKoppelHerr != pKoerper)
        {
            const double dKosten = pKoerper->dMasse / (2.0 * pArea->dC);
            CXAreaMblKraftWerk* pKw = FindeKraftWerk();
            if (pKw != nullptr && pKw->dLadung >= dKosten)
            {
                // While paused, the beam is still drawn but nothing is charged.
                if (!bPausiert)
                    pKw->EntnehmeEnergie(dKosten);
                ZeichneTraktorStrahl(this, pKoerper);
            }
            else
            {
                LoeseKoppelung();
                SpieleKlang("Warnung", true);
                MeldeTicker("Traktor: AkkuEnergie nicht ausreichend .. Traktor gelöst!");
            }
        }
    }

    // A coupled combat turret turns with its compound's owner while it has
    // no target of its own.
    if (bGekoppelt != 0 && pKoppelung == nullptr && lAnzeigeZeit == 0 && lFeuerZielId == 0 && IstKampfTurm(lTyp) &&
        pKoppelHerr != nullptr)
        DreheZu(bPausiert, pKoppelHerr->dWinkel, 1.0, true);

    if (bAngedockt != 0 && (IstSpieler() || ZeigtAndocken(lTyp)))
    {
        // The connection needs a partner. ZeichneDockVerbindung clears the docked state when that
        // partner has vanished.
        if (lAndockPartnerId != 0)
            ZeichneDockVerbindung();
        ZeichneDockAnflug(lAndockPartnerId);
    }

    if (lTyp == klTypPlanetenGenerator)
    {
        std::uint8_t bAnimiert = 1;
        // Without contact, the generator's animation stops when its nearest body is a coupled
        // ship.
        if (bBeruehrung == 0)
        {
            const CXMobile* pNah = NaechstesObjekt(*this);
            const CXAreaMbl* pNahMbl =
                pNah != nullptr && pObjekte != nullptr ? pObjekte->FindeMblNachId(pNah->Id()) : nullptr;
            if (pNahMbl != nullptr && pNahMbl->bGekoppelt != 0)
                bAnimiert = 0;
        }
        ZeichneKoerperEffekte(bAnimiert);
    }

    // Label and status text; a coupled member is labelled through its owner.
    if (pMark != nullptr && !(bGekoppelt != 0 && pKoppelung == nullptr) && pArea != nullptr)
    {
        const double C = Zustand();
        // Labels appear when marks are active or the condition has fallen below 0.99. Otherwise
        // only the player's ship shows its display bar or motion text.
        if (pArea->SindMarkenAktiv() != 0 || C < 0.99)
        {
            std::uint8_t bMarkiert = pMark->bMarkiert, bEMark = pMark->bEMark;
            std::uint8_t a1 = pMark->bAnzeige1, a2 = pMark->bAnzeige2, a3 = pMark->bAnzeige3, a4 = pMark->bAnzeige4,
                         a5 = pMark->bAnzeige5;
            std::uint8_t bGezeigt = bMarkiert, bNah = 0;
            const CXAreaMbl* pSpieler = pObjekte != nullptr ? pObjekte->FindeSpielerMbl() : nullptr;
            const double d = pSpieler != nullptr ? pkOrg.Abstand(pSpieler->pkOrg) : 0.0;
            // A non-player ship between 150 and 300 from the player is shown as near, with the
            // first display forced on.
            if (!IstSpieler() && pSpieler != nullptr && d > 150.0 && d < 300.0)
            {
                a1 = 1;
                bGezeigt = bNah = 1;
                pMark->bHervorgehoben = 0;
            }
            else if (bMarkiert != 0)
                pMark->bHervorgehoben = 0;
            else
            {
                bGezeigt = bNah = bHervorheben;
                pMark->bHervorgehoben = bHervorheben;
            }
            // No status text while lErfasstZeit runs or for rockets.
            if (lErfasstZeit == 0 && lTyp != klTypRakete &&
                (bNah != 0 || a1 != 0 || a2 != 0 || a3 != 0 || a4 != 0 || a5 != 0 || bEMark != 0))
                ZeichneStatusText(bGezeigt, bNah, a1, a2, a3, a5, a4, bEMark);
        }
        else if (IstSpieler())
        {
            if (pArea->bAnzeigeLeiste != 0)
                ZeichneAnzeigen();
            else
                ZeichneBewegungsText(CXString());
        }
    }

    if (pArea != nullptr && pArea->bReduzierteAnzeige == 0)
    {
        if (lFormArt == 0)
        {
            if (pEigen != nullptr)
                pEigen->ZeichneZielKreis();
            // Weapons are drawn only at scales above about 0.1.
            if (pWaffen != nullptr && z > 0.09999)
            {
                int lGeladen = 0, lVorrat = 0;
                for (const CXWaffeKK* w : pWaffen->lWaffen)
                    if (w != nullptr)
                    {
                        lGeladen += GanzTeil(w->dGeladen);
                        lVorrat += GanzTeil(w->dVorrat);
                    }
                // An empty weapon list also sums to zero and raises the flag.
                if (lGeladen == 0 && lVorrat == 0 && pObjekte != nullptr)
                    pObjekte->bEreignis[klFlaggeKeineMunition] = 1;
                for (CXWaffeKK* w : pWaffen->lWaffen)
                    if (w != nullptr)
                        w->Zeichne(pArea, this);
            }
        }
        if (IstSpieler() && pSprung != nullptr)
        {
            pSprung->ZeichneSprungDaten();
            pSprung->ZeichneSprungStatus();
        }
    }

    if (bFlammeAn != 0 && pTreibWerk != nullptr && (IstSpieler() || lFormArt == 0) && pTreibWerk->bLaeuft != 0 &&
        pTreibWerk->dAstmM > 0.0 && pTreibWerk->pDuesen != nullptr)
    {
        const double dWinkelFlamme = dWinkel + dSchubWinkel;
        const double dSkala = dBildMassstab * z;
        for (const CXPunkt* pDuese : *pTreibWerk->pDuesen)
        {
            if (pDuese == nullptr)
                continue;
            CXPunkt P(*pDuese);
            // Nozzle offsets turn with the ship around its origin.
            P.DreheRelativ(dWinkel, pkOrg);
            pTreibWerk->ZeichneFlamme(klEbeneMbl, klLayerTreibWerk, 127, bPausiert, P, dWinkelFlamme, dSkala, true);
            // Sparks and leak are drawn per nozzle, and only while unpaused.
            if (!bPausiert)
            {
                pTreibWerk->ZeichneFunken();
                pTreibWerk->ZeichneLeck();
            }
            // The start gauge belongs to the nozzle loop: n nozzles count
            // the countdown down n times a frame.
            if (IstSpieler() && pTreibWerk->dLeistung < 1.0 && pTreibWerk->lFlammenZaehler != 0)
            {
                --pTreibWerk->lFlammenZaehler;
                pTreibWerk->ZeichneStartAnzeige(127, dWinkelFlamme, dSkala);
            }
        }
    }

    // The body's drawing counts down the hold (lAnzeigeZeit), pause
    // (lZielZustand) and launch-hold (lStartZeit) countdowns.
    const bool ok = CXMobile::Zeichne(ucPausiert);
    // The level result panel and, after the level's end, its message.
    if (IstSpieler())
        if (CXAreaDienste* pDienste = GibDienste())
            pDienste->ZeichneLevelErgebnis(this);
    return ok;
}

// Places the info text sInfo1 beside A, on the side away from B. Both dx and dy positive puts it
// a+10 along x and 56 along y, anchored LO. A zero dx or dy falls to the last case.
void CXAreaMbl::ZeichneInfoMarke(const CXPunkt& A, const CXPunkt& B, const double& a)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // Only while the world stands still (no single steps pending).
    if (pZ == nullptr || !pDienste->IstPausiert())
        return;
    const double dx = A.dX - B.dX, dy = A.dY - B.dY;
    CXPunkt P(A.dX, A.dY);
    const char* sAusrichtung = "LU";
    if (dx > 0.0 && dy > 0.0)
        P = CXPunkt(A.dX + (a + 10.0), A.dY + 56.0), sAusrichtung = "LO";
    else if (dx < 0.0 && dy > 0.0)
        P = CXPunkt(A.dX - (a + 10.0), A.dY + 56.0), sAusrichtung = "RO";
    else if (dx < 0.0 && dy < 0.0)
        P = CXPunkt(A.dX - (a + 25.0), A.dY - 70.0), sAusrichtung = "RU";
    else
        P = CXPunkt(A.dX + (a + 25.0), A.dY - 70.0);
    pZ->FuegeTextHinzuMitModus(true, 900, 0, static_cast<int>(lId), sInfo1, CXString(sAusrichtung), P, 13, 169, 3);
}

void CXAreaMbl::ZeichneEckDiagramme()
{
    CXYphorinAreaObj* pObjekte = GibObjekte();
    if (pObjekte == nullptr || pArea == nullptr)
        return;
    // Slot counter shared through the store. Each call takes the next of four corners, and a
    // counter outside 0 to 3 draws nothing.
    std::int32_t& lEcke = pObjekte->lEreignisZaehler[klZaehlerEcke];
    // Corner diagrams are drawn only when at least one ship is marked this frame.
    if (pObjekte->lEreignisZaehler[klZaehlerMarkiertMbl] < 1 || lEcke < 0 || lEcke >= 4)
        return;
    const int k = lEcke++;
    CXAreaDienste* pDienste = GibDienste();
    // Margin of 7 in level play, otherwise 77. For example, W = 1920 with margin 77 gives rechts =
    // 1920−77−309 = 1534.
    const double m = pDienste != nullptr && pDienste->IstLevelSpiel() ? 7.0 : 77.0;
    const double W = pArea->pkBildGroesse.dX, H = pArea->pkBildGroesse.dY;
    // Each diagram pair is 305 + 4 pixels wide and 262 + 4 high.
    const double rechts = W - m - 305.0 - 4.0, unten = H - m - 262.0 - 4.0;
    // Corners in slot order: (m, m), (rechts, m), (rechts, unten), (m, unten).
    const double x[4] = {m, rechts, rechts, m};
    const double y[4] = {m, m, unten, unten};
    // Writes the store's shared reference point. lArt carries the corner index, and the status
    // lines draw relative to it.
    CXPunkt& P = pObjekte->pkBezug;
    P = CXPunkt(x[k], y[k]);
    P.lArt = k;
    if (pKraftWerk != nullptr)
        pKraftWerk->StatusZeile(P, 38, 98.0, CXString("^F"));
    // The engine diagram sits 98+33+4 = 135 below the power plant's.
    P.AddiereXY(0.0, 98.0 + 33.0 + 4.0);
    if (pTreibWerk != nullptr)
        pTreibWerk->StatusZeile(P, 38, 81.0, CXString("^F"));
}

void CXAreaMbl::ZeichneDockVerbindung()
{
    CXYphorinAreaObj* pObjekte = GibObjekte();
    const CXAreaMbl* pPartner =
        pObjekte != nullptr ? pObjekte->FindeMblNachId(static_cast<std::uint32_t>(lAndockPartnerId)) : nullptr;
    // A vanished partner ends the docked state.
    if (pPartner == nullptr)
    {
        lAndockPartnerId = 0;
        bAngedockt = 0;
        return;
    }
    CXZeichnen* pZ = ZeichnenVon(*this);
    if (pZ == nullptr || pArea == nullptr)
        return;
    // Screen radius of the ship.
    const double R = dRadiusKontrahiert * dBildMassstab * pArea->GibMassstab();
    const CXPunkt P = pkBild, Q = pPartner->pkBild;
    const double a = P.RichtungZu(Q);
    // P1 lies on the 1.35R ring toward the partner. The two lines run parallel from it to Q, 0.05R
    // to either side.
    const CXPunkt P1 = Polar(P, a, 1.35 * R);
    const int prio = static_cast<int>(lId);
    pZ->FuegeKreisHinzu(klEbeneMbl, klLayerTreibWerk, prio, P, GanzTeil(1.35 * R), 242, 3, 127);
    pZ->FuegeKreisHinzu(klEbeneMbl, klLayerTreibWerk, prio, P, GanzTeil(0.05 * R + 1.35 * R + 1.0), 242, 3, 127);
    for (const double& seite : {a + gdPi / 2.0, a + 3.0 * gdPi / 2.0})
        pZ->FuegeLinieHinzu(klEbeneMbl, klLayerTreibWerk, prio, Polar(P1, seite, 0.05 * R), Polar(Q, seite, 0.05 * R),
                            242, 2, 127);
    pZ->FuegeKreisHinzu(klEbeneMbl, klLayerTreibWerk, prio, P1, GanzTeil(0.2 * R), 242, 2, 127);
    pZ->FuegeKreisHinzu(klEbeneMbl, klLayerTreibWerk, prio, Q, GanzTeil(0.2 * R), 242, 2, 127);
    ZeichneInfoMarke(P, Q, R);
}

void CXAreaMbl::ZeichneDockAnflug(const std::int32_t& lPartner)
{
    // Without a nearest body, the docked state and partner are cleared.
    const CXMobile* pObjekt = NaechstesObjekt(*this);
    if (pObjekt == nullptr)
    {
        lAndockPartnerId = 0;
        bAngedockt = 0;
        return;
    }
    CXZeichnen* pZ = ZeichnenVon(*this);
    if (pZ == nullptr || pArea == nullptr)
        return;
    const bool bOhnePartner = lPartner == 0;
    const double S = dBildMassstab * pArea->GibMassstab();
    const double D = pkOrg.Abstand(pObjekt->pkOrg);
    const double r = pObjekt->dRadiusKontrahiert;
    // Rings at 7.5e+f, 15e+f and 37.5e+f, scaled by S, with e at least 15. For example, r = 10 and
    // f = 20 give 132.5, 245 and 582.5 before scaling.
    const double e = std::max(r, 15.0);
    const double f = dAnzeigeAusdehnung;
    const double dLuecke = D - r - f;
    const int prio = static_cast<int>(lId);
    if (bOhnePartner)
        pZ->FuegeKreisHinzu(klEbeneMbl, klLayerTreibWerk, prio, pkBild, GanzTeil((7.5 * e + f) * S), 185, 3, 2);
    pZ->FuegeKreisHinzu(klEbeneMbl, klLayerTreibWerk, prio, pkBild, GanzTeil((15.0 * e + f) * S),
                        bOhnePartner ? 169 : 185, 3, 4);
    pZ->FuegeKreisHinzu(klEbeneMbl, klLayerTreibWerk, prio, pkBild, GanzTeil((37.5 * e + f) * S), 53, 3, 8);
    if (bAngedockt == 0)
    {
        pZ->FuegeLinieHinzu(klEbeneMbl, klLayerTreibWerk, prio, pkBild, pObjekt->pkBild, 253, 3, 1);
        CXString sText;
        // Remaining gap beyond the innermost ring and 2.5r. For example, D = 500, r = 10, e = 15
        // and f = 20 give 470−132.5−25 = 312.5, shown through GanzTeil.
        sText.Format(" < %d > ", GanzTeil(dLuecke - (7.5 * e + f) - 2.5 * r));
        // The gap text sits halfway along the screen line toward the body.
        const CXPunkt T = Polar(pkBild, pkBild.RichtungZu(pObjekt->pkBild), 0.5 * S * dLuecke);
        pZ->FuegeTextHinzuMitModus(true, klEbeneMbl, klLayerTreibWerk, prio, sText, CXString("MM"), T, 9,
                                   bOhnePartner ? 185 : 169, 53);
    }
    if (bOhnePartner)
        ZeichneInfoMarke(pkBild, pObjekt->pkBild, f * S);
}

int CXAreaMbl::ErzeugeDrehAbgas(const bool& bRichtung, const double& s)
{
    CXZufall* pZufall = Zufall();
    CXYphorinAreaObj* pObjekte = GibObjekte();
    if (pZufall == nullptr || pObjekte == nullptr || pArea == nullptr || !(s > 0.0))
        return 0;
    const bool bMitglied = bGekoppelt != 0 && pKoppelung == nullptr;
    // Emission interval drawn from 5/s and 25/s; a compound member waits half as long again. For
    // example, n = 10 becomes 15.
    int n = GanzTeil(pZufall->Wert(5.0 / s, 25.0 / s));
    if (bMitglied)
        n += n / 2;
    // A puff pair is emitted only on ticks that are multiples of n. In that case n is returned;
    // otherwise 0.
    if (n <= 0 || lTakt % static_cast<std::uint32_t>(n) != 0)
        return 0;
    CXPunkt P1(pkOrg), P2(pkOrg);
    // Puffs start beside the first and last nozzles, offset sideways by each nozzle's radius.
    // Without nozzles, they start 1.35 radii either side of the origin.
    if (pTreibWerk != nullptr && pTreibWerk->pDuesen != nullptr && !pTreibWerk->pDuesen->empty() &&
        pTreibWerk->pDuesen->front() != nullptr && pTreibWerk->pDuesen->back() != nullptr)
    {
        const CXPunkt& erste = *pTreibWerk->pDuesen->front();
        const CXPunkt& letzte = *pTreibWerk->pDuesen->back();
        P1 = CXPunkt(erste.dX, erste.dY);
        P1.DreheRelativ(dWinkel, pkOrg);
        P1.BewegePolar(dWinkel - gdPi / 2.0, erste.dRadius);
        P2 = CXPunkt(letzte.dX, letzte.dY);
        P2.DreheRelativ(dWinkel, pkOrg);
        P2.BewegePolar(dWinkel + gdPi / 2.0, letzte.dRadius);
    }
    else
    {
        P1.BewegePolar(dWinkel - gdPi / 2.0, 1.35 * dRadiusKontrahiert);
        P2.BewegePolar(dWinkel + gdPi / 2.0, 1.35 * dRadiusKontrahiert);
    }
    // Puff speed is 0.025c with a 50-based lifetime. Members use half of both.
    double v = 0.05 * pArea->dC * 0.5;
    int k = 50;
    if (bMitglied)
        v *= 0.5, k = 25;
    const int lLeben = pZufall->GanzZahl(k / 2, k / 2);
    // Base direction opposite the heading, flipped when bRichtung is set. The two puffs leave in
    // opposite directions.
    double d = NormiereWinkel(dWinkel + gdPi);
    if (bRichtung)
        d -= gdPi;
    // Puffs are credited to the compound owner when there is one.
    const std::uint32_t ulEmitter = pKoppelHerr != nullptr ? pKoppelHerr->Id() : Id();
    pObjekte->ErzeugeKug(P1, d, v, 1.0, lLeben, 0, ulEmitter, dRichtung, dGeschwindigkeit, 0.0, 0.0);
    pObjekte->ErzeugeKug(P2, d + gdPi, v, 1.0, lLeben, 0, ulEmitter, dRichtung, dGeschwindigkeit, 0.0, 0.0);
    return n;
}

// Returns 0 without a condition. Otherwise it passes the ship's placement and its scale multiplied
// by the area's.
int CXAreaMbl::ZeichneSchadenVon(const CXZustand* pZustand, const bool& bNurPixel, const int& lSchema) const
{
    if (pZustand == nullptr)
        return 0;
    const double z = pArea != nullptr ? pArea->GibMassstab() : 1.0;
    return pZustand->ZeichneSchaden(this, pArea, lEbene, pkBild, dWinkel, dBildMassstab * z, bNurPixel, lSchema);
}
