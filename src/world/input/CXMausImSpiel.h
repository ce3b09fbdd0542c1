#pragma once
// In-game mouse and keyboard. The mouse turns each frame's poll into player
// commands (2 to 13 for plain activity, clicks and held buttons, 75 to 90
// for middle-button and wheel actions in the playing field), keeps the
// pointer in screen and field coordinates and draws the pointer readout.

#include "foundation/CXMaus.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

#include <cstdint>

class CXYphorinWelt;
class CXBefehle;
class CXZeichnen;

// Where the in-game mouse takes its per-frame poll from: it fills the mouse
// part's counters, flags, position, movement and wheel and reports activity,
// as CXMaus::Abfrage does with the device. Lets the poll be scripted.
class CXMausQuelle
{
public:
    virtual ~CXMausQuelle() = default;
    virtual bool Abfrage(CXMaus& maus) = 0;
};

class CXMausImSpiel : public CXMaus
{
public:
    // Last actions.
    static constexpr int klKeine = 0;
    static constexpr int klBewegung = 4;

    CXMausImSpiel();
    ~CXMausImSpiel() override;

    // Places the system pointer at (x, y) inside the bound window.
    void SetzePosition(const int& x, const int& y) override;
    void SetzePositionPkt(const CXPkt& p) override;
    void SetzePositionPunkt(const CXPunkt& p) { SetzePositionPkt(p); }

    // No world; all five points (-1, -1); no last action; both flags clear.
    void Init();
    // The per-frame poll and the triggers of the input tick; true on activity.
    bool ErzeugeBefehle(CXBefehle& befehle);
    // Refreshes the five points from the poll (only with an active area).
    void BerechneFeldPunkt();
    // The middle-button and wheel commands inside the playing field.
    void FeldBefehle(CXBefehle& befehle);
    int GibLetzteAktion() const { return lLetzteAktion; }
    // The pointer readout.
    void ZeigePosition(CXZeichnen* pZ);
    // The gravity part of the readout for a field strength g (speed of light
    // c) in a direction: the arrow at the pointer, the text and its colour.
    // False, with nothing changed, while g is not above 0.015.
    bool ZeichneSchwere(CXZeichnen* pZ, const double& g, const double& richtung, const double& c, const int& stufe,
                        CXString& text, unsigned char& farbe) const;

    // The poll used instead of the device while set (not owned).
    void SetzeQuelle(CXMausQuelle* quelle) { pQuelle = quelle; }

    CXYphorinWelt* pWelt = nullptr;
    CXPunkt pkBildAlt;
    // Pointer in window pixels; dMasse, dDrehung, dRadius hold this poll's
    // movement x, movement y and wheel value, lArt the last command 5 to 13
    // triggered by it (0 when none).
    CXPunkt pkBild;
    // pkBild minus the active area's screen origin.
    CXPunkt pkArea;
    CXPunkt pkFeldAlt;
    // The pointer in field units.
    CXPunkt pkFeld;
    std::int32_t lLetzteAktion = klKeine;
    std::uint8_t bImFeld = 0;
    std::uint8_t bUeberUebersicht = 0;

private:
    bool Abfragen();
    // Triggers n and records it as this poll's last command and action.
    void Melde(CXBefehle& befehle, const int& n, const int& lAktion);

    CXMausQuelle* pQuelle = nullptr;
};
