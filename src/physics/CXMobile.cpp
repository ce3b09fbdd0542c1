/*
 * Implements the moving body: construction and reset of its motion and contact state, attachments
 * made on demand, velocity changes in polar form or through the open x/y components, relativistic
 * mass and contraction, type defaults, contact event flags of the store, and trail points.
 * Compounds link bodies through pKoppelHerr, which an owner points at itself, and pKoppelung,
 * which only the owner holds; members hand coupling calls to the owner and read masses and centre
 * from its compound. Velocity is kept as a non-negative speed and a heading in [0, 2 pi), except
 * while a body is open in the store's collision loop.
 */
#include "physics/CXMobile.h"

#include "foundation/CXInfo.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXKoppelung.h"
#include "physics/CXMobGravImp.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "sound/CXKrachVrw.h"
#include "tasks/CXAufgaben.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
constexpr int klZielKreis = 1035;
constexpr int klGenerator = 1034;
// Contact-change flags 6-12 of the store at indices 5-11.
constexpr int klFlaggeKontakt = 5;
// Asteroid flag plus lTyp 0 to 2 gives indices 6 to 8 for the three gravitational types.
constexpr int klFlaggeKontaktAsteroid = 6;
constexpr int klFlaggeKontaktMbl = 9;
constexpr int klFlaggeKontaktSpielerMbl = 10;
constexpr int klFlaggeKontaktAnderesMbl = 11;

// The heading of a vector, in [0, 2 pi).
double RichtungAusXY(const double& x, const double& y)
{
    // WinkelVonVektor takes y first; a result that lands exactly on 2 pi folds back to 0, so the
    // heading stays in the half-open range.
    const double h = WinkelVonVektor(y, x);
    return h >= gdZweiPi ? 0.0 : h;
}
} // namespace

// Defaults first, then the motion reset, which seeds both step counters from lId.
CXMobile::CXMobile() : CXMobGeo(nullptr, klArtMbl, CXString("AREAMOBIL"), 1.0, 500, 2102, 0)
{
    SetzeVorgaben();
    SetzeBewegungZurueck();
}

CXMobile::CXMobile(CXYphorinArea* area, const int& art, const CXString& typName, const double& dZustandNeu,
                   const int& lEbeneNeu, const int& lLayerNeu, const int& idModus)
    : CXMobGeo(area, art, typName, dZustandNeu, lEbeneNeu, lLayerNeu, idModus)
{
    SetzeVorgaben();
    SetzeBewegungZurueck();
}

CXMobile::CXMobile(CXYphorinArea* area, const int& art, const CXString& typName, const int& idModus)
    : CXMobile(area, art, typName, 1.0, -1, -1, idModus)
{
}

CXMobile::~CXMobile()
{
    // Only kinds above klArtKugel free the compound, markings, path graphics and neighbour list
    // here.
    if (lArt > klArtKugel)
    {
        // A body leaves its compound first: the compound of its holder (its
        // own, or its owner's) goes and unlinks every member, so no member
        // keeps a link to a deleted owner and no compound keeps a record of
        // a deleted member. Either order of deletion is then safe when a
        // whole store is emptied.
        LoeseKoppelung();
        delete pKoppelung;
        pKoppelung = nullptr;
        LeereTrefferListe();
        delete pMark;
        pMark = nullptr;
        delete pGeoSpr;
        pGeoSpr = nullptr;
        delete pNaheObjekte;
    }
    // Task programs, the interaction handler and both id lists are freed for every kind.
    delete pAufgaben;
    delete pAufgabenGemerkt;
    pAufgaben = pAufgabenGemerkt = nullptr;
    delete pGravImp;
    LeereStossListe();
    LeereTrefferListe();
    // A body deleted while open leaves the store's list of open bodies.
    if (CXYphorinAreaObj* pObj = bXYOffen != 0 ? GibObjekte() : nullptr)
        std::erase(pObj->vXYOffen, this);
}

void CXMobile::SetzeVorgaben()
{
    sKlassenName = "CXMobile";
    sStatus.Empty();
    pGeoSpr = nullptr;
    pGravImp = nullptr;
    pNaheObjekte = nullptr;
    pKoppelung = nullptr;
    pKoppelHerr = nullptr;
    pAufgaben = pAufgabenGemerkt = nullptr;
    bGekoppelt = 0;
    lUrheberId = lGelandetAufId = 0;
    pStossListe = pTrefferListe = nullptr;
}

