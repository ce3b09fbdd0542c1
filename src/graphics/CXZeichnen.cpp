/*
 * Collects a frame's drawing objects into levels and their sub-layers and draws them through one
 * shared painter in one of two modes. On the pixel path, objects are rasterised into the painter's
 * batch and that batch is then presented. On the textured path, each sub-layer's own collection
 * and the sprite manager hold the frame. The Fuege methods resolve a target sub-layer, hand the
 * object over with the mode and palette, and count it. Zeichne draws the pending work once per
 * frame, using lAnzahlObjekte, bGeaendert and the levels' and sub-layers' lOffen as shared
 * bookkeeping.
 */
#include "graphics/CXZeichnen.h"

#include "foundation/CXPunkt.h"
#include "foundation/Mathe.h"
#include "foundation/CXPkListe.h"
#include "foundation/CXPkt.h"
#include "foundation/CXString.h"
#include "graphics/CXDrawSfmlDrawCollection.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXZnEbene.h"
#include "graphics/ZnTexturPfad.h"

#include <cmath>

CXZeichnen::CXZeichnen(CXSfmlWindow* pFensterArg, bool bTextur) : pFenster(pFensterArg)
{
    // Without a window no painter is made and no levels are built.
    if (!pFenster)
        return;
    pMalen = new CXMalenSfml(pFenster, bTextur);
    if (bTextur)
        BaueTexturKatalog();
    pFenster->bHgBildAn = 0;
    pFenster->bVgBildAn = 0;
    // A level id listed twice gets a single level. Each level starts with sub-layer 0 and then its
    // listed sub-layers, all drawing through the one painter.
    for (const int lId : CXZnEbene::EbenenIds())
    {
        if (FindeEbene(lId, false))
            continue;
        CXZnEbene* pEbene = new CXZnEbene(lId);
        pEbene->FuegeLayerHinzu(0, pMalen);
        for (const int lLayer : CXZnEbene::LayerIds(lId))
            pEbene->FuegeLayerHinzu(lLayer, pMalen);
        Ebenen.push_back(pEbene);
    }
    Zeichne();
}

CXZeichnen::~CXZeichnen()
{
    delete pMalen;
    pMalen = nullptr;
    ZnTextur::LoescheSprite(pSprite);
    pSprite = nullptr;
    for (CXZnEbene* p : Ebenen)
        delete p;
    Ebenen.clear();
}

void CXZeichnen::BaueTexturKatalog() { ZnTextur::BaueTexturKatalog(*this); }

// The exact id is tried first. With bErsatz, an unknown id falls back to the last level, so only
// an empty level list yields none.
CXZnEbene* CXZeichnen::FindeEbene(const int& lEbene, bool bErsatz) const
{
    for (CXZnEbene* p : Ebenen)
        if (p->lId == lEbene)
            return p;
    if (bErsatz && !Ebenen.empty())
        return Ebenen.back();
    return nullptr;
}

// Pixel mode holds whenever there is no painter or the painter is not in texture mode.
bool CXZeichnen::IstPixelModus() const { return !(pMalen && pMalen->bTexturModus != 0); }

CXFarbTab* CXZeichnen::GibFarbTab() const { return pFenster ? pFenster->pFarbTab : nullptr; }

const CXPalettenEintrag* CXZeichnen::Palette() const { return pFenster ? pFenster->GibPalette() : nullptr; }

// Returns true only when a sub-layer was found: first the requested id through FindeLayer's own
// fallback, then id 0. The out parameters may already be set when it returns false, so callers
// must check the result.
bool CXZeichnen::FindeZiel(const int& lEbene, const int& lLayer, CXZnEbene*& pEbene, CXZnLayer*& pLayer) const
{
    pEbene = FindeEbene(lEbene, true);
    if (!pEbene)
        pEbene = FindeEbene(20, true);
    if (!pEbene)
        return false;
    pLayer = pEbene->FindeLayer(lLayer, true);
    if (!pLayer)
        pLayer = pEbene->FindeLayer(0, true);
    return pLayer != nullptr;
}

