#include "physics/CXMobGravImp.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaKug.h"
#include "physics/CXFlgbahn.h"
#include "physics/CXGrvFlugbahn.h"
#include "physics/CXLandung.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Kinds of the massive pair handlers.
constexpr int klGrvGrv = 0;
constexpr int klGrvMbl = 1;
constexpr int klMblMbl = 2;

// Event flags (flag n at index n - 1) and the player's asteroid-impact
// counter of the store.
constexpr int klSpielerBeteiligt = 15;
constexpr int klSpielerAsteroid = 16;
constexpr int klSpielerPlanet = 17;
constexpr int klSpielerGravitator = 18;
constexpr int klSpielerMblMbl = 19;
constexpr int klAndereBeteiligt = 20;
constexpr int klAndereAsteroid = 21;
constexpr int klAnderePlanet = 22;
constexpr int klAndereGravitator = 23;
constexpr int klAndereMblMbl = 24;
constexpr int klSpielerAsteroidZaehler = 8;

constexpr int klTypZielKreis = 1035;
constexpr int klPlanetenGenerator = 1034;
constexpr int klTypWaechter = 1013;
// Ids below this value leave a neighbour slot empty.
constexpr std::int32_t klLeererPlatz = 255;
// Least pull on a previewed body that draws the puller into the previews.
constexpr double kdVorschauSchwelle = 0.000299;

double GravKonstante(const CXYphorinArea* pArea)
{
    if (pArea == nullptr)
        return 0.0;
    if (const CXSpielPhysik* p = pArea->GibPhysik())
        return p->dGravKonstante;
    return pArea->GravitationsKonstante();
}

bool IstMega(const CXMobile* p) { return p->lArt == CXMobGeo::klArtGrv && p->lTyp == CXAreaGrv::klMegaGravitator; }

bool IstSchiff(const CXMobile* p) { return p->lArt == CXMobGeo::klArtMbl; }

// Velocity change of a body: through its own handler's impulse when
// bImpuls is set and it has one, else the plain velocity sum.
void AendereGeschwindigkeit(CXMobile* p, const double& ax, const double& ay, const bool& bImpuls)
{
    if (bImpuls && p->pGravImp != nullptr)
        p->pGravImp->GibImpuls(ax, ay);
    else
        p->AddiereGeschwindigkeit(ax, ay);
}

CXGrvFlugbahn* GibVorschau(CXYphorinAreaObj* pObjekte)
{
    return pObjekte != nullptr ? dynamic_cast<CXGrvFlugbahn*>(pObjekte->pFlugbahn) : nullptr;
}

bool HatVorschau(const CXGrvFlugbahn* pV, const std::uint32_t& ulId)
{
    for (const CXFlgbahn* b : pV->pBahnen)
        if (b != nullptr && static_cast<std::uint32_t>(b->lMobId) == ulId)
            return true;
    return false;
}

// Closes every body that holds its velocity as x and y (CXMobile::OeffneXY).
void SchliesseAlleXY(const CXMobile* p)
{
    if (CXYphorinAreaObj* pObj = p->GibObjekte(); pObj != nullptr && !pObj->vXYOffen.empty())
        pObj->SchliesseAlleXY();
}

// Before a contact's outcome: it sets the velocities of both bodies (closed
// for the contact test already) or, for a coupled body, of its compound's
// owner; a pair with a coupled body closes every open body.
void SchliesseXYFuerStoss(CXMobile* p1, CXMobile* p2)
{
    p1->SchliesseXY();
    p2->SchliesseXY();
    if (p1->bGekoppelt != 0 || p2->bGekoppelt != 0)
        SchliesseAlleXY(p1);
}

// The cosine and sine of the direction of the offset (dx, dy) of length d
// (d > 0), taken as dx / d and dy / d instead of through the angle.
void Richtungsteile(const double& dx, const double& dy, const double& d, double& c, double& s)
{
    c = dx / d;
    s = dy / d;
}

// Whether the body lId of slot platz is still in the store. Asked for every
// pair a body takes part in, it is looked up once for each state of the
// store's body map.
bool GrvGibtEs(const CXYphorinAreaObj* pObj, CXNaheObjekte* pN, const CXNaheObjekte::Platz& platz,
               const std::int32_t& lId)
{
    const std::uint64_t stand = pObj->GibGrvStand();
    if (pN->lGefundenId[platz] == lId && pN->ulGefundenStand[platz] == stand)
        return true;
    if (pObj->FindeGrvNachId(static_cast<std::uint32_t>(lId)) == nullptr)
        return false;
    pN->lGefundenId[platz] = lId;
    pN->ulGefundenStand[platz] = stand;
    return true;
}

