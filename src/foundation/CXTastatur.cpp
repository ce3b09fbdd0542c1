/*
 * Turns the per-frame key states of the input source into held frames, release markers and release
 * counts per key, and turns the released keys into tokens and typed text. Abfrage polls every key
 * code below kTasten. Only when a key was held or released does it read the modifiers and ask
 * Zeichen for each released key, in kReihenfolge order. Zeichen handles letters, digits and
 * function keys by code range and looks up the other keys in kZeichen.
 */
#include "foundation/CXTastatur.h"

#include "platform/Eingabe.h"

#include <SFML/Window/Keyboard.hpp>

#include <cstring>

namespace
{
using K = sf::Keyboard;

// Order in which released keys give their tokens; the last one stays in sZeichen.
const int kReihenfolge[] = {
    K::Space,     K::A,        K::B,         K::C,        K::D,       K::E,        K::F,        K::G,       K::H,
    K::I,         K::J,        K::K,         K::L,        K::M,       K::N,        K::O,        K::P,       K::Q,
    K::R,         K::S,        K::T,         K::U,        K::V,       K::W,        K::X,        K::Y,       K::Z,
    K::Num0,      K::Num1,     K::Num2,      K::Num3,     K::Num4,    K::Num5,     K::Num6,     K::Num7,    K::Num8,
    K::Num9,      K::Numpad0,  K::Numpad1,   K::Numpad2,  K::Numpad3, K::Numpad4,  K::Numpad5,  K::Numpad6, K::Numpad7,
    K::Numpad8,   K::Numpad9,  K::SemiColon, K::Tilde,    K::Quote,   K::Dash,     K::Subtract, K::Period,  K::Comma,
    K::BackSlash, K::LBracket, K::RBracket,  K::Equal,    K::Add,     K::Multiply, K::Divide,   K::Slash,   K::Return,
    K::Escape,    K::Tab,      K::PageUp,    K::PageDown, K::End,     K::Home,     K::Insert,   K::Delete,  K::Left,
    K::Right,     K::Up,       K::Down,      K::F1,       K::F2,      K::F3,       K::F4,       K::F5,      K::F6,
    K::F7,        K::F8,       K::F9,        K::F10,      K::F11,     K::F12,      K::F13,      K::F14,     K::F15,
    K::Pause,
};

// Shifted tokens of Num0..Num9 on a German keyboard. Num3 gives the two bytes
// soft hyphen and section sign.
const char* const kZiffernUmgeschaltet[10] = {"=", "!", "\"", "\xAD\xA7", "$", "%", "&", "/", "(", ")"};

// One table key: its code, its token without and with a modifier, and whether that token is typed
// into the text.
struct Zeichenpaar
{
    int taste;
    const char* schlicht;
    const char* umgeschaltet;
    bool tippt;
};

const Zeichenpaar kZeichen[] = {
    {K::Escape, "^ESC", "^ESC", false},
    {K::LBracket, "ß", "?", true},
    {K::RBracket, "´", "`", true},
    {K::SemiColon, "ü", "Ü", true},
    {K::Comma, ",", ";", true},
    {K::Period, ".", ":", true},
    {K::Quote, "ä", "Ä", true},
    {K::Slash, "#", "'", true},
    {K::BackSlash, "^^", "°", true},
    {K::Tilde, "ö", "Ö", true},
    {K::Equal, "+", "*", true},
    {K::Dash, "-", "_", true},
    {K::Space, " ", " ", true},
    {K::Return, "^RETURN", "^RETURN", false},
    {K::BackSpace, "^BACK", "^BACK", false},
    {K::Tab, "^TAB", "^TAB", false},
    {K::PageUp, "^PAGEUP", "^PAGEUP", false},
    {K::PageDown, "^PAGEDOWN", "^PAGEDOWN", false},
    {K::End, "^END", "^END", false},
    {K::Home, "^HOME", "^HOME", false},
    {K::Insert, "^INSERT", "^INSERT", false},
    {K::Delete, "^DELETE", "^DELETE", false},
    {K::Add, "+", "+", true},
    {K::Subtract, "-", "-", true},
    {K::Multiply, "*", "*", true},
    {K::Divide, "/", "/", true},
    {K::Left, "^LEFT", "^LEFT", false},
    {K::Right, "^RIGHT", "^RIGHT", false},
    {K::Up, "^Up", "^Up", false},
    {K::Down, "^DOWN", "^DOWN", false},
    {K::Pause, "^PAUSE", "^PAUSE", false},
};
}

CXTastatur::CXTastatur() { LoescheTasten(); }

CXTastatur::~CXTastatur() = default;

