#pragma once
// In- and outputs of one avoidance-course evaluation
// (CXAreaMblEigen::BerechneAusweichKurs).

#include "foundation/CXPunkt.h"

#include <cstdint>

struct AusweichDaten
{
    // In and out: distance and bearing from the ship to the obstacle.
    double dAbstand = 0.0;
    double dRichtung = 0.0;
    // Out: the obstacle's position or its point of nearest approach.
    CXPunkt pkZiel;
    // Out: the ship's heading, then the orbit course; the ship's speed; the
    // speed of the orbit course.
    double dKurs = 0.0;
    double dTempo = 0.0;
    double dUmlaufTempo = 0.0;
    // In and out: alarm distance, avoidance radius, minimum distance.
    double dRadius1 = 0.0;
    double dRadius2 = 0.0;
    double dRadius3 = 0.0;
    // In and out: keep away (go round) instead of passing on a tangent.
    std::uint8_t bUmlauf = 0;
    // In: the start points of both tangents; out: the tangent points.
    CXPunkt pkLinks;
    CXPunkt pkRechts;
    double dWinkelLinks = 0.0;
    double dWinkelRechts = 0.0;
    double dLaengeLinks = 0.0;
    double dLaengeRechts = 0.0;
    // Out: relative motion of the ship against the obstacle.
    double dRelWinkel = 0.0;
    double dRelTempo = 0.0;
    double dBahnWinkel = 0.0;
    std::uint8_t bNaehern = 0;
};
