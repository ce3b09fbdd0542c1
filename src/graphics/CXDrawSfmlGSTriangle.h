#pragma once
// Triangle batch: the equilateral triangle shapes of the textured path.

#include "graphics/CXDrawSfmlFormen.h"

class CXDrawSfmlGSTriangle : public CXDrawSfmlFormen
{
};
