// Jump record: archive, reference points and field sums, coil charging, the
// current jump from the field along the heading, the jump and the exit.

#include "navigation/CXSprung.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Nearer than this a body pulls a reference point as if it were this far.
constexpr double kdMinAbstand = 1.5;

// Prefers the physics formulas' constant over the area's own; with no ship or no area it returns
// 0, so gravity adds no pull and the escape speed is 0.
double GravKonstante(const CXAreaMbl* s)
{
    const CXYphorinArea* a = s != nullptr ? s->pArea : nullptr;
    if (a == nullptr)
        return 0.0;
    if (const CXSpielPhysik* p = a->GibPhysik())
        return p->dGravKonstante;
    return a->GravitationsKonstante();
}
} // namespace

CXSprung::CXSprung() { SetzeVorgaben(); }

CXSprung::~CXSprung() { pMbl = nullptr; }

void CXSprung::SetzeVorgaben()
{
    sKlassenName = "CXSprung";
    pMbl = nullptr;
    // Points start unset so a fresh record shows no target, exit or entry until a search or a jump
    // sets them.
    sSpule = "GSS";
    sArt = "At";
    for (CXPunkt* p : {&pkZiel, &pkHinten, &pkVorn, &pkAustritt, &pkEintritt, &pkEintritt2})
        p->SetzePunkt(gpkUngesetzt);
    dFaktor = gdKubikWurzel3;
    dFaktor1 = 1.0;
    dFeldHintenX = dFeldHintenY = dFeldVornX = dFeldVornY = 0.0;
    dFeldDiff = dFeldMittel = dFluchtVg = dHypVg = dKurs = dBahnRadius = dBasis = 0.0;
    dGradient = dTangente = dWeiteMax = dWeite = dHypEn = dEnergie = dKapazitaet = dReserve = 0.0;
    dZielTangente = dZielFeld = dZielVg = dZielWeite = dZielHypVg = dZielHypEn = 0.0;
    // A negative target value means no search result yet; the search reports success only when
    // moving from negative to a result.
    dZielWert = -1.0;
    lHypZeit = lZielHypZeit = 0;
    bScharf = 0;
    bSprungBereit = 0;
    lSuchSchritte = 0;
}

// ---------------------------------------------------------------- record

void CXSprung::Schreibe(CXBinOStream& ar)
{
    sSpule.Schreibe(ar);
    sArt.Schreibe(ar);
    for (CXPunkt* p : {&pkZiel, &pkHinten, &pkVorn, &pkAustritt, &pkEintritt, &pkEintritt2})
        p->Schreibe(ar);
    // The order of these doubles must match Lies exactly; bSprungBereit and lSuchSchritte are
    // deliberately left out of the record.
    for (double d : {dFaktor,       dFaktor1,  dFeldHintenX, dFeldHintenY, dFeldVornX,  dFeldVornY,  dFeldDiff,
                     dFeldMittel,   dFluchtVg, dHypVg,       dKurs,        dBahnRadius, dBasis,      dGradient,
                     dTangente,     dWeiteMax, dWeite,       dHypEn,       dEnergie,    dKapazitaet, dReserve,
                     dZielTangente, dZielFeld, dZielVg,      dZielWeite,   dZielWert,   dZielHypVg,  dZielHypEn})
        ar.PutDouble(d);
    ar.PutInt(lHypZeit).PutInt(lZielHypZeit);
    ar.PutByte(bScharf);
}

void CXSprung::Lies(CXBinOStream& ar)
{
    sSpule.Lies(ar);
    sArt.Lies(ar);
    for (CXPunkt* p : {&pkZiel, &pkHinten, &pkVorn, &pkAustritt, &pkEintritt, &pkEintritt2})
        p->Lies(ar);
    for (double* d :
         {&dFaktor,       &dFaktor1,  &dFeldHintenX, &dFeldHintenY, &dFeldVornX,  &dFeldVornY,  &dFeldDiff,
          &dFeldMittel,   &dFluchtVg, &dHypVg,       &dKurs,        &dBahnRadius, &dBasis,      &dGradient,
          &dTangente,     &dWeiteMax, &dWeite,       &dHypEn,       &dEnergie,    &dKapazitaet, &dReserve,
          &dZielTangente, &dZielFeld, &dZielVg,      &dZielWeite,   &dZielWert,   &dZielHypVg,  &dZielHypEn})
        ar.GetDouble(*d);
    ar.GetInt(lHypZeit).GetInt(lZielHypZeit);
    ar.GetByte(bScharf);
    // A loaded record is never ready to jump until a Schritt has recomputed the current jump from
    // the live field.
    bSprungBereit = 0;
}

