#pragma once
// The options menu: the palette page, music and sound effects on or off,
// the gravity-lines entry and the way back to the main menu. The palette
// page replaces the window by every palette entry around the centre of the
// drawing area, with one button that leaves the whole menu. Built anew in
// every frame while shown.

#include "foundation/CXPunkt.h"

#include <cstdint>

class CXYphorinWelt;
class CXZeigFarbTab;

class CXOptionenMenue
{
public:
    static constexpr double kdBreite = 256.0;
    static constexpr double kdHoehe = 345.0;

    explicit CXOptionenMenue(CXYphorinWelt* pWelt = nullptr);
    CXOptionenMenue(const CXOptionenMenue&) = delete;
    CXOptionenMenue& operator=(const CXOptionenMenue&) = delete;
    virtual ~CXOptionenMenue();

    // Draws the palette page or the options window, tests them and runs the
    // choice on a click of the first button.
    void ZeigeOptionenMenu();
    // Carries out the choice of this frame.
    void WendeOptionAn();
    // What closing the menu clears: every flag from bPauseVorher to
    // bZurueck (the palette page is left as well).
    void SetzeZustandZurueck();

    CXYphorinWelt* pWelt = nullptr;
    CXZeigFarbTab* pFarbTafel = nullptr;
    CXPunkt pkPosition;
    std::uint8_t bPauseVorher = 0;
    std::uint8_t bGezogen = 0;
    std::uint8_t bFarbSeite = 0;
    std::uint8_t bOffen = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t bSchliessen = 0;
    std::uint8_t bFarben = 0, bMusik = 0, bKrach = 0, bGravLinien = 0, bHauptMenue = 0;
    std::uint8_t bZurueck = 0;
};
