#pragma once
// The start menu: a window with the level group buttons, a row of level
// cells under each group reached and the way on to the main menu. It is
// built anew in every frame while shown; the object keeps only its place,
// its drag state and what lay under the pointer in the last frame.

#include "foundation/CXPunkt.h"

#include <cstdint>

class CXYphorinWelt;
class CXBedienung;

class CXStartMenue
{
public:
    explicit CXStartMenue(CXYphorinWelt* pWelt = nullptr);
    virtual ~CXStartMenue() = default;

    // Builds, draws and tests the menu for this frame; a click of the first
    // button runs the choice in the same frame.
    void ZeigeStartMenu();
    // One row of ten level cells from lErster on; gives the point where the
    // next item goes.
    CXPunkt ZeigeLevelReihe(const CXPunkt& pkFenster, const CXPunkt& pkStart, CXBedienung* pBefehle, const int& lGruppe,
                            const int& lErster);
    // Carries out the choice of this frame.
    void WendeStartWahlAn();

    // The window's height for the highest group reached.
    int GibHoehe() const;

    CXYphorinWelt* pWelt = nullptr;
    // Top-left corner; a rounded x below 0 means not placed yet.
    CXPunkt pkPosition;
    std::uint8_t bMausUeber = 0;
    std::uint8_t bGezogen = 0;
    std::uint8_t bSchliessen = 0;
    std::uint8_t bPauseVorher = 0;
    std::uint8_t bOffen = 0;
    std::uint8_t bGruppe1 = 0, bGruppe2 = 0, bGruppe3 = 0;
    std::uint8_t bZumHauptMenue = 0;
    std::uint8_t bWeiterSpielen = 0;
    int lWahlGruppe = 0;
    int lWahlLevel = 0;
};
