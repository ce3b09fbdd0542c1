#pragma once
// Sprites of the textured path: built on the texture catalogue, the sprite
// manager CXSprite keeps one sprite instance per key, made from a catalogue
// picture or a given texture, updated by its owner every frame and drawn at
// the batch collection's flush.

#include "foundation/CXMapStringToPtr.h"
#include "foundation/CXMapStringToString.h"
#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "graphics/CXSpriteVrw.h"

#include <SFML/Graphics/Color.hpp>

#include <cstdint>
#include <list>
#include <map>

struct TexturRechteck;
struct SpriteAuftrag;
class CXSfmlWindow;

namespace sf
{
class Image;
class Sprite;
class Texture;
}

struct SpriteInstanz
{
    std::uint32_t ulSchluessel = 0;
    SpriteEintrag* pEintrag = nullptr; // owned
    sf::Color farbe;
    CXPunkt pos;
    double dGroesse = 0.0;
    double dMinGroesse = 0.0;
    double dWinkel = 0.0;
    double dSkalierung = 1.0;
    sf::Sprite* pBild = nullptr; // owned
    unsigned char bOffen = 0; // drawn at the next flush
    int lEbene = 0;
    int lLayer = 0;
};

class CXSprite : public CXSpriteVrw
{
public:
    CXSprite();
    ~CXSprite() override;

    // A new entry for the instance: the catalogue picture of the name, cut to
    // the rectangle when it has a positive width and height. None for an
    // empty or unknown name.
    SpriteEintrag* GibEintragKopie(const TexturRechteck* pRechteck, const CXString& sName);
    // An instance of the current entry (which it takes over); the key, or 0
    // without a current entry. A key already present keeps its instance.
    std::uint32_t FuegeInstanzHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                    const sf::Color& farbe, const CXPunkt& pos, const double& dGroesse,
                                    const double& dMinGroesse, const double& dWinkel);
    // An instance showing a given texture (not owned); 0 without texture.
    std::uint32_t FuegeInstanzMitTexturHinzu(const int& lEbene, const int& lLayer, const std::uint32_t& ulSchluessel,
                                             const SpriteAuftrag& auftrag, sf::Texture* pTextur, const sf::Color& farbe,
                                             const CXPunkt& pos, const double& dGroesse, const double& dMinGroesse,
                                             const double& dWinkel);
    // Removes and deletes the instance of the key; false when there is none.
    bool EntferneInstanz(const std::uint32_t& ulSchluessel);
    void LoescheAlleInstanzen();
    // The instance of a key, or none.
    SpriteInstanz* FindeInstanz(const std::uint32_t& ulSchluessel) const;
    int AnzahlInstanzen() const { return pInstanzen ? static_cast<int>(pInstanzen->size()) : 0; }

    // The flush (slot 8): every pending instance of the level and sub-layer
    // (-1: any) is placed, turned, drawn and no longer pending.
    void ZeichneInstanzen(CXSfmlWindow* pZiel, const int& lEbene, const int& lLayer);

    SpriteEintrag* pAktuell = nullptr;
    std::list<SpriteInstanz*>* pInstanzen = nullptr;
    std::map<std::uint32_t, SpriteInstanz*>* pSchluessel = nullptr;
    double dDrehVersatz = 0.0;
    unsigned char bAktiv = 1;
};

// Scale of an entry drawn at a size: 2 * size over the reference extent (the
// name's fields 4 and 5, else the texture width). 1 without an entry.
double BerechneSpriteSkalierung(SpriteEintrag* pEintrag, const double& dGroesse);
// The per-frame update by the instance's owner.
void AktualisiereSpriteInstanz(SpriteInstanz* pInstanz, const CXPunkt& pos, const double& dGroesse,
                               const double& dWinkel, const unsigned char& bOffen, const sf::Color* pFarbe);
// Registers the catalogue pictures into the manager (only while the textured
// switch is on and "./Texturen/$Pixel1$.png" exists); makes the manager when
// there is none. False when nothing was built.
bool BaueTexturKatalog(CXSprite*& pSprite);
// The catalogue's keys with their file names, in registration order.
struct TexturDatei
{
    const char* szSchluessel;
    const char* szDatei;
};
const TexturDatei* GibTexturDateien(int& lAnzahl);
