#pragma once
// A list of records: the base fields and one list of owned entries that
// keeps its empty entries in place across writing and reading.

#include "ui/CXOrdnerOptionen.h"

#include <list>

class CXSatzListe : public CXOrdnerOptionen
{
public:
    CXSatzListe() { sKlassenName = "CXSatzListe"; }
    ~CXSatzListe() override;
    CXSatzListe(const CXSatzListe&) = delete;
    CXSatzListe& operator=(const CXSatzListe&) = delete;

    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    std::list<CXObjekt*> lstEintraege;
};
