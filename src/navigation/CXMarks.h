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

private:
    // The markings a body carries, or null.
    static CXMark* MarkVon(CXMobGeo* pZiel);
};
