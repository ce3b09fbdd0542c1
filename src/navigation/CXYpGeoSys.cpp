/*
 * Tracks one body's orbit around a gravity centre and derives statistics and an orbit ellipse from
 * it. BeobachteZentrum picks the centre from the body's nearby objects and calls Beobachte.
 * Beobachte measures distance, direction and the point of equal pull, drops out of range, and
 * checks the sense of rotation before calling WerteAus. WerteAus gathers distance statistics,
 * counts revolutions from the swept angle and, for planets, tracks a season and counts steps per
 * season. BerechneBahnEllipse gets the ellipse elements from the body's CXYpGeoSpr and, once the
 * orbit is frozen, fills pBahnSpur with ellipse points. dStartWinkel, dWinkelSumme and lUmlaeufe
 * are shared by these steps, and SetzeZurueck clears them together.
 */
#include "navigation/CXYpGeoSys.h"

#include "foundation/CXBinOStream.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXYpGeoSpr.h"
#include "navigation/CXYpPkDepot.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXMobile.h"
#include "physics/CXNaheObjekte.h"
#include "physics/CXSpielPhysik.h"
#include "physics/CXXploCo.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{

// Centre type codes compared against Typ() in Beobachte and WerteAus.
constexpr int klAsteroid = 0;
constexpr int klPlanet = 1;
constexpr int klGravitator = 2;
constexpr int klMegaGravitator = 3;
constexpr double kdVierGrad = 0.06981317007977318;
constexpr double kdSummenGrenze = 1.5280391646329683e308;

CXYphorinAreaObj* Objekte(const CXMobile* p)
{
    return p != nullptr && p->pArea != nullptr ? p->pArea->pObjekte : nullptr;
}

// Unsigned increment; the maximum wraps to 0.
std::uint32_t Plus1(std::uint32_t v) { return v + 1u; }

std::uint32_t Mittel(std::uint32_t a, std::uint32_t b)
{
    // The sum is formed in 64 bits, so two large counters average without overflow.
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(a) + b) / 2u);
}

// A non-negative computed value as an unsigned count (NaN gives 0).
std::uint32_t AlsZaehler(double v)
{
    if (!(v > 0.0))
        return 0;
    if (v >= 4294967295.0)
        return 4294967295u;
    return static_cast<std::uint32_t>(v);
}

} // namespace

// Range factor for a planet centre, applied to the centre's radius. Both branches give 3 x / n at
// x = 192, so the factor is continuous in c.
double CXYpGeoSys::ReichweitePlanet(double c, double G)
{
    const double x = 0.063 * c;
    const double n = 4.0 * gdPi * G * 192.0;
    return x < 192.0 ? 3.0 * x * x / (n * 192.0) : 3.0 * x / n;
}

// Same form for gravitators, with 384 as the bend point, scaled by 1.2.
double CXYpGeoSys::ReichweiteGravitator(double c, double G)
{
    const double n = 4.0 * gdPi * G * 384.0;
    return 1.2 * (c < 384.0 ? 3.0 * c * c / (n * 384.0) : 3.0 * c / n);
}

CXYpGeoSys::CXYpGeoSys() { SetzeVorgaben(); }

CXYpGeoSys::CXYpGeoSys(CXObjekt* pBesitzerNeu, CXMobile* pKoerperNeu)
{
    SetzeVorgaben();
    pBesitzer = pBesitzerNeu;
    pKoerper = pKoerperNeu;
}

// Only pBahnSpur is owned; the owner and body pointers are just cleared.
CXYpGeoSys::~CXYpGeoSys()
{
    delete pBahnSpur;
    pBahnSpur = nullptr;
    pBesitzer = nullptr;
    pKoerper = nullptr;
}

void CXYpGeoSys::SetzeVorgaben()
{
    sKlassenName = "CXYpGeoSys";
    pBesitzer = nullptr;
    bImBereich = bBahnFest = 0;
    // Both flags start at 1, so the first in-range observation checks the sense of rotation.
    bLinksHerum = bSinnPruefen = 1;
    bBahnGueltig = 0;
    bMitteln = 1;
    sZentrumName.Empty();
    lZentrumId = 0;
    for (CXPunkt* p : {&pkZentrum, &pkKoerper, &pkNeutral, &pkMitte, &pkBrennpunkt, &pkLeererBrennpunkt})
        p->SetzePunkt(gpkNull);
    pBahnSpur = nullptr;
    dApsidenRichtung = dHalbachseA = dHalbachseB = dBrennweite = dExzentrizitaet = 0.0;
    // SetzeZurueck also frees any frozen trail.
    SetzeZurueck();
}