// Reach radius of a body before the speed sum: the drawn extent, or the
// speed of a fast body.
double Reichweite(const CXMobile* p, bool& bSchnell)
{
    bSchnell = p->dGeschwindigkeit > p->dAnzeigeAusdehnung;
    return bSchnell ? p->dGeschwindigkeit : p->dAnzeigeAusdehnung;
}

// The direction from body 1 to body 2 of a pair by their offset taken
// before the pair touches anything; its angle (an atan2), the same as
// RichtungZu gives, is worked out on first use only: most pairs record no
// neighbour and have no contact.
class PaarRichtung
{
public:
    PaarRichtung(const double& dx, const double& dy) : dx(dx), dy(dy) {}
    double Hin()
    {
        if (!bDa)
        {
            w = NormiereWinkel(std::atan2(dy, dx));
            bDa = true;
        }
        return w;
    }
    // From body 2 to body 1.
    double Zurueck() { return NormiereWinkel(Hin() + gdPi); }

private:
    double dx, dy;
    double w = 0.0;
    bool bDa = false;
};

// pB in pA's neighbour list at distance d; richtung() gives the direction
// from pA to pB, asked only where it is recorded.
template <class Richtung>
void ErfasseNachbarMit(CXMobile* pA, CXMobile* pB, const double& d, Richtung richtung, const std::uint8_t& bFrisch)
{
    if (pA == nullptr || pB == nullptr || !pA->IstSelbststaendig() || !pB->IstSelbststaendig())
        return;
    CXNaheObjekte* pN = pA->pNaheObjekte;
    if (pN == nullptr)
        return;
    CXYphorinAreaObj* pObj = pA->GibObjekte();
    const std::int32_t lIdB = static_cast<std::int32_t>(pB->Id());
    const bool bSchiffA = IstSchiff(pA);
    const double dWaffen = bSchiffA ? pA->WaffenReichweite() * 1.2 : 0.0;

    if (pB->lArt == CXMobGeo::klArtGrv)
    {
        int lKat = 0;
        CXNaheObjekte::Platz platz = CXNaheObjekte::Asteroid;
        if (pB->lTyp == CXAreaGrv::klPlanet)
            lKat = 1, platz = CXNaheObjekte::Planet;
        else if (pB->lTyp == CXAreaGrv::klGravitator || pB->lTyp == CXAreaGrv::klMegaGravitator)
            lKat = 2, platz = CXNaheObjekte::Gravitator;
        else if (pB->lTyp != CXAreaGrv::klAsteroid)
            return;
        const std::int32_t lAlt = pN->GibId(platz);
        if (lAlt < klLeererPlatz || lAlt == lIdB)
            pN->Erfasse(lKat, lIdB, richtung(), d, 1, bFrisch);
        else if (pObj != nullptr && !GrvGibtEs(pObj, pN, platz, lAlt))
            pN->Erfasse(lKat, 0, 0.0, 0.0, 0, 0);
        else if (pN->GibAbstand(platz) > d || bFrisch == 1)
            pN->Erfasse(lKat, lIdB, richtung(), d, 1, bFrisch);
        else if (lKat < 2 && bSchiffA && dWaffen > 0.0 && d < dWaffen)
            pN->ErfasseEintrag(lKat, lIdB, richtung(), d, bFrisch);
        return;
    }
    if (!IstSchiff(pB))
        return;

    const bool bFeindlich = bSchiffA && pA->IstFeindlichZu(pB);
    const std::uint8_t bEintrag = bSchiffA ? 0 : 1;
    const std::int32_t lAlt = pN->GibId(CXNaheObjekte::Mobil);
    if (lAlt < klLeererPlatz || lAlt == lIdB)
        pN->Erfasse(4, lIdB, richtung(), d, bEintrag, bFrisch);
    else if (pObj != nullptr && pObj->FindeMblNachId(static_cast<std::uint32_t>(lAlt)) == nullptr)
        pN->Erfasse(4, 0, 0.0, 0.0, 0, 0);
    else if (pN->GibAbstand(CXNaheObjekte::Mobil) > d || bFrisch == 1)
        pN->Erfasse(4, lIdB, richtung(), d, bEintrag, bFrisch);
    else if (bSchiffA)
    {
        const double dGrenze = (bFeindlich && dWaffen > 0.0) ? dWaffen : pA->dRadarRadius * 0.5;
        if (d < dGrenze)
            pN->ErfasseEintrag(2, lIdB, richtung(), d, bFrisch);
    }
    if (!bSchiffA)
        return;

    // Nearest hostile and nearest friendly ship.
    const CXNaheObjekte::Platz platz = bFeindlich ? CXNaheObjekte::Feind : CXNaheObjekte::Freund;
    const std::int32_t lSlot = pN->GibId(platz);
    const bool bSlotLebt = pObj != nullptr && lSlot != 0 && pObj->FindeMblNachId(static_cast<std::uint32_t>(lSlot));
    const bool bDarf = !pA->IstSpieler() || pB->IstErfasst();
    if (bDarf && (!bSlotLebt || pN->GibAbstand(platz) > d || lSlot == lIdB))
        pN->SetzePlatz(platz, lIdB, d, richtung());
    else if (!bSlotLebt)
        pN->SetzePlatz(platz, 0, 0.0, 0.0);

    // Alert level: only ever raised here.
    const std::int32_t lFeind = pN->GibId(CXNaheObjekte::Feind);
    const std::uint32_t ulFeind = static_cast<std::uint32_t>(lFeind);
    // The ship map is searched first, so a found ship comes back.
    CXMobile* pFeind = (lFeind > 1 && pObj != nullptr && pObj->FindeMblNachId(ulFeind) != nullptr)
                           ? static_cast<CXMobile*>(pObj->FindeZielNachId(ulFeind))
                           : nullptr;
    if (pFeind == nullptr || (pA->pKoppelung != nullptr && pFeind->lTyp == klTypWaechter))
        return;
    const double f = pN->GibAbstand(CXNaheObjekte::Feind);
    const double w = dWaffen;
    const double z = pA->Zustand();
    const double k = z > 0.0 ? std::min(w * 0.5 / std::sqrt(z), w) : w;
    const double r = pA->dRadarRadius * 0.5;
    const int lStufe = f < k ? 3 : f < w ? 2 : f < r ? 1 : 0;
    pA->lAlarmStufe = std::max(pA->lAlarmStufe, lStufe);
}
} // namespace

