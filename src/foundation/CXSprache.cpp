/*
 * Maps five-digit keys to display texts for one language. Lade reads lines of the form key "text"
 * from the language file, tries the German file when that yields no lines, and uses the built-in
 * table kTexte when neither does. Each pair goes to Definiere, and Text later looks keys up in
 * pDefinitionen. For keys listed in kFormatTexte, a file's text is kept only when its printf
 * conversions, as parsed by Umwandlungen, match those of the built-in text. Otherwise the built-in
 * text takes its place. Until Lade has run, Text returns only the caller's default.
 */
#include "foundation/CXSprache.h"

#include "foundation/Konstanten.h"
#include "foundation/CXMapStringToString.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace
{
// Address of the on-line high-score service named in two texts.
#define YP_HIGHSCORE_ADRESSE "http://highscore.yphorin.example"

struct EingebauterText
{
    const char* szSchluessel;
    const char* szText;
};

// Texts are CP1252 bytes (the compiler turns the UTF-8 source into them).
const EingebauterText kTexte[] = {
    {"00001", " S T A R T M E N Ü "},
    {"00002", " Neues Spiel "},
    {"00003", " Weiter spielen "},
    {"00004", " Zum Hauptmenü >> "},
    {"00005", "Sie"},
    {"00006", "DerNeue"},
    {"00007", "Du"},
    {"00008", "BildschirmSchoner"},
    {"00011", "KW"},
    {"00012", "Meldung von Brücke: "},
    {"00013", "Meldung von Brücke: Akkus in Bereitschaft."},
    {"00014", "Meldung von Brücke: KraftWerkTank ist leer."},
    {"00015", "Meldung von Brücke: KraftWerkTank mit TreibWerkTank verbunden."},
    {"00016", "Meldung von Brücke: Kühlung nicht ausreichend .."},
    {"00017", "Meldung von Brücke: Kühlung >> OK <<"},
    {"00018", "Meldung von Brücke: Grund-Energie-Versorgung nicht gewährleistet .."},
    {"00019", "Meldung von Brücke: Grund-Energie-Versorgung >> OK <<"},
    {"00020", "Meldung von Brücke: Tank ist leer .. das wars' dann wohl!"},
    {"00021", "Meldung von Brücke: Vibrationen im Kraftwerk .."},
    {"00022", "Meldung von Brücke: Vibrationen im Kraftwerk >> OK <<"},
    {"00023", "Meldung von Brücke: Warnung, wird stehen vor einer Katastrophe .. Kraftwerktank wird leer!"},
    {"00024", "Meldung von Brücke: Warnung, Katastrophe .. KRAFTWERKTANK IST LEER!"},
    {"00045", "Danke, dass IHR Yphorin gespielt habt."},
    {"00046", "Danke, dass du Yphorin gespielt hast."},
    {"00047", "Neuer Level .. neues Glück."},
    {"00048", "Gleicher Level .. neues Glück."},
    {"00049", "       J  M  T  S  m  s  "},
    {"00050", "Hü"},
    {"00051", "Punkte-System:"},
    {"00052", "BasisPunkte "},
    {"00053", "ZeitPunkte  "},
    {"00054", "WegePunkte  "},
    {"00055", "TankPunkte  "},
    {"00056", "PunktSumme  "},
    {"00057", "Bonus       "},
    {"00058", "Malus       "},
    {"00059", "Du bist auf Platz"},
    {"00060", "der Yphorin-Besten-Liste"},
    {"00061", "IHR seit auf Platz"},
    {"00062", "der 'Besten Yphorin'"},
    {"00063", "Kein Eintrag in die Bestenliste!"},
    {"00064", "Gesamt-Punkte-Stand"},
    {"00065", "Leider hast du den Level nicht geschafft .."},
    {"00066", "Leider habt IHR das Level nicht geschaffet .."},
    {"00067", "Geschwindigkeitsgrenze erreicht!"},
    {"00068", "HighScore:"},
    {"00069", "Hinweis: Kein Eintrag in die BestenListe."},
    {"00070", "(siehe '" YP_HIGHSCORE_ADRESSE "')"},
    {"00071", "Hinweis: Kein Internet >> kein Eintrag in die BestenListe."},
    {"00072", " * Gute Reise (von vorne) *"},
    {"00073", " * Feuer frei (von vorne) *"},
    {"00074", "Neues Spiel"},
    {"00075", "Gute Reise"},
    {"00076", "Feuer frei"},
    {"00077", "Hinweis: Kein Internet!"},
    {"00078", "SpielerDaten mit <" YP_HIGHSCORE_ADRESSE "> synchronisiert!"},
    {"00079", "YPHORIN-WETTBEWERB       J  M  T  S  m  s  "},
    {"00080", "YPHORIN-DEMO           J  M  T  S  m  s  "},
    {"00081", "YPHORIN-TEST           J  M  T  S  m  s  "},
    {"00082", " * Systemarbeit "},
    {"00083", "Systemarbeit"},
    {"00084", "Keine Verbesserung der Punktzahl erreicht ..\n.. aktuelle Punkte werden ignoriert!"},
    {"00085", ":Nicht geschafft: Zeit ist abgelaufen!"},
    {"00086", ":Nicht geschafft: Punktzahl = 0!"},
    {"00087", "Achtung:"},
    {"00088", ".. noch %d Sekunden!"},
    {"00089", " * (ein)KinderSpiel (von vorne) *"},
    {"00090", " (ein)KinderSpiel "},
    {"00091", " KinderSpiel (Neu) "},
    {"00092", " Neu-Start "},
    {"00093", " SchlepperDienst "},
    {"00094", " * SchlepperDienst (von vorne) *"},
    {"00100", "TW"},
    {"00101", "Meldung von Brücke: "},
    {"00102", "Meldung von Brücke: TreibWerk wird gestoppt .."},
    {"00103", "Meldung von Brücke: Vibrationen im Treibwerk .."},
    {"00104", "Meldung von Brücke: Vibrationen im Treibwerk >> OK <<"},
    {"00105", "Meldung von Brücke: TreibWerk .. läuft!"},
    {"00106", "Meldung von Brücke: ohne 'Saft' keine Kraft!"},
    {"00107", "Meldung von Brücke: TreibWerk .. stopp!"},
    {"00108", "Meldung von Brücke: NOTABSCHALTUNG(ÜberHitzung)"},
    {"00109", "Meldung von Brücke: Stopp(Auto): Keine weitere Beschleunigung mehr erreichbar!"},
    {"00110", "Meldung von Brücke: Stopp(Auto): Keine Energie!"},
    {"00111", "Meldung von Brücke: Stopp(Auto): Vibrationen zu stark."},
    {"00112", "Meldung von Brücke: Stopp(Auto): Tank leer?"},
    {"00113", "Meldung von Brücke: Alle Kraft voraus"},
    {"00114", "Meldung von Brücke: Volle Kraft voraus"},
    {"00115", "Meldung von Brücke: Lange Kraft voraus"},
    {"00116", "Meldung von Brücke: Halbe Kraft voraus"},
    {"00117", "Meldung von Brücke: Kleine Kraft voraus"},
    {"00118", "Meldung von Brücke: Hauptsach' voraus"},
    {"00120", "Meldung von Brücke: Stopp"},
    {"00200", "WN"},
    {"00201", "Meldung von Brücke(WAFFEN): "},
    {"01001", "vom"},
};

// Keys of the texts that the program hands to Format as the format (the
// seconds left before the level ends).
const char* const kFormatTexte[] = {"00088"};

// The arguments a printf format takes: per conversion its length modifier
// and conversion letter, "*" for a star width or precision. No value for an
// unfinished or unknown conversion.
std::optional<std::vector<std::string>> Umwandlungen(const std::string& s)
{
    std::vector<std::string> v;
    std::size_t i = 0;
    while (i < s.size())
    {
        if (s[i] != '%')
        {
            ++i;
            continue;
        }
        ++i;
        // A doubled percent sign prints a literal percent and takes no argument, so it adds
        // nothing to the list.
        if (i < s.size() && s[i] == '%')
        {
            ++i;
            continue;
        }
        // Flags take no argument. The zero-byte test is needed because strchr also finds the
        // terminating zero of its set, which would otherwise count as a flag.
        while (i < s.size() && std::strchr("-+ #0", s[i]) && s[i] != '\0')
            ++i;
        // A star width reads an int argument before the converted value, so it gets its own place
        // in the list.
        if (i < s.size() && s[i] == '*')
        {
            v.push_back("*");
            ++i;
        }
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        // After the point, a star precision likewise adds an int argument of its own.
        if (i < s.size() && s[i] == '.')
        {
            ++i;
            if (i < s.size() && s[i] == '*')
            {
                v.push_back("*");
                ++i;
            }
            while (i < s.size() && s[i] >= '0' && s[i] <= '9')
                ++i;
        }
        std::string sLaenge;
        // Length modifiers stay attached to the conversion letter, so "%ld" and "%d" count as
        // different arguments.
        while (i < s.size() && s[i] != '\0' && std::strchr("hlLqjzt", s[i]))
            sLaenge += s[i++];
        // A percent sign at the end of the text, or one followed by a letter outside the set,
        // makes the whole format unusable, and no list is returned.
        if (i >= s.size() || s[i] == '\0' || !std::strchr("diouxXeEfFgGaAcspn", s[i]))
            return std::nullopt;
        // Example: "%5.*ld" yields {"*", "ld"}, while a text holding only "%%" yields an empty
        // list.
        v.push_back(sLaenge + s[i]);
        ++i;
    }
    return v;
}
}

