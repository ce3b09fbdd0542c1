/*
 * Implements the implosion emitter. Each emission spawns pairs of balls at pkRand, one heading
 * back through the centre and one outward, with types, speeds and lifetimes set by a random roll
 * per pair. It then charges the count against lRest and slows the speeds as the explosion emitter
 * does. Gravitation bends it by its edge point.
 */
#include "physics/CXAnimCoKugExploFI.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/CXAreaGrv.h"
#include "physics/EffektHilfen.h"

#include <algorithm>
#include <cmath>

CXAnimCoKugExploFI::CXAnimCoKugExploFI() { SetzeVorgaben(); }

CXAnimCoKugExploFI::~CXAnimCoKugExploFI() = default;

void CXAnimCoKugExploFI::SetzeVorgaben()
{
    sKlassenName = "CXAnimCoKugExploFI";
    ulQuelle = 0;
    lProBild = lRest = lLebenBasis = lRingGroesse = 0;
    ulStartBild = 0;
    dKoerperRadius = dRichtung = dTempo = dSplitterTempo = dWirbelTempo = 0.0;
    pkZentrum.KopierePunkt(gpkNull);
    pkRand.KopierePunkt(gpkNull);
}

void CXAnimCoKugExploFI::Schreibe(CXBinOStream& ar)
{
    ar.PutUInt(ulQuelle);
    for (std::int32_t l : {lProBild, lRest, lLebenBasis, lRingGroesse})
        ar.PutInt(l);
    ar.PutUInt(ulStartBild);
    for (double d : {dKoerperRadius, dRichtung, dTempo, dSplitterTempo, dWirbelTempo})
        ar.PutDouble(d);
    pkZentrum.Schreibe(ar);
    pkRand.Schreibe(ar);
}

void CXAnimCoKugExploFI::Lies(CXBinOStream& ar)
{
    ar.GetUInt(ulQuelle);
    for (std::int32_t* l : {&lProBild, &lRest, &lLebenBasis, &lRingGroesse})
        ar.GetInt(*l);
    ar.GetUInt(ulStartBild);
    for (double* d : {&dKoerperRadius, &dRichtung, &dTempo, &dSplitterTempo, &dWirbelTempo})
        ar.GetDouble(*d);
    pkZentrum.Lies(ar);
    pkRand.Lies(ar);
}

void CXAnimCoKugExploFI::SkaliereLebensdauer(const double& dFaktor)
{
    if (lLebenBasis > 0)
        lLebenBasis = std::max(6, GanzTeil(lLebenBasis * dFaktor));
}

bool CXAnimCoKugExploFI::Emittiere(CXYphorinAreaObj* pObjekte, const int&)
{
    CXZufall* z = EffektZufall(pObjekte);
    const double phi = pkZentrum.RichtungZu(pkRand);
    const int n = lProBild;
    const double v = dSplitterTempo;
    for (int i = 0; i < n; ++i)
    {
        const double r = EffektNaechster(z);
        // The second half of the pairs spawns only for rolls between 10 and 90.
        if (i >= n / 2 && !(r > 10.0 && r < 90.0))
            continue;
        // Without a positive lifetime the types are fixed; otherwise a roll above 50 swaps which
        // side gets 10003 and which 10008.
        int innen = 10001;
        int aussen = 10004;
        if (lLebenBasis > 0)
        {
            innen = r > 50.0 ? 10003 : 10008;
            aussen = r > 50.0 ? 10008 : 10003;
        }
        // k is the roll's integer part divided by ten: a roll of 57 gives k 5, multiplier 1 and
        // the faster speed band.
        const int k = GanzTeil(r * 0.1);
        const int m = k > 8 ? 2 : k < 2 ? 3 : 1;
        int leben = lLebenBasis;
        if (lLebenBasis > 0)
        {
            // Same lifetime formula as the explosion emitter, but m comes from the roll rather
            // than the ring index.
            const long long zusatz = (static_cast<long long>(lRest) + n) * (static_cast<long long>(i) + m);
            const long long l = static_cast<long long>(GanzTeil(std::fabs((0.1 * dTempo + lLebenBasis) * m))) + zusatz;
            leben = static_cast<int>(std::clamp<long long>(l, INT32_MIN, INT32_MAX));
        }
        // The inward ball is faster than the outward one: at k 5 or more, 0.8v and 0.7v upward;
        // below, 0.7v and 0.6v.
        const double vInnen = k >= 5 ? EffektWert(z, 0.8 * v, 0.2 * v) : EffektWert(z, 0.7 * v, 0.3 * v);
        SpawneEffektKug(pObjekte, pkRand, phi + gdPi, vInnen, leben, innen, ulQuelle, dRichtung, dTempo,
                        phi + gdPiHalbe, dWirbelTempo);
        const double vAussen = k >= 5 ? EffektWert(z, 0.7 * v, 0.3 * v) : EffektWert(z, 0.6 * v, 0.4 * v);
        SpawneEffektKug(pObjekte, pkRand, phi, vAussen, leben, aussen, ulQuelle, dRichtung, dTempo, phi + gdPiHalbe,
                        dWirbelTempo);
    }
    lRest = MinderRest(lRest, n);
    if (lRest < 1)
        return true;
    const double f = std::min(1.0, 1.0 - 0.1 * n / lRest);
    dSplitterTempo *= f;
    dWirbelTempo *= f;
    return false;
}

void CXAnimCoKugExploFI::Gravitation(const CXAreaGrv* pGrv)
{
    // The body whose Id equals ulQuelle does not pull.
    if (!pGrv || pGrv->Id() == ulQuelle)
        return;
    ZieheEmitter(*pGrv, pkRand, pGrv->dRadiusKontrahiert, dRichtung, dTempo);
}