void CXYpGeoSys::SetzeZurueck()
{
    // kdUngesetzt marks the start angle as unset, so WerteAus takes the next direction as the
    // start.
    dStartWinkel = kdUngesetzt;
    lMessungen = 0;
    lUmlaeufe = 0;
    lJahreszeit = 0;
    std::fill(std::begin(alZaehler), std::end(alZaehler), 0u);
    std::fill(std::begin(alMittel), std::end(alMittel), 0u);
    dAbstandSumme = dAbstandMax = dAbstandMittel = 0.0;
    // Starting at the largest double lets the first measurement become the minimum.
    dAbstandMin = std::numeric_limits<double>::max();
    dNeutralAbstand = dKoerperRadius = dRichtung = dWinkelSumme = dAbstand = 0.0;
    bBahnFest = 0;
    LoescheBahnSpur();
}

void CXYpGeoSys::LoescheBahnSpur()
{
    delete pBahnSpur;
    pBahnSpur = nullptr;
    lBerechnungen = 0;
    lBerechnungsGrenze = 0;
}

// ---------------------------------------------------------------- archive

void CXYpGeoSys::Schreibe(CXBinOStream& ar)
{
    // Lies reads the same fields in the same order, so both lists must change together. pkNeutral
    // is not recorded, since Beobachte sets it again on every call.
    SchreibeObjekt(ar, pBahnSpur);
    ar.PutUInt(lUmlaeufe);
    ar.PutInt(lJahreszeit);
    for (std::uint32_t z : alZaehler)
        ar.PutUInt(z);
    for (std::uint32_t z : alMittel)
        ar.PutUInt(z);
    ar.PutUInt(lBerechnungen);
    ar.PutUInt(lBerechnungsGrenze);
    ar.PutInt(lMessungen);
    for (std::uint8_t b : {bImBereich, bBahnFest, bLinksHerum, bSinnPruefen, bBahnGueltig, bMitteln})
        ar.PutByte(b);
    for (double d :
         {dKoerperRadius, dRichtung, dStartWinkel, dWinkelSumme, dAbstand, dAbstandSumme, dAbstandMin, dAbstandMax,
          dAbstandMittel, dNeutralAbstand, dApsidenRichtung, dHalbachseA, dHalbachseB, dBrennweite, dExzentrizitaet})
        ar.PutDouble(d);
    for (CXPunkt* p : {&pkZentrum, &pkKoerper, &pkMitte, &pkBrennpunkt, &pkLeererBrennpunkt})
        p->Schreibe(ar);
    sZentrumName.Schreibe(ar);
    ar.PutInt(lZentrumId);
}

void CXYpGeoSys::Lies(CXBinOStream& ar)
{
    LiesObjekt(ar, pBahnSpur);
    ar.GetUInt(lUmlaeufe);
    ar.GetInt(lJahreszeit);
    for (std::uint32_t& z : alZaehler)
        ar.GetUInt(z);
    for (std::uint32_t& z : alMittel)
        ar.GetUInt(z);
    ar.GetUInt(lBerechnungen);
    ar.GetUInt(lBerechnungsGrenze);
    ar.GetInt(lMessungen);
    for (std::uint8_t* b : {&bImBereich, &bBahnFest, &bLinksHerum, &bSinnPruefen, &bBahnGueltig, &bMitteln})
        ar.GetByte(*b);
    for (double* d : {&dKoerperRadius, &dRichtung, &dStartWinkel, &dWinkelSumme, &dAbstand, &dAbstandSumme,
                      &dAbstandMin, &dAbstandMax, &dAbstandMittel, &dNeutralAbstand, &dApsidenRichtung, &dHalbachseA,
                      &dHalbachseB, &dBrennweite, &dExzentrizitaet})
        ar.GetDouble(*d);
    for (CXPunkt* p : {&pkZentrum, &pkKoerper, &pkMitte, &pkBrennpunkt, &pkLeererBrennpunkt})
        p->Lies(ar);
    sZentrumName.Lies(ar);
    ar.GetInt(lZentrumId);
}