CXMobGravImp::CXMobGravImp() { SetzeVorgaben(); }

CXMobGravImp::CXMobGravImp(CXMobile* pBesitzerNeu)
{
    SetzeVorgaben();
    pBesitzer = pBesitzerNeu;
}

void CXMobGravImp::SetzeVorgaben()
{
    sKlassenName = "CXMobGravImp";
    pBesitzer = nullptr;
    lIntervalle = 0;
    dStoss = 0.0;
}

void CXMobGravImp::Schreibe(CXBinOStream& ar)
{
    ar.PutInt(lIntervalle);
    ar.PutDouble(dStoss);
}

void CXMobGravImp::Lies(CXBinOStream& ar)
{
    ar.GetInt(lIntervalle);
    ar.GetDouble(dStoss);
}

// ---------------------------------------------------------------- dispatch

int CXMobGravImp::Wechselwirkung(CXMobile* pAnderer)
{
    CXMobile* pIch = pBesitzer;
    if (pAnderer == nullptr || pIch == nullptr)
        return klNichts;
    int lErgebnis = klNichts;
    if (pIch->lArt == CXMobGeo::klArtGrv)
    {
        if (pAnderer->lArt == CXMobGeo::klArtGrv)
        {
            const bool bMega1 = IstMega(pIch);
            const bool bMega2 = IstMega(pAnderer);
            if (bMega1 && bMega2)
                return klNichts;
            if (bMega1)
                return WechselwirkungMega(pIch, pAnderer);
            if (bMega2)
                return WechselwirkungMega(pAnderer, pIch);
            return WechselwirkungGrvGrv(pAnderer);
        }
        if (pAnderer->lArt == CXMobGeo::klArtMbl)
            lErgebnis = WechselwirkungGrvMbl(pAnderer);
        else if (pAnderer->lArt == CXMobGeo::klArtKugel)
        {
            WechselwirkungGrvKug(static_cast<CXAreaKug*>(pAnderer));
            return klNichts;
        }
        else
            return klNichts;
    }
    else if (pIch->lArt == CXMobGeo::klArtMbl)
    {
        if (pAnderer->lArt == CXMobGeo::klArtMbl)
            lErgebnis = WechselwirkungMblMbl(pAnderer);
        else if (pAnderer->lArt == CXMobGeo::klArtKugel)
        {
            WechselwirkungMblKug(static_cast<CXAreaKug*>(pAnderer));
            return klNichts;
        }
        else
            return klNichts;
    }
    else
        return klNichts;
    if (lErgebnis != klNichts)
        SetzeEreignisFlaggen(pAnderer, lErgebnis);
    return lErgebnis;
}

