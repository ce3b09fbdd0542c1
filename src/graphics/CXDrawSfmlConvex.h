#pragma once
// Convex batch: the convex polygon shapes of the textured path.

#include "graphics/CXDrawSfmlFormen.h"

class CXDrawSfmlConvex : public CXDrawSfmlFormen
{
};
