/*
 * Measures the bearing from one object to another, both named by registry id and kind. Berechne
 * looks both up each time and derives distance, direction, relative motion, pull, circular speed,
 * orbit type and thrust reach. When landing approach is on, it adds landing data and formats the
 * display texts for marked origins. A failed lookup or a bad kind zeroes the ids through Stirb,
 * and every later call then fails at once. Schreibe and Lies archive all state in one fixed order,
 * with the doubles and points reached through the two member tables.
 */
#include "navigation/CXPeilMess.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXPeilMessung.h"
#include "physics/CXMobile.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "ships/CXAreaMblTreibWerk.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <cmath>
#include <initializer_list>

namespace
{

// Degrees per radian, used to turn the radian angles into the degree figures of the texts.
constexpr double kdGrad = 57.29577951308232;

// Only kinds 1 and 2 yield a moving object with course, speed and mass; for kind 3, or a failed
// cast, those terms stay 0.
CXMobile* AlsMobil(CXMobGeo* p, int art) { return art == 1 || art == 2 ? dynamic_cast<CXMobile*>(p) : nullptr; }

// Orbit type names, indexed by lBahnTyp 0..6 as chosen in Berechne.
const char* const kBahnTypen[] = {"", "Kreis", "Ellipse1", "Ellipse2", "Parabel", "Hyperbel", "DirektAnflug"};

// The measured values in archive order.
constexpr double CXPeilMess::*kWerte[] = {&CXPeilMess::dKursVon,
                                          &CXPeilMess::dKursNach,
                                          &CXPeilMess::dVgVon,
                                          &CXPeilMess::dVgNach,
                                          &CXPeilMess::dMasseVon,
                                          &CXPeilMess::dMasseNach,
                                          &CXPeilMess::dDistanz,
                                          &CXPeilMess::dRichtung,
                                          &CXPeilMess::dRelVg,
                                          &CXPeilMess::dScherVg,
                                          &CXPeilMess::dNahVg,
                                          &CXPeilMess::dRelRichtung,
                                          &CXPeilMess::dKursVonGrad,
                                          &CXPeilMess::dGravKraft,
                                          &CXPeilMess::dGravA,
                                          &CXPeilMess::dKreisVg,
                                          &CXPeilMess::dAbweichung,
                                          &CXPeilMess::dTangente,
                                          &CXPeilMess::dLandeRadius,
                                          &CXPeilMess::dBodenVg,
                                          &CXPeilMess::dBodenRichtung,
                                          &CXPeilMess::dRueckRichtung,
                                          &CXPeilMess::dOberflaechenGravA,
                                          &CXPeilMess::dSchubA,
                                          &CXPeilMess::dSchubRadius,
                                          &CXPeilMess::dHoehe,
                                          &CXPeilMess::dReiseVg,
                                          &CXPeilMess::dPlanBeschl,
                                          &CXPeilMess::dPlanBrems,
                                          &CXPeilMess::dReiseWeg,
                                          &CXPeilMess::dReiseZeit,
                                          &CXPeilMess::dReiseKw,
                                          &CXPeilMess::dReiseTw};

// The points in archive order.
constexpr CXPunkt CXPeilMess::*kPunkte[] = {
    &CXPeilMess::pkVon,        &CXPeilMess::pkNach,          &CXPeilMess::pkMitte,      &CXPeilMess::pkMarke,
    &CXPeilMess::pkLandeZiel,  &CXPeilMess::pkReiseStart,    &CXPeilMess::pkReiseZiel,  &CXPeilMess::pkReiseHilf1,
    &CXPeilMess::pkReiseHilf2, &CXPeilMess::pkStreckeAnfang, &CXPeilMess::pkStreckeEnde};

} // namespace

CXPeilMess::CXPeilMess() { SetzeVorgaben(); }

// Id 0 means no object, and Berechne accepts only kinds 1..3.
CXPeilMess::CXPeilMess(const std::int32_t& lVon, const std::int32_t& lArtVonNeu, const std::int32_t& lNach,
                       const std::int32_t& lArtNachNeu)
{
    SetzeVorgaben();
    lIdVon = lVon;
    lArtVon = lArtVonNeu;
    lIdNach = lNach;
    lArtNach = lArtNachNeu;
}

