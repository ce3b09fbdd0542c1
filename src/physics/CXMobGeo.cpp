/*
 * Keeps the geometry and display state of a body in the field: position, angle, radius, mass,
 * condition, id, parts and outline, plus the store events that its destroyed and removed flags
 * raise. Initialisiere sets every field and draws an id from the area. Each frame SchrittGeo turns
 * the body, eases the shown condition, decides whether it is in view and places its parts on
 * screen. Zeichne then hands pixels, circles or parts to the drawing service. The parts, outline,
 * guide line and extra object are deleted with the body. Schreibe and Lies archive all fields in
 * one fixed order that each must mirror.
 */
#include "physics/CXMobGeo.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "graphics/CXZeichnen.h"
#include "navigation/CXLeitLinie.h"
#include "physics/CXMobPkL.h"
#include "sound/CXKrachVrw.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// Event counters and flags of the store that the destroyed flag raises.
constexpr int klZaehlerEntfernt = 3;
// Asteroid counters and flags are indexed from these bases by type 0 to 2, so type 1 raises
// counter 5 and flag 28.
constexpr int klZaehlerAsteroidZerstoert = 4;
constexpr int klZaehlerMblZerstoert = 7;
constexpr int klFlaggeSpielerMblZerstoert = 25;
constexpr int klFlaggeAnderesMblZerstoert = 26;
constexpr int klFlaggeAsteroidZerstoert = 27;
constexpr int klZielKreis = 1035;
} // namespace

// Without an area no id is drawn: lId stays 0 and the position and screen point are the origin.
CXMobGeo::CXMobGeo() { Initialisiere(nullptr, klArtMbl, CXString("AREAMOBIL"), 1.0, -1, -1, 2); }

CXMobGeo::CXMobGeo(CXYphorinArea* area, const int& art, const CXString& typName, const double& dZustandNeu,
                   const int& lEbeneNeu, const int& lLayerNeu, const int& idModus)
{
    Initialisiere(area, art, typName, dZustandNeu, lEbeneNeu, lLayerNeu, idModus);
}

// Condition 1.0 with level and layer -1.
CXMobGeo::CXMobGeo(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus)
    : CXMobGeo(area, art, typName, 1.0, -1, -1, idModus)
{
}

CXMobGeo::~CXMobGeo()
{
    // Only ids from the area's numbered range (klErsteId and up) are given back; a plain or zero
    // id is not freed.
    if (pArea != nullptr && lId >= CXYphorinFeld::klErsteId)
        pArea->GibIdFrei(lId);
    LoescheTeile();
    delete pUmriss;
    delete pZusatz;
    delete pLeitLinie;
}

