#pragma once
// Part values of the long-range sensor turrets (types 1025 to 1027): a hull
// with compartments and one sensor part, drawn from sensor picture 1, 2 or 3.

#include "definitions/CXDefAreaMbl.h"

class CXDefAreaMblFernOrtung : public CXDefAreaMbl
{
public:
    // Writes into ziel; a null ziel gets nothing.
    explicit CXDefAreaMblFernOrtung(CXDefAreaMbl* ziel);
    ~CXDefAreaMblFernOrtung() override;
};