// ---------------------------------------------------------------- helpers

CXMobile* CXSprung::FindeReferenz() const
{
    if (pMbl == nullptr || pMbl->pNaheObjekte == nullptr)
        return nullptr;
    // An id of 0 or below means the neighbour list has no gravitator, so no reference exists.
    const std::int32_t id = pMbl->pNaheObjekte->GibId(CXNaheObjekte::Gravitator);
    CXYphorinAreaObj* pObjekte = pMbl->GibObjekte();
    if (id <= 0 || pObjekte == nullptr)
        return nullptr;
    return pObjekte->FindeObjektNachId(static_cast<std::uint32_t>(id));
}

bool CXSprung::SetzeZiel(const CXPunkt& pk)
{
    // The negated comparisons also reject NaN coordinates, and a refused target leaves the record
    // as it was.
    if (!(pk.dX > 0.0) || !(pk.dY > 0.0))
        return false;
    pkZiel.SetzePunkt(pk);
    // Resetting the target value makes the next search start without a result, so its success is
    // reported again.
    dZielWert = -1.0;
    bScharf = 1;
    return true;
}

// ---------------------------------------------------------------- reference points

void CXSprung::Zuruecksetzen()
{
    if (pMbl == nullptr)
        return;
    pkHinten.SetzePunkt(pMbl->Ort());
    pkVorn.SetzePunkt(pMbl->Ort());
    dKurs = pMbl->Richtung();
    const double r = pMbl->Radius();
    // The baseline is the distance between the two reference points: a radius of 5 puts them 5
    // behind and 5 ahead, 10 apart.
    dBasis = 2.0 * r;
    pkHinten.BewegePolar(dKurs + gdPi, r);
    pkVorn.BewegePolar(dKurs, r);
    dBahnRadius = 0.0;
    dFeldHintenX = dFeldHintenY = dFeldVornX = dFeldVornY = 0.0;
    dFeldDiff = dFeldMittel = dFluchtVg = dHypVg = dGradient = dTangente = dWeiteMax = dWeite = 0.0;
}

void CXSprung::SammleGravitation(const CXMobile* pKoerper)
{
    if (bScharf != 1 || pKoerper == nullptr || pMbl == nullptr)
        return;
    // Distances are clamped before squaring: a body 0.5 away with GM = 9 pulls with 9 / 1.5² = 4
    // instead of 36.
    const double d1 = std::max(pkHinten.Abstand(pKoerper->Ort()), kdMinAbstand);
    const double a1 = pkHinten.RichtungZu(pKoerper->Ort());
    const double d2 = std::max(pkVorn.Abstand(pKoerper->Ort()), kdMinAbstand);
    const double a2 = pkVorn.RichtungZu(pKoerper->Ort());
    const double GM = GravKonstante(pMbl) * pKoerper->RelMasse();
    const double g1 = GM / (d1 * d1);
    const double g2 = GM / (d2 * d2);
    // Each pull points from the reference point toward the body and adds onto the sums until
    // Zuruecksetzen clears them.
    dFeldHintenX += CosExakt(a1) * g1;
    dFeldHintenY += SinExakt(a1) * g1;
    dFeldVornX += CosExakt(a2) * g2;
    dFeldVornY += SinExakt(a2) * g2;
}

// ---------------------------------------------------------------- frame step

