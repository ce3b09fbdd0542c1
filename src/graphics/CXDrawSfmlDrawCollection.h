#pragma once
// The batch collection: eleven batch slots, each created on first use, and the
// flush that hands them to the window in one fixed order.

#include "graphics/CXDrawSfml.h"
#include "graphics/CXDrawSfmlLines.h"

#include <list>
#include <vector>

class CXSprite;
class CXPunkt;
struct SpriteAuftrag;

class CXDrawSfmlDrawCollection
{
public:
    // Slot order, which is also the flush order.
    enum Slot
    {
        SlotConvex = 0,
        SlotGSTriangle,
        SlotRectangle,
        SlotEllipse,
        SlotCircle,
        SlotPolygon,
        SlotPolyLines,
        SlotSprites,
        SlotLines,
        SlotPoints,
        SlotTexte,
        SlotAnzahl
    };

    CXDrawSfmlDrawCollection();
    CXDrawSfmlDrawCollection(const CXDrawSfmlDrawCollection&) = delete;
    CXDrawSfmlDrawCollection& operator=(const CXDrawSfmlDrawCollection&) = delete;
    virtual ~CXDrawSfmlDrawCollection();

    // The batch of a slot, or null while it is unused (always null for the
    // sprite slot, which holds no batch).
    CXDrawSfml* GibBatch(int slot) const { return (slot >= 0 && slot < SlotAnzahl) ? apBatch[slot] : nullptr; }
    // Puts a batch into an empty slot and takes it over; for the shape, text
    // and poly-line kinds. False (batch not taken) when the slot is in use or
    // is the sprite slot.
    bool SetzeBatch(int slot, CXDrawSfml* pBatch);
    // The batch of a slot as its kind, made and put in on first use.
    template <class T>
    T* HoleBatch(int slot)
    {
        CXDrawSfml* p = GibBatch(slot);
        if (!p)
        {
            p = new T();
            SetzeBatch(slot, p);
        }
        return static_cast<T*>(p);
    }

    // The Points and Lines batches, created when the slot is still empty.
    CXDrawSfmlPoints* GibPoints()
    {
        if (!apBatch[SlotPoints])
            apBatch[SlotPoints] = new CXDrawSfmlPoints();
        return static_cast<CXDrawSfmlPoints*>(apBatch[SlotPoints]);
    }
    CXDrawSfmlLines* GibLines()
    {
        if (!apBatch[SlotLines])
            apBatch[SlotLines] = new CXDrawSfmlLines();
        return static_cast<CXDrawSfmlLines*>(apBatch[SlotLines]);
    }

    // A line from von to bis into the Lines batch, dashed when stil is not 0.
    bool FuegeLinieHinzu(const sf::Color& farbe, const int& stil, const CXPkt& von, const CXPkt& bis);

    // Textured path: a convex shape of the points (with bBesitzt the points
    // and the vector are deleted), a regular polygon, a poly-line of layout
    // lArt. Each creates its batch on demand; true when something was added.
    bool FuegeKonvexHinzu(const sf::Color& rand, const sf::Color& fuellung, std::vector<CXPkt*>* pPunkte,
                          const bool& bBesitzt);
    bool FuegeVieleckHinzu(const sf::Color& rand, const sf::Color& fuellung, const CXPkt& mitte, const double& r,
                           const int& n, const float& t);
    bool FuegePolyLinieHinzu(const int& lArt, const sf::Color& linie, const sf::Color& fuellung, const int& stil,
                             const SpriteAuftrag* pAuftrag, std::list<CXPunkt*>* pListe, const bool& bBesitzt);

    // The flush: every used slot in slot order. lEbene and lLayer (-1 = any)
    // select sprite instances only.
    void Zeichne(CXSfmlWindow* pZiel, const int& lEbene, const int& lLayer);

    // Sprite manager of slot 8: referenced, never owned.
    CXSprite* pSprites = nullptr;

private:
    CXDrawSfml* apBatch[SlotAnzahl];
};
