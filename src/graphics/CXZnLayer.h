#pragma once
// Sub-layer of the display list: groups the primitives of one kind of thing
// within a level and gives them default colours, line style and font size.
// Ids, names and defaults are a fixed table.

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "foundation/CXString.h"
#include "graphics/CXZnObjekt.h"

#include <cstdint>
#include <list>
#include <vector>

class CXMalenSfml;
class CXDrawSfmlDrawCollection;
class CXPkt;
class CXPunkt;
class CXPkListe;
struct SpriteAuftrag;
class CXSprite;

class CXZnLayer
{
public:
    // Id, name and defaults from the sub-layer table; an unknown id becomes
    // 0 "Standard" (255, 3, 0, 9).
    CXZnLayer(const int& lEbenenId, const int& lLayerId, CXMalenSfml* pMaler);
    CXZnLayer(const CXZnLayer&) = delete;
    CXZnLayer& operator=(const CXZnLayer&) = delete;
    virtual ~CXZnLayer();

    // Builders: each stores one display object (or, on the textured path,
    // draws at once) and counts it in lOffen. True when accepted.
    bool FuegePixelHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lGroesse,
                         const CXPkt& pos, unsigned char ucFarbe);
    bool FuegeKreisHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& mitte,
                         const double& dRadius, unsigned char ucFarbe1, unsigned char ucFarbe2, unsigned char ucStil);
    bool FuegeBogenHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& mitte,
                         const double& dRadius, const double& dVon, const double& dBis, unsigned char ucFarbe1,
                         unsigned char ucFarbe2, unsigned char ucStil);
    bool FuegeLinieHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& von, const CXPkt& bis,
                         unsigned char ucFarbe1, unsigned char ucFarbe2, unsigned char ucStil);
    bool FuegePLinieHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, bool bLeihen, CXPkListe& liste,
                          SpriteAuftrag* pAuftrag, unsigned char ucFarbe1, unsigned char ucFarbe2,
                          unsigned char ucStil);
    bool FuegePLinieAusListeHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, bool bLeihen,
                                  const int& lArt, std::list<CXPunkt*>* pPunkte, unsigned char ucFarbe1,
                                  unsigned char ucFarbe2, unsigned char ucStil);
    bool FuegeTextHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXString& sText,
                        const CXString& sAusrichtung, const CXPkt& pos, signed char cGroesse, unsigned char ucFarbe,
                        unsigned char ucHgFarbe);
    bool FuegeRechtEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& ecke1,
                            const CXPkt& ecke2, unsigned char ucFarbe1, unsigned char ucFarbe2, const int& lMuster1,
                            const int& lMuster2, unsigned char ucStil);
    bool FuegeDreiEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& ecke1,
                           const CXPkt& ecke2, const CXPkt& ecke3, unsigned char ucFarbe1, unsigned char ucFarbe2);
    bool FuegeGSDreiEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& spitze,
                             const double& dGroesse, const double& dRichtung);
    bool FuegeSechsEckHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const CXPkt& mitte,
                            const double& dRadius, unsigned char ucFarbe1, unsigned char ucFarbe2);
    // lArt 1: ellipse by focal point, else by centre. The four values are
    // a, b, c and the axis angle; lGanz1 the mark count, lGanz2 the mark size.
    bool FuegeEllipseHinzu(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lArt,
                           const CXPkt& punkt, const double& d1, const double& d2, const double& d3, const double& d4,
                           const int& lGanz1, const int& lGanz2);
    // Textured mode only: a mark cut from the pixel pictures as a sprite of
    // the sprite manager; the key, or 0 when nothing was made.
    std::uint32_t FuegePixelSpriteHinzu(const bool& bModus, ZnPalette pPalette, CXSprite* pSprite,
                                        const std::uint32_t& ulSchluessel, const int& lGroesse, const CXPunkt& pos,
                                        const double& dGroesse, const double& dWinkel, unsigned char ucFarbe);

    // Text layout: the advance and height of a font size (any size but 13, 25
    // and 40 becomes 9); the width of a text without its colour escapes (its
    // longest line); the baseline point of a text box aligned by "LU" .. "RO".
    static void TextMetrik(signed char& cGroesse, int& lVorschub, int& lHoehe);
    static int TextBreite(const CXString& sText, const int& lVorschub);
    static CXPunkt RichteTextAus(const CXPkt& pos, const CXString& sAusrichtung, const double& dBreite,
                                 const double& dHoehe);
    // Cell of a pixel sprite: picture (1: "Pixel1", 2: "Pixel2"), top left
    // corner, edge length and display size. False for a code without a cell.
    static bool PixelSpriteZelle(const int& lCode, const double& dGroesse, int& lBild, int& lX, int& lY, int& lKante,
                                 double& dAnzeige);

    // Throws every primitive away (each lowering *plZaehler by 1 when given)
    // and empties the list; the objects go to the spare list, reset before
    // they are used again.
    void LoescheObjekte(int* plZaehler);
    // The sub-layer's batch collection, made on first use when the painter
    // is textured (a pixel painter gets null unless one was made already).
    CXDrawSfmlDrawCollection* TexturSammlung();
    // The collection that the immediate pixel paths of a textured painter
    // draw into, created on first use.
    CXDrawSfmlDrawCollection* EigeneSammlung();

    CXMalenSfml* pMalen = nullptr;
    CXDrawSfmlDrawCollection* pSammlung = nullptr;
    CXString sName;
    int lEbenenId = 0;
    int lId = -1;
    unsigned char ucFarbe1 = 255;
    unsigned char ucFarbe2 = 3;
    unsigned char ucStil = 0;
    unsigned char ucSchrift = 9;
    int lOffen = 0;
    std::vector<CXZnObjekt*> Objekte;
    // Display objects of earlier frames, their parts freed, for the builders
    // to use again instead of allocating; deleted with the sub-layer.
    std::vector<CXZnObjekt*> Vorrat;

private:
    bool IstTexturMaler() const;
    CXZnObjekt* NeuesObjekt(const bool& bModus, ZnPalette pPalette, const int& lPrio, const int& lTyp);
    // Resolves the default markers of the immediate paths: colour 1 (1 or 2),
    // colour 2 (2) and style 127.
    unsigned char Farbe1(unsigned char f) const;
    unsigned char Farbe2(unsigned char f) const;
    unsigned char Stil(unsigned char s) const;
};