void CXMobGravImp::SetzeEreignisFlaggen(CXMobile* pAnderer, const int& lErgebnis) const
{
    CXYphorinAreaObj* pObj = pBesitzer->GibObjekte();
    if (pObj == nullptr)
        return;
    if (pBesitzer->lArt == CXMobGeo::klArtGrv)
    {
        const CXMobile* pGrv = pBesitzer;
        const bool bSpieler = pAnderer->IstSpieler();
        pObj->bEreignis[bSpieler ? klSpielerBeteiligt : klAndereBeteiligt] = 1;
        switch (pGrv->lTyp)
        {
        case CXAreaGrv::klAsteroid:
            pObj->bEreignis[bSpieler ? klSpielerAsteroid : klAndereAsteroid] = 1;
            if (bSpieler && lErgebnis < 0)
            {
                std::int32_t& z = pObj->lEreignisZaehler[klSpielerAsteroidZaehler];
                const int n = lErgebnis == -1 ? 1 : lErgebnis == -2 ? 2 : 3;
                if (z <= std::numeric_limits<std::int32_t>::max() - n)
                    z += n;
            }
            break;
        case CXAreaGrv::klPlanet: pObj->bEreignis[bSpieler ? klSpielerPlanet : klAnderePlanet] = 1; break;
        case CXAreaGrv::klGravitator:
        case CXAreaGrv::klMegaGravitator:
            pObj->bEreignis[bSpieler ? klSpielerGravitator : klAndereGravitator] = 1;
            break;
        default: break;
        }
        return;
    }
    if (pBesitzer->lTyp == klTypZielKreis || pAnderer->lTyp == klTypZielKreis)
        return;
    const bool bSpieler = pBesitzer->IstSpieler() || pAnderer->IstSpieler();
    pObj->bEreignis[bSpieler ? klSpielerBeteiligt : klAndereBeteiligt] = 1;
    pObj->bEreignis[bSpieler ? klSpielerMblMbl : klAndereMblMbl] = 1;
}

// ---------------------------------------------------------------- massive pairs

int CXMobGravImp::WechselwirkungGrvGrv(CXMobile* pAnderer)
{
    if (pAnderer == nullptr || pBesitzer == nullptr)
        return klNichts;
    return WechselwirkungMassiv(pBesitzer, pAnderer, klGrvGrv);
}

int CXMobGravImp::WechselwirkungGrvMbl(CXMobile* pSchiff)
{
    if (pSchiff == nullptr || pBesitzer == nullptr)
        return klNichts;
    return WechselwirkungMassiv(pBesitzer, pSchiff, klGrvMbl);
}

int CXMobGravImp::WechselwirkungMblMbl(CXMobile* pSchiff)
{
    if (pSchiff == nullptr || pBesitzer == nullptr)
        return klNichts;
    return WechselwirkungMassiv(pBesitzer, pSchiff, klMblMbl);
}

