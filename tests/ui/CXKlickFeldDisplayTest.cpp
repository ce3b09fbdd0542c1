// A click field on a real window, driven by real mouse events: a click of the
// first button on the box toggles the state its caller keeps.

#include "support/EingabeWelt.h"
#include "support/TestAnzeige.h"
#include "ui/CXKlickFeld.h"

#include <SFML/Window/Event.hpp>
#include <SFML/Window/Window.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

namespace
{
bool Xdotool(const std::string& argumente) { return std::system(("xdotool " + argumente).c_str()) == 0; }

struct CXKlickFeldDisplayTest : testing::Test
{
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        SetzeEingabeQuelle(nullptr);
        fenster.create(sf::VideoMode(200, 100), "klick", sf::Style::None);
        fenster.setPosition(sf::Vector2i(0, 0));
        ASSERT_TRUE(
            Xdotool("windowfocus --sync " + std::to_string(static_cast<unsigned long>(fenster.getSystemHandle()))));
        maus = welt.befehle->GibMaus();
        maus->pFenster = &fenster;
        maus->bZeigerSichtbar = 1;
    }

    // One frame: poll the mouse, build the click field with the caller's
    // state, take a click on it, delete it. True when the pointer is over it.
    bool Frame()
    {
        sf::Event e;
        while (fenster.pollEvent(e))
        {
        }
        maus->ErzeugeBefehle(*welt.befehle);
        maus->BerechneFeldPunkt();
        welt.welt.pZeichnen->LoescheAlleObjekte();
        CXKlickFeld feld(CXPunkt(200.0, 100.0), &welt.welt, 9, bAngekreuzt, CXPunkt(20.0, 20.0), 30.0, 30.0,
                         welt.befehle.get(), 1);
        if (feld.bMausUeber && feld.GibMausEreignis() == 8)
            bAngekreuzt = bAngekreuzt ? 0 : 1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return feld.bMausUeber != 0;
    }

    // Runs frames until the condition holds, for up to 30 s on a busy machine.
    bool WarteBis(const std::function<bool()>& bedingung)
    {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < ende)
            if (bedingung())
                return true;
        return false;
    }

    EingabeWelt welt;
    sf::Window fenster;
    CXMausImSpiel* maus = nullptr;
    std::uint8_t bAngekreuzt = 0;
};

TEST_F(CXKlickFeldDisplayTest, ClickTogglesTheBox)
{
    ASSERT_TRUE(Xdotool("mousemove 35 35"));
    ASSERT_TRUE(WarteBis([this] { return Frame(); }));
    EXPECT_EQ(bAngekreuzt, 0);
    // A click is a press released within six frames: release as soon as a
    // frame has seen the press (no frame runs while xdotool works).
    ASSERT_TRUE(Xdotool("mousedown 1"));
    ASSERT_TRUE(WarteBis(
        [this]
        {
            Frame();
            return maus->bGedrueckt1 != 0;
        }));
    ASSERT_TRUE(Xdotool("mouseup 1"));
    EXPECT_TRUE(WarteBis(
        [this]
        {
            Frame();
            return bAngekreuzt == 1;
        }));
    // A click beside the box changes nothing.
    ASSERT_TRUE(Xdotool("mousemove 150 80"));
    ASSERT_TRUE(WarteBis([this] { return !Frame(); }));
    ASSERT_TRUE(Xdotool("mousedown 1"));
    ASSERT_TRUE(WarteBis(
        [this]
        {
            Frame();
            return maus->bGedrueckt1 != 0;
        }));
    ASSERT_TRUE(Xdotool("mouseup 1"));
    ASSERT_TRUE(WarteBis(
        [this]
        {
            Frame();
            return maus->bGedrueckt1 == 0;
        }));
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(bAngekreuzt, 1);
}
}