// ---------------------------------------------------------------- observing

bool CXYpGeoSys::BeobachteZentrum(const int& art)
{
    if (pKoerper == nullptr || pKoerper->pMark == nullptr)
        return false;
    const bool ellipse = pKoerper->pMark->bBahnEllipse != 0;
    const CXNaheObjekte* N = pKoerper->pNaheObjekte;
    if (N == nullptr)
        return false;
    std::int32_t id = 0;
    // Kind 1 prefers a planet and falls back to a gravitator. Kinds 2 and 3 use gravitators only,
    // and any other kind fails.
    if (art == 1)
    {
        id = N->GibId(CXNaheObjekte::Planet);
        if (id == 0)
            id = N->GibId(CXNaheObjekte::Gravitator);
    }
    else if (art == 2 || art == 3)
        id = N->GibId(CXNaheObjekte::Gravitator);
    else
        return false;
    CXYphorinAreaObj* pObj = Objekte(pKoerper);
    if (id == 0 || pObj == nullptr)
        return false;
    CXAreaGrv* pZentrum = pObj->FindeGrvNachId(static_cast<std::uint32_t>(id));
    if (pZentrum == nullptr)
        return false;
    lZentrumId = id;
    sZentrumName = pZentrum->sName;
    if (!Beobachte(pZentrum, true))
        return false;
    if (ellipse)
    {
        BerechneBahnEllipse(pkZentrum);
        // bSinnPruefen is 1 here right after WerteAus finished a revolution. If the start angle is
        // then more than pi/4 from the apsis direction, counting restarts from the apsis.
        if (bSinnPruefen == 1 && bBahnGueltig == 1)
        {
            double d = WinkelDifferenz(dStartWinkel, dApsidenRichtung);
            if (d > gdPi)
                d -= gdZweiPi;
            if (std::fabs(d) > 0.7853981633974483)
            {
                dStartWinkel = dApsidenRichtung;
                dWinkelSumme = 0.0;
            }
        }
    }
    return true;
}

