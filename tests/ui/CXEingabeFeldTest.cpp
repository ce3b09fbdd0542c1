/*
 * Tests CXEingabeFeld, a text input field that draws itself into the WidgetWelt as soon as it is
 * constructed. Its size comes from the text, the width and the length limit. Active fields blink a
 * cursor driven by the global counter glCursorTakt. With a FakeBedienung the constructor already
 * takes one key, and Bearbeite edits a given string within a maximum length and returns 1 on
 * RETURN.
 */
#include "support/WidgetWelt.h"
#include "ui/CXEingabeFeld.h"

#include <gtest/gtest.h>

namespace
{
// Builds a field at 100, 100 with the given active flag, text, maximum and width, and hands
// ownership to the caller.
std::unique_ptr<CXEingabeFeld> Feld(WidgetWelt& w, FakeBedienung* b, std::uint8_t aktiv, const char* text, int max = 32,
                                    double breite = 200.0)
{
    return std::make_unique<CXEingabeFeld>(w.Groesse(), &w, 9, aktiv, CXPunkt(100.0, 100.0), CXString(text), max,
                                           breite, 0.0, b, 0);
}

TEST(CXEingabeFeldTest, MinimumSize)
{
    WidgetWelt w;
    // With width 0 the field falls back to its minimum, 11 × 21; a four-character text widens it
    // to 43.
    auto leer = Feld(w, nullptr, 0, "", 0, 0.0);
    EXPECT_DOUBLE_EQ(leer->dBreite, 11.0);
    EXPECT_DOUBLE_EQ(leer->GibHoehe(), 21.0);
    auto text = Feld(w, nullptr, 0, "abcd", 0, 0.0);
    EXPECT_DOUBLE_EQ(text->dBreite, 7.0 + 24.0 + 12.0);
}

// The text box is the field's size minus twice the border (3) at the inner
// top-left corner: it covers exactly the inner rectangle, and the edge lines
// of an inactive field run along its right and bottom sides.
TEST(CXEingabeFeldTest, TextBoxCoversTheInnerRectangle)
{
    WidgetWelt w;
    auto feld = Feld(w, nullptr, 0, "abc", 32, 200.0);
    const auto r = w.Objekte("RechtEck");
    ASSERT_EQ(r.size(), 2u); // the field, the text box
    // With width 200, height 21 and border 3, the text box runs from 103 to 200 + 100 − 3 = 297
    // across.
    EXPECT_EQ(r[1]->pPunkt1->lX, 103);
    EXPECT_EQ(r[1]->pPunkt1->lY, 103);
    EXPECT_EQ(r[1]->pPunkt2->lX, 297);
    EXPECT_EQ(r[1]->pPunkt2->lY, 118); // 100 + 21 − 3
    const auto l = w.Objekte("Linie");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0]->pPunkt1->lX, 297);
    EXPECT_EQ(l[0]->pPunkt2->lY, 118);
}

TEST(CXEingabeFeldTest, CursorFlickersOnMultiplesOf7_11_13)
{
    WidgetWelt w;
    glCursorTakt = 1;
    std::vector<std::uint32_t> sichtbar;
    // glCursorTakt starts at 1, and each active field uses the current value and then steps it, so
    // field t shows the cursor exactly when t is divisible by 7, 11 or 13.
    for (std::uint32_t t = 1; t <= 44; ++t)
    {
        const std::size_t vorher = w.Objekte("RechtEck").size();
        Feld(w, nullptr, 1, "ab");
        if (w.Objekte("RechtEck").size() - vorher == 3) // field, text box, cursor
            sichtbar.push_back(t);
    }
    EXPECT_EQ(sichtbar, (std::vector<std::uint32_t>{7, 11, 13, 14, 21, 22, 26, 28, 33, 35, 39, 42, 44}));
    EXPECT_EQ(glCursorTakt, 45u);
    // Inactive fields leave the counter alone and draw the two edge lines.
    Feld(w, nullptr, 0, "ab");
    EXPECT_EQ(glCursorTakt, 45u);
    EXPECT_EQ(w.Objekte("Linie").size(), 2u);
    // From UINT32_MAX, an active field leaves the counter at 1.
    glCursorTakt = UINT32_MAX;
    Feld(w, nullptr, 1, "ab");
    EXPECT_EQ(glCursorTakt, 1u);
}

TEST(CXEingabeFeldTest, KeyIsTakenOnlyWhenActiveWithALiveMouse)
{
    WidgetWelt w;
    FakeBedienung b;
    b.Setze(150, 110, 4);
    b.taste = "x";
    // A key is taken only when the field is active and b.bAktiv is set; "^^" enters a literal "^".
    EXPECT_EQ(Feld(w, &b, 1, "")->GibText(), "x");
    EXPECT_EQ(Feld(w, &b, 0, "")->GibText(), "");
    b.bAktiv = false;
    EXPECT_EQ(Feld(w, &b, 1, "")->GibText(), "");
    b.bAktiv = true;
    b.taste = "^^";
    EXPECT_EQ(Feld(w, &b, 1, "")->GibText(), "^");
}

TEST(CXEingabeFeldTest, Editing)
{
    struct Fall
    {
        const char* text;
        const char* taste;
        int max;
        int x;
        const char* ergebnis;
        int rueckgabe;
        bool warp;
    } faelle[] = {
        {"abc", "d", 32, 150, "abcd", 0, true},    {"abc", "^BACK", 32, 150, "ab", 0, true},
        {"", "^BACK", 32, 150, "", 0, true},       {"abc", "^RETURN", 32, 150, "abc", 1, false},
        {"abc", "^ESC", 32, 150, "abc", 0, false}, {"abc", "^", 32, 150, "abc", 0, false},
        {"abc", "d", 3, 150, "abc", 0, false},     {"abc", "^BACK", 3, 150, "ab", 0, true},
        {"abc", "d", 32, 900, "abc", 0, false},    {"abc", "^RETURN", 32, 900, "abc", 0, false},
    };
    // Pointer x 900 is off the field, so neither a character nor RETURN is taken there. RETURN
    // returns 1 without warping. At max 3, "d" is refused but ^BACK still works.
    for (const Fall& f : faelle)
    {
        WidgetWelt w;
        FakeBedienung b;
        b.Setze(f.x, 110, 4);
        b.taste = f.taste;
        auto feld = Feld(w, &b, 1, f.text);
        CXString s(f.text);
        EXPECT_EQ(feld->Bearbeite(s, f.max, 1), f.rueckgabe) << f.taste;
        EXPECT_EQ(s, f.ergebnis) << f.text << " + " << f.taste;
        ASSERT_EQ(b.warps.size(), f.warp ? 1u : 0u) << f.taste;
        if (f.warp)
        {
            // The warp x is 100 + 8 × (new length + 1): "abcd" gives 140, "ab" gives 124, and ""
            // gives 108.
            EXPECT_EQ(b.warps[0].first, 100 + 8 * (s.GetLength() + 1));
            EXPECT_EQ(b.warps[0].second, 111); // 100 + 21 / 2, rounded
        }
    }
}
}
