// The moving body's task programs: getting one, the default combat program
// and the task part of the step.

#include "physics/CXMobile.h"

#include "navigation/CXMark.h"
#include "navigation/CXMarks.h"
#include "tasks/CXAfgb_JagerAngriffMitKanonenAuf.h"
#include "tasks/CXAufgaben.h"

// Created on first use and kept; later calls return the same list, so the result is never null.
CXAufgaben* CXMobile::HoleAufgaben()
{
    if (pAufgaben == nullptr)
        pAufgaben = new CXAufgaben(this);
    return pAufgaben;
}

// Because HoleAufgaben creates the list when absent, asking for the status also creates an empty
// task list.
CXString CXMobile::AufgabenStatus()
{
    const CXAufgaben* p = HoleAufgaben();
    return p != nullptr ? p->sStatusText : CXString();
}

CXAufgaben* CXMobile::ErzeugeKampfAufgaben()
{
    // Repeat until an enemy is confirmed {wait for an enemy, time-out 1},
    // then a cannon attack of two shots, then from the start.
    auto* p = new CXAufgaben(this);
    // The returned mark ties the loop start to its end at FuegeSolangeBis_EHinzu below.
    const CXString marke = p->FuegeSolangeBis_BHinzu(1022, CXString("="), 1.0, CXString("TRUE"), 0.0, CXString());
    p->FuegeWartenAufFeindHinzu(CXString(), 0, 1);
    p->FuegeSolangeBis_EHinzu(marke);
    auto* pAngriff = new CXAfgb_JagerAngriffMitKanonenAuf();
    pAngriff->lWaffenNr = 0;
    // Shot count and remaining shots both start at 2.
    pAngriff->lSchussZahl = pAngriff->lRestSchuesse = 2;
    p->HaengeAn(pAngriff);
    p->FuegeVonVorneHinzu();
    return p;
}

// Alarm level picks the program: with no program and alarm below 1 nothing runs; at 3 or above the
// current program is set aside once and a combat program takes its place; below 3 the combat
// program is deleted and the set-aside one restored. E.g. alarm 3 swaps, further frames at 3 keep
// the combat program, a drop to 2 restores the old one.
void CXMobile::SchrittAufgaben()
{
    const int a = lAlarmStufe;
    if (pAufgaben == nullptr)
    {
        if (a < 1)
            return;
        // From here pAufgaben is never null, which FuehreAus at the end relies on.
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

bool CXMobile::AufgabeLaeuft() const { return pAufgaben != nullptr && pAufgaben->pAktuelleAufgabe != nullptr; }

// Returns 1 or 0 for the six known flag codes and -1 for a null mark or any other code.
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
    // Only switches the extra switch on; a set switch is never cleared here.
    if (p != nullptr && p->bZusatzSchalter == 0)
        p->bZusatzSchalter = 1;
}