bool CXYpGeoSys::Beobachte(CXAreaGrv* pZentrum, const bool& voll)
{
    if (pKoerper == nullptr)
        return false;
    // Without a given centre, the one stored by id from an earlier observation is looked up again.
    if (pZentrum == nullptr)
    {
        CXYphorinAreaObj* pObj = Objekte(pKoerper);
        pZentrum = pObj != nullptr ? pObj->FindeGrvNachId(static_cast<std::uint32_t>(lZentrumId)) : nullptr;
        if (pZentrum == nullptr)
            return false;
    }
    const CXYphorinArea* pArea = pKoerper->pArea;
    if (pArea == nullptr || pArea->pPhysik == nullptr)
        return false;

    dKoerperRadius = pKoerper->Radius();
    const CXPunkt alt(pkZentrum);
    pkZentrum.SetzePunkt(CXPunkt(pZentrum->Ort()));
    pkKoerper.SetzePunkt(CXPunkt(pKoerper->Ort()));
    dAbstand = pkZentrum.Abstand(pkKoerper);
    dRichtung = NormiereWinkel(pkZentrum.RichtungZu(pkKoerper));
    // The stored ellipse points are moved along with the centre, so the geometry follows a moving
    // centre.
    const double dx = pkZentrum.dX - alt.dX;
    const double dy = pkZentrum.dY - alt.dY;
    for (CXPunkt* p : {&pkMitte, &pkBrennpunkt, &pkLeererBrennpunkt, &pkNeutral})
    {
        p->dX += dx;
        p->dY += dy;
        p->RundeKoordinaten();
    }

    // The light mode only places the body one step of its velocity ahead and returns false without
    // evaluating.
    if (!voll)
    {
        pkKoerper.BewegePolar(pKoerper->dRichtung, pKoerper->dGeschwindigkeit);
        pkNeutral.SetzePunkt(pkKoerper);
        return false;
    }

    // Point of equal pull: dAbstand / (1 + sqrt(t)) from the body.
    pkNeutral.SetzePunkt(pkKoerper);
    const double t = pZentrum->WirksameMasse() / pKoerper->WirksameMasse();
    if (t > 1.00015)
    {
        // Example: with a mass ratio t = 9, the point lies a quarter of the distance from the
        // body. There both pulls scale as 9 / (3/4)² = 1 / (1/4)² = 16.
        dNeutralAbstand = dAbstand / (1.0 + std::sqrt(t));
        pkNeutral.BewegePolar(dRichtung - gdPi, dNeutralAbstand);
    }
    else
        dNeutralAbstand = 0.0;

    // Types other than planet and gravitator keep a limit of 0, so any positive distance counts as
    // out of range.
    double grenze = 0.0;
    const double rc = std::max(pZentrum->Radius(), 15.0);
    const double G = pArea->pPhysik->dGravKonstante;
    if (pZentrum->Typ() == klPlanet)
        grenze = 2.0 * ReichweitePlanet(pArea->dC, G) * rc;
    else if (pZentrum->Typ() == klGravitator || pZentrum->Typ() == klMegaGravitator)
        grenze = ReichweiteGravitator(pArea->dC, G) * rc;
    if (dAbstand > grenze)
    {
        dAbstand = 0.0;
        bImBereich = 0;
        // bSinnPruefen is cleared before the reset, which leaves it alone, so re-entering the
        // range does not check the sense.
        bSinnPruefen = 0;
        SetzeZurueck();
        return false;
    }

    bImBereich = 1;
    if (bSinnPruefen == 1)
    {
        const double vx = CosExakt(pKoerper->dRichtung) * pKoerper->dGeschwindigkeit -
                          CosExakt(pZentrum->dRichtung) * pZentrum->dGeschwindigkeit;
        const double vy = SinExakt(pKoerper->dRichtung) * pKoerper->dGeschwindigkeit -
                          SinExakt(pZentrum->dRichtung) * pZentrum->dGeschwindigkeit;
        // w is the body's velocity relative to the centre, and q is the direction from the body to
        // the centre.
        const double w = WinkelVonVektorPi(vy, vx);
        const double q = pkKoerper.RichtungZu(pkZentrum);
        double d1 = WinkelDifferenz(w, NormiereWinkel(q - gdPiHalbe));
        double d2 = WinkelDifferenz(NormiereWinkel(q + gdPiHalbe), w);
        if (d1 > gdPi)
            d1 -= gdZweiPi;
        if (d2 > gdPi)
            d2 -= gdZweiPi;
        // sinn is 1 when w lies nearer q − π/2 than q + π/2. A change of sense restarts all
        // statistics and keeps checking.
        const std::uint8_t sinn = std::fabs(d2) >= std::fabs(d1) ? 1 : 0;
        if (sinn != bLinksHerum)
        {
            bLinksHerum = sinn;
            bSinnPruefen = 1;
            bImBereich = 0;
            SetzeZurueck();
            return false;
        }
        // A comet tail pointing away from the centre greets the observation.
        if (pArea->pXploCo != nullptr)
            pArea->pXploCo->KometenSchweif(pKoerper, 1.0, dRichtung);
        bSinnPruefen = 0;
    }
    WerteAus();
    return true;
}

