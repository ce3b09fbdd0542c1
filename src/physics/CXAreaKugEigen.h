#pragma once
// Property part of a ball: applies the per-type table (draw placement,
// names, pixel code, hit effect, radius, density, particle colour) and the
// per-frame appearance that follows age, speed, condition and zoom. Every
// value it sets lives on the ball; the part itself archives nothing.

#include "foundation/CXObjekt.h"

class CXAreaKug;

class CXAreaKugEigen : public CXObjekt
{
public:
    // Class factory: no ball.
    CXAreaKugEigen();
    // Applies the type table to the ball; an unknown type marks it
    // destroyed.
    explicit CXAreaKugEigen(CXAreaKug* pKugelNeu);

    void WendeTypAn();
    void AktualisiereFarbe();

    // Not archived.
    CXAreaKug* pKugel = nullptr;
};
