/*
 * Turns the platform's raw button and position readings into per-poll mouse state. Abfrage is the
 * per-frame entry. It advances each held counter with ZaehleTaste, derives pressed, held-down and
 * click flags with WerteTasteAus, and takes the move from the previous position by saturating
 * subtraction. It then sets the move, drag and path-length values. The wheel total lRad is fed
 * through AddiereRad and only read by the poll, and after Zuruecksetzen positions are read only
 * once pFenster is set again.
 */
#include "foundation/CXMaus.h"

#include "platform/Eingabe.h"
#include "platform/Piepser.h"
#include "platform/Zeiger.h"

#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/Window.hpp>

#include <cmath>
#include <limits>

namespace
{
// Held counter: frames held, -1 in the first poll after a release, else 0.
bool ZaehleTaste(std::int32_t& zaehler, bool gedrueckt)
{
    // Returns whether the button is down, so any held button makes Abfrage report a change; the
    // increment stops at the int32 maximum instead of wrapping.
    if (gedrueckt)
    {
        if (zaehler < std::numeric_limits<std::int32_t>::max())
            ++zaehler;
        return true;
    }
    // Example: held for 4 polls gives a counter of 4, the release gives -1 and the poll after
    // gives 0; a counter already 0 or -1 settles at 0.
    zaehler = zaehler > 0 ? -1 : 0;
    return false;
}

void WerteTasteAus(std::int32_t zaehler, std::uint8_t& unten, std::uint8_t& gedrueckt, std::uint8_t& klick,
                   std::uint8_t& aktivitaet)
{
    // Counters 1 to 6 mark a press, and from 7 on the button is also held-down; the else path
    // treats 0 and -1 alike.
    if (zaehler >= 1)
    {
        if (zaehler > 6)
            unten = 1;
        gedrueckt = 1;
        aktivitaet = 1;
        return;
    }
    // A click is a release after a press that never reached held-down: pressed for 3 polls then
    // released gives klick 1, while held for 7 polls gives none.
    if (gedrueckt == 1 && unten == 0)
    {
        klick = 1;
        aktivitaet = 1;
    }
    gedrueckt = 0;
    unten = 0;
}

std::int32_t Differenz(std::int32_t a, std::int32_t b)
{
    // Subtracts in 64 bits and clamps, so INT32_MAX minus -1 gives INT32_MAX instead of
    // overflowing.
    const std::int64_t d = static_cast<std::int64_t>(a) - b;
    if (d > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (d < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(d);
}
}

CXMaus::CXMaus() { Zuruecksetzen(); }

CXMaus::~CXMaus() = default;

void CXMaus::SetzePosition(const int& x, const int& y) { SetzeZeigerPosition(x, y); }

void CXMaus::SetzePositionPkt(const CXPkt& p) { SetzeZeigerPosition(p.lX, p.lY); }

// bDruckGemeldet is not cleared here, so a reported press survives a reset.
void CXMaus::Zuruecksetzen()
{
    lTaste1 = lTaste2 = lTaste3 = 0;
    lDx = lDy = 0;
    lRad = 0;
    lPosX = lPosY = 0;
    lAltX = lAltY = 0;
    bUnten1 = bGedrueckt1 = bUnten2 = bGedrueckt2 = bUnten3 = bGedrueckt3 = 0;
    bKlick1 = bKlick2 = bKlick3 = 0;
    bZiehen1 = bZiehen2 = bZiehen3 = 0;
    bBewegt = 0;
    lBewegtDx = lBewegtDy = lBewegtRad = 0;
    dWeg = 0.0;
    lNachX = lNachY = lVonX = lVonY = -1;
    bAktiv = 1;
    bAktivitaet = 0;
    bZeigerSichtbar = 0;
    pFenster = nullptr;
    pSchrift = nullptr;
    sText.Empty();
    lZeigerArt = 0;
    lZeigerArtWunsch = 0;
}

bool CXMaus::NimmGemeldetenDruck()
{
    const bool gemeldet = bDruckGemeldet != 0;
    bDruckGemeldet = 0;
    return gemeldet;
}

void CXMaus::AddiereRad(std::int32_t delta)
{
    const std::int64_t s = static_cast<std::int64_t>(lRad) + delta;
    if (s > std::numeric_limits<std::int32_t>::max())
        lRad = std::numeric_limits<std::int32_t>::max();
    else if (s < std::numeric_limits<std::int32_t>::min())
        lRad = std::numeric_limits<std::int32_t>::min();
    else
        lRad = static_cast<std::int32_t>(s);
}

bool CXMaus::Abfrage(int, const bool& debug)
{
    bAktivitaet = 0;
    // An inactive mouse returns before the flags are cleared, so clicks, drags and bBewegt keep
    // their values from the last active poll.
    if (bAktiv != 1)
        return false;
    bKlick1 = bKlick2 = bKlick3 = 0;
    bZiehen1 = bZiehen2 = bZiehen3 = 0;
    bBewegt = 0;
    bool geaendert = false;

    EingabeQuelle& ein = Eingabe();
    geaendert |= ZaehleTaste(lTaste1, ein.MausTasteGedrueckt(sf::Mouse::Left));
    geaendert |= ZaehleTaste(lTaste2, ein.MausTasteGedrueckt(sf::Mouse::Right));
    geaendert |= ZaehleTaste(lTaste3, ein.MausTasteGedrueckt(sf::Mouse::Middle));

    if (pFenster)
    {
        int x = 0, y = 0;
        ein.MausPosition(pFenster, x, y);
        // While the old position is (0,0), as after Zuruecksetzen, it is seeded from this reading,
        // so the first move is 0 rather than a jump from the origin.
        if (lAltX == 0 && lAltY == 0)
        {
            lAltX = x;
            lAltY = y;
        }
        else
        {
            lAltX = lPosX;
            lAltY = lPosY;
        }
        lPosX = x;
        lPosY = y;
        lDx = Differenz(lPosX, lAltX);
        lDy = Differenz(lPosY, lAltY);
        if (lDx != 0 || lDy != 0)
            geaendert = true;
    }

    // The poll never clears lRad, so a non-zero wheel total counts as activity on every poll.
    if (lRad != 0 || geaendert)
        bAktivitaet = 1;

    // Each call touches only its own button's flags and can only set bAktivitaet, so the order 1,
    // 3, 2 does not change the result.
    WerteTasteAus(lTaste1, bUnten1, bGedrueckt1, bKlick1, bAktivitaet);
    WerteTasteAus(lTaste3, bUnten3, bGedrueckt3, bKlick3, bAktivitaet);
    WerteTasteAus(lTaste2, bUnten2, bGedrueckt2, bKlick2, bAktivitaet);

    // When the mouse is still, from and to both become the current position. Otherwise a move of
    // dx 3, dy 4 adds 5 to dWeg, and a button already held-down sets its drag flag.
    if (lPosX == lAltX && lPosY == lAltY && lRad == 0)
    {
        lBewegtDx = lBewegtDy = lBewegtRad = 0;
        lNachX = lVonX = lPosX;
        lNachY = lVonY = lPosY;
    }
    else
    {
        bBewegt = 1;
        bAktivitaet = 1;
        lBewegtDx = lDx;
        lBewegtDy = lDy;
        lBewegtRad = lRad;
        lNachX = lPosX;
        lNachY = lPosY;
        lVonX = lAltX;
        lVonY = lAltY;
        dWeg += std::hypot(static_cast<double>(lDx), static_cast<double>(lDy));
        if (bUnten1 == 1)
            bZiehen1 = 1;
        if (bUnten2 == 1)
            bZiehen2 = 1;
        if (bUnten3 == 1)
            bZiehen3 = 1;
    }

    if (debug)
    {
        sText.Format("Maus(%d/%d/%d): ", lDx, lDy, lRad);
        struct
        {
            std::uint8_t klick, unten, ziehen;
            int frequenz;
            const char* name;
        } const tasten[3] = {{bKlick1, bUnten1, bZiehen1, 400, " Button1"},
                             {bKlick2, bUnten2, bZiehen2, 500, " Button2"},
                             {bKlick3, bUnten3, bZiehen3, 700, " Button3"}};
        for (const auto& t : tasten)
        {
            if (t.klick)
            {
                Beep(t.frequenz, 100);
                sText += CXString(t.name) + "::Klick";
            }
            else if (t.unten)
            {
                sText += CXString(t.name) + "::Down";
                if (t.ziehen)
                    sText += CXString("+Move");
            }
        }
        CXString teil;
        if (bBewegt)
        {
            teil.Format(" X: %d Y: %d", lDx, lDy);
            sText += teil;
        }
        teil.Format(" Weg: %0.0f", dWeg);
        sText += teil;
    }
    return bAktivitaet == 1;
}

void CXMaus::ZeigeZeiger(const bool& zeigen)
{
    // The wish is stored even without a window and is applied only when one is set.
    bZeigerSichtbar = zeigen ? 1 : 0;
    if (pFenster)
        pFenster->setMouseCursorVisible(zeigen);
}