void CXMobGeo::Initialisiere(CXYphorinArea* area, const int& art, const CXString& typName, const double& dZustandNeu,
                             const int& lEbeneNeu, const int& lLayerNeu, const int& idModus)
{
    sKlassenName = "CXMobGeo";
    pArea = area;
    lArt = art;
    lTyp = -1;
    sTypName = typName;
    dZustand = dZustandAnzeige = dZustandNeu;
    lEbene = lEbeneNeu;
    lLayer = lLayerNeu;
    cFarbe = 1;
    cFarbe2 = 2;
    LoescheTeile();
    delete pUmriss;
    pUmriss = nullptr;
    // Every body owns its markings (navigation layer) from here on; they
    // are made at this point and deleted with the body.
    pMark = nullptr;
    // Any nonzero mode takes ids from the object counter; mode 0 takes plain ids.
    bIdAusZaehler = idModus != 0 ? 1 : 0;
    lId = 0;
    if (area != nullptr)
    {
        if (bIdAusZaehler != 0)
            lId = area->NeueObjektId();
        else
        {
            // Once the plain ids have come round, one still held by a body
            // of the store is skipped, so no two bodies share an id. The
            // bound only guards against a store that holds them all.
            lId = area->NeueSchlichteId();
            for (int n = 0; area->bSchlichteUmlauf != 0 && area->pObjekte != nullptr &&
                            area->pObjekte->IstIdBelegt(lId) && n < 1000000;
                 ++n)
                lId = area->NeueSchlichteId();
        }
        // A new body starts at the field centre, with its screen point worked out at once so it
        // can be drawn before its first step.
        pkOrg.KopierePunkt(area->pkFeldMitte);
        pkBild = area->FeldZuBildschirmPunkt(pkOrg);
    }
    else
    {
        pkOrg.KopierePunkt(CXPunkt());
        pkBild.KopierePunkt(CXPunkt());
    }
    sName.Empty();
    sBild.Empty();
    dZustandZuwachs = dWinkel = dDrehDx = dVolumen = dMasse = dMasseMax = 0.0;
    dTrefferEffekt = 1.0;
    dRadius = dRadiusZusatz = 0.0;
    dKontraktion = 1.0;
    dRadiusKontrahiert = 0.0;
    dBildMassstab = 1.0;
    dAnzeigeRadius = dAnzeigeAusdehnung = dRelMasse = 0.0;
    lFormArt = 0;
    lKreisRadius = 1;
    lPixelCode = lPixelCode2 = lTreffer = 0;
    bZerstoert = bAufgeloest = bEntfernt = 0;
    bZeigen = 1;
    bImBild = 0;
    bImBild2 = 1;
    bNahe = 0;
    bAktiv = 1;
    bWerft = 0;
    bMaterie = bMaterieRgn = 1;
    bAutoDreh = bHervorheben = bZeigePunkte = 0;
    bErschienen = 1;
}

// Null without an area; every service helper below relies on these and does nothing, or returns
// empty, when they give null.
CXYphorinAreaObj* CXMobGeo::GibObjekte() const { return pArea != nullptr ? pArea->pObjekte : nullptr; }

CXAreaDienste* CXMobGeo::GibDienste() const { return pArea != nullptr ? pArea->GibDienste() : nullptr; }

// ---------------------------------------------------------------- step

bool CXMobGeo::SchrittGeo(const std::uint8_t& bPausiert, const std::uint8_t& bDrehen)
{
    // Turning and the shown condition only move when not paused, but the screen placement below
    // also runs while paused, so a moved view still repositions the body.
    if (bPausiert == 0)
    {
        if (bDrehen == 1 && bAutoDreh == 1)
        {
            // Wraps into (0, 2π]: with dWinkel 6.2 and dDrehDx 0.2 the sum 6.4 exceeds 2π and
            // becomes about 0.117, and a sum of exactly 0 becomes 2π.
            double a = dWinkel + dDrehDx;
            if (a > 0.0 && a > gdZweiPi)
                a -= gdZweiPi;
            if (a <= 0.0)
                a += gdZweiPi;
            dWinkel = a;
        }
        if (lArt == klArtGrv)
        {
            // A gravitational body's shown condition moves 0.01 per unpaused step towards the true
            // one, so going from 0.5 to 0.8 takes 30 steps; other kinds show it at once.
            if (dZustandAnzeige < dZustand)
                dZustandAnzeige = std::min(dZustandAnzeige + 0.01, dZustand);
            else
                dZustandAnzeige = std::max(dZustandAnzeige - 0.01, dZustand);
        }
        else
            dZustandAnzeige = dZustand;
    }
    if (pArea == nullptr)
        return true;
    pkBild = pArea->FeldZuBildschirmPunkt(pkOrg);
    const CXPunkt& o = pArea->pkAnsichtOrg;
    const CXPunkt& g = pArea->pkAnsichtGroesse;
    const double m = dRadius;
    // The view rectangle is widened by the radius on every side, so a body whose centre lies just
    // outside but whose disc reaches in counts as in view: with a view from x 100 to 900 and
    // radius 20, any x in (80, 920) passes.
    const bool drin =
        o.dX - m < pkOrg.dX && pkOrg.dX < o.dX + g.dX + m && o.dY - m < pkOrg.dY && pkOrg.dY < o.dY + g.dY + m;
    bImBild = bImBild2 = drin ? 1 : 0;
    // Parts are placed only for a body that is shown and in view, or whose near flag is 1.
    if (!(bImBild == 1 && bZeigen == 1) && bNahe != 1)
        return true;
    // Placement scale is the area scale times the body's own display scale; Zeichne multiplies in
    // the radius as well.
    const double s = pArea->GibMassstab() * dBildMassstab;
    bool ok = true;
    if (pTeile != nullptr)
    {
        for (CXMobPkL* t : *pTeile)
        {
            if (!ok)
                break;
            // Placing stops at the first part that fails.
            ok = t->Platziere(pkBild, dWinkel, s);
        }
    }
    if (pUmriss != nullptr)
        ok = pUmriss->Platziere(pkBild, dWinkel, s);
    return ok;
}

