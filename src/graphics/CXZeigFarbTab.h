#pragma once
// The palette page of the options menu: all 256 entries of the active palette
// as numbered hexagons in rings around the window centre, and an animated
// legend of each colour ramp (one hexagon stepping through the ramp's
// colours every 25 frames). Everything goes to level 20, sub-layer 0.

class CXYphorinWelt;
class CXSfmlWindow;
class CXZeichnen;
class CXPunkt;
class CXString;
class CXFarbTabSchale;

class CXZeigFarbTab
{
public:
    explicit CXZeigFarbTab(CXYphorinWelt* pWelt);
    CXZeigFarbTab(const CXZeigFarbTab&) = delete;
    CXZeigFarbTab& operator=(const CXZeigFarbTab&) = delete;
    virtual ~CXZeigFarbTab();

    // Adds the page for this frame; the hexagon radius (0 without world or
    // window; no drawing without display list).
    int Zeichne();
    // The same for a given window and display list.
    static int Zeichne(CXSfmlWindow* pFenster, CXZeichnen* pZeichnen);

    // Hexagon radius for a window size.
    static int Radius(int lBreite, int lHoehe);
    // One entry: a hexagon filled with palette index lIndex and its label
    // ("%d", or "%s:%d" with a label).
    static void ZeichneFarbFeld(CXZeichnen* pZeichnen, const CXPunkt& p, const int& lRadius, unsigned char ucLinie,
                                const int& lIndex, const CXString& sMarke);
    static void ZeichneSchalenLegende(CXSfmlWindow* pFenster, CXZeichnen* pZeichnen, int lBreite, int lHoehe, int r,
                                      int lPeriode);
    static void ZeichneMischLegende(CXSfmlWindow* pFenster, CXZeichnen* pZeichnen, int lBreite, int lHoehe, int r,
                                    int lPeriode);
    // The palette index a legend hexagon shows this frame; advances the ramp
    // in the frames whose counter is a multiple of the period.
    static int GezeigterEintrag(CXFarbTabSchale* pSchale, unsigned int lBildZaehler, int lPeriode);

    CXYphorinWelt* pWelt = nullptr;
};
