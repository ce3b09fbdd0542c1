#pragma once
// The start menu object the world holds: its open flag and the pause state
// saved while it is shown. Its page is drawn by its tick.

#include <cstdint>

class CXYphorinWelt;

class CXStartMenue
{
public:
    explicit CXStartMenue(CXYphorinWelt* pWelt = nullptr) : pWelt(pWelt) {}
    virtual ~CXStartMenue() = default;

    // The menu's tick while it is shown: no page is built yet.
    void ZeigeStartMenu() {}

    CXYphorinWelt* pWelt = nullptr;
    std::uint8_t bOffen = 0;
    std::uint8_t bPauseGemerkt = 0;
};
