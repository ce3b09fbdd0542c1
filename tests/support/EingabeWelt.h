#pragma once
// A world for input and statistics tests: the window-less stand-in of the
// main window, a display list on it and one play area as the active field,
// with the player command table and the statistics built on it. The world
// keeps owning what it owns; the table and the statistics are the test's.

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnObjekt.h"
#include "world/field/CXYphorinArea.h"
#include "world/input/CXBefehle.h"
#include "world/input/CXMausImSpiel.h"
#include "world/input/CXTastaturImSpiel.h"
#include "world/input/CXYphorinStatistik.h"
#include "world/main/CXYphorinWelt.h"

#include <list>
#include <memory>
#include <string>
#include <vector>

struct EingabeWelt
{
    static constexpr int kBreite = 1600;
    static constexpr int kHoehe = 1200;

    CXYphorinWelt welt{nullptr};
    CXYphorinArea* area = nullptr;
    std::unique_ptr<CXBefehle> befehle;
    std::unique_ptr<CXYphorinStatistik> statistik;

    EingabeWelt()
    {
        welt.pFenster = new CXSfmlWindow(kBreite, kHoehe);
        welt.pFenster->sModus = "Pix";
        welt.pZeichnen = new CXZeichnen(welt.pFenster, false);
        welt.pFelder = new std::list<CXYphorinSpielFeld*>();
        const CXPunkt null(0.0, 0.0), groesse(kBreite, kHoehe);
        area = new CXYphorinArea(&welt, 0, 1, 1, 1.0, null, groesse, null, groesse, CXString(), 0, 0, 0, 0.0);
        welt.FuegeFeldHinzu(area);
        befehle = std::make_unique<CXBefehle>(&welt);
        welt.pBefehle = befehle.get();
        statistik = std::make_unique<CXYphorinStatistik>(&welt);
        welt.pStatistik = statistik.get();
    }
    ~EingabeWelt()
    {
        // The table and the statistics are deleted here, not by the world.
        welt.pBefehle = nullptr;
        welt.pStatistik = nullptr;
    }

    struct Text
    {
        std::string sText;
        double dX, dY;
        int lFarbe;
    };
    // The texts of a sub-layer of level 20 in the order they were added.
    std::vector<Text> Texte(int layer) const
    {
        std::vector<Text> v;
        CXZnLayer* l = welt.pZeichnen->FindeEbene(20, false)->FindeLayer(layer, false);
        for (CXZnObjekt* o : l->Objekte)
            if (o->pText)
                v.push_back({o->pText->Std(), o->pPunkt1->dX, o->pPunkt1->dY, o->ucFarbe1});
        return v;
    }
};