bool CXMobile::SetzeBewegungZurueck()
{
    // Both counters start at the id, so bodies spread over the phases of IstTaktPhase; e.g. id 7
    // with n 4 is in phase 3.
    lTakt = lAlter = lId;
    dEmpfindlichkeit = 1.0;
    dBewegungsFaktor = 1.0;
    dEinschlag = dGeschwindigkeit = dGeschwindigkeitAlt = dGeschwindigkeitDelta = dGravX = dGravY = 0.0;
    dBremsWeg = dBremsWegSchub = dBremsWegVollSchub = dWegStrecke = dRichtung = 0.0;
    dRadarRadius = dRadarReichweite = dLandeAbstand = dLandeRichtung = dRingRadius1 = dRingRadius2 = 0.0;
    lTmp1 = lTmp2 = lPartei = lErfasstZeit = lAnzeigeZeit = lZielZustand = lStartZeit = lKontakt = 0;
    lKollisionsWarnung = lBeruehrZeit = lAlarmStufe = lGruppenZeit = lGruppe = 0;
    bBewegen = 1;
    // Marks the relativistic values as due; BerechneRelativitaet clears the flag.
    bRelativNeu = 1;
    bAnzeigeRadiusFest = bBeruehrung = bGravEnergie = bEinschlagKlang = bImplosion = bUmrissNeu = 0;
    bEingefangen = bGekoppelt = bBahnBeobachtung = bErfasst = bGefangen = bSchrott = 0;
    return true;
}

// Clears contact, landing, group and capture state but leaves motion, counters and party alone.
void CXMobile::SetzeKontaktZurueck()
{
    lGruppe = lGelandetAufId = lKontakt = lKollisionsWarnung = lBeruehrZeit = lAlarmStufe = lGruppenZeit = 0;
    bBeruehrung = bGravEnergie = bEinschlagKlang = bImplosion = bUmrissNeu = bEingefangen = bBahnBeobachtung =
        bGefangen = 0;
}

// ---------------------------------------------------------------- attachments

bool CXMobile::ErzeugeGravImp()
{
    // A second call keeps the existing handler and returns false.
    if (pGravImp != nullptr)
        return false;
    pGravImp = new CXMobGravImp(this);
    return true;
}

bool CXMobile::ErzeugeMark()
{
    if (lArt <= klArtKugel || lTyp == 1035 || pMark != nullptr)
        return false;
    pMark = new CXMark();
    pMark->pKoerper = this;
    CXYphorinAreaObj* pObjekte = GibObjekte();
    if (pObjekte != nullptr && pObjekte->GibMarks() != nullptr)
        pMark->KopiereWerte(pObjekte->GibMarks());
    return true;
}

bool CXMobile::ErzeugeGeoSpr()
{
    if (lArt <= klArtKugel || lTyp == 1035 || pGeoSpr != nullptr)
        return false;
    pGeoSpr = new CXYpGeoSpr(this);
    return true;
}

void CXMobile::GibGeoSprFrei(const std::uint8_t& bLoeschen)
{
    // Both are needed: the new trail length is taken from the markings.
    if (pMark == nullptr || pGeoSpr == nullptr)
        return;
    pGeoSpr->pKoerper = nullptr;
    // E.g. a trail length of 400 becomes 200 before the trails take it.
    pMark->lSpurLaenge /= 2;
    pGeoSpr->SetzeSpurKapazitaet(pMark->lSpurLaenge);
    // Without bLoeschen the path graphics are only unlinked from the body; the pointer is cleared
    // either way.
    if (bLoeschen != 0)
        delete pGeoSpr;
    pGeoSpr = nullptr;
}

void CXMobile::SchalteBahnSpurenAus()
{
    if (pMark == nullptr)
        return;
    pMark->bSpurArt1 = 0;
    pMark->bSpurArt2 = 0;
}

bool CXMobile::ErzeugeNaheObjekte()
{
    if (pNaheObjekte != nullptr)
        return false;
    pNaheObjekte = new CXNaheObjekte(this);
    return true;
}

bool CXMobile::ErzeugeKoppelung()
{
    if (pKoppelung != nullptr)
        return false;
    pKoppelung = new CXKoppelung();
    pKoppelung->Beginne(this);
    // Beginne sets the owner; the result tells whether this body became it.
    return pKoppelung->pBesitzer == this;
}

