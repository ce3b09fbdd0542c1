// Spawners of the object store, the spawn throttle of balls, the name
// markers and the occupancy test.

#include "world/store/CXYphorinAreaObj.h"

#include "foundation/CXZufall.h"
#include "foundation/Mathe.h"
#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "physics/CXAreaBoj.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXAreaGrvMtrie.h"
#include "physics/CXAreaKug.h"
#include "physics/CXKoppelung.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "world/field/CXAreaDienste.h"
#include "world/field/CXYphorinArea.h"

#include <algorithm>
#include <cmath>

namespace
{
// Creates the store's balls, buoys, bodies and ships, throttles particle balls, turns leading
// marker characters of a name into marking switches, and tests whether a spot is occupied. Each
// spawner constructs the object with the owning area and, when the new object is not alive, takes
// it out again through the store's removal by id or, failing that, through its list and deletes
// it. DarfKugErzeugen gates ErzeugeKug and ErzeugeSplitterKug for particle types; ErzeugeGrv and
// ErzeugeMbl share Platziere and SetzeNameMitMarken; ErzeugeGruppe spreads a whole group over
// angles, either by a speed and distance range or on orbits about a central body.
CXZufall* Zufall(const CXYphorinArea* pArea)
{
    CXAreaDienste* pDienste = pArea != nullptr ? pArea->GibDienste() : nullptr;
    return pDienste != nullptr ? pDienste->GibZufall() : nullptr;
}

// Without a random source the draw collapses to its lower bound, so every spread in this file
// falls back to its minimum.
double Wert(CXZufall* z, const double& min, const double& spanne) { return z != nullptr ? z->Wert(min, spanne) : min; }

// Type 0 and 10000 to 10008 count as particles and go through the spawn throttle.
bool IstPartikelTyp(const std::int32_t& t) { return t == 0 || (t >= 10000 && t <= 10008); }

// Heading in [0, 2 pi) of a velocity.
double Richtung(const double& vx, const double& vy)
{
    // A heading that normalises to exactly two pi is folded to 0, keeping the range half open.
    const double h = NormiereWinkel(WinkelVonVektor(vy, vx));
    return h >= gdZweiPi ? 0.0 : h;
}
} // namespace

bool CXYphorinAreaObj::DarfKugErzeugen()
{
    CXZufall* z = Zufall(pBesitzer);
    // Without a random source v is 0, so every request that reaches a threshold below is refused.
    const double v = z != nullptr ? z->Naechster() : 0.0;
    // First stage, by balls asked for: past 120 the draw must reach 77, past 160 reach 87, past
    // 240 reach 97. With n = 130 and v = 50 the request is refused and the counter goes back to
    // 129, so refused requests do not raise the count; a refusal in the size stage below keeps the
    // increment.
    const std::int32_t n = ++lKugelnNeu;
    if (n > 120)
    {
        const double t = n > 240 ? 97.0 : n > 160 ? 87.0 : 77.0;
        if (v < t)
        {
            lKugelnNeu = n - 1;
            return false;
        }
    }
    // Second stage, by list size: up to 2400 all pass, 2401 to 3200 need 25, 3201 to 3600 need 50,
    // 3601 to 4800 need 75, above 4800 none.
    const std::size_t c = lstKug.size();
    if (c <= 2400)
        return true;
    if (c > 4800)
        return false;
    if (c > 3600)
        return v >= 75.0;
    if (c > 3200)
        return v >= 50.0;
    return v >= 25.0;
}

CXAreaBoj* CXYphorinAreaObj::ErzeugeBoj(const CXPunkt& pk, const std::int32_t& lTyp, const std::int32_t& lLebensDauer)
{
    auto* p = new CXAreaBoj(pBesitzer, pk, lTyp, lLebensDauer);
    if (p->IstLebendig())
        return p;
    // A buoy the removal by id does not take is deleted here; in both cases the caller gets null.
    if (!EntferneBoj(p->Id()))
        delete p;
    return nullptr;
}

