/*
 * Defines the in-game keyboard's destructor, which only drops the world pointer.
 */
#include "world/input/CXTastaturImSpiel.h"

CXTastaturImSpiel::~CXTastaturImSpiel() { pWelt = nullptr; }
