/*
 * Models a ball-throwing gun in a ship's weapon bay. It draws the gun's outline and the places of
 * the loaded balls, and each call runs one step of loading, cocking, firing or recovering. Zyklus
 * drives the steps, paying each through Bezahle from the gun's energy buffer or the ship's power
 * plant, and calls Feuere when cocking ends. Feuere creates the ball through the object store,
 * lowers the bay mass, pushes the ship or its compound owner back and counts down the salvo.
 * Sounds come from the per-type table and are skipped when the ship has no sound manager.
 */
#include "ships/CXWaffeKK.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaKug.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "ships/CXAreaMblWaffen.h"
#include "ships/CXZustand.h"
#include "sound/CXKrachVrw.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

namespace
{

// Volume and pitch of one sound.
struct Laut
{
    double dLaut;
    double dHoehe;
};

// Sounds of a weapon type: ready, cocking, one more ball loaded, firing.
struct TypKlaenge
{
    Laut bereit;
    Laut spannen;
    Laut laden;
    const char* sFeuer;
    Laut feuer;
};

// Types 1/10, 2/20 and 3/30 share one fire sound name per family; the tens count as militaer in
// BaueGeometrie. Any other type gets zero volume and an empty name.
TypKlaenge KlaengeFuer(const int lTyp)
{
    switch (lTyp)
    {
    case 1: return {{30, 0.3}, {50, 0.4}, {50, 0.4}, "WaffeFeuern1", {60, 0.6}};
    case 10: return {{40, 0.4}, {60, 0.5}, {70, 0.5}, "WaffeFeuern1", {40, 0.4}};
    case 2: return {{50, 0.5}, {70, 0.6}, {70, 0.5}, "WaffeFeuern2", {70, 0.7}};
    case 20: return {{60, 0.6}, {80, 0.7}, {85, 0.7}, "WaffeFeuern2", {50, 0.5}};
    case 3: return {{70, 0.7}, {90, 0.8}, {85, 0.7}, "WaffeFeuern3", {80, 0.8}};
    case 30: return {{80, 0.8}, {100, 0.9}, {100, 0.9}, "WaffeFeuern3", {60, 0.6}};
    default: return {{0, 0}, {0, 0}, {0, 0}, "", {0, 0}};
    }
}

// Adds copies of the segment's two points at the front, first point first.
void Segment(CXPkListe& l, const CXPunkt& a, const CXPunkt& b)
{
    l.Liste()->push_front(new CXPunkt(a));
    l.Liste()->push_front(new CXPunkt(b));
}

} // namespace

CXWaffeKK::CXWaffeKK() { SetzeVorgaben(); }

// The gun owns the outline, the ball places and the condition object; BaueGeometrie deletes and
// replaces all three.
CXWaffeKK::~CXWaffeKK()
{
    delete pUmriss;
    delete pKugelOrte;
    delete pZustand;
}

void CXWaffeKK::SetzeVorgaben()
{
    sKlassenName = "CXWaffeKK";
    pkOrt = CXPunkt(0.0, 0.0);
    sAusfuehrung = CXString();
    sWaffenName = CXString();
    dLaenge = dKaliber = dWaffenMasse = dFeldMass = dReichweite = dMuendungsV = dStreuV = 0.0;
    dMagazin = dGeladen = dLadeRate = dVorratMax = dVorrat = 0.0;
    dKugelRadius = dKugelDichte = dKugelMasse = 0.0;
    // Efficiency 1 with loss 0 matches BerechneVerlust, since 1 - 1^0.25 = 0.
    dWirkungsgrad = 1.0;
    dVerlust = 0.0;
    dLadeEnergie = dSpannEnergie = dSchussEnergie = dTreibEnergie = dEnergiePuffer = 0.0;
    dRichtung = dTrefferFaktor = dZustand = 0.0;
    dSpannZeit = dSpannRate = dErholZeit = dErholRate = 0.0;
    dLoesung = -1.0;
    lTyp = lWaffenNummer = lIndex = lFrei = lSalve = lZielId = 0;
    lSalvenLaenge = 1;
    bBereit = bGeladen = bFeuern = bUnbegrenzt = bExplosion = bFrei = bZielHilfeVoll = bLoesungsLinie = 0;
}