int CXMobGravImp::WechselwirkungMassiv(CXMobile* p1, CXMobile* p2, const int& lPaarArt)
{
    // 1. Cheap exits.
    double m1 = p1->WirksameMasse();
    double m2 = p2->WirksameMasse();
    switch (lPaarArt)
    {
    case klGrvGrv:
        if ((p1->lGruppe != 0 && p1->lGruppe == p2->lGruppe) || m1 <= 1e-9 || m2 <= 1e-9)
            return klNichts;
        break;
    case klMblMbl:
        if (m1 <= 1e-9 || m2 <= 1e-9)
        {
            // A planet generator reflects the other ship.
            if (p1->lTyp == klPlanetenGenerator)
                p1->PralleAb(p2);
            if (p2->lTyp == klPlanetenGenerator)
                p2->PralleAb(p1);
            return klNichts;
        }
        if (p1->lGruppenZeit > 0 && p2->lGruppenZeit > 0)
            return klNichts;
        break;
    default:
        if (p2->lGelandetAufId != 0 || m1 <= 1e-9 ||
            (m2 <= 1e-9 && !(p1->lTyp == CXAreaGrv::klAsteroid && p2->IstGeneratorAktiv())))
        {
            if (p2->lTyp == klPlanetenGenerator)
            {
                if (p2->bAktiv == 1 && p1->lZielZustand == 0)
                    p2->PralleAb(p1);
                GeneratorSchluss(p2);
            }
            return klNichts;
        }
        break;
    }
    CXYphorinArea* pArea = p1->pArea;

    // 2. Geometry: reach radii, reach S and the contact estimate C.
    // The offset from body 1 to body 2 before any contact moves them: the
    // pair's direction and the pull's, and its length (the distance).
    const double dVersatzX = p2->pkOrg.dX - p1->pkOrg.dX, dVersatzY = p2->pkOrg.dY - p1->pkOrg.dY;
    const double d = bZugWieFrueher ? p1->pkOrg.Abstand(p2->pkOrg) : VektorLaenge(dVersatzX, dVersatzY);
    PaarRichtung richtung(dVersatzX, dVersatzY);
    bool bSchnell1 = false;
    bool bSchnell2 = false;
    double R1 = Reichweite(p1, bSchnell1);
    double R2 = Reichweite(p2, bSchnell2);
    const bool bSchnell = bSchnell1 || bSchnell2;
    if (!bSchnell)
    {
        const double v = p1->dGeschwindigkeit + p2->dGeschwindigkeit;
        R1 += v;
        R2 += v;
    }
    R1 = std::max(R1, 15.0);
    R2 = std::max(R2, 15.0);
    const double S = R1 + R2;

    // 3. An active planet generator's rules take the place of the near and
    // contact steps.
    const bool bGenerator = lPaarArt == klGrvMbl && p2->IstGeneratorAktiv();
    GeneratorFolge folge = GeneratorFolge::Weiter;
    if (bGenerator)
    {
        folge = GeneratorRegeln(p1, p2, d, R1, m1, m2);
        if (folge == GeneratorFolge::Ende)
        {
            GeneratorSchluss(p2);
            return klNichts;
        }
    }

    // 4. Near flags.
    if (!bGenerator && !(p1->bNahe != 0 && p2->bNahe != 0) && d < 2.5 * S)
        p1->bNahe = p2->bNahe = 1;

    // 5. Contact.
    int lErgebnis = klNichts;
    std::uint8_t bKontakt = 0;
    bool bGelandet = false;
    if (!bGenerator && d < S)
    {
        // The contact test reads both headings.
        p1->SchliesseXY();
        p2->SchliesseXY();
        CXPunkt C(p1->pkOrg);
        C.BewegePolar(richtung.Hin(), lPaarArt == klGrvMbl ? d - S / 2.0 : (d - S) / 2.0);
        double dLuecke = 0.0;
        bKontakt = PruefeKontakt(p1, p2, d, R1, R2, bSchnell ? 1 : 0, dLuecke, C);
        if (bKontakt != 0)
        {
            SchliesseXYFuerStoss(p1, p2);
            for (CXMobile* p : {p1, p2})
                if (p->IstSelbststaendig())
                    p->MerkeSpurPunkt();
            p1->SetzeBeruehrung(1);
            p2->SetzeBeruehrung(1);
            // Landed ships lift off a touched body, and a touched ship off
            // its own host.
            for (CXMobile* p : {p1, p2})
                if (auto* g = p->lArt == CXMobGeo::klArtGrv ? dynamic_cast<CXAreaGrv*>(p) : nullptr)
                    if (CXLandung* pL = g->pLandung)
                        pL->LasseAlleStarten();
            for (CXMobile* p : {p1, p2})
                if (p->lArt == CXMobGeo::klArtMbl && p->lGelandetAufId != 0)
                    p->HebeAb();
            switch (lPaarArt)
            {
            case klGrvGrv: lErgebnis = StossGrvGrv(p1, p2, C, dLuecke, 1.0); break;
            case klGrvMbl: lErgebnis = StossGrvMbl(p1, p2, C, dLuecke, 1.0); break;
            default: lErgebnis = StossMblMbl(p1, p2, C, dLuecke, 1.0); break;
            }
            m1 = p1->WirksameMasse();
            m2 = p2->WirksameMasse();
            if (lPaarArt == klGrvMbl && lErgebnis == klAbprall)
                bGelandet = PruefeLandung(p1, p2, d, dLuecke);
            if (lErgebnis >= klVereinigen)
            {
                if (lPaarArt == klGrvMbl && p2->lTyp == klPlanetenGenerator)
                    GeneratorSchluss(p2);
                return lErgebnis;
            }
        }
    }

    // 6. Neighbours and gravity of independent bodies.
    if (p1->IstSelbststaendig() && p2->IstSelbststaendig())
    {
        ErfasseNachbarMit(p1, p2, d, [&richtung] { return richtung.Hin(); }, bKontakt);
        ErfasseNachbarMit(p2, p1, d, [&richtung] { return richtung.Zurueck(); }, bKontakt);
        const bool bSchwerkraft = folge == GeneratorFolge::MitSchwerkraft ||
                                  (folge == GeneratorFolge::Weiter && pArea != nullptr && pArea->bGravitation != 0);
        if (bSchwerkraft && !bGelandet)
            SchwerkraftMassiv(p1, p2, m1, m2, d, S, bZugWieFrueher ? richtung.Hin() : 0.0, dVersatzX, dVersatzY,
                              lPaarArt);
    }
    if (lPaarArt == klGrvMbl && p2->lTyp == klPlanetenGenerator)
        GeneratorSchluss(p2);
    return lErgebnis;
}