// Each added object raises its level's pending count and the frame total, and marks the frame
// changed. RastereAlleEbenen walks levels by these counts.
void CXZeichnen::ZaehleHinzu(CXZnEbene* pEbene)
{
    if (pEbene)
        ++pEbene->lOffen;
    ++lAnzahlObjekte;
    bGeaendert = 1;
}

bool CXZeichnen::FuegePixelHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const int& lGroesse,
                                 const CXPkt& pos, unsigned char ucFarbe)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
        return false;
    // Nothing is counted when the sub-layer refuses the object.
    if (!pL->FuegePixelHinzu(IstPixelModus(), Palette(), lPrio, lGroesse, pos, ucFarbe))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegeKreisHinzuMitModus(bool bModus, const int& lEbene, const int& lLayer, const int& lPrio,
                                         const CXPkt& mitte, const double& dRadius, unsigned char ucFarbe1,
                                         unsigned char ucFarbe2, unsigned char ucStil)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
        return false;
    if (!pL->FuegeKreisHinzu(bModus, Palette(), lPrio, mitte, dRadius, ucFarbe1, ucFarbe2, ucStil))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegeKreisHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& mitte,
                                 const double& dRadius, unsigned char ucFarbe1, unsigned char ucFarbe2,
                                 unsigned char ucStil)
{
    // The MitModus variant lets a caller pass either mode for one object; this wrapper passes the
    // current one.
    return FuegeKreisHinzuMitModus(IstPixelModus(), lEbene, lLayer, lPrio, mitte, dRadius, ucFarbe1, ucFarbe2, ucStil);
}

bool CXZeichnen::FuegeBogenHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& mitte,
                                 const double& dRadius, const double& dVon, const double& dBis, unsigned char ucFarbe1,
                                 unsigned char ucFarbe2, unsigned char ucStil)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
        return false;
    if (!pL->FuegeBogenHinzu(IstPixelModus(), Palette(), lPrio, mitte, dRadius, dVon, dBis, ucFarbe1, ucFarbe2, ucStil))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegeLinieHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& von,
                                 const CXPkt& bis, unsigned char ucFarbe1, unsigned char ucFarbe2, unsigned char ucStil)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
        return false;
    // Dashing a line far longer than the window costs more than it shows.
    // The length never exceeds |dx| + |dy|, so hypot is needed only when
    // that sum does not stay within the diagonal.
    if (ucStil != 0 && pFenster)
    {
        // Example with a diagonal of 1000: dx 600 and dy 300 sum to 900, so the style is kept
        // without calling hypot. Dx 900 and dy 800 sum to 1700 and hypot is about 1204, which
        // exceeds 1000, so the line is drawn with style 0.
        const double ax = std::fabs(bis.dX - von.dX), ay = std::fabs(bis.dY - von.dY);
        if (!(ax + ay <= pFenster->dDiagonale) && std::hypot(ax, ay) > pFenster->dDiagonale)
            ucStil = 0;
    }
    if (!pL->FuegeLinieHinzu(IstPixelModus(), Palette(), lPrio, von, bis, ucFarbe1, ucFarbe2, ucStil))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegeDoppelLinieHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPunkt& a,
                                       const CXPunkt& b, const int& lBreite, unsigned char ucFarbe1,
                                       unsigned char ucFarbe2, unsigned char ucStil)
{
    // lBreite / 2 is integer division done before the conversion. A width of 5 gives 2, so the two
    // lines lie 4 apart; widths 0 and 1 give two lines on top of each other.
    const double dHalb = lBreite / 2;
    const double dRichtung = a.RichtungZu(b);
    CXPunkt a1(a), b1(b);
    // Each copy is moved a quarter turn (gdPiHalbe) to one side of the a-to-b direction, so the
    // pair runs parallel on both sides of the segment.
    a1.BewegePolar(dRichtung + gdPiHalbe, dHalb);
    b1.BewegePolar(dRichtung + gdPiHalbe, dHalb);
    // If the first line fails, the second is not tried. If the second fails, the first stays added
    // and counted.
    if (!FuegeLinieHinzu(lEbene, lLayer, lPrio, a1, b1, ucFarbe1, ucFarbe2, ucStil))
        return false;
    CXPunkt a2(a), b2(b);
    a2.BewegePolar(dRichtung - gdPiHalbe, dHalb);
    b2.BewegePolar(dRichtung - gdPiHalbe, dHalb);
    return FuegeLinieHinzu(lEbene, lLayer, lPrio, a2, b2, ucFarbe1, ucFarbe2, ucStil);
}