CXPeilMess::~CXPeilMess() = default;

// bReserviert is the only byte set to 1; both kinds become -1 and both ids 0, so a default
// measurement fails Berechne until ids and kinds are set.
void CXPeilMess::SetzeVorgaben()
{
    sKlassenName = "CXPeilMess";
    bGezeichnet = bLandeAnflug = bDirektAnflug = bReiseRechner = 0;
    bReserviert = 1;
    bBereichGezeigt = bUmkehrpunktGemeldet = bZielGemeldet = 0;
    lIdVon = lIdNach = 0;
    lArtVon = lArtNach = -1;
    lUmlaufZeit = lFlugZeit = lBahnTyp = lStriche = lRechenZaehler = 0;
    // Every measured double is reached through kWerte, so a value listed there is reset, written
    // and read without further code.
    for (double CXPeilMess::*d : kWerte)
        this->*d = 0.0;
    for (CXString* s : {&sDistanzText, &sPeilText, &sBahnText, &sBahnTyp, &sLandeText})
        s->Empty();
    for (CXPunkt CXPeilMess::*p : kPunkte)
        (this->*p).SetzePunkt(gpkNull);
}

// Archive order: eight bytes, nine ints, the kWerte doubles, five texts, then the kPunkte points;
// Lies must follow exactly this order.
void CXPeilMess::Schreibe(CXBinOStream& ar)
{
    for (std::uint8_t b : {bGezeichnet, bReserviert, bLandeAnflug, bDirektAnflug, bReiseRechner, bBereichGezeigt,
                           bUmkehrpunktGemeldet, bZielGemeldet})
        ar.PutByte(b);
    for (std::int32_t l :
         {lIdVon, lIdNach, lArtVon, lArtNach, lUmlaufZeit, lFlugZeit, lBahnTyp, lStriche, lRechenZaehler})
        ar.PutInt(l);
    for (double CXPeilMess::*d : kWerte)
        ar.PutDouble(this->*d);
    // The orbit type name is archived before the orbit text, unlike the reset order; Lies mirrors
    // this order.
    for (CXString* s : {&sDistanzText, &sPeilText, &sBahnTyp, &sBahnText, &sLandeText})
        s->Schreibe(ar);
    for (CXPunkt CXPeilMess::*p : kPunkte)
        (this->*p).Schreibe(ar);
}

void CXPeilMess::Lies(CXBinOStream& ar)
{
    for (std::uint8_t* b : {&bGezeichnet, &bReserviert, &bLandeAnflug, &bDirektAnflug, &bReiseRechner, &bBereichGezeigt,
                            &bUmkehrpunktGemeldet, &bZielGemeldet})
        ar.GetByte(*b);
    for (std::int32_t* l :
         {&lIdVon, &lIdNach, &lArtVon, &lArtNach, &lUmlaufZeit, &lFlugZeit, &lBahnTyp, &lStriche, &lRechenZaehler})
        ar.GetInt(*l);
    for (double CXPeilMess::*d : kWerte)
        ar.GetDouble(this->*d);
    for (CXString* s : {&sDistanzText, &sPeilText, &sBahnTyp, &sBahnText, &sLandeText})
        s->Lies(ar);
    for (CXPunkt CXPeilMess::*p : kPunkte)
        (this->*p).Lies(ar);
}

// Zeroing both ids makes every later Berechne return false at its first test; the false is what
// Berechne hands to its caller.
bool CXPeilMess::Stirb()
{
    lIdVon = 0;
    lIdNach = 0;
    return false;
}

