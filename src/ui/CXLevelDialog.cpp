/*
 * Turns a level dialog's script lines into a string map of variables and a list of entry texts,
 * and archives name, numbers, entries, variables and element manager. Lines must be appended with
 * HaengeZeileAn before UebersetzeSkript runs; the parse makes the variable map, and every Setze
 * call depends on it existing. The helpers split "|"-separated fields, build keys such as "name#n"
 * and "WORD:key", and turn times into frames. Lies mirrors Schreibe field by field and stops at
 * the first failed read.
 */
#include "ui/CXLevelDialog.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXMapStringToString.h"
#include "ui/CXDialogVerw.h"

#include <climits>

namespace
{
// rfind starting at position 0 can only match at the start, so this is a prefix test.
bool BeginntMit(const CXString& s, const char* szAnfang) { return s.Std().rfind(szAnfang, 0) == 0; }

// Takes the next field off the front: the text before the next "|" (all the
// rest when there is none), removed with the one separator after it.
CXString NimmFeld(CXString& sRest)
{
    // Example: "a|b|c" returns "a" and leaves "b|c"; a text without "|" is returned whole and
    // leaves the rest empty.
    const int k = sRest.Find(CXString("|"));
    CXString s;
    if (k < 0)
    {
        s = sRest;
        sRest.Empty();
    }
    else
    {
        s = sRest.Left(k);
        sRest.Delete(0, k + 1);
    }
    return s;
}

CXString Getrimmt(CXString s)
{
    s.Trim();
    return s;
}

// "%s#%d": a key and a line number.
CXString MitNummer(const CXString& s, const int& n)
{
    CXString t;
    t.Format("%s#%d", s.GetBuffer(), n);
    return t;
}

CXString Eintrag(const char* szWort, const CXString& sSchluessel)
{
    CXString t;
    t.Format("%s:%s", szWort, sSchluessel.GetBuffer());
    return t;
}

// The inner text of a keyword line: without the keyword and the last character.
CXString Innen(const CXString& sZeile, const int& lWortLaenge)
{
    // Example: "HINWEIS(x|'hi')" has 15 characters, keyword 8, so n = 6 and the inner text is
    // "x|'hi'"; a result of 0 or less gives an empty text.
    const int n = sZeile.GetLength() - lWortLaenge - 1;
    return n > 0 ? sZeile.Mid(lWortLaenge, n) : CXString();
}

// A time in frames: a text ending in "s" counts seconds of 25 frames. The
// product is formed in 64 bits and clamped to the int range.
int Frames(const CXString& s)
{
    long long l = s.ToInt();
    if (s.GetLength() > 0 && s[s.GetLength() - 1] == 's')
        l *= 25;
    if (l > INT_MAX)
        return INT_MAX;
    if (l < INT_MIN)
        return INT_MIN;
    return static_cast<int>(l);
}

void LoescheTexte(std::list<CXString*>*& pListe) { LoescheEigeneObjektListe(pListe); }

// Reads an owned object into a slot: flag 0 empties the slot; a slot whose
// class differs from the tag is replaced by a new object from the factory.
template <class T>
void LiesSlot(CXBinOStream& ar, T*& pSlot)
{
    std::string sTag;
    if (!LiesObjektKopf(ar, sTag))
    {
        // After a failed read the slot keeps its object; only a successfully read empty marker
        // deletes it.
        if (!ar.Failed())
        {
            delete pSlot;
            pSlot = nullptr;
        }
        return;
    }
    // The same class is read into the existing object in place, so the object is kept rather than
    // rebuilt.
    if (pSlot && pSlot->sKlassenName == sTag)
    {
        pSlot->Lies(ar);
        return;
    }
    delete pSlot;
    pSlot = ErzeugeUndLiesObjekt<T>(ar, sTag);
}
}

CXLevelDialog::CXLevelDialog() { Initialisiere(); }

// The dialog owns and frees the script lines, entry texts, variables and manager.
CXLevelDialog::~CXLevelDialog()
{
    LoescheTexte(pZeilen);
    LoescheEintraege();
    delete pVariablen;
    pVariablen = nullptr;
    delete pVerw;
    pVerw = nullptr;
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
    pVerw = nullptr;
}

void CXLevelDialog::HaengeZeileAn(const CXString& sZeile)
{
    if (!pZeilen)
        pZeilen = new std::list<CXString*>;
    pZeilen->push_back(new CXString(sZeile));
}