bool CXZeichnen::FuegePLinieHinzu(const int& lEbene, const int& lLayer, const int& lPrio, bool bLeihen,
                                  CXPkListe& liste, SpriteAuftrag* pAuftrag, unsigned char ucFarbe1,
                                  unsigned char ucFarbe2, unsigned char ucStil)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
        return false;
    if (!pL->FuegePLinieHinzu(IstPixelModus(), Palette(), lPrio, bLeihen, liste, pAuftrag, ucFarbe1, ucFarbe2, ucStil))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegePLinieAusListeHinzu(const int& lEbene, const int& lLayer, const int& lPrio, bool bLeihen,
                                          const int& lArt, std::list<CXPunkt*>* pPunkte, unsigned char ucFarbe1,
                                          unsigned char ucFarbe2, unsigned char ucStil)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
    {
        // A list that is not borrowed was handed over: nobody else frees it.
        if (!bLeihen)
            LoescheListeMitPunkten(pPunkte);
        return false;
    }
    // Once a target is found, the list goes to the sub-layer whatever becomes of it; this method
    // frees nothing more.
    if (!pL->FuegePLinieAusListeHinzu(IstPixelModus(), Palette(), lPrio, bLeihen, lArt, pPunkte, ucFarbe1, ucFarbe2,
                                      ucStil))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegeTextHinzuMitModus(bool bModus, const int& lEbene, const int& lLayer, const int& lPrio,
                                        const CXString& sText, const CXString& sAusrichtung, const CXPkt& pos,
                                        signed char cGroesse, unsigned char ucFarbe, unsigned char ucHgFarbe)
{
    // Empty text counts as success and adds nothing.
    if (sText.GetLength() <= 0)
        return true;
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
        return false;
    if (!pL->FuegeTextHinzu(bModus, Palette(), lPrio, sText, sAusrichtung, pos, cGroesse, ucFarbe, ucHgFarbe))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegeTextHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXString& sText,
                                const CXString& sAusrichtung, const CXPkt& pos, signed char cGroesse,
                                unsigned char ucFarbe, unsigned char ucHgFarbe)
{
    return FuegeTextHinzuMitModus(IstPixelModus(), lEbene, lLayer, lPrio, sText, sAusrichtung, pos, cGroesse, ucFarbe,
                                  ucHgFarbe);
}

bool CXZeichnen::FuegeRechtEckHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& ecke1,
                                    const CXPkt& ecke2, unsigned char ucFarbe1, unsigned char ucFarbe2,
                                    const int& lMuster1, const int& lMuster2, unsigned char ucStil)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
        return false;
    if (!pL->FuegeRechtEckHinzu(IstPixelModus(), Palette(), lPrio, ecke1, ecke2, ucFarbe1, ucFarbe2, lMuster1, lMuster2,
                                ucStil))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegeDreiEckHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& ecke1,
                                   const CXPkt& ecke2, const CXPkt& ecke3, unsigned char ucFarbe1,
                                   unsigned char ucFarbe2)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL))
        return false;
    if (!pL->FuegeDreiEckHinzu(IstPixelModus(), Palette(), lPrio, ecke1, ecke2, ecke3, ucFarbe1, ucFarbe2))
        return false;
    ZaehleHinzu(pE);
    return true;
}

bool CXZeichnen::FuegeGSDreiEckHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& spitze,
                                     const int& lGroesse, const int& lRichtung)
{
    // Uses the same level fallback as FindeZiel, but leaves the choice of sub-layer to the level.
    CXZnEbene* pE = FindeEbene(lEbene, true);
    if (!pE)
        pE = FindeEbene(20, true);
    if (!pE)
        return false;
    // The level counts its own pending count.
    if (!pE->FuegeGSDreiEckHinzu(IstPixelModus(), Palette(), lLayer, lPrio, spitze, lGroesse, lRichtung))
        return false;
    // Only the frame total is raised here; ZaehleHinzu would count the level a second time.
    ++lAnzahlObjekte;
    bGeaendert = 1;
    return true;
}

