/*
 * Reads a text data file line by line into lstZeilen; Zerlege then trims and filters those lines
 * into records, definitions and dialog blocks. A "#Lade" line makes Lade read the named
 * level-folder file with a nested reader. That reader gets the chain of files being read and
 * shares this reading's limits through pKontingent, and its records and definitions are then moved
 * here. LiesDatei starts a reading with fresh limits, and LiesDateiMitKette reads the top file and
 * each include.
 */
#include "foundation/CXTxtLeser.h"

#include "foundation/CXFile.h"
#include "foundation/CXFileException.h"
#include "foundation/CXInfo.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXStdioFile.h"
#include "foundation/CXVrsLeser.h"
#include "foundation/Konstanten.h"

#include <cstdio>
#include <memory>
#include <numbers>
#include <string>

namespace
{
bool BeginntMit(const CXString& s, const char* szAnfang) { return s.Std().rfind(szAnfang, 0) == 0; }

// Path with "." and empty components removed, for comparing the files of an
// include chain.
std::string NormierterPfad(const CXString& sPfad)
{
    const std::string& s = sPfad.Std();
    // ".." segments are kept as they are; e.g. "/x/./y" gives "/x/y" and "Lvl//a.lvd" gives
    // "Lvl/a.lvd".
    std::string sErgebnis = (!s.empty() && s[0] == '/') ? "/" : "";
    std::size_t lStart = 0;
    while (lStart <= s.size())
    {
        std::size_t lEnde = s.find('/', lStart);
        if (lEnde == std::string::npos)
            lEnde = s.size();
        std::string sTeil = s.substr(lStart, lEnde - lStart);
        if (!sTeil.empty() && sTeil != ".")
        {
            if (!sErgebnis.empty() && sErgebnis.back() != '/')
                sErgebnis += '/';
            sErgebnis += sTeil;
        }
        lStart = lEnde + 1;
    }
    return sErgebnis;
}

// An include name must stay inside the level folder: no ".." segment. A
// leading "/" is joined like any other name ("./Lvl//part.lvd"), so it too
// names a file inside the folder.
bool NameBleibtImOrdner(const CXString& sName)
{
    const std::string& s = sName.Std();
    std::size_t lStart = 0;
    while (lStart <= s.size())
    {
        std::size_t lEnde = s.find('/', lStart);
        if (lEnde == std::string::npos)
            lEnde = s.size();
        // Only a segment of exactly ".." refuses the name: "a/../b" is refused, "a..b" is not.
        if (s.compare(lStart, lEnde - lStart, "..") == 0 && lEnde - lStart == 2)
            return false;
        lStart = lEnde + 1;
    }
    return true;
}

void LoescheTexte(std::list<CXString*>& lst)
{
    for (CXString* p : lst)
        delete p;
    lst.clear();
}
}

CXTxtLeser::CXTxtLeser() = default;

CXTxtLeser::~CXTxtLeser() { Leere(); }

void CXTxtLeser::Leere()
{
    LoescheTexte(lstSaetze);
    LoescheTexte(lstZeilen);
    delete pDefinitionen;
    pDefinitionen = nullptr;
    LoescheDialoge();
}

bool CXTxtLeser::LiesDatei(const CXString& sPfad)
{
    // The counts start fresh, detached from any quota left over from a nested use.
    kontingent = Kontingent();
    pKontingent = nullptr;
    return LiesDateiMitKette(sPfad, {});
}

