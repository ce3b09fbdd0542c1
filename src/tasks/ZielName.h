#pragma once
// The target naming of the attack and fly-to tasks: a name that is not empty
// is resolved once; "0" stands for the enemy the wait for an enemy found
// (its signal value), any other name is looked up in the owner's store. The
// found id goes to lZielId (unchanged when nothing has the name) and the name
// is emptied.

#include "foundation/CXString.h"

#include <cstdint>

class CXMobile;

void LoeseZielNameAuf(CXMobile* pBesitzer, CXString& sZielName, std::int32_t& lZielId);
