#pragma once
// Area command base.

#include "world/commands/CXKmmnd.h"

// Base of every area command. Subclasses override FuehreAusArea; their
// Init(due tick) sets the tag to the class name, the kind code, the due tick
// and the class's default data.
class CXaKmmnd : public CXKmmnd
{
public:
    CXaKmmnd();
    ~CXaKmmnd() override;
};
