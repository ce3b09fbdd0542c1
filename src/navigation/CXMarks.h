#pragma once
// The default markings of a play area's object registry: new bodies copy
// them, the player's display commands change them first and then hand the
// change on, and some switches are read from them alone.

#include "navigation/CXMark.h"

class CXMobGeo;
class CXYphorinAreaObj;

class CXMarks : public CXMark
{
public:
    // Tag "CXMarks", no registry; the registry sets itself.
    CXMarks();
    ~CXMarks() override;

    // Hands the defaults to the body, or to every body and ship for null,
    // and switches the field's markings on when a body needs them.
    void UebertrageAufKoerper(CXMobGeo* pZiel);

    // The registry that owns the defaults; not owned, not archived.
    CXYphorinAreaObj* pRegister = nullptr;
    // The two buoy markings: while either is set, a radar alarm also places
    // a buoy at the object and posts its ticker line. Not archived.
    std::uint8_t bBojenMarke1 = 0;
    std::uint8_t bBojenMarke2 = 0;

private:
    // The markings a body carries, or null.
    static CXMark* MarkVon(CXMobGeo* pZiel);
};
