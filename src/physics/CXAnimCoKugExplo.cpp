/*
 * Implements the ball-burst emitter: defaults, archiving of its fields in a fixed order that
 * Schreibe and Lies share, lifetime scaling, and an emission that throws lProBild balls around
 * pkOrt and charges them against the budget lRest.
 */
#include "physics/CXAnimCoKugExplo.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXZufall.h"
#include "foundation/Konstanten.h"
#include "foundation/Mathe.h"
#include "physics/EffektHilfen.h"

#include <algorithm>

CXAnimCoKugExplo::CXAnimCoKugExplo() { SetzeVorgaben(); }

CXAnimCoKugExplo::~CXAnimCoKugExplo() = default;

void CXAnimCoKugExplo::SetzeVorgaben()
{
    // The tag is the class name the store archives and recreates the emitter by.
    sKlassenName = "CXAnimCoKugExplo";
    bZufallsLeben = bNurErsterTyp = 0;
    lProBild = lRest = lLeben = lTyp = 0;
    ulStartBild = 0;
    dStartMin = dStartSpanne = dRichtung = dTempo = dTempoSpanne = 0.0;
    pkOrt.KopierePunkt(gpkNull);
}

void CXAnimCoKugExplo::Schreibe(CXBinOStream& ar)
{
    ar.PutByte(bZufallsLeben);
    ar.PutByte(bNurErsterTyp);
    for (std::int32_t l : {lProBild, lRest, lLeben, lTyp})
        ar.PutInt(l);
    ar.PutUInt(ulStartBild);
    for (double d : {dStartMin, dStartSpanne, dRichtung, dTempo, dTempoSpanne})
        ar.PutDouble(d);
    pkOrt.Schreibe(ar);
}

void CXAnimCoKugExplo::Lies(CXBinOStream& ar)
{
    ar.GetByte(bZufallsLeben);
    ar.GetByte(bNurErsterTyp);
    for (std::int32_t* l : {&lProBild, &lRest, &lLeben, &lTyp})
        ar.GetInt(*l);
    ar.GetUInt(ulStartBild);
    for (double* d : {&dStartMin, &dStartSpanne, &dRichtung, &dTempo, &dTempoSpanne})
        ar.GetDouble(*d);
    pkOrt.Lies(ar);
}

void CXAnimCoKugExplo::SkaliereLebensdauer(const double& dFaktor)
{
    if (lLeben > 0)
        lLeben = std::max(6, GanzTeil(lLeben * dFaktor));
}

bool CXAnimCoKugExplo::Emittiere(CXYphorinAreaObj* pObjekte, CXZufall* z)
{
    const int untergrenze = std::max(1, lLeben / 6);
    int leben = lLeben;
    int typ = lTyp;
    for (int i = 0; i < lProBild; ++i)
    {
        double theta = EffektWert(z, 0.0, gdZweiPi);
        const double d = EffektWert(z, dStartMin, dStartSpanne);
        CXPunkt p = pkOrt;
        p.BewegePolar(theta, d);
        if (leben > 0)
            leben = leben + (leben / std::max(1, lProBild)) / (i + 1);
        const double s = EffektWert(z, dTempo, dTempoSpanne);
        // Balls placed in the upper half-turn get a fresh heading from dRichtung; the rest fly
        // outward along their placement angle.
        if (theta > gdPi)
            theta = dRichtung + EffektWert(z, 0.0, gdZweiPi);
        SpawneEffektKug(pObjekte, p, theta, s, leben, typ, 0, 0.0, 0.0, 0.0, 0.0);
        if (bNurErsterTyp == 1)
            typ = 0;
        // The reroll draws from half the current life and is floored at a sixth of lLeben, at
        // least 1.
        if (leben > 0 && bZufallsLeben == 1)
        {
            const int h = leben / 2;
            leben = std::max(untergrenze, GanzTeil(z ? z->WertGanz(h, h) : h));
        }
    }
    lRest = MinderRest(lRest, lProBild);
    return lRest < 1;
}