void CXMobile::LoeseKoppelung()
{
    // Walks from this body along pKoppelHerr to the first body holding a compound; an owner
    // pointing at itself ends the walk.
    CXMobile* pHalter = this;
    // The owner chain is short; the limit guards against a broken one.
    for (int i = 0; pHalter != nullptr && pHalter->pKoppelung == nullptr && i < 64; ++i)
        pHalter = pHalter->pKoppelHerr != pHalter ? pHalter->pKoppelHerr : nullptr;
    if (pHalter == nullptr || pHalter->pKoppelung == nullptr)
        return;
    // The holder, not necessarily this body, loses its compound, so a member's call dissolves the
    // whole compound of its owner.
    pHalter->pKoppelung->Aufloesen();
    delete pHalter->pKoppelung;
    pHalter->pKoppelung = nullptr;
}

// ---------------------------------------------------------------- velocity

void CXMobile::SetzeGeschwindigkeit(const double& v)
{
    // The stored speed is never negative, while dGeschwindigkeitAlt keeps the signed value;
    // braking distances are zeroed and relativity is recomputed from the new speed.
    dGeschwindigkeit = std::fabs(v);
    dGeschwindigkeitAlt = v;
    dGeschwindigkeitDelta = 0.0;
    dBremsWeg = dBremsWegSchub = dBremsWegVollSchub = 0.0;
    BerechneRelativitaet(0.0);
}

void CXMobile::SetzeGeschwindigkeitXY(const double& x, const double& y)
{
    // Only the length is used and the heading is left as it is; e.g. (3, 4) sets speed 5 with the
    // old heading.
    const double a = std::hypot(x, y);
    dGeschwindigkeitAlt = a;
    dGeschwindigkeit = a;
    dGeschwindigkeitDelta = 0.0;
    dBremsWeg = dBremsWegSchub = dBremsWegVollSchub = 0.0;
    BerechneRelativitaet(0.0);
}

void CXMobile::SetzeBewegungAusVektoren(const double& a, const double& ha, const double& b, const double& hb)
{
    // Sums two polar vectors, skipping the trigonometry of a zero length. E.g. a = 1 at 0 and b =
    // 1 at pi/2 give (1, 1): heading pi/4 and speed about 1.414.
    double x = 0.0;
    double y = 0.0;
    if (a != 0.0)
    {
        x += a * CosExakt(ha);
        y += a * SinExakt(ha);
    }
    if (b != 0.0)
    {
        x += b * CosExakt(hb);
        y += b * SinExakt(hb);
    }
    dRichtung = RichtungAusXY(x, y);
    dGeschwindigkeit = std::hypot(x, y);
}

void CXMobile::AddiereGeschwindigkeit(const double& dx, const double& dy)
{
    // While the store's collision loop runs the change goes to the open components; otherwise it
    // is applied in polar form with the current heading's sine and cosine.
    if (OeffneXY())
    {
        AddiereXY(dx, dy);
        return;
    }
    double s = 0.0, c = 0.0;
    SinCosExakt(dRichtung, s, c);
    AddiereGeschwindigkeit(dx, dy, s, c);
}

void CXMobile::AddiereGeschwindigkeit(const double& dx, const double& dy, const double& dSin, const double& dCos)
{
    // Polar to components, add the change, back to polar. E.g. speed 3 at heading 0 plus (0, 4)
    // gives (3, 4): speed 5, heading about 0.927; without an area the speed has no cap.
    const double x = dGeschwindigkeit * dCos + dx;
    const double y = dGeschwindigkeit * dSin + dy;
    const double vmax = pArea != nullptr ? pArea->GibMaxGeschwindigkeit() : std::numeric_limits<double>::max();
    // bZugWieFrueher selects std::hypot rather than VektorLaenge for the length.
    dGeschwindigkeit = std::min(CXMobGravImp::bZugWieFrueher ? std::hypot(x, y) : VektorLaenge(x, y), vmax);
    dRichtung = RichtungAusXY(x, y);
}

// ---------------------------------------------------------------- relativity

