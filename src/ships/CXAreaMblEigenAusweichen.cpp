// Steering computations of the behaviour part for the autopilot: approach a
// moving target without running into it, and decide how to pass an obstacle.

#include "ships/CXAreaMblEigen.h"

#include "foundation/CXPkListe.h"
#include "foundation/Mathe.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "ships/AusweichDaten.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Course offsets added to the relative heading theta. Each is signed toward hSoll's side. kdE1 is
// used in the fine case, kdE2 is the sector probe angle, and kdE3 or kdE4 is the turn offset,
// chosen by bGenau.
constexpr double kdE1 = gdPi / 1000.0;
constexpr double kdE2 = gdPi / 16.0;
constexpr double kdE3 = gdPi / 8.0;
constexpr double kdE4 = 0.5246459731494955;
// Threshold on |delta| below which the ship counts as nearly aligned with hSoll and uses only the
// smallest offset kdE1.
constexpr double kdFeinWinkel = 3.0 * gdPi / 200.0;
// Limit on the absolute relative path angle in BerechneAusweichKurs: an obstacle that is closing
// within this angle is handled even when it is farther away than dRadius1.
constexpr double kdSiebenAchtelPi = 2.748893571891069;

// Bundle of the outputs of CXSpielPhysik::RelativeBahnDaten for the ship against a point with a
// heading and speed; bNaehern is that call's return value.
struct Relativ
{
    double dWinkel = 0.0;
    double dTempo = 0.0;
    double dBahnWinkel = 0.0;
    double dRichtung = 0.0;
    double dAbstand = 0.0;
    bool bNaehern = false;
};

Relativ RelativZu(const CXSpielPhysik& physik, const CXAreaMbl& s, const CXPunkt& pk, const double& h, const double& v)
{
    Relativ r;
    std::uint8_t bKreuz = 0;
    // The crossing flag bKreuz is filled by the physics call but then discarded.
    r.bNaehern = physik.RelativeBahnDaten(s.Ort(), s.dRichtung, s.dGeschwindigkeit, pk, h, v, r.dWinkel, r.dTempo,
                                          r.dBahnWinkel, r.dRichtung, r.dAbstand, bKreuz);
    return r;
}

// The growth of the danger radii with the closing speed.
double NaeherungsFaktor(const Relativ& r) { return r.bNaehern ? 1.0 + 0.1 * std::sqrt(std::fabs(r.dTempo)) : 1.0; }

void StoppeTreibWerk(CXAreaMbl* s)
{
    // StoppeKlaenge is called only while the engine is on.
    if (s->IstTreibWerkAn())
        s->TreibWerk()->StoppeKlaenge();
}

// The predicted path of a body: the forecast of its path graphics.
const CXPkListe* VorausBahn(const CXMobile* p)
{
    return p != nullptr && p->pGeoSpr != nullptr ? p->pGeoSpr->pBahn : nullptr;
}

} // namespace

// Worked numbers: v 2, dFaktor 1 and dRadien 4 give min(8.5, 10) / 1 * 4 = 34, and then the max
// with dMinAbstand. The speed term caps at 10 from v 2.5 upward, and a non-positive factor counts
// as 1.
double CXAreaMblEigen::SicherheitsAbstand(const double& dMinAbstand, const double& v, const double& dFaktor,
                                          const double& dRadien)
{
    const double k = dFaktor > 0.0 ? dFaktor : 1.0;
    return std::max(dMinAbstand, std::min(1.5 + 3.5 * v, 10.0) / k * dRadien);
}

