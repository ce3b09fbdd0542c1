#pragma once
// Scene dispatcher: a one-shot level builder that holds only the world. It
// resets the play area and runs the builder of a scene number; a number
// without a builder leaves the reset area empty. The start scene 1002 sets
// up its names, time, view and switches; its bodies and craft are not
// placed yet.

class CXYphorinWelt;
class CXYphorinArea;

class CXLevelX
{
public:
    explicit CXLevelX(CXYphorinWelt* pWelt);
    CXLevelX(const CXLevelX&) = delete;
    CXLevelX& operator=(const CXLevelX&) = delete;
    virtual ~CXLevelX();

    // Resets the world's active area (when its area kind is 0) and the
    // statistics, then builds the scene. True when a builder for the number
    // exists.
    bool BaueDemoSzene(const int& lSzene, const bool& bSolo);

    // Scene time of the empty start area until the scene builders land: so
    // long that it never runs out (without a scene time the empty demo level
    // would count as lost at once and end the program).
    static constexpr int klSzenenZeitOhneEnde = 1000000000;
    // Scene 1002, the start scene: names, scene time, view and switches of
    // the empty start area.
    bool BaueStartSzene(CXYphorinArea& area, const bool& bSolo);

    CXYphorinWelt* pWelt = nullptr;
};
