#include "physics/CXMobGravImp.h"

#include "physics/CXAreaKug.h"
#include "physics/CXMobile.h"

// The ball pairs fill this file; until then balls pass bodies and ships
// untouched.

int CXMobGravImp::WechselwirkungGrvKug(CXAreaKug*) { return klNichts; }

int CXMobGravImp::WechselwirkungMblKug(CXAreaKug*) { return klNichts; }

double CXMobGravImp::StossKug(CXMobile*, CXAreaKug*, const CXPunkt&, const double&)
{
    dStoss = 0.0;
    return 0.0;
}
