// Text data reader: comments, "#Lade" includes between four files of the
// level folder, the definitions section with "@_" references and dialog
// blocks. The input is cut at lines "#--" into the main file and three
// files it may include.

#include "FuzzOrdner.h"

#include "foundation/CXInfo.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXTxtLeser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    BetreteFuzzOrdner();
    static const char* const kDateien[] = {"Lvl/Haupt.lvl", "Lvl/A.lvd", "Lvl/B.txt", "Lvl/C.lvx"};
    const std::vector<std::string> teile = TeileEingabe(daten, n, 4);
    for (std::size_t i = 0; i < 4; ++i)
        SchreibeFuzzDatei(kDateien[i], i < teile.size() ? teile[i] : std::string());

    CXInfo meldungen;
    CXTxtLeser leser;
    leser.SetzeInfo(&meldungen);
    leser.LiesDatei(CXString("Lvl/Haupt.lvl"));
    for (const CXString* pSatz : leser.lstSaetze)
    {
        Verlange(pSatz != nullptr, "a record is null");
        (void)leser.Wert(*pSatz);
        (void)SchluesselVon(*pSatz);
    }
    return 0;
}
