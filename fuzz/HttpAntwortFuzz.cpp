// Replies of the high-score service: the input is the whole reply as
// received (status line, header block, body). The body is cut into fields
// the way the client reads records and ranking lists; every cut must
// shorten the rest, or the client's reading loops would never end.

#include "FuzzOrdner.h"

#include "platform/HttpAnfrage.h"
#include "profile/HighScoreProtokoll.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    const std::string empfangen(reinterpret_cast<const char*>(daten), n);
    // A small body limit, so that cutting at the limit is reached too.
    const HttpAntwort antwort = ZerlegeHttpAntwort(empfangen, 512);
    Verlange(antwort.sKoerper.size() <= 512, "the body keeps to its limit");
    Verlange(antwort.lStatus == klHttpUngueltigeAntwort || antwort.lStatus == klHttpVerbindungFehlgeschlagen ||
                 (antwort.lStatus >= 0 && antwort.lStatus <= 9999),
             "the status is a number of at most four digits or one of the program's own");
    if (antwort.lStatus < 200 || antwort.lStatus > 299)
        return 0;

    CXString rest(antwort.sKoerper);
    std::size_t lesbar = 0;
    while (rest.GetLength() > 1)
    {
        const int vorher = rest.GetLength();
        const CXString feld = SchneideFeld(rest);
        Verlange(rest.GetLength() < vorher, "a cut shortens the rest");
        lesbar += static_cast<std::size_t>(feld.GetLength());
        (void)feld.ToInt();
    }
    Verlange(lesbar <= antwort.sKoerper.size(), "the fields come from the body");
    return 0;
}
