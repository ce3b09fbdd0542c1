#pragma once
// World command base.

#include "world/commands/CXKmmnd.h"

// Base of every world command. Subclasses override FuehreAusWelt.
class CXwKmmnd : public CXKmmnd
{
public:
    CXwKmmnd();
    ~CXwKmmnd() override;
};
