#pragma once
// The main menu: back to the start menu, load, save, level files, a
// multiplayer entry, the options and the end of the program. Its entries
// appear one after another after it opens; load, level and save open a side
// panel with the file lists and the save panel. Built anew in every frame
// while shown; the object keeps its place, a frame counter and the flags of
// the last frame.

#include "foundation/CXPunkt.h"

#include <cstdint>

class CXYphorinWelt;
class CXDateiListen;
class CXBedienung;

class CXHauptMenue
{
public:
    static constexpr double kdBreite = 240.0;
    static constexpr double kdHoehe = 465.0;

    // Makes its file lists.
    explicit CXHauptMenue(CXYphorinWelt* pWelt = nullptr);
    CXHauptMenue(const CXHauptMenue&) = delete;
    CXHauptMenue& operator=(const CXHauptMenue&) = delete;
    virtual ~CXHauptMenue();

    // Builds, draws and tests the menu for this frame, draws the side panel
    // while it is open and runs the choice on a click of the first button.
    void ZeigeHauptMenu();
    // The open side panel with its connector lines.
    void ZeigeSeitenFenster(CXBedienung* pBefehle);
    // Carries out the choice of this frame.
    void WendeHauptWahlAn();
    // Opens or closes the side panel; closing clears the lists' flags.
    void SetzeSeitenFensterOffen(const std::uint8_t& bOffen);
    // What closing the menu clears: every flag from bPauseVorher to
    // bGesperrt, and the file lists' numbers and names.
    void SetzeZustandZurueck();
    // While the save name is being typed or the multiplayer panel is open,
    // command 17 does not close the menu.
    bool IstBeschaeftigt() const;

    CXYphorinWelt* pWelt = nullptr;
    CXDateiListen* pDateiListen = nullptr;
    CXPunkt pkPosition;
    CXPunkt pkUntenRechts;
    int lBildZaehler = 0;
    std::uint8_t bPauseVorher = 0;
    std::uint8_t bOffen = 0;
    std::uint8_t bSeitenFenster = 0;
    std::uint8_t bLadenModus = 0;
    std::uint8_t bLevelModus = 0;
    std::uint8_t bSpeichernModus = 0;
    std::uint8_t bMehrspielerOffen = 0;
    std::uint8_t bMausUeber = 0;
    std::uint8_t bStart = 0, bLaden = 0, bSpeichern = 0, bLevel = 0, bMehrspieler = 0, bOptionen = 0, bEnde = 0;
    std::uint8_t bSchliessen = 0;
    std::uint8_t bGezogen = 0;
    std::uint8_t bGesperrt = 0;
};
