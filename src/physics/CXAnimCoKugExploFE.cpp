/*
 * Implements the explosion ring emitter. Each emission spawns up to lProBild balls from pkZentrum,
 * aimed around the direction to pkRing, with types and lifetimes chosen by random rolls, then
 * charges the count against lRest and slows splinter and swirl speeds. Gravitation bends the
 * emitter by its ring point.
 */
#include "physics/CXAnimCoKugExploFE.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/EffektHilfen.h"
#include "world/field/CXYphorinArea.h"
#include "world/store/CXYphorinAreaObj.h"

#include <algorithm>
#include <cmath>

CXAnimCoKugExploFE::CXAnimCoKugExploFE() { SetzeVorgaben(); }

CXAnimCoKugExploFE::~CXAnimCoKugExploFE() = default;

void CXAnimCoKugExploFE::SetzeVorgaben()
{
    sKlassenName = "CXAnimCoKugExploFE";
    ulQuelle = 0;
    lProBild = lRest = lLebenBasis = lRingGroesse = lRingIndex = lRingAnzahl = 0;
    ulStartBild = 0;
    dBasisAbstand = dRichtung = dTempo = dSplitterTempo = dWirbelTempo = 0.0;
    pkZentrum.KopierePunkt(gpkNull);
    pkRing.KopierePunkt(gpkNull);
}

void CXAnimCoKugExploFE::Schreibe(CXBinOStream& ar)
{
    ar.PutUInt(ulQuelle);
    for (std::int32_t l : {lProBild, lRest, lLebenBasis, lRingGroesse, lRingIndex, lRingAnzahl})
        ar.PutInt(l);
    ar.PutUInt(ulStartBild);
    for (double d : {dBasisAbstand, dRichtung, dTempo, dSplitterTempo, dWirbelTempo})
        ar.PutDouble(d);
    pkZentrum.Schreibe(ar);
    pkRing.Schreibe(ar);
}

void CXAnimCoKugExploFE::Lies(CXBinOStream& ar)
{
    ar.GetUInt(ulQuelle);
    for (std::int32_t* l : {&lProBild, &lRest, &lLebenBasis, &lRingGroesse, &lRingIndex, &lRingAnzahl})
        ar.GetInt(*l);
    ar.GetUInt(ulStartBild);
    for (double* d : {&dBasisAbstand, &dRichtung, &dTempo, &dSplitterTempo, &dWirbelTempo})
        ar.GetDouble(*d);
    pkZentrum.Lies(ar);
    pkRing.Lies(ar);
}

void CXAnimCoKugExploFE::SkaliereLebensdauer(const double& dFaktor)
{
    if (lLebenBasis > 0)
        lLebenBasis = std::max(6, GanzTeil(lLebenBasis * dFaktor));
}

bool CXAnimCoKugExploFE::Emittiere(CXYphorinAreaObj* pObjekte, const int&)
{
    CXZufall* z = EffektZufall(pObjekte);
    // Negative angular step, one quarter-turn divided by the ring size; max guards a ring size of
    // 0.
    const double sigma = -gdZweiPi / (4.0 * std::max(1, lRingGroesse));
    const double phi = pkZentrum.RichtungZu(pkRing);
    const int n = lProBild;
    const double v = dSplitterTempo;
    const double c = pObjekte && pObjekte->pBesitzer ? pObjekte->pBesitzer->LichtGeschwindigkeit() : 300.0;
    const bool aussen = lRingIndex == lRingAnzahl - 1;
    double theta = phi;
    for (int i = 0; i < n; ++i)
    {
        const double r = EffektNaechster(z);
        // The second half of the balls spawns only for rolls between 15 and 85, so type 10008
        // comes only from the first half.
        if (i >= n / 2 && !(r > 15.0 && r < 85.0))
            continue;
        const int typ = r < 15.0 ? 10008 : r < 30.0 ? 10000 : r < 45.0 ? 10004 : 10003;
        const double g = 0.5 * v + 0.25 * dBasisAbstand;
        const int m = lRingIndex > 8 ? 2 : lRingIndex < 2 ? 3 : 1;
        auto leben = [&]()
        {
            if (lLebenBasis <= 0)
                return lLebenBasis;
            // Life is |(0.1 * dTempo + base) * m| plus (lRest + n)(i + m), in 64 bits and clamped
            // to int: base 20, dTempo 0, m 3, lRest 10, n 4, i 0 gives 60 + 42 = 102.
            const long long zusatz = (static_cast<long long>(lRest) + n) * (static_cast<long long>(i) + m);
            const long long l = static_cast<long long>(GanzTeil(std::fabs((0.1 * dTempo + lLebenBasis) * m))) + zusatz;
            return static_cast<int>(std::clamp<long long>(l, INT32_MIN, INT32_MAX));
        };
        // The outermost ring spawns on every surviving roll, and its angle walks from ball to ball
        // because theta accumulates.
        if (aussen)
        {
            const double d = EffektWert(z, dBasisAbstand, 0.25 * g);
            theta = theta + gdPi * EffektWert(z, sigma, -2.0 * sigma);
            CXPunkt p = pkZentrum;
            p.BewegePolar(theta, d);
            const int l = leben();
            const double s = EffektWert(z, 0.9 * v, 0.1 * v);
            SpawneEffektKug(pObjekte, p, theta, s, l, typ, ulQuelle, dRichtung, dTempo, theta + gdPiHalbe,
                            dWirbelTempo);
        }
        else if (r > 25.0 && r < 75.0)
        {
            const double d = EffektWert(z, dBasisAbstand, 0.35 * g);
            theta = theta + gdPi * EffektWert(z, 1.5 * sigma, -3.0 * sigma);
            CXPunkt p = pkZentrum;
            p.BewegePolar(theta, d);
            const int l = leben();
            const double s = EffektWert(z, 0.85 * v, 0.15 * v);
            SpawneEffektKug(pObjekte, p, theta, s, l, typ, ulQuelle, dRichtung, dTempo, theta + gdPiHalbe,
                            dWirbelTempo);
            // Inner rings spawn only on rolls between 25 and 75; a further roll below 14 adds a
            // type-10000 ball with half the life and half the light speed added.
            if (EffektNaechster(z) < 14.0)
                SpawneEffektKug(pObjekte, p, theta, s + 0.5 * c, l / 2, 10000, ulQuelle, dRichtung, dTempo,
                                theta + gdPiHalbe, dWirbelTempo);
        }
    }
    lRest = MinderRest(lRest, n);
    if (lRest < 1)
        return true;
    // Speeds decay by n/lRest: 4 balls with 20 left gives 0.98.
    const double f = std::min(1.0, 1.0 - 0.1 * n / lRest);
    dSplitterTempo *= f;
    dWirbelTempo *= f;
    return false;
}

void CXAnimCoKugExploFE::Gravitation(const CXAreaGrv* pGrv)
{
    // The body whose Id equals ulQuelle does not pull.
    if (!pGrv || pGrv->Id() == ulQuelle)
        return;
    ZieheEmitter(*pGrv, pkRing, pGrv->dRadiusKontrahiert, dRichtung, dTempo);
}
