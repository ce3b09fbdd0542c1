#pragma once
// A world for the menus: the input test world (1600 × 1200, one play area,
// the command table) with the three menu objects and a world command list,
// and a pointer the test places and clicks with.

#include "foundation/CXInfo.h"
#include "support/EingabeWelt.h"
#include "ui/CXHauptMenue.h"
#include "ui/CXOptionenMenue.h"
#include "ui/CXStartMenue.h"
#include "world/commands/CXwKmmnds.h"

struct MenueWelt : EingabeWelt
{
    MenueWelt()
    {
        welt.pStartMenue = new CXStartMenue(&welt);
        welt.pHauptMenue = new CXHauptMenue(&welt);
        welt.pOptionenMenue = new CXOptionenMenue(&welt);
        welt.pKommandos = new CXwKmmnds(&welt);
        welt.pInfo = new CXInfo(&welt);
        welt.bPause = 0;
    }

    // The pointer at (x, y) with this frame's mouse action (8 is a click of
    // the first button, 0 none).
    void Zeiger(double x, double y, int aktion = 0)
    {
        befehle->GibMaus()->pkBild.SetzeXY(x, y);
        befehle->GibMaus()->lLetzteAktion = aktion;
        if (aktion == 8)
            befehle->SetzeZustand(8, 1);
    }
};