// ---------------------------------------------------------------- drawing

bool CXMobGeo::Zeichne(const std::uint8_t& /*bPausiert*/)
{
    // The guide line reads the step's paused value from its area.
    bool ok = true;
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // A drawing service only comes through an area, so pArea is set whenever this branch runs.
    if (bImBild == 1 && bZeigen == 1 && pZ != nullptr)
    {
        const int k = WirksameFormArt();
        int modus = 0;
        // Mode 3 (all marked points) for an inactive body that is not of type klZielKreis, for
        // bZeigePunkte 1 or for form kind 4. Otherwise a mover gets mode 2, and any other body
        // draws no points.
        if ((bAktiv == 0 && lTyp != klZielKreis) || bZeigePunkte == 1 || k == 4)
            modus = 3;
        else if (lArt == klArtMbl)
            modus = 2;
        if (modus != 0)
            ZeichneDefPunkte(modus);
        const double s = dRadius * pArea->GibMassstab() * dBildMassstab;
        auto zeichneTeile = [&](bool nurErstes)
        {
            for (CXMobPkL* t : *pTeile)
            {
                if (!ok)
                    break;
                ok = t->Zeichne(pArea, pkBild, dWinkel, s);
                if (nurErstes)
                    break;
            }
        };
        const bool teile = pTeile != nullptr && !pTeile->empty();
        switch (k)
        {
        case 0:
        case 4:
            if (teile)
            {
                // A mover in mode 2 shows its marked points instead of its parts.
                if (modus != 2)
                    zeichneTeile(false);
            }
            else if (lTyp != klZielKreis)
                ok = pZ->FuegePixelHinzu(lEbene, lLayer, static_cast<int>(lId), lPixelCode, pkBild, cFarbe);
            break;
        case 1:
            ok = pZ->FuegeKreisHinzu(lEbene, lLayer, static_cast<int>(lId), pkBild, lKreisRadius, cFarbe, 3, 127);
            break;
        case 2:
        // Kinds 2 and 6 use the second pixel code, kind 3 the first.
        case 6: ok = pZ->FuegePixelHinzu(lEbene, lLayer, static_cast<int>(lId), lPixelCode2, pkBild, cFarbe); break;
        case 3: ok = pZ->FuegePixelHinzu(lEbene, lLayer, static_cast<int>(lId), lPixelCode, pkBild, cFarbe); break;
        case 5:
            // Kind 5 draws only the first part.
            if (teile)
                zeichneTeile(true);
            break;
        default: break;
        }
    }
    // A guide line that has run out goes.
    if (pLeitLinie != nullptr && pLeitLinie->Zeichne(pArea) == 0 && pLeitLinie->lRestDauer == CXLeitLinie::klAus)
        LoescheLeitLinie();
    return ok;
}

void CXMobGeo::ErzeugeLeitLinie(const CXMobGeo* pA, const CXMobGeo* pB, const int& lOption, const int& lDauer,
                                const std::uint8_t& ucLinie, const std::uint8_t& ucFuellung)
{
    // Any previous guide line is deleted first.
    LoescheLeitLinie();
    pLeitLinie = new CXLeitLinie();
    if (pA == nullptr || pB == nullptr)
        return;
    pLeitLinie->lVonId = static_cast<std::int32_t>(pA->lId);
    pLeitLinie->lNachId = static_cast<std::int32_t>(pB->lId);
    pLeitLinie->lLinienArt = lOption;
    pLeitLinie->lRestDauer = lDauer;
    // Line colour 1 and fill 2 leave the guide line's own defaults; any other value overrides
    // them.
    if (ucLinie != 1)
        pLeitLinie->bLinienFarbe = ucLinie;
    if (ucFuellung != 2)
        pLeitLinie->bFuellFarbe = ucFuellung;
}

