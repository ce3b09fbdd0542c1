#pragma once
// A folder: the base fields, two lists of owned entries and four integers.

#include "ui/CXOrdnerOptionen.h"

#include <list>

class CXOrdner : public CXOrdnerOptionen
{
public:
    CXOrdner();
    ~CXOrdner() override;
    CXOrdner(const CXOrdner&) = delete;
    CXOrdner& operator=(const CXOrdner&) = delete;

    void Schreibe(CXBinOStream& ar) override;
    // Entries that give no object are dropped.
    void Lies(CXBinOStream& ar) override;

    std::list<CXObjekt*> lstEintraege1;
    std::list<CXObjekt*> lstEintraege2;
    std::int32_t lOrdner1 = -1;
    std::int32_t lOrdner2 = -1;
    std::int32_t lOrdner3 = -1;
    std::int32_t lOrdner4 = -1;
};