namespace
{
// Packs a palette entry as 0xRRGGBBAA: red 255, green 128, blue 0, alpha 255 gives 0xFF8000FF.
// Without a palette the result is 0.
std::uint32_t FarbeRGBA(const CXPalettenEintrag* pPalette, unsigned char ucFarbe)
{
    if (!pPalette)
        return 0;
    const CXPalettenEintrag& e = pPalette[ucFarbe];
    return (std::uint32_t(e.bRot) << 24) | (std::uint32_t(e.bGruen) << 16) | (std::uint32_t(e.bBlau) << 8) |
           std::uint32_t(e.bAlpha);
}

// Colours 1 and 2 stand for the sub-layer's two colours; any other value is used directly as a
// palette index.
unsigned char LayerFarbe(const CXZnLayer* pL, unsigned char ucFarbe)
{
    if (ucFarbe == 1)
        return pL->ucFarbe1;
    if (ucFarbe == 2)
        return pL->ucFarbe2;
    return ucFarbe;
}
} // namespace

std::uint32_t CXZeichnen::FuegeSpriteHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                           const SpriteAuftrag& auftrag, sf::Texture* pTextur, const CXPunkt& pos,
                                           const double& dGroesse, const double& dMinGroesse, const double& dWinkel,
                                           unsigned char ucFarbe)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    // Sprites exist only on the textured path, and 0 is the no-sprite key.
    if (!FindeZiel(lEbene, lLayer, pE, pL) || IstPixelModus())
        return 0;
    // TexturSammlung is the sub-layer's collection for the textured path; without it there is
    // nowhere to add the sprite.
    CXDrawSfmlDrawCollection* pS = pL->TexturSammlung();
    if (!pS)
        return 0;
    // A collection without a sprite manager adopts this drawer's, so its flush draws the instances
    // added through it.
    if (!pS->pSprites)
        pS->pSprites = pSprite;
    // Also returns 0 when no manager exists yet or the painter has no window.
    if (!pS->pSprites || !pMalen->GibFenster())
        return 0;
    return ZnTextur::FuegeInstanzMitTexturHinzu(pS->pSprites, pL->lEbenenId, pL->lId, ulSchluessel, auftrag, pTextur,
                                                FarbeRGBA(Palette(), LayerFarbe(pL, ucFarbe)), pos, dGroesse,
                                                dMinGroesse, dWinkel);
}

std::uint32_t CXZeichnen::FuegeSpriteBildHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                               const SpriteAuftrag& auftrag, const TexturRechteck* pRechteck,
                                               const CXPunkt& pos, const double& dGroesse, const double& dMinGroesse,
                                               const double& dWinkel, unsigned char ucFarbe)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL) || IstPixelModus())
        return 0;
    CXDrawSfmlDrawCollection* pS = pL->TexturSammlung();
    if (!pS)
        return 0;
    // The catalogue-picture path lives wholly in ZnTextur; only the target, the sub-layer's ids
    // and the packed colour are worked out here.
    return ZnTextur::FormSprite(pMalen, pL->lEbenenId, pL->lId, pS, pSprite, ulSchluessel,
                                FarbeRGBA(Palette(), LayerFarbe(pL, ucFarbe)), auftrag, pRechteck, pos, dGroesse,
                                dMinGroesse, dWinkel);
}

std::uint32_t CXZeichnen::FuegePixelSpriteHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                                const int& lGroesse, const CXPunkt& pos, const double& dGroesse,
                                                const double& dWinkel, unsigned char ucFarbe)
{
    CXZnEbene* pE = nullptr;
    CXZnLayer* pL = nullptr;
    if (!FindeZiel(lEbene, lLayer, pE, pL) || IstPixelModus())
        return 0;
    // The mode passed is false, which matches the textured path checked just above.
    return pL->FuegePixelSpriteHinzu(false, Palette(), pSprite, ulSchluessel, lGroesse, pos, dGroesse, dWinkel,
                                     ucFarbe);
}