int CXWaffeKK::Familie() const
{
    // Any other type gives 0, which draws with the family-1 layout and fires ball kind 101.
    switch (lTyp)
    {
    case 1:
    case 10: return 1;
    case 2:
    case 20: return 2;
    case 3:
    case 30: return 3;
    default: return 0;
    }
}

// Loss share of each plant draw: efficiency 0.8 gives 1 - 0.946 ≈ 0.054, so about 5.4 % of drawn
// energy becomes heat in Bezahle.
double CXWaffeKK::BerechneVerlust() const { return 1.0 - std::pow(dWirkungsgrad, 0.25); }

void CXWaffeKK::BaueGeometrie()
{
    // All three owned objects are rebuilt, so calling this again after a change of length, calibre
    // or magazine starts from a fresh condition object too.
    delete pUmriss;
    delete pKugelOrte;
    delete pZustand;
    pUmriss = new CXPkListe(7);
    pKugelOrte = new CXPkListe(8);
    pZustand = new CXZustand();

    // Length is split into 12 units and half the calibre is the barrel's half height. Length 12
    // and calibre 2 give u = 1 and h = 1, with the breech at x = -6 and the muzzle at 6.
    const double u = dLaenge / 12.0;
    const double h = dKaliber / 2.0;
    const int fam = Familie();
    // Breech and muzzle x, the four cross bars and the mount's x values.
    double xA = -6.0 * u, xO = 6.0 * u;
    double xB[4] = {-3.0 * u, -u, u, 3.0 * u};
    double xD1 = -4.0 * u, xD2 = -2.0 * u, xD3 = 0.0;
    // Family 2 moves the barrel half a unit forward. Family 3 moves the barrel, the bars and the
    // mount one unit forward.
    if (fam == 2)
        xA = -5.5 * u, xO = 6.5 * u;
    else if (fam == 3)
    {
        xA = -5.0 * u, xO = 7.0 * u;
        xB[0] = -2.0 * u, xB[1] = 0.0, xB[2] = 2.0 * u, xB[3] = 4.0 * u;
        xD1 = -3.0 * u, xD2 = -u, xD3 = u;
    }
    // S is the breech centre, where the ball row starts. D1–D3 above and D4–D6 below the barrel
    // form the mount, widening from 2 to 2.4 half calibres toward the breech.
    const CXPunkt A(xA, h), O(xO, h), M(xO, -h), E(xA, -h), S(xA, 0.0);
    const CXPunkt D1(xD1, 2.4 * h), D2(xD2, 2.2 * h), D3(xD3, 2.0 * h);
    const CXPunkt D4(xD3, -2.0 * h), D5(xD2, -2.2 * h), D6(xD1, -2.4 * h);
    const bool militaer = lTyp >= 10;
    CXPkListe& l = *pUmriss;
    // The outline is a list of point pairs: the barrel box, the breech edge again in reverse, then
    // the four cross bars.
    Segment(l, A, O);
    Segment(l, O, M);
    Segment(l, M, E);
    Segment(l, E, A);
    Segment(l, A, E);
    for (double x : xB)
        Segment(l, CXPunkt(x, h), CXPunkt(x, -h));
    // Types from 10 up add struts joining the mount to the breech and to the third bar. Lower
    // types keep only the mount's two spans and three uprights.
    if (militaer)
        Segment(l, A, D1);
    Segment(l, D1, D3);
    if (militaer)
    {
        Segment(l, D3, CXPunkt(xB[2], h));
        Segment(l, CXPunkt(xB[2], -h), D4);
    }
    Segment(l, D4, D6);
    if (militaer)
        Segment(l, D6, E);
    Segment(l, D1, D6);
    Segment(l, D2, D5);
    Segment(l, D3, D4);
    // Both lists are built around the gun's own origin and moved to pkOrt only at the end.
    l.Verschiebe(pkOrt.dX, pkOrt.dY);

    // Ball k sits at S.x + calibre/2 + k × calibre, so the balls touch in a row from the breech.
    // Calibre 2 with the breech at -6 gives centres -5, -3, -1 and so on; a negative magazine
    // gives no balls.
    const int n = std::max(0, GanzTeil(dMagazin));
    for (int k = 0; k < n; ++k)
        pKugelOrte->Liste()->push_back(new CXPunkt(S.dX + dKaliber / 2.0 + k * dKaliber, 0.0));
    pKugelOrte->Verschiebe(pkOrt.dX, pkOrt.dY);
}