void CXMobGravImp::SchwerkraftMassiv(CXMobile* p1, CXMobile* p2, const double& m1, const double& m2, const double& d,
                                     const double& S, const double& dRichtung, const double& dVersatzX,
                                     const double& dVersatzY, const int& lPaarArt)
{
    CXYphorinArea* pArea = p1->pArea;
    double D = 0.0;
    if (p1->bGekoppelt != 0 || p2->bGekoppelt != 0)
        D = std::max(p1->SchwerpunktOrt().Abstand(p2->SchwerpunktOrt()), 15.0);
    else
        D = std::max(d, S);
    const double F = GravKonstante(pArea) * m1 * m2 / (D * D);
    const bool bGenerator = lPaarArt == klGrvMbl && p2->IstGeneratorAktiv();
    const double a1 = (m1 <= 0.0 || IstMega(p1)) ? 0.0 : F / m1;
    const double a2 = (m2 <= 0.0 || IstMega(p2) || bGenerator) ? 0.0 : F / m2;
    double c = 1.0, s = 0.0;
    if (bZugWieFrueher)
    {
        c = CosExakt(dRichtung);
        s = SinExakt(dRichtung);
    }
    else if (d > 0.0)
        Richtungsteile(dVersatzX, dVersatzY, d, c, s);
    // Along dir + pi the components change sign.
    const double a1x = a1 * c, a1y = a1 * s;
    const double a2x = -a2 * c, a2y = -a2 * s;
    p1->dGravX += a1x;
    p1->dGravY += a1y;
    p2->dGravX += a2x;
    p2->dGravY += a2y;
    const bool bImpuls = pArea != nullptr && pArea->bRelMasse != 0;
    AendereGeschwindigkeit(p1, a1x, a1y, bImpuls);
    AendereGeschwindigkeit(p2, a2x, a2y, bImpuls);
    // A ship's jump drive collects the pull of gravitators (type 2).
    if (lPaarArt == klGrvMbl && p1->lTyp == CXAreaGrv::klGravitator)
        p2->SammleSprungGravitation(p1);

    if (lPaarArt == klMblMbl)
        return;
    CXGrvFlugbahn* pV = GibVorschau(p1->GibObjekte());
    if (pV == nullptr || pV->bAnzeige != 1)
        return;
    // A new preview starts from the bodies' velocities.
    const bool bNeu1 = HatVorschau(pV, p1->Id()) && !HatVorschau(pV, p2->Id()) && a1 > kdVorschauSchwelle;
    const bool bNeu2 = HatVorschau(pV, p2->Id()) && !HatVorschau(pV, p1->Id()) && a2 > kdVorschauSchwelle;
    if (bNeu1 || bNeu2)
        SchliesseAlleXY(p1);
    if (HatVorschau(pV, p1->Id()) && !HatVorschau(pV, p2->Id()) && a1 > kdVorschauSchwelle)
        pV->SchalteFlugbahn(static_cast<std::int32_t>(p2->Id()), p2->lArt, 0, 0, 0);
    if (HatVorschau(pV, p2->Id()) && !HatVorschau(pV, p1->Id()) && a2 > kdVorschauSchwelle)
        pV->SchalteFlugbahn(static_cast<std::int32_t>(p1->Id()), p1->lArt, 0, 0, 0);
}

