#pragma once
// Input devices and the screen as the program polls them: keyboard and mouse
// state, pointer position, desktop size. The SFML calls here need an X
// display; without one (no DISPLAY) every query answers "nothing" instead of
// ending the program. Tests replace the source with their own.

namespace sf
{
class Window;
}

class EingabeQuelle
{
public:
    virtual ~EingabeQuelle();
    // Key held now; key is an sf::Keyboard::Key code (0..100).
    virtual bool TasteGedrueckt(int taste);
    // Mouse button held now; button is an sf::Mouse::Button code.
    virtual bool MausTasteGedrueckt(int taste);
    // Pointer position relative to the window's client area (null: desktop).
    virtual void MausPosition(const sf::Window* fenster, int& x, int& y);
    // Moves the pointer, relative to the window (null: desktop coordinates).
    virtual void SetzeMausPosition(const sf::Window* fenster, int x, int y);
};

// The source in use (SFML unless a test installed another).
EingabeQuelle& Eingabe();
// Installs a source (not owned); null restores the SFML one.
void SetzeEingabeQuelle(EingabeQuelle* quelle);

// True when an X display is named in the environment.
bool AnzeigeVorhanden();
// Size of the primary screen in physical pixels (the desktop mode);
// false and 0 x 0 without a display.
bool BildschirmGroesse(int& breite, int& hoehe);