bool CXZeichnen::Zeichne()
{
    if (IstPixelModus())
        return ZeichneAlleEbenen();

    // Textured mode: the sub-layers' own collections hold the frame.
    const int lSprites = ZnTextur::AnzahlInstanzen(pSprite);
    if (lSprites > 0)
    {
        lAnzahlObjekte += lSprites;
        bGeaendert = 1;
    }
    // Without a window only the count is reset.
    if (!pFenster)
    {
        lAnzahlObjekte = 0;
        return true;
    }
    // An unchanged frame is still begun and ended, with nothing drawn in between.
    if (!bGeaendert)
    {
        pFenster->BeginneBild();
        pFenster->BeendeBild();
        lAnzahlObjekte = 0;
        return true;
    }
    // Collections are drawn only when bZeichnen is 1. Each is given its level and sub-layer id so
    // its flush can select what belongs there. Pending counts are reset only in that case; the
    // total is always reset.
    if (pFenster->bZeichnen == 1)
    {
        pFenster->BeginneBild();
        for (CXZnEbene* pE : Ebenen)
        {
            for (CXZnLayer* pL : pE->Layer)
            {
                if (!pL->pSammlung)
                    continue;
                pL->pSammlung->Zeichne(pFenster, pE->lId, pL->lId);
                pL->lOffen = 0;
            }
            pE->lOffen = 0;
        }
        pFenster->BeendeBild();
    }
    lAnzahlObjekte = 0;
    return true;
}

bool CXZeichnen::RastereAlleEbenen()
{
    // Having nothing to do counts as success.
    if (!pFenster || !bGeaendert)
        return true;
    int lGezeichnet = 0;
    if (pFenster->bZeichnen == 1)
    {
        for (CXZnEbene* pE : Ebenen)
        {
            // Levels are walked in list order, and the walk stops once the drawn count reaches the
            // frame total; sub-layers likewise stop once they reach the level's count. Example:
            // total 5, level A pending 3 in sub-layers of 2 and 1, level B pending 2. Both levels
            // are rasterised and 5 == 5 gives true.
            if (lGezeichnet >= lAnzahlObjekte)
                break;
            const int n = pE->lOffen;
            if (n <= 0)
                continue;
            int lSumme = 0;
            for (CXZnLayer* pL : pE->Layer)
            {
                if (lSumme >= n)
                    break;
                const int m = pL->lOffen;
                if (m <= 0)
                    continue;
                RastereLayer(pL);
                lSumme += m;
                pL->lOffen = 0;
            }
            lGezeichnet += n;
            pE->lOffen = 0;
        }
    }
    // The total is read before LoescheAlleObjekte can change it, and the result tells whether
    // every counted object was reached. When bZeichnen is not 1, nothing is rasterised, yet the
    // objects are still cleared, and the result is true only for an empty frame.
    const int c = lAnzahlObjekte;
    LoescheAlleObjekte();
    return lGezeichnet == c;
}

namespace
{
// From this many such objects in a row on, a worker draws half of them
// (below it, handing the work over costs more than it saves).
constexpr std::size_t klNebenAb = 1024;

// A mark, circle, arc or line of the pixel path: the painter rasterises it
// into pixels of the Points batch and touches nothing else.
bool NurPunkte(const CXZnObjekt* p)
{
    // A line (type 4) also needs its second point. Any other object, or one not on the pixel path,
    // is drawn by the main painter alone.
    return p->lTyp >= 1 && p->lTyp <= 4 && p->bModus != 0 && p->pPunkt1 && (p->lTyp != 4 || p->pPunkt2);
}
}

