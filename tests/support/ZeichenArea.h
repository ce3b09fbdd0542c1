#pragma once
// A play area whose services carry a real display list on an 800 x 600
// window (needs the test display), settable still-frame and game states,
// and read access to the primitives recorded on a level and sub-layer.

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "support/KoerperArea.h"

#include <SFML/Window/Context.hpp>

#include <memory>
#include <vector>

class ZeichenDienste : public KoerperDienste
{
public:
    CXZeichnen* GibZeichnen() const override { return pZeichnen.get(); }
    bool IstPausiert() const override { return bStandBild; }
    bool IstLevelSpiel() const override { return bSpiel; }
    CXBedienung* GibBefehlsTafel() const override { return pBefehle; }

    std::unique_ptr<CXSfmlWindow> pFenster;
    std::unique_ptr<CXZeichnen> pZeichnen;
    bool bStandBild = false;
    bool bSpiel = false;
    CXBedienung* pBefehle = nullptr;
};

class ZeichenArea
{
public:
    ZeichenArea()
    {
        dienste.pFenster = std::make_unique<CXSfmlWindow>(800, 600);
        dienste.pZeichnen = std::make_unique<CXZeichnen>(dienste.pFenster.get(), false);
        a.area.pDienste = &dienste;
    }

    // The primitives on the level and sub-layer, in the order added.
    std::vector<const CXZnObjekt*> Objekte(int ebene, int layer) const
    {
        std::vector<const CXZnObjekt*> v;
        const CXZnEbene* e = dienste.pZeichnen->FindeEbene(ebene, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(layer, false) : nullptr;
        if (l != nullptr)
            for (const CXZnObjekt* o : l->Objekte)
                v.push_back(o);
        return v;
    }

    // Only those of one type (1 pixel, 2 circle, 4 line, 7 text).
    std::vector<const CXZnObjekt*> Objekte(int ebene, int layer, int typ) const
    {
        std::vector<const CXZnObjekt*> v;
        for (const CXZnObjekt* o : Objekte(ebene, layer))
            if (o->lTyp == typ)
                v.push_back(o);
        return v;
    }

    void Leere() { dienste.pZeichnen->LoescheAlleObjekte(); }

    sf::Context kontext;
    ZeichenDienste dienste;
    KoerperArea a;
};
