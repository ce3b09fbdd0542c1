#include "physics/CXMobGravImp.h"

#include "physics/CXMobile.h"

// The contact outcomes fill this file; until then no pair touches.

std::uint8_t CXMobGravImp::PruefeKontakt(CXMobile*, CXMobile*, const double&, const double&, const double&,
                                         const std::uint8_t&, double& dLuecke, CXPunkt&)
{
    dLuecke = 0.0;
    return 0;
}

std::uint8_t CXMobGravImp::UmrissKontakt(CXMobile*, CXMobile*, double& dLuecke, CXPunkt&)
{
    dLuecke = 0.0;
    return 0;
}

int CXMobGravImp::StossGrvGrv(CXMobile*, CXMobile*, const CXPunkt&, const double&, const double&) { return klNichts; }

int CXMobGravImp::StossGrvMbl(CXMobile*, CXMobile*, const CXPunkt&, const double&, const double&) { return klNichts; }

int CXMobGravImp::StossMblMbl(CXMobile*, CXMobile*, const CXPunkt&, const double&, const double&) { return klNichts; }

bool CXMobGravImp::PruefeLandung(CXMobile*, CXMobile*, const double&, const double&) { return false; }
