// Handler sets of the command table, one per world mode that has one. Each
// set tests the states of the commands it knows in a fixed order, acts and
// clears them; entries it leaves fall back to 0 by the next ageing.
//
// The game commands are not built yet: every set is an empty hook, so a
// dispatched command is only aged away.

#include "world/input/CXBefehle.h"

// World mode 1: the game.
void CXBefehle::SpielBefehle() {}

// World mode 8: choosing the target of a bearing.
void CXBefehle::PeilMessungBefehle() {}

// World mode 9: choosing the target of a flight path.
void CXBefehle::FlugBahnBefehle() {}

// World mode 10: choosing the target of a jump.
void CXBefehle::SprungZielBefehle() {}
