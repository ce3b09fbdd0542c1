#pragma once
// Power plant of a ship. For now only its presence matters (the radar needs
// a power plant); the energy model grows on top of it.

#include "foundation/CXObjekt.h"

class CXAreaMblKraftWerk : public CXObjekt
{
public:
    CXAreaMblKraftWerk() { sKlassenName = "CXAreaMblKraftWerk"; }
};
