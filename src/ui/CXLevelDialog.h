#pragma once
// A scripted level dialog: its head values, its script lines, the variables
// and entry texts that the script parser makes of them, and the manager of
// its dialog elements.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>

class CXDialogVerw;
class CXMapStringToString;

class CXLevelDialog : public CXObjekt
{
public:
    CXLevelDialog();
    ~CXLevelDialog() override;
    CXLevelDialog(const CXLevelDialog&) = delete;
    CXLevelDialog& operator=(const CXLevelDialog&) = delete;

    // Tag, empty name, numbers 0, no script, no entries, no variables, no
    // manager. Does not free anything; used on a fresh object only.
    void Initialisiere();

    // Parses the script lines into variables and entry texts. Nothing
    // happens without script lines; parsing again appends the entries again.
    void UebersetzeSkript();
    // Appends a copy of a non-empty entry text (the list is made on first use).
    void FuegeEintragHinzu(const CXString& sText);
    // Deletes every entry text and the list.
    void LoescheEintraege();

    // Appends a copy of a script line (the list is made on first use).
    void HaengeZeileAn(const CXString& sZeile);

    // The value of a dialog variable; false when there is none.
    bool GibVariable(const CXString& sName, CXString& sWert) const;

    // Name, state, second number, entries, variables and manager; the
    // script lines are not archived.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    std::list<CXString*>* pZeilen = nullptr; // owned script lines
    std::list<CXString*>* pEintraege = nullptr; // owned entry texts
    CXMapStringToString* pVariablen = nullptr; // owned variables
    CXDialogVerw* pVerw = nullptr; // owned element manager
    CXString sName;
    std::int32_t lZustand = 0;
    std::int32_t lZusatz = 0;

private:
    void Setze(const CXString& sSchluessel, const CXString& sWert);
};
