#pragma once
// A ship play area whose services carry a window-less display list (1600 x
// 1200, pixel mode) and a fake command table, for the ships' gauges and
// device panels: the widget primitives they add are read back in order, the
// world modes they set are recorded.

#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "support/SchiffArea.h"
#include "support/WidgetWelt.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

class TafelDienste : public KoerperDienste
{
public:
    TafelDienste()
        : fenster(std::make_unique<CXSfmlWindow>(WidgetWelt::kBreite, WidgetWelt::kHoehe)),
          zeichnen((fenster->sModus = "Pix", std::make_unique<CXZeichnen>(fenster.get(), false)))
    {
    }
    CXZeichnen* GibZeichnen() const override { return zeichnen.get(); }
    CXBedienung* GibBefehlsTafel() const override
    {
        return mitBefehlen ? const_cast<FakeBedienung*>(&bedienung) : nullptr;
    }
    void SetzeWeltModus(const int& m) override { modi.push_back(m); }

    std::unique_ptr<CXSfmlWindow> fenster;
    std::unique_ptr<CXZeichnen> zeichnen;
    FakeBedienung bedienung;
    bool mitBefehlen = true;
    std::vector<int> modi;
};

class TafelArea : public SchiffArea
{
public:
    TafelArea() { area.pDienste = &tafel; }

    // The primitives on the widgets' level and sub-layer, in order.
    std::vector<CXZnObjekt*> Objekte() const
    {
        const CXZnEbene* e = tafel.zeichnen->FindeEbene(20, false);
        const CXZnLayer* l = e != nullptr ? e->FindeLayer(10001, false) : nullptr;
        return l != nullptr ? l->Objekte : std::vector<CXZnObjekt*>{};
    }
    std::vector<CXZnObjekt*> Objekte(const std::string& typ) const
    {
        std::vector<CXZnObjekt*> v;
        for (CXZnObjekt* o : Objekte())
            if (typ == CXZnObjekt::TypName(o->lTyp))
                v.push_back(o);
        return v;
    }
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> v;
        for (CXZnObjekt* o : Objekte("Text"))
            v.push_back(o->pText->Std());
        return v;
    }
    bool HatText(const std::string& s) const
    {
        const std::vector<std::string> t = Texte();
        return std::find(t.begin(), t.end(), s) != t.end();
    }
    // The value drawn right after a label (the row's next text); with sAb
    // the first such label after the text sAb (a window's title).
    std::string WertNach(const std::string& sName, const std::string& sAb = std::string()) const
    {
        const std::vector<std::string> t = Texte();
        auto ab = sAb.empty() ? t.begin() : std::find(t.begin(), t.end(), sAb);
        auto it = std::find(ab, t.end(), sName);
        return it != t.end() && it + 1 != t.end() ? *(it + 1) : std::string("<fehlt>");
    }
    // The first text object with that text, or null.
    CXZnObjekt* TextObjekt(const std::string& s) const
    {
        for (CXZnObjekt* o : Objekte("Text"))
            if (o->pText->Std() == s)
                return o;
        return nullptr;
    }
    void Leere() { tafel.zeichnen->LoescheAlleObjekte(); }

    TafelDienste tafel;
};