CXAreaKug* CXYphorinAreaObj::ErzeugeKug(const CXPunkt& pk, const double& h1, const double& v1, const double& dEffekt,
                                        const std::int32_t& lLebensDauer, const std::int32_t& lTyp,
                                        const std::uint32_t& ulUrheber, const double& h2, const double& v2,
                                        const double& h3, const double& v3)
{
    // Only particle types are throttled; other balls are always built.
    const bool bPartikel = IstPartikelTyp(lTyp);
    if (bPartikel && !DarfKugErzeugen())
        return nullptr;
    // The velocity sums up to three heading and speed pairs; the second and third count only with
    // a positive speed. With h1 = 0, v1 = 3 and h2 = pi/2, v2 = 4 the sum is (3, 4), speed 5.
    double vx = CosExakt(h1) * v1;
    double vy = SinExakt(h1) * v1;
    for (auto [h, v] : {std::pair{h2, v2}, std::pair{h3, v3}})
        if (v > 0.0)
        {
            vx += CosExakt(h) * v;
            vy += SinExakt(h) * v;
        }
    const double vmax = pBesitzer != nullptr ? pBesitzer->GibMaxGeschwindigkeit() : 0.0;
    // Each component is clamped on its own, so the speed can exceed vmax: with vmax 10, (12, 12)
    // becomes (10, 10), speed about 14.1. Without an owner vmax is 0 and the ball starts at rest.
    vx = std::clamp(vx, -vmax, vmax);
    vy = std::clamp(vy, -vmax, vmax);
    auto* k = new CXAreaKug(pBesitzer, lTyp, pk, Richtung(vx, vy), std::hypot(vx, vy), lLebensDauer);
    if (!k->IstLebendig())
    {
        // A particle is not in the id map; a cannon ball may be.
        if (bPartikel || !EntferneKug(k->Id()))
        {
            lstKug.remove(k);
            delete k;
        }
        return nullptr;
    }
    if (ulUrheber != 0)
        k->lUrheberId = static_cast<std::int32_t>(ulUrheber);
    // The hit effect is scaled by dEffekt; a result of zero or less is replaced by a random
    // effect.
    double e = k->dTrefferEffekt * dEffekt;
    k->dTrefferEffekt = e > 0.0 ? e : k->ZufallsTrefferEffekt();
    // Below 1 the state is scaled too and the effect scaled again: base 4 with dEffekt 0.5 gives
    // 2, then 1.
    if (dEffekt < 1.0)
    {
        k->SetzeZustand(k->Zustand() * dEffekt);
        e *= dEffekt;
        k->dTrefferEffekt = e > 0.0 ? e : k->ZufallsTrefferEffekt();
    }
    return k;
}

CXAreaKug* CXYphorinAreaObj::ErzeugeSplitterKug(const CXPunkt& pk, const double& h, const std::int32_t& lLebensDauer,
                                                const std::int32_t& lTyp, const std::uint32_t& ulUrheber,
                                                const double& hQuelle, const double& vQuelle)
{
    // Here any type from 10000 up counts as a particle, without the upper bound or type 0 of
    // IstPartikelTyp.
    const bool bPartikel = lTyp >= 10000;
    if (bPartikel && !DarfKugErzeugen())
        return nullptr;
    const double vmax = pBesitzer != nullptr ? pBesitzer->GibMaxGeschwindigkeit() : 0.0;
    double min = 0.0, spanne = 0.0;
    // Each splinter type draws its extra speed as a band of vmax; with vmax 20, type 10001 lies
    // from 4.375 up to 8.75. Other types keep a zero spread, so s is 0 and the splinter just
    // carries the source's velocity.
    switch (lTyp)
    {
    case 10000: min = 0.4375, spanne = 0.56249; break;
    case 10001:
    case 10002: min = 0.21875, spanne = 0.21875; break;
    case 10003: min = 0.328125, spanne = 0.318125; break;
    case 10004: min = 0.109275, spanne = 0.21875; break;
    case 10005:
    case 10006: min = 0.109275, spanne = 0.318125; break;
    case 10007: min = 0.56249, spanne = 0.4375; break;
    case 10008: min = 0.328125, spanne = 0.21875; break;
    default: break;
    }
    const double s = spanne > 0.0 ? Wert(Zufall(pBesitzer), min * vmax, spanne * vmax) : 0.0;
    // The source's velocity plus the splinter's own along h, each component clamped to vmax.
    const double vx = std::clamp(CosExakt(hQuelle) * vQuelle + CosExakt(h) * s, -vmax, vmax);
    const double vy = std::clamp(SinExakt(hQuelle) * vQuelle + SinExakt(h) * s, -vmax, vmax);
    auto* k = new CXAreaKug(pBesitzer, lTyp, pk, Richtung(vx, vy), std::hypot(vx, vy), lLebensDauer);
    if (!k->IstLebendig())
    {
        if (bPartikel || !EntferneKug(k->Id()))
        {
            lstKug.remove(k);
            delete k;
        }
        return nullptr;
    }
    if (ulUrheber != 0)
        k->lUrheberId = static_cast<std::int32_t>(ulUrheber);
    return k;
}