void CXMobile::BerechneRelativitaet(const double& g)
{
    // Without an interaction handler nothing is computed and bRelativNeu stays set.
    if (pGravImp == nullptr)
        return;
    bRelativNeu = 0;
    // Relativity off: mass and radius are the rest values and dKontraktion is left unchanged.
    if (pArea == nullptr || pArea->bRelativitaet == 0)
    {
        dRelMasse = dMasse;
        dRadiusKontrahiert = dRadius;
        return;
    }
    const double vmax = pArea->GibMaxGeschwindigkeit();
    // The negated test also clamps a NaN speed to the cap.
    if (!(dGeschwindigkeit < vmax))
        dGeschwindigkeit = vmax;
    double k = g;
    // A g of 0, a negative one or NaN means 1/gamma is computed from the speed; e.g. v = 0.6 c
    // gives 0.8, a mass 1.25 times rest and a radius 0.8 times.
    if (!(g > 0.0))
    {
        const double b = dGeschwindigkeit / pArea->dC;
        k = std::sqrt(std::max(0.0, 1.0 - b * b));
    }
    // Bodies of kind klArtMbl keep at least a quarter, so their mass never exceeds four times the
    // rest mass.
    if (lArt == klArtMbl)
        k = std::max(0.25, k);
    // At k = 0 (speed equal to c) the mass becomes the largest double instead of a division by
    // zero.
    dRelMasse = k > 0.0 ? dMasse / k : std::numeric_limits<double>::max();
    dKontraktion = k;
    dRadiusKontrahiert = dRadius * k;
}

const CXKoppelung* CXMobile::GibKoppelung() const
{
    // Own compound first, else the owner's; an owner pointing at itself without one gives null.
    if (pKoppelung != nullptr)
        return pKoppelung;
    if (pKoppelHerr != nullptr && pKoppelHerr != this)
        return pKoppelHerr->pKoppelung;
    return nullptr;
}

double CXMobile::KoppelMasse(const bool& bRelativ) const
{
    // The compound's totals: the members' rest masses, and that sum over the
    // owner's 1/gamma as the relativistic one.
    const CXKoppelung* k = GibKoppelung();
    // With no reachable compound, or one without a member list, the body's own mass is used.
    if (k == nullptr || k->pMitglieder == nullptr)
        return bRelativ ? dRelMasse : dMasse;
    return bRelativ ? k->dKoppelRelMasse : k->dKoppelMasse;
}

double CXMobile::GesamtRuheMasse() const { return bGekoppelt == 0 ? dMasse : KoppelMasse(false); }

double CXMobile::GesamtRelMasse() const { return bGekoppelt == 0 ? dRelMasse : KoppelMasse(true); }

double CXMobile::WirksameMasse() const
{
    // The area's bRelMasse switch picks the relativistic mass; without an area the rest mass is
    // used.
    const bool rel = pArea != nullptr && pArea->bRelMasse != 0;
    return rel ? GesamtRelMasse() : GesamtRuheMasse();
}

CXPunkt CXMobile::SchwerpunktOrt() const
{
    // A coupled body reports its compound's centre when the owner holds one, else its own place.
    if (bGekoppelt != 0 && pKoppelHerr != nullptr && pKoppelHerr->pKoppelung != nullptr)
        return pKoppelHerr->pKoppelung->pkZentrum;
    return pkOrg;
}

// ---------------------------------------------------------------- type and party

void CXMobile::SetzeEmpfindlichkeit(const double& d)
{
    // NaN becomes 0, anything else is clamped to [0, 1]; e.g. 1.3 becomes 1.
    dEmpfindlichkeit = std::isnan(d) ? 0.0 : std::clamp(d, 0.0, 1.0);
}

