#include "platform/Eingabe.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>

#include <cstdlib>

// Last: its macros (None, Bool, ...) must not reach the library headers.
#include <X11/Xlib.h>

namespace
{
EingabeQuelle gSfmlQuelle;
EingabeQuelle* gpQuelle = nullptr;
}

EingabeQuelle::~EingabeQuelle() = default;

bool EingabeQuelle::TasteGedrueckt(int taste)
{
    if (taste < 0 || taste >= sf::Keyboard::KeyCount || !AnzeigeVorhanden())
        return false;
    return sf::Keyboard::isKeyPressed(static_cast<sf::Keyboard::Key>(taste));
}

bool EingabeQuelle::MausTasteGedrueckt(int taste)
{
    if (taste < 0 || taste >= sf::Mouse::ButtonCount || !AnzeigeVorhanden())
        return false;
    return sf::Mouse::isButtonPressed(static_cast<sf::Mouse::Button>(taste));
}

void EingabeQuelle::MausPosition(const sf::Window* fenster, int& x, int& y)
{
    x = y = 0;
    if (!AnzeigeVorhanden())
        return;
    const sf::Vector2i p = fenster ? sf::Mouse::getPosition(*fenster) : sf::Mouse::getPosition();
    x = p.x;
    y = p.y;
}

void EingabeQuelle::SetzeMausPosition(const sf::Window* fenster, int x, int y)
{
    if (!AnzeigeVorhanden())
        return;
    if (fenster)
        sf::Mouse::setPosition(sf::Vector2i(x, y), *fenster);
    else
        sf::Mouse::setPosition(sf::Vector2i(x, y));
}

EingabeQuelle& Eingabe()
{
    return gpQuelle ? *gpQuelle : gSfmlQuelle;
}

void SetzeEingabeQuelle(EingabeQuelle* quelle)
{
    gpQuelle = quelle;
}

bool AnzeigeVorhanden()
{
    // Asked once: the library ends the process when it cannot reach the X
    // server, so everything that makes a window or reads the desktop asks here
    // first.
    static const bool vorhanden = [] {
        const char* d = std::getenv("DISPLAY");
        if (!d || !*d)
            return false;
        Display* x = XOpenDisplay(nullptr);
        if (!x)
            return false;
        XCloseDisplay(x);
        return true;
    }();
    return vorhanden;
}

bool BildschirmGroesse(int& breite, int& hoehe)
{
    breite = hoehe = 0;
    if (!AnzeigeVorhanden())
        return false;
    const sf::VideoMode m = sf::VideoMode::getDesktopMode();
    breite = static_cast<int>(m.width);
    hoehe = static_cast<int>(m.height);
    return breite > 0 && hoehe > 0;
}