// ---------------------------------------------------------------- cycle

void CXWaffeKK::Klang(CXAreaMbl* pSchiff, const char* sName, const double& dLaut, const double& dHoehe) const
{
    // Without a ship, its services or a sound manager, the sound is skipped.
    CXAreaDienste* pDienste = pSchiff != nullptr ? pSchiff->GibDienste() : nullptr;
    CXKrachVrw* pKrach = pDienste != nullptr ? pDienste->GibKrach() : nullptr;
    if (pKrach == nullptr)
        return;
    pKrach->SetzeLautstaerkeUndTonhoehe(sName, dLaut, dHoehe);
    pKrach->Spiele(sName, true);
}

void CXWaffeKK::KlangFeuer(CXAreaMbl* pSchiff) const
{
    const TypKlaenge k = KlaengeFuer(lTyp);
    Klang(pSchiff, k.sFeuer, k.feuer.dLaut, k.feuer.dHoehe);
}

bool CXWaffeKK::Bezahle(CXAreaMblWaffen* pBucht, CXAreaMbl* pSchiff, const double& E)
{
    // Returns true only when the whole E was obtained. A buffer that covers E pays it alone.
    double t = E;
    if (E > dEnergiePuffer)
    {
        CXAreaMblKraftWerk* pKw = pSchiff->FindeKraftWerk();
        // EntnehmeUeberRest gives the amount t it could supply; with no plant, t is 0 and the
        // payment fails.
        t = pKw != nullptr ? pKw->EntnehmeUeberRest(E, 5.0) : 0.0;
        if (t > 0.0 && dVerlust > 0.0)
            if (CXAreaMblKraftWerk* pKw2 = pSchiff->FindeKraftWerk())
            {
                // The loss share of the draw goes back to the plant as energy and raises its
                // temperature by h / C. With t = 100, loss 0.054, heat capacity 2 and bay mass 50,
                // h is 5.4 and the rise is 0.054.
                const double h = dVerlust * t;
                pKw2->LiefereEnergie(h, false);
                const double C = pBucht != nullptr ? pBucht->dWaermeKapazitaet * pBucht->dBuchtMasse : 0.0;
                // A bay without heat capacity takes no heat.
                if (C > 0.0)
                    pKw2->dTemperatur += h / C;
            }
    }
    else
        dEnergiePuffer -= E;
    if (t < E)
    {
        // A short draw reports the full demand as load, keeps what was drawn in the buffer and
        // clears ready.
        pSchiff->MeldeWaffenLast(E);
        dEnergiePuffer += t;
        bBereit = 0;
        return false;
    }
    return true;
}

