#include "ui/CXLevelDialogs.h"

#include "ui/CXLevelDialog.h"

CXLevelDialogs::CXLevelDialogs() : pDialoge(new std::list<CXLevelDialog*>) { sKlassenName = "CXLevelDialogs"; }

CXLevelDialogs::~CXLevelDialogs()
{
    LoescheDialoge();
    delete pDialoge;
    pDialoge = nullptr;
    pWelt = nullptr;
}

void CXLevelDialogs::LoescheDialoge()
{
    for (CXLevelDialog* p : *pDialoge)
        delete p;
    pDialoge->clear();
}
