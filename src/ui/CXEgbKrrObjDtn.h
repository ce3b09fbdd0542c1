/*
 * Declares a record that CXEingaben can hold in a slot and point at an area through its SetzeArea.
 * The record never deletes pArea.
 */
#pragma once
// Input-form record: two points, seven texts, two values, three numbers
// and two flags.

#include "foundation/CXObjekt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXYphorinArea;

class CXEgbKrrObjDtn : public CXObjekt
{
public:
    CXEgbKrrObjDtn();
    ~CXEgbKrrObjDtn() override;

    void SetzeVorgaben();
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    CXYphorinArea* pArea = nullptr;
    CXPunkt pk1;
    CXPunkt pk2;
    CXString sText[7];
    double dWert1 = 0.0;
    double dWert2 = 0.0;
    std::int32_t lZahl1 = 0;
    // SetzeVorgaben restores this -1 start as well.
    std::int32_t lZahl2 = -1;
    std::int32_t lZahl3 = 1;
    std::uint8_t bFlag1 = 0;
    std::uint8_t bFlag2 = 0;
};
