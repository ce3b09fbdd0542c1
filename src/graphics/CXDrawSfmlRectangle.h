#pragma once
// Rectangle batch: the rectangle shapes of the textured path.

#include "graphics/CXDrawSfmlFormen.h"

class CXDrawSfmlRectangle : public CXDrawSfmlFormen
{
};
