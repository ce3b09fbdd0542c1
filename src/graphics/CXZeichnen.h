#pragma once
// The display list: the one drawing interface of the system. Every subsystem
// adds the primitives of a frame to a level and a sub-layer; once per frame
// Zeichne rasterises them through the painter, deletes them and shows the
// frame. Nothing drawn survives into the next frame.

#include "foundation/Nebenlauf.h"

#include <cstdint>
#include <memory>
#include <list>
#include <vector>

class CXFarbTab;
class CXSfmlWindow;
class CXMalenSfml;
class CXSprite;
class CXZnEbene;
class CXPkt;
class CXPunkt;
class CXPkListe;
class CXString;
struct SpriteAuftrag;
struct TexturRechteck;
class CXZnLayer;

namespace sf
{
class Texture;
}

class CXZeichnen
{
public:
    // With a window: the painter (with its own batch collection unless
    // bTextur is set), the texture catalogue in textured mode, the ten levels
    // with all their sub-layers, and one empty frame. Without a window: no
    // painter and no levels; every add then fails.
    CXZeichnen(CXSfmlWindow* pFenster, bool bTextur);
    CXZeichnen(const CXZeichnen&) = delete;
    CXZeichnen& operator=(const CXZeichnen&) = delete;
    virtual ~CXZeichnen();

    // First level with the id; without one the last level (20) when bErsatz
    // is set, else null.
    CXZnEbene* FindeEbene(const int& lEbene, bool bErsatz) const;
    // True unless the painter exists and runs in textured mode.
    bool IstPixelModus() const;
    // The colour ramps of the window drawn into; null without a window.
    CXFarbTab* GibFarbTab() const;