bool CXSprache::GleicheUmwandlungen(const CXString& sA, const CXString& sB)
{
    // Each text is parsed on its own. A parse failure on either side gives false, even when both
    // sides fail, so an unparsable text never counts as matching.
    const auto vA = Umwandlungen(sA.Std());
    const auto vB = Umwandlungen(sB.Std());
    return vA && vB && *vA == *vB;
}

bool CXSprache::EingebauterText(const CXString& sSchluessel, CXString& sText)
{
    // Linear search in table order. The first entry with the key wins, and keys are compared byte
    // by byte.
    for (const auto& e : kTexte)
    {
        if (sSchluessel == e.szSchluessel)
        {
            sText = e.szText;
            return true;
        }
    }
    return false;
}

// The count comes from the array size at compile time, so it follows any entry added to kTexte.
int CXSprache::AnzahlEingebauteTexte() { return static_cast<int>(sizeof(kTexte) / sizeof(kTexte[0])); }

void CXSprache::Lade()
{
    // Lines and the file name from an earlier call are dropped, so a repeated Lade starts empty.
    Leere();
    sSprachDatei.Empty();

    // The name joins the text folder, "/TextDaten." and the language code; for example, "de" gives
    // TextDaten.de in that folder.
    sSprachDatei = gsOrdnerTxt + "/TextDaten." + gsSprache;
    LiesDatei(sSprachDatei);
    // The German file is tried only when the chosen file gave no lines. For German itself that
    // would reread the same file, so it is skipped. Leere runs again before the second read.
    if (lstSaetze.empty() && gsSprache != "de")
    {
        Leere();
        sSprachDatei = gsOrdnerTxt + "/TextDaten.de";
        LiesDatei(sSprachDatei);
    }

    // Definitions of the language file's own section are not texts.
    delete pDefinitionen;
    // A new, empty map replaces the old one, so no text from an earlier Lade survives. On the
    // first call the pointer is null, and deleting it does nothing.
    pDefinitionen = new CXMapStringToString;

    // When neither file gave any line, every built-in text is defined unchanged and no parsing
    // happens.
    if (lstSaetze.empty())
    {
        for (const auto& e : kTexte)
            Definiere(CXString(e.szSchluessel), CXString(e.szText));
        return;
    }

    for (const CXString* pSatz : lstSaetze)
    {
        if (!pSatz)
            continue;
        // 'key "text"': the key up to the first blank, the text between the
        // first and last character of the rest.
        const CXString sSchluessel = pSatz->LeftOf(CXString(" "));
        // LeftOf returns the whole line when it holds no blank, and a line starting with a blank
        // gives an empty key. Both kinds of line are skipped.
        if (sSchluessel.IsEmpty() || sSchluessel.GetLength() == pSatz->GetLength())
            continue;
        // This takes the rest after the single blank; further leading blanks are trimmed, so the
        // rest should begin with the opening quote.
        CXString sTeil = pSatz->Mid(sSchluessel.GetLength() + 1);
        sTeil.TrimLeft();
        // The first and last characters are cut whatever they are. A rest shorter than two
        // characters, or just two quotes, gives an empty text. The line is then skipped and the
        // key stays undefined.
        const CXString sText = sTeil.GetLength() >= 2 ? sTeil.Mid(1, sTeil.GetLength() - 2) : CXString();
        if (sText.IsEmpty())
            continue;
        // A text that the program uses as a format gets only the arguments
        // of its built-in text, so its conversions must be the same; every
        // other text is shown as written, "%" and all.
        CXString sEingebaut;
        // For a format key, a file text whose conversions differ from its built-in text (say "%s"
        // where the built-in has "%d") is replaced by the built-in text. No check is made for any
        // other key.
        if (IstFormatText(sSchluessel) && EingebauterText(sSchluessel, sEingebaut) &&
            !GleicheUmwandlungen(sText, sEingebaut))
            Definiere(sSchluessel, sEingebaut);
        else
            Definiere(sSchluessel, sText);
    }
}

bool CXSprache::IstFormatText(const CXString& sSchluessel)
{
    // A linear scan of the short kFormatTexte list, compared byte by byte.
    for (const char* sz : kFormatTexte)
        if (sSchluessel == sz)
            return true;
    return false;
}

CXString CXSprache::Text(const CXString& sSchluessel, const CXString& sVorgabe) const
{
    // A table without any text (nothing loaded, or a language file without
    // a valid text line) leaves every caller its default.
    CXString sErgebnis = sSchluessel;
    // The result starts as the key itself. With no map, or an empty one, it stays the key, and the
    // next test then picks the default. With a filled map, a missing key makes the result empty.
    if (pDefinitionen && pDefinitionen->GetCount() > 0 && !pDefinitionen->Lookup(sSchluessel, sErgebnis))
        sErgebnis.Empty();
    // A stored text equal to the key, ignoring ASCII case, counts as untranslated. The same holds
    // for an empty key whose result is empty.
    if (sErgebnis.EqualsNoCase(sSchluessel))
        sErgebnis = sVorgabe;
    return sErgebnis;
}
