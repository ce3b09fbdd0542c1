#include "platform/Eingabe.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/Window.hpp>

#include <array>
#include <cstdlib>
#include <cstring>

// Last: its macros (None, Bool, ...) must not reach the library headers.
#include <X11/Xlib.h>
#include <X11/keysym.h>

static_assert(EingabeQuelle::kTastenAnzahl == sf::Keyboard::KeyCount);

namespace
{
EingabeQuelle gXQuelle;
EingabeQuelle* gpQuelle = nullptr;

using K = sf::Keyboard;

// The X key symbols of each key code, in key code order. The first symbol
// is the one the key is looked up by; the second is taken only when the
// first is on no key of the current layout (the keypad keys carry their
// navigation symbol on the first level and the digit on the NumLock level).
struct TastenSymbol
{
    K::Key taste;
    KeySym symbol;
    KeySym ersatz;
};

constexpr TastenSymbol kSymbole[] = {
    {K::A, XK_a, 0},
    {K::B, XK_b, 0},
    {K::C, XK_c, 0},
    {K::D, XK_d, 0},
    {K::E, XK_e, 0},
    {K::F, XK_f, 0},
    {K::G, XK_g, 0},
    {K::H, XK_h, 0},
    {K::I, XK_i, 0},
    {K::J, XK_j, 0},
    {K::K, XK_k, 0},
    {K::L, XK_l, 0},
    {K::M, XK_m, 0},
    {K::N, XK_n, 0},
    {K::O, XK_o, 0},
    {K::P, XK_p, 0},
    {K::Q, XK_q, 0},
    {K::R, XK_r, 0},
    {K::S, XK_s, 0},
    {K::T, XK_t, 0},
    {K::U, XK_u, 0},
    {K::V, XK_v, 0},
    {K::W, XK_w, 0},
    {K::X, XK_x, 0},
    {K::Y, XK_y, 0},
    {K::Z, XK_z, 0},
    {K::Num0, XK_0, 0},
    {K::Num1, XK_1, 0},
    {K::Num2, XK_2, 0},
    {K::Num3, XK_3, 0},
    {K::Num4, XK_4, 0},
    {K::Num5, XK_5, 0},
    {K::Num6, XK_6, 0},
    {K::Num7, XK_7, 0},
    {K::Num8, XK_8, 0},
    {K::Num9, XK_9, 0},
    {K::Escape, XK_Escape, 0},
    {K::LControl, XK_Control_L, 0},
    {K::LShift, XK_Shift_L, 0},
    {K::LAlt, XK_Alt_L, 0},
    {K::LSystem, XK_Super_L, 0},
    {K::RControl, XK_Control_R, 0},
    {K::RShift, XK_Shift_R, 0},
    {K::RAlt, XK_Alt_R, 0},
    {K::RSystem, XK_Super_R, 0},
    {K::Menu, XK_Menu, 0},
    {K::LBracket, XK_bracketleft, 0},
    {K::RBracket, XK_bracketright, 0},
    {K::Semicolon, XK_semicolon, 0},
    {K::Comma, XK_comma, 0},
    {K::Period, XK_period, 0},
    {K::Quote, XK_apostrophe, 0},
    {K::Slash, XK_slash, 0},
    {K::Backslash, XK_backslash, 0},
    {K::Tilde, XK_grave, 0},
    {K::Equal, XK_equal, 0},
    {K::Hyphen, XK_minus, 0},
    {K::Space, XK_space, 0},
    {K::Enter, XK_Return, 0},
    {K::Backspace, XK_BackSpace, 0},
    {K::Tab, XK_Tab, 0},
    {K::PageUp, XK_Prior, 0},
    {K::PageDown, XK_Next, 0},
    {K::End, XK_End, 0},
    {K::Home, XK_Home, 0},
    {K::Insert, XK_Insert, 0},
    {K::Delete, XK_Delete, 0},
    {K::Add, XK_KP_Add, 0},
    {K::Subtract, XK_KP_Subtract, 0},
    {K::Multiply, XK_KP_Multiply, 0},
    {K::Divide, XK_KP_Divide, 0},
    {K::Left, XK_Left, 0},
    {K::Right, XK_Right, 0},
    {K::Up, XK_Up, 0},
    {K::Down, XK_Down, 0},
    {K::Numpad0, XK_KP_Insert, XK_KP_0},
    {K::Numpad1, XK_KP_End, XK_KP_1},
    {K::Numpad2, XK_KP_Down, XK_KP_2},
    {K::Numpad3, XK_KP_Page_Down, XK_KP_3},
    {K::Numpad4, XK_KP_Left, XK_KP_4},
    {K::Numpad5, XK_KP_Begin, XK_KP_5},
    {K::Numpad6, XK_KP_Right, XK_KP_6},
    {K::Numpad7, XK_KP_Home, XK_KP_7},
    {K::Numpad8, XK_KP_Up, XK_KP_8},
    {K::Numpad9, XK_KP_Page_Up, XK_KP_9},
    {K::F1, XK_F1, 0},
    {K::F2, XK_F2, 0},
    {K::F3, XK_F3, 0},
    {K::F4, XK_F4, 0},
    {K::F5, XK_F5, 0},
    {K::F6, XK_F6, 0},
    {K::F7, XK_F7, 0},
    {K::F8, XK_F8, 0},
    {K::F9, XK_F9, 0},
    {K::F10, XK_F10, 0},
    {K::F11, XK_F11, 0},
    {K::F12, XK_F12, 0},
    {K::F13, XK_F13, 0},
    {K::F14, XK_F14, 0},
    {K::F15, XK_F15, 0},
    {K::Pause, XK_Pause, 0},
};

constexpr bool InTastenFolge()
{
    int i = 0;
    for (const TastenSymbol& s : kSymbole)
        if (s.taste != i++)
            return false;
    return i == K::KeyCount;
}
static_assert(InTastenFolge(), "one entry per key code, in key code order");

// The process's own connection to the X server, opened on first use and kept
// open; null when no display is named or none can be reached.
Display* XAnzeige()
{
    static Display* const anzeige = []() -> Display*
    {
        const char* d = std::getenv("DISPLAY");
        if (!d || !*d)
            return nullptr;
        return XOpenDisplay(nullptr);
    }();
    return anzeige;
}

// X key code of every key code (0: the layout has no such key), looked up
// once.
const std::array<KeyCode, K::KeyCount>& TastenCodes(Display* anzeige)
{
    static const std::array<KeyCode, K::KeyCount> codes = [anzeige]
    {
        std::array<KeyCode, K::KeyCount> c{};
        for (const TastenSymbol& s : kSymbole)
        {
            KeyCode code = XKeysymToKeycode(anzeige, s.symbol);
            if (code == 0 && s.ersatz != 0)
                code = XKeysymToKeycode(anzeige, s.ersatz);
            c[static_cast<std::size_t>(s.taste)] = code;
        }
        return c;
    }();
    return codes;
}

long glTastenStandLesungen = 0;

// Reads the state of all keys (one bit per X key code).
void LiesTastenStand(Display* anzeige, unsigned char (&stand)[32])
{
    ++glTastenStandLesungen;
    char keys[32] = {};
    XQueryKeymap(anzeige, keys);
    std::memcpy(stand, keys, sizeof stand);
}

bool BitGesetzt(const unsigned char (&stand)[32], KeyCode code)
{
    return code != 0 && (stand[code / 8] & (1u << (code % 8))) != 0;
}
} // namespace