void CXMobile::WendeTypVorgabenAn(const int& lTypNeu, const std::uint8_t& bOhneLayer)
{
    const int alt = lTyp;
    if (lArt == klArtGrv)
    {
        // Without an area the impact sensitivities default to 0.5, 0.75 and 0.95.
        const double asteroid = pArea != nullptr ? pArea->dStossAsteroid : 0.5;
        const double planet = pArea != nullptr ? pArea->dStossPlanet : 0.75;
        const double gravitator = pArea != nullptr ? pArea->dStossGravitator : 0.95;
        int layer = lLayer;
        bool bekannt = true;
        switch (lTypNeu)
        {
        case 0:
            SetzeEmpfindlichkeit(asteroid);
            lPixelCode = 101, lPixelCode2 = 201;
            // Scrap asteroids get their own sub-layer.
            layer = bSchrott != 0 ? 1005 : 1003;
            break;
        case 1:
            SetzeEmpfindlichkeit(planet);
            lPixelCode = 102, lPixelCode2 = 202;
            layer = 1101;
            break;
        case 2:
            SetzeEmpfindlichkeit(gravitator);
            lPixelCode = 103, lPixelCode2 = 203;
            layer = 1201;
            break;
        case 3:
            // Type 3 looks like type 2 but has sensitivity 0.
            SetzeEmpfindlichkeit(0.0);
            lPixelCode = 103, lPixelCode2 = 203;
            layer = 1201;
            break;
        // Unknown gravitational types keep level, sub-layer and lPixelCode2.
        default:
            SetzeEmpfindlichkeit(1.0);
            lPixelCode = 100;
            bekannt = false;
            break;
        }
        if (bekannt)
        {
            SetzeEbene(400);
            // bOhneLayer leaves the body without a sub-layer.
            SetzeLayer(bOhneLayer != 0 ? -1 : layer);
        }
    }
    else if (lArt == klArtMbl)
    {
        const int t = lTypNeu;
        if ((t >= 1001 && t <= 1009) || (t >= 1025 && t <= 1033) || t == 1013 || t == 1019)
        {
            // 1013 gives 109, 1019 gives 108, the other listed types 104; the second code is 100
            // higher, e.g. 208 for 1019.
            lPixelCode = t == 1013 ? 109 : t == 1019 ? 108 : 104;
            lPixelCode2 = lPixelCode + 100;
            SetzeEbene(500);
            SetzeLayer(lLayer);
        }
        else if (t >= 1014 && t <= 1016)
        {
            lPixelCode = 107, lPixelCode2 = 207;
            SetzeEbene(500);
        }
        else if (t == 1018 || t == 1020 || t == 1023 || t == 1024)
        {
            lPixelCode = t == 1018 ? 106 : 107;
            lPixelCode2 = lPixelCode + 100;
            SetzeEbene(500);
            // 1020 and 1023 go to 3160, 1018 and 1024 to 3140.
            SetzeLayer(t == 1020 || t == 1023 ? 3160 : 3140);
        }
        else
            lPixelCode = 100;
    }
    else
        lPixelCode = 100;
    lTyp = lTypNeu;
    // A gravitational body whose type changes needs a new outline.
    if (lArt == klArtGrv && alt != lTypNeu)
        bUmrissNeu = 1;
}

void CXMobile::SetzePartei(const int& l)
{
    lPartei = l;
    // Ship types 1001 to 1012 take a sub-layer by party: parties 1 to 4 give 2102, 2104, 2106,
    // 2108, any other 2100.
    if (lArt == klArtMbl && lTyp >= 1001 && lTyp <= 1012)
        lLayer = l >= 1 && l <= 4 ? 2100 + 2 * l : 2100;
}

bool CXMobile::IstFeindlichZu(const CXMobile* pAnderer) const
{
    // Peace, no area, or a neutral side means not hostile; otherwise different parties are.
    if (pAnderer == nullptr || pArea == nullptr || pArea->bFrieden != 0)
        return false;
    if (lPartei == pArea->lNeutrale || pAnderer->lPartei == pArea->lNeutrale)
        return false;
    return lPartei != pAnderer->lPartei;
}

bool CXMobile::IstTaktPhase(const std::uint32_t& n, const std::uint32_t& phase) const
{
    // n = 0 matches no phase; e.g. lTakt 10 with n 4 is phase 2.
    return n != 0 && lTakt % n == phase;
}

// n = 0 counts as a multiple in every step.
bool CXMobile::IstTaktVielfaches(const std::uint32_t& n) const { return n == 0 || lAlter % n == 0; }

bool CXMobile::IstErfasst() const { return (lArt == klArtGrv && (lTyp == 2 || lTyp == 3)) || bErfasst != 0; }

bool CXMobile::IstGeneratorAktiv() const
{
    return lArt == klArtMbl && lTyp == klGenerator && (bGefangen != 0 || bAktiv != 0) && lZielZustand == 0;
}

double CXMobile::Repariere(const double& x)
{
    // A zero or NaN change returns 0, not the current condition.
    if (x == 0.0 || std::isnan(x))
        return 0.0;
    // The new condition Zustand() + x is clamped to [0.01, 1]; e.g. 0.5 + 0.7 gives 1 and 0.05 -
    // 0.2 gives 0.01.
    SetzeZustand(-std::clamp(Zustand() + x, 0.01, 1.0));
    return Zustand();
}

// ---------------------------------------------------------------- per-step records

void CXMobile::MerkeStoss(const std::int32_t& id)
{
    // The list is made on the first id and freed by the Leere functions; repeated ids are kept.
    if (pStossListe == nullptr)
        pStossListe = new std::list<std::int32_t>();
    pStossListe->push_back(id);
}

void CXMobile::MerkeTreffer(const std::int32_t& id)
{
    if (pTrefferListe == nullptr)
        pTrefferListe = new std::list<std::int32_t>();
    pTrefferListe->push_back(id);
}

void CXMobile::LeereStossListe()
{
    delete pStossListe;
    pStossListe = nullptr;
}

void CXMobile::LeereTrefferListe()
{
    delete pTrefferListe;
    pTrefferListe = nullptr;
}

