#pragma once
// Polygon batch: the regular polygon shapes of the textured path.

#include "graphics/CXDrawSfmlFormen.h"

class CXDrawSfmlPolygon : public CXDrawSfmlFormen
{
};