    bool FuegePixelHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const int& lGroesse, const CXPkt& pos,
                         unsigned char ucFarbe);
    bool FuegeKreisHinzuMitModus(bool bModus, const int& lEbene, const int& lLayer, const int& lPrio,
                                 const CXPkt& mitte, const double& dRadius, unsigned char ucFarbe1,
                                 unsigned char ucFarbe2, unsigned char ucStil);
    bool FuegeKreisHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& mitte,
                         const double& dRadius, unsigned char ucFarbe1, unsigned char ucFarbe2, unsigned char ucStil);
    bool FuegeBogenHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& mitte,
                         const double& dRadius, const double& dVon, const double& dBis, unsigned char ucFarbe1,
                         unsigned char ucFarbe2, unsigned char ucStil);
    // A styled line longer than the window diagonal is drawn plain.
    bool FuegeLinieHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& von, const CXPkt& bis,
                         unsigned char ucFarbe1, unsigned char ucFarbe2, unsigned char ucStil);
    // Two lines, each half the width to one side of the segment A-B.
    bool FuegeDoppelLinieHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPunkt& a,
                               const CXPunkt& b, const int& lBreite, unsigned char ucFarbe1, unsigned char ucFarbe2,
                               unsigned char ucStil);
    // bLeihen: the object draws the point list's own list (which must outlive
    // the frame); otherwise it keeps a copy.
    bool FuegePLinieHinzu(const int& lEbene, const int& lLayer, const int& lPrio, bool bLeihen, CXPkListe& liste,
                          SpriteAuftrag* pAuftrag, unsigned char ucFarbe1, unsigned char ucFarbe2,
                          unsigned char ucStil);
    // bLeihen: the points stay the caller's; otherwise the list and its points
    // pass to the display list (and are deleted before the call returns).
    bool FuegePLinieAusListeHinzu(const int& lEbene, const int& lLayer, const int& lPrio, bool bLeihen, const int& lArt,
                                  std::list<CXPunkt*>* pPunkte, unsigned char ucFarbe1, unsigned char ucFarbe2,
                                  unsigned char ucStil);
    // An empty text is accepted and adds nothing. Alignment "LU" .. "RO".
    bool FuegeTextHinzuMitModus(bool bModus, const int& lEbene, const int& lLayer, const int& lPrio,
                                const CXString& sText, const CXString& sAusrichtung, const CXPkt& pos,
                                signed char cGroesse, unsigned char ucFarbe, unsigned char ucHgFarbe);
    bool FuegeTextHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXString& sText,
                        const CXString& sAusrichtung, const CXPkt& pos, signed char cGroesse, unsigned char ucFarbe,
                        unsigned char ucHgFarbe);
    bool FuegeRechtEckHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& ecke1,
                            const CXPkt& ecke2, unsigned char ucFarbe1, unsigned char ucFarbe2, const int& lMuster1,
                            const int& lMuster2, unsigned char ucStil);
    bool FuegeDreiEckHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& ecke1,
                           const CXPkt& ecke2, const CXPkt& ecke3, unsigned char ucFarbe1, unsigned char ucFarbe2);
    // Direction 1..4: apex up, right, down, left.
    bool FuegeGSDreiEckHinzu(const int& lEbene, const int& lLayer, const int& lPrio, const CXPkt& spitze,
                             const int& lGroesse, const int& lRichtung);

    // Sprite adds of textured mode; in pixel mode they add nothing and give 0.
    std::uint32_t FuegeSpriteHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                   const SpriteAuftrag& auftrag, sf::Texture* pTextur, const CXPunkt& pos,
                                   const double& dGroesse, const double& dMinGroesse, const double& dWinkel,
                                   unsigned char ucFarbe);
    std::uint32_t FuegeSpriteBildHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                       const SpriteAuftrag& auftrag, const TexturRechteck* pRechteck,
                                       const CXPunkt& pos, const double& dGroesse, const double& dMinGroesse,
                                       const double& dWinkel, unsigned char ucFarbe);
    std::uint32_t FuegePixelSpriteHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                        const int& lGroesse, const CXPunkt& pos, const double& dGroesse,
                                        const double& dWinkel, unsigned char ucFarbe);

    // The frame: rasterise, delete, clear, flush, show.
    bool Zeichne();
    // The pixel-mode frame; true when every counted primitive was visited.
    bool ZeichneAlleEbenen();
    // The first half of the pixel-mode frame: draws every primitive into the
    // painter's batches and deletes them all, without touching the window.
    // True when every counted primitive was visited.
    bool RastereAlleEbenen();
    // Throws all primitives away; true when the object count ends at 0.
    bool LoescheAlleObjekte();

    // Builds the texture catalogue and the sprite manager of textured mode.
    void BaueTexturKatalog();

    // Bookkeeping of a successful add made directly on a sub-layer of the
    // level (the ellipses): the level's pending count, the object count and
    // the changed flag.
    void ZaehleHinzu(CXZnEbene* pEbene);

    CXSfmlWindow* pFenster = nullptr;
    CXMalenSfml* pMalen = nullptr;
    CXSprite* pSprite = nullptr;
    unsigned char bGeaendert = 0;
    int lAnzahlObjekte = 0;
    std::vector<CXZnEbene*> Ebenen;

private:
    // Steps 1 and 4 of every add: the level (falling back to 20) and its
    // sub-layer (falling back to the level's last, then to 0).
    bool FindeZiel(const int& lEbene, const int& lLayer, CXZnEbene*& pEbene, CXZnLayer*& pLayer) const;
    // The active palette of the window; null without one.
    const struct CXPalettenEintrag* Palette() const;
    // Rasterises the objects of a sub-layer that are not drawn yet, in
    // order. A long run of pixel-path marks, circles, arcs and lines is
    // shared with a second painter on a worker thread (they only set pixels
    // of the Points batch): each
    // draws one half, and the worker's pixels are appended after the
    // caller's, so that the batch is the same as when drawn one by one.
    void RastereLayer(CXZnLayer* pL);

    std::unique_ptr<CXMalenSfml> pMalenNeben;
    Nebenlauf nebenlauf;
};
