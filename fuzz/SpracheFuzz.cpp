// Language table: the input is the language file ./Txt/TextDaten.de; every
// key of its records is looked up afterwards, and the format texts that are
// kept must take the arguments of their built-in texts.

#include "FuzzOrdner.h"

#include "foundation/CXMapStringToString.h"
#include "foundation/CXSprache.h"
#include "foundation/Konstanten.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    BetreteFuzzOrdner();
    SchreibeFuzzDatei("Txt/TextDaten.de", std::string_view(reinterpret_cast<const char*>(daten), n));
    SchreibeFuzzDatei("Txt/TextDaten." + gsSprache.Std(), std::string_view(reinterpret_cast<const char*>(daten), n));

    CXSprache sprache;
    sprache.Lade();
    Verlange(sprache.pDefinitionen != nullptr, "the table exists after loading");
    for (const CXString* pSatz : sprache.lstSaetze)
    {
        const CXString sSchluessel = pSatz->LeftOf(CXString(" "));
        (void)sprache.Text(sSchluessel, CXString("Vorgabe"));
        CXString sText, sEingebaut;
        if (CXSprache::IstFormatText(sSchluessel) && CXSprache::EingebauterText(sSchluessel, sEingebaut) &&
            sprache.pDefinitionen->Lookup(sSchluessel, sText))
            Verlange(CXSprache::GleicheUmwandlungen(sText, sEingebaut),
                     "a stored format text takes the built-in arguments");
    }
    return 0;
}