void CXYpGeoSys::WerteAus()
{
    if (pKoerper == nullptr)
        return;
    // Distances are gathered only for the first two revolutions. After that lMessungen becomes -1
    // and the mean is frozen.
    if (lMessungen >= 0)
    {
        if (lUmlaeufe >= 2u)
        {
            lMessungen = -1;
            dAbstandSumme = dAbstandMittel;
        }
        else
        {
            ++lMessungen;
            dAbstandSumme += dAbstand;
            dAbstandMittel = dAbstandSumme / lMessungen;
            dAbstandMin = std::min(dAbstandMin, dAbstand);
            dAbstandMax = std::max(dAbstandMax, dAbstand);
            // On overflow of the sum, the count restarts from the current mean as a single sample.
            if (dAbstandSumme > kdSummenGrenze)
            {
                dAbstandSumme = dAbstandMittel;
                lMessungen = 1;
            }
        }
    }

    if (std::fabs(dStartWinkel - kdUngesetzt) < 1e-6)
    {
        dStartWinkel = dRichtung;
        dWinkelSumme = 0.0;
        lUmlaeufe = 0;
    }
    else
    {
        // schritt is the angle moved since the last counted position, measured in the sense of
        // rotation. A step of almost 2π counts as no movement.
        double schritt = bLinksHerum == 1 ? WinkelDifferenz(dRichtung, dStartWinkel + dWinkelSumme)
                                          : WinkelDifferenz(dStartWinkel - dWinkelSumme, dRichtung);
        if (std::fabs(schritt - gdZweiPi) < 0.001)
            schritt = 0.0;
        dWinkelSumme += schritt;
        if (std::fabs(dWinkelSumme) > gdZweiPi)
        {
            // The count wraps to 1 rather than 0 at its maximum.
            lUmlaeufe = lUmlaeufe == 0xFFFFFFFFu ? 1u : lUmlaeufe + 1u;
            if (dWinkelSumme > 0.0)
                dWinkelSumme -= gdZweiPi;
            else
                dWinkelSumme += gdZweiPi;
            // From the third revolution, each average merges the new count with the old average.
            // The second revolution only copies the season counts and clears the extremes.
            if (lUmlaeufe >= 3u)
            {
                for (int i = 0; i < klZaehler; ++i)
                    alMittel[i] = Mittel(alZaehler[i], alMittel[i]);
            }
            else if (lUmlaeufe == 2u)
            {
                for (int i : {SommerZ, HerbstZ, WinterZ, FruehlingZ})
                    alMittel[i] = alZaehler[i];
                alMittel[NahExtremZ] = alMittel[FernExtremZ] = 0;
            }
            std::fill(std::begin(alZaehler), std::end(alZaehler), 0u);
            // A finished revolution re-arms the sense check for the next observation.
            bSinnPruefen = 1;
        }
    }

    if (pKoerper->Typ() != klPlanet)
        return;
    const double d = dAbstand;
    auto uebergang = [this]()
    {
        if (lJahreszeit == klSommer)
            lJahreszeit = klHerbst;
        else if (lJahreszeit == klWinter)
            lJahreszeit = klFruehling;
    };
    if (d < dAbstandMittel)
    {
        const double n = dAbstandMittel - dAbstandMin;
        // e is the position between the minimum (0) and the mean (1). It is negative only on calls
        // that did not fold d into dAbstandMin, which marks a new near extreme.
        const double e = n > 0.0 ? (d - dAbstandMin) / n : 0.0;
        if (e < 0.0)
        {
            alZaehler[NahExtremZ] = Plus1(alZaehler[NahExtremZ]);
            lJahreszeit = klSommer;
        }
        else if (e < 0.5)
            lJahreszeit = klSommer;
        else
            uebergang();
    }
    else
    {
        const double n = dAbstandMax - dAbstandMittel;
        // Same on the far side. With mean 200 and maximum 300, d = 260 gives e = 0.6, which is
        // winter, and e above 1 counts a far extreme.
        const double e = n > 0.0 ? (d - dAbstandMittel) / n : 0.0;
        if (e > 1.0)
        {
            alZaehler[FernExtremZ] = Plus1(alZaehler[FernExtremZ]);
            lJahreszeit = klWinter;
        }
        else if (e > 0.5)
            lJahreszeit = klWinter;
        else
            uebergang();
    }
    switch (lJahreszeit)
    {
    case klSommer: alZaehler[SommerZ] = Plus1(alZaehler[SommerZ]); break;
    case klHerbst: alZaehler[HerbstZ] = Plus1(alZaehler[HerbstZ]); break;
    case klWinter: alZaehler[WinterZ] = Plus1(alZaehler[WinterZ]); break;
    case klFruehling: alZaehler[FruehlingZ] = Plus1(alZaehler[FruehlingZ]); break;
    default: break;
    }
}

