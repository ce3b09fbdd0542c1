// Definition file readers: the input is cut at a line "#--" into the body
// definition file Ini/AreaGrv.dfi and the ship definition file
// Ini/AreaMbl.dfi. A body and a ship of the type "FUZZ" (which has no
// built-in definition) are then built in a play area, each applying its
// section of the file to itself.

#include "FuzzOrdner.h"

#include "definitions/CXElemente.h"
#include "physics/CXAreaGrv.h"
#include "physics/CXSpielPhysik.h"
#include "ships/CXAreaMbl.h"
#include "support/SchiffArea.h"
#include "world/store/CXYphorinAreaObj.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n)
{
    BetreteFuzzOrdner();
    const std::vector<std::string> teile = TeileEingabe(daten, n, 2);
    SchreibeFuzzDatei("Ini/AreaGrv.dfi", teile[0]);
    SchreibeFuzzDatei("Ini/AreaMbl.dfi", teile.size() > 1 ? teile[1] : std::string());

    // One play area for the whole run; each input's body and ship are built
    // as the scenes build them, through the area's store, and removed again.
    static SchiffArea a;
    a.dienste.zufall.Fuelle();
    CXYphorinAreaObj* pObjekte = a.Objekte();
    CXAreaGrv* pKoerper = pObjekte->ErzeugeGrv(CXString("FUZZ"), CXString("Koerper"), false, CXPunkt(100.0, 100.0), 0.0,
                                               0.0, 2222.2, 0.0, 0.0, 0, 0);
    CXAreaMbl* pSchiff =
        pObjekte->ErzeugeMbl(0, CXString("FUZZ"), CXString("Schiff"), false, CXPunkt(300.0, 300.0), 0.0, 0.0, 0);
    if (pKoerper != nullptr)
        Verlange(pObjekte->EntferneGrv(pKoerper->Id()), "the store holds the body it made");
    if (pSchiff != nullptr)
        Verlange(pObjekte->EntferneMbl(pSchiff->Id()), "the store holds the ship it made");
    return 0;
}
