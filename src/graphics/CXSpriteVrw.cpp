/*
 * Loads pictures from the texture folder into textures and files them in a string-keyed map, one
 * entry per key, which the catalogue owns and frees when it is destroyed. LadeTextur fills the map
 * and FindeEintrag hands out the stored entries. The two delete helpers split ownership: a
 * catalogue entry holds everything it points to, while an instance copy frees only a cut it made
 * itself, never the picture, texture or area.
 */
#include "graphics/CXSpriteVrw.h"

#include "foundation/CXFile.h"
#include "foundation/CXPkListe.h"
#include "foundation/Konstanten.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

void LoescheKatalogEintrag(SpriteEintrag* pEintrag)
{
    if (!pEintrag)
        return;
    // Order does not matter here: each pointer is deleted on its own and any of them may be null.
    delete pEintrag->pSchnitt;
    delete pEintrag->pSchnittTextur;
    delete pEintrag->pTextur;
    delete pEintrag->pBild;
    delete pEintrag->pBereich;
    delete pEintrag;
}

void LoescheEintragKopie(SpriteEintrag* pEintrag)
{
    if (!pEintrag)
        return;
    // The picture, texture and area of a copy are not freed here; only a cut made for this copy
    // is.
    if (pEintrag->bSchnittEigen)
    {
        delete pEintrag->pSchnitt;
        delete pEintrag->pSchnittTextur;
    }
    delete pEintrag;
}

CXSpriteVrw::CXSpriteVrw() : pKarte(new CXMapStringToPtr()) {}

CXSpriteVrw::~CXSpriteVrw()
{
    if (pKarte)
    {
        for (const auto& [sSchluessel, pWert] : *pKarte)
            LoescheKatalogEintrag(static_cast<SpriteEintrag*>(pWert));
        delete pKarte;
        pKarte = nullptr;
    }
}

bool CXSpriteVrw::LadeTextur(const CXString& sSchluessel, const CXString& sDatei, const TexturRechteck* pBereich)
{
    if (sSchluessel.IsEmpty())
        return false;
    CXString sPfad;
    sPfad.Format("%s/%s", gsOrdnerTexturen.GetBuffer(), sDatei.GetBuffer());
    if (!DateiExistiert(sPfad))
    {
        // The same picture may be stored in another format.
        const int n = sPfad.GetLength();
        if (n < 3)
            return false;
        const CXString sStamm = sPfad.Left(n - 3);
        // Example: if "baum.jpg" is missing, it tries baum.png, baum.gif and baum.bmp. Any other
        // ending, such as "baum.png", tries baum.jpg first. The ending test ignores case, and the
        // stem keeps its dot.
        const char* aEndungen[3] = {sPfad.Right(3).EqualsNoCase(CXString("jpg")) ? "png" : "jpg", "gif", "bmp"};
        bool bGefunden = false;
        for (const char* szEndung : aEndungen)
        {
            sPfad = sStamm + CXString(szEndung);
            if (DateiExistiert(sPfad))
            {
                bGefunden = true;
                break;
            }
        }
        if (!bGefunden)
            return false;
    }

    auto* pBild = new sf::Image();
    if (!pBild->loadFromFile(sPfad.Std()))
    {
        delete pBild;
        return false;
    }
    // Pixels of exactly (192,192,192) become fully transparent before the texture is made.
    pBild->createMaskFromColor(sf::Color(192, 192, 192, 255), 0);
    // Only the width decides whether the area is used. An empty IntRect makes SFML load the whole
    // picture.
    const bool bBereich = pBereich && pBereich->lBreite >= 1;
    auto* pTextur = new sf::Texture();
    const sf::IntRect bereich =
        bBereich ? sf::IntRect(pBereich->lLinks, pBereich->lOben, pBereich->lBreite, pBereich->lHoehe) : sf::IntRect();
    if (!pTextur->loadFromImage(*pBild, bereich))
    {
        delete pTextur;
        delete pBild;
        return false;
    }
    auto* pEintrag = new SpriteEintrag();
    pEintrag->pBereich = bBereich ? new TexturRechteck(*pBereich) : nullptr;
    pEintrag->pBild = pBild;
    pEintrag->pTextur = pTextur;
    if (pKarte->Lookup(sSchluessel))
    {
        // A second registration of a key: the first picture stays.
        LoescheKatalogEintrag(pEintrag);
        return true;
    }
    pKarte->SetAt(sSchluessel, pEintrag);
    return true;
}

SpriteEintrag* CXSpriteVrw::FindeEintrag(const CXString& sName) const
{
    if (sName.IsEmpty() || !pKarte)
        return nullptr;
    return static_cast<SpriteEintrag*>(pKarte->Lookup(sName));
}
