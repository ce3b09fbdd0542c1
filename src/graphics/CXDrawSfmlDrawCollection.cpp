/*
 * Holds one batch per slot and creates each on first use. The add calls for lines, convex shapes,
 * regular polygons and poly-lines become work for the matching batch. The flush walks the slots in
 * enum order, and the sprite slot is handed to the referenced sprite manager. Before a slot with
 * content is flushed the window is marked painted, except for the points slot, whose batch settles
 * that itself.
 */
#include "graphics/CXDrawSfmlDrawCollection.h"

#include "foundation/CXPkt.h"
#include "foundation/CXPunkt.h"
#include "graphics/CXDrawSfmlConvex.h"
#include "graphics/CXDrawSfmlPolyLines.h"
#include "graphics/CXDrawSfmlPolygon.h"
#include "graphics/CXSfmlWindow.h"
#include "graphics/CXSprite.h"

#include <SFML/Graphics/CircleShape.hpp>
#include <SFML/Graphics/ConvexShape.hpp>

CXDrawSfmlDrawCollection::CXDrawSfmlDrawCollection()
{
    // The array has no initialiser, so each slot is set to empty here.
    for (CXDrawSfml*& pBatch : apBatch)
        pBatch = nullptr;
}

CXDrawSfmlDrawCollection::~CXDrawSfmlDrawCollection()
{
    // First empty every batch, then delete them, both in slot order; the
    // sprite manager is only referenced.
    for (CXDrawSfml* pBatch : apBatch)
        if (pBatch)
            pBatch->Leere();
    for (CXDrawSfml*& pBatch : apBatch)
    {
        delete pBatch;
        pBatch = nullptr;
    }
    pSprites = nullptr;
}

bool CXDrawSfmlDrawCollection::SetzeBatch(int slot, CXDrawSfml* pBatch)
{
    // An occupied slot keeps its batch, and a refused batch stays with the caller.
    if (slot < 0 || slot >= SlotAnzahl || slot == SlotSprites || apBatch[slot])
        return false;
    apBatch[slot] = pBatch;
    return true;
}

bool CXDrawSfmlDrawCollection::FuegeLinieHinzu(const sf::Color& farbe, const int& stil, const CXPkt& von,
                                               const CXPkt& bis)
{
    CXDrawSfmlLines* pLines = GibLines();
    // The Lines batch takes a list of point pointers, so both end points are copied onto the heap.
    auto* pPunkte = new std::vector<CXPkt*>();
    pPunkte->push_back(new CXPkt(von));
    pPunkte->push_back(new CXPkt(bis));
    // Only the low byte of stil decides the dash: 256, for example, has low byte 0 and gives a
    // solid line.
    if (static_cast<signed char>(stil) != 0)
        return pLines->FuegeGestrichelteLinieHinzu(farbe, stil, pPunkte, true);
    return pLines->FuegeLinienHinzu(farbe, pPunkte, true);
}

void CXDrawSfmlDrawCollection::Zeichne(CXSfmlWindow* pZiel, const int& lEbene, const int& lLayer)
{
    for (int slot = 0; slot < SlotAnzahl; ++slot)
    {
        // The sprite slot holds no batch. Its instances are drawn between poly-lines and lines,
        // filtered by lEbene and lLayer.
        if (slot == SlotSprites)
        {
            if (pSprites)
            {
                if (pZiel && pSprites->AnzahlInstanzen() > 0)
                    pZiel->Bemalt();
                pSprites->ZeichneInstanzen(pZiel, lEbene, lLayer);
            }
            continue;
        }
        CXDrawSfml* pBatch = apBatch[slot];
        if (!pBatch)
            continue;
        // The points batch may copy into a window that holds only its clear
        // colour; whatever the batches before it draw ends that.
        if (pZiel && slot != SlotPoints && pBatch->Anzahl() > 0)
            pZiel->Bemalt();
        switch (slot)
        {
        case SlotLines: pBatch->Zeichne(pZiel, sf::Lines); break;
        case SlotPoints: pBatch->Zeichne(pZiel, sf::Points); break;
        default:
            // Shapes, strips and texts flush the objects they hold.
            pBatch->ZeichneFormen(pZiel);
            break;
        }
    }
}

bool CXDrawSfmlDrawCollection::FuegeKonvexHinzu(const sf::Color& rand, const sf::Color& fuellung,
                                                std::vector<CXPkt*>* pPunkte, const bool& bBesitzt)
{
    // A null list adds nothing and creates no batch.
    if (!pPunkte)
        return false;
    sf::ConvexShape* pForm = BaueKonvexForm(rand, fuellung, pPunkte, bBesitzt);
    // BaueKonvexForm also receives bBesitzt; this line deletes only the vector itself, after the
    // shape has been built.
    if (bBesitzt)
        delete pPunkte;
    return HoleBatch<CXDrawSfmlConvex>(SlotConvex)->FuegeFormHinzu(pForm);
}

bool CXDrawSfmlDrawCollection::FuegeVieleckHinzu(const sf::Color& rand, const sf::Color& fuellung, const CXPkt& mitte,
                                                 const double& r, const int& n, const float& t)
{
    sf::CircleShape* pForm = BaueVieleckForm(rand, fuellung, mitte, r, n, t);
    // A null shape adds nothing and creates no polygon batch.
    if (!pForm)
        return false;
    return HoleBatch<CXDrawSfmlPolygon>(SlotPolygon)->FuegeFormHinzu(pForm);
}

bool CXDrawSfmlDrawCollection::FuegePolyLinieHinzu(const int& lArt, const sf::Color& linie, const sf::Color& fuellung,
                                                   const int& stil, const SpriteAuftrag* pAuftrag,
                                                   std::list<CXPunkt*>* pListe, const bool& bBesitzt)
{
    auto* pPoly = HoleBatch<CXDrawSfmlPolyLines>(SlotPolyLines);
    // A new add starts from the batch's initial state.
    pPoly->lPrimitiv = sf::LineStrip;
    pPoly->lAuslassen = -1;
    pPoly->bFuellung = 0;
    pPoly->bWieGegeben = 1;
    // A fill that is neither KeineFarbe nor the line colour needs two adds. Example: red line,
    // blue fill gives a fill add with the sprite order, then an outline add with KeineFarbe.
    if (fuellung != KeineFarbe && fuellung != linie)
    {
        // Fill first, then the outline over it.
        const bool b1 = pPoly->FuegeHinzu(lArt, linie, fuellung, stil, pAuftrag, pListe, false);
        const bool b2 = pPoly->FuegeHinzu(lArt, linie, KeineFarbe, stil, nullptr, pListe, bBesitzt);
        // The result is true when either part was added.
        return b1 || b2;
    }
    return pPoly->FuegeHinzu(lArt, linie, fuellung, stil, pAuftrag, pListe, bBesitzt);
}
