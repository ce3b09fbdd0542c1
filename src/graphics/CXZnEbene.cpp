#include "graphics/CXZnEbene.h"

#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"

#include <algorithm>

namespace
{
struct LayerVorgabe
{
    int lId;
    const char* szName;
    unsigned char ucFarbe1;
    unsigned char ucFarbe2;
    unsigned char ucStil;
};

// Sub-layer ids with their names and default colours and style; every
// sub-layer has the default font size 9.
const LayerVorgabe gLayerVorgaben[] = {
    {0, "Standard", 255, 3, 0},
    {101, "SpielFeldRand1", 227, 3, 3},
    {102, "SpielFeldRand2", 185, 3, 2},
    {103, "FadenKreuz-0-", 19, 3, 2},
    {104, "FadenKreuz-1-", 37, 3, 2},
    {105, "FadenKreuz-2-", 61, 3, 2},
    {106, "FadenKreuz-3-", 127, 3, 2},
    {107, "Pause", 181, 3, 0},
    {108, "SpielInfoHinterGrund", 177, 3, 0},
    {109, "GravFeldDarstellung", 141, 3, 0},
    {110, "GravFeldBeschreibungen", 134, 3, 0},
    {1000, "InfoBoje", 185, 3, 0},
    {1001, "InfoBojeAlt", 201, 3, 0},
    {1002, "Radar", 248, 248, 0},
    {1003, "Asterioden", 237, 237, 0},
    {1004, "AsteriodenInfo", 197, 197, 0},
    {1005, "SCHROTT", 0, 193, 0},
    {1101, "Planeten", 227, 227, 0},
    {1102, "PlanetenInfo", 181, 181, 0},
    {1201, "Gravitatoren", 222, 222, 0},
    {1202, "GravitatorenInfo", 173, 173, 0},
    {1301, "", 217, 217, 0},
    {1302, "MegaGravInfo", 213, 213, 0},
    {2000, "AREAMOBIL_GrundLayer", 227, 253, 0},
    {2100, "AREAMOBIL_NEUTRAL", 94, 173, 0},
    {2101, "AREAMOBIL_NEUTRALINFO", 173, 94, 0},
    {2102, "AREAMOBIL_A1", 100, 181, 0},
    {2103, "AREAMOBIL_A1INFO", 181, 100, 0},
    {2104, "AREAMOBIL_A2", 213, 124, 0},
    {2105, "AREAMOBIL_A2INFO", 124, 213, 0},
    {2106, "AREAMOBIL_A3", 118, 205, 0},
    {2107, "AREAMOBIL_A3INFO", 205, 118, 0},
    {2108, "AREAMOBIL_A4", 112, 197, 0},
    {2109, "AREAMOBIL_A4INFO", 197, 112, 0},
    {2200, "KRAFTWERK", 109, 109, 0},
    {2300, "AKKU", 109, 109, 0},
    {2400, "TREIBWERK", 109, 109, 0},
    {2500, "TANKAUSSEN", 91, 193, 0},
    {2600, "FERNORTUNG", 91, 169, 0},
    {2700, "WAFFENWERK", 91, 91, 0},
    {2800, "KAMPFTURM", 72, 72, 0},
    {2900, "WAFFEN", 205, 205, 0},
    {2950, "WAFFEX", 205, 205, 0},
    {3000, "AREA_SL", 227, 253, 0},
    {3110, "TANKERKWTW", 124, 193, 0},
    {3120, "TWTANKERKW", 78, 64, 0},
    {3130, "TWTANKERTW", 155, 134, 0},
    {3140, "FRACHTER", 68, 138, 0},
    {3150, "WERFT", 94, 94, 0},
    {3160, "MUNITION", 72, 144, 0},
    {4001, "Roter Drachen", 245, 3, 0},
    {4002, "Gelber Teufel", 220, 3, 0},
    {4003, "Blaue Glut", 234, 3, 0},
    {5000, "GravEnergie", 208, 3, 0},
    {5001, "KometenSchweif", 193, 3, 0},
    {5002, "Kollision", 254, 3, 0},
    {5003, "Explosion", 170, 3, 0},
    {5004, "AtmosphärenGlut", 221, 3, 0},
    {5005, "Treffer1", 216, 3, 0},
    {5006, "Treffer2", 139, 3, 0},
    {5007, "ThermoEnergie", 199, 3, 0},
    {5008, "Fusion", 176, 3, 0},
    {6000, "HullKreise", 227, 3, 0},
    {10001, "SpielInfoVorderGrund", 169, 3, 0},
    {10002, "MausKoordinaten", 71, 3, 0},
    {20001, "PeilMessung", 185, 3, 3},
};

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

const EbenenVorgabe* FindeEbenenVorgabe(const int& lId)
{
    for (const EbenenVorgabe& v : gEbenenVorgaben)
        if (v.lId == lId)
            return &v;
    return nullptr;
}
} // namespace