void CXMobile::SetzeBeruehrung(const std::uint8_t& b)
{
    // Each touching call adds 4, stopping before the int32 maximum; any other value resets the
    // time to 0.
    if (b == 1)
        lBeruehrZeit = lBeruehrZeit > std::numeric_limits<std::int32_t>::max() - 4 ? lBeruehrZeit : lBeruehrZeit + 4;
    else
        lBeruehrZeit = 0;
    // Event flags are raised only when the touching state changes.
    if (b == bBeruehrung)
        return;
    bBeruehrung = b;
    CXYphorinAreaObj* pObj = GibObjekte();
    if (lArt <= klArtKugel || pObj == nullptr)
        return;
    // Any change raises the general flag, then one by kind: 6 plus the type for gravitational
    // types 0 to 2, or 9 together with 10 for the player's ship and 11 for others of kind
    // klArtMbl.
    pObj->bEreignis[klFlaggeKontakt] = 1;
    if (lArt == klArtGrv && lTyp >= 0 && lTyp <= 2)
        pObj->bEreignis[klFlaggeKontaktAsteroid + lTyp] = 1;
    else if (lArt == klArtMbl)
    {
        pObj->bEreignis[klFlaggeKontaktMbl] = 1;
        pObj->bEreignis[IstSpielerSchiff() ? klFlaggeKontaktSpielerMbl : klFlaggeKontaktAnderesMbl] = 1;
    }
}

void CXMobile::SetzeErfasst(const std::uint8_t& b)
{
    bErfasst = b;
    // Only a compound owner passes tracking on, and only to coupled members that own no compound.
    if (pKoppelung == nullptr || bGekoppelt == 0 || pKoppelung->pMitglieder == nullptr)
        return;
    // Members take the owner's effective state, which counts gravitators of types 2 and 3 as
    // tracked even when b is 0, and copy its tracking time.
    const std::uint8_t d = ((lArt == klArtGrv && (lTyp == 2 || lTyp == 3)) || bErfasst != 0) ? 1 : 0;
    for (CXKoppl* k : *pKoppelung->pMitglieder)
    {
        CXMobile* m = k != nullptr ? k->pMobil : nullptr;
        if (m == nullptr || m == this || m->pKoppelung != nullptr || m->bGekoppelt == 0)
            continue;
        m->SetzeErfasst(d);
        m->lErfasstZeit = lErfasstZeit;
    }
}

void CXMobile::KlangEinschlag()
{
    // The sound plays once per request; the flag is cleared either way.
    if (bEinschlagKlang == 1)
        SpieleKlang(CXString("EinschlagGrv"), true);
    bEinschlagKlang = 0;
}

// ---------------------------------------------------------------- slot overrides

void CXMobile::SetzeRadius(const double& r)
{
    CXMobGeo::SetzeRadius(r);
    bRelativNeu = 1;
    // A body in condition below 0.03 also gets a new outline.
    if (Zustand() < 0.03)
        bUmrissNeu = 1;
}

void CXMobile::SetzeOrt(const CXPunkt& pk)
{
    CXMobGeo::SetzeOrt(pk);
    if (pArea != nullptr && pArea->IstImFeld(pkOrg) == 0 && !(bGekoppelt == 1 && pKoppelung == nullptr))
        SetzeZerstoert(true);
}

void CXMobile::SetzeOrtMitBild(const CXPunkt& pk)
{
    CXMobGeo::SetzeOrtMitBild(pk);
    if (pArea != nullptr && pArea->IstImFeld(pkOrg) == 0 && !(bGekoppelt == 1 && pKoppelung == nullptr))
        SetzeZerstoert(true);
}

std::uint32_t CXMobile::TrefferTest(const CXPunkt& pk, const double& dExtra, const int& lToleranz)
{
    // Untracked bodies and plain compound members cannot be hit and lose their highlight.
    if (!IstErfasst() || (bGekoppelt == 1 && pKoppelung == nullptr))
    {
        bHervorheben = 0;
        return 0;
    }
    return CXMobGeo::TrefferTest(pk, dExtra, lToleranz);
}

int CXMobile::WirksameFormArt() const
{
    // A plain member takes its owner's shape kind, with kinds 2 and 3 read as 7.
    if (bGekoppelt == 1 && pKoppelung == nullptr && pKoppelHerr != nullptr)
    {
        const int k = pKoppelHerr->lFormArt;
        return k == 2 || k == 3 ? 7 : k;
    }
    return lFormArt;
}