void CXYphorinAreaObj::Platziere(CXMobile* p, const bool& bRelativ, const CXPunkt& pk, const std::int32_t& lVersatz)
{
    // The age counter starts at the id; a negative offset delays the
    // body's appearance until the counter has climbed back to it.
    const std::int64_t alter = static_cast<std::int64_t>(p->lAlter) + lVersatz;
    // The sum is clamped to the unsigned range, so an offset below zero age gives 0 and nothing
    // wraps.
    p->lAlter = static_cast<std::uint32_t>(std::clamp<std::int64_t>(alter, 0, UINT32_MAX));
    if (p->lAlter < p->Id())
        p->bErschienen = 0;
    CXPunkt ort(pk);
    // Relative positions are offsets from the field centre in all three axes.
    if (bRelativ && pBesitzer != nullptr)
    {
        const CXPunkt& m = pBesitzer->pkFeldMitte;
        ort.SetzeXYZ(m.dX + pk.dX, m.dY + pk.dY, m.dZ + pk.dZ);
    }
    p->SetzeOrtMitBild(ort);
}

CXAreaGrv* CXYphorinAreaObj::ErzeugeGrv(const CXString& sDefName, const CXString& sName, const bool& bRelativ,
                                        const CXPunkt& pk, const double& h, const double& v, const double& dDreh,
                                        const double& dRadius, const double& dDichte, const std::int32_t& lBruchStufe,
                                        const std::int32_t& lVersatz)
{
    auto* p = new CXAreaGrv(pBesitzer, sDefName, dRadius, dDichte);
    SetzeNameMitMarken(p, sName);
    p->lBruchStufe = lBruchStufe;
    Platziere(p, bRelativ, pk, lVersatz);
    p->SetzeRichtung(h);
    p->SetzeBetrag(v);
    // A spin of 1111.1 or more asks for a random spin.
    p->dDrehDx = dDreh < 1111.1 ? dDreh : p->ZufallsDrehung();
    return p;
}

CXAreaMbl* CXYphorinAreaObj::ErzeugeMbl(const std::int32_t& lPartei, const CXString& sTypName, const CXString& sName,
                                        const bool& bRelativ, const CXPunkt& pk, const double& h, const double& v,
                                        const std::int32_t& lVersatz)
{
    // Outside 0-4 the player's party counts (the area's neutral party).
    const std::int32_t partei =
        lPartei >= 0 && lPartei <= 4 ? lPartei : (pBesitzer != nullptr ? pBesitzer->lNeutrale : 0);
    auto* p = new CXAreaMbl(pBesitzer, partei, sTypName);
    // A ship that did not come alive leaves before any name, place or motion is set.
    if (!p->IstLebendig())
    {
        if (!EntferneMbl(p->Id()))
            delete p;
        return nullptr;
    }
    SetzeNameMitMarken(p, sName);
    Platziere(p, bRelativ, pk, lVersatz);
    // The compound's centre moves to the ship's new place and its members are led there before
    // heading and speed are set.
    if (p->pKoppelung != nullptr)
    {
        p->pKoppelung->SetzeZentrum(p->Ort());
        p->pKoppelung->FuehreMitglieder(0);
    }
    p->SetzeRichtung(h);
    p->SetzeBetrag(v);
    return p;
}