void CXWaffeKK::Zyklus(CXAreaMblWaffen* pBucht, CXAreaMbl* pSchiff)
{
    // Each call runs at most one phase, checked in the order recovery, cocking, loaded and
    // waiting, then loading, and each phase is paid before it advances.
    if (pSchiff == nullptr)
        return;
    // A pending explosion goes off first, even when the gun is empty or unpowered.
    if (bExplosion != 0)
    {
        Explodiere(pSchiff);
        bExplosion = 0;
    }
    bBereit = 0;
    CXAreaMblKraftWerk* pKw = pSchiff->FindeKraftWerk();
    // With no ammunition anywhere or no plant, the gun counts as unloaded and any fire request or
    // salvo is dropped.
    if (dVorrat + dGeladen <= 0.0 || pKw == nullptr)
    {
        bGeladen = bFeuern = 0;
        lSalve = 0;
        return;
    }
    const double A = dLadeEnergie + dSpannEnergie + dSchussEnergie + dTreibEnergie;
    // Ready needs the plant charge, less 5 % of capacity, to exceed 1.25 times one full cycle's
    // energy. Capacity 1000 and A = 100 need a charge above 175.
    if (pKw->dLadung - 0.05 * pKw->dAkkuKapazitaet > 1.25 * A)
        bBereit = 1;
    else
    {
        bFeuern = 0;
        lSalve = 0;
        return;
    }
    // When IstHalbVoll is false the plant is told of a 2.5-fold load, yet the cycle goes on.
    if (!pKw->IstHalbVoll())
        pSchiff->MeldeWaffenLast(2.5 * A);

    const double r = dKugelRadius;
    const TypKlaenge klaenge = KlaengeFuer(lTyp);
    // Recovery shrinks by 2 × rate × ball radius per paid call. Radius 0.5 and rate 1 start it at
    // max(1, 1.25) = 1.25, which ends on the second call.
    if (dErholZeit > 0.0)
    {
        if (!Bezahle(pBucht, pSchiff, dLadeEnergie))
            return;
        dErholZeit -= 2.0 * dErholRate * r;
        if (!(dErholZeit > 0.0))
        {
            dErholZeit = 0.0;
            lSalve = 0;
            Klang(pSchiff, "WaffeBereit", klaenge.bereit.dLaut, klaenge.bereit.dHoehe);
        }
    }
    else if (dSpannZeit > 0.0)
    {
        // Cocking shrinks the same way from max(1, 5 r). At its end the drive and fire energy must
        // be paid at once, or the fire request and the salvo are dropped.
        if (!Bezahle(pBucht, pSchiff, dSpannEnergie))
            return;
        dSpannZeit -= 2.0 * dSpannRate * r;
        if (!(dSpannZeit > 0.0))
        {
            dSpannZeit = 0.0;
            if (!Bezahle(pBucht, pSchiff, dTreibEnergie + dSchussEnergie))
            {
                bFeuern = 0;
                lSalve = 0;
                return;
            }
            Feuere(pBucht, pSchiff);
        }
    }
    else if (bGeladen == 1 && dGeladen > 0.999)
    {
        if (bFeuern == 1)
        {
            Klang(pSchiff, "WaffeSpannen", klaenge.spannen.dLaut, klaenge.spannen.dHoehe);
            dSpannZeit = std::max(1.0, 5.0 * r);
        }
    }
    else
    {
        // Loading clears both flags on every call, so a fire request made while loading is
        // dropped. At least one ball's worth of supply is needed to load.
        bGeladen = bFeuern = 0;
        if (!Bezahle(pBucht, pSchiff, dLadeEnergie))
        {
            lSalve = 0;
            return;
        }
        if (dVorrat > 0.999985)
        {
            // Each call adds the rate; crossing the magazine size clamps to it and takes a whole
            // magazine from the supply unless unlimited. Magazine 5, rate 0.5, loaded 4.8 and
            // supply 20 give g = 5.3, so 5 are loaded and 15 left.
            const double g = dGeladen + dLadeRate;
            if (dVorrat > g)
            {
                dGeladen = g;
                if (g > dMagazin)
                {
                    dGeladen = dMagazin;
                    if (bUnbegrenzt == 0)
                        dVorrat -= dMagazin;
                    bGeladen = 1;
                }
            }
            else
            {
                // Otherwise the loaded amount becomes the whole balls left in supply and the
                // supply is emptied; supply 2.7 loads 2.
                dGeladen = std::floor(dVorrat);
                dVorrat = 0.0;
                if (dGeladen > 0.999985)
                    bGeladen = 1;
            }
            // A full load plays a fixed loud, low sound. Otherwise a sound plays only when g is
            // whole to three places, such as 3.0 but not 2.5.
            if (bGeladen == 1)
                Klang(pSchiff, "WaffeLaden", 100.0, 0.2);
            else if (Runde(g * 1000.0) % 1000 == 0)
                Klang(pSchiff, "WaffeLaden", klaenge.laden.dLaut, klaenge.laden.dHoehe);
        }
    }
}