void CXZeichnen::RastereLayer(CXZnLayer* pL)
{
    std::vector<CXZnObjekt*>& objekte = pL->Objekte;
    // Objects already drawn are skipped, so they can sit inside a run of point-only objects
    // without ending it.
    auto zeichne = [pL](CXZnObjekt* pO, CXMalenSfml* pMaler)
    {
        if (!pO->bGezeichnet)
            pO->Zeichne(pMaler, pL->ucFarbe1, pL->ucFarbe2, pL->ucStil, pL->ucSchrift);
    };
    const std::size_t n = objekte.size();
    std::size_t i = 0;
    while (i < n)
    {
        // j marks the end of the run of drawn or point-only objects starting at i. It equals i
        // when objects[i] is anything else.
        std::size_t j = i;
        while (j < n && (objekte[j]->bGezeichnet || NurPunkte(objekte[j])))
            ++j;
        // Long runs are split only when the painter has a batch to merge into. The side painter is
        // made once, with the texture flag off, and reused for later runs and frames.
        if (j - i >= klNebenAb && pMalen->pSammlung)
        {
            if (!pMalenNeben)
                pMalenNeben = std::make_unique<CXMalenSfml>(pFenster, false);
            CXMalenSfml* pNeben = pMalenNeben.get();
            // Example: a run of 3000 starting at i = 100 ends at j = 3100, so mitte = 1600. The
            // worker draws 1600..3099 and this thread draws 100..1599.
            const std::size_t mitte = i + (j - i) / 2;
            // Reset so that only this run's steps are added to the main painter afterwards.
            pNeben->llSchritte = 0;
            const bool neben = nebenlauf.Starte(
                [&objekte, &zeichne, pNeben, mitte, j]
                {
                    for (std::size_t k = mitte; k < j; ++k)
                        zeichne(objekte[k], pNeben);
                });
            // When the worker cannot be started, this thread draws the whole run.
            for (const std::size_t ende = neben ? mitte : j; i < ende; ++i)
                zeichne(objekte[i], pMalen);
            if (neben)
            {
                // The wait must come before the side batch is read and before the captured
                // references leave scope. Appending the worker's vertices after the main ones
                // keeps the order of a serial draw.
                nebenlauf.Warte();
                if (CXDrawSfmlPoints* pPunkte = pNeben->pSammlung->GibPoints(); !pPunkte->aEcken.empty())
                {
                    std::vector<sf::Vertex>& ziel = pMalen->pSammlung->GibPoints()->aEcken;
                    ziel.insert(ziel.end(), pPunkte->aEcken.begin(), pPunkte->aEcken.end());
                    pPunkte->aEcken.clear();
                }
                pMalen->llSchritte += pNeben->llSchritte;
            }
            i = j;
            continue;
        }
        // At least one object is drawn, so an object outside any run still advances i. Example:
        // ten point objects followed by a text. The ten are drawn here in one pass, then the next
        // round finds j == i at the text and draws it alone.
        for (const std::size_t ende = std::max(j, i + 1); i < ende; ++i)
            zeichne(objekte[i], pMalen);
    }
}

bool CXZeichnen::ZeichneAlleEbenen()
{
    // Rasterising comes first, and then the painter's whole batch is drawn (-1, -1 meaning every
    // level and sub-layer). pMalen is only made when the constructor had a window, so pFenster is
    // set here.
    const bool bErgebnis = RastereAlleEbenen();
    if (pMalen && pMalen->pSammlung)
    {
        pFenster->BeginneBild();
        pMalen->pSammlung->Zeichne(pFenster, -1, -1);
        pFenster->BeendeBild();
    }
    return bErgebnis;
}

bool CXZeichnen::LoescheAlleObjekte()
{
    // The changed flag is cleared in both modes.
    bGeaendert = 0;
    if (!IstPixelModus())
    {
        lAnzahlObjekte = 0;
        for (CXZnEbene* pE : Ebenen)
        {
            pE->lOffen = 0;
            for (CXZnLayer* pL : pE->Layer)
                pL->lOffen = 0;
        }
        return true;
    }
    for (CXZnEbene* pE : Ebenen)
    {
        pE->lOffen = 0;
        for (CXZnLayer* pL : pE->Layer)
        {
            pL->lOffen = 0;
            pL->LoescheObjekte(&lAnzahlObjekte);
        }
    }
    return lAnzahlObjekte == 0;
}
