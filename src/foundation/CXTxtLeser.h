#pragma once
// Line-oriented reader of the text data files (definition files, level
// scripts, language files): drops comments, follows "#Lade" includes from the
// level folder, collects the "[DEFINITIONEN]" section, hands "DIALOG(" blocks
// to the level dialogs and keeps every other line, in file order, as a record.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <list>
#include <string>
#include <vector>

class CXMapStringToString;
class CXLevelDialogs;
class CXInfo;

class CXTxtLeser
{
public:
    // Deepest include nesting that is followed; deeper "#Lade" lines are
    // refused.
    static constexpr int klMaxTiefe = 16;
    // Most files and lines one reading takes in, its includes and all. An
    // include beyond the files and the lines beyond the lines are refused
    // with one message for the whole reading, which goes on with the rest.
    static constexpr int klMaxDateien = 1000;
    static constexpr long klMaxZeilen = 100000;

    CXTxtLeser();
    virtual ~CXTxtLeser();
    CXTxtLeser(const CXTxtLeser&) = delete;
    CXTxtLeser& operator=(const CXTxtLeser&) = delete;

    // Deletes records, raw lines, definitions and the dialogs read; the path
    // and the section state stay.
    void Leere();
    // Reads and parses a file (relative to the working directory); true when
    // at least one record resulted.
    bool LiesDatei(const CXString& sPfad);
    // Parses raw lines (trimming and cutting them in place).
    void Zerlege(std::list<CXString*>& lstRoh);
    // Sets a definition when the definitions map exists.
    void Definiere(const CXString& sSchluessel, const CXString& sText);
    // Value part of a key=value line; "@_" references are resolved outside
    // a definitions section.
    CXString Wert(const CXString& sZeile) const;

    // Where refused includes are reported; null: standard error.
    void SetzeInfo(CXInfo* pInfo) { pMeldungen = pInfo; }

    std::list<CXString*> lstSaetze;
    std::list<CXString*> lstZeilen;
    CXMapStringToString* pDefinitionen = nullptr;
    CXLevelDialogs* pDialoge = nullptr; // owned by the reader
    CXString sDateiPfad;
    unsigned char bInDefinitionen = 0;

private:
    // What one reading has taken in so far, shared with its nested readers.
    struct Kontingent
    {
        int lDateien = 0;
        long lZeilen = 0;
        bool bGemeldet = false;
    };

    bool LiesDateiMitKette(const CXString& sPfad, const std::vector<std::string>& vAeussere);
    void Lade(const CXString& sZeile);
    void Melde(const CXString& sText) const;
    Kontingent& AktuellesKontingent() { return pKontingent ? *pKontingent : kontingent; }
    // Reports the first refusal of a reading that ran out of its limits.
    void MeldeErschoepft(const CXString& sText);
    void LiesDialog(std::list<CXString*>& lstRoh, std::list<CXString*>::iterator& it);
    // Deletes the dialogs read (with the dialog classes, which it owns).
    void LoescheDialoge();

    CXInfo* pMeldungen = nullptr;
    // Normalised paths of the files being read, outermost first.
    std::vector<std::string> vKette;
    // The limits of the reading in progress: this reader's own, or those of
    // the reader whose include it reads.
    Kontingent kontingent;
    Kontingent* pKontingent = nullptr;
};

// The value part of a key=value line, without resolution.
CXString WertVon(const CXString& sZeile);
// The key part of a key=value line (not trimmed).
CXString SchluesselVon(const CXString& sZeile);