// Returns false for a missing registry, a zero id, a bad kind or an object not found; otherwise
// true, even when no physics is present and nothing is computed.
bool CXPeilMess::Berechne(CXYphorinAreaObj* pObjekte)
{
    bGezeichnet = 0;
    if (pObjekte == nullptr || lIdVon == 0 || lIdNach == 0)
        return false;
    const CXYphorinArea* pArea = pObjekte->pBesitzer;
    const CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
    const int stufe4 = pDienste != nullptr ? pDienste->FreischaltStufe(4) : 0;
    auto finde = [&](std::int32_t id) { return pObjekte->FindeZielNachId(static_cast<std::uint32_t>(id)); };

    if (lArtVon < 1 || lArtVon > 3)
        return Stirb();
    CXMobGeo* pVon = finde(lIdVon);
    if (pVon == nullptr)
        return Stirb();
    CXMobile* pVonMobil = AlsMobil(pVon, lArtVon);
    const bool vonSchiff = pVon->lArt == CXMobGeo::klArtMbl;
    // For a kind-2 ship origin at level 4 or above, these switches are only ever set here, never
    // cleared. The travel calculator starts beyond 4800 units, and landing approach starts inside
    // the landing radius or when the previous call's pull exceeded 0.003.
    if (lArtVon == 2)
    {
        if (const CXMobGeo* pZiel = finde(lIdNach))
        {
            const double d = pVon->Ort().Abstand(CXPunkt(pZiel->Ort()));
            if (vonSchiff && stufe4 >= 4 && bReiseRechner == 0 && d > 4800.0)
                bReiseRechner = 1;
            dLandeRadius = 0.0;
            if (vonSchiff && pZiel->lArt == CXMobGeo::klArtGrv)
                dLandeRadius = pZiel->Typ() == 0 ? 960.0 : 1920.0;
            if (vonSchiff && stufe4 >= 4 && bLandeAnflug == 0 && (dLandeRadius > d || dGravA > 0.003))
                bLandeAnflug = 1;
        }
    }

    // The origin counts as marked when any of its five labels is on; only marked origins get
    // texts.
    bool markiert = false;
    if (pVonMobil != nullptr && pVonMobil->pMark != nullptr)
    {
        const CXMark* m = pVonMobil->pMark;
        markiert =
            m->bAnzeige1 != 0 || m->bAnzeige2 != 0 || m->bAnzeige3 != 0 || m->bAnzeige4 != 0 || m->bAnzeige5 != 0;
    }

    // The target's kind is checked only now: a ship origin has set its
    // switches against the target above already.
    if (lArtNach < 1 || lArtNach > 3)
        return Stirb();
    CXMobGeo* pNach = finde(lIdNach);
    if (pNach == nullptr)
        return Stirb();
    CXMobile* pNachMobil = AlsMobil(pNach, lArtNach);

    // Counts the calls that found both objects, including calls that then stop for lack of
    // physics.
    ++lRechenZaehler;
    const CXSpielPhysik* pPhysik = pArea != nullptr ? pArea->pPhysik : nullptr;
    if (pPhysik == nullptr)
        return true;
    const double c = pArea->dC;
    const double G = pPhysik->dGravKonstante;

    pkVon.SetzePunkt(CXPunkt(pVon->Ort()));
    pkNach.SetzePunkt(CXPunkt(pNach->Ort()));
    dKursVon = dVgVon = dMasseVon = dKursNach = dVgNach = dMasseNach = 0.0;
    if (pVonMobil != nullptr)
    {
        dKursVon = pVonMobil->dRichtung;
        dVgVon = pVonMobil->dGeschwindigkeit;
        dMasseVon = pVonMobil->GesamtRuheMasse();
    }
    if (pNachMobil != nullptr)
    {
        dKursNach = pNachMobil->dRichtung;
        dVgNach = pNachMobil->dGeschwindigkeit;
        dMasseNach = pNachMobil->GesamtRuheMasse();
    }

    dDistanz = pkVon.Abstand(pkNach);
    dRichtung = NormiereWinkel(pkVon.RichtungZu(pkNach));
    // One tick per 50 units, only beyond ten light speeds of distance; for example, 1000 units
    // gives 20 ticks when 1000 > 10·c.
    lStriche = dDistanz > 10.0 * c ? GanzTeil(dDistanz / 50.0) : 0;
    pkMitte.SetzePunkt(pkVon);
    // The midpoint marker sits halfway along the bearing but never more than 180 units out: 200
    // gives 100, and 1000 gives 180. The marker point lies 14 units beyond it.
    pkMitte.BewegePolar(dRichtung, dDistanz > 360.0 ? 180.0 : dDistanz * 0.5);
    pkMarke.SetzePunkt(pkMitte);
    pkMarke.BewegePolar(dRichtung, 14.0);

    // Relative velocity is the target's velocity minus the origin's, in components.
    const double dx = CosExakt(dKursNach) * dVgNach - CosExakt(dKursVon) * dVgVon;
    const double dy = SinExakt(dKursNach) * dVgNach - SinExakt(dKursVon) * dVgVon;
    dRelVg = std::hypot(std::fabs(dx), std::fabs(dy));
    dRelRichtung = NormiereWinkel(std::atan2(dy, dx));
    dKursVonGrad = pVonMobil != nullptr ? dKursVon * kdGrad : 0.0;

    // Coincident bodies exert no defined pull; their terms stay 0.
    if (dMasseVon > 0.0 && dMasseNach > 0.0 && dDistanz > 0.0)
    {
        // Newton's law. dGravA is the origin's acceleration, G·mNach/d², so G 1, mNach 100 and d
        // 10 give 1.
        dGravKraft = G * dMasseNach * dMasseVon / (dDistanz * dDistanz);
        dGravA = dGravKraft / dMasseVon;
        dKreisVg = pPhysik->KreisbahnGeschwindigkeit(dMasseNach, dDistanz);
        // Period is circumference divided by circular speed, truncated; the texts divide it by 25
        // to show seconds.
        lUmlaufZeit = dKreisVg > 0.0 ? GanzTeil(2.0 * dDistanz * gdPi / dKreisVg) : 0;
    }
    else
    {
        dGravKraft = dGravA = dKreisVg = 0.0;
        lUmlaufZeit = 0;
    }

    // Wraps an angle into (-π, π].
    auto haelfte = [](double w)
    {
        w = NormiereWinkel(w);
        return w > gdPi ? w - gdZweiPi : w;
    };
    // Both branches give the same components: dScherVg is the relative speed along the bearing
    // turned by +π/2, and dNahVg is the speed with which the target closes on the origin. The
    // branch picks the perpendicular closer to the relative direction, and dTangente records which
    // one was picked.
    const double a1 = haelfte(dRelRichtung - (dRichtung + gdPiHalbe));
    const double a2 = haelfte(dRelRichtung - (dRichtung - gdPiHalbe));
    if (std::fabs(a2) > std::fabs(a1))
    {
        dAbweichung = a1;
        dTangente = -gdPi / 4.0;
        dScherVg = std::cos(a1) * dRelVg;
        dNahVg = std::sin(a1) * dRelVg;
    }
    else
    {
        dAbweichung = a2;
        dTangente = gdPi / 4.0;
        dScherVg = -std::cos(a2) * dRelVg;
        dNahVg = -std::sin(a2) * dRelVg;
    }

    bDirektAnflug = 0;
    // Closing faster than 0.001 gives a flight time of distance over closing speed. It counts as a
    // direct approach when the sideways speed is within 0.01·c/distance or below a tenth of the
    // closing speed: closing 2 and sideways 0.15 give 0.075, so direct.
    if (dNahVg > 0.001)
    {
        lFlugZeit = GanzTeil(dDistanz / dNahVg);
        const double k = 0.01 * c / dDistanz;
        if ((-k < dScherVg && dScherVg < k) || std::fabs(dScherVg / dNahVg) < 0.1)
            bDirektAnflug = 1;
    }
    else
        lFlugZeit = 0;
    sDistanzText.Format("<< E= %0.1f >>", dDistanz);

    // The first matching test wins. With circular speed 1: relative speed 1.02 at deviation 0.01
    // gives a circle (1); 1.41 gives a parabola (4); 1.2 at deviation 0.2 gives ellipse 2 (3); 2.0
    // gives a hyperbola (5). Without a circular speed, type 0.
    if (bDirektAnflug == 1)
        lBahnTyp = 6;
    else if (!(dKreisVg > 0.0))
        lBahnTyp = 0;
    else if (dRelVg - 0.05 < dKreisVg && dKreisVg < dRelVg + 0.05 && -0.025 < dAbweichung && dAbweichung < 0.025)
        lBahnTyp = 1;
    else if (dRelVg - 0.05 < gdWurzel2 * dKreisVg && gdWurzel2 * dKreisVg < dRelVg + 0.05)
        lBahnTyp = 4;
    else if (dRelVg - 0.25 < dKreisVg && dKreisVg < dRelVg + 0.25 && -0.1 < dAbweichung && dAbweichung < 0.1)
        lBahnTyp = 2;
    else if (gdWurzel2 * dKreisVg > dRelVg)
        lBahnTyp = 3;
    else
        lBahnTyp = 5;
    sBahnTyp = kBahnTypen[lBahnTyp];

    // Thrust: the acceleration the origin ship's engine gives it at full
    // thrust, and the distance at which the pull of both masses equals it.
    dSchubA = 0.0;
    dSchubRadius = 0.0;
    const char* trenner = ":";
    const CXAreaMbl* pVonSchiff = vonSchiff ? dynamic_cast<const CXAreaMbl*>(pVon) : nullptr;
    if (pVonSchiff != nullptr && pVonSchiff->pTreibWerk != nullptr)
    {
        // Thrust reach is the distance where G·(mNach+mVon)/r² equals the full-thrust
        // acceleration. It is dropped when that distance lies within 1.15 origin radii, and the
        // separator shows whether pull exceeds thrust.
        dSchubA = dMasseVon > 0.0 ? pVonSchiff->pTreibWerk->dSchubMax / dMasseVon : 0.0;
        dSchubRadius = dSchubA > 0.0001 ? std::sqrt(G * (dMasseNach + dMasseVon) / dSchubA) : 0.0;
        if (1.15 * pVon->dRadius > dSchubRadius)
            dSchubRadius = 0.0;
        trenner = dGravA > dSchubA ? ">" : "<";
    }

    const CXPeilMessung* pListe = dynamic_cast<const CXPeilMessung*>(pObjekte->pPeilMessung);
    const bool details = pListe != nullptr && pListe->bPeilDetails != 0;
    // The texts stay empty while the bearing list's detail switch is on or the origin is unmarked.
    if (details || !markiert)
    {
        sBahnText.Empty();
        sPeilText.Empty();
    }
    else
    {
        if (sBahnTyp.EqualsNoCase(CXString("DirektAnflug")))
            sBahnText.Format("BahnTyp:\n%s", sBahnTyp.GetBuffer());
        else
            sBahnText.Format("BahnTyp:\n(%0.3f):%d:(%0.3f)\n%s", dKreisVg, lUmlaufZeit / 25,
                             dKreisVg * 25.0 * gdWurzel2, sBahnTyp.GetBuffer());
        CXString ga, sa;
        pArea->FormatiereZahl(ga, dGravA, 5);
        pArea->FormatiereZahl(sa, dSchubA, 5);
        // Bearing text shows direction and relative direction in degrees, distance, flight
        // seconds, relative speed as a percentage of c, deviation in degrees, pull against thrust,
        // then the orbit text.
        sPeilText.Format("Peilung:\n%0.1f°{%0.1f}:%ds:\n%0.1f°(%0.2f)%0.3f°\nG=%s%s%s\n%s", dRichtung * kdGrad,
                         dDistanz, lFlugZeit / 25, dRelRichtung * kdGrad, dRelVg / c * 100.0, dAbweichung * kdGrad,
                         ga.GetBuffer(), trenner, sa.GetBuffer(), sBahnText.GetBuffer());
    }

    // Landing data are computed only while landing approach is on; the landing target always
    // follows the target's position.
    if (bLandeAnflug != 1)
        return true;
    pkLandeZiel.SetzePunkt(pkNach);
    dBodenVg = dBodenRichtung = dRueckRichtung = dOberflaechenGravA = 0.0;
    const int zielTyp = pNach->Typ();
    // Further landing data need a pull above 0.003, or a target of type 0 or 1 inside the landing
    // radius.
    if (!(dGravA > 0.003 || ((zielTyp == 0 || zielTyp == 1) && dLandeRadius > dDistanz)))
        return true;
    // An origin that has not landed uses the sum of both contracted radii as surface distance; a
    // landed or non-moving origin uses the current distance.
    double r = dDistanz;
    if (pVonMobil != nullptr && pVonMobil->lGelandetAufId == 0)
        r = pVon->dRadiusKontrahiert + pNach->dRadiusKontrahiert;
    dRueckRichtung = NormiereWinkel(pkNach.RichtungZu(pkVon));
    dOberflaechenGravA = r > 0.0 && dMasseVon > 0.0 ? G * dMasseNach * dMasseVon / (r * r) / dMasseVon : 0.0;
    // The target's rotation gives a surface speed w at r. Its direction is perpendicular to the
    // back bearing, and its sign gives the sense of rotation.
    const double w = pNach->dDrehDx * r;
    const double Uvg = r > 0.0 ? pPhysik->KreisbahnGeschwindigkeit(dMasseNach, r) : 0.0;
    const double Fvg = r > 0.0 ? pPhysik->FluchtGeschwindigkeit(dMasseNach, r) : 0.0;
    const double u = NormiereWinkel(dRueckRichtung + (w < 0.0 ? -gdPiHalbe : gdPiHalbe));
    double bx = CosExakt(u) * std::fabs(w);
    double by = SinExakt(u) * std::fabs(w);
    if (pNachMobil != nullptr)
    {
        bx += CosExakt(dKursNach) * dVgNach;
        by += SinExakt(dKursNach) * dVgNach;
    }
    // The ground speed adds the target's own motion and carries the sign of w.
    dBodenVg = std::hypot(bx, by);
    if (w < 0.0)
        dBodenVg = -dBodenVg;
    dBodenRichtung = NormiereWinkel(std::atan2(by, bx));
    dHoehe = dDistanz - r;
    if (details || !markiert)
    {
        sLandeText.Empty();
        return true;
    }
    CXString A, Gs;
    pArea->FormatiereZahl(A, dSchubA, 5);
    pArea->FormatiereZahl(Gs, dOberflaechenGravA, 5);
    CXString urteil;
    // The verdict: thrust above surface pull is OK. Otherwise thrust is compared with bS =
    // (Uvg/|w|)·0.7·surface pull. With Uvg 2, w 0.5 and pull 0.1, bS is 0.28; thrust 0.09 falls
    // below it, but 0.09/0.28 = 0.32 exceeds a quarter, so the verdict is difficult.
    const double bS = w != 0.0 ? (Uvg / std::fabs(w)) * (dOberflaechenGravA * 0.7) : 0.0;
    if (dSchubA > dOberflaechenGravA)
        urteil.Format("Landung+Start: OK!\n(A=%s > G=%s)", A.GetBuffer(), Gs.GetBuffer());
    else if (w != 0.0 && dSchubA > bS)
        urteil.Format("Landung+Start: Möglich!\n(A=%s <= G=%s)", A.GetBuffer(), Gs.GetBuffer());
    else if (w != 0.0 && bS > 0.0 && dSchubA / bS > 0.25)
        urteil.Format("Landung+Start: Schwierig bis unmöglich!\n(A=%s <= G=%s)", A.GetBuffer(), Gs.GetBuffer());
    else
        urteil.Format("Landung+Start: Unmöglich!\n(A=%s <= G=%s)", A.GetBuffer(), Gs.GetBuffer());
    CXString lvg, uvg, fvg;
    pArea->FormatiereZahl(lvg, std::fabs(dBodenVg), 3);
    pArea->FormatiereZahl(uvg, Uvg, 3);
    pArea->FormatiereZahl(fvg, Fvg, 3);
    // The height is shown clamped at 0, so a reading below the surface shows as 0.
    sLandeText.Format("LandeDaten:\nLvg(%s):Lab(%0.1f)\nUvg(%s):Fvg(%s)\n%s", lvg.GetBuffer(),
                      dHoehe > 0.0 ? dHoehe : 0.0, uvg.GetBuffer(), fvg.GetBuffer(), urteil.GetBuffer());
    return true;
}
