#pragma once
// Language text table: five-digit key to German text, read from the language
// file ./Txt/TextDaten.<language> or, without one, taken from the built-in
// texts.

#include "foundation/CXTxtLeser.h"

class CXSprache : public CXTxtLeser
{
public:
    CXSprache() = default;
    ~CXSprache() override = default;

    // Empties the table and loads it from the language file or the built-in
    // texts. Afterwards the definitions map exists.
    void Lade();

    // The text of a key as the world hands it out: the stored text; an empty
    // text for a key the loaded table lacks; the default when the table holds
    // no text at all or the stored text is the key itself.
    CXString Text(const CXString& sSchluessel, const CXString& sVorgabe) const;

    // The built-in text of a key; false when the key has none.
    static bool EingebauterText(const CXString& sSchluessel, CXString& sText);
    // Number of built-in texts.
    static int AnzahlEingebauteTexte();
    // True for the keys whose texts the program uses as printf formats; a
    // language file's text for such a key must take the built-in arguments.
    static bool IstFormatText(const CXString& sSchluessel);
    // True when both texts take the same printf arguments ("%%" is no
    // conversion; an unfinished or unknown conversion never matches).
    static bool GleicheUmwandlungen(const CXString& sA, const CXString& sB);

    CXString sSprachDatei;
};