void CXLevelDialog::FuegeEintragHinzu(const CXString& sText)
{
    if (sText.IsEmpty())
        return;
    if (!pEintraege)
        pEintraege = new std::list<CXString*>;
    pEintraege->push_back(new CXString(sText));
}

void CXLevelDialog::LoescheEintraege() { LoescheTexte(pEintraege); }

// Works only once pVariablen exists; UebersetzeSkript creates it before its first call.
void CXLevelDialog::Setze(const CXString& sSchluessel, const CXString& sWert) { pVariablen->SetAt(sSchluessel, sWert); }

bool CXLevelDialog::GibVariable(const CXString& sVarName, CXString& sWert) const
{
    // A dialog that has never been parsed or read has no map and reports no variable.
    return pVariablen && pVariablen->Lookup(sVarName, sWert);
}

void CXLevelDialog::UebersetzeSkript()
{
    if (!pZeilen)
        return;
    if (!pVariablen)
        pVariablen = new CXMapStringToString;
    // These three defaults are written on every parse, so a second parse resets PAUSE, OKBUTTON
    // and DIALOG before the lines set them again.
    Setze(CXString("PAUSE"), CXString("FALSE"));
    Setze(CXString("OKBUTTON"), CXString("FALSE"));
    Setze(CXString("DIALOG"), CXString("WARTEND"));
    // Two-character operators come before ">" and "<", so "LEBEN>=3" is split at ">=" and not at
    // ">".
    static const char* const kOperatoren[] = {"==", "!=", ">=", "<=", ">", "<"};
    // c numbers the lines after a WENN line. It starts at 2 and rises by one per line up to 3, and
    // n is c while c ≤ 2, else 0. So the first line and every ordinary line get n = 0, while the
    // two lines right after a WENN line get n = 1 and n = 2, giving keys such as "x#1".
    int c = 2;
    for (const CXString* p : *pZeilen)
    {
        if (c < 3)
            ++c;
        // A null line still advances the counter.
        if (!p)
            continue;
        const CXString& z = *p;
        const int n = c <= 2 ? c : 0;
        if (z == "PAUSE")
            Setze(CXString("PAUSE"), CXString("TRUE"));
        else if (z == "OKBUTTON")
            Setze(CXString("OKBUTTON"), CXString("TRUE"));
        else if (BeginntMit(z, "WENN("))
        {
            const char* szOp = nullptr;
            int lPos = -1;
            for (const char* op : kOperatoren)
            {
                lPos = z.Find(CXString(op));
                if (lPos >= 1)
                {
                    szOp = op;
                    break;
                }
            }
            // A WENN line without any operator is skipped entirely and does not restart the
            // numbering.
            if (!szOp)
                continue;
            const int lOpLaenge = static_cast<int>(std::char_traits<char>::length(szOp));
            // Example: "WENN(LEBEN>=3)" has the operator at 10, so v = "LEBEN", the text is "3"
            // (from 12 up to the closing bracket) and the map gets "WENN:LEBEN" = ">=" and
            // "WENN.LEBEN" = "3".
            const CXString v = Getrimmt(z.Mid(5, lPos - 5 > 0 ? lPos - 5 : 0));
            const int lAb = lPos + lOpLaenge;
            const int lBis = z.GetLength() - 1;
            const CXString sText = Getrimmt(lBis > lAb ? z.Mid(lAb, lBis - lAb) : CXString());
            c = 0;
            FuegeEintragHinzu(Eintrag("WENN", v));
            Setze(CXString("WENN:") + v, CXString(szOp));
            Setze(CXString("WENN.") + v, sText);
        }
        else if (BeginntMit(z, "HINWEIS("))
        {
            // Fields are key and text. The text is right-trimmed and loses its first character; a
            // text of one character or none becomes empty.
            CXString sRest = Innen(z, 8);
            const CXString k = Getrimmt(NimmFeld(sRest));
            CXString sText = NimmFeld(sRest);
            sText.TrimRight();
            sText = sText.GetLength() > 1 ? sText.Mid(1) : CXString();
            const CXString sSchluessel = MitNummer(k, n);
            Setze(sSchluessel, sText);
            FuegeEintragHinzu(Eintrag("HINWEIS", sSchluessel));
        }
        else if (BeginntMit(z, "SCHALTER("))
        {
            // Fields are name, text and value. A line with an empty name adds nothing; otherwise
            // "name#n" holds the text and the name itself holds the value.
            CXString sRest = Innen(z, 9);
            const CXString s = Getrimmt(NimmFeld(sRest));
            if (s.IsEmpty())
                continue;
            const CXString sText = Getrimmt(NimmFeld(sRest));
            const CXString sWert = Getrimmt(NimmFeld(sRest));
            const CXString sSchluessel = MitNummer(s, n);
            Setze(sSchluessel, sText);
            Setze(s, sWert);
            FuegeEintragHinzu(Eintrag("SCHALTER", sSchluessel));
        }
        else if (BeginntMit(z, "FRAGE(") || BeginntMit(z, "LERNEN("))
        {
            const bool bFrage = BeginntMit(z, "FRAGE(");
            CXString sRest = Innen(z, bFrage ? 6 : 7);
            // The head field is "name:length"; without ":" the whole head is the name and the
            // length is empty.
            const CXString sKopf = NimmFeld(sRest);
            const int lDoppel = sKopf.Find(CXString(":"));
            const CXString q = Getrimmt(lDoppel >= 0 ? sKopf.Left(lDoppel) : sKopf);
            const CXString sLaenge = Getrimmt(lDoppel >= 0 ? sKopf.Mid(lDoppel + 1) : CXString());
            const CXString sFeld2 = Getrimmt(NimmFeld(sRest));
            const CXString sFeld3 = Getrimmt(NimmFeld(sRest));
            const CXString sSchluessel = MitNummer(q, n);
            // The name's own variable is cleared on every FRAGE or LERNEN line.
            Setze(q, CXString());
            if (bFrage)
            {
                Setze(q + CXString("@LNG"), sLaenge);
                CXString sVorgabe = sFeld3;
                CXString sWert;
                // A default that does not start with "'" and names a variable with a non-empty
                // value is replaced by that value; any other default is kept as written.
                if (!BeginntMit(sFeld3, "'") && pVariablen->Lookup(sFeld3, sWert) && !sWert.IsEmpty())
                    sVorgabe = sWert;
                Setze(q + CXString("@DEFAULT"), sVorgabe);
                Setze(sSchluessel, sFeld2);
                FuegeEintragHinzu(Eintrag("FRAGE", sSchluessel));
            }
            else
            {
                CXString sLimit = Getrimmt(NimmFeld(sRest));
                // Only a limit ending in "s" is turned into frames; any other limit is stored as
                // written.
                if (sLimit.GetLength() > 0 && sLimit[sLimit.GetLength() - 1] == 's')
                    sLimit.Format("%d", Frames(sLimit));
                Setze(sSchluessel + CXString("@Frage"), sFeld2);
                Setze(sSchluessel + CXString("@Antwort"), sFeld3);
                Setze(sSchluessel + CXString("@Limit"), sLimit);
                Setze(sSchluessel + CXString("@LNG"), sLaenge);
                FuegeEintragHinzu(Eintrag("LERNEN", sSchluessel));
            }
        }
    }
}

