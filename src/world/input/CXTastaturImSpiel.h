#pragma once
// In-game keyboard: the plain keyboard poll bound to the world; the command
// table reads its Ctrl and Alt flags to choose among the field commands.

#include "foundation/CXTastatur.h"

class CXYphorinWelt;

class CXTastaturImSpiel : public CXTastatur
{
public:
    CXTastaturImSpiel() = default;
    ~CXTastaturImSpiel() override;

    CXYphorinWelt* pWelt = nullptr;
};
