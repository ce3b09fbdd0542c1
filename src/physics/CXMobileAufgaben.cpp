// The moving body's task programs: getting one, the default combat program
// and the task part of the step.

#include "physics/CXMobile.h"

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