void CXSprung::Schritt()
{
    if (pMbl == nullptr)
        return;
    bSprungBereit = 0;

    // The coil charges from the battery whether armed or not.
    if (CXAreaMblKraftWerk* pKw = pMbl->FindeKraftWerk())
    {
        // Charge per step grows with the square of the plant's charge over the battery capacity:
        // charge 10, capacity 50 gives 0.25 * 100 / 50 = 0.5.
        double q = pKw->dAkkuKapazitaet > 0.0 ? 0.25 * pKw->dLadung * pKw->dLadung / pKw->dAkkuKapazitaet : 0.0;
        if (q > 0.0)
        {
            // The amount is capped at the room left in the coil: with 9.8 of 10 stored only 0.2 is
            // drawn.
            if (q + dEnergie > dKapazitaet)
                q = dKapazitaet - dEnergie;
            // Below 70 % full the plant's level is set to 60 % of its maximum, below 90 % to 50 %;
            // above that it is left alone.
            if (dEnergie < 0.7 * dKapazitaet)
                pKw->dEnLvl = 0.6 * pKw->dMaxEnLvl;
            else if (dEnergie < 0.9 * dKapazitaet)
                pKw->dEnLvl = 0.5 * pKw->dMaxEnLvl;
            // The coil gains what the plant hands out, which is what EntnehmeEnergie returns for
            // the request.
            dEnergie += pKw->EntnehmeEnergie(q);
        }
    }

    if (bScharf != 1)
        return;
    const CXMobile* pGrv = FindeReferenz();
    if (pGrv == nullptr)
        return;
    // The target search runs every armed step before the current jump, and it can disarm the
    // record when the target lies inside the orbit circle.
    BerechneSprungDaten();

    // The current jump from the field difference along the heading.
    const double F1 = std::hypot(std::fabs(dFeldHintenX), std::fabs(dFeldHintenY));
    const double F2 = std::hypot(std::fabs(dFeldVornX), std::fabs(dFeldVornY));
    dFeldDiff = F1 - F2;
    dFeldMittel = 0.5 * (F1 + F2);
    // The jump only exists while the rear point feels the stronger field.
    if (dFeldDiff <= 0.0)
        return;
    const double a1 = WinkelVonVektor(dFeldHintenY, dFeldHintenX);
    const double a2 = WinkelVonVektor(dFeldVornY, dFeldVornX);
    const double w1 = WinkelDifferenz(dKurs, a1);
    const double w2 = WinkelDifferenz(dKurs, a2);
    // Both terms take the rear strength.
    dGradient = std::fabs(F1 * std::cos(w1) - F1 * std::cos(w2));
    if (!(dGradient > 0.0))
        return;
    // The throw angle comes from the gradient over the baseline: the steeper the field change
    // across the ship, the steeper the throw.
    dTangente = WinkelVonVektor(dGradient, dBasis);
    const double g = 0.6 * dFeldMittel;
    const double s = SinExakt(2.0 * dTangente);
    const double v = pMbl->Geschwindigkeit();
    // A flat or vertical throw (no baseline) gives no range; the escape
    // speed is still taken.
    const double R = g > 0.0 ? v * v * s / g : 0.0;
    const double dist = pMbl->Ort().Abstand(pGrv->Ort());
    const double vFlucht = dist > 0.0 ? std::sqrt(2.0 * GravKonstante(pMbl) * pGrv->RelMasse() / dist)
                                      : std::numeric_limits<double>::infinity();
    const double vMax = pMbl->pArea != nullptr ? pMbl->pArea->GibMaxGeschwindigkeit() : vFlucht;
    // The escape speed from the reference gravitator is capped at the area's maximum speed; a ship
    // at the gravitator's centre gets the cap.
    dFluchtVg = vFlucht <= vMax ? vFlucht : vMax;
    dWeiteMax = dFluchtVg * dFluchtVg * R * dFaktor;
    // An empty coil of no capacity and no escape speed give no range.
    if (!(dKapazitaet > 0.0) || !(dFluchtVg > 0.0))
        return;
    // Range scales with coil fill and with speed against escape speed: a half-full coil at half
    // the escape speed gives a quarter of dWeiteMax.
    dWeite = dEnergie / dKapazitaet * dWeiteMax * (v / dFluchtVg);
    if (dWeite > 0.0)
    {
        // The hyperspace speed inverts the throw formula for the current range, and the duration
        // is range over that speed.
        dHypVg = std::sqrt(dWeite * g / s);
        // Mass times speed, not squared.
        dHypEn = 0.5 * pMbl->RelMasse() * dHypVg;
        lHypZeit = dHypVg > 0.0 ? GanzTeil(dWeite / dHypVg) : 0;
    }
    else
    {
        dHypVg = 0.0;
        dHypEn = 0.0;
        lHypZeit = 0;
    }
    bSprungBereit = dWeite > 0.0 && dHypVg > 0.0 ? 1 : 0;
}

