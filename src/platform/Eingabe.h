#pragma once
// Input devices and the screen as the program polls them: keyboard and mouse
// state, pointer position, desktop size. The real queries need an X display;
// without one (no DISPLAY) every query answers "nothing" instead of ending
// the program. Tests replace the source with their own.

#include <bitset>
#include <string>

namespace sf
{
class Window;
}

class EingabeQuelle
{
public:
    static constexpr int kTastenAnzahl = 101; // sf::Keyboard::KeyCount

    virtual ~EingabeQuelle();
    // Starts a poll of the whole keyboard: the keys asked after this, each
    // once, are answered from one read of the keyboard state (one round trip
    // to the X server instead of one per key). A key asked a second time, or
    // any key asked without a poll begun, is read afresh.
    virtual void BeginneTastenAbfrage();
    // Key held now; key is an sf::Keyboard::Key code (0..100).
    virtual bool TasteGedrueckt(int taste);
    // Mouse button held now; button is an sf::Mouse::Button code.
    virtual bool MausTasteGedrueckt(int taste);
    // Pointer position relative to the window's client area (null: desktop).
    virtual void MausPosition(const sf::Window* fenster, int& x, int& y);
    // Moves the pointer, relative to the window (null: desktop coordinates).
    virtual void SetzeMausPosition(const sf::Window* fenster, int x, int y);

private:
    // The keyboard state read for the running poll (X key map bits).
    unsigned char cStand[32] = {};
    bool bAbfrageOffen = false;
    bool bStandGelesen = false;
    // Keys already answered from cStand.
    std::bitset<kTastenAnzahl> beantwortet;
};

// The source in use (the X display unless a test installed another).
EingabeQuelle& Eingabe();
// Installs a source (not owned); null restores the real one.
void SetzeEingabeQuelle(EingabeQuelle* quelle);

// Reads of the whole keyboard state from the X server since program start
// (one round trip each), so the cost of polling can be checked by count.
long TastenStandLesungen();

// True when an X display is named in the environment and can be reached.
bool AnzeigeVorhanden();
// The X display named in the environment; empty when none is named.
std::string AnzeigeName();
// Size of the primary screen in physical pixels (the desktop mode);
// false and 0 x 0 without a display.
bool BildschirmGroesse(int& breite, int& hoehe);
