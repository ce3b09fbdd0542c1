#include "foundation/CXZeit.h"

#include "foundation/Global.h"
#include "foundation/CXMaus.h"
#include "foundation/CXTastatur.h"
#include "graphics/CXSfmlWindow.h"
#include "support/TestAnzeige.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Window.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// The main loop's use of the clock and the window, without a world.
struct Hauptschleife
{
    sf::RenderWindow rw;
    CXSfmlWindow fenster{&rw, "YphorinBS", 0};
    CXZeit zeit;
    CXTastatur tastatur;
    CXMaus maus;

    Hauptschleife()
    {
        gbBeenden = 0;
        zeit.Neustart();
        zeit.dTakt = 40.0;
        rw.requestFocus();
        zeit.bFokus = rw.hasFocus() ? 1 : 0;
        fenster.bFokus = zeit.bFokus;
        maus.pFenster = &rw;
    }
    ~Hauptschleife() { gbBeenden = 0; }

    // Runs frames until the quit flag is set or the count is reached; the frame count run.
    int Laufe(int bilder)
    {
        int n = 0;
        while (gbBeenden == 0 && rw.isOpen() && n < bilder)
        {
            zeit.VerarbeiteEreignisse(&rw, &fenster, &tastatur, &maus);
            gdLeerlaufMs = zeit.WarteAufTakt(&rw, &fenster, &tastatur, &maus);
            fenster.BeginneBild();
            fenster.BeendeBild();
            ++n;
        }
        return n;
    }
};

void Fokussiere(const sf::Window& w)
{
    const std::string befehl =
        "xdotool windowfocus --sync " + std::to_string(static_cast<unsigned long>(w.getSystemHandle()));
    ASSERT_EQ(std::system(befehl.c_str()), 0);
}
}

// A fresh window gets a loss and a gain of the focus from X11 itself; the
// program must not take it for the user's.
TEST(CXZeitDisplayTest, StartUpFocusPairIsIgnored)
{
    BRAUCHT_ANZEIGE();
    Hauptschleife s;
    ASSERT_EQ(s.zeit.bFokus, 1);
    // 25 frames wait at least a second, time for X11 to send the pair; how
    // long the frames' work took depends on the machine and is not checked.
    EXPECT_EQ(s.Laufe(25), 25);
    EXPECT_EQ(gbBeenden, 0);
    EXPECT_EQ(s.zeit.bFokus, 1);
    EXPECT_EQ(s.fenster.bFokus, 1);
    EXPECT_EQ(s.tastatur.bAktiv, 1);
    EXPECT_EQ(s.maus.bAktiv, 1);
    EXPECT_LE(gdLeerlaufMs, 40.0);
}

TEST(CXZeitDisplayTest, RealFocusLossEndsTheLoopAndGainRestoresInput)
{
    BRAUCHT_ANZEIGE();
    // Another window to take the focus, made first: a new window takes the focus itself.
    sf::Window anderes(sf::VideoMode(64, 64), "anderes", sf::Style::None);
    Hauptschleife s;
    s.Laufe(10);
    ASSERT_EQ(gbBeenden, 0);
    ASSERT_EQ(s.zeit.bFokus, 1);

    Fokussiere(anderes);
    const int bilder = s.Laufe(250); // at most 10 s
    EXPECT_LT(bilder, 250);
    EXPECT_EQ(gbBeenden, 1);
    EXPECT_EQ(s.zeit.bFokus, 0);
    EXPECT_EQ(s.fenster.bFokus, 0);
    EXPECT_EQ(s.tastatur.bAktiv, 0);
    EXPECT_EQ(s.maus.bAktiv, 0);
    EXPECT_EQ(s.fenster.GibLoeschFarbe(), sf::Color(64, 64, 64, 255));

    // Focus back: the input polling runs again.
    gbBeenden = 0;
    Fokussiere(s.rw);
    for (int i = 0; i < 250 && s.zeit.bFokus == 0; ++i) // at most 10 s
        s.Laufe(1);
    EXPECT_EQ(s.zeit.bFokus, 1);
    EXPECT_EQ(s.fenster.bFokus, 1);
    EXPECT_EQ(s.tastatur.bAktiv, 1);
    EXPECT_EQ(s.maus.bAktiv, 1);
    EXPECT_EQ(gbBeenden, 0);
}
