#include "physics/CXKoppelung.h"

#include "foundation/LoescheObjektListe.h"
#include "physics/CXMobile.h"

CXKoppelung::CXKoppelung() { sKlassenName = "CXKoppelung"; }

CXKoppelung::~CXKoppelung()
{
    if (pMitglieder != nullptr)
    {
        LoescheObjektListe(*pMitglieder);
        delete pMitglieder;
    }
}

void CXKoppelung::Beginne(CXMobile* pHerr)
{
    if (pHerr == nullptr)
        return;
    if (pMitglieder == nullptr)
        pMitglieder = new std::list<CXKoppl*>();
    pBesitzer = pHerr;
    FuegeHinzu(pHerr);
}

void CXKoppelung::FuegeHinzu(CXMobile* pMitglied)
{
    if (pMitglied == nullptr || pBesitzer == nullptr)
        return;
    if (pMitglieder == nullptr)
        pMitglieder = new std::list<CXKoppl*>();
    pMitglieder->push_back(new CXKoppl(pMitglied));
    pMitglied->bGekoppelt = 1;
    pMitglied->pKoppelHerr = pBesitzer;
}

void CXKoppelung::Aufloesen()
{
    if (pMitglieder == nullptr)
        return;
    for (CXKoppl* k : *pMitglieder)
    {
        if (k != nullptr && k->pMobil != nullptr)
        {
            k->pMobil->bGekoppelt = 0;
            k->pMobil->pKoppelHerr = nullptr;
        }
    }
    LoescheObjektListe(*pMitglieder);
}

void CXKoppelung::SprengeAuseinander() { Aufloesen(); }
