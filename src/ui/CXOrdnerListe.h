#pragma once
// A list of folders: the base fields, two lists of owned entries and one
// integer.

#include "ui/CXOrdnerOptionen.h"

#include <list>

class CXOrdnerListe : public CXOrdnerOptionen
{
public:
    CXOrdnerListe() { sKlassenName = "CXOrdnerListe"; }
    ~CXOrdnerListe() override;
    CXOrdnerListe(const CXOrdnerListe&) = delete;
    CXOrdnerListe& operator=(const CXOrdnerListe&) = delete;

    void Schreibe(CXBinOStream& ar) override;
    // Entries that give no object are dropped.
    void Lies(CXBinOStream& ar) override;

    std::list<CXObjekt*> lstEintraege1;
    std::list<CXObjekt*> lstEintraege2;
    std::int32_t lListe = 0;
};
