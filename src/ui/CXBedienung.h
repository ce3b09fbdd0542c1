#pragma once
// What the widgets use of the player command table: the in-game mouse of
// this frame (pointer, movement, last action, cursor kinds), the key typed in
// this frame, the command states they read and clear, and the pointer warp.
// The command table of the world implements it; tests hand in their own.

#include "foundation/CXPkt.h"
#include "foundation/CXString.h"

class CXBedienung
{
public:
    virtual ~CXBedienung() = default;

    // The in-game mouse exists and is active.
    virtual bool IstZeigerAktiv() const = 0;
    // Pointer position in window pixels (integer mirrors).
    virtual int GibZeigerX() const = 0;
    virtual int GibZeigerY() const = 0;
    // Movement in x and y and wheel movement of this frame.
    virtual int GibZeigerDX() const = 0;
    virtual int GibZeigerDY() const = 0;
    virtual int GibZeigerRad() const = 0;
    // Last mouse action code of this frame (4 move, 8 first button clicked,
    // 9 first held, 10 second clicked, 11 second held, 0 none).
    virtual int GibMausAktion() const = 0;
    // Key typed in this frame: one character, a "^" token or empty.
    virtual CXString GibTaste() const = 0;
    // State of player command n.
    virtual int GibBefehlsZustand(const int& n) const = 0;
    virtual void SetzeBefehlsZustand(const int& n, const int& lZustand) = 0;
    // Moves the system pointer to a point in window coordinates.
    virtual void VersetzeZeiger(const CXPkt& pk) = 0;
    // Cursor kind in force and cursor kind requested by a widget.
    virtual int GibZeigerArt() const = 0;
    virtual int GibZeigerArtWunsch() const = 0;
    virtual void SetzeZeigerArtWunsch(const int& lArt) = 0;

protected:
    CXBedienung() = default;
    CXBedienung(const CXBedienung&) = default;
    CXBedienung& operator=(const CXBedienung&) = default;
};
