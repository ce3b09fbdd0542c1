#pragma once
// A record of the folder tree: the base fields only.

#include "ui/CXOrdnerOptionen.h"

class CXSatz : public CXOrdnerOptionen
{
public:
    CXSatz() { sKlassenName = "CXSatz"; }
    ~CXSatz() override = default;
};
