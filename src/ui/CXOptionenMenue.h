#pragma once
// The options menu object the world holds: its open flag and the pause state
// saved while it is shown. Its page is drawn by its tick.

#include <cstdint>

class CXYphorinWelt;

class CXOptionenMenue
{
public:
    explicit CXOptionenMenue(CXYphorinWelt* pWelt = nullptr) : pWelt(pWelt) {}
    virtual ~CXOptionenMenue() = default;

    // The menu's tick while it is shown: no page is built yet.
    void ZeigeOptionenMenu() {}

    CXYphorinWelt* pWelt = nullptr;
    std::uint8_t bOffen = 0;
    std::uint8_t bPauseGemerkt = 0;
};