void CXLevelDialog::Schreibe(CXBinOStream& ar)
{
    sName.Schreibe(ar);
    ar.PutInt(lZustand);
    ar.PutInt(lZusatz);
    // A missing list is written as count 0, which Lies reads back as no entries.
    if (!pEintraege)
        ar.PutInt(0);
    else
        SchreibeObjektListe(ar, *pEintraege);
    SchreibeObjekt(ar, pVariablen);
    SchreibeObjekt(ar, pVerw);
}

void CXLevelDialog::Lies(CXBinOStream& ar)
{
    sName.Lies(ar);
    ar.GetInt(lZustand);
    ar.GetInt(lZusatz);
    // Old entries are freed first. The list is made only when an entry arrives, so a count of 0
    // leaves pEintraege null.
    LoescheEintraege();
    std::int32_t lAnzahl = 0;
    ar.GetInt(lAnzahl);
    LiesObjektEintraege<CXString>(ar, lAnzahl,
                                  [this](CXString* p)
                                  {
                                      if (!pEintraege)
                                          pEintraege = new std::list<CXString*>;
                                      pEintraege->push_back(p);
                                  });
    // On a failed read the remaining slots are left as they were.
    if (ar.Failed())
        return;
    LiesSlot(ar, pVariablen);
    if (ar.Failed())
        return;
    LiesSlot(ar, pVerw);
}
