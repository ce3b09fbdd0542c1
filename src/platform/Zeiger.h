#pragma once
// Mouse pointer shapes: the system's standard cursors and cursor files (.cur).
// A loaded cursor lives until the program ends: the window may still show it,
// and X11 ends a program that frees a cursor in use. Loading the same kind or
// file again hands out the same cursor.

#include <cstdint>
#include <string>
#include <vector>

namespace sf
{
class Cursor;
class Window;
}

using ZeigerHandle = const sf::Cursor*;

// The system cursor of a kind of the cursor table (0..17, anything else is
// the arrow); a shape that X11 lacks gives the arrow. Null without a display.
ZeigerHandle LadeSystemZeiger(int art);
// A cursor from a .cur file; null when the file is missing, unreadable or
// there is no display.
ZeigerHandle LadeZeigerDatei(const std::string& pfad);
// Shows the cursor in the window (nothing when either is null).
void SetzeFensterZeiger(sf::Window* fenster, ZeigerHandle zeiger);
// Moves the pointer to a position in desktop coordinates.
void SetzeZeigerPosition(int x, int y);

// One picture of a cursor file, decoded to RGBA rows from the top.
struct CurBild
{
    unsigned lBreite = 0;
    unsigned lHoehe = 0;
    unsigned lHotX = 0;
    unsigned lHotY = 0;
    std::vector<std::uint8_t> pixel; // lBreite * lHoehe * 4 bytes
};

// Decodes a .cur file (the picture nearest 32 x 32; DIB with 1, 4, 8, 24 or
// 32 bits per pixel and AND mask, or PNG). False for anything malformed and
// for a picture wider or higher than 1024 pixels.
bool LiesCurDatei(const std::vector<std::uint8_t>& daten, CurBild& bild);
