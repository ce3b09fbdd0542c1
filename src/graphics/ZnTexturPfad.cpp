/*
 * Each function checks that the painter (or, for the sprite-only calls, the sprite manager) exists
 * and then passes its arguments through unchanged to the member of the same name. The shape calls
 * differ only in the geometry they pass on. The sprite calls also turn a packed colour into an
 * sf::Color, and FormPixelSprite first builds the request and the cut rectangle itself. FormPLinie
 * is the one call that frees memory on its own, and only when there is no painter and the point
 * list was handed over.
 */
#include "graphics/ZnTexturPfad.h"

#include "foundation/CXPkListe.h"
#include "foundation/LoescheObjektListe.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXMalenSfml.h"
#include "graphics/CXSprite.h"
#include "graphics/CXZeichnen.h"

// The display list's connection to the painter's textured operations and the
// sprite manager. Without a painter nothing is drawn (false, 0).

namespace ZnTextur
{
bool FormPixel(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe, int lGroesse, const CXPkt& pos)
{
    return pMaler && pMaler->FormPixel(pSammlung, lFarbe, lGroesse, pos);
}
bool FormLinie(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe, int lStil, const CXPkt& von,
               const CXPkt& bis)
{
    return pMaler && pMaler->FormLinie(pSammlung, lFarbe, lStil, von, bis);
}
bool FormPLinie(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                SpriteAuftrag* pAuftrag, unsigned char bBehalten, int lArt, std::list<CXPunkt*>* pPunkte)
{
    // bBehalten 0 means the caller has given up the point list, so without a painter this function
    // must free both the CXPunkt objects and the list itself. With any other value the caller
    // still owns the list and nothing is freed.
    if (!pMaler)
    {
        // A list handed over must not be lost when there is nothing to draw with.
        if (bBehalten == 0 && pPunkte)
        {
            LoescheObjektListe(*pPunkte);
            delete pPunkte;
        }
        return false;
    }
    // With a painter, the list and bBehalten both go to the painter, which then decides what
    // happens to the points.
    return pMaler->FormPLinie(pSammlung, lFarbe1, lFarbe2, lStil, pAuftrag, bBehalten, lArt, pPunkte);
}
bool FormRechtEck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lMuster1,
                  int lMuster2, int lStil, const CXPkt& ecke1, const CXPkt& ecke2)
{
    return pMaler && pMaler->FormRechtEck(pSammlung, lFarbe1, lFarbe2, lMuster1, lMuster2, lStil, ecke1, ecke2);
}
bool FormGSDreiEck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                   const CXPkt& spitze, double dGroesse, double dRichtung, unsigned char bUmriss)
{
    return pMaler && pMaler->FormGSDreiEck(pSammlung, lFarbe1, lFarbe2, lStil, spitze, dGroesse, dRichtung, bUmriss);
}
bool FormDreiEck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                 const CXPkt& ecke1, const CXPkt& ecke2, const CXPkt& ecke3)
{
    return pMaler && pMaler->FormDreiEck(pSammlung, lFarbe1, lFarbe2, lStil, ecke1, ecke2, ecke3);
}
bool FormEllipse(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                 const CXPkt& mitte, int lRx, int lRy)
{
    return pMaler && pMaler->FormEllipse(pSammlung, lFarbe1, lFarbe2, lStil, mitte, lRx, lRy);
}
bool FormKreis(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
               const CXPkt& mitte, double dRadius)
{
    return pMaler && pMaler->FormKreis(pSammlung, lFarbe1, lFarbe2, lStil, mitte, dRadius);
}
bool FormSechsEck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                  const CXPkt& mitte, double dRadius)
{
    return pMaler && pMaler->FormSechsEck(pSammlung, lFarbe1, lFarbe2, lStil, mitte, dRadius);
}
bool FormVieleck(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe1, int lFarbe2, int lStil,
                 const CXPkt& mitte, double dRadius, int lEcken, double dStart)
{
    return pMaler && pMaler->FormVieleck(pSammlung, lFarbe1, lFarbe2, lStil, mitte, dRadius, lEcken, dStart);
}
bool FormBogen(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe, int lStil, const CXPkt& mitte,
               double dRadius, double dVon, double dBis)
{
    return pMaler && pMaler->FormBogen(pSammlung, lFarbe, lStil, mitte, dRadius, dVon, dBis);
}
bool FormText(CXMalenSfml* pMaler, CXDrawSfmlDrawCollection* pSammlung, int lFarbe, unsigned char ucGroesse,
              const CXString& sText, const CXPkt& pos)
{
    return pMaler && pMaler->FormText(pSammlung, lFarbe, ucGroesse, sText, pos);
}

