#pragma once
// The level's dialogs in creation order; a dialog's number is its position,
// counted from 0. Dialogs are opened by number.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <list>

class CXLevelDialog;
class CXYphorinWelt;

class CXLevelDialogs : public CXObjekt
{
public:
    CXLevelDialogs();
    ~CXLevelDialogs() override;
    CXLevelDialogs(const CXLevelDialogs&) = delete;
    CXLevelDialogs& operator=(const CXLevelDialogs&) = delete;

    // Deletes every dialog and empties the list.
    void LoescheDialoge();

    // Count, then each dialog as an owned object.
    void Schreibe(CXBinOStream& ar) override;
    // Replaces every dialog by those read.
    void Lies(CXBinOStream& ar) override;

    // For dialog n when it is not locked (state below 1000000 read as
    // unsigned): "DIALOG" = the value ("WARTEND" also clears "OKBUTTON");
    // a state of 0 or more goes to the dialog and its window; a second number
    // of 0 or more to lZusatz.
    void SetzeDialogVariable(const int& n, const CXString& sWert, const int& lZustand, const int& lZweiter);
    // For dialog n when it is not locked: the state to the dialog and its window.
    void SetzeZustand(const int& n, const int& lZustand);

    std::list<CXLevelDialog*>* pDialoge; // owned, always present
    CXYphorinWelt* pWelt = nullptr; // the world; not owned

private:
    // Dialog n when it is open to changes, else null.
    CXLevelDialog* Offener(const int& n) const;
};