bool CXTxtLeser::LiesDateiMitKette(const CXString& sPfad, const std::vector<std::string>& vAeussere)
{
    sDateiPfad = sPfad;
    // Leere comes first so the records of an earlier file are gone; the chain then ends with this
    // file.
    Leere();
    vKette = vAeussere;
    vKette.push_back(NormierterPfad(sPfad));

    Kontingent& k = AktuellesKontingent();
    ++k.lDateien;
    CXStdioFile datei;
    CXFileException status;
    if (datei.Open(sPfad, CXString("r"), &status))
    {
        CXString sZeile;
        while (datei.ReadString(sZeile))
        {
            // The count covers the whole reading, so this stops the current file at the first line
            // past the total; the lines read so far are still parsed.
            if (k.lZeilen >= klMaxZeilen)
            {
                MeldeErschoepft("Zeilen abgewiesen (mehr als " + CXString(std::to_string(klMaxZeilen)) +
                                " Zeilen): " + sPfad);
                break;
            }
            ++k.lZeilen;
            lstZeilen.push_back(new CXString(sZeile));
        }
        datei.Close();
    }
    if (!lstZeilen.empty())
        Zerlege(lstZeilen);
    vKette.clear();
    return !lstSaetze.empty();
}

void CXTxtLeser::Zerlege(std::list<CXString*>& lstRoh)
{
    auto it = lstRoh.begin();
    while (it != lstRoh.end())
    {
        CXString* pZeile = *it;
        if (!pZeile || pZeile->IsEmpty())
        {
            ++it;
            continue;
        }
        CXString& sZeile = *pZeile;
        // Trims in place, so the line in lstZeilen changes too.
        sZeile.TrimRight();
        if (sZeile.IsEmpty())
        {
            ++it;
            continue;
        }
        // Ends the parse of these lines, whatever the case of the letters; lines after it become
        // neither records nor definitions.
        if (sZeile.EqualsNoCase(CXString("[ENDE]")))
            return;
        // The include is read at once, so its records come before those of later lines of this
        // file.
        if (BeginntMit(sZeile, "#Lade"))
            Lade(sZeile);
        if (BeginntMit(sZeile, "//") || BeginntMit(sZeile, ";"))
        {
            ++it;
            continue;
        }
        // E.g. "a=1 //> note" becomes "a=1"; a line holding nothing but such a comment is dropped.
        const int lSchnitt = sZeile.Find(CXString("//>"));
        if (lSchnitt >= 0)
        {
            sZeile = sZeile.Left(lSchnitt);
            sZeile.TrimRight();
            if (sZeile.IsEmpty())
            {
                ++it;
                continue;
            }
        }
        if (BeginntMit(sZeile, "DIALOG("))
        {
            // LiesDialog moves the iterator past the block itself.
            LiesDialog(lstRoh, it);
            continue;
        }
        if (bInDefinitionen)
        {
            if (BeginntMit(sZeile, "[]"))
            {
                bInDefinitionen = 0;
            }
            else
            {
                // There is no "@_" resolution inside the section; "PIZAHL" becomes pi with six
                // decimals, "3.141593".
                CXString sWert = Wert(sZeile);
                if (sWert == "PIZAHL")
                    sWert.Format("%f", std::numbers::pi);
                // The key is not trimmed: "PI = 3" defines "PI " as "3".
                Definiere(SchluesselVon(sZeile), sWert);
            }
        }
        else if (BeginntMit(sZeile, "[DEFINITIONEN]"))
        {
            bInDefinitionen = 1;
            if (!pDefinitionen)
                pDefinitionen = new CXMapStringToString;
        }
        else
        {
            lstSaetze.push_back(new CXString(sZeile));
        }
        ++it;
    }
}