EingabeQuelle::~EingabeQuelle() = default;

long TastenStandLesungen() { return glTastenStandLesungen; }

void EingabeQuelle::BeginneTastenAbfrage()
{
    // The state itself is read with the first key asked, so a source that
    // answers keys on its own never talks to the X server here.
    bAbfrageOffen = true;
    bStandGelesen = false;
    beantwortet.reset();
}

bool EingabeQuelle::TasteGedrueckt(int taste)
{
    if (taste < 0 || taste >= kTastenAnzahl)
        return false;
    Display* anzeige = XAnzeige();
    if (!anzeige)
        return false;
    const KeyCode code = TastenCodes(anzeige)[static_cast<std::size_t>(taste)];
    const std::size_t k = static_cast<std::size_t>(taste);
    if (bAbfrageOffen && !beantwortet.test(k))
    {
        if (!bStandGelesen)
        {
            LiesTastenStand(anzeige, cStand);
            bStandGelesen = true;
        }
        beantwortet.set(k);
        return BitGesetzt(cStand, code);
    }
    // Outside a poll, or asked again within it: the state is read now.
    bAbfrageOffen = false;
    if (code == 0)
        return false;
    unsigned char jetzt[32];
    LiesTastenStand(anzeige, jetzt);
    return BitGesetzt(jetzt, code);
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

EingabeQuelle& Eingabe() { return gpQuelle ? *gpQuelle : gXQuelle; }

void SetzeEingabeQuelle(EingabeQuelle* quelle) { gpQuelle = quelle; }

bool AnzeigeVorhanden()
{
    // The library ends the process when it cannot reach the X server, so
    // everything that makes a window or reads the desktop asks here first.
    return XAnzeige() != nullptr;
}

std::string AnzeigeName()
{
    const char* name = std::getenv("DISPLAY");
    return name != nullptr ? std::string(name) : std::string();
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