void CXMobGeo::LoescheLeitLinie()
{
    delete pLeitLinie;
    pLeitLinie = nullptr;
}

void CXMobGeo::ZeichneDefPunkte(const int& lModus)
{
    CXAreaDienste* pDienste = GibDienste();
    CXZeichnen* pZ = pDienste != nullptr ? pDienste->GibZeichnen() : nullptr;
    // Needs a drawing service, an outline and its source list; otherwise nothing is drawn.
    if (pZ == nullptr || pUmriss == nullptr || pUmriss->pQuelle == nullptr)
        return;
    struct Zeile
    {
        int von, bis;
        std::uint8_t linie;
        std::uint8_t fuellung[5];
    };
    // Each row covers an inclusive range of point kinds, and the first row holding the kind wins;
    // the five fill values are indexed by party 0 to 4.
    static const Zeile tabelle[] = {
        {0, 0, 217, {173, 181, 124, 205, 197}},     {100, 199, 227, {130, 137, 88, 159, 151}},
        {200, 299, 237, {131, 138, 87, 160, 150}},  {300, 399, 232, {94, 100, 90, 119, 113}},
        {400, 499, 232, {63, 43, 59, 55, 51}},      {500, 599, 242, {64, 42, 58, 56, 50}},
        {600, 699, 94, {148, 148, 148, 148, 148}},  {700, 799, 222, {174, 180, 123, 206, 196}},
        {800, 899, 173, {251, 251, 251, 251, 251}}, {900, INT_MAX, 254, {250, 250, 250, 250, 250}}};
    const int partei = ParteiFuerPunkte();
    // The placed list is used when present, so markers follow where the outline was last placed;
    // otherwise the source points are used.
    const CXPkListe* pListe = pUmriss->pPlatziert != nullptr ? pUmriss->pPlatziert : pUmriss->pQuelle;
    if (pListe->pListe == nullptr)
        return;
    for (const CXPunkt* p : *pListe->pListe)
    {
        // Kinds 1-99 and negative kinds keep 227; so does the fill of a
        // party outside 0-4.
        std::uint8_t linie = 227;
        std::uint8_t fuellung = 227;
        for (const Zeile& z : tabelle)
        {
            if (p->lArt >= z.von && p->lArt <= z.bis)
            {
                linie = z.linie;
                fuellung = partei >= 0 && partei <= 4 ? z.fuellung[partei] : 227;
                break;
            }
        }
        std::uint8_t cLinie = linie;
        std::uint8_t cFuell = 3;
        if (lModus == 2)
        {
            if (lArt == klArtMbl)
                cLinie = 249, cFuell = fuellung;
            else
                cFuell = linie;
        }
        // The marker radius never drops below 4.
        const double r = std::max(4, GanzTeil(p->dRadius));
        pZ->FuegeKreisHinzuMitModus(true, 500, 6000, 127, *p, r, cLinie, cFuell, 127);
    }
}

// ---------------------------------------------------------------- setters

void CXMobGeo::SetzeZustand(const double& v)
{
    if (v > 0.0)
    {
        // A positive value is clamped to [0.01, 1] only for a sphere or a body whose two matter
        // flags are both 1; any other body is set to full condition 1.0. The shown value is left
        // for SchrittGeo to ease.
        if (lArt == klArtKugel || (bMaterie == 1 && bMaterieRgn == 1))
            dZustand = std::clamp(v, 0.01, 1.0);
        else
            dZustand = 1.0;
        return;
    }
    // Zero, negative and NaN values fail the test above and land here. The magnitude is clamped,
    // NaN counts as 0.01, and the shown value jumps along: -0.5 gives 0.5 and 0 gives 0.01.
    const double c = std::isnan(v) ? 0.01 : std::clamp(std::fabs(v), 0.01, 1.0);
    dZustand = dZustandAnzeige = c;
}