// Per frame it leads the target, returns true once the ship is inside the safety zone, and
// otherwise turns by the gap delta between the relative direction and the orbit course hSoll. The
// engine runs only when the chosen sector check passes; every steering path returns false.
bool CXAreaMblEigen::WeicheHindernisAus(CXAreaMbl* s, const double& dMin, const double& u, const double& V0,
                                        const double& dFaktor, const CXPunkt& pkOrt, const CXPunkt& pkZiel,
                                        const double& vT, const double& rT, double& dBremsWegMerk)
{
    if (s == nullptr)
        return false;
    const CXSpielPhysik* physik = s->Physik();
    if (physik == nullptr)
        return false;
    const double k = dFaktor > 0.0 ? dFaktor : 1.0;
    const double vS = s->dGeschwindigkeit;
    const double hT = pkZiel.GibDrehung();
    // c scales every speed threshold below; without an area it is 300.
    const double c = s->pArea != nullptr ? s->pArea->LichtGeschwindigkeit() : 300.0;

    CXPunkt pT(pkZiel);
    Relativ r = RelativZu(*physik, *s, pT, hT, pkZiel.GibMasse());
    // Lead the target by the time the ship needs to close in; only when the
    // relative speed is not negligible against the ship's own, so the lead
    // stays bounded.
    if (r.bNaehern && r.dTempo > 0.05 * vS && r.dTempo > 0.0)
    {
        double d = r.dAbstand;
        // Three rounds of fixed-point lead: move the target along hT for the time d / r.dTempo,
        // then measure d again. E.g. d 100, dTempo 10 and vT 2 put the point 20 ahead, and the
        // next round uses the new distance.
        for (int i = 0; i < 3; ++i)
        {
            pT = pkZiel;
            pT.BewegePolar(hT, vT * d / r.dTempo);
            d = s->Ort().Abstand(pT);
        }
        r = RelativZu(*physik, *s, pT, hT, pkZiel.GibMasse());
    }

    const double D = SicherheitsAbstand(dMin, vS, k, rT + s->dRadiusKontrahiert);
    const double dT = s->Ort().Abstand(pT);
    const double dA = s->Ort().Abstand(pkOrt);
    // bImBand: u plus the target speed lies within ±10% of the ship's speed, so the ship already
    // matches the motion. Then the whole distance D counts; otherwise only 0.67 D counts.
    const bool bImBand = 0.9 * vS < u + vT && u + vT < 1.1 * vS;
    if ((dT < D && bImBand) || dT < 0.67 * D || (dA < D + dMin && bImBand) || dA < 0.67 * D + dMin)
        return true;

    // Speed limits raised by the escape speeds of the nearest gravitational
    // bodies; the course follows an orbit about the last of them.
    double V = V0;
    // W is the speed above which a far-off heading makes the ship turn about and brake. Both V and
    // W rise to the largest escape speed found.
    double W = k * 0.0015 * c;
    CXMobile* pNachbar = nullptr;
    if (s->pNaheObjekte != nullptr && s->GibObjekte() != nullptr)
    {
        double e = 0.0;
        for (CXNaheObjekte::Platz p : {CXNaheObjekte::Gravitator, CXNaheObjekte::Planet, CXNaheObjekte::Asteroid})
        {
            const std::int32_t id = s->pNaheObjekte->GibId(p);
            if (id <= 1)
                continue;
            CXMobile* pKoerper = s->GibObjekte()->FindeObjektNachId(static_cast<std::uint32_t>(id));
            if (pKoerper == nullptr)
                continue;
            // pNachbar ends as the last body found in the order gravitator, planet, asteroid, so
            // an asteroid outranks a planet.
            pNachbar = pKoerper;
            const double dAbstand = s->pNaheObjekte->GibAbstand(p);
            if (dAbstand > 0.0)
                e = std::max(e, physik->FluchtGeschwindigkeit(pKoerper->RelMasse(), dAbstand));
        }
        if (e > 0.0)
        {
            V = std::max(V, e);
            W = std::max(W, e);
        }
    }
    // Without a neighbouring body, the desired heading is the current one.
    double hSoll = s->dRichtung;
    if (pNachbar != nullptr)
    {
        double vUmlauf = 0.0;
        std::uint8_t bUmlauf = 0;
        hSoll = s->KursZurUmlaufbahn(pNachbar, vUmlauf, bUmlauf);
    }

    const double theta = r.dRichtung;
    const double delta = WinkelDifferenzPi(theta, hSoll);
    const double vz = delta < 0.0 ? -1.0 : 1.0;
    const double e1 = vz * kdE1, e2 = vz * kdE2, e3 = vz * kdE3, e4 = vz * kdE4;
    // w is the target's speed across the relative direction plus u; it is the floor speed of the
    // approach profile.
    const double w = std::fabs(std::sin(theta) * vT) + u;
    const bool bSeite = delta > 0.0;
    const double absDelta = std::fabs(delta);
    const bool bFein = absDelta < kdFeinWinkel;
    const bool bGenau = absDelta == kdFeinWinkel;
    bool bSektor = false;

    // Approach branch: the ship is closing and within pi/16 of hSoll. A zero braking distance
    // reuses the last positive one kept in dBremsWegMerk.
    if (r.bNaehern && absDelta < gdPi / 16.0)
    {
        double b = s->BremsWegVollSchub();
        if (b > 0.0)
            dBremsWegMerk = b;
        else
            b = dBremsWegMerk;
        const double Y = std::max(0.025 * c, 5.0 * vT + w);
        // vSoll rises linearly from w with the distance left beyond braking (at least 1.5), is
        // capped at 0.075 c and at V, then scaled by k. E.g. c 300, vT 0, w 1, b 50, distance 250:
        // 1 + 6.5 / 1500 * 200 ≈ 1.87.
        double vSoll = w + (Y - w) / (5.0 * c) * std::max(r.dAbstand - b, 1.5);
        vSoll = std::min(vSoll, 0.075 * c);
        if (V > 0.0)
            vSoll = std::min(vSoll, V);
        vSoll *= k;
        const double t = std::max(0.1 * w, 0.05 * vS) / k;
        // bRichtig: vSoll lies within the tolerance t around the ship's speed.
        const bool bRichtig = vS - t < vSoll && vSoll < vS + t;
        // Aligned and at the right speed: face hSoll + pi and coast with the engine stopped.
        if (bFein && bRichtig)
        {
            s->DreheZu(false, hSoll + gdPi, 2.0, true);
            StoppeTreibWerk(s);
            return false;
        }
        // Too slow or at speed: turn near theta and test the front sector. Too fast: face the
        // opposite way and test the rear sector, so that thrust brakes.
        if (bRichtig || vS <= vSoll)
        {
            if (bFein)
            {
                const double t2 = theta + e1;
                s->DreheZu(false, t2, 2.0, true);
                bSektor = s->PruefeSektorVorne(bSeite, t2, false, false, true, true);
            }
            else
            {
                const double t2 = theta + e2;
                s->DreheZu(false, theta + (bGenau ? e3 : e4), 2.0, true);
                bSektor = s->PruefeSektorVorne(bSeite, t2, false, false, true, bGenau);
            }
        }
        else if (bFein)
        {
            const double t2 = theta - e1;
            s->DreheZu(false, theta + gdPi - e1, 2.0, true);
            bSektor = s->PruefeSektorHinten(bSeite, t2, false, false, true, true);
        }
        else
        {
            const double t2 = theta - e2;
            s->DreheZu(false, theta + gdPi - (bGenau ? e3 : e4), 2.0, true);
            bSektor = s->PruefeSektorHinten(bSeite, t2, false, false, true, bGenau);
        }
    }
    else if (absDelta >= gdPi / 16.0 && vS > W)
    {
        s->DreheZu(false, hSoll + gdPi, 2.0, true);
        bSektor = s->PruefeSektorHinten(bSeite, hSoll, false, false, true, true);
    }
    else if (absDelta >= gdPi / 16.0)
    {
        const double q = s->dRichtung + (WinkelDifferenzPi(theta, s->dRichtung) > 0.0 ? gdPiHalbe : -gdPiHalbe);
        s->DreheZu(false, q, 2.0, true);
        bSektor = s->PruefeSektorVorne(bSeite, q, false, false, true, true);
    }
    else
    {
        s->DreheZu(false, theta, 2.0, true);
        bSektor = s->PruefeSektorVorne(bSeite, theta, false, false, true, true);
    }

    if (bSektor)
    {
        // Started only when not running, so a burn that is already running is not restarted every
        // frame.
        if (!s->IstTreibWerkAn())
            s->StarteTreibWerk(1000);
    }
    else
        StoppeTreibWerk(s);
    return false;
}