int CXMobGravImp::WechselwirkungMega(CXMobile* pMega, CXMobile* pKoerper)
{
    if (pMega == nullptr || pKoerper == nullptr)
        return klNichts;
    const double mM = pMega->WirksameMasse();
    const double mB = pKoerper->WirksameMasse();
    if (mM <= 1e-10 || mB <= 1e-10)
        return klNichts;
    CXYphorinArea* pArea = pMega->pArea;
    const double d = pMega->pkOrg.Abstand(pKoerper->pkOrg);
    const double dRichtung = pMega->pkOrg.RichtungZu(pKoerper->pkOrg);
    const double G = GravKonstante(pArea);
    const double c = pArea != nullptr ? pArea->dC : CXYphorinArea::kdC;
    // Capture radius 2 G M / c^2, grown by the body's drawn radius and speed.
    const double Rs = 2.0 * G * mM / (c * c) + pKoerper->dAnzeigeRadius + pKoerper->dGeschwindigkeit;
    if (d < Rs)
        return klVereinigen;
    if (!(pMega->bNahe != 0 && pKoerper->bNahe != 0) && d < 2.5 * Rs)
        pMega->bNahe = pKoerper->bNahe = 1;
    ErfasseNachbarn(pMega, pKoerper);
    const double a = G * mM / (d * d);
    const bool bImpuls = pArea != nullptr && pArea->bRelMasse != 0 && pKoerper->pGravImp != nullptr;
    if (bZugWieFrueher)
    {
        const double h = NormiereWinkel(dRichtung + gdPi);
        if (bImpuls)
            pKoerper->pGravImp->GibImpulsPolar(a, h);
        else
            pKoerper->AddiereGeschwindigkeit(a * CosExakt(h), a * SinExakt(h));
        return klNichts;
    }
    // Toward the mega-gravitator: the offset from the body to it.
    double ch = -1.0, sh = 0.0;
    if (d > 0.0)
        Richtungsteile(pMega->pkOrg.dX - pKoerper->pkOrg.dX, pMega->pkOrg.dY - pKoerper->pkOrg.dY, d, ch, sh);
    if (bImpuls)
        pKoerper->pGravImp->GibImpuls(a * ch, a * sh);
    else
        pKoerper->AddiereGeschwindigkeit(a * ch, a * sh);
    return klNichts;
}

// ---------------------------------------------------------------- neighbours

void CXMobGravImp::ErfasseNachbarn(CXMobile* pA, CXMobile* pB)
{
    if (pA == nullptr || pB == nullptr)
        return;
    if ((IstSchiff(pA) && pA->lTyp == klTypZielKreis) || (IstSchiff(pB) && pB->lTyp == klTypZielKreis))
        return;
    const double d = pA->pkOrg.Abstand(pB->pkOrg);
    const double dRichtung = pA->pkOrg.RichtungZu(pB->pkOrg);
    ErfasseNachbar(pA, pB, d, dRichtung, 0);
    ErfasseNachbar(pB, pA, d, NormiereWinkel(dRichtung + gdPi), 0);
}

void CXMobGravImp::ErfasseNachbar(CXMobile* pA, CXMobile* pB, const double& d, const double& dRichtung,
                                  const std::uint8_t& bFrisch)
{
    ErfasseNachbarMit(pA, pB, d, [&dRichtung] { return dRichtung; }, bFrisch);
}

// ---------------------------------------------------------------- test point

