#pragma once
// Input-form record of the gravity-field form: a point, two values and a
// flag.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"

#include <cstdint>

class CXYphorinArea;

class CXEgbGravFeld : public CXObjekt
{
public:
    CXEgbGravFeld();
    ~CXEgbGravFeld() override;

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXYphorinArea* pArea = nullptr;
    CXPunkt pk;
    double dWert1 = 0.0;
    double dWert2 = 0.0;
    std::uint8_t bFlag = 0;
};
