#pragma once
// The texture catalogue: loads named pictures from the texture folder once
// and keeps them under their keys.

#include "foundation/CXMapStringToPtr.h"
#include "foundation/CXString.h"

struct TexturRechteck;

namespace sf
{
class Image;
class Texture;
}

// A picture of the catalogue, or an instance's own view of one.
struct SpriteEintrag
{
    CXString sName;
    CXString sDateiName;
    TexturRechteck* pBereich = nullptr; // loaded area; none: whole picture
    sf::Image* pBild = nullptr;
    sf::Texture* pTextur = nullptr;
    TexturRechteck* pSchnitt = nullptr;
    sf::Texture* pSchnittTextur = nullptr;
    float fUrsprungX = 0.f; // turning point in texture pixels; 0,0: the centre
    float fUrsprungY = 0.f;
    float fBezug1 = 0.f; // extent drawn as twice the instance size
    float fBezug2 = 0.f;
    unsigned char bSchnittEigen = 0; // owns its cut rectangle and cut texture
};

// Deletes a catalogue entry with everything it holds.
void LoescheKatalogEintrag(SpriteEintrag* pEintrag);
// Deletes an instance's entry: its cut when it owns one, then itself.
void LoescheEintragKopie(SpriteEintrag* pEintrag);

// The texture catalogue: key -> entry (owned).
class CXSpriteVrw
{
public:
    CXSpriteVrw();
    CXSpriteVrw(const CXSpriteVrw&) = delete;
    CXSpriteVrw& operator=(const CXSpriteVrw&) = delete;
    virtual ~CXSpriteVrw();

    // Loads "./Texturen/<datei>" (or the same name ending in png/jpg, gif,
    // bmp) under the key; true when a texture was loaded, also when the key
    // was registered before (the first picture stays).
    bool LadeTextur(const CXString& sSchluessel, const CXString& sDatei, const TexturRechteck* pBereich);
    // The catalogue's own entry for the name; none for an empty or unknown name.
    SpriteEintrag* FindeEintrag(const CXString& sName) const;

    CXMapStringToPtr* pKarte = nullptr;
};
