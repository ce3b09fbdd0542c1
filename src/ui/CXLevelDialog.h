#pragma once
// Scripted level dialogs as the definition-file reader hands them over: a
// dialog's head values and its script lines, and the collection that keeps
// them in creation order.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <list>

class CXMapStringToString;
class CXYphorinWelt;

class CXLevelDialog : public CXObjekt
{
public:
    CXLevelDialog();
    ~CXLevelDialog() override;
    CXLevelDialog(const CXLevelDialog&) = delete;
    CXLevelDialog& operator=(const CXLevelDialog&) = delete;

    // Tag, empty name, numbers 0, no script, no entries, no variables.
    // Does not free anything; used on a fresh object only.
    void Initialisiere();

    // Presets the variables PAUSE and OKBUTTON ("FALSE") and DIALOG
    // ("WARTEND"), then takes the script's PAUSE and OKBUTTON lines.
    // Nothing happens without script lines.
    void UebersetzeSkript();

    // Appends a copy of a script line (the list is made on first use).
    void HaengeZeileAn(const CXString& sZeile);

    // The value of a dialog variable; false when there is none.
    bool GibVariable(const CXString& sName, CXString& sWert) const;

    std::list<CXString*>* pZeilen = nullptr; // owned script lines
    std::list<CXString*>* pEintraege = nullptr; // owned entry texts
    CXMapStringToString* pVariablen = nullptr; // owned variables
    CXString sName;
    int lZustand = 0;
    int lZusatz = 0;
};