// The colour is a packed 32-bit value that sf::Color reads as RGBA with red in the top byte, so
// 0xFF0000FF is opaque red.
std::uint32_t FormSprite(CXMalenSfml* pMaler, const int& lEbene, const int& lLayer, CXDrawSfmlDrawCollection* pSammlung,
                         CXSprite* pSprite, const std::uint32_t& ulSchluessel, std::uint32_t ulFarbeRGBA,
                         const SpriteAuftrag& auftrag, const TexturRechteck* pRechteck, const CXPunkt& pos,
                         const double& dGroesse, const double& dMinGroesse, const double& dWinkel)
{
    if (!pMaler)
        return 0;
    return pMaler->FormSprite(lEbene, lLayer, pSammlung, pSprite, ulSchluessel, sf::Color(ulFarbeRGBA), auftrag,
                              pRechteck, pos, dGroesse, dMinGroesse, dWinkel);
}
std::uint32_t FormPixelSprite(CXMalenSfml* pMaler, const int& lEbene, const int& lLayer,
                              CXDrawSfmlDrawCollection* pSammlung, CXSprite* pSprite, const std::uint32_t& ulSchluessel,
                              std::uint32_t ulFarbeRGBA, const char* szBild, int lX, int lY, int lKante,
                              const CXPunkt& pos, const double& dAnzeige, const double& dWinkel)
{
    // A null picture name stops the call before any request is built, because sName is assigned
    // from it.
    if (!pMaler || !szBild)
        return 0;
    // The cell is always square with edge lKante. For example, lX 16, lY 0 and lKante 16 give the
    // cut from left 16, top 0, 16 wide and 16 high. dAnzeige is passed as both the size and the
    // minimum size, so the mark keeps one display size.
    SpriteAuftrag auftrag;
    auftrag.sName = szBild;
    TexturRechteck zelle;
    zelle.lLinks = lX;
    zelle.lOben = lY;
    zelle.lBreite = lKante;
    zelle.lHoehe = lKante;
    return pMaler->FormSprite(lEbene, lLayer, pSammlung, pSprite, ulSchluessel, sf::Color(ulFarbeRGBA), auftrag, &zelle,
                              pos, dAnzeige, dAnzeige, dWinkel);
}
// Only a sprite manager is needed here, not a painter, because the texture is supplied directly
// instead of being taken from the catalogue.
std::uint32_t FuegeInstanzMitTexturHinzu(CXSprite* pSprite, const int& lEbene, const int& lLayer,
                                         const std::uint32_t& ulSchluessel, const SpriteAuftrag& auftrag,
                                         sf::Texture* pTextur, std::uint32_t ulFarbeRGBA, const CXPunkt& pos,
                                         const double& dGroesse, const double& dMinGroesse, const double& dWinkel)
{
    if (!pSprite)
        return 0;
    return pSprite->FuegeInstanzMitTexturHinzu(lEbene, lLayer, ulSchluessel, auftrag, pTextur, sf::Color(ulFarbeRGBA),
                                               pos, dGroesse, dMinGroesse, dWinkel);
}
int AnzahlInstanzen(const CXSprite* pSprite) { return pSprite ? pSprite->AnzahlInstanzen() : 0; }
// Deleting a null pointer does nothing, so a drawing without a sprite manager can be passed in.
void LoescheSprite(CXSprite* pSprite) { delete pSprite; }
// The :: qualifier picks the global function of the same name rather than this one. The global
// function receives the drawing's pSprite member.
void BaueTexturKatalog(CXZeichnen& zeichnen) { ::BaueTexturKatalog(zeichnen.pSprite); }
} // namespace ZnTextur