CXString CXYphorinAreaObj::SetzeNameMitMarken(CXMobile* p, const CXString& sText)
{
    // Marked, E-mark, Z-mark, label 1, label 2, trail, trail kinds 1 and 2,
    // observation, orbit drawings; then what the default markings switch on.
    struct Marke
    {
        char c;
        std::uint8_t m, e, z, a1, a2, s, s1, s2, beob, bahn;
    };
    // One row per marker character, in the order of the struct's switches; the walk follows this
    // row order.
    static constexpr Marke marken[] = {
        {'-', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  {static_cast<char>(0xB0), 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
        {'!', 1, 0, 0, 0, 1, 0, 0, 0, 0, 0},  {'+', 1, 0, 0, 1, 0, 1, 1, 0, 0, 0},
        {'*', 1, 0, 0, 1, 0, 1, 1, 1, 0, 0},  {'@', 1, 0, 0, 1, 0, 1, 0, 0, 0, 0},
        {'~', 1, 0, 0, 1, 0, 1, 0, 0, 1, 1},  {'#', 1, 0, 0, 1, 0, 1, 1, 1, 1, 0},
        {'\'', 1, 1, 1, 1, 0, 0, 0, 0, 0, 0},
    };
    CXString rest(sText);
    for (const Marke& m : marken)
    {
        // A character is taken only while it heads the rest, so prefixes work in table order:
        // "+*Name" loses both, "*+Name" keeps "+Name". Without markings the character is still
        // stripped.
        if (rest.GetLength() == 0 || rest[0] != m.c)
            continue;
        rest = rest.Mid(1);
        CXMark* pM = p != nullptr ? p->pMark : nullptr;
        if (pM == nullptr)
            continue;
        // Marking registers with this store only when the row marks the body.
        pM->SetzeMarkiert(m.m, m.m != 0 ? this : nullptr);
        pM->bEMark = m.e;
        pM->SetzeZMark(m.z);
        pM->SetzeAnzeige1(m.a1);
        pM->SetzeAnzeige2(m.a2);
        pM->bSpur = m.s;
        pM->bSpurArt1 = m.s1;
        pM->bSpurArt2 = m.s2;
        // Observation is the markings' orbit-observation switch; "~" also
        // shows the observed orbit with its apsides, seasons and ellipse.
        pM->bSystemerkennung = m.beob;
        if (m.bahn != 0)
            pM->bSystemerkennungAn = pM->bApsidenAchse = pM->bJahreszeiten = pM->bBahnEllipse = 1;
        // "-" clears the body's own switches and turns nothing on store-wide.
        if (m.c == '-')
            continue;
        if (pMarks != nullptr)
        {
            // Store-wide switches are or-ed in, so a body can turn them on but never off here.
            pMarks->bAnzeige1 |= m.a1;
            pMarks->bAnzeige2 |= m.a2;
            pMarks->bSpur |= m.s;
            pMarks->bSpurArt1 |= m.s1;
            pMarks->bSpurArt2 |= m.s2;
            pMarks->bSystemerkennung |= m.beob;
            if (m.bahn != 0)
                pMarks->bSystemerkennungAn = pMarks->bApsidenAchse = pMarks->bJahreszeiten = pMarks->bBahnEllipse = 1;
        }
        if (pBesitzer != nullptr)
        {
            if (m.c == '~')
                pBesitzer->lBahnBeobachtung = 2;
            pBesitzer->SetzeMarkenAktiv(1);
        }
    }
    // The name is set only when text remains; the remainder is returned in any case.
    if (rest.GetLength() > 0 && p != nullptr)
        p->SetzeName(rest);
    return rest;
}

// A spot is occupied when r plus a body's collision radius exceeds the distance: r 10, radius 5,
// distance 14 is occupied, distance 15 is not.
bool CXYphorinAreaObj::IstPlatzBelegt(const CXPunkt& pk, const double& r, const CXMobile* pIgnoriert) const
{
    auto belegt = [&](const CXMobile* p, const bool& bGrv)
    {
        if (p == nullptr || (pIgnoriert != nullptr && p->Id() == pIgnoriert->Id()))
            return false;
        // Gravitational bodies that are not alive or have a touch time running are passed over;
        // ships are not tested for these.
        if (bGrv && (!p->IstLebendig() || p->lBeruehrZeit > 0))
            return false;
        // A coupled object without its own compound is skipped; its compound owner is tested
        // instead.
        if (p->bGekoppelt != 0 && p->pKoppelung == nullptr)
            return false;
        return r + p->KollisionsRadius() > pk.Abstand(p->Ort());
    };
    for (const CXAreaGrv* p : lstGrv)
        if (belegt(p, true))
            return true;
    for (const CXAreaMbl* p : lstMbl)
        if (belegt(p, false))
            return true;
    return false;
}

bool CXYphorinAreaObj::ErzeugeGruppe(const CXString& sPrefix, const CXString& sName, const CXString& sMarken,
                                     const std::int32_t& lAnzahl, const double& dStartWinkel, const double& dMinAbstand,
                                     const double& dMaxAbstand, const double& dMinTempo, const double& dMaxTempo,
                                     const double& dRichtungsModus, const double& dStreuung, const CXPunkt& pkZentrum,
                                     CXMobile* pZentralKoerper, const double& dZentralMasse,
                                     const double& dZentrumTempo, const double& dZentrumRichtung,
                                     const double& dExzentrizitaet, const CXPunkt* pkBahnZentrum, const bool& bDrehsinn)
{
    // A count of zero succeeds at once; any other count fails without an owner.
    if (pBesitzer == nullptr || lAnzahl == 0)
        return lAnzahl == 0;
    // A negative count asks for a ring and counts by its magnitude.
    const int K = lAnzahl < 0 ? -lAnzahl : lAnzahl;
    // The angles fill what remains of the turn from the start angle: start pi/2 with 3 members
    // gives a step of pi/2 and angles pi/2, pi, 3pi/2.
    const double dRest = gdZweiPi - NormiereWinkel(dStartWinkel);
    const double dSchritt = (dRest > 0.0 ? dRest : gdZweiPi) / K;
    // The prefix "EKUGEL." builds balls; a name starting with "." loses the dot and, for bodies,
    // extends the definition name.
    const bool bKugeln = sPrefix == CXString("EKUGEL.");
    CXString sBasis(sName);
    CXString sDef(sPrefix);
    if (sBasis.GetLength() > 0 && sBasis[0] == '.')
    {
        sBasis = sBasis.Mid(1);
        if (!bKugeln)
            sDef = sPrefix + sBasis;
    }
    // Ring balls get a lifetime of -1 instead of 1900.
    const bool bRing = lAnzahl < 0 || sBasis == CXString("RING");
    CXZufall* z = Zufall(pBesitzer);
    CXSpielPhysik physikLokal;
    physikLokal.dGravKonstante = pBesitzer->GravitationsKonstante();
    // Without the owner's physics a local one carries the owner's gravitational constant.
    const CXSpielPhysik* pPhysik = pBesitzer->GibPhysik() != nullptr ? pBesitzer->GibPhysik() : &physikLokal;

    // Orbit placement about the central body: position and velocity, and
    // the orbit's speed and distance for the trail rule.
    auto umlauf = [&](CXMobile* p, const double& winkel, double& v, double& d)
    {
        d = std::fabs(Wert(z, dMinAbstand, dMaxAbstand - dMinAbstand));
        double e = dExzentrizitaet;
        if (std::fabs(e) > 0.0)
        {
            // An eccentricity of 1 or more is replaced by a draw from -0.25 spanning 0.5; zero
            // gives a circular orbit.
            if (e >= 1.0)
                e = Wert(z, -0.25, 0.5);
            v = pPhysik->PerihelGeschwindigkeit(dZentralMasse, d, e);
        }
        else
            v = pPhysik->KreisbahnGeschwindigkeit(dZentralMasse, d);
        // The orbit's direction is perpendicular to the radius, the sense chosen by bDrehsinn, and
        // added to the centre's own motion.
        const double richtung = winkel + (bDrehsinn ? gdPiHalbe : -gdPiHalbe);
        CXPunkt ort(*pkBahnZentrum);
        ort.BewegePolar(winkel, d);
        p->SetzeOrtMitBild(ort);
        p->SetzeBewegungAusVektoren(dZentrumTempo, dZentrumRichtung, v, richtung);
    };

    bool bAlle = true;
    double winkel = dStartWinkel;
    for (int i = 0; i < K; ++i, winkel += dSchritt)
    {
        CXString sNr;
        // Members are numbered from 1: "RING" gives "RING1", "RING2" and so on.
        sNr.Format("%s%d", sBasis.GetBuffer(), i + 1);
        if (bKugeln)
        {
            auto* k = new CXAreaKug(pBesitzer, 0, pBesitzer->pkFeldMitte, 0.0, 0.0, bRing ? -1 : 1900);
            bool bPlatziert = false;
            if (k->IstLebendig())
            {
                k->SetzeName(sNr);
                // Balls need both speeds above zero for range placement; bodies below accept any
                // speeds above -1. A direction mode of 1001 points outward from the centre plus
                // dStreuung, any other mode draws within dStreuung of it.
                if (dMinTempo > 0.0 && dMaxTempo > 0.0)
                {
                    const double v = Wert(z, dMinTempo, dMaxTempo - dMinTempo);
                    const double d = Wert(z, dMinAbstand, dMaxAbstand - dMinAbstand);
                    CXPunkt ort(pkZentrum);
                    ort.BewegePolar(winkel, d);
                    k->SetzeOrtMitBild(ort);
                    k->SetzeRichtung(std::fabs(dRichtungsModus - 1001.0) < 1e-6
                                         ? NormiereWinkel(pkZentrum.RichtungZu(ort) + dStreuung)
                                         : Wert(z, dRichtungsModus - dStreuung, 2.0 * dStreuung));
                    k->SetzeBetrag(v);
                    bPlatziert = true;
                }
                else if (pZentralKoerper != nullptr && pkBahnZentrum != nullptr)
                {
                    double v = 0.0, d = 0.0;
                    umlauf(k, winkel, v, d);
                    bPlatziert = true;
                }
                k->BerechneRelativitaet(0.0);
            }
            if (!bPlatziert)
            {
                // Particles have no id entry: a ball that is given up leaves
                // through the ball list.
                bAlle = false;
                // Particle types have no id entry, so they leave through the list directly.
                if (k->Typ() >= 10000 || !EntferneKug(k->Id()))
                {
                    lstKug.remove(k);
                    delete k;
                }
            }
            continue;
        }

        auto* p = new CXAreaGrv(pBesitzer, sDef, 0.0, 0.0);
        // Every body owns its markings from its creation.
        p->ErzeugeMark();
        if (p->pMark == nullptr || !p->IstLebendig())
        {
            if (!EntferneGrv(p->Id()))
            {
                lstGrv.remove(p);
                delete p;
            }
            bAlle = false;
            continue;
        }
        p->SetzeName(sNr);
        if (dMinTempo > -1.0 && dMaxTempo > -1.0)
        {
            const double v = Wert(z, dMinTempo, dMaxTempo - dMinTempo);
            const double d = Wert(z, dMinAbstand, dMaxAbstand - dMinAbstand);
            CXPunkt ort(pkZentrum);
            ort.BewegePolar(winkel, d);
            const CXPunkt& o = pBesitzer->pkFeldOrg;
            const CXPunkt& g = pBesitzer->pkFeldGroesse;
            // A body placed outside the field rectangle is marked destroyed instead of getting
            // motion.
            if (o.dX <= ort.dX && ort.dX <= o.dX + g.dX && o.dY <= ort.dY && ort.dY <= o.dY + g.dY)
            {
                p->SetzeOrtMitBild(ort);
                if (p->pMtrie != nullptr)
                    p->pMtrie->ErzeugeMaterieRinge(true);
                p->SetzeRichtung(std::fabs(dRichtungsModus - 1001.0) < 1e-6
                                     ? NormiereWinkel(pkZentrum.RichtungZu(ort) + dStreuung)
                                     : Wert(z, dRichtungsModus - dStreuung, 2.0 * dStreuung));
                p->SetzeBetrag(v);
            }
            else
                p->SetzeZerstoert(true);
        }
        else if (pZentralKoerper != nullptr && pkBahnZentrum != nullptr)
        {
            double v = 0.0, d = 0.0;
            umlauf(p, winkel, v, d);
            // A planet's trail is capped at one orbit's worth of points: d 1000, v 2 and interval
            // 10 give 314.16, so n = 315.
            if (p->Typ() == CXAreaGrv::klPlanet && v > 0.0 && p->pMark->lSpurIntervall > 0)
            {
                const double punkte = gdZweiPi * d / v / p->pMark->lSpurIntervall;
                const std::int32_t n = 1 + GanzTeil(punkte);
                if (n < p->pMark->lSpurLaenge)
                    p->pMark->lSpurLaenge = n;
            }
        }
        else
            bAlle = false;
        p->BerechneRelativitaet(0.0);
        // The group's marker text goes through the same parser; any text left after the markers
        // renames the body.
        if (sMarken.GetLength() > 0)
            SetzeNameMitMarken(p, sMarken);
    }
    return bAlle;
}