void CXMobGeo::SetzeAnzeigeRadius(const double& v)
{
    if (v > 0.0)
    {
        // A positive value sets the display radius, scaled by the contraction, and the image scale
        // becomes its ratio to the true radius; with no radius the scale stays 1.
        dAnzeigeRadius = dKontraktion * v;
        dBildMassstab = dRadius > 0.0 ? dAnzeigeRadius / dRadius : 1.0;
    }
    else
    {
        // A value of zero or less grows the display radius by its magnitude, to at least 15, and
        // keeps the scale at or above the contraction. From 10 with v -3 the result is 15, and
        // with radius 30 and contraction 1 the scale is max(0.5, 1) = 1.
        dAnzeigeRadius = std::max(dAnzeigeRadius - v, 15.0);
        dBildMassstab = dRadius > 0.0 ? std::max(dAnzeigeRadius / dRadius, dKontraktion) : 1.0;
    }
    dAnzeigeAusdehnung = (dRadius + dRadiusZusatz) * dBildMassstab;
}

void CXMobGeo::SetzeRadius(const double& r)
{
    // Every radius form is reset to r and the extra radius is dropped, so the display scale set
    // before no longer matches until SetzeAnzeigeRadius runs again.
    dRadius = dRadiusKontrahiert = dAnzeigeRadius = r;
    dRadiusZusatz = 0.0;
    dAnzeigeAusdehnung = r;
    // 4/3·π·r³, the volume of a sphere of radius r.
    dVolumen = 4.1887902047863905 * r * r * r;
}

void CXMobGeo::SetzeWinkel(const double& w, const std::uint8_t& bAbsolut)
{
    // bAbsolut 1 sets the angle; any other value adds to it, and the result is normalised either
    // way.
    dWinkel = bAbsolut == 1 ? w : dWinkel + w;
    dWinkel = NormiereWinkel(dWinkel);
}

void CXMobGeo::SetzeMasse(const double& m)
{
    // The previous mass enters the maximum before it is replaced, so a new value counts towards
    // dMasseMax only on the following call.
    dMasseMax = std::max(dMasseMax, dMasse);
    dMasse = m;
}

// The screen point is not updated here; it follows on the next SchrittGeo, or use SetzeOrtMitBild.
void CXMobGeo::SetzeOrt(const CXPunkt& pk) { pkOrg.KopierePunkt(pk); }

void CXMobGeo::SetzeOrtMitBild(const CXPunkt& pk)
{
    pkOrg.KopierePunkt(pk);
    if (pArea != nullptr)
        pkBild = pArea->FeldZuBildschirmPunkt(pkOrg);
}

void CXMobGeo::SetzeEbene(const int& l)
{
    // The level is pushed to each part and to that part's source list; SetzeLayer does the same
    // for the layer.
    lEbene = l;
    if (pTeile == nullptr)
        return;
    for (CXMobPkL* t : *pTeile)
    {
        t->lEbene = l;
        if (t->pQuelle != nullptr)
            t->pQuelle->lEbene = l;
    }
}

void CXMobGeo::SetzeLayer(const int& l)
{
    lLayer = l;
    if (pTeile == nullptr)
        return;
    for (CXMobPkL* t : *pTeile)
    {
        t->lLayer = l;
        if (t->pQuelle != nullptr)
            t->pQuelle->lLayer = l;
    }
}

void CXMobGeo::SetzeFarbe(const std::uint8_t& c)
{
    // An unchanged colour returns early, so parts given another colour directly keep it.
    if (c == cFarbe)
        return;
    cFarbe = c;
    if (pTeile != nullptr)
        for (CXMobPkL* t : *pTeile)
            t->cFarbe = c;
}

