// The moving body's task programs: getting one, the default combat program
// and the task part of the step.

#include "physics/CXMobile.h"

#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "tasks/CXAufgaben.h"

CXAufgaben* CXMobile::HoleAufgaben()
{
    if (pAufgaben == nullptr)
        pAufgaben = new CXAufgaben(this);
    return pAufgaben;
}

CXAufgaben* CXMobile::ErzeugeKampfAufgaben()
{
    // The wait for an enemy and the cannon attack are the program's core;
    // until their task classes exist there is no combat program.
    return nullptr;
}

void CXMobile::SchrittAufgaben()
{
    const int a = lAlarmStufe;
    if (pAufgaben == nullptr)
    {
        if (a < 1)
            return;
        HoleAufgaben();
    }
    if (a < 3)
    {
        if (pAufgabenGemerkt != nullptr)
        {
            delete pAufgaben;
            pAufgaben = pAufgabenGemerkt;
            pAufgabenGemerkt = nullptr;
        }
    }
    else if (pAufgabenGemerkt == nullptr)
    {
        if (CXAufgaben* pKampf = ErzeugeKampfAufgaben())
        {
            pAufgabenGemerkt = pAufgaben;
            pAufgaben = pKampf;
        }
    }
    pAufgaben->FuehreAus();
}

int CXMobile::MarkenFlagge(const CXMark* p, const int& lCode)
{
    if (p == nullptr)
        return -1;
    switch (lCode)
    {
    case 122: return p->bAnzeige1 != 0 ? 1 : 0;
    case 123: return p->bAnzeige2 != 0 ? 1 : 0;
    case 127: return p->bSpur != 0 ? 1 : 0;
    case 131: return p->bSpurArt1 != 0 ? 1 : 0;
    case 133: return p->bSpurArt2 != 0 ? 1 : 0;
    case 206: return p->bMarkiert != 0 ? 1 : 0;
    default: return -1;
    }
}

int CXMobile::MarkenFlagge(const CXMarks* p, const int& lCode)
{
    return MarkenFlagge(static_cast<const CXMark*>(p), lCode);
}

void CXMobile::SchalteMarkenZusatzAn(CXMarks* p)
{
    if (p != nullptr && p->bZusatzSchalter == 0)
        p->bZusatzSchalter = 1;
}