void CXWaffeKK::Feuere(CXAreaMblWaffen* pBucht, CXAreaMbl* pSchiff)
{
    // Reached from Zyklus once the shot is paid; it always uses up one loaded ball.
    KlangFeuer(pSchiff);
    // Every shot in a numbered level costs the player two points.
    CXAreaMbl::AddiereBonusPunkte(pSchiff, -2);
    // Recovery time scales with ball radius but is at least 1.
    dErholZeit = std::max(1.0, 2.5 * dKugelRadius);

    // The ball starts half a length plus 1.5 radii ahead of pkOrt along the gun axis, rotated by
    // the gun direction about the ship's location.
    CXPunkt P(pkOrt);
    P.SetzeXY(P.dX + dLaenge / 2.0 + 1.5 * dKugelRadius, P.dY);
    P.DreheRelativ(dRichtung, pSchiff->Ort());
    CXZufall* pZufall = pSchiff->Zufall();
    // Spread grows as efficiency drops and is 0 at efficiency 0; without a random source the speed
    // is exactly the muzzle speed.
    const double spanne = dWirkungsgrad != 0.0 ? dStreuV / dWirkungsgrad : 0.0;
    const double w = pZufall != nullptr ? pZufall->Wert(dMuendungsV, spanne) : dMuendungsV;
    // Lifetime is reach × efficiency / speed: reach 1000, efficiency 0.8 and speed 20 give 40. A
    // speed of 0 or below gives 0.
    const int lLeben = w > 0.0 ? GanzTeil(dReichweite * dWirkungsgrad / w) : 0;
    const int fam = Familie();
    const int lKugelTyp = fam == 2 ? 102 : fam == 3 ? 103 : 101;
    // A coupled ship with an owner credits the owner as the ball's originator, else itself.
    const CXMobile* pUrheber =
        pSchiff->bGekoppelt != 0 && pSchiff->pKoppelHerr != nullptr ? pSchiff->pKoppelHerr : pSchiff;
    if (CXYphorinAreaObj* pObjekte = pSchiff->GibObjekte())
    {
        // The ball also takes the ship's heading and speed. A failed creation still uses up the
        // loaded ball and the mass below.
        CXAreaKug* k = pObjekte->ErzeugeKug(P, dRichtung, w, dTrefferFaktor, lLeben, lKugelTyp, pUrheber->Id(),
                                            pSchiff->Richtung(), pSchiff->Geschwindigkeit(), 0.0, 0.0);
        if (k != nullptr)
        {
            k->SetzeRadius(dKugelRadius);
            k->SetzeDichte(dKugelDichte);
        }
    }
    dGeladen -= 1.0;
    // With unlimited ammunition the ball leaves the bay's mass as it is.
    if (pBucht != nullptr && (pSchiff->pArea == nullptr || pSchiff->pArea->bMunitionUnbegrenzt == 0))
        pBucht->dBuchtMasse -= dKugelMasse;

    // Recoil: a coupled ship pushes its compound owner; one without an
    // owner gets none.
    CXMobile* pEmpfaenger = pSchiff;
    // The push is ball mass × nominal muzzle speed / receiver mass, pointing opposite the ship's
    // angle. Mass 0.5, speed 40 and receiver mass 200 give 0.1.
    double M = pSchiff->WirksameMasse();
    if (pSchiff->bGekoppelt != 0)
    {
        pEmpfaenger = pSchiff->pKoppelHerr;
        M = pEmpfaenger != nullptr ? pEmpfaenger->GesamtRuheMasse() : 0.0;
    }
    if (pEmpfaenger != nullptr && M > 0.0)
    {
        // The receiver's impulse part is created on first use.
        if (pEmpfaenger->pGravImp == nullptr)
            pEmpfaenger->ErzeugeGravImp();
        if (pEmpfaenger->pGravImp != nullptr)
            pEmpfaenger->pGravImp->GibImpulsPolar(dKugelMasse * dMuendungsV / M,
                                                  NormiereWinkel(pSchiff->Winkel() + gdPi));
    }

    // A salvo counts down its remaining shots and keeps bFeuern set, so the next loaded cycle
    // cocks again; the last shot clears both.
    if (lSalve > 1)
        --lSalve;
    else
    {
        lSalve = 0;
        bFeuern = 0;
    }
    pSchiff->MeldeWaffenLast(dTreibEnergie + dSchussEnergie);
}

void CXWaffeKK::Beschaedige(CXAreaMbl* pSchiff, const double& dWert)
{
    if (pZustand == nullptr || pSchiff == nullptr)
        return;
    // Damage is centred 2 × 0.3 × length × contraction ahead of the first ball place, or ahead of
    // the origin when there are no balls. A negative dWert applies the stored condition value.
    const double s = 0.3 * dLaenge * pSchiff->dKontraktion;
    CXPunkt zentrum(0.0, 0.0);
    if (pKugelOrte != nullptr && pKugelOrte->pListe != nullptr && !pKugelOrte->pListe->empty() &&
        pKugelOrte->pListe->front() != nullptr)
        zentrum = *pKugelOrte->pListe->front();
    zentrum.SetzeXY(zentrum.dX + 2.0 * s, zentrum.dY);
    pZustand->Beschaedige(pSchiff->Zufall(), dWert < 0.0 ? dZustand : dWert, s, false, &zentrum, nullptr);
}