// ---------------------------------------------------------------- services

void CXMobile::Melde(const CXString& sText)
{
    // Only the first five characters decide.
    const CXString kopf = sText.Left(5);
    if (kopf == CXString("TWERK") || kopf == CXString("KWERK"))
    {
        sInfo2 = sText;
        return;
    }
    CXAreaDienste* pDienste = GibDienste();
    if (CXInfo* pInfo = pDienste != nullptr ? pDienste->GibInfo() : nullptr)
        pInfo->Melde(sText);
}

namespace
{

// The point a body's trails record: its compound's centre or its own place.
CXPunkt SpurOrt(const CXMobile& k) { return k.pKoppelHerr != nullptr ? k.SchwerpunktOrt() : CXPunkt(k.Ort()); }

} // namespace

void CXMobile::MerkeSpurPunkt()
{
    if (pMark == nullptr || pGeoSpr == nullptr || pGeoSpr->pSpur == nullptr)
        return;
    CXPunkt p = SpurOrt(*this);
    // The point's radius field carries the change of speed.
    p.dRadius = dGeschwindigkeitDelta;
    if (pMark->bSpurDaten != 0)
    {
        // With trail data on, the point also carries the frame counter in lArt, the speed in
        // dMasse and the heading in dDrehung.
        p.lArt = pArea != nullptr ? static_cast<std::int32_t>(pArea->ulBildZaehler) : 0;
        p.dMasse = dGeschwindigkeit;
        p.dDrehung = dRichtung;
        // "T" marks the player's ship under thrust.
        bool bLaeuft = false;
        CXString sText;
        int lZeit = 0;
        // Bodies without an engine get false from TreibWerkEtikett and are marked "X".
        const bool bSchub = IstSpielerSchiff() && TreibWerkEtikett(bLaeuft, sText, lZeit) && bLaeuft;
        p.sName = bSchub ? "T" : "X";
    }
    pGeoSpr->pSpur->FuegePunktHinzu(p);
}

void CXMobile::MerkeRelativSpurPunkt(const CXPunkt& pkBezug, const double& vBezug, const double& hBezug)
{
    if (pMark == nullptr || pGeoSpr == nullptr || pGeoSpr->pRelSpur == nullptr)
        return;
    const CXPunkt ort = SpurOrt(*this);
    // The place relative to the reference body, with rounded coordinates.
    CXPunkt p(ort.dX - pkBezug.dX, ort.dY - pkBezug.dY);
    p.RundeKoordinaten();
    if (pMark->bSpurDaten != 0)
    {
        p.lArt = pArea != nullptr ? static_cast<std::int32_t>(pArea->ulBildZaehler) : 0;
        double v = 0.0, h = 0.0;
        // The relative velocity adds the reference's velocity reversed (heading plus pi) to the
        // body's own.
        AddierePolarVektoren(dGeschwindigkeit, dRichtung, vBezug, hBezug + gdPi, &v, &h);
        p.dMasse = v;
        p.dDrehung = h;
    }
    pGeoSpr->pRelSpur->FuegePunktHinzu(p);
}

void CXMobile::AktualisiereSpurAnzeige()
{
    if (pMark == nullptr || pGeoSpr == nullptr)
        return;
    // When the path graphics fail to update, the markings' trail flag is switched off.
    if (!pGeoSpr->AktualisiereBahn())
        pMark->bSpur = 0;
}