// Reads d.dAbstand, d.dRichtung and the three radii as the caller set them, and scales the radii
// by the closing factor. Returns 0 when no avoidance is needed, 2 to keep away on the orbit
// course, and 3 with both tangent points filled.
int CXAreaMblEigen::BerechneAusweichKurs(CXAreaMbl* s, CXMobile* pB, AusweichDaten& d)
{
    if (s == nullptr || pB == nullptr)
        return 0;
    const CXSpielPhysik* physik = s->Physik();
    if (physik == nullptr)
        return 0;
    d.pkZiel = pB->Ort();
    d.dKurs = s->dRichtung;
    d.dTempo = s->dGeschwindigkeit;

    Relativ r = RelativZu(*physik, *s, pB->Ort(), pB->dRichtung, pB->dGeschwindigkeit);
    d.dRadius1 *= NaeherungsFaktor(r);
    // An obstacle beyond dRadius1 is ignored unless it is closing within kdSiebenAchtelPi. The
    // relative data are still stored for the caller.
    if (d.dAbstand > d.dRadius1 && !(r.bNaehern && std::fabs(r.dBahnWinkel) <= kdSiebenAchtelPi))
    {
        d.dRelWinkel = r.dWinkel;
        d.dRelTempo = r.dTempo;
        d.dBahnWinkel = r.dBahnWinkel;
        d.bNaehern = r.bNaehern ? 1 : 0;
        return 0;
    }

    // The orbit course becomes the default heading; the call also fills dUmlaufTempo and bUmlauf.
    d.dKurs = s->KursZurUmlaufbahn(pB, d.dUmlaufTempo, d.bUmlauf);

    // Compare the predicted paths; a body without path graphics is assumed
    // to fly straight on.
    const CXPkListe* pBahnS = VorausBahn(s);
    const int n = pBahnS != nullptr ? pBahnS->Anzahl() : 0;
    if (n > 0)
    {
        CXPkListe gerade;
        const CXPkListe* pBahnB = nullptr;
        if (pB->pGeoSpr == nullptr)
        {
            CXPunkt pk(pB->Ort());
            // Straight forecast: n points, each one frame's step of pB's speed along its heading,
            // so it lines up point by point with the ship's forecast.
            for (int i = 0; i < n; ++i)
            {
                gerade.HaengeKopieAn(pk);
                pk.BewegePolar(pB->dRichtung, pB->dGeschwindigkeit);
            }
            pBahnB = &gerade;
        }
        else
            pBahnB = VorausBahn(pB);
        // The paths are compared only at equal length. If their closest points come within half of
        // dRadius3, pB's point becomes the aim, and distance, direction and factor are taken from
        // it.
        if (pBahnB != nullptr && pBahnB->Anzahl() == n)
        {
            CXPunkt pkMitte, pkS, pkB;
            KleinsterBahnAbstand(pBahnS, pBahnB, pkMitte, pkS, pkB);
            if (pkS.Abstand(pkB) < 0.5 * d.dRadius3)
            {
                d.pkZiel = pkB;
                d.dAbstand = s->Ort().Abstand(pkB);
                d.dRichtung = s->Ort().RichtungZu(pkB);
                r = RelativZu(*physik, *s, pkB, pB->dRichtung, pB->dGeschwindigkeit);
                d.dRadius1 *= NaeherungsFaktor(r);
            }
        }
    }
    d.dRelWinkel = r.dWinkel;
    d.dRelTempo = r.dTempo;
    d.dBahnWinkel = r.dBahnWinkel;
    d.bNaehern = r.bNaehern ? 1 : 0;

    // An orbit is demanded when the orbit speed exceeds the ship's current speed.
    if (d.dUmlaufTempo > s->dGeschwindigkeit)
        d.bUmlauf = 1;
    const double f = NaeherungsFaktor(r);
    d.dRadius3 *= f;
    d.dRadius2 *= f;
    // Inside dRadius2 the zones shift outward, so the tangents below use the larger radius.
    if (d.dRadius2 > d.dAbstand)
    {
        d.dRadius1 = d.dRadius2;
        d.dRadius2 = d.dRadius3;
    }
    if (d.bUmlauf != 0 || d.dRadius3 > d.dAbstand)
        return 2;

    // Tangents from the ship to the circle of radius K about the aim have length sqrt(L² − K²);
    // e.g. L 5 and K 3 give 4. When L ≤ K the length stays L and both tangents point along
    // dRichtung.
    d.bUmlauf = 0;
    const double K = d.dRadius2;
    const double L = d.dAbstand;
    double laenge = L;
    double halb = 0.0;
    if (L > K)
    {
        laenge = std::sqrt(L * L - K * K);
        halb = WinkelVonVektorPi(K, laenge);
    }
    d.dLaengeLinks = laenge;
    d.dLaengeRechts = laenge;
    d.dWinkelLinks = NormiereWinkel(d.dRichtung + halb);
    d.dWinkelRechts = NormiereWinkel(d.dRichtung - halb);
    d.pkLinks.BewegePolar(d.dWinkelLinks, laenge);
    d.pkRechts.BewegePolar(d.dWinkelRechts, laenge);
    return 3;
}
