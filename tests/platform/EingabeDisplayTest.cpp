#include "platform/Eingabe.h"

#include "foundation/CXTastatur.h"
#include "support/TestAnzeige.h"

#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Window.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace
{
using K = sf::Keyboard;

bool Xdotool(const std::string& argumente) { return std::system(("xdotool " + argumente).c_str()) == 0; }

// Waits until SFML sees the key in the given state (the key events come from
// another client, so the server may apply them a moment later; on a busy
// machine much later, hence up to 30 s).
bool WarteAufTaste(K::Key taste, bool gedrueckt)
{
    for (int i = 0; i < 3000; ++i)
    {
        if (K::isKeyPressed(taste) == gedrueckt)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Holds a key through xdotool for the scope; released even when a check fails.
class GehalteneTaste
{
public:
    GehalteneTaste(K::Key taste, const char* name) : taste_(taste), name_(name)
    {
        gedrueckt_ = Xdotool(std::string("keydown ") + name_) && WarteAufTaste(taste_, true);
    }
    ~GehalteneTaste()
    {
        Xdotool(std::string("keyup ") + name_);
        WarteAufTaste(taste_, false);
    }
    bool gedrueckt() const { return gedrueckt_; }

private:
    K::Key taste_;
    const char* name_;
    bool gedrueckt_ = false;
};

// A small window with the focus, the way the program runs.
class EingabeDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BRAUCHT_ANZEIGE();
        fenster.create(sf::VideoMode(160, 120), "Eingabe", sf::Style::None);
        ASSERT_TRUE(
            Xdotool("windowfocus --sync " + std::to_string(static_cast<unsigned long>(fenster.getSystemHandle()))));
        SetzeEingabeQuelle(nullptr);
    }

    // One poll of the whole keyboard through the real source, in key order,
    // compared key by key with SFML's own answer.
    static void VergleicheAlleTasten(const char* fall)
    {
        EingabeQuelle& ein = Eingabe();
        bool stand[EingabeQuelle::kTastenAnzahl];
        ein.BeginneTastenAbfrage();
        for (int k = 0; k < EingabeQuelle::kTastenAnzahl; ++k)
            stand[k] = ein.TasteGedrueckt(k);
        for (int k = 0; k < EingabeQuelle::kTastenAnzahl; ++k)
            EXPECT_EQ(stand[k], K::isKeyPressed(static_cast<K::Key>(k))) << fall << ", key code " << k;
    }

    sf::Window fenster;
};

struct TastenFall
{
    K::Key taste;
    const char* name; // X key symbol name for xdotool
};

const TastenFall kFaelle[] = {
    {K::A, "a"},
    {K::M, "m"},
    {K::Z, "z"},
    {K::Num0, "0"},
    {K::Num5, "5"},
    {K::F1, "F1"},
    {K::F5, "F5"},
    {K::F12, "F12"},
    {K::Left, "Left"},
    {K::Right, "Right"},
    {K::Up, "Up"},
    {K::Down, "Down"},
    {K::LShift, "Shift_L"},
    {K::RShift, "Shift_R"},
    {K::LControl, "Control_L"},
    {K::RControl, "Control_R"},
    {K::LAlt, "Alt_L"},
    {K::LSystem, "Super_L"},
    {K::Escape, "Escape"},
    {K::Enter, "Return"},
    {K::Backspace, "BackSpace"},
    {K::Tab, "Tab"},
    {K::Space, "space"},
    {K::PageUp, "Prior"},
    {K::PageDown, "Next"},
    {K::Home, "Home"},
    {K::End, "End"},
    {K::Insert, "Insert"},
    {K::Delete, "Delete"},
    {K::Pause, "Pause"},
    {K::Numpad0, "KP_Insert"},
    {K::Numpad5, "KP_Begin"},
    {K::Numpad9, "KP_Prior"},
    {K::Add, "KP_Add"},
    {K::Subtract, "KP_Subtract"},
    {K::Multiply, "KP_Multiply"},
    {K::Divide, "KP_Divide"},
    {K::LBracket, "bracketleft"},
    {K::RBracket, "bracketright"},
    {K::Semicolon, "semicolon"},
    {K::Comma, "comma"},
    {K::Period, "period"},
    {K::Quote, "apostrophe"},
    {K::Slash, "slash"},
    {K::Backslash, "backslash"},
    {K::Tilde, "grave"},
    {K::Equal, "equal"},
    {K::Hyphen, "minus"},
};
} // namespace

// Every key of the table, held alone and released again: the one-read poll
// answers each of the 101 keys as SFML's per-key query does.
TEST_F(EingabeDisplayTest, PollMatchesPerKeyQueryForEveryHeldKey)
{
    VergleicheAlleTasten("nothing held");
    for (const TastenFall& f : kFaelle)
    {
        {
            GehalteneTaste t(f.taste, f.name);
            ASSERT_TRUE(t.gedrueckt()) << f.name;
            VergleicheAlleTasten(f.name);
        }
        VergleicheAlleTasten((std::string(f.name) + " released").c_str());
    }
}