void CXMobile::KoppleAn(CXMobile* pB, const std::uint8_t& bFest, const std::uint8_t& bSchwerpunkt,
                        const std::uint8_t& bMitDrehen, const std::uint8_t& bEigenDrehung, const std::uint8_t& bTraktor,
                        const double& dAbstandsFaktor)
{
    // A plain member hands the call to its owner; nothing happens when that owner holds no
    // compound.
    if (pKoppelung == nullptr && pKoppelHerr != nullptr && pKoppelHerr != this)
    {
        // An owner holds its compound, so the chain ends after one hop.
        if (pKoppelHerr->pKoppelung != nullptr)
            pKoppelHerr->KoppleAn(pB, bFest, bSchwerpunkt, bMitDrehen, bEigenDrehung, bTraktor, dAbstandsFaktor);
        return;
    }
    if (pB == nullptr || pB == this || !pB->IstLebendig())
        return;
    // Both already belong to the same compound.
    if (pKoppelHerr != nullptr && pKoppelHerr == pB->pKoppelHerr)
        return;
    // Makes this body an owner when it has no compound yet.
    ErzeugeKoppelung();
    if (pKoppelung == nullptr)
        return;
    // Base point and angle the new members' places are taken against.
    CXPunkt C = pkOrg;
    double w = dWinkel;
    // A coupled body measures new members against its compound's centre and its owner's angle.
    if (bGekoppelt != 0 && pKoppelHerr != nullptr)
    {
        C = pKoppelHerr->SchwerpunktOrt();
        w = pKoppelHerr->dWinkel;
    }
    // Tractor coupling measures directions against angle 0.
    if (bTraktor != 0)
        w = 0.0;
    auto fuegeHinzu = [&](CXMobile* m)
    {
        // Each member is stored by direction and scaled distance from C and by its angle, all
        // relative to w; e.g. a member 10 units from C along w with factor 0.5 is stored at
        // direction 0, distance 5.
        const double richtung = NormiereWinkel(C.RichtungZu(m->pkOrg) - w);
        const double abstand = C.Abstand(m->pkOrg) * dAbstandsFaktor;
        const double winkel = NormiereWinkel(m->dWinkel - w);
        pKoppelung->FuegeHinzu(m, richtung, abstand, winkel, bFest, bSchwerpunkt, bMitDrehen, bEigenDrehung, bTraktor);
    };
    CXMobile* pG = pB->pKoppelHerr;
    if (pG != nullptr)
    {
        // pB's owner has this body's id: the compound this body holds is deleted and the call
        // ends.
        if (pG->lId == lId)
        {
            delete pKoppelung;
            pKoppelung = nullptr;
            return;
        }
        // pB belongs to another compound: its members are listed, that compound is dissolved, then
        // each listed member joins this one.
        if (pG->pKoppelung != nullptr)
        {
            if (pG->pKoppelung->pMitglieder == nullptr)
                return;
            std::list<CXMobile*> mitglieder;
            for (CXKoppl* k : *pG->pKoppelung->pMitglieder)
                if (k != nullptr && k->pMobil != nullptr)
                    mitglieder.push_back(k->pMobil);
            pG->LoeseKoppelung();
            for (CXMobile* m : mitglieder)
            {
                fuegeHinzu(m);
                // After each addition the base point moves to the updated compound centre, so
                // later members are measured against it.
                C = pKoppelung->pkZentrum;
            }
            return;
        }
    }
    fuegeHinzu(pB);
}

double CXMobile::KursZurUmlaufbahn(CXMobile* pZiel, double& v, std::uint8_t& f)
{
    // The course is read off the predicted path of the path graphics; without
    // it (or without the area's formulas) it stays the current heading.
    v = 0.0;
    f = 0;
    const double h = dRichtung;
    const CXYpPkDepot* pBahn = pGeoSpr != nullptr ? pGeoSpr->pBahn : nullptr;
    CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->GibPhysik() : nullptr;
    // A target, a non-empty predicted path and the area's physics are all needed.
    if (pZiel == nullptr || pBahn == nullptr || pBahn->Anzahl() == 0 || pPhysik == nullptr)
        return h;
    const CXPunkt& T = pZiel->Ort();
    const double D = pkOrg.Abstand(T);
    // The perihelion speed at distance 0 would be infinite; it stays 0.
    auto perihel = [&](const double& r)
    { return r > 0.0 ? pPhysik->PerihelGeschwindigkeit(pZiel->dRelMasse, r, 0.25) : 0.0; };
    v = perihel(D);
    // Each path point carries the heading at that point in its turn value.
    const CXPunkt Q1 = pBahn->HolePunkt(12);
    const CXPunkt Q2 = pBahn->HolePunkt(pBahn->Anzahl() - 1);
    const double a1 = WinkelDifferenzPi(h, Q1.dDrehung);
    const double a2 = WinkelDifferenzPi(h, Q2.dDrehung);
    // The path's end is tried first with the wider tolerance, then point 12 with the narrower one;
    // each must lie nearer than the target, and the course turns the heading by its difference.
    if (std::fabs(a2) < 0.5262167694762904 && pkOrg.Abstand(Q2) < D)
    {
        v = perihel(T.Abstand(Q2));
        return h - a2;
    }
    if (std::fabs(a1) < 0.12959069696057898 && pkOrg.Abstand(Q1) < D)
    {
        v = perihel(T.Abstand(Q1));
        return h - a1;
    }
    // Neither point fits: flag 1 and a turn of pi/8, upward for a negative end difference and
    // downward otherwise.
    f = 1;
    return a2 < 0.0 ? h + gdPi / 8.0 : h - gdPi / 8.0;
}
