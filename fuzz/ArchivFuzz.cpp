// Archive reader: the input is an owned-object record (flag, class-name tag,
// fields) as a save game holds it, read through the bounds-checked memory
// reader with every class the program knows. An object that reads must
// write a record that reads back to the same bytes.

#include "FuzzOrdner.h"

#include "foundation/CXBinOStream.h"
#include "foundation/CXObjekt.h"
#include "support/KlassenNamen.h"
#include "world/main/AlleKlassen.h"

#include <memory>

// Seeds the corpus folder (the first folder on the command line) with the
// record of a default object of every class of the factory that has none
// there yet, beside the seeds and findings of fuzz/korpus/Archiv.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    RegistriereAlleKlassen();
    for (int i = 1; i < *argc; ++i)
    {
        const std::filesystem::path ordner((*argv)[i]);
        if ((*argv)[i][0] == '-' || !std::filesystem::is_directory(ordner))
            continue;
        for (const char* sName : kKlassenNamen)
        {
            if (std::filesystem::exists(ordner / sName))
                continue;
            std::unique_ptr<CXObjekt> obj(CXObjekt::CreateByName(sName));
            if (!obj)
                continue;
            CXMemoryS ms;
            SchreibeObjekt(ms, obj.get());
            SchreibeFuzzDatei((ordner / sName).string(), ms.Bytes());
        }
        break;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    BetreteFuzzOrdner();

    CXMemoryL ml(std::string(reinterpret_cast<const char*>(daten), n));
    CXObjekt* pGelesen = nullptr;
    LiesObjekt(ml, pGelesen);
    std::unique_ptr<CXObjekt> gelesen(pGelesen);
    if (!gelesen || ml.Failed())
        return 0;

    CXMemoryS erst;
    SchreibeObjekt(erst, gelesen.get());
    CXMemoryL zurueck(erst.Bytes());
    CXObjekt* pZweit = nullptr;
    LiesObjekt(zurueck, pZweit);
    std::unique_ptr<CXObjekt> zweit(pZweit);
    Verlange(zweit != nullptr && !zurueck.Failed() && zurueck.BytesLeft() == 0,
             "an object's own record reads back whole");
    Verlange(zweit->sKlassenName == gelesen->sKlassenName, "an object read back keeps its class");
    CXMemoryS nochmal;
    SchreibeObjekt(nochmal, zweit.get());
    Verlange(nochmal.Bytes() == erst.Bytes(), "an object read back writes the same bytes");
    return 0;
}
