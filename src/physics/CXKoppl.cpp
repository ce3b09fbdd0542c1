#include "physics/CXKoppl.h"

#include "physics/CXMobile.h"

CXKoppl::CXKoppl() { sKlassenName = "CXKoppl"; }

CXKoppl::CXKoppl(CXMobile* p) : pMobil(p)
{
    sKlassenName = "CXKoppl";
    if (p != nullptr)
        lMitgliedId = static_cast<std::int32_t>(p->Id());
}