void CXMobGravImp::WirkeAufPunkt(const std::uint8_t& bModus, const double& dMinAbstand, const double& dReichweite,
                                 const double& dMasse, CXPunkt& pk)
{
    if (pBesitzer == nullptr)
        return;
    CXYphorinArea* pArea = pBesitzer->pArea;
    const double r = pBesitzer->pkOrg.Abstand(pk);
    if (!(r < dReichweite) || pArea == nullptr || pArea->bGravitation == 0)
        return;
    const double D = std::max(dMinAbstand, std::max(std::max(pBesitzer->dRadiusKontrahiert, 15.0), r));
    double vx = pk.dMasse * CosExakt(pk.dDrehung);
    double vy = pk.dMasse * SinExakt(pk.dDrehung);
    const double F = GravKonstante(pArea) * pBesitzer->WirksameMasse() * dMasse / (D * D);
    const double h = pk.RichtungZu(pBesitzer->pkOrg);
    const double a = bModus == 1 ? F : (dMasse != 0.0 ? F / dMasse : 0.0);
    vx += a * CosExakt(h);
    vy += a * SinExakt(h);
    double v = std::hypot(vx, vy);
    if (bModus != 1)
        v = std::min(v, pArea->dFluchtTempo[0]);
    pk.dDrehung = NormiereWinkel(WinkelVonVektor(vy, vx));
    if (pk.dDrehung >= gdZweiPi)
        pk.dDrehung = 0.0;
    pk.dMasse = v;
}

// ---------------------------------------------------------------- impulses

void CXMobGravImp::GibImpuls(const double& dx, const double& dy)
{
    CXMobile* B = pBesitzer;
    if (B == nullptr)
        return;
    CXYphorinArea* pArea = B->pArea;
    if (pArea == nullptr || pArea->bRelativitaet == 0)
    {
        B->AddiereGeschwindigkeit(dx, dy);
        B->bRelativNeu = 1;
        return;
    }
    const double c = pArea->dC;
    const double vmax = pArea->GibMaxGeschwindigkeit();
    const double v = B->dGeschwindigkeit;
    // The heading's sine and cosine serve here and in the velocity sum.
    // Within 1e-13 of the axes 0, pi and 2 pi they are exactly (+-1, 0),
    // elsewhere the exact-zero cosine and sine: one sincos gives both. A
    // body open in the pair pass has its components at hand.
    const bool bXY = B->OeffneXY();
    double sh = 0.0, ch = 0.0;
    double vx = 0.0, vy = 0.0;
    if (bXY)
        B->KomponentenXY(vx, vy);
    else
    {
        SinCosExakt(B->dRichtung, sh, ch);
        vx = v * ch;
        vy = v * sh;
    }
    const double k = B->dRelMasse != 0.0 ? B->dMasse / B->dRelMasse : 1.0;
    const double ux = dx * k + vx, uy = dy * k + vy;
    const double u = std::min(bZugWieFrueher ? std::hypot(std::fabs(ux), std::fabs(uy)) : VektorLaenge(ux, uy), vmax);
    int n = 12;
    if (u < 0.333 * c)
        n = 2;
    else if (u < 0.555 * c)
        n = 4;
    else if (u < 0.777 * c)
        n = 6;
    else if (u < 0.888 * c)
        n = 8;
    else if (u < 0.9435 * c)
        n = 10;
    lIntervalle = n;
    double f = 0.0;
    if (u != v)
        f = (n == 2 && !bZugWieFrueher) ? SimpsonKreisMittelZwei(u, v, c) : SimpsonKreisMittel(n, u, v, c);
    else if (v < vmax)
    {
        // No interval to average over: the factor at the body's own speed,
        // so that small sideways pulls on a fast body are not dropped. At
        // the speed limit a push along the motion still does nothing.
        const double b = v / c;
        f = std::sqrt(std::max(0.0, 1.0 - b * b));
    }
    if (bXY)
        B->AddiereXY(dx * f, dy * f, vmax);
    else
        B->AddiereGeschwindigkeit(dx * f, dy * f, sh, ch);
    B->bRelativNeu = 1;
}

void CXMobGravImp::GibImpulsPolar(const double& dBetrag, const double& dWinkel)
{
    double dx = dBetrag * std::cos(dWinkel);
    double dy = dBetrag * std::sin(dWinkel);
    if (std::fabs(dWinkel - gdPiHalbe) < 1e-9 || std::fabs(dWinkel - gdPiDreiHalbe) < 1e-9)
        dx = 0.0;
    if (std::fabs(dWinkel) < 1e-9 || std::fabs(dWinkel - gdPi) < 1e-9 || std::fabs(dWinkel - gdZweiPi) < 1e-9)
        dy = 0.0;
    GibImpuls(dx, dy);
}
