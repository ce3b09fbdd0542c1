#pragma once
// Reader of the body definition file "./Ini/AreaGrv.dfi": finds the section
// named like a body's definition name and applies its key lines to the
// body, which has its random defaults already. A new reader is made, used
// once and deleted for every such body; nothing is cached.

#include "foundation/CXString.h"
#include "foundation/CXTxtLeser.h"

class CXAreaGrv;

class CXAreaGrvDfiLeser : public CXTxtLeser
{
public:
    // Reads the whole file; a missing file leaves the reader without records.
    CXAreaGrvDfiLeser();
    // Reads another file (tests, other folders).
    explicit CXAreaGrvDfiLeser(const CXString& sPfad);
    ~CXAreaGrvDfiLeser() override = default;

    // Applies the body's section; true when the section was opened (also
    // when it was empty), false without body or section. The section opens
    // only on a record "[" + the exact definition name + "]".
    bool LiesAbschnitt(CXAreaGrv* pKoerper);
    // Adds the outline polygon of a "DefPunkte=" value ("FOLGE" or "FACHER"
    // and x,y pairs); false when nothing was added.
    bool LiesDefPunkte(CXAreaGrv* pKoerper, const CXString& sWert);
};