// ---------------------------------------------------------------- CXZnLayer

CXZnLayer::CXZnLayer(const int& lEbenenIdArg, const int& lLayerId, CXMalenSfml* pMaler)
    : pMalen(pMaler), lEbenenId(lEbenenIdArg)
{
    const LayerVorgabe* pVorgabe = &gLayerVorgaben[0];
    for (const LayerVorgabe& v : gLayerVorgaben)
        if (v.lId == lLayerId)
        {
            pVorgabe = &v;
            break;
        }
    lId = pVorgabe->lId;
    sName = pVorgabe->szName;
    ucFarbe1 = pVorgabe->ucFarbe1;
    ucFarbe2 = pVorgabe->ucFarbe2;
    ucStil = pVorgabe->ucStil;
    ucSchrift = 9;
}

CXZnLayer::~CXZnLayer()
{
    delete pSammlung;
    pSammlung = nullptr;
    LoescheObjekte(nullptr);
}

void CXZnLayer::LoescheObjekte(int* plZaehler)
{
    for (CXZnObjekt* p : Objekte)
    {
        delete p;
        if (plZaehler)
            --*plZaehler;
    }
    Objekte.clear();
}

bool CXZnLayer::IstTexturMaler() const { return pMalen && pMalen->bTexturModus != 0; }

CXDrawSfmlDrawCollection* CXZnLayer::TexturSammlung()
{
    if (!pSammlung && IstTexturMaler())
        pSammlung = new CXDrawSfmlDrawCollection();
    return pSammlung;
}

CXDrawSfmlDrawCollection* CXZnLayer::EigeneSammlung()
{
    if (!pSammlung)
        pSammlung = new CXDrawSfmlDrawCollection();
    return pSammlung;
}

unsigned char CXZnLayer::Farbe1(unsigned char f) const
{
    if (f == 1)
        return ucFarbe1;
    if (f == 2)
        return ucFarbe2;
    return f;
}

unsigned char CXZnLayer::Farbe2(unsigned char f) const { return f == 2 ? ucFarbe2 : f; }

unsigned char CXZnLayer::Stil(unsigned char s) const { return s == 127 ? ucStil : s; }

CXZnObjekt* CXZnLayer::NeuesObjekt(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lTyp)
{
    CXZnObjekt* p = new CXZnObjekt();
    p->Zuruecksetzen(pPalette);
    p->lTyp = lTyp;
    p->sName = CXZnObjekt::TypName(lTyp);
    p->lPrio = lPrio;
    Objekte.push_back(p);
    p->bModus = bModus ? 1 : 0;
    ++lOffen;
    return p;
}

// ---------------------------------------------------------------- CXZnEbene

CXZnEbene::CXZnEbene(const int& lEbenenId)
{
    const EbenenVorgabe* pVorgabe = FindeEbenenVorgabe(lEbenenId);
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
    CXZnLayer* pLayer = FindeLayer(lLayerId, true);
    if (!pLayer)
        pLayer = FindeLayer(0, true);
    if (!pLayer)
        return false;
    if (!pLayer->FuegeGSDreiEckHinzu(bModus, pPalette, lPrio, spitze, dGroesse, dRichtung))
        return false;
    ++lOffen;
    return true;
}

std::vector<int> CXZnEbene::LayerIds(const int& lEbenenId)
{
    const EbenenVorgabe* pVorgabe = FindeEbenenVorgabe(lEbenenId);
    return pVorgabe ? pVorgabe->Layer : std::vector<int>();
}

const std::vector<int>& CXZnEbene::EbenenIds()
{
    static const std::vector<int> ids = []
    {
        std::vector<int> v;
        for (const EbenenVorgabe& e : gEbenenVorgaben)
            v.push_back(e.lId);
        return v;
    }();
    return ids;
}
