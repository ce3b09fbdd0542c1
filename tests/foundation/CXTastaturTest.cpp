/*
 * Checks how CXTastatur turns polled key states into a token in sZeichen and typed text in sText.
 * Tastendruck pairs the keyboard with a FakeEingabe whose tasten set is the held-key state each
 * Abfrage sees: keys are set for one poll and taken away for the next, and the release poll gives
 * the result. kTokens lists, per key, the token expected without and with a modifier and whether
 * it also types. Released keys keep their marker across polls until LoescheTasten, so later active
 * polls report them again.
 */
#include "foundation/CXTastatur.h"

#include "support/FakeEingabe.h"

#include <SFML/Window/Keyboard.hpp>
#include <gtest/gtest.h>

#include <initializer_list>

namespace
{
using K = sf::Keyboard;

// A fresh input and keyboard per case, so release counts and markers never carry over between
// cases.
struct Tastendruck
{
    FakeEingabe ein;
    CXTastatur tastatur;

    // Holds the modifiers throughout; presses the keys for one poll, then
    // releases them in the next and returns that poll's result.
    bool TippeUndLasseLos(std::initializer_list<int> keys, std::initializer_list<int> halten = {})
    {
        // Modifiers go in before the keys, so the first poll already sees them together.
        for (int h : halten)
            ein.tasten.insert(h);
        for (int k : keys)
            ein.tasten.insert(k);
        tastatur.Abfrage();
        for (int k : keys)
            ein.tasten.erase(k);
        // Only this second poll is returned, because tokens come from released keys; while a key
        // is held sZeichen stays empty.
        return tastatur.Abfrage();
    }
};

struct Token
{
    int taste;
    const char* schlicht;
    // Expected with any modifier; Shift, right Control and left Alt give the same token.
    const char* umgeschaltet;
    // Whether the token is also appended to sText; names such as ^ESC are not.
    bool tippt;
};

// Each row covers one key; Num3 with a modifier types two bytes, which a separate test checks byte
// by byte.
const Token kTokens[] = {
    {K::A, "a", "A", true},
    {K::Z, "z", "Z", true},
    {K::Num0, "0", "=", true},
    {K::Num1, "1", "!", true},
    {K::Num2, "2", "\"", true},
    {K::Num3, "3", "\xAD\xA7", true},
    {K::Num7, "7", "/", true},
    {K::Num9, "9", ")", true},
    {K::Numpad3, "3", "3", true},
    {K::Escape, "^ESC", "^ESC", false},
    {K::LBracket, "\xDF", "?", true},
    {K::RBracket, "\xB4", "`", true},
    {K::SemiColon, "\xFC", "\xDC", true},
    {K::Comma, ",", ";", true},
    {K::Period, ".", ":", true},
    {K::Quote, "\xE4", "\xC4", true},
    {K::Slash, "#", "'", true},
    {K::BackSlash, "^^", "\xB0", true},
    {K::Tilde, "\xF6", "\xD6", true},
    {K::Equal, "+", "*", true},
    {K::Dash, "-", "_", true},
    {K::Space, " ", " ", true},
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
    {K::F1, "^F1", "^F1", false},
    {K::F10, "^F10", "^F10", false},
    {K::F15, "^F15", "^F15", false},
    {K::Pause, "^PAUSE", "^PAUSE", false},
};
}

TEST(CXTastaturTest, TokenTable)
{
    for (const Token& t : kTokens)
    {
        // -1 means no modifier.
        for (int modifikator : {-1, int(K::LShift), int(K::RControl), int(K::LAlt)})
        {
            SCOPED_TRACE(testing::Message() << "key " << t.taste << " modifier " << modifikator);
            Tastendruck d;
            const bool aktiv =
                modifikator < 0 ? d.TippeUndLasseLos({t.taste}) : d.TippeUndLasseLos({t.taste}, {modifikator});
            EXPECT_TRUE(aktiv);
            const CXString erwartet = modifikator < 0 ? t.schlicht : t.umgeschaltet;
            EXPECT_EQ(d.tastatur.sZeichen, erwartet);
            EXPECT_EQ(d.tastatur.sText, t.tippt ? erwartet : CXString());
            // bTextGeaendert is 1 exactly for typing tokens here; lLosgelassen holds the key
            // released in that poll.
            EXPECT_EQ(d.tastatur.bTextGeaendert, t.tippt ? 1 : 0);
            EXPECT_EQ(d.tastatur.lLosgelassen, t.taste);
        }
    }
}

TEST(CXTastaturTest, ShiftedNum3TypesTwoBytes)
{
    Tastendruck d;
    d.TippeUndLasseLos({K::Num3}, {K::LShift});
    ASSERT_EQ(d.tastatur.sText.GetLength(), 2);
    EXPECT_EQ(static_cast<unsigned char>(d.tastatur.sText[0]), 0xAD);
    EXPECT_EQ(static_cast<unsigned char>(d.tastatur.sText[1]), 0xA7);
    // Shift is still held after the release poll, so bUmschalt is set and lGedrueckt is LShift.
    EXPECT_EQ(d.tastatur.bUmschalt, 1);
    EXPECT_EQ(d.tastatur.bStrg, 0);
    EXPECT_EQ(d.tastatur.lGedrueckt, K::LShift);
}

TEST(CXTastaturTest, KeysWithoutToken)
{
    // Control, system, right Shift and menu keys make the poll active but give no token and no
    // text when released alone.
    for (int k : {int(K::LControl), int(K::LSystem), int(K::RShift), int(K::Menu)})
    {
        Tastendruck d;
        EXPECT_TRUE(d.TippeUndLasseLos({k}));
        EXPECT_TRUE(d.tastatur.sZeichen.IsEmpty()) << k;
        EXPECT_TRUE(d.tastatur.sText.IsEmpty()) << k;
    }
}

