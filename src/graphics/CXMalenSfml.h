#pragma once
// The painter object: the whole rasteriser chain plus the batch collection
// that receives its pixels.

#include "graphics/CXMalen.h"

#include <cstdint>
#include <list>

class CXString;
class CXSprite;
struct SpriteAuftrag;
struct TexturRechteck;

class CXMalenSfml : public CXMalen
{
public:
    // Without the textured switch the painter owns a new, empty collection;
    // with it there is none and the pixel path draws nothing.
    CXMalenSfml(CXSfmlWindow* pZielFenster, const bool& bTexturiert);
    ~CXMalenSfml() override;

    CXDrawSfmlDrawCollection* GibSammlung() const { return pSammlung; }

    // Textured path (CXMalenSfmlTextur.cpp): each primitive as library
    // shapes, strips, lines and texts in the collection (null: the painter's
    // own); the pixel rasteriser draws what a shape cannot show (dashed
    // borders, arcs, large dots, fill patterns). Colours are palette indexes.
    // False without window or collection, else true when anything was drawn.
    // The batches a textured operation draws into: the given ones or the
    // painter's own; none without a window.
    CXDrawSfmlDrawCollection* FormZiel(CXDrawSfmlDrawCollection* pZiel) const;
    bool FormPixel(CXDrawSfmlDrawCollection* pZiel, const int& farbe, const int& groesse, const CXPkt& pos);
    bool FormLinie(CXDrawSfmlDrawCollection* pZiel, const int& farbe, const int& stil, const CXPkt& von,
                   const CXPkt& bis);
    // bBehalten 0: the list and its points are deleted after use.
    bool FormPLinie(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                    const SpriteAuftrag* pAuftrag, const unsigned char& bBehalten, const int& art,
                    std::list<CXPunkt*>* pPunkte);
    bool FormRechtEck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& muster1,
                      const int& muster2, const int& stil, const CXPkt& ecke1, const CXPkt& ecke2);
    bool FormGSDreiEck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                       const CXPkt& spitze, const double& groesse, const double& richtung,
                       const unsigned char& bUmriss);
    bool FormDreiEck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                     const CXPkt& ecke1, const CXPkt& ecke2, const CXPkt& ecke3);
    bool FormEllipse(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                     const CXPkt& mitte, const int& rx, const int& ry);
    bool FormKreis(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                   const CXPkt& mitte, const double& radius);
    bool FormSechsEck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                      const CXPkt& mitte, const double& radius);
    bool FormVieleck(CXDrawSfmlDrawCollection* pZiel, const int& linie, const int& fuellung, const int& stil,
                     const CXPkt& mitte, const double& radius, const int& ecken, const double& start);
    bool FormBogen(CXDrawSfmlDrawCollection* pZiel, const int& farbe, const int& stil, const CXPkt& mitte,
                   const double& radius, const double& von, const double& bis);
    bool FormText(CXDrawSfmlDrawCollection* pZiel, const int& farbe, const unsigned char& schrift, const CXString& text,
                  const CXPkt& pos);
    // A sprite instance of a catalogue picture (cut to the rectangle) in the
    // collection's sprite manager (pSprite is installed when it has none);
    // the key when an instance exists afterwards, else 0.
    std::uint32_t FormSprite(const int& lEbene, const int& lLayer, CXDrawSfmlDrawCollection* pZiel, CXSprite* pSprite,
                             const std::uint32_t& ulSchluessel, const sf::Color& farbe, const SpriteAuftrag& auftrag,
                             const TexturRechteck* pRechteck, const CXPunkt& pos, const double& dGroesse,
                             const double& dMinGroesse, const double& dWinkel);

    // Owned; null in textured mode.
    CXDrawSfmlDrawCollection* pSammlung = nullptr;
    unsigned char bTexturModus = 0;
};