void CXYpGeoSys::BerechneBahnEllipse(const CXPunkt& pkZentrumOrt)
{
    // Once a frozen trail exists, the method does nothing until SetzeZurueck or LoescheBahnSpur
    // frees it.
    if (pKoerper == nullptr || pKoerper->pMark == nullptr || pKoerper->pGeoSpr == nullptr || pBahnSpur != nullptr)
        return;
    const CXMark* m = pKoerper->pMark;
    // The first call sets how many calculations may run before the orbit is frozen, depending on
    // the body's speed relative to c. The base count is at least 120.
    if (lBerechnungen == 0)
    {
        LoescheBahnSpur();
        const double v = pKoerper->dGeschwindigkeit;
        const double c = pKoerper->pArea != nullptr ? pKoerper->pArea->dC : 300.0;
        const double n = std::max(120, static_cast<int>(m->lSpurIntervall));
        double grenze = 0.0;
        if (v > 0.1 * c && v < 0.5 * c)
            grenze = n * (0.5 * c / v);
        else if (v >= 0.5 * c)
            grenze = n;
        else
            grenze = InterpoliereLinear(v, 0.1 * c, 0.0, 0.0, n);
        lBerechnungsGrenze = AlsZaehler(grenze);
    }
    // The orbit is frozen once more than half a turn has been swept or the calculation budget is
    // used up. The ellipse is then traced once into a new trail.
    if (std::fabs(dWinkelSumme) > gdPi ||
        static_cast<std::uint64_t>(lBerechnungen) > static_cast<std::uint64_t>(lBerechnungsGrenze) + klFestBerechnungen)
    {
        bBahnFest = 1;
        dStartWinkel = dApsidenRichtung;
        lUmlaeufe = 0;
        pBahnSpur = new CXYpPkDepot(m->lSpurLaenge, 1, 0, pKoerper->GibDienste());
        lBerechnungen = klFestBerechnungen;
    }
    bool gueltig =
        pKoerper->pGeoSpr->BerechneBahnElemente(pkZentrumOrt, pkMitte, dHalbachseA, dHalbachseB, pkLeererBrennpunkt,
                                                dBrennweite, dExzentrizitaet, dApsidenRichtung, bMitteln);
    // Only a closed orbit has an ellipse to draw or freeze.
    gueltig = gueltig && dHalbachseA > 0.0 && dHalbachseB > 0.0 && dExzentrizitaet < 1.0;
    bBahnGueltig = gueltig ? 1 : 0;
    if (!gueltig)
    {
        pkBrennpunkt.SetzePunkt(gpkNull);
        return;
    }
    lBerechnungen = Plus1(lBerechnungen);
    pkBrennpunkt.SetzePunkt(pkZentrumOrt);
    if (pBahnSpur == nullptr)
        return;
    // p is the semi-latus rectum b²/a and e is c/a. For example, a = 100, b = 80 and c = 60 give p
    // = 64 and e = 0.6. That yields r = 40 = a − c at φ = 0 and 160 = a + c at φ = π.
    const double p = dHalbachseB * dHalbachseB / dHalbachseA;
    const double e = dBrennweite / dHalbachseA;
    int k = 0;
    for (double phi = 0.0; phi < gdZweiPi && k < klBahnPunkte; phi += kdVierGrad, ++k)
    {
        const double r = p / (e * std::cos(phi) + 1.0);
        CXPunkt q(pkBrennpunkt);
        q.BewegePolar(phi + dApsidenRichtung + gdPi, r);
        // Points are stored relative to the focus, so they stay valid while the centre moves.
        q.dX -= pkBrennpunkt.dX;
        q.dY -= pkBrennpunkt.dY;
        pBahnSpur->HaengeKopieAn(q);
    }
}

CXString CXYpGeoSys::BeobachtungsText() const
{
    CXString s;
    s.Format("BahnRadius(%0.0f'%0.0f)", dAbstandMittel, dAbstand);
    CXString z;
    // Before the third revolution, the text shows progress as (n/3) with n = lUmlaeufe + 1. It
    // still mentions orbit observation while the distance statistics are being gathered.
    if (lUmlaeufe < 3u)
    {
        z.Format("\n%s(%d/3)", lUmlaeufe < 2u ? "Wetter- und Bahnbeobachtung" : "Wetterbeobachtung",
                 static_cast<int>(lUmlaeufe) + 1);
        s += z;
        return s;
    }
    // Each season line shows the averaged count and the running count of the current revolution.
    auto zeile = [&](const char* name, int i)
    {
        z.Format("\n%s::(%u'%u)", name, alMittel[i], alZaehler[i]);
        s += z;
    };
    switch (lJahreszeit)
    {
    case klSommer:
        zeile("Sommer", SommerZ);
        if (alMittel[NahExtremZ] != 0)
            zeile("Extrem", NahExtremZ);
        break;
    case klHerbst: zeile("Herbst", HerbstZ); break;
    case klWinter:
        zeile("Winter", WinterZ);
        if (alMittel[FernExtremZ] != 0)
            zeile("Extrem", FernExtremZ);
        break;
    case klFruehling: zeile("Frühling", FruehlingZ); break;
    default: s += CXString("\n-?\?\?-::-?\?\?-"); break;
    }
    return s;
}
