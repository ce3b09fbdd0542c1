#pragma once
// The gravity-field map of a play area: the summed pull of all gravitational
// bodies sampled on a grid over the visible part of the area, drawn as dots
// with pull arrows, optionally as triangles with slope shading and contour
// lines, with a statistics text and a drawing-exchange export. Held and
// owned by the area's object store.

#include "foundation/CXObjekt.h"
#include "foundation/CXString.h"

#include <cstdint>
#include <list>

class CXGravDrk;
class CXPunkt;
class CXYphorinAreaObj;

// The scale shared by every map of every area; written only by Berechne.
extern double gdGravFeldMax;
extern double gdGravFeldMin;
extern double gdGravFeldStufe;

class CXGravFeld : public CXObjekt
{
public:
    CXGravFeld();
    CXGravFeld(const CXGravFeld&) = delete;
    CXGravFeld& operator=(const CXGravFeld&) = delete;
    ~CXGravFeld() override;

    // Record: the six switches, interval and grid size, the five doubles,
    // the sample points and the triangles as owned objects.
    void Schreibe(CXBinOStream& ar) override;
    void Lies(CXBinOStream& ar) override;

    void Init();
    // Samples, shared scale and (with one of the triangle switches on) the
    // triangles and contour lines. Needs the owner.
    void Berechne();
    void Zeichne();
    void ZeichneStatistik();
    // The statistics text as drawn.
    CXString StatistikText() const;
    // Writes the map and the bodies to the save folder; true when the file
    // was written completely.
    bool SchreibeDxf();
    void LoescheMessPunkte();
    void LoescheDreiecke();

    // Takes the new maximum and minimum into the shared scale, or keeps the
    // shared one while the maximum lies within a fifth to five times it.
    void UebernehmeSkala(const double& dNeuMax, const double& dNeuMin);
    // Rebuilds the triangles and, with contour lines on, their segments.
    void BaueDreiecke();

    // Owner; not owned, not stored.
    CXYphorinAreaObj* pBesitzer = nullptr;
    double dMax = 0.0;
    double dMin = 0.0;
    double dStufe = 0.0;
    std::list<CXPunkt*> MessPunkte;
    std::list<CXGravDrk*> Dreiecke;
    std::uint8_t bZeigePunkte = 1;
    std::uint8_t bHoehenLinien = 0;
    std::uint8_t bImpuls = 0;
    std::uint8_t bHalbiereStufen = 1;
    std::uint8_t bNeigung = 0;
    std::uint8_t bDreiecke = 0;
    std::int32_t lIntervall = 13;
    std::int32_t lAnzahlX = 42;
    std::int32_t lAnzahlY = 34;
    double dZellBreite = 0.0;
    double dZellHoehe = 0.0;
};
