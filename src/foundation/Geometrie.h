#pragma once
// Plane geometry on points: bounding box, circle/circle and line/line
// crossings, contact of moving discs, polygon centroid, circle through three
// points and the orbit ellipse from a focus and two tangents. Only x and y
// take part. Result points are written with the point setters, so a result
// CXPunkt loses its attributes unless said otherwise.

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"

#include <list>

// Corners of the bounding box of the points (written with SetzeXY) and the
// length of its diagonal. An empty list gives the corners (+DBL_MAX, +DBL_MAX)
// and (-DBL_MAX, -DBL_MAX) and +infinity.
double UmgebendesRechteck(const std::list<CXPunkt*>& liste, CXPunkt* min, CXPunkt* max);

// Crossing points of the circles (A, rA) and (B, rB). With a reference point
// the first output receives the crossing nearer to it; otherwise the one with
// the larger y offset from A. Circles that touch from outside, lie apart,
// share their centre or lie clearly inside one another give false with the
// outputs untouched; a touching or nearly touching pair gives one point in
// both outputs.
bool SchnittKreisKreis(const CXPkt& A, const double& rA, const CXPunkt& B, const double& rB, const CXPunkt* bezug,
                       CXPunkt* erster, CXPunkt* zweiter);

// Crossing of the line a1-a2 with the line b1-b2. *lage receives the position
// code of LageAufStrecken; the crossing is written whenever the lines are not
// parallel. True when the crossing lies on at least one of the segments.
bool SchnittGeradeGerade(const CXPunkt& a1, const CXPunkt& a2, const CXPunkt& b1, const CXPunkt& b2, int* lage,
                         CXPunkt* schnitt);

// 3: t and u lie on their segments, 1: only t, 2: only u, 0: neither
// (a parameter lies on its segment within [-1e-5, 1.00001]).
int LageAufStrecken(const double& t, const double& u);

// Mode 1: the segments cross; mode 0: the crossing lies on at least one
// segment; any other mode: false.
bool SchneidenSichStrecken(const CXPunkt& a1, const CXPunkt& a2, unsigned char modus, const CXPunkt& b1,
                           const CXPunkt& b2);

// Contact test of two moving discs (headings in radians). *luecke receives
// the gap between the rims (0 when one centre lies deep inside the other disc).
bool BeruehrenSichKreise(const CXPunkt& m1, const double& r1, const double& kurs1, const double& v1, const CXPunkt& m2,
                         const double& r2, const double& kurs2, const double& v2, unsigned char modus, double* luecke);

// Area centroid of the polygon through the list's points. An open polygon is
// closed temporarily; the caller's list is unchanged afterwards. False for a
// missing list, fewer than four points after closing, or zero area.
bool FlaechenSchwerpunkt(std::list<CXPunkt*>* liste, CXPunkt* schwerpunkt);

// Circle through p1, p2 (the middle point) and p3, from the crossing of the
// two 100-unit perpendicular bisector segments. The centre output carries the
// radius in its dRadius. On failure the centre becomes (0, 0, 0) and the
// radius 0; without a centre output nothing is written.
bool UmkreisDreiPunkte(const CXPunkt& p1, const CXPunkt& p2, const CXPunkt& p3, CXPunkt* zentrum, double* radius);

// Orbit ellipse with focus F1 through P1 and P2, tangent to the directions in
// their dDrehung. Mode 1 averages a and c with the values passed in (when > 0).
// On failure every given output is zeroed and the result is false.
bool BahnEllipseAusTangenten(const CXPunkt& F1, const CXPunkt& P1, const CXPunkt& P2, CXPunkt* zentrum, double* a,
                             double* b, CXPunkt* F2, double* c, double* e, double* achse, unsigned char modus);