void CXWaffeKK::Explodiere(CXAreaMbl* pSchiff) const
{
    if (pSchiff == nullptr || pSchiff->pArea == nullptr || pSchiff->pArea->pXploCo == nullptr)
        return;
    // Three blasts of growing radius at 0.85 × length × contraction ahead along the gun direction.
    // Length 10 with contraction 1 gives radii 4.25, 5.31 and 6.375.
    const double a = 0.85 * dLaenge * pSchiff->dKontraktion;
    CXPunkt P(pkOrt);
    P.SetzeXY(P.dX + a, P.dY);
    P.DreheRelativ(dRichtung, pSchiff->Ort());
    const double b = a / 2.0;
    for (double radius : {b, 1.25 * b, 1.5 * b})
        pSchiff->pArea->pXploCo->ExplosionXb(pSchiff, P, radius, -1, -1, 0, 1000.0, 1000.0, pSchiff->Winkel(),
                                             pSchiff->Geschwindigkeit(), 0.0, 0.0, 0, 0);
}

// ---------------------------------------------------------------- record

void CXWaffeKK::Schreibe(CXBinOStream& ar)
{
    // This field order must match Lies exactly; dVerlust is not stored.
    pkOrt.Schreibe(ar);
    sAusfuehrung.Schreibe(ar);
    sWaffenName.Schreibe(ar);
    for (double d : {dLaenge, dKaliber, dWaffenMasse, dFeldMass, dReichweite, dMuendungsV, dStreuV, dMagazin, dGeladen,
                     dLadeRate, dVorratMax, dVorrat, dKugelRadius, dKugelDichte, dKugelMasse, dWirkungsgrad})
        ar.PutDouble(d);
    for (double d : {dLadeEnergie, dSpannEnergie, dSchussEnergie, dTreibEnergie, dEnergiePuffer, dRichtung,
                     dTrefferFaktor, dZustand, dSpannZeit, dSpannRate, dErholZeit, dErholRate, dLoesung})
        ar.PutDouble(d);
    ar.PutInt(lZielId);
    for (std::int32_t l : {lTyp, lWaffenNummer, lIndex, lFrei, lSalve, lSalvenLaenge})
        ar.PutInt(l);
    for (std::uint8_t b : {bBereit, bGeladen, bFeuern, bUnbegrenzt, bExplosion, bFrei, bZielHilfeVoll, bLoesungsLinie})
        ar.PutByte(b);
    SchreibeObjekt(ar, pUmriss);
    SchreibeObjekt(ar, pKugelOrte);
    SchreibeObjekt(ar, pZustand);
}

void CXWaffeKK::Lies(CXBinOStream& ar)
{
    pkOrt.Lies(ar);
    sAusfuehrung.Lies(ar);
    sWaffenName.Lies(ar);
    for (double* d :
         {&dLaenge, &dKaliber, &dWaffenMasse, &dFeldMass, &dReichweite, &dMuendungsV, &dStreuV, &dMagazin, &dGeladen,
          &dLadeRate, &dVorratMax, &dVorrat, &dKugelRadius, &dKugelDichte, &dKugelMasse, &dWirkungsgrad})
        ar.GetDouble(*d);
    // Loss is rebuilt from the efficiency just read, so it always agrees with BerechneVerlust.
    dVerlust = BerechneVerlust();
    for (double* d : {&dLadeEnergie, &dSpannEnergie, &dSchussEnergie, &dTreibEnergie, &dEnergiePuffer, &dRichtung,
                      &dTrefferFaktor, &dZustand, &dSpannZeit, &dSpannRate, &dErholZeit, &dErholRate, &dLoesung})
        ar.GetDouble(*d);
    ar.GetInt(lZielId);
    for (std::int32_t* l : {&lTyp, &lWaffenNummer, &lIndex, &lFrei, &lSalve, &lSalvenLaenge})
        ar.GetInt(*l);
    for (std::uint8_t* b :
         {&bBereit, &bGeladen, &bFeuern, &bUnbegrenzt, &bExplosion, &bFrei, &bZielHilfeVoll, &bLoesungsLinie})
        ar.GetByte(*b);
    // The three owned objects come last, in the order Schreibe wrote them.
    LiesObjekt(ar, pUmriss);
    LiesObjekt(ar, pKugelOrte);
    LiesObjekt(ar, pZustand);
}
