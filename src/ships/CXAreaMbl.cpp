#include "ships/CXAreaMbl.h"

#include "foundation/CXBinOStream.h"
#include "ships/CXAreaMblKraftWerk.h"
#include "world/store/CXYphorinAreaObj.h"

CXAreaMbl::CXAreaMbl() : CXMobile(nullptr, klArtMbl, CXString("AREAMOBIL"), 0) { sKlassenName = "CXAreaMbl"; }

CXAreaMbl::CXAreaMbl(CXYphorinArea* area, const int& lParteiNeu, const CXString& sTypNameNeu)
    : CXMobile(area, klArtMbl, sTypNameNeu, 1)
{
    sKlassenName = "CXAreaMbl";
    lPartei = lParteiNeu;
    if (CXYphorinAreaObj* pObjekte = GibObjekte())
        pObjekte->FuegeMblHinzu(this);
}

CXAreaMbl::~CXAreaMbl() { delete pKraftWerk; }

void CXAreaMbl::Schreibe(CXBinOStream& ar)
{
    CXMobile::Schreibe(ar);
    ar.PutByte(bSpielerMbl);
}

void CXAreaMbl::Lies(CXBinOStream& ar)
{
    CXMobile::Lies(ar);
    ar.GetByte(bSpielerMbl);
}

CXAreaMblKraftWerk* CXAreaMbl::FindeKraftWerk() const
{
    const CXAreaMbl* p = this;
    // A compound owner points to itself; the step limit guards against a
    // broken chain.
    for (int i = 0; p != nullptr && i < 64; ++i)
    {
        if (p->pKraftWerk != nullptr)
            return p->pKraftWerk;
        if (p->pKoppelHerr == nullptr || p->pKoppelHerr == p)
            return nullptr;
        p = dynamic_cast<const CXAreaMbl*>(p->pKoppelHerr);
    }
    return nullptr;
}
