#pragma once
// Levels of the display list. A level fixes the coarse drawing order and owns
// its sub-layers; ids and names are a fixed table.

#include "foundation/CXString.h"
#include "graphics/CXZnLayer.h"

#include <vector>

class CXMalenSfml;
class CXPkt;

class CXZnEbene
{
public:
    // Id and name from the level table; an unknown id becomes 20 "VorderGrund".
    explicit CXZnEbene(const int& lEbenenId);
    CXZnEbene(const CXZnEbene&) = delete;
    CXZnEbene& operator=(const CXZnEbene&) = delete;
    virtual ~CXZnEbene();

    // Appends a sub-layer unless one with the id exists already.
    void FuegeLayerHinzu(const int& lLayerId, CXMalenSfml* pMaler);
    // First sub-layer with the id; without one the last sub-layer when
    // bErsatz is set, else null.
    CXZnLayer* FindeLayer(const int& lLayerId, bool bErsatz) const;
    bool FuegeGSDreiEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lLayerId, const int& lPrio,
                             const CXPkt& spitze, const double& dGroesse, const double& dRichtung);

    // The sub-layer ids of a level in creation order (sub-layer 0 first);
    // empty for an id outside the level table.
    static std::vector<int> LayerIds(const int& lEbenenId);
    // The level ids in the order the display list creates them.
    static const std::vector<int>& EbenenIds();

    CXString sName;
    int lId = 20;
    int lOffen = 0;
    std::vector<CXZnLayer*> Layer;
};
