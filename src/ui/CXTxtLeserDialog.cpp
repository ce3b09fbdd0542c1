// The text reader's dialog sections: it builds the level dialogs it reads and
// owns them, so this part sits with the dialogs.
#include "foundation/CXTxtLeser.h"
#include "ui/CXLevelDialog.h"
#include "ui/CXLevelDialogs.h"

#include <climits>

namespace
{
bool BeginntMit(const CXString& s, const char* szAnfang) { return s.Std().rfind(szAnfang, 0) == 0; }

// The whole number of a dialog head field; a trailing "s" counts seconds of
// 25 frames.
int DialogZahl(const CXString& sTeil)
{
    long long lZahl = sTeil.ToInt();
    if (sTeil.GetLength() > 0 && sTeil[sTeil.GetLength() - 1] == 's')
        lZahl *= 25;
    if (lZahl > INT_MAX)
        return INT_MAX;
    if (lZahl < INT_MIN)
        return INT_MIN;
    return static_cast<int>(lZahl);
}
}

void CXTxtLeser::LoescheDialoge()
{
    delete pDialoge;
    pDialoge = nullptr;
}

void CXTxtLeser::LiesDialog(std::list<CXString*>& lstRoh, std::list<CXString*>::iterator& it)
{
    // Head: "DIALOG(" name "," first "," second ")".
    const CXString& sKopfZeile = **it;
    CXString sKopf = sKopfZeile.Mid(7);
    sKopf = sKopf.GetLength() > 0 ? sKopf.Left(sKopf.GetLength() - 1) : CXString();
    CXString sName = sKopf.LeftOf(CXString(","));
    const int lKomma = sKopf.Find(CXString(","));
    CXString sRest = lKomma >= 0 ? sKopf.Mid(lKomma + 1) : sKopf;
    CXString sErster = sRest;
    CXString sZweiter;
    const int lKomma2 = sRest.Find(CXString(","), 1);
    if (lKomma2 >= 1)
    {
        sZweiter = sRest.Mid(lKomma2 + 1);
        sZweiter.Trim();
        sErster = sRest.Left(lKomma2);
    }
    sErster.Trim();

    if (!pDialoge)
        pDialoge = new CXLevelDialogs;
    auto* pDialog = new CXLevelDialog;
    pDialog->sName = sName;
    pDialog->lZustand = DialogZahl(sErster);
    pDialog->lZusatz = DialogZahl(sZweiter);
    pDialoge->pDialoge->push_back(pDialog);

    // Script lines up to a line that begins with "DIALOG()".
    const CXString* pAktuell = *it;
    while (!pAktuell || !BeginntMit(*pAktuell, "DIALOG()"))
    {
        ++it;
        if (it == lstRoh.end())
            break;
        CXString* pZeile = *it;
        pAktuell = pZeile;
        if (!pZeile)
            continue;
        const int lSchnitt = pZeile->Find(CXString("//>"));
        if (lSchnitt >= 0)
            *pZeile = pZeile->Left(lSchnitt);
        pZeile->TrimRight();
        pZeile->TrimLeft();
        if (pZeile->IsEmpty() || pZeile->EqualsNoCase(CXString("DIALOG()")))
            continue;
        pDialog->HaengeZeileAn(*pZeile);
    }
    if (it != lstRoh.end())
        ++it;
    pDialog->UebersetzeSkript();
}