void CXMobGeo::SetzeTeileFlag(const std::uint8_t& c)
{
    if (c == cFarbe2)
        return;
    // Like SetzeFarbe, for the second colour of the body and its parts.
    cFarbe2 = c;
    if (pTeile != nullptr)
        for (CXMobPkL* t : *pTeile)
            t->cFarbe2 = c;
}

void CXMobGeo::SchalteTeil(const CXString& sTeil, const std::uint8_t& c)
{
    if (pTeile == nullptr)
        return;
    for (CXMobPkL* t : *pTeile)
    {
        CXPkListe* q = t->pQuelle;
        // Names match case-insensitively, and every matching part gets both source colours set.
        if (q == nullptr || !q->sName.EqualsNoCase(sTeil))
            continue;
        q->ucFarbe1 = c;
        q->ucFarbe2 = c;
    }
}

void CXMobGeo::SetzeZerstoert(const bool& b)
{
    // The flag is always stored; events are raised only when it is set and a store exists.
    bZerstoert = b ? 1 : 0;
    CXYphorinAreaObj* pObj = GibObjekte();
    if (!b || pObj == nullptr)
        return;
    if (lArt == klArtGrv && lTyp >= 0 && lTyp <= 2)
    {
        // Type 1 raises counter 5 and flag 28. Grav bodies of other types raise nothing.
        ++pObj->lEreignisZaehler[klZaehlerAsteroidZerstoert + lTyp];
        pObj->bEreignis[klFlaggeAsteroidZerstoert + lTyp] = 1;
    }
    else if (lArt == klArtMbl)
    {
        ++pObj->lEreignisZaehler[klZaehlerMblZerstoert];
        // Every destroyed mover counts; the player flag goes up for the player's ship, and type
        // klZielKreis raises no flag.
        if (IstSpielerSchiff())
            pObj->bEreignis[klFlaggeSpielerMblZerstoert] = 1;
        else if (lTyp != klZielKreis)
            pObj->bEreignis[klFlaggeAnderesMblZerstoert] = 1;
    }
}

void CXMobGeo::SetzeEntfernt(const bool& b)
{
    // The counter rises on each set to true, again when the flag was already set.
    bEntfernt = b ? 1 : 0;
    if (b)
        if (CXYphorinAreaObj* pObj = GibObjekte())
            ++pObj->lEreignisZaehler[klZaehlerEntfernt];
}

// ---------------------------------------------------------------- parts

bool CXMobGeo::FuegeUmrissHinzu(CXPkListe* pListe)
{
    if (pListe == nullptr)
        return false;
    // The parts list is made on the first part. Each part takes the body's id, level, layer and
    // colours as they are now; later setters push changes to it.
    if (pTeile == nullptr)
        pTeile = new std::list<CXMobPkL*>();
    auto* t = new CXMobPkL(pListe, static_cast<int>(lId), lEbene, lLayer, 1, 2);
    t->cFarbe = cFarbe;
    t->cFarbe2 = cFarbe2;
    pTeile->push_back(t);
    return true;
}

bool CXMobGeo::SetzeUmriss(CXPkListe* pListe, const std::uint8_t& bKopie)
{
    if (pListe == nullptr)
        return false;
    // The old outline is deleted first. With bKopie 1 a copy is used and the caller's list is left
    // alone; otherwise the given list is used directly.
    delete pUmriss;
    CXPkListe* pQuelle = bKopie == 1 ? new CXPkListe(pListe) : pListe;
    pUmriss = new CXMobPkL(pQuelle, static_cast<int>(lId), lEbene, lLayer, 1, 2);
    // The outline's colours are fixed here and are not taken from the body.
    pUmriss->cFarbe = 169;
    pUmriss->cFarbe2 = 3;
    return true;
}

void CXMobGeo::LoescheTeile()
{
    // The list is nulled after its parts are deleted, so repeated calls do nothing.
    if (pTeile == nullptr)
        return;
    for (CXMobPkL* t : *pTeile)
        delete t;
    delete pTeile;
    pTeile = nullptr;
}

// ---------------------------------------------------------------- services

CXString CXMobGeo::HoleText(const CXString& sSchluessel) const
{
    CXAreaDienste* pDienste = GibDienste();
    // Gives an empty text without services.
    return pDienste != nullptr ? pDienste->Text(sSchluessel, CXString()) : CXString();
}

