#pragma once
// Input-form record: two points, five texts and two values, and a working
// text that stays out of the archive.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

class CXYphorinArea;

class CXEgbEstObjDtn : public CXObjekt
{
public:
    CXEgbEstObjDtn();
    ~CXEgbEstObjDtn() override;

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXYphorinArea* pArea = nullptr;
    CXPunkt pk1;
    CXPunkt pk2;
    CXString sArbeit;
    CXString sText[5];
    double dWert1 = 0.0;
    double dWert2 = 0.0;
};
