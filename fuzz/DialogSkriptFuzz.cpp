// Dialog scripts of a level file: the input is the script of one dialog
// block (the text reader parses and translates it); the dialogs read must
// write into an archive and read back to the same bytes.

#include "FuzzOrdner.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXInfo.h"
#include "foundation/CXTxtLeser.h"
#include "ui/CXLevelDialogs.h"
#include "world/main/AlleKlassen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    BetreteFuzzOrdner();
    static const bool bKlassen = (RegistriereAlleKlassen(), true);
    (void)bKlassen;
    // The first line is the dialog's head ("DIALOG(" is put in front), the
    // rest its script.
    std::string text = "DIALOG(";
    text.append(reinterpret_cast<const char*>(daten), n);
    text.append("\nDIALOG()\n");
    SchreibeFuzzDatei("Lvl/Dialog.lvl", text);

    CXInfo meldungen;
    CXTxtLeser leser;
    leser.SetzeInfo(&meldungen);
    leser.LiesDatei(CXString("Lvl/Dialog.lvl"));
    if (leser.pDialoge == nullptr)
        return 0;
    CXMemoryS erst;
    leser.pDialoge->Schreibe(erst);
    CXLevelDialogs zurueck;
    CXMemoryL ml(erst.Bytes());
    zurueck.Lies(ml);
    Verlange(!ml.Failed() && ml.BytesLeft() == 0, "dialogs read back their own record whole");
    CXMemoryS zweit;
    zurueck.Schreibe(zweit);
    Verlange(zweit.Bytes() == erst.Bytes(), "dialogs read back write the same bytes");
    return 0;
}
