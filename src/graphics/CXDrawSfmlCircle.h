#pragma once
// Circle batch: the circle shapes of the textured path.

#include "graphics/CXDrawSfmlFormen.h"

class CXDrawSfmlCircle : public CXDrawSfmlFormen
{
};
