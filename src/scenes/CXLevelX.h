#pragma once
// Scene dispatcher: a one-shot level builder that holds only the world. It
// resets the play area and runs the builder of a scene number; each builder
// names its scene and the one that follows, sets the scene time and the
// level-finished conditions, prepares the view and switches, places its
// bodies and craft and writes its narration into the message ticker.
//
// The builders reach the world (names, scene time, pause, screen size,
// ticker) only through the few accessors below, which live beside the world.

#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"

class CXYphorinWelt;
class CXYphorinArea;
class CXZufall;
class CXInfo;
class CXAreaMbl;

// Prepares a play area for a demonstration scene: the world runs, the
// overview window is renewed, the display switches and the default markings
// are off, relativity is on, the border mode is set and the restitution
// values and material constants are fresh. A null area does nothing.
void BereiteDemoAreaVor(CXYphorinArea* pArea, const int& lRandModus);

class CXLevelX
{
public:
    // Screen size used when the world has no window (or one of size 0):
    // headless runs build their scenes as on a 1920 x 1200 screen.
    static constexpr int klOhneFensterBreite = 1920;
    static constexpr int klOhneFensterHoehe = 1200;

    explicit CXLevelX(CXYphorinWelt* pWelt);
    CXLevelX(const CXLevelX&) = delete;
    CXLevelX& operator=(const CXLevelX&) = delete;
    virtual ~CXLevelX();

    // Resets the world's active area (when its area kind is 0) and the
    // statistics, then builds the scene. True when a builder for the number
    // exists, whatever it returned.
    bool BaueDemoSzene(const int& lSzene, const bool& bSolo);

    // The scene number of a level name: the integer at its start (leading
    // blanks and a sign allowed), 0 when it starts with none or when the
    // number exceeds the int range.
    static int LevelNummer(const CXString& sName);

    // A civil craft type word drawn from the pool (one draw).
    static CXString ZufallsMobilTyp(CXZufall& zufall);

    // Start series (1000 to 1006; scene 1 is 1001 without solo).
    bool BaueSzeneAreaMobilSchau(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo);
    bool BaueSzeneAsteroidenfeld(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo);
    bool BaueSzeneAsteroidenMobile(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo);
    bool BaueSzenePlanetentreffen(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo);
    bool BaueSzenePlanetenMobile(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo);
    bool BaueSzeneGravitatorenrennen(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo);
    bool BaueSzeneGravitatorenMobile(CXYphorinArea* pArea, CXZufall* pZufall, const bool& bSolo);

    // System series; the mode (2, 3, 4, 8, 9) chooses what is shown.
    bool BaueSystemSzene1(CXYphorinArea* pArea, CXZufall* pZufall, const int& lModus);
    bool BaueSystemSzene2(CXYphorinArea* pArea, CXZufall* pZufall, const int& lModus);
    bool BaueSystemSzene3(CXYphorinArea* pArea, CXZufall* pZufall, const int& lModus);

    // The solar system at one of its scales, with the orbits of lPlaneten
    // planets in view.
    bool BaueSonnensystem(const int& lPlaneten, CXYphorinArea* pArea, CXZufall* pZufall, const int& lMassstab,
                          const bool& bHud1, const bool& bSpur, const bool& bSpurArt1, const bool& bJahreszeiten,
                          const bool& bBahnEllipse, const bool& bSonnenMarken, const bool& bKometen);
    bool BaueSonnenSzene1(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueSonnenSzene2(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueSonnenSzene3(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueSonnenSzene4(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueSonnenSzene5(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueSonnenSzene6(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueSonnenSzene7(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueSonnenSzene8(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBahnellipseSzene1(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBahnellipseSzene2(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBahnellipseSzene3(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBahnellipseSzene4(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBahnellipseSzene5(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBahnellipseSzene6(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBahnellipseSzene7(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBahnellipseSzene8(CXYphorinArea* pArea, CXZufall* pZufall);

    // Comet scenes 1060 to 1062 (the dispatcher sets their names).
    bool BaueKometenSzene(CXYphorinArea* pArea, CXZufall* pZufall);

    // Unpowered flight 1100 to 1102: two large bodies fly at each other
    // while craft without plant, engine and weapons hang at the edges.
    bool BaueAntriebslosSzene1(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueAntriebslosSzene2(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueAntriebslosSzene3(CXYphorinArea* pArea, CXZufall* pZufall);

    // Blind-turned craft 1110 to 1112 and their random task program.
    bool BaueBlindgedrehtSzene1(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBlindgedrehtSzene2(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBlindgedrehtSzene3(CXYphorinArea* pArea, CXZufall* pZufall);
    static bool BaueBlindAufgaben(CXAreaMbl* pMbl);

    // Firing craft 1120 to 1123 in a ring of asteroids, and their program.
    bool BaueFeuerFreiSzene1(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueFeuerFreiSzene2(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueFeuerFreiSzene3(CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueFeuerFreiSzene4(CXYphorinArea* pArea, CXZufall* pZufall);
    static void BaueFeuerAufgaben(CXAreaMbl* pMbl);
    // The asteroid ring of the firing scenes around the field centre, with
    // the speed factor k of the light speed and radii from the screen
    // height H.
    static void BaueAsteroidenRing(CXYphorinArea& area, CXZufall& zufall, const double& k, const double& H);

    // Planet survey 1130 to 1134 (the dispatcher sets names and time); f
    // scales the density of the two moons.
    bool BaueVermessungSzene(const double& f, CXYphorinArea* pArea, CXZufall* pZufall);

    // The world as the builders see it (defined beside the world).
    void SetzeAktuellenLevelName(const CXString& s);
    void SetzeFolgeLevel(const CXString& s);
    // Scene time and remaining time, in world ticks.
    void SetzeSzenenZeit(const int& lTicks);
    // The screen size in pixels (the fixed headless size without a window).
    CXPunkt GibBildschirm() const;
    // The world's message ticker; null without one.
    CXInfo* GibInfo() const;
    // The world's level number (and with it the feature-unlock thresholds).
    void SetzeWeltLevel(const int& n);
    // Resumes (false) or pauses the world of an area.
    static void SetzeWeltPause(CXYphorinArea* pArea, const bool& bPause);

    CXYphorinWelt* pWelt = nullptr;

private:
    bool BaueAntriebslosSzene(const int& lNr, CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueBlindgedrehtSzene(const int& lNr, CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueFeuerFreiSzene(const int& lNr, CXYphorinArea* pArea, CXZufall* pZufall);
    bool BaueSonnenSzene(const int& lNr, CXYphorinArea* pArea, CXZufall* pZufall, const bool& bBahnellipse);
};
