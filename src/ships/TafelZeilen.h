#pragma once
// Layout of the ships' device panels: value rows stacked down a window's
// content, separators between groups, the pipes' level and the window size
// the widgets need. The rows are immediate-mode widgets: each draws itself
// when it is made and is gone when the call returns.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "ships/TeileListen.h"

#include <list>

class CXAreaDienste;
class CXAreaMbl;
class CXBedienung;
class CXFenster;
class CXZeichnen;

// Level, sub-layer and priority of the panels' lines and pipes.
inline constexpr int klTafelEbene = 20;
inline constexpr int klTafelLayer = 10001;
inline constexpr int klTafelPrio = 0;

// The main window's size in pixels as the widgets take it ((0, 0) without a
// window).
CXPunkt TafelBildGroesse(const CXZeichnen* pZ);
// The point with both coordinates rounded to whole pixels.
CXPunkt TafelGerundet(const CXPunkt& pk);
// The ship's screen position moved by dx and by dyRadien screen radii (its
// radius times the area's zoom) down; the screen position alone without an
// area.
CXPunkt TafelBeiSchiff(const CXAreaMbl* pSchiff, const double& dx, const double& dyRadien);
// A history list as the diagram reads it: pointers to its values, newest
// first. The list must outlive the result.
std::list<double*> TafelWerte(TeilVerlauf* pVerlauf);
// Two box lines from A to B: across to B's x, then up or down to B.
void TafelKastenWinkel(CXZeichnen* pZ, const CXPunkt& a, const CXPunkt& b);

// What a row left behind: its rectangle and the mouse event it saw.
struct TafelZeile
{
    CXPunkt pkObenLinks;
    CXPunkt pkUntenRechts;
    int lMausEreignis = 0;

    // The middles of the row's left and right edges.
    CXPunkt LinksMitte() const;
    CXPunkt RechtsMitte() const;
};

class TafelZeilen
{
public:
    // Rows start at the window's content corner and span its content width.
    TafelZeilen(const CXFenster& fenster, CXAreaDienste* pWelt, const CXPunkt& pkBild);

    // One value row; with ucFarbe not 0 it is drawn once more over itself in
    // that text colour. pBefehle lets the row see the pointer.
    TafelZeile Zeile(const CXString& sName, const CXString& sWert, const unsigned char& ucFarbe = 0,
                     CXBedienung* pBefehle = nullptr);
    // A line across the content, then one border lower.
    void Trenner();

    CXAreaDienste* pWelt = nullptr;
    CXPunkt pkBild;
    CXPunkt pkPos;
    double dBreite = 0.0;
    double dRand = 3.0;
    double dSchritt = 18.0;
};

// Format with one call: the text of a printf-style format.
CXString TafelText(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));