void CXTastatur::LoescheTasten()
{
    for (Taste& t : tabTasten)
        t = Taste();
}

CXString CXTastatur::Zeichen(int taste, bool umgeschaltet, bool& tippt)
{
    tippt = false;
    // The ranges rely on consecutive sf::Keyboard codes, so the offset from the first code picks
    // the byte: K::C gives "c", or "C" with a modifier.
    if (taste >= K::A && taste <= K::Z)
    {
        tippt = true;
        const char c = static_cast<char>((umgeschaltet ? 'A' : 'a') + (taste - K::A));
        return CXString(&c, 1);
    }
    if (taste >= K::Num0 && taste <= K::Num9)
    {
        tippt = true;
        // Any modifier selects the shifted table, Ctrl and Alt as well as Shift: Num1 gives "!".
        if (umgeschaltet)
            return kZiffernUmgeschaltet[taste - K::Num0];
        const char c = static_cast<char>('0' + (taste - K::Num0));
        return CXString(&c, 1);
    }
    if (taste >= K::Numpad0 && taste <= K::Numpad9)
    {
        tippt = true;
        const char c = static_cast<char>('0' + (taste - K::Numpad0));
        return CXString(&c, 1);
    }
    // Never typed; K::F12 gives "^F12".
    if (taste >= K::F1 && taste <= K::F15)
    {
        CXString s;
        s.Format("^F%d", taste - K::F1 + 1);
        return s;
    }
    for (const Zeichenpaar& z : kZeichen)
    {
        if (z.taste == taste)
        {
            tippt = z.tippt;
            return umgeschaltet ? z.umgeschaltet : z.schlicht;
        }
    }
    // Keys missing from kZeichen, the modifiers among them, give the empty text and do not type.
    return CXString();
}

bool CXTastatur::NimmGemeldetenDruck()
{
    const bool gemeldet = bDruckGemeldet != 0;
    bDruckGemeldet = 0;
    return gemeldet;
}

bool CXTastatur::Abfrage()
{
    // These are reset before the active check, so an inactive keyboard reports no activity and no
    // key, while sZeichen, sText and the modifier flags keep their last values.
    bAktivitaet = 0;
    lLosgelassen = lGedrueckt = -1;
    if (bAktiv != 1)
        return false;

    EingabeQuelle& ein = Eingabe();
    ein.BeginneTastenAbfrage();
    bool gehalten[kTasten];
    for (int k = 0; k < kTasten; ++k)
    {
        Taste& t = tabTasten[k];
        gehalten[k] = ein.TasteGedrueckt(k);
        if (gehalten[k])
        {
            // Unsigned arithmetic lets the count wrap at the 32-bit limit without signed overflow;
            // lGedrueckt ends as the highest held code.
            t.lGehalten = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.lGehalten) + 1u);
            lGedrueckt = k;
            bAktivitaet = 1;
        }
        else if (t.lGehalten > 0)
        {
            // A key is released on the first poll that finds it up after it was held; nothing here
            // clears its marker again.
            t.lGehalten = 0;
            t.lLosgelassen = 1;
            t.lAnzahl = static_cast<std::int32_t>(static_cast<std::uint32_t>(t.lAnzahl) + 1u);
            lLosgelassen = k;
            bAktivitaet = 1;
        }
    }

    sZeichen.Empty();
    sText.Empty();
    bAlt = bStrg = bUmschalt = bTextGeaendert = 0;
    if (bAktivitaet != 1)
        return false;

    // BackSpace is not in kReihenfolge, so its release is set here; any marked key in the loop
    // below replaces this sZeichen.
    if (tabTasten[K::BackSpace].lLosgelassen == 1)
    {
        sZeichen = "^BACK";
        bTextGeaendert = 1;
    }
    bAlt = (gehalten[K::LAlt] || gehalten[K::RAlt]) ? 1 : 0;
    bStrg = (gehalten[K::LControl] || gehalten[K::RControl]) ? 1 : 0;
    bUmschalt = (gehalten[K::LShift] || gehalten[K::RShift]) ? 1 : 0;
    const bool umgeschaltet = bAlt || bStrg || bUmschalt;

    // Every marked key gives its token in table order: with Space and A both marked, sZeichen ends
    // as "a" and sText is " a".
    for (int k : kReihenfolge)
    {
        if (tabTasten[k].lLosgelassen != 1)
            continue;
        bool tippt = false;
        const CXString z = Zeichen(k, umgeschaltet, tippt);
        sZeichen = z;
        if (tippt)
        {
            sText += z;
            bTextGeaendert = 1;
        }
        // Return types nothing but still marks the text as changed.
        if (k == K::Return)
            bTextGeaendert = 1;
    }
    return true;
}
