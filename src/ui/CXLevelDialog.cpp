#include "ui/CXLevelDialog.h"

#include "foundation/CXMapStringToString.h"

namespace
{
void LoescheTexte(std::list<CXString*>*& pListe)
{
    if (!pListe)
        return;
    for (CXString* p : *pListe)
        delete p;
    delete pListe;
    pListe = nullptr;
}
}

CXLevelDialog::CXLevelDialog() { Initialisiere(); }

CXLevelDialog::~CXLevelDialog()
{
    LoescheTexte(pZeilen);
    LoescheTexte(pEintraege);
    delete pVariablen;
    pVariablen = nullptr;
}

void CXLevelDialog::Initialisiere()
{
    sKlassenName = "CXLevelDialog";
    sName.Empty();
    lZustand = 0;
    lZusatz = 0;
    pZeilen = nullptr;
    pEintraege = nullptr;
    pVariablen = nullptr;
}

void CXLevelDialog::HaengeZeileAn(const CXString& sZeile)
{
    if (!pZeilen)
        pZeilen = new std::list<CXString*>;
    pZeilen->push_back(new CXString(sZeile));
}

void CXLevelDialog::UebersetzeSkript()
{
    if (!pZeilen)
        return;
    if (!pVariablen)
        pVariablen = new CXMapStringToString;
    pVariablen->SetAt(CXString("PAUSE"), CXString("FALSE"));
    pVariablen->SetAt(CXString("OKBUTTON"), CXString("FALSE"));
    pVariablen->SetAt(CXString("DIALOG"), CXString("WARTEND"));
    for (const CXString* p : *pZeilen)
    {
        if (!p)
            continue;
        if (*p == "PAUSE")
            pVariablen->SetAt(CXString("PAUSE"), CXString("TRUE"));
        else if (*p == "OKBUTTON")
            pVariablen->SetAt(CXString("OKBUTTON"), CXString("TRUE"));
        // Element lines (WENN, HINWEIS, SCHALTER, FRAGE, LERNEN) are taken
        // by the dialog elements of the user interface.
    }
}

bool CXLevelDialog::GibVariable(const CXString& sVarName, CXString& sWert) const
{
    return pVariablen && pVariablen->Lookup(sVarName, sWert);
}