// ---------------------------------------------------------------- jump

bool CXSprung::Springe()
{
    if (pMbl == nullptr)
        return false;
    auto ablehnen = [this]
    {
        pMbl->Melde("Im Moment ist kein <Sprung> möglich!");
        return false;
    };
    // Every refusal goes through the same message and leaves the ship untouched.
    if (bScharf != 1 || bSprungBereit == 0 || !(dWeite > 0.0) || !(dHypVg > 0.0) || lHypZeit <= 0)
        return ablehnen();

    // The distance between the search's entry and exit is read before both points are overwritten
    // below.
    const double L = pkEintritt.Abstand(pkAustritt);
    // A range longer than the searched distance is cut to that distance and recomputed with the
    // same throw formula; otherwise the whole coil is spent.
    if (dWeite > L)
    {
        // Shortened to the target: only what the shorter jump costs leaves
        // the coil. Entry and exit points that coincide (no search result)
        // leave nothing to jump.
        const double g = 0.6 * dFeldMittel;
        const double s = SinExakt(2.0 * dTangente);
        if (!(L > 0.0) || !(g > 0.0) || !(s > 0.0))
            return ablehnen();
        const double hv = std::sqrt(g * L / s);
        const std::int32_t t = hv > 0.0 ? GanzTeil(L / hv) : 0;
        if (t <= 0)
            return ablehnen();
        dWeite = L;
        dHypVg = hv;
        dHypEn = 0.5 * pMbl->RelMasse() * dHypVg;
        dEnergie -= dHypEn;
        lHypZeit = t;
    }
    else
        dEnergie = 0.0;

    // The ship waits the jump duration, inactive and off screen, while the exit point is set the
    // range ahead along its current heading.
    pMbl->lEinflugWarten = lHypZeit;
    pMbl->bAktiv = 0;
    pMbl->bImBild = 0;
    pkEintritt.SetzePunkt(pMbl->Ort());
    pkEintritt2.SetzePunkt(pkEintritt);
    pkAustritt.SetzePunkt(pkEintritt);
    const double h = pMbl->Richtung();
    pkAustritt.BewegePolar(h, dWeite);
    if (CXXploCo* pEffekte = pMbl->pArea != nullptr ? pMbl->pArea->pXploCo : nullptr)
        pEffekte->ZerstoerungMbl(pMbl);

    const double u = dFluchtVg;
    const double v = pMbl->Geschwindigkeit();
    // Leaving speed depends on escape speed u against current speed v: u = 4, v = 1 gives
    // sqrt(0.25) * 3 = 1.5 with the heading reversed; u = 1, v = 4 gives 1.5 along the heading.
    if (!(u > 0.0) || !(v > 0.0))
        pMbl->SetzeBetrag(0.0);
    else if (u > v)
    {
        pMbl->SetzeBetrag(std::sqrt(v / u) * (u - v));
        pMbl->SetzeRichtung(h + gdPi);
    }
    else
        pMbl->SetzeBetrag(std::sqrt(u / v) * (v - u));
    // The readiness is used up, so a second Springe needs a new Schritt.
    bSprungBereit = 0;
    return true;
}

bool CXSprung::Austritt()
{
    if (pMbl == nullptr || bScharf != 1)
        return false;
    // Disarming first makes a second Austritt return false without moving the ship again.
    bScharf = 0;
    pMbl->SetzeOrt(pkAustritt);
    return true;
}