TEST(CXTastaturTest, ReturnAndBackSpaceChangeTheTextWithoutTyping)
{
    Tastendruck r;
    r.TippeUndLasseLos({K::Return});
    EXPECT_EQ(r.tastatur.sZeichen, "^RETURN");
    EXPECT_TRUE(r.tastatur.sText.IsEmpty());
    // Return and BackSpace mark the text as changed without typing anything.
    EXPECT_EQ(r.tastatur.bTextGeaendert, 1);

    Tastendruck b;
    b.TippeUndLasseLos({K::BackSpace});
    EXPECT_EQ(b.tastatur.sZeichen, "^BACK");
    EXPECT_TRUE(b.tastatur.sText.IsEmpty());
    EXPECT_EQ(b.tastatur.bTextGeaendert, 1);

    // A later token replaces "^BACK".
    Tastendruck c;
    // bTextGeaendert stays 1 from the BackSpace although the later Tab does not type.
    c.TippeUndLasseLos({K::BackSpace, K::Tab});
    EXPECT_EQ(c.tastatur.sZeichen, "^TAB");
    EXPECT_EQ(c.tastatur.bTextGeaendert, 1);
}

TEST(CXTastaturTest, LastTokenInTableOrderWins)
{
    struct Fall
    {
        std::initializer_list<int> tasten;
        const char* zeichen;
        const char* text;
    } const faelle[] = {
        {{K::Escape, K::Return}, "^ESC", ""},
        {{K::F1, K::Escape}, "^F1", ""},
        {{K::B, K::A}, "b", "ab"},
        {{K::Num1, K::Numpad2, K::Space, K::Quote}, "\xE4", " 12\xE4"},
        {{K::Pause, K::Up}, "^PAUSE", ""},
    };
    for (const Fall& f : faelle)
    {
        Tastendruck d;
        d.TippeUndLasseLos(f.tasten);
        EXPECT_EQ(d.tastatur.sZeichen, f.zeichen);
        EXPECT_EQ(d.tastatur.sText, f.text);
    }
}

TEST(CXTastaturTest, ReleasedKeysRepeatUntilCleared)
{
    Tastendruck d;
    d.TippeUndLasseLos({K::B});
    d.TippeUndLasseLos({K::A});
    // Both markers stay set: text in key order, not release order.
    EXPECT_EQ(d.tastatur.sText, "ab");
    EXPECT_EQ(d.tastatur.tabTasten[K::A].lAnzahl, 1);

    // Any later activity (here a held key) gives them again.
    d.ein.tasten.insert(K::LShift);
    // Holding Shift alone makes the poll active and repeats both markers, now shifted.
    EXPECT_TRUE(d.tastatur.Abfrage());
    EXPECT_EQ(d.tastatur.sText, "AB");
    d.ein.tasten.clear();
    d.tastatur.Abfrage(); // releases shift
    // A poll without any activity gives nothing.
    EXPECT_FALSE(d.tastatur.Abfrage());
    EXPECT_TRUE(d.tastatur.sText.IsEmpty());
    EXPECT_TRUE(d.tastatur.sZeichen.IsEmpty());
    EXPECT_EQ(d.tastatur.lLosgelassen, -1);

    // LoescheTasten drops the markers and resets release counts, so only C types afterwards.
    d.tastatur.LoescheTasten();
    d.TippeUndLasseLos({K::C});
    EXPECT_EQ(d.tastatur.sText, "c");
    EXPECT_EQ(d.tastatur.tabTasten[K::A].lAnzahl, 0);
}

TEST(CXTastaturTest, HeldFramesAndReleaseCount)
{
    Tastendruck d;
    d.ein.tasten.insert(K::X);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(d.tastatur.Abfrage());
    // lGehalten counts polls in which the key was held, three here.
    EXPECT_EQ(d.tastatur.tabTasten[K::X].lGehalten, 3);
    EXPECT_EQ(d.tastatur.tabTasten[K::X].lLosgelassen, 0);
    EXPECT_EQ(d.tastatur.lGedrueckt, K::X);
    EXPECT_TRUE(d.tastatur.sZeichen.IsEmpty()); // held, not yet released
    d.ein.tasten.clear();
    d.tastatur.Abfrage();
    EXPECT_EQ(d.tastatur.tabTasten[K::X].lGehalten, 0);
    // The release poll resets lGehalten, sets the release marker and counts one release in
    // lAnzahl.
    EXPECT_EQ(d.tastatur.tabTasten[K::X].lLosgelassen, 1);
    EXPECT_EQ(d.tastatur.tabTasten[K::X].lAnzahl, 1);
    EXPECT_EQ(d.tastatur.lGedrueckt, -1);

    // The release count wraps from 4294967295 to 0.
    d.tastatur.tabTasten[K::X].lAnzahl = -1;
    d.TippeUndLasseLos({K::X});
    EXPECT_EQ(d.tastatur.tabTasten[K::X].lAnzahl, 0);
}

TEST(CXTastaturTest, InactiveKeyboardDoesNotPoll)
{
    Tastendruck d;
    d.tastatur.bAktiv = 0;
    d.ein.tasten.insert(K::A);
    // With bAktiv at 0, Abfrage returns false and leaves every key record untouched.
    EXPECT_FALSE(d.tastatur.Abfrage());
    EXPECT_EQ(d.tastatur.tabTasten[K::A].lGehalten, 0);
    EXPECT_EQ(d.tastatur.lGedrueckt, -1);
}
