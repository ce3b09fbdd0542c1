/*
 * Widget and dialog code under test draws through WidgetWelt's CXZeichnen and reads input from
 * FakeBedienung; the test then inspects the recorded primitives by kind or text, and reads the
 * recorded calls. DialogTestWelt joins both as a CXDialogWelt. Its fields are public, so a test
 * sets the names, the command-table switch and the name-taken rule before acting, then reads the
 * counts and recorded pairs afterwards. The display list keeps growing across draws. A test that
 * wants only a later frame's primitives calls Leere first.
 */
#pragma once
// Headless stand-ins for widget tests: a world that offers only a display
// list on the window-less main window (1600 × 1200), and a command table
// whose mouse, key and command states the test sets. Pointer warps and
// requested cursor kinds are recorded.

#include "foundation/CXInfo.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZeichnen.h"
#include "graphics/CXZnEbene.h"
#include "graphics/CXZnLayer.h"
#include "graphics/CXZnObjekt.h"
#include "ui/CXBedienung.h"
#include "ui/CXDialogWelt.h"
#include "world/field/CXAreaDienste.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Each input value comes from a public field, and only Setze and the setters change them, so a
// test drives a widget by assigning fields between frames.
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
    // A command that was never set reads as state 0, so a fresh table reports 0 for every command
    // without any entries.
    int GibBefehlsZustand(const int& n) const override
    {
        auto it = befehle.find(n);
        return it == befehle.end() ? 0 : it->second;
    }
    void SetzeBefehlsZustand(const int& n, const int& z) override { befehle[n] = z; }
    // This only records the target. x and y keep their values, so the next frame still reports the
    // old position unless the test moves the pointer.
    void VersetzeZeiger(const CXPkt& pk) override { warps.emplace_back(pk.lX, pk.lY); }
    int GibZeigerArt() const override { return zeigerArt; }
    int GibZeigerArtWunsch() const override { return zeigerWunsch; }
    // Only the wish changes here. GibZeigerArt keeps returning zeigerArt until the test assigns
    // it.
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
    // The pointer starts at (-100, -100), outside the 1600 × 1200 area, until Setze or the test
    // moves it.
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

    // The comma expression sets the window's sModus to "Pix" before the CXZeichnen is built on
    // that window. This works because fenster is declared before zeichnen and so is initialised
    // first.
    WidgetWelt()
        : fenster(std::make_unique<CXSfmlWindow>(kBreite, kHoehe)),
          zeichnen((fenster->sModus = "Pix", std::make_unique<CXZeichnen>(fenster.get(), false)))
    {
    }

    // There is no CXZufall or CXKrachVrw here; code that asks for one gets null.
    CXZufall* GibZufall() const override { return nullptr; }
    CXZeichnen* GibZeichnen() const override { return zeichnen.get(); }
    CXKrachVrw* GibKrach() const override { return nullptr; }
    CXInfo* GibInfo() const override { return pInfo.get(); }
    // Every text lookup returns its default, so drawn texts are the default strings.
    CXString Text(const CXString&, const CXString& sVorgabe) const override { return sVorgabe; }
    // The tick stays at 0 and the world always reports itself paused.
    std::uint32_t GibWeltTakt() const override { return 0; }
    bool IstPausiert() const override { return true; }

    CXPunkt Groesse() const { return CXPunkt(kBreite, kHoehe); }

    // The widget primitives added so far, in order.
    const std::vector<CXZnObjekt*>& Objekte() const
    {
        // Returns a reference into the display list at level 20, sub-layer 10001, so it follows
        // later drawing and Leere. It is read without a null check, so that level and sub-layer
        // must already exist when this is called.
        return zeichnen->FindeEbene(20, false)->FindeLayer(10001, false)->Objekte;
    }
    // The primitives of one kind ("RechtEck", "Linie", "Text", "Pixel" ...).
    std::vector<CXZnObjekt*> Objekte(const std::string& typ) const
    {
        std::vector<CXZnObjekt*> v;
        // Matches by the name TypName gives for lTyp and keeps the drawing order.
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
    std::unique_ptr<CXInfo> pInfo = std::make_unique<CXInfo>();
};

// A world for dialog elements: the widget world, the fake command table,
// the names, and a name service and profile that record their calls.
class DialogTestWelt : public CXDialogWelt
{
public:
    CXAreaDienste* GibDienste() override { return &widgets; }
    // With mitBefehlen set to false, the dialog world reports no command table.
    CXBedienung* GibBedienung() override { return mitBefehlen ? &bedienung : nullptr; }
    bool IstMausZeigerSichtbar() const override { return zeigerSichtbar; }
    // Nothing here hides the pointer again, so zeigerSichtbar only goes from false to true unless
    // the test resets it.
    void ZeigeMausZeiger() override { zeigerSichtbar = true; }
    CXString GibSpielerName() const override { return CXString(spielerName); }
    CXString GibZweitName() const override { return CXString(zweitName); }
    CXString GibRechnerKennung() const override { return CXString("R1"); }
    void LerneDazu(const int& k, const int& s) override { gelernt.emplace_back(k, s); }
    void SetzeAntwortFlag(const bool& b) override { antwortFlag = b; }
    // Each check counts one query and expects the fixed machine id "R1" that GibRechnerKennung
    // reports. The answer comes from vergeben, which by default treats no name as taken.
    bool IstSpielerNameVergeben(const CXString& sName, const CXString& sKennung) override
    {
        ++namensAnfragen;
        EXPECT_EQ(sKennung, "R1");
        return vergeben(sName.Std());
    }

    WidgetWelt widgets;
    FakeBedienung bedienung;
    bool mitBefehlen = true;
    bool zeigerSichtbar = false;
    std::string spielerName = "Anna";
    std::string zweitName = "Du";
    std::vector<std::pair<int, int>> gelernt;
    bool antwortFlag = false;
    int namensAnfragen = 0;
    std::function<bool(const std::string&)> vergeben = [](const std::string&) { return false; };
};
