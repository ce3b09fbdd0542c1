#pragma once
// Restart: the interpreter re-arms every task of the program, this one
// included, whose own re-arm does nothing, so it stays armed and a program
// ending in it loops for ever. It never ends by itself.

#include "tasks/CXAfgb.h"

class CXAfgb_VonVorne : public CXAfgb
{
public:
    static constexpr int klTyp = 1;

    CXAfgb_VonVorne();

    void Erledige() override {}
    void Aktiviere() override {}
};
