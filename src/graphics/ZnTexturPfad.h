#pragma once
// Connection of the display list to the textured drawing path (library
// shapes, TrueType texts, sprites). The display list, its sub-layers and its
// objects call these functions wherever a primitive goes the textured way.
// They run only when the display list was built with the textured switch on
// (or for objects marked textured) and forward to the painter's textured
// operations and the sprite manager; without a painter they draw nothing and
// report failure (false, 0).

#include <cstdint>
#include <list>

class CXMalenSfml;
class CXDrawSfmlDrawCollection;
class CXZeichnen;
class CXSprite;
class CXPkt;
class CXPunkt;
class CXString;
struct SpriteAuftrag;
struct TexturRechteck;

namespace sf
{
class Texture;
}

namespace ZnTextur
{
// Painter operations of the textured path, one per primitive kind; the
// collection is the sub-layer's (or, for objects, the painter's).
bool FormPixel(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe, int lGroesse, const CXPkt& pos);
bool FormLinie(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe, int lStil, const CXPkt& von,
               const CXPkt& bis);
bool FormPLinie(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                SpriteAuftrag* pAuftrag, unsigned char bBehalten, int lArt, std::list<CXPunkt*>* pPunkte);
bool FormRechtEck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lMuster1,
                  int lMuster2, int lStil, const CXPkt& ecke1, const CXPkt& ecke2);
bool FormGSDreiEck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                   const CXPkt& spitze, double dGroesse, double dRichtung, unsigned char bUmriss);
bool FormDreiEck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                 const CXPkt& ecke1, const CXPkt& ecke2, const CXPkt& ecke3);
bool FormEllipse(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                 const CXPkt& mitte, int lRx, int lRy);
bool FormKreis(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
               const CXPkt& mitte, double dRadius);
bool FormSechsEck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                  const CXPkt& mitte, double dRadius);
bool FormVieleck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                 const CXPkt& mitte, double dRadius, int lEcken, double dStart);
bool FormBogen(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe, int lStil, const CXPkt& mitte,
               double dRadius, double dVon, double dBis);
bool FormText(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe, unsigned char ucGroesse,
              const CXString& sText, const CXPkt& pos);

// Sprites. FormSprite hands a cut of a catalogue picture to the sprite
// manager; the key when an instance exists afterwards, else 0.
std::uint32_t FormSprite(CXMalenSfml* pMaler, const int& lEbene, const int& lLayer, CXDrawSfmlDrawCollection* pSammlung,
                         CXSprite* pSprite, const std::uint32_t& ulSchluessel, std::uint32_t ulFarbeRGBA,
                         const SpriteAuftrag& auftrag, const TexturRechteck* pRechteck, const CXPunkt& pos,
                         const double& dGroesse, const double& dMinGroesse, const double& dWinkel);
// A mark of the pixel pictures ("Pixel1", "Pixel2") as a sprite: the cell
// at (lX, lY) with edge lKante, shown at dAnzeige; the key or 0.
std::uint32_t FormPixelSprite(CXMalenSfml* pMaler, const int& lEbene, const int& lLayer,
                              CXDrawSfmlDrawCollection* pSammlung, CXSprite* pSprite, const std::uint32_t& ulSchluessel,
                              std::uint32_t ulFarbeRGBA, const char* szBild, int lX, int lY, int lKante,
                              const CXPunkt& pos, const double& dAnzeige, const double& dWinkel);
// A sprite instance made from a given texture; the key or 0.
std::uint32_t FuegeInstanzMitTexturHinzu(CXSprite* pSprite, const int& lEbene, const int& lLayer,
                                         const std::uint32_t& ulSchluessel, const SpriteAuftrag& auftrag,
                                         sf::Texture* pTextur, std::uint32_t ulFarbeRGBA, const CXPunkt& pos,
                                         const double& dGroesse, const double& dMinGroesse, const double& dWinkel);
// Number of sprite instances the manager holds (0 without one).
int AnzahlInstanzen(const CXSprite* pSprite);
// Deletes the sprite manager.
void LoescheSprite(CXSprite* pSprite);
// Builds the texture catalogue and the display list's sprite manager (only
// while gbTexturModus is 1).
void BaueTexturKatalog(CXZeichnen& zeichnen);
} // namespace ZnTextur