void CXTxtLeser::Lade(const CXString& sZeile)
{
    // Skips "#Lade" and the one byte after it: "#Lade a.lvd" names "a.lvd".
    const CXString sName = sZeile.Mid(6);
    if (!NameBleibtImOrdner(sName))
    {
        Melde("#Lade abgewiesen (nur Dateien in " + gsOrdnerLvl + "): " + sName);
        return;
    }
    CXString sPfad;
    sPfad.Format("%s/%s", gsOrdnerLvl.GetBuffer(), sName.GetBuffer());
    sPfad.TrimRight();

    // The chain holds this file and the outer ones, so at 17 entries a further include is refused.
    if (static_cast<int>(vKette.size()) > klMaxTiefe)
    {
        Melde("#Lade abgewiesen (zu tief verschachtelt): " + sPfad);
        return;
    }
    const std::string sNorm = NormierterPfad(sPfad);
    // The whole chain is checked, so a loop such as a loading b loading a is refused too.
    for (const std::string& s : vKette)
    {
        if (s == sNorm)
        {
            Melde("#Lade abgewiesen (Datei lädt sich selbst): " + sPfad);
            return;
        }
    }

    if (AktuellesKontingent().lDateien >= klMaxDateien)
    {
        MeldeErschoepft("#Lade abgewiesen (mehr als " + CXString(std::to_string(klMaxDateien)) + " Dateien): " + sPfad);
        return;
    }

    // The ending starts after the first point of the name: "a.b.lvd" has the ending "b.lvd" and
    // goes to a CXVrsLeser.
    const int lPunkt = sName.Find(CXString("."));
    const CXString sEndung = lPunkt >= 0 ? sName.Mid(lPunkt + 1) : CXString();
    std::unique_ptr<CXTxtLeser> pLeser;
    if (sEndung.EqualsNoCase(CXString("lvd")) || sEndung.EqualsNoCase(CXString("lvx")))
        pLeser = std::make_unique<CXTxtLeser>();
    else
        pLeser = std::make_unique<CXVrsLeser>();
    pLeser->pMeldungen = pMeldungen;
    pLeser->pKontingent = &AktuellesKontingent();
    pLeser->LiesDateiMitKette(sPfad, vKette);

    // Records move over and empty ones are deleted; clearing the list keeps the nested reader's
    // destructor from deleting the moved records.
    for (CXString* p : pLeser->lstSaetze)
    {
        if (p && !p->IsEmpty())
            lstSaetze.push_back(p);
        else
            delete p;
    }
    pLeser->lstSaetze.clear();

    if (pLeser->pDefinitionen && pLeser->pDefinitionen->GetCount() > 0)
    {
        if (!pDefinitionen)
            pDefinitionen = new CXMapStringToString;
        // On a shared key the included text replaces the one already here.
        for (const auto& [sSchluessel, sText] : *pLeser->pDefinitionen)
            pDefinitionen->SetAt(sSchluessel, sText);
    }
}

void CXTxtLeser::Melde(const CXString& sText) const
{
    if (pMeldungen)
        pMeldungen->Melde(sText);
    else
        std::fprintf(stderr, "%s\n", sText.GetBuffer());
}

void CXTxtLeser::MeldeErschoepft(const CXString& sText)
{
    Kontingent& k = AktuellesKontingent();
    // The flag sits in the shared quota, so one message covers the whole reading.
    if (k.bGemeldet)
        return;
    k.bGemeldet = true;
    Melde(sText);
}

void CXTxtLeser::Definiere(const CXString& sSchluessel, const CXString& sText)
{
    if (pDefinitionen)
        pDefinitionen->SetAt(sSchluessel, sText);
}

CXString CXTxtLeser::Wert(const CXString& sZeile) const
{
    CXString sWert = WertVon(sZeile);
    if (bInDefinitionen)
        return sWert;
    // Without a map the reference is returned as written; an unknown reference gives the empty
    // text.
    if (pDefinitionen && BeginntMit(sWert, "@_"))
    {
        CXString sDefiniert;
        if (pDefinitionen->Lookup(sWert, sDefiniert))
            return sDefiniert;
        return CXString();
    }
    return sWert;
}

CXString WertVon(const CXString& sZeile)
{
    const int lGleich = sZeile.Find(CXString("="));
    // E.g. "=x" has neither key nor value.
    if (lGleich <= 0)
        return CXString();
    CXString sWert = sZeile.Mid(lGleich + 1);
    sWert.TrimLeft();
    return sWert;
}

CXString SchluesselVon(const CXString& sZeile)
{
    const int lGleich = sZeile.Find(CXString("="));
    if (lGleich <= 0)
        return CXString();
    return sZeile.Left(lGleich);
}
