#pragma once
// Ellipse batch: the ellipse shapes (scaled circles) of the textured path.

#include "graphics/CXDrawSfmlFormen.h"

class CXDrawSfmlEllipse : public CXDrawSfmlFormen
{
};
