#pragma once
// Frame statistics: the world's step, input, field and draw times with their
// sums, minima and maxima, drawn each frame as the diagnostics overlay (a
// column of text lines at the left edge: timings, display-list and object
// counts, the area's mass and momentum sums, pass timings and physics
// switches) together with the title lines of timed levels.

#include <cstdint>

class CXYphorinWelt;
class CXYphorinArea;
class CXZeit;

class CXYphorinStatistik
{
public:
    // Indices of the four times.
    enum
    {
        klSchritt = 0,
        klEingabe = 1,
        klFeld = 2,
        klZeichnen = 3,
        klZeitenAnzahl = 4
    };

    explicit CXYphorinStatistik(CXYphorinWelt* pWelt);
    CXYphorinStatistik(const CXYphorinStatistik&) = delete;
    CXYphorinStatistik& operator=(const CXYphorinStatistik&) = delete;
    virtual ~CXYphorinStatistik();

    // The world's frame counter, the times, sums and maxima 0, the minima the
    // largest double, the active field's minimum load average 1.
    void SetzeZurueck();
    // The overlay; shown while the area's statistics or timing switch is on,
    // after the first second of frames and unless the displays are off.
    void ZeichneUebersicht(CXYphorinArea* pArea);
    // The caption and countdown of a level with a time limit.
    void ZeichneTitel();

    CXYphorinWelt* pWelt = nullptr;
    // Step, input, field and draw timers.
    CXZeit* pUhr[klZeitenAnzahl] = {};
    double dZeit[klZeitenAnzahl] = {};
    double dSumme[klZeitenAnzahl] = {};
    double dMax[klZeitenAnzahl] = {};
    double dMin[klZeitenAnzahl] = {};

    // Running values of the whole run (never reset).
    std::int32_t lMaxObjekte = 0;
    std::int32_t lMaxAnims = 0;
    std::int32_t lMaxLebendig = 0;
    std::int32_t lMaxKugelnNeu = 0;
    double dMaxWert8 = 0.0;
    std::int32_t lEffektSperre = 0;
};