TEST_F(EingabeDisplayTest, ModifierWithLetterTogether)
{
    GehalteneTaste shift(K::LShift, "Shift_L");
    GehalteneTaste ctrl(K::RControl, "Control_R");
    GehalteneTaste q(K::Q, "q");
    ASSERT_TRUE(shift.gedrueckt() && ctrl.gedrueckt() && q.gedrueckt());
    VergleicheAlleTasten("Shift_L + Control_R + q");
}

// A key asked outside a poll, or a second time within one, is read afresh;
// the keys of one poll share one read.
TEST_F(EingabeDisplayTest, SingleQueriesReadTheCurrentState)
{
    EingabeQuelle& ein = Eingabe();
    ein.BeginneTastenAbfrage();
    EXPECT_FALSE(ein.TasteGedrueckt(K::B)); // the state is read here
    {
        GehalteneTaste a(K::A, "a");
        ASSERT_TRUE(a.gedrueckt());
        EXPECT_FALSE(ein.TasteGedrueckt(K::A)); // same poll: the earlier read
        EXPECT_TRUE(ein.TasteGedrueckt(K::A)); // asked again: read now
        EXPECT_TRUE(ein.TasteGedrueckt(K::A)); // outside a poll
    }
    EXPECT_FALSE(ein.TasteGedrueckt(K::A));

    // After a complete poll no key is answered from its read any more.
    ein.BeginneTastenAbfrage();
    for (int k = 0; k < EingabeQuelle::kTastenAnzahl; ++k)
        EXPECT_FALSE(ein.TasteGedrueckt(k)) << k;
    GehalteneTaste f3(K::F3, "F3");
    ASSERT_TRUE(f3.gedrueckt());
    EXPECT_TRUE(ein.TasteGedrueckt(K::F3));
    EXPECT_FALSE(ein.TasteGedrueckt(-1));
    EXPECT_FALSE(ein.TasteGedrueckt(EingabeQuelle::kTastenAnzahl));
}

// The keyboard poll on the real source: held frames, release and the typed
// token as with per-key queries.
TEST_F(EingabeDisplayTest, KeyboardPollOnTheRealSource)
{
    CXTastatur tastatur;
    {
        GehalteneTaste shift(K::LShift, "Shift_L");
        GehalteneTaste a(K::A, "a");
        ASSERT_TRUE(shift.gedrueckt() && a.gedrueckt());
        EXPECT_TRUE(tastatur.Abfrage());
        EXPECT_TRUE(tastatur.Abfrage());
        EXPECT_EQ(tastatur.tabTasten[K::A].lGehalten, 2);
        EXPECT_EQ(tastatur.tabTasten[K::LShift].lGehalten, 2);
        EXPECT_EQ(tastatur.lGedrueckt, K::LShift);
        EXPECT_EQ(tastatur.bUmschalt, 1);
        Xdotool("keyup a");
        ASSERT_TRUE(WarteAufTaste(K::A, false));
        EXPECT_TRUE(tastatur.Abfrage());
        EXPECT_EQ(tastatur.tabTasten[K::A].lLosgelassen, 1);
        EXPECT_EQ(tastatur.tabTasten[K::A].lAnzahl, 1);
        EXPECT_EQ(tastatur.lLosgelassen, K::A);
        EXPECT_STREQ(tastatur.sText.GetBuffer(), "A");
    }
    EXPECT_TRUE(tastatur.Abfrage()); // Shift released
    EXPECT_FALSE(tastatur.Abfrage());
}

// Reading the keyboard once per poll instead of once per key: 100 polls of
// all keys are 100 reads of the keyboard state, the same keys asked one by
// one outside a poll are a read each.
TEST_F(EingabeDisplayTest, HundredPollsReadTheKeyboardOnceEach)
{
    EingabeQuelle& ein = Eingabe();
    CXTastatur tastatur;
    tastatur.Abfrage(); // key codes looked up once

    long vorher = TastenStandLesungen();
    for (int i = 0; i < 100; ++i)
        tastatur.Abfrage();
    EXPECT_EQ(TastenStandLesungen() - vorher, 100);

    vorher = TastenStandLesungen();
    int gehalten = 0;
    for (int i = 0; i < 100; ++i)
        for (int k = 0; k < EingabeQuelle::kTastenAnzahl; ++k)
            gehalten += ein.TasteGedrueckt(k) ? 1 : 0; // no poll begun: one read per key
    EXPECT_EQ(gehalten, 0);
    // Keys the layout lacks are answered without a read.
    EXPECT_GT(TastenStandLesungen() - vorher, 100L * 50);
}
