#pragma once
// Text data reader with an extra list.

#include "foundation/CXTxtLeser.h"

#include <list>

class CXObjekt;

// A reader with one extra list (nothing fills it).
class CXVrsLeser : public CXTxtLeser
{
public:
    CXVrsLeser() = default;
    ~CXVrsLeser() override;

    void LeereZusatz();

    std::list<CXObjekt*> lstZusatz;
};
