/*
 * Creates levels from a fixed table that names each level id and lists its sub-layer ids. A level
 * looks its id up there, with unknown ids becoming 20, owns the sub-layers added through
 * FuegeLayerHinzu and deletes them with itself. LayerIds and EbenenIds expose the table so that
 * levels and their sub-layers can be built in table order.
 */
#include "graphics/CXZnEbene.h"

#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"

#include <algorithm>

namespace
{
struct EbenenVorgabe
{
    int lId;
    const char* szName;
    std::vector<int> Layer;
};

// Levels in creation (and drawing) order with their sub-layers in creation
// order; the last sub-layer of each receives ids the level lacks.
const EbenenVorgabe gEbenenVorgaben[] = {
    {10, "HinterGrund", {0, 101, 102, 103, 104, 105, 106, 108, 10001}},
    {100, "SpielHinterGrund", {0, 1002, 3150, 1003, 1101, 1201, 1301}},
    {200, "GravFeld", {0, 109, 110}},
    {700, "EnergieKugeln", {0, 5000, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008}},
    {600, "KampfKugeln", {0, 4001, 4002, 4003}},
    {500, "Mbl's", {0,    2000, 2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108, 2109, 3110, 3130, 3120,
                    3140, 3150, 3160, 2200, 2300, 2400, 2500, 2600, 2800, 2700, 6000, 2900, 2950, 3000}},
    {400, "Grv's", {0, 1005, 1003, 1101, 1201, 1301, 1004, 1102, 1202, 1302, 3000}},
    {300, "Messung", {0, 20001}},
    {900, "SpielVorderGrund", {0, 1001, 1000, 1003, 1101, 1201, 1301, 6000, 107}},
    {20, "VorderGrund", {0, 10002, 108, 10001, 107}},
};

// Linear search: the first entry with the id, or null.
const EbenenVorgabe* FindeEbenenVorgabe(const int& lId)
{
    for (const EbenenVorgabe& v : gEbenenVorgaben)
        if (v.lId == lId)
            return &v;
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- CXZnEbene

CXZnEbene::CXZnEbene(const int& lEbenenId)
{
    const EbenenVorgabe* pVorgabe = FindeEbenenVorgabe(lEbenenId);
    // Level 20 is in the table, so pVorgabe is never null after this.
    if (!pVorgabe)
        pVorgabe = FindeEbenenVorgabe(20);
    lId = pVorgabe->lId;
    sName = pVorgabe->szName;
}

CXZnEbene::~CXZnEbene()
{
    for (CXZnLayer* p : Layer)
        delete p;
    Layer.clear();
}

void CXZnEbene::FuegeLayerHinzu(const int& lLayerId, CXMalenSfml* pMaler)
{
    // A repeated id is ignored, so each id occurs once in Layer and the first match of FindeLayer
    // is the only one.
    if (FindeLayer(lLayerId, false))
        return;
    Layer.push_back(new CXZnLayer(lId, lLayerId, pMaler));
}

CXZnLayer* CXZnEbene::FindeLayer(const int& lLayerId, bool bErsatz) const
{
    for (CXZnLayer* p : Layer)
        if (p->lId == lLayerId)
            return p;
    if (bErsatz && !Layer.empty())
        return Layer.back();
    return nullptr;
}

bool CXZnEbene::FuegeGSDreiEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lLayerId, const int& lPrio,
                                    const CXPkt& spitze, const double& dGroesse, const double& dRichtung)
{
    // With the fallback to the last sub-layer this returns false only when the level has no
    // sub-layers.
    CXZnLayer* pLayer = FindeLayer(lLayerId, true);
    if (!pLayer)
        pLayer = FindeLayer(0, true);
    if (!pLayer)
        return false;
    if (!pLayer->FuegeGSDreiEckHinzu(bModus, pPalette, lPrio, spitze, dGroesse, dRichtung))
        return false;
    // lOffen counts only the adds that the sub-layer accepted.
    ++lOffen;
    return true;
}

std::vector<int> CXZnEbene::LayerIds(const int& lEbenenId)
{
    const EbenenVorgabe* pVorgabe = FindeEbenenVorgabe(lEbenenId);
    // Returns a copy of the table's list.
    return pVorgabe ? pVorgabe->Layer : std::vector<int>();
}

const std::vector<int>& CXZnEbene::EbenenIds()
{
    // Built once on the first call from the table and kept from then on.
    static const std::vector<int> ids = []
    {
        std::vector<int> v;
        for (const EbenenVorgabe& e : gEbenenVorgaben)
            v.push_back(e.lId);
        return v;
    }();
    return ids;
}
