#pragma once
// Headless stand-ins for widget tests: a world that offers only a display
// list on the window-less main window (1600 × 1200), and a command table
// whose mouse, key and command states the test sets. Pointer warps and
// requested cursor kinds are recorded.

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "ui/CXBedienung.h"
#include "world/field/CXAreaDienste.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class FakeBedienung : public CXBedienung
{
public:
    bool IstZeigerAktiv() const override { return bAktiv; }
    int GibZeigerX() const override { return x; }
    int GibZeigerY() const override { return y; }
    int GibZeigerDX() const override { return dx; }
    int GibZeigerDY() const override { return dy; }
    int GibZeigerRad() const override { return rad; }
    int GibMausAktion() const override { return aktion; }
    CXString GibTaste() const override { return CXString(taste); }
    int GibBefehlsZustand(const int& n) const override
    {
        auto it = befehle.find(n);
        return it == befehle.end() ? 0 : it->second;
    }
    void SetzeBefehlsZustand(const int& n, const int& z) override { befehle[n] = z; }
    void VersetzeZeiger(const CXPkt& pk) override { warps.emplace_back(pk.lX, pk.lY); }
    int GibZeigerArt() const override { return zeigerArt; }
    int GibZeigerArtWunsch() const override { return zeigerWunsch; }
    void SetzeZeigerArtWunsch(const int& a) override { zeigerWunsch = a; }

    // The pointer at (px, py) with an action and a movement.
    void Setze(int px, int py, int a = 4, int mdx = 0, int mdy = 0)
    {
        x = px;
        y = py;
        aktion = a;
        dx = mdx;
        dy = mdy;
    }

    bool bAktiv = true;
    int x = -100, y = -100, dx = 0, dy = 0, rad = 0, aktion = 0;
    std::string taste;
    std::map<int, int> befehle;
    std::vector<std::pair<int, int>> warps;
    int zeigerArt = 0;
    int zeigerWunsch = 0;
};

class WidgetWelt : public CXAreaDienste
{
public:
    static constexpr int kBreite = 1600;
    static constexpr int kHoehe = 1200;

    WidgetWelt()
        : fenster(std::make_unique<CXSfmlWindow>(kBreite, kHoehe)),
          zeichnen((fenster->sModus = "Pix", std::make_unique<CXZeichnen>(fenster.get(), false)))
    {
    }

    CXZufall* GibZufall() const override { return nullptr; }
    CXZeichnen* GibZeichnen() const override { return zeichnen.get(); }
    CXKrachVrw* GibKrach() const override { return nullptr; }
    CXInfo* GibInfo() const override { return nullptr; }
    CXString Text(const CXString&, const CXString& sVorgabe) const override { return sVorgabe; }
    std::uint32_t GibWeltTakt() const override { return 0; }
    bool IstPausiert() const override { return true; }

    CXPunkt Groesse() const { return CXPunkt(kBreite, kHoehe); }

    // The widget primitives added so far, in order.
    const std::vector<CXZnObjekt*>& Objekte() const
    {
        return zeichnen->FindeEbene(20, false)->FindeLayer(10001, false)->Objekte;
    }
    // The primitives of one kind ("RechtEck", "Linie", "Text", "Pixel" ...).
    std::vector<CXZnObjekt*> Objekte(const std::string& typ) const
    {
        std::vector<CXZnObjekt*> v;
        for (CXZnObjekt* o : Objekte())
            if (typ == CXZnObjekt::TypName(o->lTyp))
                v.push_back(o);
        return v;
    }
    // The texts in order.
    std::vector<std::string> Texte() const
    {
        std::vector<std::string> v;
        for (CXZnObjekt* o : Objekte("Text"))
            v.push_back(o->pText->Std());
        return v;
    }
    void Leere() { zeichnen->LoescheAlleObjekte(); }

    std::unique_ptr<CXSfmlWindow> fenster;
    std::unique_ptr<CXZeichnen> zeichnen;
};