void CXMobGeo::SpieleKlang(const CXString& sKlang, const bool& bAn) const
{
    // An empty sound name plays nothing.
    if (sKlang.IsEmpty())
        return;
    CXAreaDienste* pDienste = GibDienste();
    if (CXKrachVrw* pKrach = pDienste != nullptr ? pDienste->GibKrach() : nullptr)
        pKrach->Spiele(sKlang, bAn);
}

void CXMobGeo::MeldeTicker(const CXString& sText) const
{
    if (sText.IsEmpty())
        return;
    CXAreaDienste* pDienste = GibDienste();
    if (CXInfo* pInfo = pDienste != nullptr ? pDienste->GibInfo() : nullptr)
        pInfo->Melde(sText);
}

std::uint32_t CXMobGeo::TrefferTest(const CXPunkt& pk, const double& dExtra, const int& lToleranz)
{
    // The highlight flag is cleared on every call, hit or not.
    bHervorheben = 0;
    // Only bodies in view are tested, and also an active body of type klZielKreis even when out of
    // view.
    if (pArea == nullptr || !(bImBild == 1 || (lTyp == klZielKreis && bAktiv == 1)))
        return 0;
    const double s = pArea->GibMassstab();
    // A scale of zero, below zero or NaN gives no hit.
    if (!(s > 0.0))
        return 0;
    const double n = lToleranz;
    // The pick distance in field units is the larger of tolerance plus 15 screen units and
    // tolerance plus dExtra. With tolerance 5, scale 0.5 and dExtra 10: max(40, 20) = 40.
    const double d = std::max((n + 15.0) / s, n / s + dExtra);
    // A hit returns the body's id and a miss 0.
    return std::hypot(std::fabs(pk.dX - pkOrg.dX), std::fabs(pk.dY - pkOrg.dY)) < d ? lId : 0;
}

double CXMobGeo::ZufallsDrehung()
{
    // Type 3 gives no spin and draws no random number.
    if (lTyp == 3)
        return 0.0;
    const double f = pArea != nullptr ? pArea->dDrehFaktor : 1.0;
    // The spin bound falls with type: 0.24, 0.08, 0.02 and 0.01, times the area's spin factor.
    const double s = f * (lTyp == 0 ? 0.24 : lTyp == 1 ? 0.08 : lTyp == 2 ? 0.02 : 0.01);
    CXAreaDienste* pDienste = GibDienste();
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    // The number is drawn before the radius check, so a body without radius still consumes one
    // draw.
    const double u = pZufall != nullptr ? pZufall->Naechster() : 0.0;
    if (!(dRadius > 0.0))
        return 0.0;
    // Spread around 0 by u/100 and divided by the radius, so large bodies spin slowly. Type 0,
    // factor 1, u 75, radius 10: (0.36 - 0.24) / 10 = 0.012.
    return (2.0 * s * u / 100.0 - s) / dRadius;
}

double CXMobGeo::ZufallsTrefferEffekt()
{
    if (lTyp == 3)
        return 0.0;
    CXAreaDienste* pDienste = GibDienste();
    CXZufall* pZufall = pDienste != nullptr ? pDienste->GibZufall() : nullptr;
    const double u = pZufall != nullptr ? pZufall->Naechster() : 0.0;
    // The ranges are scaled by u/100; type 0 with u 40 gives 0.85 + 0.06 = 0.91, and types beyond
    // 3 use the default range.
    switch (lTyp)
    {
    case 0: return 0.85 + 0.15 * u / 100.0;
    case 1: return 0.15 + 0.05 * u / 100.0;
    case 2: return 0.005 + 0.005 * u / 100.0;
    default: return 0.1 + 0.9 * u / 100.0;
    }
}

// ---------------------------------------------------------------- record

void CXMobGeo::Schreibe(CXBinOStream& ar)
{
    // A count of 0 is written when there is no parts list; Lies then leaves the list null.
    if (pTeile != nullptr)
        SchreibeObjektListe(ar, *pTeile);
    else
        ar.PutInt(0);
    SchreibeObjekt(ar, pUmriss);
    SchreibeObjekt(ar, pLeitLinie);
    pkOrg.Schreibe(ar);
    pkBild.Schreibe(ar);
    // The doubles, ints, strings and flags are written in fixed order; Lies reads the same lists
    // in the same order, so any change must be made in both.
    for (double d : {dZustand, dZustandAnzeige, dZustandZuwachs, dWinkel, dDrehDx, dRadius, dRadiusZusatz, dVolumen,
                     dMasse, dMasseMax, dTrefferEffekt, dKontraktion, dBildMassstab, dRadiusKontrahiert, dAnzeigeRadius,
                     dAnzeigeAusdehnung, dRelMasse})
        ar.PutDouble(d);
    ar.PutUInt(lId);
    ar.PutByte(bIdAusZaehler);
    for (std::int32_t l : {lEbene, lLayer, lArt, lTyp, lFormArt, lKreisRadius, lPixelCode, lPixelCode2, lTreffer})
        ar.PutInt(l);
    ar.PutByte(cFarbe);
    ar.PutByte(cFarbe2);
    for (CXString* s : {&sTypName, &sName, &sInfo1, &sInfo2, &sBild})
        s->Schreibe(ar);
    for (std::uint8_t b : {bZerstoert, bAufgeloest, bEntfernt, bZeigen, bImBild, bImBild2, bNahe, bAktiv, bWerft,
                           bMaterie, bMaterieRgn, bAutoDreh, bHervorheben, bZeigePunkte})
        ar.PutByte(b);
    SchreibeObjekt(ar, pZusatz);
}

void CXMobGeo::Lies(CXBinOStream& ar)
{
    // Held parts, outline and guide line are deleted before reading, so their records replace them
    // rather than adding to them.
    LoescheTeile();
    std::int32_t n = 0;
    ar.GetInt(n);
    // The parts list is made only when an entry is read, so a count of 0 leaves pTeile null.
    LiesObjektEintraege<CXMobPkL>(ar, n,
                                  [this](CXMobPkL* t)
                                  {
                                      if (pTeile == nullptr)
                                          pTeile = new std::list<CXMobPkL*>();
                                      pTeile->push_back(t);
                                  });
    delete pUmriss;
    pUmriss = nullptr;
    LiesObjekt(ar, pUmriss);
    LoescheLeitLinie();
    LiesObjekt(ar, pLeitLinie);
    pkOrg.Lies(ar);
    pkBild.Lies(ar);
    for (double* d : {&dZustand, &dZustandAnzeige, &dZustandZuwachs, &dWinkel, &dDrehDx, &dRadius, &dRadiusZusatz,
                      &dVolumen, &dMasse, &dMasseMax, &dTrefferEffekt, &dKontraktion, &dBildMassstab,
                      &dRadiusKontrahiert, &dAnzeigeRadius, &dAnzeigeAusdehnung, &dRelMasse})
        ar.GetDouble(*d);
    // The id is taken as stored; no new id is drawn from the area.
    ar.GetUInt(lId);
    ar.GetByte(bIdAusZaehler);
    for (std::int32_t* l :
         {&lEbene, &lLayer, &lArt, &lTyp, &lFormArt, &lKreisRadius, &lPixelCode, &lPixelCode2, &lTreffer})
        ar.GetInt(*l);
    ar.GetByte(cFarbe);
    ar.GetByte(cFarbe2);
    for (CXString* s : {&sTypName, &sName, &sInfo1, &sInfo2, &sBild})
        s->Lies(ar);
    for (std::uint8_t* b : {&bZerstoert, &bAufgeloest, &bEntfernt, &bZeigen, &bImBild, &bImBild2, &bNahe, &bAktiv,
                            &bWerft, &bMaterie, &bMaterieRgn, &bAutoDreh, &bHervorheben, &bZeigePunkte})
        ar.GetByte(*b);
    LiesObjekt(ar, pZusatz);
}
